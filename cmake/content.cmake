# Content is read from the source tree's content/ folder; generated art lands in the build folder.
set(MARVOLK_CONTENT_DIR "${CMAKE_SOURCE_DIR}/content")
set(MARVOLK_GENERATED_DIR "${CMAKE_BINARY_DIR}/generated")
target_compile_definitions(marvolk_engine PUBLIC
    MARVOLK_CONTENT_DIR="${MARVOLK_CONTENT_DIR}" MARVOLK_GENERATED_DIR="${MARVOLK_GENERATED_DIR}")

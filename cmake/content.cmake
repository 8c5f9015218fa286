# Content is read from the source tree's content/ folder; generated art lands in the build folder.
set(MARVOLK_CONTENT_DIR "${CMAKE_SOURCE_DIR}/content")
set(MARVOLK_GENERATED_DIR "${CMAKE_BINARY_DIR}/generated")
# The two folders are absolute paths, so only what names them is compiled with them: the one file that
# sets a run's starting folders, and the tests and benchmarks (marvolk_content_dirs). Every other object
# is then the same in any clone, and the compiler cache shares it.
set(MARVOLK_CONTENT_DEFINITIONS
    MARVOLK_CONTENT_DIR="${MARVOLK_CONTENT_DIR}" MARVOLK_GENERATED_DIR="${MARVOLK_GENERATED_DIR}")
set_property(SOURCE src/engine/scene/content_files.cpp APPEND PROPERTY COMPILE_DEFINITIONS ${MARVOLK_CONTENT_DEFINITIONS})
add_library(marvolk_content_dirs INTERFACE)
target_compile_definitions(marvolk_content_dirs INTERFACE ${MARVOLK_CONTENT_DEFINITIONS})

# The libraries of packages.txt. Our own headers include none of them but glm and fmt.
find_package(PkgConfig REQUIRED)
find_package(glm REQUIRED)
find_package(fmt REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(ZLIB REQUIRED)
find_package(SDL2 REQUIRED)
find_package(Bullet REQUIRED)
find_package(ICU REQUIRED COMPONENTS uc i18n)
find_package(Freetype REQUIRED)
find_package(Fontconfig REQUIRED)
find_package(meshoptimizer REQUIRED)
pkg_check_modules(GLES REQUIRED IMPORTED_TARGET glesv2 egl)
pkg_check_modules(OPENAL REQUIRED IMPORTED_TARGET openal)
pkg_check_modules(HARFBUZZ REQUIRED IMPORTED_TARGET harfbuzz)

find_path(TINYGLTF_INCLUDE_DIR tiny_gltf.h REQUIRED)
find_path(STB_INCLUDE_DIR stb_image.h PATH_SUFFIXES stb REQUIRED)
find_library(TINYGLTF_LIBRARY tinygltf REQUIRED)
# Debian builds stb as a library, so no source file of ours defines its implementation.
find_library(STB_LIBRARY stb REQUIRED)

add_library(marvolk_private_deps INTERFACE)
target_include_directories(marvolk_private_deps SYSTEM INTERFACE
    ${TINYGLTF_INCLUDE_DIR} ${STB_INCLUDE_DIR} ${BULLET_INCLUDE_DIRS})
target_link_libraries(marvolk_private_deps INTERFACE
    nlohmann_json::nlohmann_json ZLIB::ZLIB SDL2::SDL2 ${BULLET_LIBRARIES}
    ICU::uc ICU::i18n Freetype::Freetype Fontconfig::Fontconfig meshoptimizer::meshoptimizer
    PkgConfig::GLES PkgConfig::OPENAL PkgConfig::HARFBUZZ ${TINYGLTF_LIBRARY} ${STB_LIBRARY})

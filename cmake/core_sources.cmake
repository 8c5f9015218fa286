# The windowless core: the parts of the game that need no window, sound, physics or fonts, and the tests
# that check them without the game fixture. cmake/arm64/ builds them for 64-bit Arm phones and runs the
# tests under an emulator; this file is the one list of what that build takes.
#
# MARVOLK_CORE_SOURCES and MARVOLK_CORE_TEST_SOURCES are absolute paths under MARVOLK_ROOT.

set(MARVOLK_CORE_FOLDERS
    src/engine/core src/engine/scene src/engine/locale
    src/carving src/persistence/saves src/potatoes/economy src/potatoes/pile)
# Files of those folders that draw, or that the tests of the core never reach.
set(MARVOLK_CORE_EXCLUDE
    src/potatoes/pile/pile_drawer.cpp src/potatoes/pile/potato_pile_renderer.cpp
    src/potatoes/pile/potato_pile_activator.cpp src/potatoes/pile/potato_pile_activator_spawn.cpp)
# The model reader that carving's tests load the committed potatoes with, and the drawing data it fills
# (meshes, materials and their shaders, decoded textures: no device); the session's flags, which
# carving reads.
set(MARVOLK_CORE_EXTRA
    src/engine/render/asset_path.cpp src/engine/render/gltf_mesh_reader.cpp
    src/engine/render/gltf_model_reader.cpp src/engine/render/gltf_mesh_builder.cpp
    src/engine/render/mesh.cpp src/engine/render/material.cpp src/engine/render/texture.cpp
    src/engine/render/resource_ids.cpp src/engine/render/shader.cpp src/engine/render/shader_parser.cpp
    src/frame/game_session.cpp)

# With the potato shapes of the models' generator, which the models' test checks the committed models against.
set(MARVOLK_CORE_TESTS
    tests/engine/core/event_test.cpp tests/engine/core/file_system_test.cpp tests/engine/core/math_test.cpp
    tests/engine/core/utf8_test.cpp
    tests/persistence/save_fixture.cpp tests/persistence/save_format_test.cpp
    tests/persistence/save_limits_test.cpp tests/persistence/save_mutation_test.cpp
    tests/persistence/save_commit_test.cpp tests/persistence/save_slots_test.cpp
    tests/potatoes/pile/pile_store_test.cpp tests/potatoes/pile/pile_store_model_test.cpp
    tests/potatoes/pile/pile_data_test.cpp
    tests/potatoes/economy/economy_manager_test.cpp tests/potatoes/economy/potato_tracker_test.cpp
    tests/potatoes/economy/upgrade_levels_test.cpp
    tests/carving/carving_equivalence_test.cpp tests/carving/potato_models_test.cpp
    tests/carving/carving_body_test.cpp
    tests/potatoes/pile/pile_surface_holes_test.cpp tests/potatoes/economy/currency_test.cpp
    tests/engine/locale/localization_test.cpp tests/engine/locale/number_format_test.cpp
    tests/engine/locale/text_format_test.cpp tests/engine/scene/content_loader_test.cpp
    tests/support/temp_content.cpp tools/potato_models/potato_shape.cpp
    tests/carving/reference/plain_surface.cpp tests/carving/reference/plain_field.cpp
    tests/carving/reference/plain_stamp.cpp tests/carving/reference/plain_voxelizer.cpp
    tests/cross_architecture/cross_architecture_test.cpp)

set(MARVOLK_CORE_SOURCES)
foreach(folder ${MARVOLK_CORE_FOLDERS})
    file(GLOB_RECURSE found CONFIGURE_DEPENDS ${MARVOLK_ROOT}/${folder}/*.cpp)
    list(APPEND MARVOLK_CORE_SOURCES ${found})
endforeach()
foreach(file ${MARVOLK_CORE_EXCLUDE})
    list(REMOVE_ITEM MARVOLK_CORE_SOURCES ${MARVOLK_ROOT}/${file})
endforeach()
list(TRANSFORM MARVOLK_CORE_EXTRA PREPEND ${MARVOLK_ROOT}/)
list(APPEND MARVOLK_CORE_SOURCES ${MARVOLK_CORE_EXTRA})
list(TRANSFORM MARVOLK_CORE_TESTS PREPEND ${MARVOLK_ROOT}/ OUTPUT_VARIABLE MARVOLK_CORE_TEST_SOURCES)

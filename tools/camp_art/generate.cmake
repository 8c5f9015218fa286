# The camp's models and textures are generated into the build folder whenever the generator changes.
set(CAMP_MODELS "${MARVOLK_GENERATED_DIR}/models/camp/office.glb" "${MARVOLK_GENERATED_DIR}/models/camp/hall.glb"
    "${MARVOLK_GENERATED_DIR}/models/camp/booth.glb" "${MARVOLK_GENERATED_DIR}/models/camp/yard.glb"
    "${MARVOLK_GENERATED_DIR}/models/camp/knives.glb" "${MARVOLK_GENERATED_DIR}/models/camp/bucket.glb")
add_custom_command(OUTPUT ${CAMP_MODELS}
    COMMAND marvolk_camp_art ${MARVOLK_GENERATED_DIR}
    DEPENDS marvolk_camp_art
    COMMENT "Generating the camp's models and textures")
add_custom_target(camp_models ALL DEPENDS ${CAMP_MODELS})

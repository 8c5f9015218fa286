# The sack that tears open, generated into the build folder whenever its generator changes.
set(SACK_MODEL "${MARVOLK_GENERATED_DIR}/models/props/sack.glb")
add_custom_command(OUTPUT ${SACK_MODEL}
    COMMAND marvolk_sack_art ${MARVOLK_GENERATED_DIR}
    DEPENDS marvolk_sack_art
    COMMENT "Generating the sack")
add_custom_target(sack_model ALL DEPENDS ${SACK_MODEL})

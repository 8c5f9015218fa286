# The camp's sounds are synthesised into the build folder whenever the synthesiser changes.
set(CAMP_SOUNDS "${MARVOLK_GENERATED_DIR}/audio/wind_outdoor.wav" "${MARVOLK_GENERATED_DIR}/audio/sale_chime.wav")
add_custom_command(OUTPUT ${CAMP_SOUNDS}
    COMMAND marvolk_sound_synth ${MARVOLK_GENERATED_DIR}
    DEPENDS marvolk_sound_synth
    COMMENT "Synthesising the camp's sounds")
add_custom_target(camp_sounds ALL DEPENDS ${CAMP_SOUNDS})

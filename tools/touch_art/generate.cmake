# The touch layer's glyphs, atlas, plate and faces are drawn into the build folder whenever the
# generator changes.
set(TOUCH_ART "${MARVOLK_GENERATED_DIR}/PotatoTouchGlyphs.png")
add_custom_command(OUTPUT ${TOUCH_ART}
    COMMAND marvolk_touch_art ${MARVOLK_GENERATED_DIR}
    DEPENDS marvolk_touch_art
    COMMENT "Drawing the touch controls' glyphs and faces")
add_custom_target(touch_art ALL DEPENDS ${TOUCH_ART})

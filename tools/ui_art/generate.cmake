# The interface's sprites are painted into the build folder with every build that changes the painter.
set(UI_ART_STAMP "${MARVOLK_GENERATED_DIR}/ui/sheet.png")
add_custom_command(OUTPUT ${UI_ART_STAMP}
    COMMAND marvolk_ui_art ${MARVOLK_GENERATED_DIR}
    DEPENDS marvolk_ui_art
    COMMENT "Painting the interface sprites")
add_custom_target(ui_art ALL DEPENDS ${UI_ART_STAMP})

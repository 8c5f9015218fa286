# The sheets that the screenshot tool draws are read from its own folder.
target_compile_definitions(marvolk_ui_shots PRIVATE MARVOLK_UI_SHEETS="${CMAKE_CURRENT_LIST_DIR}/sheets")

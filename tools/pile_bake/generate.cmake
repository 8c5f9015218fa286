#The pile's cheaper meshes are made from the committed potato models with every build that changes
#them; the pile itself is baked by hand into content / pile / and committed.
set(PILE_MESHES "${MARVOLK_GENERATED_DIR}/models/potatoes/potato_pile_impostor.glb")
file(GLOB POTATO_MODELS ${MARVOLK_CONTENT_DIR}/models/potatoes/*.glb)
add_custom_command(OUTPUT ${PILE_MESHES}
    COMMAND marvolk_pile_bake meshes ${MARVOLK_CONTENT_DIR} ${MARVOLK_GENERATED_DIR}
    DEPENDS marvolk_pile_bake ${POTATO_MODELS}
    COMMENT "Generating the pile's near, far and impostor meshes")
add_custom_target(pile_meshes ALL DEPENDS ${PILE_MESHES})

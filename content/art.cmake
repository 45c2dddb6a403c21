# gfx.pak: qv_artgen draws every picture that content/art/manifest lists into
# ${QV_CONTENT_BUILD}/art, then qv_pakwriter packs that folder. The pictures are drawn
# again only when the manifest, a recipe beside it or the generator changes.
file(GLOB QV_ART_SOURCES CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/art/*)
set(QV_ART_OUT ${QV_CONTENT_BUILD}/art)
set(QV_ART_STAMP ${QV_CONTENT_BUILD}/art.stamp)

add_custom_command(
    OUTPUT ${QV_ART_STAMP}
    COMMAND qv_artgen ${CMAKE_CURRENT_SOURCE_DIR}/art/manifest ${QV_ART_OUT}
    COMMAND ${CMAKE_COMMAND} -E touch ${QV_ART_STAMP}
    DEPENDS qv_artgen ${QV_ART_SOURCES}
    COMMENT "Drawing the pictures of gfx.pak"
    VERBATIM)

# The contact sheet of the item icons, with the names of the items that use each: for a
# person to look over, beside the pictures and never in the game folder.
set(QV_ICON_CONTACT ${QV_CONTENT_BUILD}/item_icons_contact_sheet.png)
add_custom_command(
    OUTPUT ${QV_ICON_CONTACT}
    COMMAND qv_artgen --contact-sheet ${CMAKE_CURRENT_SOURCE_DIR}/embedded/master_item_sheet.csv
            ${QV_ART_OUT}/items_mastersheet.png ${QV_ICON_CONTACT}
    DEPENDS ${QV_ART_STAMP} qv_artgen ${CMAKE_CURRENT_SOURCE_DIR}/embedded/master_item_sheet.csv
    COMMENT "Writing the contact sheet of the item icons"
    VERBATIM)
add_custom_target(qv_icon_contact_sheet DEPENDS ${QV_ICON_CONTACT})
add_dependencies(qv_content qv_icon_contact_sheet)

if(TARGET qv_pakwriter)
    add_custom_command(
        OUTPUT ${QV_GAME_DIR}/gfx.pak
        COMMAND ${CMAKE_COMMAND} -E make_directory ${QV_GAME_DIR}
        COMMAND qv_pakwriter --version 1.1 ${QV_GAME_DIR}/gfx.pak ${QV_ART_OUT}
        DEPENDS ${QV_ART_STAMP} qv_pakwriter
        COMMENT "Packing gfx.pak"
        VERBATIM)
    add_custom_target(qv_gfx_pak DEPENDS ${QV_GAME_DIR}/gfx.pak)
else()
    message(WARNING "qv_pakwriter is missing: gfx.pak is not built, only its pictures")
    add_custom_target(qv_gfx_pak DEPENDS ${QV_ART_STAMP})
endif()
add_dependencies(qv_content qv_gfx_pak)

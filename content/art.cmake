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

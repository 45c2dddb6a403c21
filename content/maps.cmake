# The shipped map and creature files: qv_mapc compiles every content/maps/<stem>.tmx into
# ${QV_GAME_DIR}/data/<stem>.map and .ent, checking it against its tilesets, the art manifest
# (which numbers have pictures), the item sheet and the creature sheet; a map is compiled
# again when any of them changes. It also draws the editor's marker pictures of the Barrier
# and Tile_Code layers into ${QV_CONTENT_BUILD}/map_markers, where the tilesets look for them
# (never into gfx.pak). With no map at all only the markers are made.
set(_maps_dir ${CMAKE_CURRENT_SOURCE_DIR}/maps)
file(GLOB _maps CONFIGURE_DEPENDS ${_maps_dir}/*.tmx)
file(GLOB _tilesets CONFIGURE_DEPENDS ${_maps_dir}/tilesets/*.tsx)
set(_map_sheets ${CMAKE_CURRENT_SOURCE_DIR}/embedded/master_item_sheet.csv
                ${CMAKE_CURRENT_SOURCE_DIR}/embedded/entities.csv)
set(QV_MAP_MARKERS ${QV_CONTENT_BUILD}/map_markers)

add_custom_command(
    OUTPUT ${QV_MAP_MARKERS}/barriers.png ${QV_MAP_MARKERS}/tile_codes.png
    COMMAND qv_mapc_gen --markers ${QV_MAP_MARKERS}
    DEPENDS qv_mapc_gen
    COMMENT "Drawing the map editor's marker pictures"
    VERBATIM)
set(_map_outputs ${QV_MAP_MARKERS}/barriers.png ${QV_MAP_MARKERS}/tile_codes.png)

foreach(_tmx ${_maps})
    get_filename_component(_stem ${_tmx} NAME_WE)
    set(_out ${QV_GAME_DIR}/data/${_stem}.map ${QV_GAME_DIR}/data/${_stem}.ent)
    add_custom_command(
        OUTPUT ${_out}
        COMMAND qv_mapc_gen --manifest ${CMAKE_CURRENT_SOURCE_DIR}/art/manifest
                --items ${CMAKE_CURRENT_SOURCE_DIR}/embedded/master_item_sheet.csv
                --creatures ${CMAKE_CURRENT_SOURCE_DIR}/embedded/entities.csv --out ${QV_GAME_DIR}/data ${_tmx}
        # A portal's target is checked by the existence of its TMX: the set of maps is a
        # dependency too (the glob above reconfigures when it changes).
        DEPENDS qv_mapc_gen ${_tmx} ${_tilesets} ${QV_ART_SOURCES} ${_map_sheets} ${_maps}
        COMMENT "Compiling map ${_stem}"
        VERBATIM)
    list(APPEND _map_outputs ${_out})
endforeach()

add_custom_target(qv_maps DEPENDS ${_map_outputs})
add_dependencies(qv_content qv_maps)

# cmake -DTILED=<tiled or empty> -DMAPS=<content/maps> -DCONTENT_BUILD=<build>/content -DOUT=<folder>
#       -P tiled_check.cmake
#
# Tiled's own command line reads every authored map (and a fixture of the convention, so
# the check means something before any map exists) and exports it; the export must hold
# the six layers and keep every tileset's first gid, which Tiled changes when it cannot
# read a tileset or its picture. The maps and tilesets are copied into OUT/content/maps
# with OUT/build/content linked to this build's pictures, so that the tilesets' paths
# (made for the build folder "build") find them whatever the build folder is called.
# Without Tiled the check is skipped, except under CI, which installs it.
cmake_minimum_required(VERSION 3.25)

if(NOT TILED)
    if("$ENV{CI}" STREQUAL "true")
        message(FATAL_ERROR "tiled is not installed (scripts/deps.sh test installs it)")
    endif()
    message("tiled is not installed: skipped")
    return()
endif()

file(REMOVE_RECURSE ${OUT})
file(MAKE_DIRECTORY ${OUT}/content/maps/tilesets ${OUT}/build ${OUT}/export)
file(GLOB _sources ${MAPS}/*.tmx)
file(COPY ${_sources} DESTINATION ${OUT}/content/maps)
file(GLOB _tilesets ${MAPS}/tilesets/*.tsx)
file(COPY ${_tilesets} DESTINATION ${OUT}/content/maps/tilesets)
file(CREATE_LINK ${CONTENT_BUILD} ${OUT}/build/content SYMBOLIC)
set(MAPS ${OUT}/content/maps)

# The fixture: every layer empty but one floor cell, one object and one creature.
string(REPEAT "0," 100 _row)
string(REPEAT "${_row}\n" 199 _rows)
string(REPEAT "0," 99 _last)
set(_empty "${_rows}${_last}0\n")
set(_layers "")
set(_id 1)
foreach(_layer Base Base_Decal Obj Obj_Decal Barrier Tile_Code)
    set(_data "${_empty}")
    if(_layer STREQUAL "Base")
        string(SUBSTRING "${_data}" 1 -1 _data)
        set(_data "5${_data}")
    endif()
    string(APPEND _layers " <layer id=\"${_id}\" name=\"${_layer}\" width=\"100\" height=\"200\">\n"
           "  <data encoding=\"csv\">\n${_data}</data>\n </layer>\n")
    math(EXPR _id "${_id} + 1")
endforeach()
set(_sets "")
set(_gid 1)
foreach(_pair floors:160 floor_decals:192 objects_a:96 objects_b:60 objects_c:60 trees:5 object_decals:60 barriers:7
        tile_codes:40 objects_d:30 objects_e:4 object_decals_b:30 floor_decals_b:28)
    string(REPLACE ":" ";" _pair "${_pair}")
    list(GET _pair 0 _name)
    list(GET _pair 1 _count)
    string(APPEND _sets " <tileset firstgid=\"${_gid}\" source=\"tilesets/${_name}.tsx\"/>\n")
    math(EXPR _gid "${_gid} + ${_count}")
endforeach()
file(WRITE ${MAPS}/fixture_source.tmx
     "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
     "<map version=\"1.8\" tiledversion=\"1.8.2\" orientation=\"staggered\" renderorder=\"right-down\" width=\"100\" "
     "height=\"200\" tilewidth=\"52\" tileheight=\"26\" infinite=\"0\" staggeraxis=\"y\" staggerindex=\"odd\" "
     "nextlayerid=\"9\" nextobjectid=\"3\">\n"
     " <properties>\n  <property name=\"Map_Filename\" value=\"fixture_source\"/>\n"
     "  <property name=\"Start_X\" type=\"int\" value=\"5\"/>\n </properties>\n"
     "${_sets}${_layers}"
     " <objectgroup id=\"7\" name=\"Objects\">\n"
     "  <object id=\"1\" x=\"546\" y=\"78\">\n   <properties>\n    <property name=\"Item0\" value=\"Random\"/>\n"
     "   </properties>\n   <point/>\n  </object>\n </objectgroup>\n"
     " <objectgroup id=\"8\" name=\"Creatures\">\n"
     "  <object id=\"2\" name=\"Fanged Salamander\" type=\"1\" x=\"312\" y=\"130\">\n   <properties>\n"
     "    <property name=\"Facing\" type=\"int\" value=\"3\"/>\n   </properties>\n   <point/>\n  </object>\n"
     " </objectgroup>\n</map>\n")

file(GLOB _maps ${MAPS}/*.tmx)
set(_failed "")
foreach(_map ${_maps})
    get_filename_component(_stem ${_map} NAME_WE)
    set(_export ${OUT}/export/${_stem}.tmx)
    execute_process(
        COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen ${TILED} --export-map ${_map} ${_export}
        RESULT_VARIABLE _rc
        OUTPUT_VARIABLE _out
        ERROR_VARIABLE _out
        TIMEOUT 120)
    if(NOT _rc EQUAL 0 OR NOT EXISTS ${_export})
        string(APPEND _failed "  ${_map}: tiled could not export it (${_rc}): ${_out}\n")
        continue()
    endif()
    file(READ ${_export} _text)
    foreach(_layer Base Base_Decal Obj Obj_Decal Barrier Tile_Code)
        string(REGEX MATCH "<layer [^>]*name=\"${_layer}\"" _found "${_text}")
        if(NOT _found)
            string(APPEND _failed "  ${_map}: the export has no layer ${_layer}\n")
        endif()
    endforeach()
    file(READ ${_map} _source)
    string(REGEX MATCHALL "<tileset firstgid=\"[0-9]+\"" _before "${_source}")
    string(REGEX MATCHALL "<tileset firstgid=\"[0-9]+\"" _after "${_text}")
    if(NOT _before STREQUAL _after)
        string(APPEND _failed "  ${_map}: tiled did not read every tileset (first gids ${_before} became ${_after})\n")
    endif()
    message("${_map}: read and exported by tiled")
endforeach()
if(_failed)
    message(FATAL_ERROR "Tiled does not read every map:\n${_failed}")
endif()

# Sound effects and music: qv_sfxgen renders every file that content/sound/manifest lists
# into the game folder's sound/ and music/.
set(QV_SOUND_MANIFEST ${CMAKE_CURRENT_SOURCE_DIR}/sound/manifest)

# The output names, for the build to know and clean them: the first word of each line that
# begins with a folder name. (The tool itself checks the manifest in full.)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${QV_SOUND_MANIFEST})
file(STRINGS ${QV_SOUND_MANIFEST} _sound_lines REGEX "^(sound|music)/")
set(QV_SOUND_FILES)
foreach(_line IN LISTS _sound_lines)
    string(REGEX MATCH "^[^ \t#]+" _path "${_line}")
    list(APPEND QV_SOUND_FILES ${QV_GAME_DIR}/${_path})
endforeach()

set(_sound_stamp ${QV_CONTENT_BUILD}/sounds.stamp)
add_custom_command(
    OUTPUT ${_sound_stamp}
    COMMAND qv_sfxgen ${QV_SOUND_MANIFEST} ${QV_GAME_DIR}
    COMMAND ${CMAKE_COMMAND} -E touch ${_sound_stamp}
    DEPENDS qv_sfxgen ${QV_SOUND_MANIFEST}
    BYPRODUCTS ${QV_SOUND_FILES}
    COMMENT "Synthesising sound effects and music"
    VERBATIM)
add_custom_target(qv_sounds DEPENDS ${_sound_stamp})
add_dependencies(qv_content qv_sounds)

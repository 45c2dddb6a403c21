# The premade characters: qv_premade writes each source of content/characters/ as the
# character file ${QV_GAME_DIR}/data/<name>, its items copied from the master item sheet.
set(QV_PREMADE_NAMES fighter rogue magick healer ranger)
set(QV_PREMADE_SOURCES)
set(QV_PREMADE_FILES)
foreach(_n ${QV_PREMADE_NAMES})
    list(APPEND QV_PREMADE_SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/characters/${_n}.txt)
    list(APPEND QV_PREMADE_FILES ${QV_GAME_DIR}/data/${_n})
endforeach()
set(_sheet ${CMAKE_CURRENT_SOURCE_DIR}/embedded/master_item_sheet.csv)
add_custom_command(
    OUTPUT ${QV_PREMADE_FILES}
    COMMAND qv_premade ${_sheet} ${QV_GAME_DIR}/data ${QV_PREMADE_SOURCES}
    DEPENDS qv_premade ${_sheet} ${QV_PREMADE_SOURCES}
    COMMENT "Writing the premade characters"
    VERBATIM)
add_custom_target(qv_premade_characters DEPENDS ${QV_PREMADE_FILES})
add_dependencies(qv_content qv_premade_characters)

# The three TrueType fonts embedded in the game, copied from Debian font packages that
# scripts/deps.sh installs (fonts-liberation2, fonts-klaudia-berenika, fonts-freefont-ttf). Their licence
# texts live in content/fonts/ and go to the documentation folder, not the game folder.
set(QV_FONT_SANS /usr/share/fonts/truetype/liberation2/LiberationSans-Regular.ttf
    CACHE FILEPATH "TrueType font embedded as f1.ttf (the clear text face)")
# Item names end in Roman numerals ("Healing Elixir II"): the face's capital I must not look
# like a small l. At 18 pixels the tails of its letters must end above the tooltip's
# category row, 19 pixels below the name's top.
set(QV_FONT_ITEM_TITLES /usr/share/fonts/truetype/freefont/FreeSerifBold.ttf
    CACHE FILEPATH "TrueType font embedded as kelt.ttf (item names)")
set(QV_FONT_CELTIC /usr/share/fonts/truetype/klaudia-berenika/Klaudia.ttf
    CACHE FILEPATH "TrueType font embedded as celtic.ttf (panel figures)")

# The art generator sets the endings' text pages in the same story face.
if(TARGET qv_artgen)
    target_compile_definitions(qv_artgen PRIVATE QV_STORY_FONT="${QV_FONT_SANS}")
endif()

set(QV_FONT_FILES)
foreach(_pair "f1.ttf|${QV_FONT_SANS}" "kelt.ttf|${QV_FONT_ITEM_TITLES}" "celtic.ttf|${QV_FONT_CELTIC}")
    string(REPLACE "|" ";" _pair "${_pair}")
    list(GET _pair 0 _name)
    list(GET _pair 1 _source)
    if(NOT EXISTS ${_source})
        message(FATAL_ERROR "Font ${_source} (for ${_name}) is missing: run scripts/deps.sh")
    endif()
    set(_out ${QV_CONTENT_BUILD}/fonts/${_name})
    add_custom_command(
        OUTPUT ${_out}
        COMMAND ${CMAKE_COMMAND} -E copy ${_source} ${_out}
        DEPENDS ${_source}
        COMMENT "Copying font ${_name}"
        VERBATIM)
    list(APPEND QV_FONT_FILES ${_out})
endforeach()
add_custom_target(qv_fonts DEPENDS ${QV_FONT_FILES})
add_dependencies(qv_content qv_fonts)

install(FILES ${CMAKE_CURRENT_SOURCE_DIR}/fonts/FONTS.txt ${CMAKE_CURRENT_SOURCE_DIR}/fonts/liberation2-copyright.txt
              ${CMAKE_CURRENT_SOURCE_DIR}/fonts/klaudia-berenika-copyright.txt
              ${CMAKE_CURRENT_SOURCE_DIR}/fonts/freefont-copyright.txt
              ${CMAKE_CURRENT_SOURCE_DIR}/fonts/console-setup-copyright.txt
        DESTINATION share/doc/quarneth)

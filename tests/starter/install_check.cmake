# cmake --install of the build into a scratch prefix: the game folder in share/quarneth,
# the starter in lib/quarneth with its Resources/script, whose program path leads to the
# installed game, the desktop entry that opens the starter and the icon it names.
#   -DBUILD=<build folder> -DPREFIX=<scratch prefix>
file(REMOVE_RECURSE ${PREFIX})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD} --prefix ${PREFIX} RESULT_VARIABLE rc OUTPUT_QUIET)
if(NOT rc EQUAL 0)
    message(FATAL_ERROR "cmake --install failed: ${rc}")
endif()
set(starter_dir ${PREFIX}/lib/quarneth)
foreach(f share/quarneth/quarneth share/quarneth/gfx.pak share/quarneth/data/35.map share/quarneth/music/title.ogg
          lib/quarneth/quarneth-start lib/quarneth/Resources/script share/applications/quarneth.desktop
          share/icons/hicolor/64x64/apps/quarneth.png)
    if(NOT EXISTS ${PREFIX}/${f})
        message(FATAL_ERROR "not installed: ${f}")
    endif()
endforeach()
# The game folder holds the game's data only.
file(GLOB stray ${PREFIX}/share/quarneth/*.txt ${PREFIX}/share/quarneth/CMake* ${PREFIX}/share/quarneth/*.log)
if(stray)
    message(FATAL_ERROR "not game data in the game folder: ${stray}")
endif()
# The script runs in Resources; its program path is relative to it.
file(STRINGS ${starter_dir}/Resources/script exec_line REGEX "^exec ")
string(REGEX MATCH "\"([^\"]+)\"" _ "${exec_line}")
set(program ${CMAKE_MATCH_1})
if(NOT EXISTS ${starter_dir}/Resources/${program})
    message(FATAL_ERROR "the script's program ${program} is not at ${starter_dir}/Resources/${program}")
endif()
file(READ ${PREFIX}/share/applications/quarneth.desktop entry)
foreach(want "Type=Application\n" "Icon=quarneth\n" "Categories=Game;RolePlaying;\n" "quarneth-start\"\n")
    string(FIND "${entry}" "${want}" at)
    if(at LESS 0)
        message(FATAL_ERROR "the desktop entry lacks ${want}")
    endif()
endforeach()
file(REMOVE_RECURSE ${PREFIX})
message(STATUS "installed layout checked")

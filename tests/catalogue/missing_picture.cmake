# cmake -DGENERATOR=<qv_catalogue> -DCXX=<compiler> -DMANIFEST=<content/art/manifest>
#       -DFULL=<folder of the built content/catalogue.h> -DWORK=<scratch folder> -P missing_picture.cmake
#
# A picture missing from the content fails the build of the code that loads it: the content
# without the trap picture gives a catalogue without PIC_TRAP, and a source that uses it no
# longer compiles, while the same source compiles against the full catalogue.
cmake_minimum_required(VERSION 3.25)

file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK}/art)
get_filename_component(art ${MANIFEST} DIRECTORY)
file(GLOB recipes ${art}/*.txt)
file(COPY ${recipes} DESTINATION ${WORK}/art)
file(READ ${MANIFEST} text)
string(REGEX REPLACE "\nTrap\\.png [^\n]*" "" cut "${text}")
if(cut STREQUAL text)
    message(FATAL_ERROR "the manifest has no line for Trap.png")
endif()
file(WRITE ${WORK}/art/manifest "${cut}")

execute_process(COMMAND ${GENERATOR} ${WORK}/art/manifest ${WORK}/generated/content/catalogue.h
                RESULT_VARIABLE rc ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
    message(FATAL_ERROR "the catalogue of the content without Trap.png was refused:\n${err}")
endif()

file(WRITE ${WORK}/use.cpp "#include \"content/catalogue.h\"\n"
                           "static_assert(qv::PIC_TRAP.cells > 0);\n")
execute_process(COMMAND ${CXX} -std=c++20 -fsyntax-only -I${FULL} ${WORK}/use.cpp
                RESULT_VARIABLE rc ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
    message(FATAL_ERROR "the source does not compile against the full catalogue:\n${err}")
endif()
execute_process(COMMAND ${CXX} -std=c++20 -fsyntax-only -I${WORK}/generated ${WORK}/use.cpp
                RESULT_VARIABLE rc ERROR_VARIABLE err)
if(rc EQUAL 0)
    message(FATAL_ERROR "the source compiles although the content lacks Trap.png")
endif()
if(NOT err MATCHES "PIC_TRAP")
    message(FATAL_ERROR "the compile failed, but not for PIC_TRAP:\n${err}")
endif()
message(STATUS "without Trap.png, a use of PIC_TRAP fails to compile")

# qv_embed_files(<target> <name> FILES f1 f2 ... [DEPENDS targets...])
# Turns an ordered list of files into one generated source defining
#   void <name>_register()
# which registers each file's bytes under "incbin/" + file name, in list order.
# The library <target> holds it.
if(NOT TARGET qv_embedgen)
    add_executable(qv_embedgen ${CMAKE_CURRENT_LIST_DIR}/embedgen/embedgen.cpp)
endif()

function(qv_embed_files target name)
    cmake_parse_arguments(ARG "" "" "FILES;DEPENDS" ${ARGN})
    set(_out ${CMAKE_CURRENT_BINARY_DIR}/${name}_embedded.cpp)
    set(_list ${CMAKE_CURRENT_BINARY_DIR}/${name}_embedded.list)
    string(REPLACE ";" "\n" _lines "${ARG_FILES}")
    file(WRITE ${_list}.tmp "${_lines}\n")
    file(COPY_FILE ${_list}.tmp ${_list} ONLY_IF_DIFFERENT)
    add_custom_command(
        OUTPUT ${_out}
        COMMAND qv_embedgen ${name} ${_list} ${_out}
        DEPENDS qv_embedgen ${ARG_FILES} ${ARG_DEPENDS} ${_list}
        COMMENT "Embedding ${name} files"
        VERBATIM)
    add_library(${target} STATIC ${_out})
    target_link_libraries(${target} PUBLIC qv_plat_core)
endfunction()

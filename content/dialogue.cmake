# The dialogue trees: qv_treec checks every content/dialogue/<ID>.txt and writes <ID>.tre,
# which the game embeds in ascending order of the numbers.
file(GLOB _tree_sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/dialogue/*.txt)
set(_ids)
foreach(_s ${_tree_sources})
    get_filename_component(_id ${_s} NAME_WE)
    list(APPEND _ids ${_id})
endforeach()
list(SORT _ids COMPARE NATURAL)
set(QV_TREE_SOURCES)
set(QV_DIALOGUE_TREES)
foreach(_id ${_ids})
    list(APPEND QV_TREE_SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/dialogue/${_id}.txt)
    list(APPEND QV_DIALOGUE_TREES ${QV_CONTENT_BUILD}/dialogue/${_id}.tre)
endforeach()
# What the check reads besides the trees: the sheets, the maps, the texts and the manifests.
file(GLOB_RECURSE _tree_inputs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/embedded/*.csv
     ${CMAKE_CURRENT_SOURCE_DIR}/embedded/*.txt ${CMAKE_CURRENT_SOURCE_DIR}/maps/*.tmx
     ${CMAKE_CURRENT_SOURCE_DIR}/art/manifest ${CMAKE_CURRENT_SOURCE_DIR}/sound/manifest)
if(QV_DIALOGUE_TREES)
    add_custom_command(
        OUTPUT ${QV_DIALOGUE_TREES}
        COMMAND qv_treec ${QV_CONTENT_BUILD}/fonts/f1.ttf ${PROJECT_SOURCE_DIR} --out ${QV_CONTENT_BUILD}/dialogue
                ${QV_TREE_SOURCES}
        DEPENDS qv_treec qv_fonts ${QV_TREE_SOURCES} ${_tree_inputs}
        COMMENT "Compiling the dialogue trees"
        VERBATIM)
    add_custom_target(qv_dialogue_trees DEPENDS ${QV_DIALOGUE_TREES})
    add_dependencies(qv_content qv_dialogue_trees)
endif()

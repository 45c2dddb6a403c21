# content/catalogue.h, the catalogue of the content's numbers (pictures with their cells, the
# object, decal and floor numbers the rules name), written by qv_catalogue from the art
# manifest and its catalogue files into the build tree. The library qv_catalogue carries its
# folder; whoever includes the header links it. The header is rewritten only when its text
# changes, so an edit of the art alone rebuilds nothing of the game.
file(GLOB _catalogue_sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/art/*)
set(QV_CATALOGUE_DIR ${CMAKE_BINARY_DIR}/generated)
set(QV_CATALOGUE_HEADER ${QV_CATALOGUE_DIR}/content/catalogue.h)
set(_catalogue_stamp ${CMAKE_CURRENT_BINARY_DIR}/catalogue.stamp)

add_custom_command(
    OUTPUT ${_catalogue_stamp}
    BYPRODUCTS ${QV_CATALOGUE_HEADER}
    COMMAND qv_catalogue_gen ${CMAKE_CURRENT_SOURCE_DIR}/art/manifest ${QV_CATALOGUE_HEADER}
    COMMAND ${CMAKE_COMMAND} -E touch ${_catalogue_stamp}
    DEPENDS qv_catalogue_gen ${_catalogue_sources}
    COMMENT "Writing the content catalogue"
    VERBATIM)
add_custom_target(qv_catalogue_header DEPENDS ${_catalogue_stamp})

add_library(qv_catalogue INTERFACE)
target_include_directories(qv_catalogue INTERFACE ${QV_CATALOGUE_DIR})
add_dependencies(qv_catalogue qv_catalogue_header)
qv_declare(qv_catalogue GENERATED content/catalogue.h)

# Each layer is a target, and an include that points up the layer list fails
# the build. The list and the rule live in cmake/check_layers.cmake.
set(GARAGE_LAYER_STAMP ${CMAKE_BINARY_DIR}/layers.stamp)
file(GLOB_RECURSE GARAGE_LAYERED_SOURCES CONFIGURE_DEPENDS
    ${CMAKE_SOURCE_DIR}/engine/*.h ${CMAKE_SOURCE_DIR}/engine/*.cpp
    ${CMAKE_SOURCE_DIR}/toolkit/*.h ${CMAKE_SOURCE_DIR}/toolkit/*.cpp
    ${CMAKE_SOURCE_DIR}/game/*.h ${CMAKE_SOURCE_DIR}/game/*.cpp
    ${CMAKE_SOURCE_DIR}/ui/*.h ${CMAKE_SOURCE_DIR}/ui/*.cpp
    ${CMAKE_SOURCE_DIR}/services/*.h ${CMAKE_SOURCE_DIR}/services/*.cpp
    ${CMAKE_SOURCE_DIR}/debug/*.h ${CMAKE_SOURCE_DIR}/debug/*.cpp
    ${CMAKE_SOURCE_DIR}/host/*.h ${CMAKE_SOURCE_DIR}/host/*.cpp)
add_custom_command(
    OUTPUT ${GARAGE_LAYER_STAMP}
    COMMAND ${CMAKE_COMMAND} -DROOT=${CMAKE_SOURCE_DIR} -DSTAMP=${GARAGE_LAYER_STAMP}
            -P ${CMAKE_SOURCE_DIR}/cmake/check_layers.cmake
    DEPENDS ${GARAGE_LAYERED_SOURCES} ${CMAKE_SOURCE_DIR}/cmake/check_layers.cmake
    COMMENT "Checking that includes point down the layers"
    VERBATIM)
add_custom_target(garage_layers DEPENDS ${GARAGE_LAYER_STAMP})

# garage_layer(NAME SOURCES... DEPENDS libs...): a static library of one layer.
function(garage_layer name)
    cmake_parse_arguments(L "" "" "SOURCES;DEPENDS" ${ARGN})
    add_library(${name} STATIC ${L_SOURCES})
    target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR})
    target_link_libraries(${name} PUBLIC garage_flags ${L_DEPENDS})
    add_dependencies(${name} garage_layers)
endfunction()

# cmake -DRSVG=... -DSVG=... -DPNG=... -DASSETS=... -DFILE=... -DNAME=... -P bake_icon.cmake
# Draws one icon to a square PNG and writes its texture and sprite assets.
# The size is 128 pixels unless the SVG has a comment <!-- size: N -->.
cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/sprite_assets.cmake)
file(READ ${SVG} svg)
set(size 128)
if(svg MATCHES "<!--[ \t]*size:[ \t]*([0-9]+)[ \t]*-->")
    set(size ${CMAKE_MATCH_1})
endif()
# Panels and buttons name the width of their corners, for nine-slicing.
set(border "")
if(svg MATCHES "<!--[ \t]*border:[ \t]*([0-9]+)[ \t]*-->")
    set(border ${CMAKE_MATCH_1})
endif()
get_filename_component(dir ${PNG} DIRECTORY)
file(MAKE_DIRECTORY ${dir})
execute_process(COMMAND ${RSVG} -w ${size} -h ${size} -f png -o ${PNG} ${SVG}
    RESULT_VARIABLE result ERROR_VARIABLE errors)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "${SVG}: rsvg-convert failed:\n${errors}")
endif()
write_sprite_assets(${ASSETS} ${NAME} ${FILE} "${border}")

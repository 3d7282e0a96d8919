# cmake -DJSONNET=... -DLIB=... -DSOURCE=... -DGARAGE=... -DCONTENT=... -DSIZE=... -DJOBS=... -DSTAMP=...
#       -P bake_pictures.cmake
# Films a world's card pictures. SOURCE, a Jsonnet file in content/pictures/,
# is an object of scenes named Name.json; each is baked to CONTENT/pictures/,
# drawn by the game off screen into a SIZE-pixel square PNG on a see-through
# ground, and becomes the texture NameIconTexture and the sprite NameIcon.
# JOBS pictures are drawn at a time. STAMP is written once all are done.
cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/sprite_assets.cmake)
set(scenes ${CONTENT}/pictures)
file(MAKE_DIRECTORY ${scenes})
execute_process(COMMAND ${JSONNET} -J ${LIB} -m ${scenes} ${SOURCE}
    RESULT_VARIABLE result OUTPUT_VARIABLE written ERROR_VARIABLE errors)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "${SOURCE}: jsonnet failed:\n${errors}")
endif()
string(REGEX REPLACE "\n$" "" written "${written}")
string(REPLACE "\n" ";" written "${written}")
set(names "")
foreach(f ${written})
    get_filename_component(name ${f} NAME_WE)
    list(APPEND names ${name})
endforeach()
set(all ${names})
if(NOT names)
    message(FATAL_ERROR "${SOURCE}: names no picture")
endif()

# Every run has its own data folder, as one folder takes one running game.
# With no display and the offscreen driver the pictures are the same on
# every machine that has GL, and the leak checker is off as the GL drivers
# leave allocations it cannot attribute.
get_filename_component(work ${STAMP} DIRECTORY)
set(env ${CMAKE_COMMAND} -E env --unset=DISPLAY --unset=WAYLAND_DISPLAY SDL_VIDEODRIVER=offscreen
        ASAN_OPTIONS=detect_leaks=0)
# A few frames, so that everything made at load has been drawn once.
set(frames 3)
while(names)
    # execute_process runs its commands side by side, as a pipe: each one's
    # output goes nowhere, so that none waits on the next to read it.
    list(SUBLIST names 0 ${JOBS} batch)
    list(LENGTH names left)
    if(left GREATER JOBS)
        list(SUBLIST names ${JOBS} -1 names)
    else()
        set(names "")
    endif()
    set(commands "")
    foreach(name ${batch})
        file(REMOVE_RECURSE ${work}/data-${name})
        file(REMOVE ${scenes}/${name}.png)
        list(APPEND commands COMMAND sh -c "\"$@\" >/dev/null" sh ${env} ${GARAGE} --scene ${name} --frames ${frames}
             --size ${SIZE}x${SIZE} --transparent --screenshot ${scenes}/${name}.png --data-dir ${work}/data-${name})
    endforeach()
    execute_process(${commands} RESULTS_VARIABLE results ERROR_VARIABLE errors)
    foreach(name ${batch})
        if(NOT EXISTS ${scenes}/${name}.png)
            message(FATAL_ERROR "${SOURCE}: the picture ${name} was not drawn (${results}):\n${errors}")
        endif()
        file(REMOVE_RECURSE ${work}/data-${name})
        write_sprite_assets(${CONTENT}/assets ${name} pictures/${name}.png)
    endforeach()
endwhile()
file(WRITE ${STAMP} "${all}\n")

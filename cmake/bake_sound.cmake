# cmake -DSOX=... -DSOXI=... -DRECIPE=... -DWAV=... -DASSET=... -DFILE=... -P bake_sound.cmake
# Synthesises one sound from its recipe and writes its clip asset.
#
# A recipe is SoX effects, starting with `synth`, over any number of lines;
# `:` starts the next part, which plays after the one before. Lines starting
# with # are comments, and a line `level DB` sets the loudest peak (-6 dB
# when absent). Any clipping on the way fails the bake.
cmake_minimum_required(VERSION 3.25)
file(STRINGS ${RECIPE} lines)
set(level -6)
set(effects "")
foreach(line IN LISTS lines)
    string(STRIP "${line}" line)
    if(line STREQUAL "" OR line MATCHES "^#")
        continue()
    elseif(line MATCHES "^level[ \t]+(-?[0-9.]+)$")
        set(level ${CMAKE_MATCH_1})
    else()
        string(APPEND effects " ${line}")
    endif()
endforeach()
separate_arguments(effects UNIX_COMMAND "${effects}")
if(NOT effects)
    message(FATAL_ERROR "${RECIPE}: no effects")
endif()

get_filename_component(dir ${WAV} DIRECTORY)
file(MAKE_DIRECTORY ${dir})
set(raw ${WAV}.raw.wav)
# Made in floating point first, so that parts may be loud before the level is set.
execute_process(COMMAND ${SOX} -r 44100 -n -c 1 -b 32 -e floating-point ${raw} ${effects}
    RESULT_VARIABLE result ERROR_VARIABLE errors)
if(NOT result EQUAL 0 OR errors MATCHES "clipped")
    file(REMOVE ${raw})
    message(FATAL_ERROR "${RECIPE}: sox failed:\n${errors}")
endif()
execute_process(COMMAND ${SOX} ${raw} -b 16 ${WAV} gain -n ${level}
    RESULT_VARIABLE result ERROR_VARIABLE errors)
file(REMOVE ${raw})
if(NOT result EQUAL 0 OR errors MATCHES "clipped")
    message(FATAL_ERROR "${RECIPE}: sox failed:\n${errors}")
endif()
execute_process(COMMAND ${SOXI} -D ${WAV} OUTPUT_VARIABLE length RESULT_VARIABLE result OUTPUT_STRIP_TRAILING_WHITESPACE)
if(NOT result EQUAL 0 OR NOT length GREATER 0)
    message(FATAL_ERROR "${RECIPE}: no length read from ${WAV}")
endif()

get_filename_component(dir ${ASSET} DIRECTORY)
file(MAKE_DIRECTORY ${dir})
file(WRITE ${ASSET} "{\"type\": \"Engine.AudioClip\", \"fields\": {\"file\": \"${FILE}\", \"length\": ${length}, \"frequency\": 44100, \"channels\": 1}}\n")

# Every library comes from the system's packages; tools/setup.sh installs them.
find_package(PkgConfig REQUIRED)
find_package(glm REQUIRED)
find_package(nlohmann_json 3.10 REQUIRED)
find_package(fmt REQUIRED)
find_package(CLI11 REQUIRED)
pkg_check_modules(BULLET REQUIRED IMPORTED_TARGET bullet)
pkg_check_modules(OPENAL REQUIRED IMPORTED_TARGET openal)
# The console's report mail, sent over SMTP with TLS.
find_package(CURL REQUIRED)
find_package(Threads REQUIRED)

find_path(RECAST_INCLUDE_DIR Recast.h PATH_SUFFIXES recastnavigation REQUIRED)
find_library(RECAST_LIBRARY Recast REQUIRED)
find_library(DETOUR_LIBRARY Detour REQUIRED)
add_library(garage_recast INTERFACE)
target_include_directories(garage_recast SYSTEM INTERFACE ${RECAST_INCLUDE_DIR})
target_link_libraries(garage_recast INTERFACE ${DETOUR_LIBRARY} ${RECAST_LIBRARY})

find_path(STB_INCLUDE_DIR stb_image.h PATH_SUFFIXES stb REQUIRED)
find_library(STB_LIBRARY stb REQUIRED)
add_library(garage_stb INTERFACE)
target_include_directories(garage_stb SYSTEM INTERFACE ${STB_INCLUDE_DIR})
target_link_libraries(garage_stb INTERFACE ${STB_LIBRARY})

# The desktop host: a window and an OpenGL ES 3 context.
pkg_check_modules(SDL2 REQUIRED IMPORTED_TARGET sdl2)
pkg_check_modules(GLES REQUIRED IMPORTED_TARGET glesv2 egl)
# The default face for text (fonts-league-spartan).
find_file(GARAGE_DEFAULT_FONT LeagueSpartan-Bold.otf PATHS /usr/share/fonts/opentype/league-spartan REQUIRED)

find_program(JSONNET_PROGRAM jsonnet REQUIRED)
find_program(SOX_PROGRAM sox REQUIRED)
find_program(SOXI_PROGRAM soxi REQUIRED)
find_program(RSVG_CONVERT_PROGRAM rsvg-convert REQUIRED)

if(GARAGE_TESTS)
    find_package(GTest REQUIRED)
    find_package(benchmark REQUIRED)
endif()

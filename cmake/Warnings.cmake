# Flags every project target shares: warnings, sanitizers, and strict maths
# (division by zero must give infinity, so no fast-math anywhere).
add_library(garage_flags INTERFACE)
target_compile_options(garage_flags INTERFACE
    -Wall -Wextra -Wpedantic -Wshadow=local -Wnon-virtual-dtor -Woverloaded-virtual
    -Wno-missing-field-initializers -fno-fast-math)
if(GARAGE_WERROR)
    target_compile_options(garage_flags INTERFACE -Werror)
endif()
if(GARAGE_SANITIZE)
    target_compile_options(garage_flags INTERFACE
        -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
    target_link_options(garage_flags INTERFACE -fsanitize=address,undefined)
endif()

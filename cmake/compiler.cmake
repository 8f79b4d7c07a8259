# The language level, the warnings and the tools that keep rebuilds quick.
set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)

add_compile_options(-Wall -Wextra -Wpedantic -Wnon-virtual-dtor -Woverloaded-virtual -Werror)
# Designated initialisers leave members out on purpose.
add_compile_options(-Wno-missing-field-initializers)
# GCC 12 raises these inside its own std::string and std::optional when it optimises.
add_compile_options($<$<CXX_COMPILER_ID:GNU>:-Wno-restrict> $<$<CXX_COMPILER_ID:GNU>:-Wno-maybe-uninitialized>)
add_link_options(LINKER:--as-needed)

set(BUBBLEWICK_SANITIZERS "" CACHE STRING "What to pass to -fsanitize=, if anything")
if(BUBBLEWICK_SANITIZERS)
    add_compile_options(-fsanitize=${BUBBLEWICK_SANITIZERS} -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_link_options(-fsanitize=${BUBBLEWICK_SANITIZERS})
endif()

if(BUBBLEWICK_SANITIZERS STREQUAL "thread")
    # Asio uses memory fences, which GCC warns that the sanitizer cannot see.
    add_compile_options($<$<CXX_COMPILER_ID:GNU>:-Wno-tsan>)
endif()

option(BUBBLEWICK_FUZZ "Instrument everything for libFuzzer and link the fuzz targets; needs Clang" OFF)
if(BUBBLEWICK_FUZZ)
    add_compile_options(-fsanitize=fuzzer-no-link)
endif()

find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 ${CCACHE})
endif()

find_program(MOLD mold)
if(MOLD)
    add_link_options(-fuse-ld=mold)
endif()

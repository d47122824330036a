set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})

# Combat figures depend on the exact order of single-precision steps.
add_compile_options(-ffp-contract=off)

# GCC 12 raises -Wrestrict on ordinary std::string concatenation.
add_compile_options(-Wall -Wextra -Werror -Wno-missing-field-initializers
                    $<$<CXX_COMPILER_ID:GNU>:-Wno-restrict>)

option(PRISMBOUND_SANITIZE "Build with the address and undefined-behaviour sanitizers" OFF)
if(PRISMBOUND_SANITIZE)
    set(sanitizers -fsanitize=address,undefined,float-cast-overflow)
    add_compile_options(${sanitizers} -fno-sanitize-recover=all -D_GLIBCXX_ASSERTIONS)
    # With the check of virtual tables, GCC 12 miscompiles a call through a member pointer. The
    # sanitizers' own code can also set off its warning of unset variables.
    add_compile_options(
        "$<$<CXX_COMPILER_ID:GNU>:-fno-sanitize=vptr;-Wno-error=maybe-uninitialized>")
    add_link_options(${sanitizers} LINKER:-u,__lsan_default_suppressions)
    add_library(known_leaks STATIC ${CMAKE_CURRENT_LIST_DIR}/known_leaks.cpp)
    link_libraries(known_leaks)
endif()

find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${CMAKE_SOURCE_DIR} CCACHE_NOHASHDIR=1
                                    ${CCACHE})
endif()

find_program(MOLD mold)
if(MOLD)
    add_link_options(-fuse-ld=mold)
endif()

# Compiler settings shared by every target: warnings, ccache, sanitizers, debug information, library kind.
find_program(CCACHE_PROGRAM ccache)
if(CCACHE_PROGRAM)
    set(CMAKE_C_COMPILER_LAUNCHER "${CCACHE_PROGRAM}")
    set(CMAKE_CXX_COMPILER_LAUNCHER "${CCACHE_PROGRAM}")
endif()

add_library(project_options INTERFACE)
target_compile_options(project_options INTERFACE -Wall -Wextra -Wpedantic -Wnon-virtual-dtor)
if(WARNINGS_AS_ERRORS)
    target_compile_options(project_options INTERFACE -Werror)
endif()
target_include_directories(project_options INTERFACE "${PROJECT_SOURCE_DIR}")

if(SANITIZE OR FUZZ)
    set(sanitize_flags -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
    target_compile_options(project_options INTERFACE ${sanitize_flags})
    target_link_options(project_options INTERFACE ${sanitize_flags})
endif()
# The fuzz build: every library carries libFuzzer's coverage, so that the fuzzer sees which paths of the
# readers an input reached; the fuzzer program itself links libFuzzer (fuzz/CMakeLists.txt).
if(FUZZ)
    if(NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
        message(FATAL_ERROR "FUZZ needs clang (CXX=clang++): libFuzzer is part of clang")
    endif()
    target_compile_options(project_options INTERFACE -fsanitize=fuzzer-no-link)
endif()

# Line tables only by default: stack traces and sanitizer reports keep file and line, and the two build
# folders stay a few GB. FULL_DEBUG_INFO=ON brings variables and types back for a debugger.
option(FULL_DEBUG_INFO "Full debug information instead of line tables" OFF)
if(NOT FULL_DEBUG_INFO)
    foreach(config RELWITHDEBINFO DEBUG)
        string(REGEX REPLACE "(^| )-g( |$)" "\\1-g1\\2" CMAKE_C_FLAGS_${config} "${CMAKE_C_FLAGS_${config}}")
        string(REGEX REPLACE "(^| )-g( |$)" "\\1-g1\\2" CMAKE_CXX_FLAGS_${config} "${CMAKE_CXX_FLAGS_${config}}")
    endforeach()
endif()

# The engine modules, the game and the apps' and tools' libraries are shared libraries by default, so
# that each test and benchmark executable holds only its own code. SHARED_LIBS=OFF links them statically.
option(SHARED_LIBS "Build the project's libraries as shared libraries" ON)
if(SHARED_LIBS)
    set(CITY_LIBRARY_KIND SHARED)
    set(CMAKE_POSITION_INDEPENDENT_CODE ON)
    # Calls inside a library need not go through the dynamic symbol table.
    target_compile_options(project_options INTERFACE -fno-semantic-interposition)
else()
    set(CITY_LIBRARY_KIND STATIC)
endif()

# engine_module(<name> [DEPS targets...] [PRIVATE_DEPS targets...])
# Builds engine/<name>/*.cpp into the static library engine_<name>.
function(engine_module name)
    cmake_parse_arguments(ARG "" "" "DEPS;PRIVATE_DEPS" ${ARGN})
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/*.cpp")
    add_library(engine_${name} ${CITY_LIBRARY_KIND} ${sources})
    target_link_libraries(engine_${name} PUBLIC project_options ${ARG_DEPS} PRIVATE ${ARG_PRIVATE_DEPS})
endfunction()

# project_tests(<target> <folder> [DEPS targets...])
# One GoogleTest executable for the .cpp files of a test folder, each test registered with ctest.
function(project_tests target folder)
    cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${folder}/*.cpp")
    if(NOT sources)
        return()
    endif()
    add_executable(${target} ${sources})
    target_link_libraries(${target} PRIVATE ${ARG_DEPS} test_support GTest::gtest GTest::gmock)
    # Listing the tests of a sanitizer build takes over a second (1.3 to 1.8 s for the app's tests), several
    # times that on a loaded machine: the default limit of 5 s made whole test runs fail there.
    gtest_discover_tests(${target} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 120
                         WORKING_DIRECTORY "${PROJECT_SOURCE_DIR}"
                         PROPERTIES ENVIRONMENT
                         "CITY_CONTENT=${PROJECT_SOURCE_DIR}/content;XDG_CACHE_HOME=${PROJECT_BINARY_DIR}/test-cache")
endfunction()

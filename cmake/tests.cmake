# How test programs are compiled and run.

set(ORVELTA_GOOGLETEST /usr/src/googletest CACHE PATH "The sources of GoogleTest and GoogleMock")

# Every test program lies here, and finds the installation folder from here.
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/tests/bin)

# The width of the Wine prefix that the tests run in: a 32-bit build runs in a pure 32-bit Windows.
if(CMAKE_SIZEOF_VOID_P EQUAL 4)
    set(ORVELTA_WINEARCH win32)
else()
    set(ORVELTA_WINEARCH win64)
endif()

# Tests spend their time waiting; optimising them would only slow the build.
add_compile_options("$<$<COMPILE_LANGUAGE:CXX>:-O0;-Wa,-mbig-obj>")

add_library(googletest STATIC
    ${ORVELTA_GOOGLETEST}/googletest/src/gtest-all.cc
    ${ORVELTA_GOOGLETEST}/googlemock/src/gmock-all.cc)
target_include_directories(googletest SYSTEM
    PUBLIC
        ${PROJECT_SOURCE_DIR}/tests/support/googletest
        ${ORVELTA_GOOGLETEST}/googletest/include
        ${ORVELTA_GOOGLETEST}/googlemock/include
    PRIVATE
        ${ORVELTA_GOOGLETEST}/googletest
        ${ORVELTA_GOOGLETEST}/googlemock)

# orvelta_add_test(<name> SOURCES <file>... [LIBRARIES <library>...] [DEPENDS <target>...]
#                  [TIMEOUT <seconds>] [WRAPPER <command>...])
#
# One test program, which is one CTest test on a throw-away desktop of its own.
# DEPENDS names the programs that the tests start; "product" is the whole installation folder.
# WRAPPER is a Linux command that gets the test's command line appended, runs it and passes on its exit code.
# It can start servers first and hand their ports to the test in environment variables.
function(orvelta_add_test name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "TIMEOUT" "SOURCES;LIBRARIES;DEPENDS;WRAPPER")
    if(NOT arg_TIMEOUT)
        set(arg_TIMEOUT 300)
    endif()

    add_executable(${name} ${arg_SOURCES})
    target_link_libraries(${name} PRIVATE ${arg_LIBRARIES} test_support)
    if(arg_DEPENDS)
        add_dependencies(${name} ${arg_DEPENDS})
    endif()

    # CTest's own time-out kills outright, which would leave the desktop behind; it is only the last resort.
    add_test(NAME ${name} COMMAND ${PROJECT_SOURCE_DIR}/scripts/desktop
        timeout --verbose --foreground ${arg_TIMEOUT} ${arg_WRAPPER} wine $<TARGET_FILE:${name}>)
    math(EXPR last_resort "${arg_TIMEOUT} + 300")
    set_tests_properties(${name} PROPERTIES TIMEOUT ${last_resort} ENVIRONMENT WINEARCH=${ORVELTA_WINEARCH})
endfunction()

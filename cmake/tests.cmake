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
#                  [TIMEOUT <seconds>] [WRAPPER <command>...] [VARIANTS <word>...] [WOW64])
#
# One test program, which is one CTest test on a throw-away desktop of its own.
# WOW64 runs the 32-bit build's program a second time, as <name>_wow64 in a 64-bit Windows, where 32-bit
# programs see another system folder and another environment than 64-bit ones.
# DEPENDS names the programs that the tests start; "product" is the whole installation folder.
# WRAPPER is a Linux command that gets the test's command line appended, runs it and passes on its exit code.
# It can start servers first and hand their ports to the test in environment variables.
# VARIANTS runs the program once for each word, which is appended to WRAPPER, as <name>_<word>.
# A run whose wrapper prints "The tests against <server> did not run: <why>." counts as skipped: that server cannot
# run on this machine.
function(orvelta_add_test name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "WOW64" "TIMEOUT" "SOURCES;LIBRARIES;DEPENDS;WRAPPER;VARIANTS")
    if(NOT arg_TIMEOUT)
        set(arg_TIMEOUT 300)
    endif()

    add_executable(${name} ${arg_SOURCES})
    target_link_libraries(${name} PRIVATE ${arg_LIBRARIES} test_support)
    if(arg_DEPENDS)
        add_dependencies(${name} ${arg_DEPENDS})
    endif()

    # CTest's own time-out kills outright, which would leave the desktop behind; it is only the last resort.
    set(prefixes ${ORVELTA_WINEARCH})
    if(arg_WOW64 AND ORVELTA_WINEARCH STREQUAL "win32")
        list(APPEND prefixes wow64)
    endif()
    math(EXPR last_resort "${arg_TIMEOUT} + 300")
    set(variants ${arg_VARIANTS})
    if(NOT variants)
        set(variants "(one run)")
    endif()
    foreach(prefix IN LISTS prefixes)
        foreach(variant IN LISTS variants)
            set(test ${name})
            set(winearch ${prefix})
            if(prefix STREQUAL "wow64")
                set(test ${name}_wow64)
                set(winearch win64)
            endif()
            set(wrapper ${arg_WRAPPER})
            if(arg_VARIANTS)
                string(APPEND test _${variant})
                list(APPEND wrapper ${variant})
            endif()
            add_test(NAME ${test} COMMAND ${PROJECT_SOURCE_DIR}/scripts/desktop
                timeout --verbose --foreground ${arg_TIMEOUT} ${wrapper} wine $<TARGET_FILE:${name}>)
            set_tests_properties(${test} PROPERTIES TIMEOUT ${last_resort} ENVIRONMENT WINEARCH=${winearch}
                SKIP_REGULAR_EXPRESSION "The tests against [^\n]* did not run: ")
        endforeach()
    endforeach()
endfunction()

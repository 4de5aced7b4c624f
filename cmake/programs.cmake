# How every library and program of the product is compiled, linked and laid out.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_CXX_USE_RESPONSE_FILE_FOR_INCLUDES OFF)

# The installation folder: what a user copies.
set(ORVELTA_FOLDER ${PROJECT_BINARY_DIR}/Orvelta)

# Builds the installation folder and nothing else.
add_custom_target(product)

add_library(orvelta_options INTERFACE)
target_include_directories(orvelta_options INTERFACE ${PROJECT_SOURCE_DIR} ${PROJECT_BINARY_DIR}/generated)
target_compile_definitions(orvelta_options INTERFACE
    UNICODE _UNICODE STRICT WIN32_LEAN_AND_MEAN NOMINMAX _WIN32_WINNT=0x0601)
target_compile_options(orvelta_options INTERFACE $<$<COMPILE_LANGUAGE:CXX>:
    -Wall -Wextra -Wshadow=local -Wnon-virtual-dtor -Woverloaded-virtual -Werror
    -Wno-missing-field-initializers -ffunction-sections>)
target_link_options(orvelta_options INTERFACE -static -s -municode LINKER:--gc-sections)

configure_file(${CMAKE_CURRENT_LIST_DIR}/build_settings.h.in ${PROJECT_BINARY_DIR}/generated/build_settings.h)

# orvelta_add_library(<target> SOURCES <file>... [LIBRARIES <library>...])
function(orvelta_add_library target)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "SOURCES;LIBRARIES")
    add_library(${target} STATIC ${arg_SOURCES})
    target_link_libraries(${target} PUBLIC ${arg_LIBRARIES} orvelta_options)
endfunction()

# orvelta_add_program(<name> DESCRIPTION <text> [FILE_VERSION <major.minor>] [IN_COMMON] [NO_MANIFEST]
#                     SOURCES <file>... [LIBRARIES <library>...])
#
# Builds <name>.exe into the installation folder, or with IN_COMMON into its subfolder Common.
# The manifest is embedded even in the programs that also write one beside themselves. Without it Windows takes
# the 32-bit update.exe for an installer and demands elevation, and silently redirects refused writes.
function(orvelta_add_program name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "IN_COMMON;NO_MANIFEST" "DESCRIPTION;FILE_VERSION"
        "SOURCES;LIBRARIES")
    if(NOT arg_FILE_VERSION)
        set(arg_FILE_VERSION ${PROJECT_VERSION})
    endif()
    string(REGEX REPLACE "\\.0?([0-9]+)" ",\\1" version_numbers ${arg_FILE_VERSION})
    if(NOT arg_NO_MANIFEST)
        set(manifest_resource "1 RT_MANIFEST \"${CMAKE_CURRENT_FUNCTION_LIST_DIR}/program.manifest\"")
    endif()
    configure_file(${CMAKE_CURRENT_FUNCTION_LIST_DIR}/program.rc.in ${name}.rc @ONLY)

    add_executable(${name} WIN32 ${arg_SOURCES} ${CMAKE_CURRENT_BINARY_DIR}/${name}.rc)
    target_link_libraries(${name} PRIVATE ${arg_LIBRARIES} orvelta_options)
    set_target_properties(${name} PROPERTIES
        RUNTIME_OUTPUT_DIRECTORY ${ORVELTA_FOLDER}$<$<BOOL:${arg_IN_COMMON}>:/Common>)
    add_dependencies(product ${name})
endfunction()

# Turns the drawings of art/ into icon resources and icon files. See art/README.md.

find_program(RSVG_CONVERT rsvg-convert REQUIRED)
find_program(ICOTOOL icotool REQUIRED)

# Drawings borrow shapes from each other, so every image depends on all of them.
file(GLOB ORVELTA_ART_FILES CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/art/*.svg ${PROJECT_SOURCE_DIR}/art/*.css)

# Every output is rendered in a work folder of its own, so programs that share a drawing never share a file.
function(_orvelta_render output)
    set(script ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/render_art.cmake)
    cmake_path(GET output FILENAME name)
    add_custom_command(OUTPUT ${output}
        COMMAND ${CMAKE_COMMAND} -DRSVG_CONVERT=${RSVG_CONVERT} -DICOTOOL=${ICOTOOL}
            -DART=${PROJECT_SOURCE_DIR}/art -DWORK=${CMAKE_CURRENT_BINARY_DIR}/art/${name} -DOUTPUT=${output}
            ${ARGN} -P ${script}
        DEPENDS ${script} ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/finish.svg.in ${ORVELTA_ART_FILES}
        COMMENT "Rendering ${name}"
        VERBATIM)
endfunction()

# orvelta_add_icons(<target> SIZES <pixels>[@<bits>]... ICONS <resource name>=<drawing>...
#                   [FIRST_IMAGE <number>] [LANGUAGE_NEUTRAL])
#
# Embeds one icon group for each of ICONS, with an image for each of SIZES; <bits> is 1, 4, 8 or, when left
# out, 32. Call it as often as needed, from the directory that made <target>. A program's own icon is named
# AAA: the shell shows the group that sorts first.
#
# Images are numbered on from the target's previous call, or from FIRST_IMAGE.
function(orvelta_add_icons target)
    cmake_parse_arguments(PARSE_ARGV 1 arg "LANGUAGE_NEUTRAL" "FIRST_IMAGE" "SIZES;ICONS")
    if(NOT arg_FIRST_IMAGE)
        get_target_property(arg_FIRST_IMAGE ${target} ORVELTA_NEXT_IMAGE)
    endif()
    if(NOT arg_FIRST_IMAGE)
        set(arg_FIRST_IMAGE 1)
    endif()
    list(LENGTH arg_SIZES size_count)
    list(LENGTH arg_ICONS icon_count)
    math(EXPR next_image "${arg_FIRST_IMAGE} + ${size_count} * ${icon_count}")
    set_target_properties(${target} PROPERTIES ORVELTA_NEXT_IMAGE ${next_image})

    list(JOIN arg_SIZES "," sizes)
    list(JOIN arg_ICONS "," icons)
    set(resources ${CMAKE_CURRENT_BINARY_DIR}/${target}_icons_${arg_FIRST_IMAGE}.rc)
    _orvelta_render(${resources} -DSIZES=${sizes} -DICONS=${icons} -DFIRST_IMAGE=${arg_FIRST_IMAGE}
        -DLANGUAGE_NEUTRAL=${arg_LANGUAGE_NEUTRAL})
    target_sources(${target} PRIVATE ${resources})
endfunction()

# orvelta_add_icon_file(<name> <drawing>)
#
# Builds <name>.ico into the installation folder.
function(orvelta_add_icon_file name drawing)
    _orvelta_render(${ORVELTA_FOLDER}/${name}.ico -DSIZES=48,32,16 -DDRAWING=${drawing})
    add_custom_target(${name}_ico ALL DEPENDS ${ORVELTA_FOLDER}/${name}.ico)
    add_dependencies(product ${name}_ico)
endfunction()

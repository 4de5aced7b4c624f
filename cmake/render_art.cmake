# Run by the build rules of art.cmake. Writes OUTPUT: an icon file of DRAWING, or a resource script of ICONS.
cmake_minimum_required(VERSION 3.25)

# A side-panel picture is a 48-pixel drawing, which both grids divide, with room for a shadow around it.
set(PICTURE_SIZE 58)
set(PICTURE_DRAWN_SIZE 48)

function(run)
    execute_process(COMMAND ${ARGN} WORKING_DIRECTORY ${WORK} COMMAND_ERROR_IS_FATAL ANY)
endfunction()

function(draw drawing size png)
    set(source ${ART}/${drawing}-${size}.svg)
    if(NOT EXISTS ${source})
        set(source ${ART}/${drawing}.svg)
    endif()
    file(READ ${source} svg)
    string(REGEX MATCH "viewBox=\"0 0 ([0-9]+)" view_box "${svg}")
    set(grid ${CMAKE_MATCH_1})

    set(options)
    if(size GREATER grid)
        math(EXPR pixel "1000 * ${grid} / ${size}")
        file(WRITE ${WORK}/magnified.css
            "svg { stroke-width: ${pixel}e-3 !important } .fine { display: inline !important }")
        list(APPEND options --stylesheet magnified.css)

        # Outlines run through the middle of grid cells, which an even scale puts between two pixels.
        math(EXPR remainder "${size} % (2 * ${grid})")
        if(remainder EQUAL 0)
            list(APPEND options --left=-0.5 --top=-0.5 --page-width ${size} --page-height ${size})
        endif()
    endif()
    run(${RSVG_CONVERT} --width ${size} --height ${size} ${options} --output ${png} ${source})
endfunction()

# Sets <result> to the name of a PNG file that has no more colours than <bits> allows.
function(render_image drawing size bits result)
    set(stem ${drawing}.${size}.${bits})
    set(drawn ${size})
    set(filter)
    if(size EQUAL PICTURE_SIZE)
        set(drawn ${PICTURE_DRAWN_SIZE})
        set(filter shadow)
    elseif(bits EQUAL 8 AND size LESS_EQUAL 16)
        set(filter hard-edges)  # 256 pixels cannot overflow the palette.
    elseif(bits LESS 32)
        set(filter bits-${bits})
    endif()

    draw(${drawing} ${drawn} ${stem}.png)
    set(${result} ${stem}.png PARENT_SCOPE)
    if(filter)
        math(EXPR margin "(${size} - ${drawn}) / 2")
        configure_file(${CMAKE_CURRENT_LIST_DIR}/finish.svg.in ${WORK}/${stem}.svg @ONLY)
        run(${RSVG_CONVERT} --output ${stem}.finished.png ${stem}.svg)
        set(${result} ${stem}.finished.png PARENT_SCOPE)
    endif()
endfunction()

# Sets <result> to a stretch of a file as the 16-bit numbers of a resource script.
function(read_words file result)
    file(READ ${file} bytes ${ARGN} HEX)
    string(REGEX REPLACE "(..)(..)" "0x\\2\\1," words ${bytes})
    set(${result} ${words} PARENT_SCOPE)
endfunction()

# An ICON statement would number the images from 1 in every script and leave no say over them, so the images
# (type 3) and their groups (type 14) are written out as data, cut from icon files of one image each.
function(write_resource_script)
    set(script "LANGUAGE 9, 1\n")  # English, United States
    if(LANGUAGE_NEUTRAL)
        set(script "LANGUAGE 0, 0\n")
    endif()
    set(number ${FIRST_IMAGE})
    list(LENGTH SIZES image_count)

    foreach(icon IN LISTS ICONS)
        string(REPLACE "=" ";" icon ${icon})
        list(POP_FRONT icon name drawing)
        set(group "0, 1, ${image_count}")
        foreach(format IN LISTS SIZES)
            string(REPLACE "@" ";" format ${format}@32)
            list(POP_FRONT format size bits)
            render_image(${drawing} ${size} ${bits} png)
            run(${ICOTOOL} --create --bit-depth ${bits} --output image.ico ${png})

            # A group's entry is the file's entry with the image's number in place of its offset.
            read_words(${WORK}/image.ico entry OFFSET 6 LIMIT 12)
            read_words(${WORK}/image.ico image OFFSET 22)
            string(APPEND group ", ${entry} ${number}")
            string(APPEND script "${number} 3 { ${image} }\n")
            math(EXPR number "${number} + 1")
        endforeach()
        string(APPEND script "${name} 14 { ${group} }\n")
    endforeach()
    file(WRITE ${OUTPUT} "${script}")
endfunction()

function(write_icon_file)
    set(images)
    foreach(size IN LISTS SIZES)
        render_image(${DRAWING} ${size} 32 png)
        list(APPEND images ${png})
    endforeach()
    run(${ICOTOOL} --create --bit-depth 32 --output ${OUTPUT} ${images})
endfunction()

string(REPLACE "," ";" SIZES "${SIZES}")
string(REPLACE "," ";" ICONS "${ICONS}")
file(MAKE_DIRECTORY ${WORK})
if(DRAWING)
    write_icon_file()
else()
    write_resource_script()
endif()

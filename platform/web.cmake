# SPDX-License-Identifier: GPL-3.0-or-later
# A page loads no library of its own at run time: the sound module (Web
# Audio, through the browser's JavaScript) is linked into the program.
target_link_libraries(contarello_platform PUBLIC contarello_sound)

# A browser lends a page none of the machine's fonts: Arial's metric twin
# and "Balloon"'s stand-in travel in the program, from Debian's packages
# (both under the SIL Open Font License, whose texts the site carries), cut
# down to the characters an Italian text can hold (Latin-1, punctuation,
# arrows for the keypad's "←"): a tenth of their size, which every child
# downloads.
find_program(CONTARELLO_PYFTSUBSET pyftsubset REQUIRED)
set(web_fonts)
foreach(name LiberationSans-Regular.ttf LiberationSans-Bold.ttf ComicNeue-Regular.otf)
    find_file(CONTARELLO_FONT_${name} ${name}
              PATHS /usr/share/fonts/truetype/liberation2 /usr/share/fonts/truetype/liberation
                    /usr/share/fonts/opentype/comic-neue /usr/share/fonts/truetype/comic-neue
              NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH REQUIRED)
    set(cut ${CMAKE_CURRENT_BINARY_DIR}/fonts/${name})
    add_custom_command(OUTPUT ${cut}
        COMMAND ${CONTARELLO_PYFTSUBSET} ${CONTARELLO_FONT_${name}} --output-file=${cut}
                --unicodes=U+0020-007E,U+00A0-00FF,U+2010-205E,U+2190-21FF --drop-tables+=FFTM
        DEPENDS ${CONTARELLO_FONT_${name}} VERBATIM)
    set_source_files_properties(${cut} PROPERTIES QT_RESOURCE_ALIAS ${name} GENERATED TRUE)
    list(APPEND web_fonts ${cut})
endforeach()
qt_add_resources(contarello_platform contarello_web_fonts PREFIX /contarello/fonts FILES ${web_fonts})

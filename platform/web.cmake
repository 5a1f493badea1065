# SPDX-License-Identifier: GPL-3.0-or-later
# A page loads no library of its own at run time: the sound module (Web
# Audio, through the browser's JavaScript) is linked into the program, and
# the player calls its entry directly.
target_compile_definitions(contarello_platform PUBLIC CONTARELLO_SOUND_BUILT_IN)
target_link_libraries(contarello_platform PUBLIC contarello_sound)

# A browser lends a page none of the machine's fonts: Arial's metric twin
# and "Balloon"'s stand-in travel in the program, from Debian's packages
# (both under the SIL Open Font License, whose texts the site carries).
set(web_fonts)
foreach(name LiberationSans-Regular.ttf LiberationSans-Bold.ttf ComicNeue-Regular.otf)
    find_file(CONTARELLO_FONT_${name} ${name}
              PATHS /usr/share/fonts/truetype/liberation2 /usr/share/fonts/truetype/liberation
                    /usr/share/fonts/opentype/comic-neue /usr/share/fonts/truetype/comic-neue
              NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH REQUIRED)
    set_source_files_properties(${CONTARELLO_FONT_${name}} PROPERTIES QT_RESOURCE_ALIAS ${name})
    list(APPEND web_fonts ${CONTARELLO_FONT_${name}})
endforeach()
qt_add_resources(contarello_platform contarello_web_fonts PREFIX /contarello/fonts FILES ${web_fonts})

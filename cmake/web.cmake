# SPDX-License-Identifier: GPL-3.0-or-later
# No folder of the build machine goes into the page's code, so the same
# sources give the same bytes wherever they are built.
add_compile_options(-ffile-prefix-map=${PROJECT_SOURCE_DIR}/= -ffile-prefix-map=${CMAKE_BINARY_DIR}/=)
# Emscripten throws by default but never catches: an error thrown in a handler
# would pass the guard that shows the error box and end in the browser as
# "Uncaught". Catching is switched on for our code, at compile and at link;
# no exception of ours passes through Qt's frames, which are built without.
add_compile_options(-fexceptions)
add_link_options(-fexceptions)

# SPDX-License-Identifier: GPL-3.0-or-later
# No folder of the build machine goes into the page's code, so the same
# sources give the same bytes wherever they are built.
add_compile_options(-ffile-prefix-map=${PROJECT_SOURCE_DIR}/= -ffile-prefix-map=${CMAKE_BINARY_DIR}/=)

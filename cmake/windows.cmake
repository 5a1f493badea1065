# SPDX-License-Identifier: GPL-3.0-or-later
# MinGW-w64's linker marks the program for ASLR (high-entropy) and DEP by
# itself. No folder of the build machine goes into the program, so the
# same sources give the same bytes wherever they are built (the Debian
# build gets this from dpkg-buildflags).
add_compile_options(-ffile-prefix-map=${PROJECT_SOURCE_DIR}/= -ffile-prefix-map=${CMAKE_BINARY_DIR}/=)
# Nor the time of the link (the export table's date, too).
add_link_options(-Wl,--no-insert-timestamp)

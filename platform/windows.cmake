# SPDX-License-Identifier: GPL-3.0-or-later
# The sound module plays through winmm's PlaySound.
target_link_libraries(contarello_sound PRIVATE winmm)
# Beside the program, as Windows looks for a program's own libraries.
set(CONTARELLO_SOUND_INSTALL_DIR ${CMAKE_INSTALL_BINDIR})

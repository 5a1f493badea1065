# SPDX-License-Identifier: GPL-3.0-or-later
find_package(PkgConfig REQUIRED)
# Fontconfig, read ahead at start-up (FontWarmup).
pkg_check_modules(FONTCONFIG REQUIRED IMPORTED_TARGET fontconfig)
target_link_libraries(contarello_platform PRIVATE PkgConfig::FONTCONFIG)
# The X display's window manager, asked for a window's frame before it maps.
pkg_check_modules(XCB REQUIRED IMPORTED_TARGET xcb)
target_link_libraries(contarello_platform PRIVATE PkgConfig::XCB)

# The sound module plays through libpulse.
pkg_check_modules(LIBPULSE REQUIRED IMPORTED_TARGET libpulse)
target_link_libraries(contarello_sound PRIVATE PkgConfig::LIBPULSE contarello_wav)
# The sound server shows the program by its id and icon.
target_compile_definitions(contarello_sound PRIVATE CONTARELLO_APP_ID="${CONTARELLO_APP_ID}")
set_target_properties(contarello_sound PROPERTIES CXX_VISIBILITY_PRESET hidden)
# Debian's folder for a package's private libraries: under the multiarch
# one, where the linker cache never looks (and so no ldconfig is needed).
if(CMAKE_LIBRARY_ARCHITECTURE)
    set(CONTARELLO_SOUND_INSTALL_DIR lib/${CMAKE_LIBRARY_ARCHITECTURE}/contarello)
else()
    set(CONTARELLO_SOUND_INSTALL_DIR ${CMAKE_INSTALL_LIBDIR}/contarello)
endif()

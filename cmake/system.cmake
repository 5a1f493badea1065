# SPDX-License-Identifier: GPL-3.0-or-later
# The system the build is for, by name: each file that differs by system is
# named after it (or lives in a folder named after it), and the build picks
# those files by this name alone.
if(WIN32)
    set(CONTARELLO_SYSTEM windows)
elseif(EMSCRIPTEN)
    set(CONTARELLO_SYSTEM web)
elseif(LINUX)
    set(CONTARELLO_SYSTEM linux)
else()
    message(FATAL_ERROR
        "Contarello builds for Linux, Windows and the web, not for ${CMAKE_SYSTEM_NAME}. A new system needs its own "
        "platform/startup_<system>.cpp (screen, character set, fonts), platform/frame_<system>.cpp (a window's "
        "frame), platform/soundmodule_<system>.cpp (the sound module), platform/modulecheck_<system>.cpp (the "
        "module check, for a desktop; see platform/CMakeLists.txt), platform/<system>.cmake, "
        "cmake/<system>.cmake (compiler flags), <system>/CMakeLists.txt (installation) and "
        "tests/<system>/ (how its tests run)")
endif()

# SPDX-License-Identifier: GPL-3.0-or-later
# Run by cpack before it builds the package.
if(CPACK_GENERATOR STREQUAL "DEB")
    # On PATH, where a packager expects to find it (stricter than CPack itself).
    find_program(CONTARELLO_SHLIBDEPS dpkg-shlibdeps NO_CACHE NO_CMAKE_SYSTEM_PATH NO_CMAKE_INSTALL_PREFIX)
    if(NOT CONTARELLO_SHLIBDEPS)
        message(FATAL_ERROR "dpkg-shlibdeps not found (package dpkg-dev): without it the package would "
                            "lack its library dependencies. Run scripts/package, which installs it.")
    endif()
endif()

# SPDX-License-Identifier: GPL-3.0-or-later
# Debian's hardening (dpkg-buildflags with hardening=+all) for a plain
# build: PIE, stack protector, fortified functions where optimised, full
# RELRO with BIND_NOW. A Debian build turns this off and takes the same
# from dpkg-buildflags; the sanitizers bring their own.
if(CONTARELLO_HARDENING AND NOT CONTARELLO_SANITIZE)
    set(CMAKE_POSITION_INDEPENDENT_CODE ON)
    include(CheckPIESupported)
    check_pie_supported()
    add_compile_options(-fstack-protector-strong -Wformat -Werror=format-security
                        $<$<NOT:$<CONFIG:Debug>>:-D_FORTIFY_SOURCE=2>)
    add_link_options(-Wl,-z,relro -Wl,-z,now)
endif()

# SPDX-FileCopyrightText: 2026 the Kvadrel team <dev@kvadrel.cz>
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The hardening every Linux and Windows build of Kvadrel gets. The browser's
# WebAssembly has neither native stacks to smash nor a loader to ask.
#
# Linux: Debian's full set, what `DEB_BUILD_MAINT_OPTIONS=hardening=+all
# dpkg-buildflags` gives (with the stack-clash and control-flow protection
# that newer Debian adds on amd64): stack protector, format checks,
# _FORTIFY_SOURCE, PIE, RELRO with immediate binding.
#
# Windows (mingw-w64's GCC): the stack protector and _FORTIFY_SOURCE with
# GCC's libssp, linked statically; the loader's flags (ASLR, high-entropy
# ASLR on 64-bit, DEP, Terminal Server aware) are set where kvadrel.exe is
# linked (app/win32). GCC for mingw offers no Control Flow Guard (no
# /guard:cf, so no guard tables for the loader to enforce), no SafeSEH table
# on 32-bit, and GNU ld 2.40 cannot mark an image CET-compatible.
include(CheckCXXCompilerFlag)
include(CheckPIESupported)

if(EMSCRIPTEN)
    return()
endif()

add_compile_options(-fstack-protector-strong -Wformat -Werror=format-security)
# _FORTIFY_SOURCE works only where the compiler optimises; glibc warns and
# turns it off otherwise (the sanitizer build at -O0 wants it off anyway:
# AddressSanitizer does not see the checked copies).
string(TOUPPER "${CMAKE_BUILD_TYPE}" build_type)
if("${CMAKE_CXX_FLAGS} ${CMAKE_CXX_FLAGS_${build_type}}" MATCHES "(^| )-O[1-3sgz]")
    add_compile_definitions(_FORTIFY_SOURCE=2)
endif()

if(WIN32)
    # libssp holds __stack_chk_fail and the checked copies; -static (app/win32)
    # takes its archive, so no libssp DLL travels with kvadrel.exe.
    add_link_options(-fstack-protector-strong)
    return()
endif()

check_cxx_compiler_flag(-fstack-clash-protection KVADREL_HAS_STACK_CLASH)
if(KVADREL_HAS_STACK_CLASH)
    add_compile_options(-fstack-clash-protection)
endif()
check_cxx_compiler_flag(-fcf-protection KVADREL_HAS_CF_PROTECTION) # x86 only
if(KVADREL_HAS_CF_PROTECTION)
    add_compile_options(-fcf-protection)
endif()
check_pie_supported(LANGUAGES CXX)
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
add_link_options(LINKER:-z,relro LINKER:-z,now)

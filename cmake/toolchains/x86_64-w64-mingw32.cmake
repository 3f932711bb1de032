# Windows on x86-64: Debian's MinGW-w64 compilers, in the posix thread model
# that GoogleTest's threads need, and programs run under Wine in a prefix of
# the build's own, never the user's. Every program links the compilers'
# runtime statically, so that it needs no DLL but the system's and, in a DLL
# build, the library's, which the build tree puts beside it.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(CMAKE_C_COMPILER x86_64-w64-mingw32-gcc-posix)
set(CMAKE_CXX_COMPILER x86_64-w64-mingw32-g++-posix)
set(CMAKE_RC_COMPILER x86_64-w64-mingw32-windres)
set(CMAKE_EXE_LINKER_FLAGS_INIT -static)
set(CMAKE_SHARED_LINKER_FLAGS_INIT -static-libgcc)
# pkg-config takes the target's modules, never the host's.
if(NOT DEFINED ENV{PKG_CONFIG_LIBDIR})
    set(ENV{PKG_CONFIG_LIBDIR} /usr/x86_64-w64-mingw32/lib/pkgconfig)
endif()

# Debian's wine64 puts its loader and its server outside PATH.
find_program(DECIMAL_WINE NAMES wine64 wine PATHS /usr/lib/wine)
find_program(DECIMAL_WINESERVER NAMES wineserver64 wineserver PATHS /usr/lib/wine)
if(NOT DECIMAL_WINE OR NOT DECIMAL_WINESERVER)
    message(FATAL_ERROR "wine64 or its wineserver not found (Debian: wine64)")
endif()
# Wine's prefix and every file Wine or the libraries it loads write in the
# user's home (fontconfig's cache) stay in the build. winemenubuilder, which
# would add the prefix's programs and file types to the desktop, is off.
set(DECIMAL_WINE_PREFIX "${CMAKE_BINARY_DIR}/wine-prefix" CACHE PATH "Wine's prefix for the tests")
set(DECIMAL_WINE_HOME "${CMAKE_BINARY_DIR}/wine-home" CACHE PATH "The home folder Wine sees")
set(DECIMAL_WINE_ENVIRONMENT "WINEPREFIX=${DECIMAL_WINE_PREFIX}" WINEDEBUG=-all
    WINEDLLOVERRIDES=winemenubuilder.exe=d "HOME=${DECIMAL_WINE_HOME}"
    "XDG_CONFIG_HOME=${DECIMAL_WINE_HOME}/.config" "XDG_DATA_HOME=${DECIMAL_WINE_HOME}/.local/share"
    "XDG_CACHE_HOME=${DECIMAL_WINE_HOME}/.cache")
set(CMAKE_CROSSCOMPILING_EMULATOR env ${DECIMAL_WINE_ENVIRONMENT} "${DECIMAL_WINE}")

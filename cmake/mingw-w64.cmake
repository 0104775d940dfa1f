# SPDX-FileCopyrightText: 2026 Zorvilka contributors
# SPDX-License-Identifier: GPL-3.0-or-later
# Cross-compiling for 64-bit Windows with Debian's MinGW-w64 (the posix thread model, for
# std::thread and friends), and running what it builds under Wine.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(ZORVILKA_MINGW x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${ZORVILKA_MINGW}-gcc-posix)
set(CMAKE_CXX_COMPILER ${ZORVILKA_MINGW}-g++-posix)
set(CMAKE_RC_COMPILER ${ZORVILKA_MINGW}-windres)
set(CMAKE_FIND_ROOT_PATH /usr/${ZORVILKA_MINGW})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
# Debian puts wine64 outside PATH.
find_program(ZORVILKA_WINE NAMES wine64 wine PATHS /usr/lib/wine NO_CMAKE_FIND_ROOT_PATH)
if(ZORVILKA_WINE)
  set(CMAKE_CROSSCOMPILING_EMULATOR ${ZORVILKA_WINE})
endif()

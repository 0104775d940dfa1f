# SPDX-FileCopyrightText: 2026 Zorvilka contributors
# SPDX-License-Identifier: GPL-3.0-or-later
# The release: the one place where the version is set. The program's project(), the package, the
# web page's cache name and the Windows program's version information all take it from here, and
# packaging/changelog's newest entry must name it. Sets ZORVILKA_VERZE ("1.2.0") and its parts
# ZORVILKA_VERZE_MAJOR, _MINOR and _PATCH (0..65535).
include_guard(GLOBAL)
set(ZORVILKA_VERZE 1.2.0)
string(REPLACE "." ";" _zorvilka_casti ${ZORVILKA_VERZE})
list(GET _zorvilka_casti 0 ZORVILKA_VERZE_MAJOR)
list(GET _zorvilka_casti 1 ZORVILKA_VERZE_MINOR)
list(GET _zorvilka_casti 2 ZORVILKA_VERZE_PATCH)

# The version as the programs print it: ZORVILKA_VERSION ("1.2.0") for whatever links this
# target, the one definition of it in the code.
if(NOT TARGET zorvilka_verze)
  add_library(zorvilka_verze INTERFACE)
  target_compile_definitions(zorvilka_verze INTERFACE ZORVILKA_VERSION="${ZORVILKA_VERZE}")
endif()

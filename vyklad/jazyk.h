// SPDX-FileCopyrightText: 2026 Zorvilka contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// Which language the front ends speak: chosen from the locale as gettext programs choose it.
#pragma once

#include <optional>
#include <string_view>

#include "engine/jazyk.h"

namespace zorvilka::okno {

// The locale variables as the caller read them from its environment; an unset one is empty.
struct Prostredi {
  std::string_view language;    // LANGUAGE: a colon list of preferences, "sk:en_GB"
  std::string_view lcAll;       // LC_ALL
  std::string_view lcMessages;  // LC_MESSAGES
  std::string_view lang;        // LANG
};

// The language of the messages. The locale in effect is the first set of LC_ALL, LC_MESSAGES
// and LANG. In the C locale ("C" or "POSIX", as glibc's gettext has it), or with none set, the
// program speaks Czech and LANGUAGE is ignored. Otherwise the first entry of LANGUAGE whose
// language is one of ours wins (an entry C or POSIX means untranslated, that is Czech; a
// LANGUAGE naming none of ours gives Czech too); without LANGUAGE the locale's own language,
// when it is one of ours. "en_GB.UTF-8" gives English, "sk_SK" Slovak, "de_DE" and "C.UTF-8"
// Czech, "C.UTF-8" with LANGUAGE=uk Ukrainian.
Jazyk jazykZProstredi(const Prostredi& p);
// The same of this process's environment: the language the window and the tool start in.
Jazyk jazykProstredi();

// The language of a locale name or LANGUAGE entry ("en_GB.UTF-8@euro" is en), or of a Windows
// locale name ("sk-SK" is sk), if it is one of ours.
std::optional<Jazyk> jazykLokalu(std::string_view lokal);

}  // namespace zorvilka::okno

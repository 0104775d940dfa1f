// SPDX-FileCopyrightText: 2026 Zorvilka contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// The echo of a refused text (a date, an option) in a message on a terminal.
#pragma once

#include <string>
#include <string_view>

#include "engine/jazyk.h"

namespace zorvilka {

// The most characters that an echo shows; a longer text is cut and the cut marked with "…".
inline constexpr std::size_t kNejdelsiOzvena = 60;

// `text` made safe for an error message on a terminal: at most kNejdelsiOzvena characters, cut
// marked with "…". Every character that shows nothing or drives the line is shown by its code,
// \u and four hexadecimal digits (\u200B), beyond the first plane \U and eight (\U000E0001):
// the controls (Cc: C0, DEL, C1), the format characters (Cf: zero-width spaces and joiners,
// directional marks, bidirectional embeddings, overrides and isolates, the soft hyphen, the
// byte-order mark...), the line and paragraph separators (Zl, Zp) and every other
// default-ignorable code point. A byte that is not part of valid UTF-8 is \x and two digits
// (\xFF), and a backslash is doubled, so that every echo reads back as the one text it shows.
// The result is valid UTF-8 that cannot drive the terminal, reorder the message or hide a
// character in what looks like a date.
std::string proZpravu(std::string_view text);

// `text` made safe by proZpravu, in the quotes of `jazyk`: „15.6.1980“, in English “15.6.1980”.
std::string vUvozovkach(std::string_view text, Jazyk jazyk);

}  // namespace zorvilka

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
// marked with "…". Every byte that is not part of valid UTF-8, every control character (C0, DEL,
// C1) and every bidirectional embedding, override or isolate (U+202A..U+202E, U+2066..U+2069)
// becomes '?', so the result is valid UTF-8 that cannot drive the terminal or reorder the message.
std::string proZpravu(std::string_view text);

// `text` made safe by proZpravu, in the quotes of `jazyk`: „15.6.1980“, in English “15.6.1980”.
std::string vUvozovkach(std::string_view text, Jazyk jazyk);

}  // namespace zorvilka

// SPDX-FileCopyrightText: 2026 Zorvilka contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// zorvilka-cli's exit statuses, for the tool and for the tests that run it.
#pragma once

namespace zorvilka::cli {

inline constexpr int kVsePrijato = 0;          // every date was read
inline constexpr int kNecoOdmitnuto = 1;       // one or more dates were refused
inline constexpr int kSpatnaVolba = 2;         // a wrong option, or a wrong --today date
inline constexpr int kChybaVstupuVystupu = 3;  // a stream is not open, or a read or write failed

}  // namespace zorvilka::cli

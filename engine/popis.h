// SPDX-FileCopyrightText: 2026 Zorvilka contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// The window's captions and a reading written out under them as plain text.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/stav.h"

namespace zorvilka::popisky {

inline constexpr std::string_view kDatumNarozeni = "Datum vašeho narození";
inline constexpr std::string_view kDen = "Den";
inline constexpr std::string_view kMesic = "Měsíc";
inline constexpr std::string_view kRok = "Rok";
inline constexpr std::string_view kStastneCislo = "Šťastné číslo";
inline constexpr std::string_view kVek = "Věk";
inline constexpr std::string_view kZnameni = "Znamení";
inline constexpr std::string_view kCinskyHoroskop = "Čínský horoskop";
inline constexpr std::string_view kMinulyZivot = "V minulém životě jste...";
inline constexpr std::string_view kKolemRoku = "žil(a) kolem roku";
inline constexpr std::string_view kByl = "byl(a)";
inline constexpr std::string_view kNaMiste = "žil(a) na místě zvaném";
inline constexpr std::string_view kPracoval = "pracoval(a) jako";

}  // namespace zorvilka::popisky

namespace zorvilka {

// The reading in `s` with its age, one caption and result a line, starting with the birth date
// (D.M.YYYY) and ending with a newline.
std::string jakoText(const Stav& s, std::int32_t vek);

}  // namespace zorvilka

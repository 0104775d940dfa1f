// SPDX-FileCopyrightText: 2026 Zorvilka contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// The age: completed years from a birth date to a given today.
#pragma once

#include <cstdint>

#include "engine/datum.h"

namespace zorvilka {

// Age in completed years on `dnes`; the birthday itself counts as reached, and a birth after
// `dnes` gives 0.
std::int32_t vek(std::int32_t den, std::int32_t mesic, std::int32_t rok, Datum dnes);

}  // namespace zorvilka

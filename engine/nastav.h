// SPDX-FileCopyrightText: 2026 Zorvilka contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// The pipeline: a whole reading of one birth date, every step in the order the data flow needs.
#pragma once

#include <cstdint>

namespace zorvilka {

// Computes a whole reading of den.mesic.rok into `stav`, every step but the age. Expects a date
// that `zkontrolujDatum` accepts; outside that no table is read out of bounds, and the fields
// whose table has no entry keep their previous values.
void nastav(std::int32_t den, std::int32_t mesic, std::int32_t rok);

}  // namespace zorvilka

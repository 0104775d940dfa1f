// SPDX-FileCopyrightText: 2026 Zorvilka contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// A text of the program (UTF-8, as the engine and the catalogues hold every text) for Qt.
#pragma once

#include <QString>
#include <string_view>

namespace zorvilka {

inline QString q(std::string_view t) {
  return QString::fromUtf8(t.data(), static_cast<qsizetype>(t.size()));
}

}  // namespace zorvilka

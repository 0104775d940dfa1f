// SPDX-FileCopyrightText: 2026 Zorvilka contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// Qt's own texts in the program's language, for the window and the command-line tool alike.
#pragma once

#include "engine/jazyk.h"

namespace zorvilka {

// Sets the locale of `jazyk` as Qt's default and installs Qt's translations for it (Debian's
// qt6-translations-l10n), and the few texts of Qt's that they lack (the help options'
// descriptions), in place of those that an earlier call installed. False when the translations
// are not installed; the program then runs with Qt's English texts, those few excepted.
bool nastavJazykQt(Jazyk jazyk);

}  // namespace zorvilka

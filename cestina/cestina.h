// SPDX-FileCopyrightText: 2026 Zorvilka contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// Qt's own texts in Czech, for the window and the command-line tool alike.
#pragma once

namespace zorvilka {

// Sets the Czech locale as the default and installs Qt's Czech translations (Debian's
// qt6-translations-l10n), and the Czech for the few texts of Qt's that they lack (the help
// options' descriptions). False when the translations are not installed; the program then runs
// with Qt's English texts, those few excepted.
bool nastavCestinu();

}  // namespace zorvilka

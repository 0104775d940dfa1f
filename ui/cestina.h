// SPDX-FileCopyrightText: 2026 Zorvilka contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// Qt's own texts in Czech, like the rest of the window.
#pragma once

namespace zorvilka::ui {

// Sets the Czech locale as the default and installs Qt's Czech translations (Debian's
// qt6-translations-l10n). False when the translations are not installed; the program then runs
// with Qt's English texts.
bool nastavCestinu();

}  // namespace zorvilka::ui

// SPDX-FileCopyrightText: 2026 Zorvilka contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// The window's control identifiers: the window finds its controls by them, and so do its tests
// and the program that reads a running window's texts.
#pragma once

namespace zorvilka::win {

// The OK button is the dialog's IDOK (1), so that the dialog manager presses it on Enter.
inline constexpr int kButton1 = 1;
// The day, month and year fields (kDen, kMesic, kRok), their labels and their arrows, +0..2.
inline constexpr int kSpinEdit = 101;
inline constexpr int kPopisekPole = 111;
inline constexpr int kSipky = 121;
// The result labels in the order of okno::kVysledky, +0..7.
inline constexpr int kVysledek = 131;
// The group boxes in the order of okno::kSkupiny, +0..8.
inline constexpr int kSkupina = 141;
// The credits line.
inline constexpr int kLabel6 = 151;
// The unseen text that holds the last announcement.
inline constexpr int kHlaseni = 152;
// The context menu's commands.
inline constexpr int kKopirovat = 161;
inline constexpr int kOProgramu = 162;

}  // namespace zorvilka::win

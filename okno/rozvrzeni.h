// SPDX-FileCopyrightText: 2026 Zorvilka contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// The window's design: every control's place and size in design units (120 per inch), its font,
// caption and colour, and which value of a reading each result label shows. Every window
// (Qt's, Windows') builds itself from these tables.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/jazyk.h"
#include "engine/stav.h"
#include "okno/barvy.h"
#include "okno/umisteni.h"
#include "vyklad/katalog.h"
#include "vyklad/popis.h"
#include "vyklad/vysledky.h"

namespace zorvilka::okno {

// Design units to pixels at `dpi` (120 design units to the inch), rounded to nearest.
constexpr int naPixely(int du, int dpi) {
  return (du * dpi + 60) / 120;
}

// The stand-ins for the design's typefaces: Arial (and MS Sans Serif) and Times New Roman.
enum class Rodina { arial, times };

struct Pismo {
  Rodina rodina;
  int px;  // the font's pixel height at 120 dpi
  bool tucne = false;
};

// A group box: its designer name, the group it lies in ("" for the window), place and caption.
struct Skupina {
  std::string_view jmeno;
  std::string_view rodic;
  Obdelnik kde;
  std::string_view titulek;
  Pismo pismo;
};

// A result label: centred at the top of its group, in its own font and colour, with the starting
// caption it shows before the first reading and what screen readers call it.
struct Vysledek {
  std::string_view jmeno;
  std::string_view skupina;
  Obdelnik kde;
  std::string_view vychozi;
  Pismo pismo;
  Barva barva;
  std::string_view coToJe;
  Co co;
};

// A date field: its caption label and the spin field below it.
struct Pole {
  std::string_view jmenoPopisku;
  Obdelnik popisek;
  std::string_view text;
  std::string_view jmeno;
  Obdelnik kde;
  std::int32_t vychozi;
};

inline constexpr Pismo kPismoOkna{Rodina::arial, 14};
inline constexpr Pismo kPismoOk{Rodina::arial, 15, true};
// The design corner of the window's frame on the screen.
inline constexpr Bod kNavrh{226, 103};
inline constexpr Obdelnik kOkKde{10, 89, 198, 30};
inline constexpr Obdelnik kPodekovaniKde{0, 350, 280, 16};

// A group box's caption sits nearer the box's corner than the classic styles put it (about 8 px
// in at 96 dpi), so that "Šťastné číslo" fits its narrow box. Qt's style, which places and draws
// it, moves it kPosunTitulku design units towards the corner (3 px at 96 dpi). The Windows
// window draws it itself: the gap in the frame line starts kOdsazeniTitulku units in and clears
// kMezeraTitulku units either side of the text (GDI draws the text a pixel wider than Qt).
inline constexpr int kPosunTitulku = 4;
inline constexpr int kOdsazeniTitulku = 2;
inline constexpr int kMezeraTitulku = 1;

// A result label's height in pixels: the design's `navrh` scaled, but never less than its font's
// line `vyskaPisma`; scaled down, the design's height can round to a pixel less than the font
// needs.
constexpr int vyskaVysledku(int navrh, int vyskaPisma) {
  return navrh < vyskaPisma ? vyskaPisma : navrh;
}

inline constexpr Pismo kNadpis{Rodina::times, 15, true};
// clang-format off
inline constexpr Skupina kGroupBox1{"GroupBox1", "", {30, 10, 217, 129}, cesky(Popisek::datumNarozeni), kPismoOkna};
inline constexpr Skupina kGroupBox2{"GroupBox2", "", {0, 146, 100, 51}, cesky(Popisek::stastneCislo), {Rodina::arial, 15}};
inline constexpr Skupina kGroupBox3{"GroupBox3", "", {98, 146, 90, 51}, cesky(Popisek::vek), {Rodina::arial, 15}};
inline constexpr Skupina kGroupBox4{"GroupBox4", "", {0, 197, 277, 149}, cesky(Popisek::minulyZivot), kNadpis};
inline constexpr Skupina kGroupBox5{"GroupBox5", "GroupBox4", {10, 20, 129, 40}, cesky(Popisek::kolemRoku), kNadpis};
inline constexpr Skupina kGroupBox6{"GroupBox6", "GroupBox4", {138, 20, 129, 40}, cesky(Popisek::byl), kNadpis};
inline constexpr Skupina kGroupBox7{"GroupBox7", "GroupBox4", {10, 60, 257, 41}, cesky(Popisek::naMiste), kNadpis};
inline constexpr Skupina kGroupBox8{"GroupBox8", "GroupBox4", {10, 101, 257, 41}, cesky(Popisek::pracoval), kNadpis};
inline constexpr Skupina kGroupBox9{"GroupBox9", "", {187, 146, 90, 51}, cesky(Popisek::znameni), {Rodina::arial, 15}};
// In creation order: a group comes after the group it lies in.
inline constexpr std::array<const Skupina*, 9> kSkupiny{
    &kGroupBox1, &kGroupBox2, &kGroupBox3, &kGroupBox4, &kGroupBox5,
    &kGroupBox6, &kGroupBox7, &kGroupBox8, &kGroupBox9};

inline constexpr Pole kDen{"Label1", {20, 30, 25, 16}, cesky(Popisek::den), "SpinEdit1", {10, 49, 60, 26}, 15};
inline constexpr Pole kMesic{"Label2", {89, 30, 36, 16}, cesky(Popisek::mesic), "SpinEdit2", {79, 49, 60, 26}, 6};
inline constexpr Pole kRok{"Label3", {158, 30, 25, 16}, cesky(Popisek::rok), "SpinEdit3", {148, 49, 60, 26}, 1980};

inline constexpr Vysledek kLabel4{"Label4", "GroupBox2", {2, 18, 96, 19}, "3", {Rodina::arial, 17, true}, kZelena, cesky(Popisek::stastneCislo), Co::stastne};
inline constexpr Vysledek kLabel5{"Label5", "GroupBox3", {2, 18, 86, 19}, cesky(Text::vekNeznamy), {Rodina::arial, 17, true}, kSeda, cesky(Popisek::vek), Co::vek};
inline constexpr Vysledek kLabel7{"Label7", "GroupBox5", {2, 18, 125, 19}, "1200", {Rodina::arial, 17, true}, kNamornicka, cesky(Popisek::kolemRoku), Co::rokzivota};
inline constexpr Vysledek kLabel8{"Label8", "GroupBox6", {2, 18, 125, 19}, "Muž", {Rodina::times, 17, true}, kModrozelena, cesky(Popisek::byl), Co::pohlavi};
inline constexpr Vysledek kLabel9{"Label9", "GroupBox7", {2, 18, 253, 19}, "Jih Ameriky", {Rodina::times, 17, true}, kKastanova, cesky(Popisek::naMiste), Co::misto};
inline constexpr Vysledek kLabel10{"Label10", "GroupBox8", {2, 18, 253, 19}, "Alchymista", {Rodina::times, 17, true}, kFialova, cesky(Popisek::pracoval), Co::povolani};
inline constexpr Vysledek kLabel11{"Label11", "GroupBox9", {2, 15, 85, 18}, "Blíženci", {Rodina::arial, 15, true}, kModra, cesky(Popisek::znameni), Co::znameni};
inline constexpr Vysledek kLabel12{"Label12", "GroupBox9", {2, 31, 85, 17}, "Opice", {Rodina::arial, 15, true}, kOlivova, cesky(Popisek::cinskyHoroskop), Co::cina};
// clang-format on
inline constexpr std::array kVysledky{&kLabel4, &kLabel5,  &kLabel7,  &kLabel8,
                                      &kLabel9, &kLabel10, &kLabel11, &kLabel12};

// The window's inner width and height in pixels at `dpi`: to the right of the widest group and
// below the credits line, with a margin, each part rounded as the controls are placed.
constexpr int sirkaOkna(int dpi) {
  return naPixely(kGroupBox4.kde.x, dpi) + naPixely(kGroupBox4.kde.w, dpi) + naPixely(2, dpi);
}
constexpr int vyskaOkna(int dpi) {
  return naPixely(kPodekovaniKde.y, dpi) + naPixely(kPodekovaniKde.h, dpi) + naPixely(2, dpi);
}

// The result labels stand in the results' order (Co), as the reading gives their texts.
constexpr bool vysledkyPoPorade() {
  for (std::size_t i = 0; i < kVysledky.size(); ++i)
    if (kVysledky[i]->co != static_cast<Co>(i)) return false;
  return kVysledky.size() == kPocetVysledku;
}
static_assert(vysledkyPoPorade(), "one result label for each result, in the results' order");

// The design tables' texts in `j`: a group's title, a field's caption, what screen readers call a
// result, and what a result label shows before the first reading.
constexpr std::string_view titulek(const Skupina& s, Jazyk j) {
  return prelozPopisek(s.titulek, j);
}
constexpr std::string_view text(const Pole& p, Jazyk j) {
  return prelozPopisek(p.text, j);
}
// A field's caption label reaching from where the design starts it to its field's right edge
// (50 design units, 40 px at 96 dpi).
constexpr Obdelnik popisekAzKPoli(const Pole& p) {
  return {p.popisek.x, p.popisek.y, p.kde.x + p.kde.w - p.popisek.x, p.popisek.h};
}
// A field's caption's place in `j`. The Czech captions fill the design's labels to the pixel;
// "Month", "Year" and "Mesiac" are wider, so in the other languages the label reaches to its
// field's right edge.
constexpr Obdelnik popisekPole(const Pole& p, Jazyk j) {
  return j == Jazyk::cs ? p.popisek : popisekAzKPoli(p);
}
// How far (design units) the border between the lucky-number group and the age group moves
// right in `j`. The age group lies over the lucky-number group's last 2 units, which leaves the
// design's Czech caption no pixel to spare; in the other languages the border moves, so that
// the frame shows after the caption ("Lucky number" is 5 px wider than "Šťastné číslo"), and
// the age, a number of three digits at most, keeps room enough.
constexpr int posunVeku(Jazyk j) {
  return j == Jazyk::cs ? 0 : 16;
}
// A group's and a result label's place in `j`: the design's, but for the border that posunVeku
// moves, which the lucky number's label follows and the age's gives way to.
// (Told apart by name: an address comparison is no constant expression under the sanitizers.)
constexpr Obdelnik kde(const Skupina& s, Jazyk j) {
  const int posun = posunVeku(j);
  if (s.jmeno == kGroupBox2.jmeno) return {s.kde.x, s.kde.y, s.kde.w + posun, s.kde.h};
  if (s.jmeno == kGroupBox3.jmeno) return {s.kde.x + posun, s.kde.y, s.kde.w - posun, s.kde.h};
  return s.kde;
}
constexpr Obdelnik kde(const Vysledek& v, Jazyk j) {
  const int posun = posunVeku(j);
  if (v.jmeno == kLabel4.jmeno) return {v.kde.x, v.kde.y, v.kde.w + posun, v.kde.h};
  if (v.jmeno == kLabel5.jmeno) return {v.kde.x, v.kde.y, v.kde.w - posun, v.kde.h};
  return v.kde;
}
static_assert(kde(kGroupBox3, Jazyk::en).x + kde(kGroupBox3, Jazyk::en).w == kGroupBox9.kde.x + 1,
              "the age group keeps its right edge under the star sign's group");

// In every language the field captions stay apart, side by side inside their group.
constexpr bool popiskyPoliVedleSebe() {
  for (Jazyk j : kJazyky) {
    const Obdelnik d = popisekPole(kDen, j), m = popisekPole(kMesic, j), r = popisekPole(kRok, j);
    if (d.x + d.w > m.x || m.x + m.w > r.x || r.x + r.w > kGroupBox1.kde.w) return false;
  }
  return true;
}
static_assert(popiskyPoliVedleSebe(), "the field captions must not overlap or leave their group");
// The zodiac sign's label is its own caption, not the group's over both signs.
constexpr std::string_view coToJe(const Vysledek& v, Jazyk j) {
  return v.co == Co::znameni ? text(Text::znameniZverokruhu, j) : prelozPopisek(v.coToJe, j);
}
std::string_view vychozi(const Vysledek& v, Jazyk j);

// Every caption of the design tables is in the catalogue.
constexpr bool popiskyVKatalogu() {
  for (const Skupina* s : kSkupiny)
    if (titulek(*s, Jazyk::cs) != s->titulek) return false;
  for (const Pole* p : {&kDen, &kMesic, &kRok})
    if (text(*p, Jazyk::cs) != p->text) return false;
  for (const Vysledek* v : kVysledky)
    if (coToJe(*v, Jazyk::cs) != v->coToJe) return false;
  return true;
}
static_assert(popiskyVKatalogu(), "every caption of the design must come from the catalogue");

}  // namespace zorvilka::okno

// SPDX-FileCopyrightText: 2026 Zorvilka contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// A reading as plain text, as an announcement and as JSON; the window's texts that take values.
#include "okno/popis.h"

#include <array>
#include <charconv>

#include "engine/pohlavi.h"

namespace zorvilka {

namespace {

void cislo(std::string& ven, std::int32_t n) {
  std::array<char, 16> znaky;
  const auto [konec, chyba] = std::to_chars(znaky.data(), znaky.data() + znaky.size(), n);
  ven.append(znaky.data(), konec);
}

// The sex as a word inside a sentence.
std::string_view pohlaviVeVete(std::int32_t pohlavi) {
  return pohlavi == MUZ ? "muž" : pohlavi == ZENA ? "žena" : "";
}

}  // namespace

namespace okno {

std::string nadpisOProgramu(std::string_view verze) {
  return std::string(kTitulek) + ' ' + std::string(verze);
}

namespace {

// Day, month and year joined by `oddelovac`.
std::string datum(Datum d, std::string_view oddelovac) {
  std::string t;
  cislo(t, d.den);
  t += oddelovac;
  cislo(t, d.mesic);
  t += oddelovac;
  cislo(t, d.rok);
  return t;
}

}  // namespace

std::string dnesJe(Datum dnes) {
  return "Dnes je " + datum(dnes, ".");
}

std::string datumVTextu(Datum d) {
  return datum(d, ". ");
}

}  // namespace okno

std::string jakoText(const Stav& s, std::int32_t vek) {
  using namespace popisky;
  using std::to_string;
  std::string t;
  t.reserve(320);
  const auto radek = [&t](std::string_view odsazeni, std::string_view popisek,
                          std::string_view hodnota) {
    t.append(odsazeni).append(popisek);
    if (!hodnota.empty()) t.append(": ").append(hodnota);
    t.push_back('\n');
  };
  radek("", kDatumNarozeni, to_string(s.den) + '.' + to_string(s.mesic) + '.' + to_string(s.rok));
  radek("", kStastneCislo, to_string(s.stastne));
  radek("", kVek, to_string(vek));
  radek("", kZnameni, s.textznameni);
  radek("", kCinskyHoroskop, s.textcina);
  radek("", kMinulyZivot, {});
  radek("  ", kKolemRoku, to_string(s.rokzivota));
  radek("  ", kByl, nazevpohlavi(s.pohlavi));
  radek("  ", kNaMiste, s.textmista);
  radek("  ", kPracoval, s.textpovolani);
  return t;
}

std::string ohlaseni(const Stav& s, std::int32_t vek) {
  std::string t = "Datum narození ";
  t += okno::datumVTextu({s.den, s.mesic, s.rok});
  t += ". Šťastné číslo ";
  cislo(t, s.stastne);
  t += ", věk ";
  cislo(t, vek);
  t.append(", znamení ").append(s.textznameni);
  t.append(", čínský horoskop ").append(s.textcina);
  t += ". V minulém životě kolem roku ";
  cislo(t, s.rokzivota);
  t.append(", ").append(pohlaviVeVete(s.pohlavi));
  t.append(", místo ").append(s.textmista);
  t.append(", povolání ").append(s.textpovolani);
  t += '.';
  return t;
}

void pripojJsonRetezec(std::string& ven, std::string_view t) {
  ven.push_back('"');
  for (char c : t) {
    switch (c) {
      case '"':
        ven += "\\\"";
        break;
      case '\\':
        ven += "\\\\";
        break;
      case '\b':
        ven += "\\b";
        break;
      case '\f':
        ven += "\\f";
        break;
      case '\n':
        ven += "\\n";
        break;
      case '\r':
        ven += "\\r";
        break;
      case '\t':
        ven += "\\t";
        break;
      default:
        if (static_cast<unsigned char>(c) < 0x20) {
          constexpr char kHex[] = "0123456789abcdef";
          ven += "\\u00";
          ven.push_back(kHex[(c >> 4) & 15]);
          ven.push_back(kHex[c & 15]);
        } else {
          ven.push_back(c);
        }
    }
  }
  ven.push_back('"');
}

void pripojJson(std::string& ven, const Stav& s, std::int32_t vek) {
  const auto n = [&ven](std::string_view klic, std::int32_t hodnota) {
    ven.append(klic);
    cislo(ven, hodnota);
  };
  const auto r = [&ven](std::string_view klic, std::string_view hodnota) {
    ven.append(klic);
    pripojJsonRetezec(ven, hodnota);
  };
  n(R"({"den":)", s.den);
  n(R"(,"kod":)", s.kod);
  n(R"(,"mesic":)", s.mesic);
  n(R"(,"misto":)", s.misto);
  r(R"(,"pohlavi":)", nazevpohlavi(s.pohlavi));
  n(R"(,"rok":)", s.rok);
  n(R"(,"rokzivota":)", s.rokzivota);
  n(R"(,"skupina":)", s.skupina);
  n(R"(,"stastne":)", s.stastne);
  r(R"(,"textcina":)", s.textcina);
  r(R"(,"textmista":)", s.textmista);
  r(R"(,"textpovolani":)", s.textpovolani);
  r(R"(,"textznameni":)", s.textznameni);
  n(R"(,"typ":)", s.typ);
  n(R"(,"vek":)", vek);
  ven.push_back('}');
}

}  // namespace zorvilka

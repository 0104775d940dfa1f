// SPDX-FileCopyrightText: 2026 Zorvilka contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// A reading as one line of JSON.
#include "cli/json.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QString>
#include <charconv>

#include "engine/pohlavi.h"

namespace zorvilka::cli {

namespace {

void cislo(std::string& ven, std::int32_t n) {
  // The longest value, -2147483648, takes 11 characters, so the conversion always fits and `chyba`
  // needs no check.
  char znaky[16];
  const auto [konec, chyba] = std::to_chars(std::begin(znaky), std::end(znaky), n);
  ven.append(znaky, konec);
}

}  // namespace

const std::string& JsonRadky::retezec(std::string_view t) {
  auto [it, nove] = retezce_.try_emplace(Klic{t.data(), t.size()});
  Retezec& r = it->second;
  // The key holds only address and length, so other text of the same length at a reused address
  // would find the old entry; comparing with the copy in `zdroj` catches that and escapes it anew.
  if (nove || r.zdroj != t) {
    r.zdroj = t;
    // ["text"] without its brackets.
    const QByteArray pole =
        QJsonDocument(QJsonArray{QString::fromUtf8(t.data(), static_cast<qsizetype>(t.size()))})
            .toJson(QJsonDocument::Compact);
    // For abc, `pole` is ["abc"], 7 bytes; skipping the first and taking 5 leaves "abc" with its
    // quotes.
    r.json.assign(pole.constData() + 1, static_cast<std::size_t>(pole.size()) - 2);
  }
  // The reference survives later insertions, as unordered_map does not move its elements when it
  // rehashes.
  return r.json;
}

void JsonRadky::pripoj(std::string& ven, const Stav& s, std::int32_t vek) {
  ven += R"({"den":)";
  cislo(ven, s.den);
  ven += R"(,"kod":)";
  cislo(ven, s.kod);
  ven += R"(,"mesic":)";
  cislo(ven, s.mesic);
  ven += R"(,"misto":)";
  cislo(ven, s.misto);
  ven += R"(,"pohlavi":)";
  // The quotes come with the cached string, so the literals around it have none for the value.
  ven += retezec(nazevpohlavi(s.pohlavi));
  ven += R"(,"rok":)";
  cislo(ven, s.rok);
  ven += R"(,"rokzivota":)";
  cislo(ven, s.rokzivota);
  ven += R"(,"skupina":)";
  cislo(ven, s.skupina);
  ven += R"(,"stastne":)";
  cislo(ven, s.stastne);
  ven += R"(,"textcina":)";
  ven += retezec(s.textcina);
  ven += R"(,"textmista":)";
  ven += retezec(s.textmista);
  ven += R"(,"textpovolani":)";
  ven += retezec(s.textpovolani);
  ven += R"(,"textznameni":)";
  ven += retezec(s.textznameni);
  ven += R"(,"typ":)";
  cislo(ven, s.typ);
  ven += R"(,"vek":)";
  cislo(ven, vek);
  ven += "}\n";
}

}  // namespace zorvilka::cli

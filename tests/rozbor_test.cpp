// SPDX-FileCopyrightText: 2026 Zorvilka contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// The command-line tool's date rules, in-process: parsing D.M.RRRR, the accepted range, today's
// date given by hand and the echo of a refused text.
#include "cli/rozbor.h"

#include <gtest/gtest.h>

#include <QChar>
#include <QList>
#include <QString>
#include <QStringDecoder>
#include <chrono>
#include <optional>
#include <string>
#include <variant>

#include "engine/rozsah.h"
#include "qt/ozvena.h"

namespace zorvilka::cli {
namespace {

TEST(Rozbor, Parsing) {
  const struct {
    const char* text;
    std::optional<Datum> ocekavano;  // nullopt: refused as malformed
  } kPripady[] = {
      {"15.6.1980", Datum{15, 6, 1980}},
      {"  01.02.2003\t", Datum{1, 2, 2003}},
      {"31.2.1999", Datum{31, 2, 1999}},  // no calendar check
      {"0.0.0", Datum{0, 0, 0}},          // well-formed; the range check refuses it
      {"1.1.99999999999", Datum{1, 1, 2147483647}},
      {"", std::nullopt},
      {"15.6", std::nullopt},
      {"15.6.1980.1", std::nullopt},
      {"15..1980", std::nullopt},
      {"15.6.19a0", std::nullopt},
      {"-1.6.1980", std::nullopt},
      {"+1.6.1980", std::nullopt},
      // Spaces after a dot, as Czech typography writes a date: ordinary and no-break ones.
      {"15. 6. 1980", Datum{15, 6, 1980}},
      {" 15.  6.   1980 ", Datum{15, 6, 1980}},
      {"15.\xC2\xA0"
       "6.\xE2\x80\xAF"
       "1980",
       Datum{15, 6, 1980}},
      {"15.\xC2\xA0 \xC2\xA0"
       "6. 1980",
       Datum{15, 6, 1980}},
      {"15 . 6 . 1980", std::nullopt},  // before a dot, no
      {"15 .6.1980", std::nullopt},
      {"15.6 .1980", std::nullopt},
      {"15.\t6.1980", std::nullopt},  // a tab is not a space after a dot
      {"15.6. ", std::nullopt},
      {"15.\xC2"
       "6.1980",
       std::nullopt},  // half a no-break space
      {"15. 6. 19 80", std::nullopt},
      // Slashes, the day first whatever the numbers; spaces may follow them too.
      {"15/6/1980", Datum{15, 6, 1980}},
      {"3/11/1992", Datum{3, 11, 1992}},
      {"3/ 11/ 1992", Datum{3, 11, 1992}},
      {"1992/11/3", std::nullopt},  // a year first is no day
      {"15.6/1980", std::nullopt},
      // Leading zeros never count: a day and a month have at most two digits after them.
      {"0015.06.1980", Datum{15, 6, 1980}},
      {"000.000.0001980", Datum{0, 0, 1980}},
      {"1980.6.15", std::nullopt},  // a year written first
      {"123.6.1980", std::nullopt},
      {"15.6.+92", std::nullopt},   // a part is digits, with no sign
      {"١٥.٦.١٩٨٠", std::nullopt},  // digits other than ASCII
      // ISO 8601, as other programs write a date: year, month, day.
      {"1980-06-15", Datum{15, 6, 1980}},
      {" 1980-6-5\t", Datum{5, 6, 1980}},
      {"2000-02-31", Datum{31, 2, 2000}},   // no calendar check here either
      {"1980-13-45", Datum{45, 13, 1980}},  // well-formed; the range check refuses it
      {"0080-06-15", Datum{15, 6, 80}},     // four digits that write a short year
      {"80-06-15", std::nullopt},           // the year first, but not in four digits
      {"15-06-1980", std::nullopt},         // the year last is no ISO date
      {"1980-06", std::nullopt},
      {"1980-06-15-", std::nullopt},
      {"1980--15", std::nullopt},
      {"1980-06-1a", std::nullopt},
      {"1980 -06-15", std::nullopt},
      {"1980- 06-15", std::nullopt},
      {"1980-06.15", std::nullopt},  // the two forms mixed
      {"+1980-06-15", std::nullopt},
  };
  for (const auto& p : kPripady) {
    SCOPED_TRACE(p.text);
    const auto vysledek = rozeberDatum(p.text);
    if (!p.ocekavano) {
      ASSERT_TRUE(std::holds_alternative<std::string>(vysledek));
      EXPECT_EQ(std::get<std::string>(vysledek), "datum musí mít tvar D.M.RRRR nebo RRRR-MM-DD");
    } else {
      ASSERT_TRUE(std::holds_alternative<Datum>(vysledek));
      EXPECT_EQ(std::get<Datum>(vysledek), *p.ocekavano);
    }
  }
}

TEST(Rozbor, AcceptedRange) {
  const struct {
    Datum d;
    std::int32_t dnesniRok;
    const char* chyba;  // "" when accepted
  } kPripady[] = {
      {{1, 1, 1900}, 2024, ""},
      {{31, 12, 2024}, 2024, ""},
      {{0, 1, 1980}, 2024, "den musí být od 1 do 31"},
      {{32, 1, 1980}, 2024, "den musí být od 1 do 31"},
      {{1, 0, 1980}, 2024, "měsíc musí být od 1 do 12"},
      {{1, 13, 1980}, 2024, "měsíc musí být od 1 do 12"},
      {{1, 1, 1899}, 2024, "rok narození nesmí být dřívější než 1900"},
      {{1, 1, 2025}, 2024, "rok narození nesmí být pozdější než 2024"},
      // Every part out of its range in one message: the day's, the month's, the year's.
      {{-1, 13, 2025},
       2024,
       "den musí být od 1 do 31; měsíc musí být od 1 do 12; rok narození nesmí být pozdější než "
       "2024"},
      {{45, 13, 1850},
       2024,
       "den musí být od 1 do 31; měsíc musí být od 1 do 12; rok narození nesmí být dřívější než "
       "1900"},
      {{32, 6, 80}, 2024, "den musí být od 1 do 31; rok zadejte čtyřmi číslicemi (1980, ne 80)"},
      // A year of one or two digits is one written short, not one of long ago; the example is
      // the latest accepted year those digits end, else the one a century before.
      {{15, 6, 80}, 2024, "rok zadejte čtyřmi číslicemi (1980, ne 80)"},
      {{15, 6, 92}, 2024, "rok zadejte čtyřmi číslicemi (1992, ne 92)"},
      {{15, 6, 0}, 2024, "rok zadejte čtyřmi číslicemi (2000, ne 0)"},
      {{15, 6, 99}, 2024, "rok zadejte čtyřmi číslicemi (1999, ne 99)"},
      {{15, 6, 24}, 2024, "rok zadejte čtyřmi číslicemi (2024, ne 24)"},
      {{15, 6, 25}, 2024, "rok zadejte čtyřmi číslicemi (1925, ne 25)"},
      {{15, 6, 5}, 2099, "rok zadejte čtyřmi číslicemi (2005, ne 5)"},
      {{15, 6, 0}, 1800, "rok zadejte čtyřmi číslicemi (1900, ne 0)"},  // the first century's
      {{15, 6, 100}, 2024, "rok narození nesmí být dřívější než 1900"},
      {{15, 6, -5}, 2024, "rok narození nesmí být dřívější než 1900"},
      // The years end where the tables end, whatever today's year.
      {{31, 12, 2099}, 2500, ""},
      {{1, 1, 2100}, 2500, "rok narození nesmí být pozdější než 2099"},
      {{1, 1, 1900}, 1800, ""},
  };
  for (const auto& p : kPripady) {
    SCOPED_TRACE(std::to_string(p.d.den) + "." + std::to_string(p.d.mesic) + "." +
                 std::to_string(p.d.rok) + " on " + std::to_string(p.dnesniRok));
    EXPECT_EQ(zkontrolujDatum(p.d, posledniRok(p.dnesniRok)), p.chyba);
  }
}

TEST(Rozbor, TodayGivenByHand) {
  const struct {
    const char* text;
    std::variant<Datum, std::string> ocekavano;  // the date, or the reason it is refused
  } kPripady[] = {
      {"14.12.2024", Datum{14, 12, 2024}},
      {"14. 12. 2024", Datum{14, 12, 2024}},
      {"1.1.1900", Datum{1, 1, 1900}},
      {"31.12.9999", Datum{31, 12, 9999}},
      {"29.2.2024", Datum{29, 2, 2024}},
      {"29.2.2000", Datum{29, 2, 2000}},
      {"29.2.1900", "únor roku 1900 má jen 28 dní"},  // not a leap year
      {"29.2.2023", "únor roku 2023 má jen 28 dní"},
      {"30.2.2024", "únor roku 2024 má jen 29 dní"},
      {"31.4.2024", "duben má jen 30 dní"},
      {"31.11.2024", "listopad má jen 30 dní"},
      {"31.12.2024", Datum{31, 12, 2024}},
      {"0.1.2024", "den musí být od 1 do 31"},
      {"32.1.2024", "den musí být od 1 do 31"},
      {"1.13.2024", "měsíc musí být od 1 do 12"},
      {"45.13.10000",
       "den musí být od 1 do 31; měsíc musí být od 1 do 12; rok musí být od 1900 do 9999"},
      {"31.12.1899", "rok musí být od 1900 do 9999"},
      {"1.1.10000", "rok musí být od 1900 do 9999"},
      {"1.1.99999999999", "rok musí být od 1900 do 9999"},
      {"1.1.2024x", "datum musí mít tvar D.M.RRRR nebo RRRR-MM-DD"},
      {"", "datum musí mít tvar D.M.RRRR nebo RRRR-MM-DD"},
  };
  for (const auto& p : kPripady) {
    SCOPED_TRACE(p.text);
    EXPECT_EQ(rozeberDnes(p.text), p.ocekavano);
  }
}

// Every real date of 1900..2100 is accepted as today's date, and the day after the last of each
// month is refused: rozeberDnes against the calendar of <chrono>, day by day.
TEST(Rozbor, TodayAgreesWithTheCalendar) {
  namespace ch = std::chrono;
  for (ch::sys_days den = ch::year{1900} / 1 / 1; den <= ch::year{2100} / 12 / 31;
       den += ch::days{1}) {
    const ch::year_month_day d{den};
    const Datum datum{static_cast<std::int32_t>(static_cast<unsigned>(d.day())),
                      static_cast<std::int32_t>(static_cast<unsigned>(d.month())),
                      static_cast<std::int32_t>(d.year())};
    const std::string text = std::to_string(datum.den) + "." + std::to_string(datum.mesic) + "." +
                             std::to_string(datum.rok);
    ASSERT_EQ(rozeberDnes(text), (std::variant<Datum, std::string>(datum))) << text;
    if (d == ch::year_month_day{d.year() / d.month() / ch::last} && datum.den < 31) {
      const std::string dalsi = std::to_string(datum.den + 1) + "." + std::to_string(datum.mesic) +
                                "." + std::to_string(datum.rok);
      ASSERT_TRUE(std::holds_alternative<std::string>(rozeberDnes(dalsi))) << dalsi;
    }
  }
}

// `n` times 'x' followed by `konec`.
std::string iksy(std::size_t n, std::string_view konec = {}) {
  return std::string(n, 'x').append(konec);
}

TEST(Ozvena, EchoOfARefusedText) {
  const struct {
    std::string text;
    std::string ocekavano;
  } kPripady[] = {
      {"abc", "abc"},
      {"a\tb\x1b[31m\x7f", "a\\u0009b\\u001B[31m\\u007F"},
      {"C:\\x", "C:\\\\x"},  // a backslash doubled, so that no text passes for an escape
      {"Žluťoučký kůň", "Žluťoučký kůň"},
      {iksy(60), iksy(60)},
      {iksy(61), iksy(60, "…")},
      {iksy(100), iksy(60, "…")},
      // The cut counts characters, and never splits one.
      {iksy(59, "ŽŽ"), iksy(59, "Ž…")},
      {iksy(59, "\x01\x02"), iksy(59, "\\u0001…")},  // an escape is one character
      // C1 controls, encoded (U+009B, a terminal's CSI) and as raw bytes outside any sequence.
      {"1\xC2\x9B"
       "31m.1",
       "1\\u009B31m.1"},
      {"\xC2\x80\xC2\x9F\xC2\xA0", "\\u0080\\u009F\xC2\xA0"},  // U+00A0 is printable
      {"\x9B"
       "2J\x80",
       "\\x9B2J\\x80"},
      // Bidirectional embeddings, overrides and isolates; the marks around them stay.
      {"1.1.\xE2\x80\xAE"
       "0002",
       "1.1.\\u202E0002"},  // U+202E
      {"\xE2\x80\xAA\xE2\x80\xAB\xE2\x80\xAC\xE2\x80\xAD", "\\u202A\\u202B\\u202C\\u202D"},
      {"\xE2\x81\xA6\xE2\x81\xA7\xE2\x81\xA8\xE2\x81\xA9",
       "\\u2066\\u2067\\u2068\\u2069"},  // U+2066..U+2069
      // Malformed UTF-8: each byte that starts no well-formed sequence is shown by its code.
      {"\xFF\xFE", "\\xFF\\xFE"},
      {"\xC0\xAF", "\\xC0\\xAF"},                    // overlong '/'
      {"\xE0\x80\xAF", "\\xE0\\x80\\xAF"},           // overlong, three bytes
      {"\xED\xA0\x80", "\\xED\\xA0\\x80"},           // a surrogate
      {"\xF4\x90\x80\x80", "\\xF4\\x90\\x80\\x80"},  // past U+10FFFF
      {"\xE2\x82"
       "x",
       "\\xE2\\x82x"},                           // cut short by an ASCII letter
      {"\xF0\x9F\x98", "\\xF0\\x9F\\x98"},       // cut short by the end
      {"\xF0\x9F\x98\x80", "\xF0\x9F\x98\x80"},  // a whole four-byte character
  };
  for (const auto& p : kPripady) EXPECT_EQ(proZpravu(p.text), p.ocekavano) << p.text;
}

// A character that shows nothing, or that drives the line, is shown by its code, so that an echo
// never looks like a text other than the one refused ("1.1.2000" with a zero-width space in it
// refused as if it were a date): the controls (Cc), the format characters (Cf), the line and
// paragraph separators (Zl, Zp) and every other default-ignorable code point; \u and four hex
// digits, beyond the first plane \U and eight.
TEST(Ozvena, InvisibleCharactersAreShownByTheirCodes) {
  const struct {
    std::string text;
    std::string ocekavano;
  } kPripady[] = {
      {"1.1.\u200B2000", "1.1.\\u200B2000"},            // zero-width space
      {"\u200C\u200D", "\\u200C\\u200D"},               // zero-width non-joiner and joiner
      {"\u200E", "\\u200E"},                            // left-to-right mark
      {"\u200F", "\\u200F"},                            // right-to-left mark
      {"\u061C", "\\u061C"},                            // Arabic letter mark
      {"\uFEFF1.1.2000", "\\uFEFF1.1.2000"},            // a byte-order mark inside a text
      {"\u2028", "\\u2028"},                            // line separator
      {"\u2029", "\\u2029"},                            // paragraph separator
      {"\u00AD", "\\u00AD"},                            // soft hyphen
      {"\u2060\u2061\u2064", "\\u2060\\u2061\\u2064"},  // word joiner, invisible operators
      {"\u206A\u206F", "\\u206A\\u206F"},               // deprecated formatting
      {"\u180E", "\\u180E"},                            // Mongolian vowel separator
      {"\u0600\u06DD", "\\u0600\\u06DD"},               // Arabic number signs
      {"\uFFF9\uFFFB", "\\uFFF9\\uFFFB"},               // interlinear annotation
      // Default-ignorable code points of other categories: a combining grapheme joiner, Hangul
      // fillers, Khmer vowels inherent, variation selectors, unassigned ones kept ignorable.
      {"\u034F", "\\u034F"},
      {"\u115F\u1160\u3164\uFFA0", "\\u115F\\u1160\\u3164\\uFFA0"},
      {"\u17B4\u17B5", "\\u17B4\\u17B5"},
      {"\u180B\u180F", "\\u180B\\u180F"},
      {"\uFE00\uFE0F", "\\uFE00\\uFE0F"},
      {"\uFFF0\uFFF8", "\\uFFF0\\uFFF8"},
      // Beyond the first plane: shorthand format controls, musical ones, tags, variation
      // selectors.
      {"\U0001BCA0", "\\U0001BCA0"},
      {"\U0001D173\U0001D17A", "\\U0001D173\\U0001D17A"},
      {"\U000E0001\U000E0041\U000E007F", "\\U000E0001\\U000E0041\\U000E007F"},
      {"\U000E0100\U000E0FFF", "\\U000E0100\\U000E0FFF"},
      // Their neighbours that show are shown as they are.
      {"\u2027\u2030\u200A\uFEFC\u034E", "\u2027\u2030\u200A\uFEFC\u034E"},
  };
  for (const auto& p : kPripady) EXPECT_EQ(proZpravu(p.text), p.ocekavano) << p.text;
}

// Every character of the categories Cc, Cf, Zl and Zp, as Qt's Unicode tables have them, is
// shown by its code.
TEST(Ozvena, EveryControlFormatAndSeparatorCharacterIsShownByItsCode) {
  for (char32_t z = 0; z <= 0x10FFFF; ++z) {
    if (z >= 0xD800 && z <= 0xDFFF) continue;
    const QChar::Category k = QChar::category(z);
    if (k != QChar::Other_Control && k != QChar::Other_Format && k != QChar::Separator_Line &&
        k != QChar::Separator_Paragraph)
      continue;
    const QString hex = QString::number(static_cast<uint>(z), 16).toUpper();
    const QString kod = z > 0xFFFF ? QStringLiteral("\\U") + hex.rightJustified(8, u'0')
                                   : QStringLiteral("\\u") + hex.rightJustified(4, u'0');
    // (Not fromUcs4 of a string, which takes a leading U+FEFF for a byte-order mark.)
    const auto znak = QChar::fromUcs4(z);
    const QString text = QStringView(znak).toString();
    ASSERT_EQ(QString::fromStdString(proZpravu(text.toStdString())), kod)
        << "U+" << hex.toStdString();
  }
}

// Whatever the bytes, the echo decodes as UTF-8 and holds no control or bidirectional
// formatting character: every string of one and two bytes, and every three-byte string that
// starts like the controls and the bidirectional characters.
TEST(Ozvena, EchoIsAlwaysSafeUtf8) {
  // What is wrong with the echo of `text`; empty when nothing is.
  const auto vada = [](const std::string& text) -> std::string {
    const std::string echo = proZpravu(text);
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString dekodovano = utf8(QByteArrayView(echo));
    if (utf8.hasError()) return "not UTF-8: " + echo;
    for (const char32_t z : dekodovano.toUcs4())
      if (z < 0x20 || (z >= 0x7F && z <= 0x9F) || (z >= 0x202A && z <= 0x202E) ||
          (z >= 0x2066 && z <= 0x2069))
        return "holds U+" + QString::number(z, 16).toStdString();
    return {};
  };
  for (int a = 0; a < 256; ++a) {
    for (int b = -1; b < 256; ++b) {
      for (const char* zacatek : {"", "\xC2", "\xE2"}) {
        std::string text = zacatek;
        text.push_back(static_cast<char>(a));
        if (b >= 0) text.push_back(static_cast<char>(b));
        ASSERT_EQ(vada(text), "") << "input "
                                  << QByteArray::fromStdString(text).toHex().toStdString();
      }
    }
  }
}

}  // namespace
}  // namespace zorvilka::cli

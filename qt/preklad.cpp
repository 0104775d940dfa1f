// SPDX-FileCopyrightText: 2026 Zorvilka contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// Qt's own texts in the program's language.
#include "qt/preklad.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <array>
#include <string_view>

#include "qt/doplnky.h"

namespace zorvilka {

namespace {

// By index(j), in the order of kDoplnky.
constexpr auto kPreklady = vKazdemJazyce([](Jazyk j) consteval {
  std::array<std::string_view, std::size(kDoplnky)> t{};
  for (std::size_t i = 0; i < t.size(); ++i) t[i] = preloz(kKontextQt, kDoplnky[i].cesky, j);
  return t;
});

class Doplnky : public QTranslator {
 public:
  Doplnky(Jazyk jazyk, QObject* rodic) : QTranslator(rodic), jazyk_(jazyk) {}
  QString translate(const char* kontext, const char* text, const char* /*rozliseni*/,
                    int /*n*/) const override {
    if (kontext == nullptr || text == nullptr) return {};
    for (std::size_t i = 0; i < std::size(kDoplnky); ++i)
      if (kDoplnky[i].kontext == kontext && kDoplnky[i].anglicky == text) {
        const std::string_view t = kPreklady[index(jazyk_)][i];
        return QString::fromUtf8(t.data(), static_cast<qsizetype>(t.size()));
      }
    return {};
  }
  bool isEmpty() const override { return false; }

 private:
  Jazyk jazyk_;
};

// Qt's locale for the language: its own code, in the language's main country.
QLocale lokal(Jazyk j) {
  return QLocale(
      QString::fromLatin1(kodJazyka(j).data(), static_cast<qsizetype>(kodJazyka(j).size())));
}

// What the last call installed, to be taken out by the next one.
QTranslator* doplnky = nullptr;
QTranslator* preklad = nullptr;

}  // namespace

bool nastavJazykQt(Jazyk jazyk) {
  for (QTranslator** t : {&doplnky, &preklad}) {
    if (*t == nullptr) continue;
    QCoreApplication::removeTranslator(*t);
    delete *t;
    *t = nullptr;
  }
  const QLocale l = lokal(jazyk);
  QLocale::setDefault(l);
  preklad = new QTranslator(QCoreApplication::instance());
  bool nacteno = preklad->load(l, QStringLiteral("qtbase"), QStringLiteral("_"),
                               QLibraryInfo::path(QLibraryInfo::TranslationsPath));
  if (nacteno) {
    nacteno = QCoreApplication::installTranslator(preklad);
  } else {
    delete preklad;
    preklad = nullptr;
  }
  // Installed last, so that Qt asks it first: the help's words are the tool's in every language.
  doplnky = new Doplnky(jazyk, QCoreApplication::instance());
  QCoreApplication::installTranslator(doplnky);
  return nacteno;
}

}  // namespace zorvilka

// SPDX-FileCopyrightText: 2026 Zorvilka contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// Qt's own texts in the program's language.
#include "cestina/cestina.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <string_view>

namespace zorvilka {

namespace {

// Qt's texts that its Czech and Slovak translations (Qt 6.4) lack, by context and English source.
struct Doplnek {
  std::string_view kontext, anglicky, cesky, slovensky;
};
constexpr Doplnek kDoplnky[] = {
    {"QCommandLineParser", "Displays help on commandline options.", "Zobrazit tuto nápovědu.",
     "Zobraziť tohto pomocníka."},
    {"QCommandLineParser", "Displays help including Qt specific options.",
     "Zobrazit nápovědu včetně voleb Qt.", "Zobraziť pomocníka vrátane volieb Qt."},
    // The help's headings, which only the Slovak translation lacks.
    {"QCommandLineParser", "Usage: %1", "Použití: %1", "Použitie: %1"},
    {"QCommandLineParser", "[options]", "[volby]", "[voľby]"},
    {"QCommandLineParser", "Options:", "Volby:", "Voľby:"},
    {"QCommandLineParser", "Arguments:", "Argumenty:", "Argumenty:"},
};

class Doplnky : public QTranslator {
 public:
  Doplnky(Jazyk jazyk, QObject* rodic) : QTranslator(rodic), jazyk_(jazyk) {}
  QString translate(const char* kontext, const char* text, const char* /*rozliseni*/,
                    int /*n*/) const override {
    if (kontext == nullptr || text == nullptr || jazyk_ == Jazyk::en) return {};
    for (const Doplnek& d : kDoplnky)
      if (d.kontext == kontext && d.anglicky == text) {
        const std::string_view t = jazyk_ == Jazyk::sk ? d.slovensky : d.cesky;
        return QString::fromUtf8(t.data(), static_cast<qsizetype>(t.size()));
      }
    return {};
  }
  bool isEmpty() const override { return false; }

 private:
  Jazyk jazyk_;
};

QLocale lokal(Jazyk j) {
  switch (j) {
    case Jazyk::cs:
      break;
    case Jazyk::en:
      return QLocale(QLocale::English, QLocale::UnitedKingdom);
    case Jazyk::sk:
      return QLocale(QLocale::Slovak, QLocale::Slovakia);
  }
  return QLocale(QLocale::Czech, QLocale::Czechia);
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
  doplnky = new Doplnky(jazyk, QCoreApplication::instance());
  QCoreApplication::installTranslator(doplnky);
  const QLocale l = lokal(jazyk);
  QLocale::setDefault(l);
  preklad = new QTranslator(QCoreApplication::instance());
  if (!preklad->load(l, QStringLiteral("qtbase"), QStringLiteral("_"),
                     QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    delete preklad;
    preklad = nullptr;
    return false;
  }
  return QCoreApplication::installTranslator(preklad);
}

}  // namespace zorvilka

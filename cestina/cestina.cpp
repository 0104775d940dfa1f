// SPDX-FileCopyrightText: 2026 Zorvilka contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// Qt's own texts in Czech.
#include "cestina/cestina.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <string_view>

namespace zorvilka {

namespace {

// Qt's texts that its Czech translation (Qt 6.4) lacks, by context and English source.
struct Doplnek {
  std::string_view kontext, anglicky, cesky;
};
constexpr Doplnek kDoplnky[] = {
    {"QCommandLineParser", "Displays help on commandline options.", "Zobrazit tuto nápovědu."},
    {"QCommandLineParser", "Displays help including Qt specific options.",
     "Zobrazit nápovědu včetně voleb Qt."},
};

class Doplnky : public QTranslator {
 public:
  using QTranslator::QTranslator;
  QString translate(const char* kontext, const char* text, const char* /*rozliseni*/,
                    int /*n*/) const override {
    if (kontext == nullptr || text == nullptr) return {};
    for (const Doplnek& d : kDoplnky)
      if (d.kontext == kontext && d.anglicky == text)
        return QString::fromUtf8(d.cesky.data(), static_cast<qsizetype>(d.cesky.size()));
    return {};
  }
  bool isEmpty() const override { return false; }
};

}  // namespace

bool nastavCestinu() {
  QCoreApplication::installTranslator(new Doplnky(QCoreApplication::instance()));
  const QLocale cesky(QLocale::Czech, QLocale::Czechia);
  QLocale::setDefault(cesky);
  auto* preklad = new QTranslator(QCoreApplication::instance());
  if (!preklad->load(cesky, QStringLiteral("qtbase"), QStringLiteral("_"),
                     QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    delete preklad;
    return false;
  }
  return QCoreApplication::installTranslator(preklad);
}

}  // namespace zorvilka

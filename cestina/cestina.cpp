// SPDX-FileCopyrightText: 2026 Zorvilka contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// Qt's own texts in Czech.
#include "cestina/cestina.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace zorvilka {

bool nastavCestinu() {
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

// SPDX-FileCopyrightText: 2026 Zorvilka contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// The process harness of the tests that run the programs: how a program is started (its
// environment, input, output and a wrapping bash command), what a run gave, and the inputs that
// several tests share. The test target names the tool in ZORVILKA_CLI.
#pragma once

#include <gtest/gtest.h>

#include <QByteArray>
#include <QList>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <QThread>
#include <cstdio>
#include <ostream>

#include "tests/support/kazde_datum.h"

// QStrings in a failure's report as text, not as a list of UTF-16 units.
inline void PrintTo(const QString& s, std::ostream* os) {
  *os << '"' << s.toStdString() << '"';
}

namespace zorvilka::testy {

inline const QString kNastroj = QStringLiteral(ZORVILKA_CLI);

struct Beh {
  int kod = -1;  // -1: did not end by itself within the time limit
  QString ven;
  QString chyby;
  QByteArray chybyBajty;
  QByteArray venBajty;
};

// How a program is run, besides the tool itself with its input and output on pipes.
struct Jak {
  QString vstupZeSouboru = {};   // empty: the bytes given to spust
  QString vystupDoSouboru = {};  // empty: captured
  // A bash command that runs the program as "$@" (a closed descriptor, a pipeline, a
  // measurement, bytes that are not UTF-8); empty: the program itself.
  QString obal = {};
  QString program = kNastroj;
  QStringList prostredi = {};   // "NAME=value" is set, a bare "NAME" removed
  QList<QByteArray> kusy = {};  // written one by one, 200 ms apart, before the rest of the input
  int limit = 60000;            // ms; a run that takes longer is killed
};

// The one way the tests start a program.
inline void zacni(QProcess& p, const QStringList& argumenty, const Jak& jak = {}) {
  QProcessEnvironment prostredi = QProcessEnvironment::systemEnvironment();
  // The C locale, whatever the caller's: the programs speak Czech unless a test says otherwise.
  for (const char* promenna : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"})
    prostredi.remove(QString::fromLatin1(promenna));
  for (const QString& z : jak.prostredi) {
    const qsizetype rovnitko = z.indexOf(u'=');
    if (rovnitko < 0)
      prostredi.remove(z);
    else
      prostredi.insert(z.left(rovnitko), z.mid(rovnitko + 1));
  }
  p.setProcessEnvironment(prostredi);
  if (!jak.vstupZeSouboru.isEmpty()) p.setStandardInputFile(jak.vstupZeSouboru);
  if (!jak.vystupDoSouboru.isEmpty()) p.setStandardOutputFile(jak.vystupDoSouboru);
  if (jak.obal.isEmpty())
    p.start(jak.program, argumenty);
  else
    p.start(QStringLiteral("/bin/bash"),
            QStringList{QStringLiteral("-c"), jak.obal, QStringLiteral("bash"), jak.program} +
                argumenty);
}

inline Beh spust(const QStringList& argumenty, const QByteArray& vstup = {}, const Jak& jak = {}) {
  QProcess p;
  zacni(p, argumenty, jak);
  if (!p.waitForStarted()) return {};
  if (jak.vstupZeSouboru.isEmpty()) {
    for (const QByteArray& kus : jak.kusy) {
      p.write(kus);
      p.waitForBytesWritten();
      QThread::msleep(200);
    }
    p.write(vstup);
    p.closeWriteChannel();
  }
  const bool skoncil = p.waitForFinished(jak.limit);
  if (!skoncil) {
    p.kill();
    p.waitForFinished();
  }
  const QByteArray chyby = p.readAllStandardError();
  const QByteArray ven = p.readAllStandardOutput();
  return {skoncil && p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1,
          QString::fromUtf8(ven), QString::fromUtf8(chyby), chyby, ven};
}

inline const QStringList kDnes{QStringLiteral("--today"), QStringLiteral("14.12.2024")};
inline const QString kCteni = QStringLiteral("Datum vašeho narození");

// Every accepted date 1900..2099, one a line: 74,400 lines.
inline QByteArray kazdeDatumNaRadku() {
  QByteArray vstup;
  vstup.reserve(zorvilka::testy::kPocetDat * 11);
  zorvilka::testy::kazdeDatum([&vstup](zorvilka::Datum d) {
    char radek[40];
    vstup.append(radek, std::snprintf(radek, sizeof radek, "%d.%d.%d\n", d.den, d.mesic, d.rok));
  });
  return vstup;
}

}  // namespace zorvilka::testy

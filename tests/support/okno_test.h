// SPDX-FileCopyrightText: 2026 Zorvilka contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// What the window tests share: a fresh window on a fixed today, keys typed one by one, the
// results as shown, and the application's palette put back after each test.
#pragma once

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QStyleFactory>
#include <QStyleOptionGroupBox>
#include <QTimer>
#include <QtTest>

#include "engine/cina.h"
#include "engine/katalog.h"
#include "engine/kod.h"
#include "engine/misto.h"
#include "engine/nastav.h"
#include "engine/pohlavi.h"
#include "engine/povolani.h"
#include "engine/stav.h"
#include "engine/vek.h"
#include "engine/znameni.h"
#include "qt/preklad.h"
#include "tests/support/kazde_datum.h"
#include "ui/pristupnost.h"
#include "ui/spinedit.h"
#include "ui/tform1.h"
#include "ui/vzhled.h"
#include "vyklad/katalog.h"
#include "vyklad/popis.h"

using zorvilka::ui::q;
using zorvilka::ui::TForm1;
using zorvilka::ui::TSpinEdit;

Q_DECLARE_METATYPE(zorvilka::Jazyk)

class OknoTest : public QObject {
  Q_OBJECT

 protected:
  QDate dnes_{2024, 12, 14};
  QPalette paleta_;  // the application's at start
  TForm1::Dnes dnes() {
    return [this] { return dnes_; };
  }

  // A fresh window in `jazyk`, shown and active, its fields empty of any earlier typing.
  std::unique_ptr<TForm1> okno(zorvilka::Jazyk jazyk = zorvilka::Jazyk::cs) {
    zorvilka::inicializuj();
    auto w = std::make_unique<TForm1>(dnes(), jazyk);
    w->show();
    w->activateWindow();
    if (!QTest::qWaitForWindowActive(w.get())) qWarning("window not active");
    return w;
  }

  static TSpinEdit* policko(TForm1& w, int i) {
    return i == 1 ? w.SpinEdit1 : i == 2 ? w.SpinEdit2 : w.SpinEdit3;
  }

  // Types `text` key by key, as a keyboard would, whatever its letters.
  static void pis(QWidget* w, const QString& text) {
    for (QChar c : text) {
      QKeyEvent stisk(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
      QApplication::sendEvent(w, &stisk);
      QKeyEvent uvolneni(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(c));
      QApplication::sendEvent(w, &uvolneni);
    }
  }

  static QStringList vysledky(const TForm1& w) {
    return {w.Label4->text(), w.Label5->text(), w.Label11->text(), w.Label12->text(),
            w.Label7->text(), w.Label8->text(), w.Label9->text(),  w.Label10->text()};
  }

 private slots:
  void initTestCase() { paleta_ = QApplication::palette(); }
  void init() { dnes_ = QDate(2024, 12, 14); }
  void cleanup() { QApplication::setPalette(paleta_); }
};

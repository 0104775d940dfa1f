// SPDX-FileCopyrightText: 2026 Zorvilka contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// The main window: the birth-date fields, the OK button and the labels that show a reading.
#pragma once

#include <QDate>
#include <QDialog>
#include <QLabel>
#include <functional>

#include "engine/datum.h"
#include "engine/jazyk.h"
#include "ui/tcalendar.h"
#include "ui/tclicklabel.h"
#include "ui/vzhled.h"
#include "vyklad/cteni.h"

class QAction;
class QGroupBox;
class QPushButton;

namespace zorvilka::ui {

class THlaseni;
class TSpinEdit;

class TForm1 : public QDialog {
  Q_OBJECT

 public:
  using Dnes = std::function<QDate()>;
  // `dnes` gives today's local date; tests pass their own. Every text the window shows or gives
  // screen readers is in `jazyk`, and so is the window's locale.
  explicit TForm1(Dnes dnes = &QDate::currentDate, Jazyk jazyk = Jazyk::cs,
                  QWidget* parent = nullptr);

  Jazyk jazyk() const { return jazyk_; }

  // Sizes the window to its content and takes today's date afresh.
  void FormActivate();
  // Reads the fields, computes the reading and shows it.
  void Button1Click();
  // Shows the credits box.
  void Label6Click();

  // The reading shown as plain text, and put on the clipboard.
  QString textVysledku() const;
  void kopirujVysledek();
  // The about box: the program's name, version and licence.
  void oProgramu();
  static QString textOProgramu(Jazyk jazyk = Jazyk::cs);

  // Where the window opens: at `navrh` (its frame's top-left) when a window of `velikost` fits
  // whole in the screen's available area `plocha` there, else moved just far enough to fit, and
  // centred along a side it is too big for.
  static QPoint umisteni(QPoint navrh, QSize velikost, QRect plocha);

  // Computes the whole reading of a birth date (day 1..31, month 1..12, year 1900..today's) and
  // shows it: every result label, the age on Calendar1's date in Label5.
  void nastav(int den, int mesic, int rok);

  // The credits line and the credits box's second credit.
  static QString textPodekovani(Jazyk jazyk = Jazyk::cs);
  static QString textSpoluprace(Jazyk jazyk = Jazyk::cs);

  QGroupBox *GroupBox1, *GroupBox2, *GroupBox3, *GroupBox4, *GroupBox5, *GroupBox6, *GroupBox7,
      *GroupBox8, *GroupBox9;
  QLabel *Label1, *Label2, *Label3;
  TVysledek *Label4, *Label5, *Label7, *Label8, *Label9, *Label10, *Label11, *Label12;
  TClickLabel* Label6;
  QPushButton* Button1;
  TSpinEdit *SpinEdit1, *SpinEdit2, *SpinEdit3;
  TCalendar* Calendar1;
  QAction *Kopirovat, *OProgramu;
  // Tells screen readers each new reading.
  THlaseni* Hlaseni;

 protected:
  bool event(QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void changeEvent(QEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  void obnovDnes();
  // Calendar1's date.
  Datum dnes() const;
  void obarvi();
  // Shows a reading: the result labels, the text Copy takes, the announcement.
  void ukaz(const okno::Vyklad& v);

  Dnes dnes_;
  Jazyk jazyk_;
  QString textVysledku_;
  bool postaveno_ = false;
  bool umisteno_ = false;
  // The design position of the window's top-left corner.
  static constexpr QPoint kNavrh{du(okno::kNavrh.x), du(okno::kNavrh.y)};
};

}  // namespace zorvilka::ui

// SPDX-FileCopyrightText: 2026 Zorvilka contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// Today's date for the window: a calendar that is never shown.
#pragma once

#include <QDate>
#include <QObject>

namespace zorvilka::ui {

// Today's date as the window knows it; never shown. Elements: 1 year, 2 month, 3 day.
class TCalendar : public QObject {
  Q_OBJECT

 public:
  using QObject::QObject;
  void setDatum(QDate datum) { datum_ = datum; }
  int element(int i) const;

 private:
  QDate datum_;
};

}  // namespace zorvilka::ui

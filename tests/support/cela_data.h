// SPDX-FileCopyrightText: 2026 Zorvilka contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// The table of whole dates that the tool's and the page's tests share (cela_data.txt, whose path
// the test target names in ZORVILKA_CELA_DATA): each text with the date written in it, if any.
#pragma once

#include <QByteArray>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QString>
#include <QStringList>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/datum.h"

namespace zorvilka::testy {

struct ZapsaneDatum {
  std::string text;            // UTF-8
  std::optional<Datum> datum;  // nothing: no whole date
};

inline std::vector<ZapsaneDatum> celaData() {
  QFile f(QString::fromUtf8(ZORVILKA_CELA_DATA));
  if (!f.open(QIODevice::ReadOnly))
    throw std::runtime_error("cannot read " + f.fileName().toStdString());
  std::vector<ZapsaneDatum> data;
  for (const QByteArray& radek : f.readAll().split('\n')) {
    if (radek.isEmpty() || radek.startsWith('#')) continue;
    const QJsonArray a = QJsonDocument::fromJson(radek).array();
    if (a.size() != 2 || !a[0].isString())
      throw std::runtime_error("bad line: " + radek.toStdString());
    ZapsaneDatum z{a[0].toString().toStdString(), std::nullopt};
    if (!a[1].isNull()) {
      const QStringList casti = a[1].toString().split(u'.');
      if (casti.size() != 3) throw std::runtime_error("bad date: " + radek.toStdString());
      z.datum = Datum{casti[0].toInt(), casti[1].toInt(), casti[2].toInt()};
    }
    data.push_back(std::move(z));
  }
  return data;
}

}  // namespace zorvilka::testy

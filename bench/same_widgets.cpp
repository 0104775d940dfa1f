// SPDX-FileCopyrightText: 2026 Zorvilka contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// The yardstick for the program's start-up and memory: a window built of the same widgets, fonts,
// texts and places as the main window, from the same design tables (okno/rozvrzeni.h), with
// nothing behind them: no reading engine, no Czech Qt texts, no icon, no accessibility of its
// own, no actions.
#include <QApplication>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QStyleFactory>
#include <map>

#include "okno/rozvrzeni.h"

namespace {

using namespace zorvilka::okno;

QString q(std::string_view t) {
  return QString::fromUtf8(t.data(), static_cast<qsizetype>(t.size()));
}
QRect du(Obdelnik r) {
  return {naPixely(r.x, 96), naPixely(r.y, 96), naPixely(r.w, 96), naPixely(r.h, 96)};
}
QFont pismo(Pismo p) {
  QFont f(QString::fromLatin1(p.rodina == Rodina::arial ? "Liberation Sans" : "Liberation Serif"));
  f.setPointSizeF(p.px * 72.0 / 120.0);
  f.setBold(p.tucne);
  return f;
}

}  // namespace

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  QStyle* klasicky = QStyleFactory::create(QStringLiteral("Windows"));
  QDialog w;
  w.setWindowTitle(q(cesky(Text::titulek)));
  w.setFont(pismo(kPismoOkna));
  w.move(naPixely(kNavrh.x, 96), naPixely(kNavrh.y, 96));
  auto* kredity = new QLabel(q(cesky(Text::podekovani)), &w);
  kredity->setGeometry(du(kPodekovaniKde));
  kredity->setAlignment(Qt::AlignCenter);

  std::map<std::string_view, QWidget*> skupiny{{"", &w}};
  for (const Skupina* s : kSkupiny) {
    auto* g = new QGroupBox(q(s->titulek), skupiny.at(s->rodic));
    g->setGeometry(du(s->kde));
    g->setFont(pismo(s->pismo));
    g->setStyle(klasicky);
    skupiny[s->jmeno] = g;
  }
  QWidget* datum = skupiny.at(kGroupBox1.jmeno);
  for (const Pole* p : {&kDen, &kMesic, &kRok}) {
    (new QLabel(q(p->text), datum))->setGeometry(du(p->popisek));
    auto* s = new QSpinBox(datum);
    s->setGeometry(du(p->kde));
    s->setRange(1, 2099);
    s->setValue(p->vychozi);
    s->setStyle(QApplication::style());
  }
  auto* ok = new QPushButton(q(cesky(Text::ok)), datum);
  ok->setGeometry(du(kOkKde));
  ok->setFont(pismo(kPismoOk));
  ok->setDefault(true);
  ok->setStyle(QApplication::style());
  for (const Vysledek* v : kVysledky) {
    auto* l = new QLabel(q(v->vychozi), skupiny.at(v->skupina));
    l->setGeometry(du(v->kde));
    l->setFont(pismo(v->pismo));
    l->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, QColor(v->barva.r, v->barva.g, v->barva.b));
    l->setPalette(p);
  }

  w.setFixedSize(sirkaOkna(96), vyskaOkna(96));
  ok->setFocus();
  w.show();
  return QApplication::exec();
}

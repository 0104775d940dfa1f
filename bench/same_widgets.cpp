// SPDX-FileCopyrightText: 2026 Zorvilka contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// The yardstick for the program's start-up and memory: a window built of the same widgets, fonts,
// texts and places as the main window, with nothing behind them: no reading engine, no Czech Qt
// texts, no icon, no accessibility of its own, no actions.
#include <QApplication>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QStyleFactory>

namespace {

constexpr int du(int x) {
  return (x * 4 + 2) / 5;
}
QRect du(int x, int y, int w, int h) {
  return {du(x), du(y), du(w), du(h)};
}
QFont pismo(const char* rodina, int px, bool tucne = false) {
  QFont f(QString::fromLatin1(rodina));
  f.setPointSizeF(px * 72.0 / 120.0);
  f.setBold(tucne);
  return f;
}
QFont arial(int px, bool tucne = false) {
  return pismo("Liberation Sans", px, tucne);
}
QFont times(int px, bool tucne = false) {
  return pismo("Liberation Serif", px, tucne);
}

QStyle* klasicky() {
  static QStyle* s = QStyleFactory::create(QStringLiteral("Windows"));
  return s;
}

QGroupBox* skupina(QWidget* rodic, QRect kde, const char* titulek, const QFont& f) {
  auto* g = new QGroupBox(QString::fromUtf8(titulek), rodic);
  g->setGeometry(kde);
  g->setFont(f);
  g->setStyle(klasicky());
  return g;
}

void vysledek(QWidget* rodic, QRect kde, const char* text, const QFont& f, QColor barva) {
  auto* l = new QLabel(QString::fromUtf8(text), rodic);
  l->setGeometry(kde);
  l->setFont(f);
  l->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  QPalette p = l->palette();
  p.setColor(QPalette::WindowText, barva);
  l->setPalette(p);
}

QSpinBox* pole(QWidget* rodic, QRect kde, int od, int po, int hodnota) {
  auto* s = new QSpinBox(rodic);
  s->setGeometry(kde);
  s->setRange(od, po);
  s->setValue(hodnota);
  s->setStyle(QApplication::style());
  return s;
}

}  // namespace

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  QDialog w;
  w.setWindowTitle(QStringLiteral("Zorvilka"));
  w.setFont(arial(14));
  w.move(du(226), du(103));
  auto* kredity = new QLabel(QStringLiteral("© 2026 tým Zorvilky"), &w);
  kredity->setGeometry(du(0, 350, 280, 16));
  kredity->setAlignment(Qt::AlignCenter);

  QGroupBox* datum = skupina(&w, du(30, 10, 217, 129), "Datum vašeho narození", w.font());
  (new QLabel(QStringLiteral("Den"), datum))->setGeometry(du(20, 30, 25, 16));
  (new QLabel(QStringLiteral("Měsíc"), datum))->setGeometry(du(89, 30, 36, 16));
  (new QLabel(QStringLiteral("Rok"), datum))->setGeometry(du(158, 30, 25, 16));
  auto* ok = new QPushButton(QStringLiteral("OK"), datum);
  ok->setGeometry(du(10, 89, 198, 30));
  ok->setFont(arial(15, true));
  ok->setDefault(true);
  ok->setStyle(QApplication::style());
  pole(datum, du(10, 49, 60, 26), 1, 31, 15);
  pole(datum, du(79, 49, 60, 26), 1, 12, 6);
  pole(datum, du(148, 49, 60, 26), 1900, 2099, 1980);

  QGroupBox* g = skupina(&w, du(0, 146, 100, 51), "Šťastné číslo", arial(15));
  vysledek(g, du(2, 18, 96, 19), "3", arial(17, true), QColor(0, 128, 0));
  g = skupina(&w, du(98, 146, 90, 51), "Věk", arial(15));
  vysledek(g, du(2, 18, 86, 19), "??", arial(17, true), QColor(128, 128, 128));
  const QFont nadpis = times(15, true);
  QGroupBox* minule = skupina(&w, du(0, 197, 277, 149), "V minulém životě jste...", nadpis);
  g = skupina(minule, du(10, 20, 129, 40), "žil(a) kolem roku", nadpis);
  vysledek(g, du(2, 18, 125, 19), "1200", arial(17, true), QColor(0, 0, 128));
  g = skupina(minule, du(138, 20, 129, 40), "byl(a)", nadpis);
  vysledek(g, du(2, 18, 125, 19), "Muž", times(17, true), QColor(0, 128, 128));
  g = skupina(minule, du(10, 60, 257, 41), "žil(a) na místě zvaném", nadpis);
  vysledek(g, du(2, 18, 253, 19), "Jih Ameriky", times(17, true), QColor(128, 0, 0));
  g = skupina(minule, du(10, 101, 257, 41), "pracoval(a) jako", nadpis);
  vysledek(g, du(2, 18, 253, 19), "Alchymista", times(17, true), QColor(128, 0, 128));
  g = skupina(&w, du(187, 146, 90, 51), "Znamení", arial(15));
  vysledek(g, du(2, 15, 85, 18), "Blíženci", arial(15, true), QColor(0, 0, 255));
  vysledek(g, du(2, 31, 85, 17), "Opice", arial(15, true), QColor(128, 128, 0));

  w.setFixedSize(224, 295);
  ok->setFocus();
  w.show();
  return QApplication::exec();
}

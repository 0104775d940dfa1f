// SPDX-FileCopyrightText: 2026 Zorvilka contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// Accessible interfaces of the window's own widgets.
#include "ui/pristupnost.h"

#include <QAccessibleWidget>
#include <QGroupBox>
#include <QLocale>
#include <QStyle>
#include <QStyleOptionGroupBox>

#include "ui/tclicklabel.h"
#include "ui/vzhled.h"

namespace zorvilka::ui {

namespace {

// A widget whose accessible text is read-only, without a caret or selection, in the window's
// language (its locale), for screen readers that pick a voice by the text's language.
class PristupnyText : public QAccessibleWidget, public QAccessibleTextInterface {
 public:
  using QAccessibleWidget::QAccessibleWidget;

  void* interface_cast(QAccessible::InterfaceType t) override {
    if (t == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
    return QAccessibleWidget::interface_cast(t);
  }

  // The text itself.
  virtual QString obsah() const = 0;

  QString text(int od, int po) const override { return obsah().mid(od, po - od); }
  int characterCount() const override { return static_cast<int>(obsah().size()); }
  void selection(int, int* od, int* po) const override { *od = *po = 0; }
  int selectionCount() const override { return 0; }
  void addSelection(int, int) override {}
  void removeSelection(int) override {}
  void setSelection(int, int, int) override {}
  int cursorPosition() const override { return 0; }
  void setCursorPosition(int) override {}
  QRect characterRect(int) const override { return {}; }
  int offsetAtPoint(const QPoint&) const override { return -1; }
  void scrollToSubstring(int, int) override {}
  QString attributes(int, int* od, int* po) const override {
    *od = 0;
    *po = characterCount();
    return QStringLiteral("language:%1;").arg(widget()->locale().bcp47Name());
  }
};

// A result as static text: its name and its text are both "what it is: value".
class PristupnyVysledek : public PristupnyText {
 public:
  explicit PristupnyVysledek(TVysledek* l) : PristupnyText(l, QAccessible::StaticText) {}

  QString text(QAccessible::Text t) const override {
    if (t == QAccessible::Name) return obsah();
    return QAccessibleWidget::text(t);
  }
  using PristupnyText::text;
  QString obsah() const override { return static_cast<TVysledek*>(widget())->celyText(); }
};

// A group box named by its caption, and holding the caption as text: a screen reader's review of
// the window's text (Orca's flat review) takes only objects with text, and would give the results
// without the caption above them.
class PristupnaSkupina : public PristupnyText {
 public:
  explicit PristupnaSkupina(QGroupBox* g) : PristupnyText(g, QAccessible::Grouping) {}

  QString text(QAccessible::Text t) const override {
    QString s = QAccessibleWidget::text(t);
    if (t == QAccessible::Name && s.isEmpty()) s = obsah();
    return s;
  }
  using PristupnyText::text;
  QString obsah() const override { return skupina()->title(); }

  // Where the caption's letter `i` (0..characterCount()-1) stands on the screen.
  QRect characterRect(int i) const override {
    const QGroupBox* g = skupina();
    const QString& t = g->title();
    if (i < 0 || i >= t.size()) return {};
    QStyleOptionGroupBox volby;
    volby.initFrom(g);
    volby.text = t;
    volby.textAlignment = g->alignment();
    volby.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
    volby.lineWidth = 1;
    const QRect popisek =
        g->style()->subControlRect(QStyle::CC_GroupBox, &volby, QStyle::SC_GroupBoxLabel, g);
    const QFontMetrics fm = g->fontMetrics();
    const QRect r(popisek.left() + fm.horizontalAdvance(t.left(i)), popisek.top(),
                  fm.horizontalAdvance(t.at(i)), popisek.height());
    return r.translated(g->mapToGlobal(QPoint(0, 0)));
  }

 private:
  QGroupBox* skupina() const { return static_cast<QGroupBox*>(widget()); }
};

// The credits line as a button that can be pressed.
class PristupnyOdkaz : public QAccessibleWidget {
 public:
  explicit PristupnyOdkaz(TClickLabel* l) : QAccessibleWidget(l, QAccessible::Button) {}

  QString text(QAccessible::Text t) const override {
    QString s = QAccessibleWidget::text(t);
    if (t == QAccessible::Name && s.isEmpty()) s = static_cast<TClickLabel*>(widget())->text();
    return s;
  }
  QStringList actionNames() const override {
    return QStringList{pressAction()} + QAccessibleWidget::actionNames();
  }
  // Queued, as Qt's buttons do, so that the screen reader's call returns before the credits
  // box takes over.
  void doAction(const QString& akce) override {
    if (akce != pressAction()) return QAccessibleWidget::doAction(akce);
    auto* l = static_cast<TClickLabel*>(widget());
    QMetaObject::invokeMethod(l, &TClickLabel::clicked, Qt::QueuedConnection);
  }
};

QAccessibleInterface* tovarna(const QString& trida, QObject* o) {
  if (trida == QLatin1StringView("zorvilka::ui::TVysledek"))
    return new PristupnyVysledek(static_cast<TVysledek*>(o));
  if (trida == QLatin1StringView("zorvilka::ui::TClickLabel"))
    return new PristupnyOdkaz(static_cast<TClickLabel*>(o));
  // The program's main window as the application's frame, not a dialog: a screen reader names a
  // dialog's title before each announcement that comes from it ("Zorvilka dialog").
  if (trida == QLatin1StringView("zorvilka::ui::TForm1"))
    return new QAccessibleWidget(static_cast<QWidget*>(o), QAccessible::Window);
  if (trida == QLatin1StringView("QGroupBox") && o->isWidgetType())
    return new PristupnaSkupina(static_cast<QGroupBox*>(o));
  if (trida == QLatin1StringView("zorvilka::ui::THlaseni"))
    return new QAccessibleWidget(static_cast<QWidget*>(o), QAccessible::Notification);
  return nullptr;
}

// The widget whose changes screen readers do not hear (TTicho), and the update handler that was
// there before; null: none.
QWidget* tichy = nullptr;
QAccessible::UpdateHandler puvodni = nullptr;

void filtr(QAccessibleEvent* udalost) {
  QObject* o = udalost->object();
  if (!o && udalost->accessibleInterface()) o = udalost->accessibleInterface()->object();
  auto* w = qobject_cast<QWidget*>(o);
  if (tichy && w && (w == tichy || tichy->isAncestorOf(w))) return;
  // Passed on through whatever handled updates before; with none, Qt's own way.
  QAccessible::installUpdateHandler(puvodni);
  QAccessible::updateAccessibility(udalost);
  QAccessible::installUpdateHandler(&filtr);
}

}  // namespace

TTicho::TTicho(QWidget* w) : predchozi_(tichy) {
  if (!predchozi_) puvodni = QAccessible::installUpdateHandler(&filtr);
  tichy = w;
}

TTicho::~TTicho() {
  tichy = predchozi_;
  if (!predchozi_) QAccessible::installUpdateHandler(puvodni);
}

THlaseni::THlaseni(QWidget* rodic) : QWidget(rodic) {
  setObjectName(QStringLiteral("Hlaseni"));
  setGeometry(0, 0, 0, 0);
  setFocusPolicy(Qt::NoFocus);
  setAttribute(Qt::WA_TransparentForMouseEvents);
  hide();
}

void THlaseni::oznam(const QString& text) {
  // Hidden and shown again, so that the same reading twice is announced twice.
  hide();
  setAccessibleName(text);
  show();
}

void nastavPristupnost() {
  static const bool hotovo = [] {
    QAccessible::installFactory(&tovarna);
    return true;
  }();
  Q_UNUSED(hotovo);
}

}  // namespace zorvilka::ui

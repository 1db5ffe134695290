// SPDX-FileCopyrightText: 2026 Noxaro developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Accessibility.h"

#include "About.h"
#include "Button.h"
#include "Check.h"
#include "Feld.h"
#include "PictureBox.h"
#include "Twips.h"

#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QMouseEvent>

namespace {

// The about panel's check box is its homepage link: its box lies outside the panel, unseen.
bool isLink(const QWidget *check)
{
    // Walks up every ancestor, not only the direct parent, so a check box placed inside an
    // intermediate widget of the About panel still counts as a link; reaching a null parent ends
    // the walk with false.
    for (const QWidget *w = check->parentWidget(); w; w = w->parentWidget()) {
        if (qobject_cast<const About *>(w))
            return true;
    }
    return false;
}

// A board cell: a button named by its number and content; the name follows every new mark.
class FeldAccessible : public QAccessibleWidget
{
public:
    explicit FeldAccessible(Feld *feld)
        : QAccessibleWidget(feld, QAccessible::Button)
    {
    }

    QString text(QAccessible::Text t) const override
    {
        const auto *feld = static_cast<const Feld *>(widget());
        // The name is rebuilt from the cell's current index and value on each query, so nothing is
        // cached; the NameChanged event connected in factory tells clients to ask again. Index 5
        // holding 1 reads "Feld 5: X".
        if (t == QAccessible::Name)
            return Accessibility::cellName(feld->Index(), feld->Value());
        return QAccessibleWidget::text(t);
    }
};

// A toolbar button: a push button named by what it does; pressing it is a click.
class ButtonAccessible : public QAccessibleWidget
{
public:
    explicit ButtonAccessible(Button *button)
        : QAccessibleWidget(button, QAccessible::Button)
    {
        // Registers Click() as the button's controlling signal, so the widgets connected to it can
        // be reported among the button's relations.
        addControllingSignal(QStringLiteral("Click()"));
    }

    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString &action) override
    {
        // Emits the button's Click signal directly; any action name other than press is ignored.
        if (action == pressAction())
            emit static_cast<Button *>(widget())->Click();
    }
};

// A check box by its caption and checked state, or a link by its caption. Its action is a
// click on the caption.
class CheckAccessible : public QAccessibleWidget
{
public:
    explicit CheckAccessible(Check *check)
        : QAccessibleWidget(check, isLink(check) ? QAccessible::Link : QAccessible::CheckBox)
    {
    }

    QString text(QAccessible::Text t) const override
    {
        // An accessibleName set on the widget wins; only when it is empty does the drawn caption
        // serve as the name.
        if (t == QAccessible::Name && widget()->accessibleName().isEmpty())
            return static_cast<const Check *>(widget())->Caption();
        return QAccessibleWidget::text(t);
    }

    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        // The role was fixed at construction by isLink, so a box never turns into a link later.
        // Only value 1 reads as checked; 0 or any other value reads unchecked.
        if (role() == QAccessible::CheckBox) {
            s.checkable = true;
            s.checked = static_cast<const Check *>(widget())->Value() == 1;
        } else {
            s.linked = true;
        }
        return s;
    }

    QStringList actionNames() const override
    {
        // One action per role: toggle for a check box, press for a link, and doAction accepts only
        // that name.
        return {role() == QAccessible::CheckBox ? toggleAction() : pressAction()};
    }
    void doAction(const QString &action) override
    {
        // Both roles take the same synthetic click on the caption, so the Check's own mouse
        // handling decides the outcome.
        if (actionNames().contains(action))
            Accessibility::clickCaption(static_cast<Check *>(widget()));
    }
};

// The title picture is a graphic with a name; the masks under the board are decoration.
class PictureAccessible : public QAccessibleWidget
{
public:
    explicit PictureAccessible(QWidget *picture)
        : QAccessibleWidget(picture, QAccessible::Graphic)
    {
    }

    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        // An unnamed picture is reported invisible so clients skip it; giving it an accessible
        // name makes it show up.
        if (widget()->accessibleName().isEmpty())
            s.invisible = true;
        return s;
    }
};

// The main window: a window whose children are its controls, without the unnamed masks under
// them, which only paint the background.
class WindowAccessible : public QAccessibleWidget
{
public:
    explicit WindowAccessible(QWidget *window)
        : QAccessibleWidget(window, QAccessible::Window)
    {
    }

    int childCount() const override { return int(shownChildren().size()); }
    QAccessibleInterface *child(int index) const override
    {
        // The filtered list is rebuilt on every call, and childCount, child and indexOfChild all
        // use it, so their indices agree; an index out of range gives nullptr.
        const QList<QAccessibleInterface *> children = shownChildren();
        return index >= 0 && index < children.size() ? children.at(index) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface *child) const override
    {
        return int(shownChildren().indexOf(const_cast<QAccessibleInterface *>(child)));
    }

private:
    QList<QAccessibleInterface *> shownChildren() const
    {
        QList<QAccessibleInterface *> children;
        for (int i = 0; i < QAccessibleWidget::childCount(); ++i) {
            QAccessibleInterface *child = QAccessibleWidget::child(i);
            // Drops only children that are both Graphic and nameless, the background masks; a
            // named picture and every other role stay listed.
            if (child
                && !(child->role() == QAccessible::Graphic
                     && child->text(QAccessible::Name).isEmpty()))
                children.append(child);
        }
        return children;
    }
};

void notify(QObject *object, QAccessible::Event type)
{
    QAccessibleEvent event(object, type);
    QAccessible::updateAccessibility(&event);
}

// Chosen by class name; nullptr lets Qt fall back to its own interfaces. Each connection uses the
// widget itself as context, so it ends when the widget is destroyed.
QAccessibleInterface *factory(const QString &className, QObject *object)
{
    if (className == QLatin1String("Feld")) {
        auto *feld = static_cast<Feld *>(object);
        QObject::connect(feld, &Feld::ValueChanged, feld,
                         [feld] { notify(feld, QAccessible::NameChanged); });
        return new FeldAccessible(feld);
    }
    if (className == QLatin1String("Button"))
        return new ButtonAccessible(static_cast<Button *>(object));
    if (className == QLatin1String("Check")) {
        auto *check = static_cast<Check *>(object);
        QObject::connect(check, &Check::ValueChanged, check, [check] {
            // The event names only which flag changed, not its new value; clients read the value
            // back through CheckAccessible::state().
            QAccessible::State changed;
            changed.checked = true;
            QAccessibleStateChangeEvent event(check, changed);
            QAccessible::updateAccessibility(&event);
        });
        QObject::connect(check, &Check::CaptionChanged, check,
                         [check] { notify(check, QAccessible::NameChanged); });
        return new CheckAccessible(check);
    }
    // The two panels over the board are panes named by the toolbar button that shows them.
    if (className == QLatin1String("Optionen") || className == QLatin1String("About"))
        return new QAccessibleWidget(static_cast<QWidget *>(object), QAccessible::Pane);
    if (className == QLatin1String("frmMain"))
        return new WindowAccessible(static_cast<QWidget *>(object));
    if (className == QLatin1String("PictureBox"))
        return new PictureAccessible(static_cast<QWidget *>(object));
    return nullptr;
}

} // namespace

namespace Accessibility {

void install()
{
    // The function-local flag turns repeated calls into no-ops, so the factory is never installed
    // twice by this function.
    static bool installed = false;
    if (installed)
        return;
    installed = true;
    QAccessible::installFactory(factory);
}

QString cellName(int index, int mark)
{
    // Mark 1 is X, 2 is O, anything else "leer"; cellName(3, 2) gives "Feld 3: O".
    const QString content = mark == 1   ? QStringLiteral("X")
                            : mark == 2 ? QStringLiteral("O")
                                        : QStringLiteral("leer");
    return QStringLiteral("Feld %1: %2").arg(index).arg(content);
}

void clickCaption(Check *check)
{
    // The position is in the check's own coordinates; the global point is mapped from it so both
    // events carry a matching pair.
    const QPointF local(check->captionPoint());
    const QPointF global = check->mapToGlobal(local);
    QMouseEvent press(QEvent::MouseButtonPress, local, global, Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QCoreApplication::sendEvent(check, &press);
    // The release reports NoButton as still held because the left button has just been let go;
    // sendEvent delivers both synchronously, so the click is done on return.
    QMouseEvent release(QEvent::MouseButtonRelease, local, global, Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QCoreApplication::sendEvent(check, &release);
}

void announce(QWidget *window, const QString &text)
{
    // The text stays as the window's description until the next announce; the Alert event makes
    // clients read it now.
    window->setAccessibleDescription(text);
    notify(window, QAccessible::Alert);
}

} // namespace Accessibility

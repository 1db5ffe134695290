// SPDX-FileCopyrightText: 2026 Noxaro developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Writes pictures of the controls' looks for a person to compare by eye: button-states.png (the
// X button flat, hovered and pressed, each at pixel ratios 1 and 2) and check-states.png (the
// check box unchecked and checked in the system colours and on black as on the options panel,
// and its hand pointer). Usage: noxaro-sheets [folder], by default the current one; it runs on
// any platform plug-in, QT_QPA_PLATFORM=offscreen included.

#include "Button.h"
#include "Check.h"

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QTextStream>

#include <cstdio>
#include <utility>

namespace {

constexpr int Scale = 4;
constexpr int Gap = 8;

// Moves the pointer onto the button, or presses it there, as the window would tell it.
void sendMouse(Button &button, QEvent::Type type, Qt::MouseButton changed, Qt::MouseButtons held)
{
    const QPointF at(button.width() / 2.0, button.height() / 2.0);
    QMouseEvent event(type, at, button.mapToGlobal(at), changed, held, Qt::NoModifier);
    QApplication::sendEvent(&button, &event);
}

QImage buttonSheet()
{
    QWidget window;
    window.resize(60, 60);
    auto *button = new Button(&window);
    button->setGeometry(10, 10, 26, 26);
    button->setPictureFlat(QStringLiteral(":/noxaro/buttons/x-flat.svg"));
    button->setPictureHover(QStringLiteral(":/noxaro/buttons/x-hover.svg"));
    window.show();

    QList<QImage> states;
    const auto capture = [&] {
        for (const qreal ratio : {1.0, 2.0}) {
            QImage image(button->size() * ratio, QImage::Format_ARGB32);
            image.setDevicePixelRatio(ratio);
            button->render(&image);
            states << image;
        }
    };
    capture();
    sendMouse(*button, QEvent::MouseMove, Qt::NoButton, Qt::NoButton);
    capture();
    sendMouse(*button, QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton);
    capture();
    sendMouse(*button, QEvent::MouseButtonRelease, Qt::LeftButton, Qt::NoButton);

    const QSize cell = button->size() * Scale;
    QImage sheet(int(states.size()) * (cell.width() + Gap) - Gap, cell.height(),
                 QImage::Format_ARGB32);
    sheet.fill(Qt::white);
    QPainter painter(&sheet);
    for (int i = 0; i < states.size(); ++i)
        painter.drawImage(QRect(QPoint(i * (cell.width() + Gap), 0), cell), states.at(i));
    return sheet;
}

QImage checkSheet()
{
    QWidget window;
    window.resize(300, 60);
    const QSize size(130, 15);
    const auto make = [&](bool dark, int value) {
        auto *check = new Check(&window);
        check->setCaption(QStringLiteral("Statistik löschen"));
        check->setValue(value);
        if (dark) {
            check->setBackColor(0);
            check->setForeColor(0x00FFFFFF);
            check->setCheckBackColor(0x00FFFFFF);
        }
        check->resize(size);
        return check;
    };
    const QList<Check *> checks{make(false, 0), make(false, 1), make(true, 0), make(true, 1)};

    const QSize cell = size * Scale;
    const int pointer = 32 * Scale;
    QImage sheet(2 * cell.width() + Gap, 2 * (cell.height() + Gap) + pointer,
                 QImage::Format_ARGB32);
    sheet.fill(Qt::gray);
    QPainter painter(&sheet);
    for (int i = 0; i < checks.size(); ++i) {
        const QPoint at((i % 2) * (cell.width() + Gap), (i / 2) * (cell.height() + Gap));
        painter.drawImage(QRect(at, cell), checks.at(i)->grab().toImage());
    }
    painter.drawImage(QRect(0, 2 * (cell.height() + Gap), pointer, pointer),
                      checks.first()->cursor().pixmap().toImage());
    return sheet;
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const QStringList arguments = QApplication::arguments();
    if (arguments.size() > 2) {
        std::fputs("usage: noxaro-sheets [folder]\n", stderr);
        return 2;
    }
    const QDir folder(arguments.size() == 2 ? arguments.at(1) : QDir::currentPath());
    int result = 0;
    for (const auto &[name, sheet] :
         {std::pair{QStringLiteral("button-states.png"), buttonSheet()},
          std::pair{QStringLiteral("check-states.png"), checkSheet()}}) {
        const QString path = folder.filePath(name);
        if (sheet.save(path)) {
            QTextStream(stdout) << path << '\n';
        } else {
            QTextStream(stderr) << "noxaro-sheets: cannot write " << path << '\n';
            result = 1;
        }
    }
    return result;
}

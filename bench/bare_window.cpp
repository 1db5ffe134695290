// SPDX-FileCopyrightText: 2026 Noxaro developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The yardstick of bench/startup: the least a Qt 6 Widgets program does to show a window of
// the game's size (217 x 246 pixels), with nothing in it.

#include <QApplication>
#include <QWidget>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QWidget window;
    window.setFixedSize(217, 246);
    window.show();
    return QApplication::exec();
}

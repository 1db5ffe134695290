// SPDX-FileCopyrightText: 2026 Noxaro developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class Check;
class QWidget;

// German names, roles and states for assistive technology. The program's controls are drawn by
// the program itself, so Qt would only see unnamed, role-less widgets; the interfaces made here
// name the cells by number and content, the toolbar's buttons and pictures by their purpose and
// the check boxes by caption and checked state.
namespace Accessibility {

// Installs the interface factory; safe to call more than once.
void install();

// The accessible name of cell `index` (1 to 9) holding `mark`: "Feld 5: X", "Feld 5: leer".
QString cellName(int index, int mark);

// A left click on a check box's caption, delivered as the mouse's press and release: keys and
// assistive technology operate a check box through the very path of a click.
void clickCaption(Check *check);

// Tells assistive technology the end of a game: the window's description becomes `text` and an
// alert is raised on it.
void announce(QWidget *window, const QString &text);

} // namespace Accessibility

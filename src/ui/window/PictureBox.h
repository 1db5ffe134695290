// SPDX-FileCopyrightText: 2026 Noxaro developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "SvgPicture.h"

#include <QWidget>

// A borderless picture box: a surface in the window's background colour with an optional
// picture drawn at its own size from the top-left corner. It handles no input of its own; the
// window watches the one box that moves it.
class PictureBox : public QWidget
{
    Q_OBJECT

public:
    explicit PictureBox(QWidget *parent = nullptr);

    void setPicture(const SvgPicture &picture);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    SvgPicture m_picture;
};

// SPDX-FileCopyrightText: 2026 Noxaro developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "frmMain.h"

#include "Accessibility.h"
#include "Button.h"
#include "Feld.h"
#include "Game.h"
#include "KeyboardControl.h"
#include "MouseArgs.h"
#include "PictureBox.h"
#include "PropertyBag.h"
#include "QTimerTickers.h"
#include "SetTopMost.h"
#include "SvgPicture.h"
#include "SystemColor.h"
#include "Twips.h"
#include "WindowStates.h"

#include <QCloseEvent>
#include <QMouseEvent>
#include <QScreen>
#include <QTimer>
#include <QWindow>

#include <algorithm>
#include <chrono>

namespace {

// Toolbar and board geometry in twips.
constexpr int Margin = 75;
constexpr int ToolbarSize = 390;
constexpr int BoardTop = 525;
constexpr int BoardSize = 3090;
constexpr int CellSize = 990;
constexpr int CellPitch = 1050;
// The move mask is the size of the whole window including the frame the window once had;
// the part outside the client area is simply cut off.
constexpr int MoveMaskWidth = 3345;
constexpr int MoveMaskHeight = 3750;
// The entrance of either panel advances every 15 ms.
constexpr std::chrono::milliseconds PanelTick{15};

constexpr qint16 LeftButton = 1;
// How long after a press the window manager has to take a move it accepted, in the window
// system's milliseconds, before the window follows the pointer itself.
constexpr quint64 SystemMoveGraceMs = 300;

} // namespace

frmMain::frmMain(const Services &services, QWidget *parent)
    // A plain window rather than a tool window: under some window managers Qt keeps a stale
    // position for a frameless tool window, and some list it in the taskbar all the same. The
    // window asks to stay out of the taskbar and pager itself (see showEvent).
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint),
      m_settings(services.store),
      m_startMove(services.startMove)
{
    if (!m_startMove)
        m_startMove = [](QWindow *window) { return window && window->startSystemMove(); };
    // Before any control exists: an interface made for a control is kept for its whole life.
    Accessibility::install();
    setFixedSize(Twips::toPixels(ClientWidth), Twips::toPixels(ClientHeight));
    // The window paints its own background: the button-face colour shows in every gap.
    setAutoFillBackground(true);

    createControls();
    std::array<Cell *, 9> cells{};
    std::copy(m_feld.begin(), m_feld.end(), cells.begin());
    m_tickers = std::make_unique<QTimerTickers>();
    m_game =
        std::make_unique<Game>(cells, m_settings, services.random, services.beeper, *m_tickers);
    m_game->setPanels(m_optionen.get(), m_about.get());
    connectControls();
    m_keyboard = std::make_unique<KeyboardControl>(KeyboardControl::Controls{
        this, m_feld, m_btnExit, m_btnX, m_btnO, m_btnOptionen, m_btnInfo,
        [this] { return m_optionen->panelVisible(); }, [this] { return m_about->panelVisible(); }});

    if (const QScreen *screen = this->screen())
        move(screen->availableGeometry().center() - rect().center());
    Form_Load();
}

frmMain::~frmMain() = default;

void frmMain::createControls()
{
    // Created from the bottom of the stack to the top: a later sibling lies over an earlier one.
    m_picMoveMask = new PictureBox(this);
    m_picMoveMask->setGeometry(Twips::rect(0, 0, MoveMaskWidth, MoveMaskHeight));
    m_picMoveMask->installEventFilter(this);

    m_picGridMask = new PictureBox(this);
    m_picGridMask->setGeometry(Twips::rect(Margin, BoardTop, BoardSize, BoardSize));

    const PropertyBag saved;
    for (int i = 0; i < 9; ++i) {
        auto *cell = new Feld(this);
        cell->setIndex(i + 1);
        // Every cell of the board is restored from its saved properties, which hides its outline.
        cell->ReadProperties(saved);
        cell->setGeometry(Twips::rect(Margin + CellPitch * (i % 3), BoardTop + CellPitch * (i / 3),
                                      CellSize, CellSize));
        m_feld[std::size_t(i)] = cell;
    }

    // Both panels lie over the board, the options panel above the about panel, and both under
    // the toolbar; they come into being hidden, whenever the game first needs them.
    m_about = std::make_unique<DeferredPanel<GamePanel, About>>([this] {
        auto *about = new About(this);
        QWidget *above = m_picture1;
        if (m_optionen->isCreated())
            above = m_optionen->panel();
        placePanel(about, about->Timer1(), above);
        return about;
    });
    m_optionen = std::make_unique<DeferredOptionen>([this] {
        auto *optionen = new Optionen(m_settings, this);
        placePanel(optionen, optionen->Timer1(), m_picture1);
        return optionen;
    });

    m_picture1 = new PictureBox(this);
    m_picture1->setGeometry(Twips::rect(1395, Margin, 885, ToolbarSize));
    m_picture1->setPicture(SvgPicture(QStringLiteral(":/noxaro/title.svg")));

    m_btnExit = createButton(QStringLiteral("exit"), Margin);
    m_btnX = createButton(QStringLiteral("x"), 525);
    m_btnO = createButton(QStringLiteral("o"), 975);
    m_btnOptionen = createButton(QStringLiteral("optionen"), 2325);
    m_btnInfo = createButton(QStringLiteral("info"), 2775);
}

void frmMain::placePanel(QWidget *panel, QTimer *timer1, QWidget *below)
{
    // Both panels cover the board exactly.
    panel->setGeometry(Twips::rect(Margin, BoardTop, BoardSize, BoardSize));
    timer1->setInterval(PanelTick);
    panel->hide();
    panel->stackUnder(below);
}

Button *frmMain::createButton(const QString &picture, int left)
{
    auto *button = new Button(this);
    button->setGeometry(Twips::rect(left, Margin, ToolbarSize, ToolbarSize));
    const QString path = QStringLiteral(":/noxaro/buttons/%1-%2.svg");
    button->setPictureFlat(path.arg(picture, QStringLiteral("flat")));
    button->setPictureHover(path.arg(picture, QStringLiteral("hover")));
    return button;
}

void frmMain::connectControls()
{
    Game *game = m_game.get();
    for (Feld *cell : m_feld) {
        const auto index = qint16(cell->Index());
        connect(cell, &Feld::Click, game, [game, index] { game->Feld_Click(index); });
        connect(cell, &Feld::MouseDown, game,
                [game, index](qint16 Button, qint16 Shift, float X, float Y) {
                    game->Feld_MouseDown(index, Button, Shift, X, Y);
                });
        connect(cell, &Feld::MouseUp, game,
                [game, index](qint16 Button, qint16 Shift, float X, float Y) {
                    game->Feld_MouseUp(index, Button, Shift, X, Y);
                });
    }
    connect(m_btnExit, &Button::Click, this, &frmMain::btnExit_Click);
    connect(m_btnX, &Button::Click, game, &Game::btnX_Click);
    connect(m_btnO, &Button::Click, game, &Game::btnO_Click);
    connect(m_btnOptionen, &Button::Click, game, &Game::btnOptionen_Click);
    connect(m_btnInfo, &Button::Click, game, &Game::btnInfo_Click);

    // A game's end is announced to assistive technology.
    connect(game, &Game::GameEnded, this, [this](Mark winner) {
        const GameState &state = m_game->state();
        QString result = QStringLiteral("Unentschieden");
        if (winner == state.ComputerMark)
            result = QStringLiteral("Verloren");
        else if (winner != Marks::Empty)
            result = QStringLiteral("Gewonnen");
        Accessibility::announce(this, result);
    });
    // The result stands until a cell is emptied or played in a game that goes on.
    for (Feld *cell : m_feld) {
        connect(cell, &Feld::ValueChanged, this, [this] {
            if (!m_game->state().GameOver && m_game->CountMarks() < 9
                && !accessibleDescription().isEmpty())
                setAccessibleDescription(QString());
        });
    }
}

void frmMain::describeControls()
{
    setAccessibleName(QStringLiteral("Noxaro"));
    m_picture1->setAccessibleName(QStringLiteral("Noxaro"));

    // The keys and the side swap, which nothing on screen shows, are named in the tooltips.
    const QString swapHint = QStringLiteral(
        "\nNach einem Spiel tauscht ein Rechtsklick aufs Brett oder die Taste N die Seiten.");
    struct Description
    {
        Button *button;
        const char *name;
        QString toolTip;
    };
    const Description descriptions[] = {
        {m_btnExit, "Beenden", QStringLiteral("Beenden (Strg+Q)")},
        {m_btnX, "Neues Spiel als X", QStringLiteral("Neues Spiel als X (Taste X)") + swapHint},
        {m_btnO, "Neues Spiel als O – der Computer beginnt",
         QStringLiteral("Neues Spiel als O – der Computer beginnt (Taste O)") + swapHint},
        {m_btnOptionen, "Optionen und Statistik",
         QStringLiteral("Optionen und Statistik (Esc schließt sie)")},
        {m_btnInfo, "Info", QStringLiteral("Info (Esc schließt sie)")},
    };
    for (const Description &description : descriptions) {
        description.button->setAccessibleName(QString::fromUtf8(description.name));
        description.button->setToolTip(description.toolTip);
    }
}

void frmMain::Form_Load()
{
    m_game->setComputerMark(Marks::O);
    const quint32 fadeColor = SystemColor::fromQColor(palette().color(QPalette::Window));
    SetTopMost(this, true);
    m_game->ReadSettings();
    // The same colour as FadeColor, but named as the system colour rather than as RGB.
    for (Feld *cell : m_feld)
        cell->setBackColor(SystemColor::ButtonFace);
    m_game->beginFade(fadeColor);
}

void frmMain::Form_Resize()
{
    const Qt::WindowStates state = windowState();
    if (state & Qt::WindowMinimized) {
        setWindowTitle(QStringLiteral("Noxaro"));
    } else if (state & Qt::WindowMaximized) {
        // The window has no maximised state; the state change this causes takes the normal branch.
        setWindowState(state & ~Qt::WindowMaximized);
    } else {
        setWindowTitle(QString());
        // Without a frame the outer height is the client height.
        setFixedHeight(Twips::toPixels(ClientHeight));
    }
}

void frmMain::Form_Unload()
{
    emit unloaded();
}

void frmMain::picMoveMask_MouseDown(qint16 Button, qint16, float X, float Y)
{
    if (Button != LeftButton)
        return;
    m_heldAt = m_picMoveMask->mapTo(this, QPointF(X, Y) / Twips::PerPixel);
    m_systemMoveStarted.reset();
    if (m_startMove(windowHandle()))
        m_systemMoveStarted = m_pressTime;
}

void frmMain::followPointer(const QMouseEvent &event)
{
    // Placed from the pointer's screen position alone, which the window system reports exactly,
    // and never from the window position Qt believes: a stale belief cannot fling the window,
    // and the held point stays under the pointer, so the window moves by exactly the drag.
    move((event.globalPosition() - *m_heldAt).toPoint());
}

void frmMain::btnExit_Click()
{
    close();
}

void frmMain::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange)
        Form_Resize();
}

void frmMain::closeEvent(QCloseEvent *event)
{
    // A tool window does not end the application when it closes; the window ends it itself.
    event->accept();
    Form_Unload();
}

bool frmMain::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_picMoveMask && event->type() == QEvent::MouseButtonPress) {
        const auto *press = static_cast<QMouseEvent *>(event);
        m_pressTime = press->timestamp();
        const QPointF twips = press->position() * Twips::PerPixel;
        picMoveMask_MouseDown(MouseArgs::buttonMask(press->button()),
                              MouseArgs::shiftMask(press->modifiers()), float(twips.x()),
                              float(twips.y()));
        return true;
    }
    const bool moveOrRelease =
        event->type() == QEvent::MouseMove || event->type() == QEvent::MouseButtonRelease;
    if (watched == m_picMoveMask && m_heldAt && moveOrRelease) {
        const auto *mouse = static_cast<QMouseEvent *>(event);
        // A move without the left button: its release went elsewhere, and the drag is over.
        if (!mouse->buttons().testFlag(Qt::LeftButton) && event->type() == QEvent::MouseMove) {
            m_heldAt.reset();
            return false;
        }
        // A window manager that took the move grabs the pointer, and no further move of this
        // drag comes here. Moves that still come, well after the press, show that none did
        // (some accept the request and do nothing); those just after the press may only have
        // come before its grab, and following them would race the window manager's own move.
        const bool systemMoving =
            m_systemMoveStarted && mouse->timestamp() - *m_systemMoveStarted < SystemMoveGraceMs;
        if (!systemMoving)
            followPointer(*mouse);
        if (event->type() == QEvent::MouseButtonRelease && mouse->button() == Qt::LeftButton)
            m_heldAt.reset();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void frmMain::setVisible(bool visible)
{
    if (!visible || m_controlsShown) {
        QWidget::setVisible(visible);
        return;
    }
    // Showing, disabling or naming a control starts Qt's accessibility bridge, which connects to
    // the session bus and waits for its answer. Before the map, that wait would hold back the
    // window itself; so the window is mapped empty, and its controls are shown and described
    // right after, before the event loop paints the first frame.
    QWidgetList controls;
    for (QWidget *control : findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        if (!control->testAttribute(Qt::WA_WState_ExplicitShowHide)) {
            control->hide();
            controls.append(control);
        }
    }
    QWidget::setVisible(true);
    m_controlsShown = true;
    for (QWidget *control : controls)
        control->show();
    m_picture1->setEnabled(false);
    describeControls();
}

void frmMain::showEvent(QShowEvent *event)
{
    // Before the window is mapped: the window system reads these states when it maps it.
    WindowStates::askToSkipTaskbarAndPager(this);
    QWidget::showEvent(event);
}

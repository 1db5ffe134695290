// SPDX-FileCopyrightText: 2026 Noxaro developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "KeyArgs.h"

#include <QKeyEvent>
#include <QTest>

// Data-driven test of KeyArgs. Each row builds a QKeyEvent from a Qt key, modifiers and typed
// text, then checks the key code and the character number that KeyArgs derives from it.
class TestKeyArgs : public QObject
{
    Q_OBJECT

private slots:
    void codesAndCharacters_data();
    void codesAndCharacters();
};

// keyCode is the expected key number and keyAscii the expected character number; 0 in either
// column means the row expects none.
void TestKeyArgs::codesAndCharacters_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("keyCode");
    QTest::addColumn<int>("keyAscii");

    // With the keypad modifier, digits get 96 plus the digit (keypad 0 gives 96, keypad 9 gives
    // 105) and the operators get codes from 106 to 111. keyAscii stays the character itself, so
    // '9' gives 57 and '*' gives 42.
    const Qt::KeyboardModifiers none;
    const Qt::KeyboardModifiers keypad(Qt::KeypadModifier);
    // A letter's code is that of its capital, whatever case is typed: 'q' gives 81 with keyAscii
    // 113, and Shift+Z gives 90 for both.
    QTest::newRow("letter q") << int(Qt::Key_Q) << none << "q" << 81 << 113;
    QTest::newRow("shift Z") << int(Qt::Key_Z) << Qt::KeyboardModifiers(Qt::ShiftModifier) << "Z"
                             << 90 << 90;
    QTest::newRow("digit 0") << int(Qt::Key_0) << none << "0" << 48 << 48;
    QTest::newRow("keypad 0") << int(Qt::Key_0) << keypad << "0" << 96 << 48;
    QTest::newRow("keypad 9") << int(Qt::Key_9) << keypad << "9" << 105 << 57;
    QTest::newRow("keypad *") << int(Qt::Key_Asterisk) << keypad << "*" << 106 << 42;
    QTest::newRow("keypad +") << int(Qt::Key_Plus) << keypad << "+" << 107 << 43;
    QTest::newRow("keypad -") << int(Qt::Key_Minus) << keypad << "-" << 109 << 45;
    QTest::newRow("keypad decimal comma") << int(Qt::Key_Comma) << keypad << "," << 110 << 44;
    QTest::newRow("keypad /") << int(Qt::Key_Slash) << keypad << "/" << 111 << 47;
    // Keypad Enter stays outside the keypad range and gives 13 for both numbers, the same as its
    // carriage-return text.
    QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << keypad << "\r" << 13 << 13;
    // The punctuation keys have codes of their own; their characters' numbers belong to other
    // keys ('-' 45 is Insert, '.' 46 Delete, ',' 44 Print).
    QTest::newRow("plus key") << int(Qt::Key_Plus) << none << "+" << 187 << 43;
    QTest::newRow("comma key") << int(Qt::Key_Comma) << none << "," << 188 << 44;
    QTest::newRow("minus key") << int(Qt::Key_Minus) << none << "-" << 189 << 45;
    QTest::newRow("period key") << int(Qt::Key_Period) << none << "." << 190 << 46;
    // Keys whose character numbers match other keys' codes get code 0 and keep only keyAscii, as
    // '%' 37 and '#' 35 do here.
    QTest::newRow("percent is not left arrow") << int(Qt::Key_Percent) << none << "%" << 0 << 37;
    QTest::newRow("number sign is not End") << int(Qt::Key_NumberSign) << none << "#" << 0 << 35;
    // A character above 127 still gets a keyAscii (ä gives 228), but no key code.
    QTest::newRow("umlaut has no code")
        << int(Qt::Key_Adiaeresis) << none << QString(QChar(0xE4)) << 0 << 228;
    // A key with no text gives keyAscii 0. Delete and Backspace type a control character, so their
    // keyAscii is that character's number (127 and 8).
    QTest::newRow("Insert") << int(Qt::Key_Insert) << none << "" << 45 << 0;
    QTest::newRow("Delete") << int(Qt::Key_Delete) << none << "\x7f" << 46 << 127;
    QTest::newRow("Backspace") << int(Qt::Key_Backspace) << none << "\b" << 8 << 8;
    // Backtab, sent with Shift, reports code 9 and, having no text, keyAscii 0.
    QTest::newRow("Backtab") << int(Qt::Key_Backtab) << Qt::KeyboardModifiers(Qt::ShiftModifier)
                             << "" << 9 << 0;
    QTest::newRow("Clear") << int(Qt::Key_Clear) << none << "" << 12 << 0;
    QTest::newRow("Print") << int(Qt::Key_Print) << none << "" << 44 << 0;
    QTest::newRow("NumLock") << int(Qt::Key_NumLock) << none << "" << 144 << 0;
    QTest::newRow("ScrollLock") << int(Qt::Key_ScrollLock) << none << "" << 145 << 0;
    // A modifier key pressed alone carries its own modifier flag and still reports its own code,
    // 17.
    QTest::newRow("Control") << int(Qt::Key_Control) << Qt::KeyboardModifiers(Qt::ControlModifier)
                             << "" << 17 << 0;
    QTest::newRow("F24") << int(Qt::Key_F24) << none << "" << 135 << 0;
    // A key outside the mapped set, such as a media key, gives 0 for both numbers.
    QTest::newRow("media key") << int(Qt::Key_VolumeUp) << none << "" << 0 << 0;
    // Unlike ä, the euro sign gives keyAscii 0, while Alt+E still reports E's code 69.
    QTest::newRow("euro sign types nothing")
        << int(Qt::Key_E) << Qt::KeyboardModifiers(Qt::AltModifier) << QString(QChar(0x20AC)) << 69
        << 0;
    // Text longer than one character yields no keyAscii, and an unknown key yields no code.
    QTest::newRow("two characters type nothing") << int(Qt::Key_unknown) << none << "ab" << 0 << 0;
}

// Each row checks both numbers on a press, then only the code on a release built from the same
// arguments.
void TestKeyArgs::codesAndCharacters()
{
    QFETCH(int, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(QString, text);
    QFETCH(int, keyCode);
    QFETCH(int, keyAscii);

    const QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
    QCOMPARE(int(KeyArgs::keyCode(press)), keyCode);
    QCOMPARE(int(KeyArgs::keyAscii(press)), keyAscii);
    // A release reports the same code as its press.
    const QKeyEvent release(QEvent::KeyRelease, key, modifiers, text);
    QCOMPARE(int(KeyArgs::keyCode(release)), keyCode);
}

// No application object is created, because the test only builds and inspects QKeyEvent objects.
QTEST_APPLESS_MAIN(TestKeyArgs)
#include "test_keyargs.moc"

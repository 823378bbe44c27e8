// The ways a pilot puts text into an entry box, as window tests drive them: typed keys, the keypad,
// Ctrl+V as the X server sends it and the context menu's Paste.
#pragma once

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QTest>
#include <string>

#include "ui/controls.h"

enum class EntryWay { Typed, Keypad, CtrlV, MenuPaste };

inline const char* EntryWayName(EntryWay way) {
    switch (way) {
    case EntryWay::Typed:
        return "typed";
    case EntryWay::Keypad:
        return "keypad";
    case EntryWay::CtrlV:
        return "Ctrl+V";
    default:
        return "menu Paste";
    }
}

constexpr EntryWay EveryEntryWay[] = {EntryWay::Typed, EntryWay::Keypad, EntryWay::CtrlV,
                                      EntryWay::MenuPaste};

// Puts the text in place of the box's whole text, the way given. Typed text goes key by key; on the keypad
// every key carries the keypad modifier (a comma-decimal keyboard's decimal key types ","). A paste takes
// the text from the clipboard.
inline void EnterText(ui::TextBox& box, EntryWay way, const std::string& text) {
    QWidget* widget = box.Widget();
    box.SetFocus();
    box.SelectAll();
    switch (way) {
    case EntryWay::Typed:
        QTest::keyClicks(widget, QString::fromStdString(text));
        break;
    case EntryWay::Keypad:
        for (char c : text)
            QTest::keyClick(widget, c, Qt::KeypadModifier);
        break;
    case EntryWay::CtrlV: {
        QGuiApplication::clipboard()->setText(QString::fromStdString(text));
        // The X server's Ctrl+V: key V with Control, and the control code 22 as its text.
        QKeyEvent press(QEvent::KeyPress, Qt::Key_V, Qt::ControlModifier, QStringLiteral("\x16"));
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_V, Qt::ControlModifier, QStringLiteral("\x16"));
        QApplication::sendEvent(widget, &press);
        QApplication::sendEvent(widget, &release);
        break;
    }
    case EntryWay::MenuPaste: {
        QGuiApplication::clipboard()->setText(QString::fromStdString(text));
        const QPoint inside(widget->width() / 2, widget->height() / 2);
        QContextMenuEvent event(QContextMenuEvent::Mouse, inside, widget->mapToGlobal(inside));
        QApplication::sendEvent(widget, &event);
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu) {
            ADD_FAILURE() << "no context menu";
            return;
        }
        auto* paste = menu->findChild<QAction*>(QStringLiteral("edit-paste"));
        if (!paste) {
            ADD_FAILURE() << "no Paste in the context menu";
        } else {
            paste->trigger();
        }
        menu->close();
        QApplication::processEvents();
        break;
    }
    }
}

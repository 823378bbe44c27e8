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
// Opens the box's context menu and chooses the entry that `isEntry` names as a pilot does: the click closes
// the menu, which gives the focus back to the box, and then runs the entry's command.
template <class IsEntry> void ChooseFromContextMenu(ui::TextBox& box, IsEntry isEntry) {
    QWidget* widget = box.Widget();
    const QPoint inside(widget->width() / 2, widget->height() / 2);
    QContextMenuEvent event(QContextMenuEvent::Mouse, inside, widget->mapToGlobal(inside));
    QApplication::sendEvent(widget, &event);
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    if (!menu) {
        ADD_FAILURE() << "no context menu";
        return;
    }
    QAction* chosen = nullptr;
    for (QAction* action : menu->actions())
        if (isEntry(action)) chosen = action;
    if (!chosen || !chosen->isEnabled()) {
        ADD_FAILURE() << "no such entry in the context menu, or not enabled";
        menu->close();
    } else {
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(chosen).center());
    }
    QApplication::processEvents();
    if (QApplication::activePopupWidget() == menu) {
        ADD_FAILURE() << "the context menu stayed open";
        menu->close();
    }
}

// The context menu's entry that reads so ("Copy", "Cut", "Paste", "Select All"), its access key aside.
inline void ChooseFromContextMenu(ui::TextBox& box, const char* name) {
    ChooseFromContextMenu(box, [name](QAction* action) {
        return action->text().remove(QChar('&')).section(QChar('\t'), 0, 0) == QLatin1String(name);
    });
}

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
    case EntryWay::MenuPaste:
        QGuiApplication::clipboard()->setText(QString::fromStdString(text));
        ChooseFromContextMenu(
            box, [](QAction* action) { return action->objectName() == QLatin1String("edit-paste"); });
        break;
    }
}

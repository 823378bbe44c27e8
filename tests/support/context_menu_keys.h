// A box's context menu as a pilot without a mouse reaches it: Shift+F10 opens it, the arrows pick an entry
// and Enter chooses it.
#pragma once

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QStringList>
#include <QTest>
#include <gtest/gtest.h>

// The entry as it reads, its access key and shortcut aside ("&Undo\tCtrl+Z" reads "Undo").
inline QString EntryName(const QAction* action) {
    return action->text().remove(QChar('&')).section(QChar('\t'), 0, 0);
}

// Shift+F10 in the widget; the menu it opened, or null.
inline QMenu* OpenContextMenuByKeys(QWidget* widget) {
    QTest::keyClick(widget, Qt::Key_F10, Qt::ShiftModifier);
    return qobject_cast<QMenu*>(QApplication::activePopupWidget());
}

inline QStringList EntryNames(const QMenu* menu) {
    QStringList names;
    for (const QAction* action : menu->actions())
        if (!action->isSeparator()) names << EntryName(action);
    return names;
}

// Picks the entry with the Down arrow and chooses it with Enter; fails when the entry is not there or not
// enabled (the arrows pass over a disabled entry).
inline void ChooseByKeys(QMenu* menu, const char* name) {
    const int count = static_cast<int>(menu->actions().size());
    for (int step = 0; step <= count && !(menu->activeAction() && EntryName(menu->activeAction()) == name);
         ++step)
        QTest::keyClick(menu, Qt::Key_Down);
    if (!menu->activeAction() || EntryName(menu->activeAction()) != name) {
        ADD_FAILURE() << "no enabled entry " << name << " in the context menu";
        menu->close();
        return;
    }
    QTest::keyClick(menu, Qt::Key_Return);
    QApplication::processEvents();
    if (QApplication::activePopupWidget() == menu) {
        ADD_FAILURE() << "the context menu stayed open";
        menu->close();
    }
}

// Qt's keys as the forms' KeyDown and KeyPress events see them, and back.
#pragma once

#include <Qt>

class QKeyEvent;

namespace ui {

// The key code of KeyDown for a Qt key, 0 when it has none.
int KeyCodeOf(int key);
// The character code of KeyPress for a key event, -1 when the key types no character.
int KeyAsciiOf(const QKeyEvent* event);
// The Qt key that types this character, for a replaced KeyAscii.
int QtKeyOf(int ascii);
// The Shift mask of KeyDown for Qt's modifiers.
int ShiftOf(Qt::KeyboardModifiers modifiers);

// What an editing key asks of a text box: undo (Ctrl+Z) or redo (Ctrl+Y, Ctrl+Shift+Z), whatever the
// desktop's own bindings say, and those bindings too.
enum class EditStep { None, Undo, Redo };
EditStep EditStepOf(const QKeyEvent* event);
// Shift+F10, the keyboard's way to a context menu besides the Menu key (which the window system turns into
// a context menu event itself).
bool IsContextMenuKey(const QKeyEvent* event);

} // namespace ui

// Qt's keys as the forms' key events see them.
#include "ui/key_translation.h"

#include <QKeyEvent>

#include "ui/controls.h"

namespace ui {

// Qt's codes for 0–9 and A–Z are their ASCII codes, so digits and letters pass through unchanged.
// F1–F12 keep their offset from F1, so Key_F5 gives KeyCodes::F1 + 4.
int KeyCodeOf(int key) {
    if (key >= Qt::Key_0 && key <= Qt::Key_9) return key;
    if (key >= Qt::Key_A && key <= Qt::Key_Z) return key;
    if (key >= Qt::Key_F1 && key <= Qt::Key_F12) return KeyCodes::F1 + (key - Qt::Key_F1);
    switch (key) {
    case Qt::Key_Backspace:
        return KeyCodes::Back;
    case Qt::Key_Tab:
        return KeyCodes::Tab;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return KeyCodes::Return;
    case Qt::Key_Escape:
        return KeyCodes::Escape;
    case Qt::Key_Space:
        return KeyCodes::Space;
    case Qt::Key_PageUp:
        return KeyCodes::PageUp;
    case Qt::Key_PageDown:
        return KeyCodes::PageDown;
    case Qt::Key_End:
        return KeyCodes::End;
    case Qt::Key_Home:
        return KeyCodes::Home;
    case Qt::Key_Left:
        return KeyCodes::Left;
    case Qt::Key_Up:
        return KeyCodes::Up;
    case Qt::Key_Right:
        return KeyCodes::Right;
    case Qt::Key_Down:
        return KeyCodes::Down;
    case Qt::Key_Insert:
        return KeyCodes::Insert;
    case Qt::Key_Delete:
        return KeyCodes::Delete;
    // Shift, Ctrl and Alt pressed on their own still reach KeyDown, with these fixed codes.
    case Qt::Key_Shift:
        return 16;
    case Qt::Key_Control:
        return 17;
    case Qt::Key_Alt:
        return 18;
    // Any key not named above gives 0, for example a punctuation key or F13.
    default:
        return 0;
    }
}

// Backspace, Return or Enter, and Escape give their control codes whatever text Qt attaches to
// them. Tab, Backtab and Delete give -1, so they never reach KeyPress as characters.
int KeyAsciiOf(const QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_Backspace:
        return 8;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return 13;
    case Qt::Key_Escape:
        return 27;
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Delete:
        return -1;
    default:
        break;
    }
    // A key with no text, such as a lone modifier, types nothing. Text of several UTF-16 units
    // gives only the first, so Shift+A gives 65.
    const QString text = event->text();
    if (text.isEmpty()) return -1;
    return text.at(0).unicode();
}

// Qt has one code per letter, the capital's, so 'b' (98) maps to Key_A + 1, which is Key_B. Other
// printable ASCII from 32 to 126 maps to itself, because Qt's codes match there. Anything else
// becomes Key_unknown.
int QtKeyOf(int ascii) {
    switch (ascii) {
    case 8:
        return Qt::Key_Backspace;
    case 13:
        return Qt::Key_Return;
    case 27:
        return Qt::Key_Escape;
    default:
        break;
    }
    if (ascii >= 'a' && ascii <= 'z') return Qt::Key_A + (ascii - 'a');
    if (ascii >= 32 && ascii < 127) return ascii;
    return Qt::Key_unknown;
}

EditStep EditStepOf(const QKeyEvent* event) {
    // The keypad flag is masked off so that the exact comparisons below still match. The fixed
    // pairs are checked first, so they win over the desktop's bindings; QKeySequence's platform
    // bindings only catch what they leave.
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    // Ctrl+Y is not redo in every desktop's bindings (X11's own have only Ctrl+Shift+Z); a pilot expects it.
    if (modifiers == Qt::ControlModifier && event->key() == Qt::Key_Z) return EditStep::Undo;
    if (modifiers == Qt::ControlModifier && event->key() == Qt::Key_Y) return EditStep::Redo;
    if (modifiers == (Qt::ControlModifier | Qt::ShiftModifier) && event->key() == Qt::Key_Z)
        return EditStep::Redo;
    if (event->matches(QKeySequence::Undo)) return EditStep::Undo;
    if (event->matches(QKeySequence::Redo)) return EditStep::Redo;
    return EditStep::None;
}

bool IsContextMenuKey(const QKeyEvent* event) {
    // Only Shift itself counts, so Ctrl+Shift+F10 is not taken as the context-menu key.
    return event->key() == Qt::Key_F10 && (event->modifiers() & ~Qt::KeypadModifier) == Qt::ShiftModifier;
}

// Each Qt modifier sets its own bit, so Ctrl+Shift gives Shift | Ctrl. Meta and the keypad flag
// add nothing.
int ShiftOf(Qt::KeyboardModifiers modifiers) {
    int shift = 0;
    if (modifiers & Qt::ShiftModifier) shift |= ShiftMask::Shift;
    if (modifiers & Qt::ControlModifier) shift |= ShiftMask::Ctrl;
    if (modifiers & Qt::AltModifier) shift |= ShiftMask::Alt;
    return shift;
}

} // namespace ui

// Folder src/ui/: the platform layer over Qt 6 (controls, forms, menus, timers, services, the pages'
// requests, the rich-text bridge); it includes src/base/ and src/richtext/. The services' test doubles are
// the tests' own (tests/support/).
//
// Controls of the platform layer: thin wrappers over Qt widgets with the properties and events the forms use.
#pragma once

#include <QColor>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "ui/form.h"

class QLineEdit;
class QPlainTextEdit;
class QLabel;
class QPushButton;
class QRadioButton;
class QCheckBox;
class QComboBox;
class QFrame;
class QGroupBox;
class QKeyEvent;

namespace ui {

// Geometry is given in twips, 15 to a pixel.
constexpr int TwipsPerPixel = 15;
// A length in twips covers the whole pixels it holds; read back, a length is those pixels in twips.
inline int TwipsToPixels(int twips) {
    return twips / TwipsPerPixel;
}
inline int PixelsToTwips(int pixels) {
    return pixels * TwipsPerPixel;
}

// Colours as 0x00BBGGRR, the way the forms write them.
using Color = uint32_t;
namespace Colors {
constexpr Color Black = 0x000000, White = 0xFFFFFF, Red = 0x0000FF, Green = 0x00FF00, Blue = 0xFF0000,
                Yellow = 0x00FFFF, DarkGreen = 0x008000, Gray = 0xC0C0C0, DarkRed = 0x0000C0, Navy = 0x800000;
} // namespace Colors

// Key codes of KeyDown, and the Shift mask bits.
namespace KeyCodes {
constexpr int Back = 8, Tab = 9, Return = 13, Escape = 27, Space = 32, PageUp = 33, PageDown = 34, End = 35,
              Home = 36, Left = 37, Up = 38, Right = 39, Down = 40, Insert = 45, Delete = 46, F1 = 112;
} // namespace KeyCodes
namespace ShiftMask {
constexpr int Shift = 1, Ctrl = 2, Alt = 4;
}

// Horizontal alignment of texts and captions.
enum class Align { Left, Right, Center };

// What every control has: position and size in twips, visibility, enabled state, colours, focus,
// and the focus and click events. The widget belongs to its parent window; the wrapper is a member
// of its form and lives exactly as long.
class Control {
  public:
    Control() = default;
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;
    virtual ~Control();

    QWidget* Widget() const { return widget_; }
    bool IsCreated() const { return widget_ != nullptr; }

    int Left() const;
    int Top() const;
    int Width() const;
    int Height() const;
    void SetLeft(int twips);
    void SetTop(int twips);
    void SetWidth(int twips);
    void SetHeight(int twips);
    void Move(int left, int top, int width, int height);

    bool Visible() const; // as set, also while the form is hidden
    void SetVisible(bool visible);
    bool Enabled() const;
    void SetEnabled(bool enabled);
    Color ForeColor() const { return foreColor_; }
    void SetForeColor(Color color);
    Color BackColor() const { return backColor_; }
    void SetBackColor(Color color);
    void SetFont(const std::string& name, double points, bool bold = false);
    std::string ToolTipText() const;
    void SetToolTipText(const std::string& text);

    void SetFocus();
    bool HasFocus() const;
    // Whether Tab stops at the control (it still takes the focus by a click or from the program). Tab
    // also passes over a control while it stands outside its frame's visible area.
    bool TabStop() const;
    void SetTabStop(bool stop);

    std::function<void()> Click;
    std::function<void()> GotFocus;
    std::function<void()> LostFocus;
    // KeyDown(KeyCode, Shift) runs first for every key; setting KeyCode to 0 swallows the key.
    std::function<void(int& KeyCode, int Shift)> KeyDown;
    // KeyPress(KeyAscii) for character keys; setting KeyAscii to 0 refuses the key, another code replaces it.
    std::function<void(int& KeyAscii)> KeyPress;

    // The hooks of the widget; called by the hooked widgets the controls wrap (hooked_widget.h).
    void HandleKey(QKeyEvent* event, const std::function<void(QKeyEvent*)>& base);
    void HandleFocus(bool in, Qt::FocusReason reason = Qt::OtherFocusReason);
    // After the widget has handled a left-button press or release. Before it handles a move with the left
    // button down: True keeps the move from the widget.
    virtual void HandleMousePress(QPoint position) {}
    virtual bool HandleMouseDrag(QPoint position) { return false; }
    virtual void HandleMouseRelease() {}
    void FireClick() {
        if (Click) RunHandler(Click);
    }
    // Runs one of the control's event handlers as its form's: the form outlives it (FormHandlerScope).
    template <class Handler, class... Args> void RunHandler(const Handler& handler, Args&&... args) const {
        const FormHandlerScope running(widget_.data());
        handler(std::forward<Args>(args)...);
    }

    // Takes the widget as this control's, with the call that stops it from calling back.
    void AttachWidget(QWidget* widget, std::function<void()> detach);

  protected:
    void ApplyColors();
    // Sends the widget the context menu event of the Menu key: the menu opens at the caret.
    void OpenContextMenuAtCaret(Qt::KeyboardModifiers modifiers);
    // A key that edits the control otherwise than as one typed character (a paste, undo, redo) or opens its
    // context menu; after KeyDown. True when the control has handled it, and neither KeyPress nor the
    // widget sees it.
    virtual bool HandleTextKey(QKeyEvent* event) { return false; }
    // After GotFocus or LostFocus has run; the reason tells whether a mouse press moved the focus.
    virtual void FocusChanged(bool in, Qt::FocusReason reason) {}

  private:
    QPointer<QWidget> widget_;
    std::function<void()> detach_;
    bool focusWithOwnMenu_ = false; // the focus went to the control's own context menu
    Color foreColor_ = Colors::Black;
    Color backColor_ = Colors::White;
    bool foreSet_ = false;
    bool backSet_ = false;
};

// A text box, single- or multi-line. Multi-line texts use CR LF line ends, as the forms write them.
// In a single-line box with a KeyPress filter, text that enters otherwise than by one typed key (a paste
// by Ctrl+V, Shift+Insert, the context menu or the middle button, a drop, an input method) passes the
// filter character by character, as if typed: a replaced code is taken as replaced, and one refused
// character refuses the whole text, the box unchanged. A paste or drop loses its blanks and line ends
// around it.
// A locked box (read-only, a result box) is no Tab stop. A box entered by a mouse click keeps what its
// GotFocus selected, as one entered by Tab or from the program does; a second click places the caret.
class TextBox : public Control {
  public:
    void Create(QWidget* parent, int left, int top, int width, int height, bool multiLine = false);
    std::string Text() const;
    void SetText(const std::string& text);
    bool Locked() const;
    void SetLocked(bool locked);
    void SetAlignment(Align align);
    int SelStart() const;
    int SelLength() const;
    void SetSelStart(int start);
    void SetSelLength(int length);
    void SelectAll();
    void SetMaxLength(int length);
    bool MultiLine() const { return multi_ != nullptr; }
    // The text as KeyPress takes it typed, character by character; nothing when it refuses a character
    // or the text holds a control code. Without a KeyPress filter the text stands.
    std::optional<QString> AsTyped(const QString& text) const;
    // Puts the text in place of the selection as KeyPress takes it; False, the box unchanged, when the
    // box is locked or refuses the text.
    bool InsertAsTyped(const QString& text);
    // Ctrl+Z and Ctrl+Y (Ctrl+Shift+Z), and the context menu's Undo and Redo: the text one edit back or
    // forward. A text the KeyPress filter would not take as typed (one the program put in the box) is not
    // brought back: False, the box unchanged. False too when there is nothing to undo or redo.
    bool Undo();
    bool Redo();
    ~TextBox() override;

    std::function<void()> Change;

    void HandleMousePress(QPoint position) override;
    bool HandleMouseDrag(QPoint position) override;
    void HandleMouseRelease() override;

  protected:
    void FocusChanged(bool in, Qt::FocusReason reason) override;
    bool HandleTextKey(QKeyEvent* event) override;

  private:
    bool StepEdit(bool redo);

    QLineEdit* line_ = nullptr;
    // Watches the box's other ways in (menu, middle button, drop, input method).
    QPointer<QObject> entryPaths_;
    QPlainTextEdit* multi_ = nullptr;
    // What GotFocus selected when a mouse press gave the focus: the press itself places the caret, so
    // the selection is put back after it; a drag from there selects from where the press was instead.
    bool keepFocusSelection_ = false;
    int focusSelStart_ = 0;
    int focusSelLength_ = 0;
    int pressCaret_ = 0;
    QPoint pressPosition_;
};

// A label: a caption that the user cannot edit.
class Label : public Control {
  public:
    void Create(QWidget* parent, const std::string& caption, int left, int top, int width, int height);
    std::string Caption() const;
    void SetCaption(const std::string& caption);
    void SetAlignment(Align align);
    void SetWordWrap(bool wrap);
    void SetBorder(bool border);
    // What the caption takes in the label's font, in twips: its width on one line, and its height at the
    // label's width (broken into lines when the label wraps).
    int TextWidth() const;
    int TextHeight() const;

  private:
    QLabel* label_ = nullptr;
};

// A picture box or image: shows a picture file, or nothing.
class PictureBox : public Control {
  public:
    void Create(QWidget* parent, int left, int top, int width, int height);
    // Loads the picture; False when the file is missing or unreadable (the box is then empty).
    bool LoadPicture(const std::string& path);
    void ClearPicture();
    bool HasPicture() const;
    void SetStretch(bool stretch);

  private:
    QLabel* label_ = nullptr;
};

// A push button.
class CommandButton : public Control {
  public:
    void Create(QWidget* parent, const std::string& caption, int left, int top, int width, int height);
    std::string Caption() const;
    void SetCaption(const std::string& caption);
    // The same as a user's click: runs Click when the button is enabled.
    void Press();

  private:
    QPushButton* button_ = nullptr;
};

// An option button; those with the same parent form one group. Click runs whenever the button is
// chosen, by the user or by setting Value to True, also when it was chosen already.
class OptionButton : public Control {
  public:
    void Create(QWidget* parent, const std::string& caption, int left, int top, int width, int height);
    std::string Caption() const;
    void SetCaption(const std::string& caption);
    bool Value() const;
    void SetValue(bool value);

  private:
    QRadioButton* button_ = nullptr;
    bool settingValue_ = false;
};

// A check box; Value is 0 (unchecked) or 1 (checked). Click runs when the value changes.
class CheckBox : public Control {
  public:
    void Create(QWidget* parent, const std::string& caption, int left, int top, int width, int height);
    std::string Caption() const;
    void SetCaption(const std::string& caption);
    int Value() const;
    void SetValue(int value);

  private:
    QCheckBox* box_ = nullptr;
};

// A drop-down list. ListIndex -1 means no entry is chosen; Text is then the shown text.
// Click runs when an entry is chosen by the user or by setting ListIndex (also to the same entry).
class ComboBox : public Control {
  public:
    void Create(QWidget* parent, int left, int top, int width, int height);
    void Clear();
    void AddItem(const std::string& item);
    int ListCount() const;
    std::string List(int index) const;
    int ListIndex() const;
    void SetListIndex(int index);
    std::string Text() const;
    // Chooses the entry with this text, else shows the text with no entry chosen. Runs no Click.
    void SetText(const std::string& text);

  private:
    QComboBox* combo_ = nullptr;
};

// A frame: a group with a caption, or a borderless container. Controls created on Widget() stand in it
// and are placed relative to it; a frame smaller than its contents clips them.
class Frame : public Control {
  public:
    void Create(QWidget* parent, const std::string& caption, int left, int top, int width, int height,
                bool border = true);
    std::string Caption() const;
    void SetCaption(const std::string& caption);

  private:
    QGroupBox* group_ = nullptr;
    QFrame* plain_ = nullptr;
};

// A control array indexed from 1, as the forms name them: Text1(1) .. Text1(13).
template <class T> class ControlArray {
  public:
    explicit ControlArray(int count) : items_(static_cast<size_t>(count)) {
        for (auto& item : items_)
            item = std::make_unique<T>();
    }
    T& operator()(int index) { return *items_.at(static_cast<size_t>(index - 1)); }
    const T& operator()(int index) const { return *items_.at(static_cast<size_t>(index - 1)); }
    int Count() const { return static_cast<int>(items_.size()); }
    int LBound() const { return 1; }
    int UBound() const { return Count(); }
    // The index of the control that wraps this widget, or 0.
    int IndexOf(const QWidget* widget) const {
        for (int i = 1; i <= Count(); ++i)
            if ((*this)(i).Widget() == widget) return i;
        return 0;
    }

  private:
    std::vector<std::unique_ptr<T>> items_;
};

// The colour as Qt takes it.
QColor ToQColor(Color color);

} // namespace ui

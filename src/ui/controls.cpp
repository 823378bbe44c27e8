// Controls of the platform layer over Qt widgets.
#include "ui/controls.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTextBlock>
#include <algorithm>
#include <cmath>

#include "ui/hooked_widget.h"
#include "ui/tab_stops.h"

namespace ui {

namespace {

// Q and S read and write std::string as UTF-8, so valid UTF-8 text passes between the forms and Qt
// unchanged.
QString Q(const std::string& text) {
    return QString::fromStdString(text);
}
std::string S(const QString& text) {
    return text.toStdString();
}

// A push button that Enter (Return or the keypad's Enter) presses while it has the focus, as Space does,
// in every window: the forms move the focus onto their buttons with Enter and expect Enter to press them.
class EnterPushButton : public QPushButton {
  public:
    using QPushButton::QPushButton;

  protected:
    // Return and keypad Enter call click(), which emits clicked and so reaches the button's Click
    // handler; an auto-repeated Enter goes on to QPushButton instead of pressing again, and Space
    // and every other key keep QPushButton's own handling.
    void keyPressEvent(QKeyEvent* event) override {
        if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && !event->isAutoRepeat()) {
            event->accept();
            click();
            return;
        }
        QPushButton::keyPressEvent(event);
    }
};

// Creates the widget as a hooked one, attached to the control.
template <class W, class Owner, class... Args> Hooked<W>* MakeHooked(Owner* owner, Args&&... args) {
    // The owner comes first in the Hooked constructor, then the widget's own arguments. The detach
    // callback holds only a QPointer: when Qt has already deleted the widget with its parent, the
    // guard is null by the time ~Control runs the callback, and Detach is skipped.
    auto* widget = new Hooked<W>(owner, std::forward<Args>(args)...);
    QPointer<Hooked<W>> guard(widget);
    owner->AttachWidget(widget, [guard] {
        if (guard) guard->Detach();
    });
    return widget;
}

// The key code of KeyDown for a Qt key, 0 when it has none.
int KeyCodeOf(int key) {
    // Qt's key codes for 0-9 and A-Z equal the characters' codes, so they serve as KeyDown codes
    // as they are; Shift+a still reports Key_A.
    if (key >= Qt::Key_0 && key <= Qt::Key_9) return key;
    if (key >= Qt::Key_A && key <= Qt::Key_Z) return key;
    // F1 to F12 run in order in both sets: F5 gives KeyCodes::F1 + 4.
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
    // The modifier keys pressed on their own also get a code, so KeyDown sees them.
    case Qt::Key_Shift:
        return 16;
    case Qt::Key_Control:
        return 17;
    case Qt::Key_Alt:
        return 18;
    // 0 means no code: HandleKey then skips KeyDown and the key goes on to KeyPress and the
    // widget.
    default:
        return 0;
    }
}

// The character code of KeyPress for a key event, -1 when the key types no character.
int KeyAsciiOf(const QKeyEvent* event) {
    // These keys are settled before the event's text is looked at: Backspace, Return, Enter and
    // Escape get fixed codes, and Tab, Backtab and Delete never reach KeyPress.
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
    const QString text = event->text();
    // Keys that type nothing, such as arrows or modifiers, have empty text and give -1; otherwise
    // the first UTF-16 unit counts, so typing a gives 97.
    if (text.isEmpty()) return -1;
    return text.at(0).unicode();
}

// The Qt key that types this character, for a replaced KeyAscii.
int QtKeyOf(int ascii) {
    // Turns a code that a KeyPress handler changed back into a key for the replacement event; the
    // three control codes map back to the keys KeyAsciiOf gives them for.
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
    // Qt names letters by their capitals, so c (99) becomes Key_A + 2, that is Key_C; other
    // printable characters from 32 to 126 are their own Qt key codes, and the rest become
    // Key_unknown, whose event still carries the character as text.
    if (ascii >= 'a' && ascii <= 'z') return Qt::Key_A + (ascii - 'a');
    if (ascii >= 32 && ascii < 127) return ascii;
    return Qt::Key_unknown;
}

// Each modifier adds its own bit: Ctrl+Shift gives Shift | Ctrl. Other modifiers, such as Meta,
// add nothing.
int ShiftOf(Qt::KeyboardModifiers modifiers) {
    int shift = 0;
    if (modifiers & Qt::ShiftModifier) shift |= ShiftMask::Shift;
    if (modifiers & Qt::ControlModifier) shift |= ShiftMask::Ctrl;
    if (modifiers & Qt::AltModifier) shift |= ShiftMask::Alt;
    return shift;
}

// Only the horizontal side is chosen; text is always centred vertically, and any value other than
// Right or Center aligns left.
Qt::Alignment QtAlign(Align align) {
    switch (align) {
    case Align::Right:
        return Qt::AlignRight | Qt::AlignVCenter;
    case Align::Center:
        return Qt::AlignHCenter | Qt::AlignVCenter;
    default:
        return Qt::AlignLeft | Qt::AlignVCenter;
    }
}

// Keeps a multi-line box's vertical scroll bar off while every line that holds text lies inside the box:
// empty lines at the end of a text (result texts end with line ends) are nothing to scroll to, and the
// box's own last line after a final line end would otherwise bring the bar up under a text that fits.
class VerticalBarForTextLines : public QObject {
  public:
    // The helper is a child of the edit and is deleted with it. It refits on every text change, on
    // resizes and font changes through the filter, and once here so the policy is set before the
    // first change.
    explicit VerticalBarForTextLines(QPlainTextEdit* edit) : QObject(edit), edit_(edit) {
        edit->installEventFilter(this);
        QObject::connect(edit, &QPlainTextEdit::textChanged, this, [this] { Fit(); });
        Fit();
    }

  protected:
    // Returning false lets the edit handle the resize and font change as usual; the filter only
    // watches.
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Resize || event->type() == QEvent::FontChange) Fit();
        return false;
    }

  private:
    // Counts the blocks, keeps the 1-based position of the last block with more than white space,
    // and measures the widest block, since lines do not wrap in the boxes this is used with.
    void Fit() {
        const QTextDocument* document = edit_->document();
        const QFontMetricsF metrics(edit_->font());
        int lines = 0, textLines = 0;
        double widest = 0;
        for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
            ++lines;
            // For a text a, b and two final line ends the blocks are a, b, empty and empty: lines
            // ends at 4 and textLines at 2, so only two lines must fit.
            if (!block.text().trimmed().isEmpty()) textLines = lines;
            widest = std::max(widest, metrics.horizontalAdvance(block.text()));
        }
        const double margins = 2 * document->documentMargin();
        const QRect room = edit_->contentsRect();
        double height = room.height();
        // A line wider than the room brings up the horizontal bar, whose height is taken from the
        // room left for lines.
        if (widest + margins > room.width()) height -= edit_->horizontalScrollBar()->sizeHint().height();
        // Line spacing is rounded up per line: at 15.2 pixels, two text lines and a document
        // margin of 4 need 2 × 16 + 8 = 40 pixels of height.
        const bool fits = textLines * std::ceil(metrics.lineSpacing()) + margins <= height;
        // Off only while the text lines fit; otherwise Qt shows the bar from the whole document,
        // trailing empty lines included.
        edit_->setVerticalScrollBarPolicy(fits ? Qt::ScrollBarAlwaysOff : Qt::ScrollBarAsNeeded);
    }

    QPlainTextEdit* edit_;
};

} // namespace

// The low byte is red, the next green and the third blue, and higher bits are dropped: 0x00FF8000
// gives red 0, green 128 and blue 255.
QColor ToQColor(Color color) {
    return QColor(color & 0xFF, (color >> 8) & 0xFF, (color >> 16) & 0xFF);
}

// ---------------------------------------------------------------------------------------------
// Control

Control::~Control() {
    // The detach callback runs first; then the widget's signal connections are cut, so no lambda
    // holding this control can run after it is gone.
    if (detach_) detach_();
    if (widget_) widget_->disconnect();
}

// Every member below tests widget_, so calls before Create do nothing and the getters give 0,
// false or an empty string.
void Control::AttachWidget(QWidget* widget, std::function<void()> detach) {
    widget_ = widget;
    detach_ = std::move(detach);
}

// Geometry lives only in the widget, in pixels; twips are converted at each call, so no twips
// value is kept here.
int Control::Left() const {
    return widget_ ? PixelsToTwips(widget_->x()) : 0;
}
int Control::Top() const {
    return widget_ ? PixelsToTwips(widget_->y()) : 0;
}
int Control::Width() const {
    return widget_ ? PixelsToTwips(widget_->width()) : 0;
}
int Control::Height() const {
    return widget_ ? PixelsToTwips(widget_->height()) : 0;
}
void Control::SetLeft(int twips) {
    if (widget_) widget_->move(TwipsToPixels(twips), widget_->y());
}
void Control::SetTop(int twips) {
    if (widget_) widget_->move(widget_->x(), TwipsToPixels(twips));
}
void Control::SetWidth(int twips) {
    if (widget_) widget_->resize(TwipsToPixels(twips), widget_->height());
}
void Control::SetHeight(int twips) {
    if (widget_) widget_->resize(widget_->width(), TwipsToPixels(twips));
}
// All four values go to one setGeometry, so the widget is moved and resized at once.
void Control::Move(int left, int top, int width, int height) {
    if (widget_)
        widget_->setGeometry(TwipsToPixels(left), TwipsToPixels(top), TwipsToPixels(width),
                             TwipsToPixels(height));
}

// isHidden, unlike isVisible, ignores the parents: a control reads as visible on a form not shown
// yet, unless it was hidden itself.
bool Control::Visible() const {
    return widget_ && !widget_->isHidden();
}
void Control::SetVisible(bool visible) {
    if (widget_) widget_->setVisible(visible);
}
bool Control::Enabled() const {
    return widget_ && widget_->isEnabled();
}
void Control::SetEnabled(bool enabled) {
    if (widget_) widget_->setEnabled(enabled);
}

// The colour and its flag are kept so that ApplyColors sets the palette roles only of the colours
// that were set.
void Control::SetForeColor(Color color) {
    foreColor_ = color;
    foreSet_ = true;
    ApplyColors();
}
void Control::SetBackColor(Color color) {
    backColor_ = color;
    backSet_ = true;
    ApplyColors();
}

void Control::ApplyColors() {
    if (!widget_) return;
    QPalette palette = widget_->palette();
    if (foreSet_) {
        // Labels, text fields and buttons draw their text with different roles, so the colour goes
        // to all three.
        const QColor fore = ToQColor(foreColor_);
        palette.setColor(QPalette::WindowText, fore);
        palette.setColor(QPalette::Text, fore);
        palette.setColor(QPalette::ButtonText, fore);
    }
    if (backSet_) {
        const QColor back = ToQColor(backColor_);
        palette.setColor(QPalette::Window, back);
        palette.setColor(QPalette::Base, back);
        palette.setColor(QPalette::Button, back);
        // Without auto-fill, widgets such as labels do not paint the Window role and the back
        // colour would not show.
        widget_->setAutoFillBackground(true);
    }
    widget_->setPalette(palette);
}

void Control::SetFont(const std::string& name, double points, bool bold) {
    if (!widget_) return;
    // No name changes only the size and weight: the face stays the one the control has (an empty family
    // would let fontconfig pick any face, even a mathematical one).
    QFont font = name.empty() ? widget_->font() : QFont(Q(name));
    if (name == "Courier New") font.setStyleHint(QFont::Monospace);
    // The forms' Windows faces: fontconfig puts an installed sans-serif face in their place.
    if (name == "Verdana" || name == "MS Sans Serif") font.setStyleHint(QFont::SansSerif);
    // The narrow face is closer to Liberation Sans than to the wide default sans-serif face.
    if (name == "MS Sans Serif") font.setFamilies({Q(name), QStringLiteral("Liberation Sans")});
    // A size of 0 or less keeps the size the font already had: the widget's with no name, the
    // default one with a name.
    if (points > 0) font.setPointSizeF(points);
    // Bold is always set, so a call with bold false makes a bold face normal.
    font.setBold(bold);
    widget_->setFont(font);
}

std::string Control::ToolTipText() const {
    return widget_ ? S(widget_->toolTip()) : std::string();
}
void Control::SetToolTipText(const std::string& text) {
    if (widget_) widget_->setToolTip(Q(text));
}

void Control::SetFocus() {
    // OtherFocusReason keeps a focus set from code apart from a click, which TextBox::FocusChanged
    // checks for.
    if (widget_) widget_->setFocus(Qt::OtherFocusReason);
}
bool Control::HasFocus() const {
    return widget_ && widget_->hasFocus();
}

void Control::HandleKey(QKeyEvent* event, const std::function<void(QKeyEvent*)>& base) {
    // The order is KeyDown, then KeyPress, then the widget's own handling through base. alive is
    // tested after each handler, since a handler may delete the widget; a KeyDown code of 0 or a
    // deleted widget ends the event as accepted.
    QPointer<QWidget> alive(widget_);
    int keyCode = KeyCodeOf(event->key());
    if (keyCode != 0 && KeyDown) {
        KeyDown(keyCode, ShiftOf(event->modifiers()));
        if (keyCode == 0 || !alive) {
            event->accept();
            return;
        }
    }
    // Only keys that type a character reach KeyPress, and a code of 0 after the handler swallows
    // the key.
    const int ascii = KeyAsciiOf(event);
    if (ascii >= 0 && KeyPress) {
        int keyAscii = ascii;
        KeyPress(keyAscii);
        if (keyAscii == 0 || !alive) {
            event->accept();
            return;
        }
        // A changed code is sent as a new event with that character: a handler turning a (97) into
        // A (65) makes base get Key_A with text A, and the original event takes the new one's
        // accepted state.
        if (keyAscii != ascii) {
            QKeyEvent replaced(QEvent::KeyPress, QtKeyOf(keyAscii), event->modifiers(),
                               QString(QChar(keyAscii)));
            base(&replaced);
            event->setAccepted(replaced.isAccepted());
            return;
        }
    }
    // Keys that no handler swallowed or changed reach the widget as they came.
    base(event);
}

void Control::HandleFocus(bool in, Qt::FocusReason reason) {
    // The form's handler runs before FocusChanged, so TextBox::FocusChanged sees the selection
    // GotFocus made; FocusChanged is skipped when the handler deleted the widget.
    QPointer<QWidget> alive(widget_);
    if (in && GotFocus) GotFocus();
    if (!in && LostFocus) LostFocus();
    if (alive) FocusChanged(in, reason);
}

bool Control::TabStop() const {
    if (!widget_) return false;
    const QVariant stop = widget_->property(TabStopProperty);
    // A widget with no such property is a tab stop; only a stored false takes it out.
    return !stop.isValid() || stop.toBool();
}

void Control::SetTabStop(bool stop) {
    if (widget_) widget_->setProperty(TabStopProperty, stop);
}

// ---------------------------------------------------------------------------------------------
// TextBox

void TextBox::Create(QWidget* parent, int left, int top, int width, int height, bool multiLine) {
    if (multiLine) {
        auto* edit = MakeHooked<QPlainTextEdit>(this, parent);
        // Tab moves the focus instead of typing a tab character, and lines do not wrap, which
        // VerticalBarForTextLines counts on.
        edit->setTabChangesFocus(true);
        edit->setLineWrapMode(QPlainTextEdit::NoWrap);
        new VerticalBarForTextLines(edit);
        // Change fires on every text change, SetText's included; with the edit as context the
        // connection ends with the widget.
        QObject::connect(edit, &QPlainTextEdit::textChanged, edit, [this] {
            if (Change) Change();
        });
        multi_ = edit;
    } else {
        auto* edit = MakeHooked<QLineEdit>(this, parent);
        QObject::connect(edit, &QLineEdit::textChanged, edit, [this] {
            if (Change) Change();
        });
        line_ = edit;
    }
    Move(left, top, width, height);
}

std::string TextBox::Text() const {
    if (line_) return S(line_->text());
    // Line ends are reported as CR LF: a\nb reads back as a\r\nb.
    if (multi_) return S(multi_->toPlainText().replace(QChar('\n'), QStringLiteral("\r\n")));
    return {};
}

void TextBox::SetText(const std::string& text) {
    if (line_) line_->setText(Q(text));
    if (multi_) {
        QString plain = Q(text);
        // CR LF is replaced before a lone CR, since the other order would turn each CR LF into two
        // line ends: a\r\nb\rc becomes a\nb\nc.
        plain.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        plain.replace(QChar('\r'), QChar('\n'));
        multi_->setPlainText(plain);
    }
}

bool TextBox::Locked() const {
    if (line_) return line_->isReadOnly();
    if (multi_) return multi_->isReadOnly();
    return false;
}

void TextBox::SetLocked(bool locked) {
    if (line_) line_->setReadOnly(locked);
    if (multi_) multi_->setReadOnly(locked);
    // A locked box leaves the Tab order and unlocking puts it back, overwriting any tab-stop
    // setting made before.
    SetTabStop(!locked);
}

void TextBox::FocusChanged(bool in, Qt::FocusReason reason) {
    // The selection is kept only when a click brought the focus, a GotFocus handler exists and the
    // box then has a selection, such as one GotFocus made; HandleMouseRelease restores it after
    // that click.
    keepFocusSelection_ = in && reason == Qt::MouseFocusReason && GotFocus && SelLength() > 0;
    focusSelStart_ = SelStart();
    focusSelLength_ = SelLength();
}

void TextBox::HandleMouseRelease() {
    if (!keepFocusSelection_) return;
    keepFocusSelection_ = false;
    if (SelLength() > 0) return; // the press dragged a selection of its own
    // Start before length: SetSelLength measures from the caret SetSelStart has just placed.
    SetSelStart(focusSelStart_);
    SetSelLength(focusSelLength_);
}

void TextBox::SetAlignment(Align align) {
    if (line_) line_->setAlignment(QtAlign(align));
}

int TextBox::SelStart() const {
    // selectionStart is -1 without a selection, so the caret position stands in for it.
    if (line_) return line_->hasSelectedText() ? line_->selectionStart() : line_->cursorPosition();
    if (multi_) return multi_->textCursor().selectionStart();
    return 0;
}

int TextBox::SelLength() const {
    if (line_) return static_cast<int>(line_->selectedText().size());
    if (multi_) return multi_->textCursor().selectionEnd() - multi_->textCursor().selectionStart();
    return 0;
}

void TextBox::SetSelStart(int start) {
    if (line_) line_->setCursorPosition(start);
    if (multi_) {
        QTextCursor cursor = multi_->textCursor();
        cursor.setPosition(start);
        multi_->setTextCursor(cursor);
    }
}

void TextBox::SetSelLength(int length) {
    // The selection runs from the caret: after SetSelStart(2), SetSelLength(3) selects positions 2
    // to 4.
    if (line_) line_->setSelection(line_->cursorPosition(), length);
    if (multi_) {
        QTextCursor cursor = multi_->textCursor();
        // KeepAnchor leaves the anchor at the old position, so the text between it and the moved
        // cursor is selected.
        cursor.setPosition(cursor.position() + length, QTextCursor::KeepAnchor);
        multi_->setTextCursor(cursor);
    }
}

void TextBox::SelectAll() {
    if (line_) line_->selectAll();
    if (multi_) multi_->selectAll();
}

void TextBox::SetMaxLength(int length) {
    // Only a single-line box has a maximum; on a multi-line box the call does nothing.
    if (line_) line_->setMaxLength(length);
}

// ---------------------------------------------------------------------------------------------
// Label

void Label::Create(QWidget* parent, const std::string& caption, int left, int top, int width, int height) {
    auto* label = MakeHooked<QLabel>(this, Q(caption), parent);
    label->clickOnRelease = true;
    // Plain text shows a caption with markup characters as written, not as rich text.
    label->setTextFormat(Qt::PlainText);
    label_ = label;
    Move(left, top, width, height);
}

std::string Label::Caption() const {
    return label_ ? S(label_->text()) : std::string();
}
void Label::SetCaption(const std::string& caption) {
    if (label_) label_->setText(Q(caption));
}
void Label::SetAlignment(Align align) {
    if (label_) label_->setAlignment(QtAlign(align));
}
void Label::SetWordWrap(bool wrap) {
    if (label_) label_->setWordWrap(wrap);
}
void Label::SetBorder(bool border) {
    if (label_) label_->setFrameStyle(border ? (QFrame::Panel | QFrame::Sunken) : QFrame::NoFrame);
}

// ---------------------------------------------------------------------------------------------
// PictureBox

void PictureBox::Create(QWidget* parent, int left, int top, int width, int height) {
    auto* label = MakeHooked<QLabel>(this, parent);
    label->clickOnRelease = true;
    // Without stretch the picture is shown centred at its own size.
    label->setAlignment(Qt::AlignCenter);
    label_ = label;
    Move(left, top, width, height);
}

bool PictureBox::LoadPicture(const std::string& path) {
    if (!label_) return false;
    QPixmap picture;
    if (!picture.load(Q(path))) {
        // A failed load also clears the old picture, so HasPicture is then false.
        label_->clear();
        return false;
    }
    label_->setPixmap(picture);
    return true;
}

void PictureBox::ClearPicture() {
    if (label_) label_->clear();
}
bool PictureBox::HasPicture() const {
    return label_ && !label_->pixmap().isNull();
}
void PictureBox::SetStretch(bool stretch) {
    // Stretching scales the picture to the whole label without keeping its aspect ratio.
    if (label_) label_->setScaledContents(stretch);
}

// ---------------------------------------------------------------------------------------------
// CommandButton

void CommandButton::Create(QWidget* parent, const std::string& caption, int left, int top, int width,
                           int height) {
    button_ = MakeHooked<EnterPushButton>(this, Q(caption), parent);
    // No default button: Enter in a text box is the form's own business.
    button_->setAutoDefault(false);
    // clicked comes from a mouse click, from Space and from Enter through EnterPushButton, and
    // each raises Click.
    QObject::connect(button_, &QPushButton::clicked, button_, [this] { FireClick(); });
    Move(left, top, width, height);
}

std::string CommandButton::Caption() const {
    return button_ ? S(button_->text()) : std::string();
}
void CommandButton::SetCaption(const std::string& caption) {
    if (button_) button_->setText(Q(caption));
}
void CommandButton::Press() {
    // Press raises Click directly, without the widget; a disabled button ignores it.
    if (button_ && button_->isEnabled()) FireClick();
}

// ---------------------------------------------------------------------------------------------
// OptionButton

void OptionButton::Create(QWidget* parent, const std::string& caption, int left, int top, int width,
                          int height) {
    button_ = MakeHooked<QRadioButton>(this, Q(caption), parent);
    QObject::connect(button_, &QRadioButton::toggled, button_, [this](bool checked) {
        // toggled comes for the button turned on and for the one turned off; only the checked one
        // raises Click, and not while SetValue runs, which raises Click itself.
        if (checked && !settingValue_) FireClick();
    });
    Move(left, top, width, height);
}

std::string OptionButton::Caption() const {
    return button_ ? S(button_->text()) : std::string();
}
void OptionButton::SetCaption(const std::string& caption) {
    if (button_) button_->setText(Q(caption));
}
bool OptionButton::Value() const {
    return button_ && button_->isChecked();
}

void OptionButton::SetValue(bool value) {
    if (!button_) return;
    settingValue_ = true;
    if (value) {
        button_->setChecked(true);
    } else {
        // A chosen button of a group only clears when exclusivity is lifted for the moment.
        button_->setAutoExclusive(false);
        button_->setChecked(false);
        button_->setAutoExclusive(true);
    }
    settingValue_ = false;
    // Setting true raises Click even when the button was already chosen and toggled did not come;
    // setting false raises none.
    if (value) FireClick();
}

// ---------------------------------------------------------------------------------------------
// CheckBox

void CheckBox::Create(QWidget* parent, const std::string& caption, int left, int top, int width, int height) {
    box_ = MakeHooked<QCheckBox>(this, Q(caption), parent);
    // Click comes on every change of state, SetValue's included; setting the state the box already
    // has emits nothing.
    QObject::connect(box_, &QCheckBox::toggled, box_, [this](bool) { FireClick(); });
    Move(left, top, width, height);
}

std::string CheckBox::Caption() const {
    return box_ ? S(box_->text()) : std::string();
}
void CheckBox::SetCaption(const std::string& caption) {
    if (box_) box_->setText(Q(caption));
}
int CheckBox::Value() const {
    return box_ && box_->isChecked() ? 1 : 0;
}
void CheckBox::SetValue(int value) {
    // Any nonzero value checks the box: SetValue(2) makes Value return 1.
    if (box_) box_->setChecked(value != 0);
}

// ---------------------------------------------------------------------------------------------
// ComboBox

void ComboBox::Create(QWidget* parent, int left, int top, int width, int height) {
    combo_ = MakeHooked<QComboBox>(this, parent);
    combo_->setEditable(false);
    // The text shown with no entry chosen reads like a chosen entry, not like a hint.
    QPalette palette = combo_->palette();
    palette.setColor(QPalette::PlaceholderText, palette.color(QPalette::Text));
    combo_->setPalette(palette);
    // Only activated, which Qt emits for the user's choice, raises Click; the methods below change
    // the index with signals blocked.
    QObject::connect(combo_, &QComboBox::activated, combo_, [this](int) { FireClick(); });
    Move(left, top, width, height);
}

void ComboBox::Clear() {
    if (!combo_) return;
    const QSignalBlocker block(combo_);
    combo_->clear();
    // The cleared placeholder keeps Text from returning an unlisted text that SetText gave before.
    combo_->setPlaceholderText(QString());
    combo_->setCurrentIndex(-1);
}

void ComboBox::AddItem(const std::string& item) {
    if (!combo_) return;
    const QSignalBlocker block(combo_);
    const int index = combo_->currentIndex();
    combo_->addItem(Q(item));
    combo_->setCurrentIndex(index); // adding to an empty list would choose the first entry
}

int ComboBox::ListCount() const {
    return combo_ ? combo_->count() : 0;
}
std::string ComboBox::List(int index) const {
    return combo_ ? S(combo_->itemText(index)) : std::string();
}
int ComboBox::ListIndex() const {
    return combo_ ? combo_->currentIndex() : -1;
}

void ComboBox::SetListIndex(int index) {
    if (!combo_) return;
    // An index outside -1 to count-1 is ignored; -1 clears the choice with no Click.
    if (index < -1 || index >= combo_->count()) return;
    {
        const QSignalBlocker block(combo_);
        combo_->setCurrentIndex(index);
    }
    if (index >= 0) FireClick();
}

std::string ComboBox::Text() const {
    if (!combo_) return {};
    return combo_->currentIndex() >= 0 ? S(combo_->currentText()) : S(combo_->placeholderText());
}

void ComboBox::SetText(const std::string& text) {
    if (!combo_) return;
    const QSignalBlocker block(combo_);
    // An unlisted text clears the choice and shows as the placeholder: with A and B listed,
    // SetText("C") shows C and Text returns C.
    const int index = combo_->findText(Q(text), Qt::MatchExactly);
    combo_->setCurrentIndex(index);
    if (index < 0) combo_->setPlaceholderText(Q(text));
}

// ---------------------------------------------------------------------------------------------
// Frame

void Frame::Create(QWidget* parent, const std::string& caption, int left, int top, int width, int height,
                   bool border) {
    // With a border the frame is a group box showing the caption; without one it is a plain QFrame
    // and the caption is dropped, so Caption returns an empty string.
    if (border) {
        group_ = MakeHooked<QGroupBox>(this, Q(caption), parent);
    } else {
        plain_ = MakeHooked<QFrame>(this, parent);
        plain_->setFrameStyle(QFrame::NoFrame);
    }
    Move(left, top, width, height);
}

std::string Frame::Caption() const {
    return group_ ? S(group_->title()) : std::string();
}
void Frame::SetCaption(const std::string& caption) {
    if (group_) group_->setTitle(Q(caption));
}

} // namespace ui

// The text box control, single- or multi-line.
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QFontMetricsF>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextBlock>
#include <algorithm>
#include <cmath>

#include "ui/controls.h"
#include "ui/key_translation.h"
#include "ui/widget_support.h"

namespace ui {

namespace {

// Keeps a multi-line box's vertical scroll bar off while every line that holds text lies inside the box:
// empty lines at the end of a text (result texts end with line ends) are nothing to scroll to, and the
// box's own last line after a final line end would otherwise bring the bar up under a text that fits.
class VerticalBarForTextLines : public QObject {
  public:
    explicit VerticalBarForTextLines(QPlainTextEdit* edit) : QObject(edit), edit_(edit) {
        edit->installEventFilter(this);
        QObject::connect(edit, &QPlainTextEdit::textChanged, this, [this] { Fit(); });
        Fit();
    }

  protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Resize || event->type() == QEvent::FontChange) Fit();
        return false;
    }

  private:
    void Fit() {
        const QTextDocument* document = edit_->document();
        const QFontMetricsF metrics(edit_->font());
        int lines = 0, textLines = 0;
        double widest = 0;
        for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
            ++lines;
            if (!block.text().trimmed().isEmpty()) textLines = lines;
            widest = std::max(widest, metrics.horizontalAdvance(block.text()));
        }
        const double margins = 2 * document->documentMargin();
        const QRect room = edit_->contentsRect();
        double height = room.height();
        if (widest + margins > room.width()) height -= edit_->horizontalScrollBar()->sizeHint().height();
        const bool fits = textLines * std::ceil(metrics.lineSpacing()) + margins <= height;
        edit_->setVerticalScrollBarPolicy(fits ? Qt::ScrollBarAlwaysOff : Qt::ScrollBarAsNeeded);
    }

    QPlainTextEdit* edit_;
};

bool IsControlCode(QChar c) {
    return c.unicode() < 0x20 || c.unicode() == 0x7F;
}

// A pasted or dropped text without the blanks, tabs and line ends around it (a copied cell or line
// brings them along).
QString WithoutBlanksAround(const QString& text) {
    qsizetype start = 0, end = text.size();
    auto blank = [](QChar c) { return c == u' ' || c == u'\t' || c == u'\r' || c == u'\n'; };
    while (start < end && blank(text.at(start)))
        ++start;
    while (end > start && blank(text.at(end - 1)))
        --end;
    return text.mid(start, end - start);
}

// Ends the undo step in progress, so that what comes next is one of its own. Qt's line edit runs
// insertions that follow one another into one step ("9" typed and "56" put in after it went back
// together) and starts a new one only where the caret moves, a selection is replaced or the text is
// cleared; its own paste starts one by hand, which insert() does not. Moving the caret away and back, or
// clearing an empty text, starts it the same way and changes nothing else.
void EndUndoStep(QLineEdit* edit) {
    // Replacing the selection starts a step, and the selection stays for what replaces it.
    if (edit->hasSelectedText()) return;
    const QSignalBlocker quiet(edit);
    const int caret = edit->cursorPosition();
    if (edit->text().isEmpty()) {
        edit->clear();
        return;
    }
    edit->setCursorPosition(caret == 0 ? static_cast<int>(edit->text().size()) : 0);
    edit->setCursorPosition(caret);
}

// The ways text enters a filtered single-line box other than by keys: the context menu's Paste, the
// middle button's paste of the selection, a drop and an input method's commit. Each text passes the box's
// filter as if typed (TextBox::AsTyped); what it refuses never reaches the box. The context menu's Undo and
// Redo, in every single-line box, are the box's own (TextBox::Undo).
class EntryPaths : public QObject {
  public:
    EntryPaths(TextBox* box, QLineEdit* edit) : QObject(edit), box_(box), edit_(edit) {
        edit->installEventFilter(this);
    }

    void Paste(QClipboard::Mode mode) {
        const QString text = WithoutBlanksAround(QGuiApplication::clipboard()->text(mode));
        if (!text.isEmpty()) box_->InsertAsTyped(text);
    }

  protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (passing_) return false;
        // Every box's menu undoes and redoes as its keys do, and every box takes a drop as one undo step;
        // the other ways in concern filtered boxes.
        if (event->type() == QEvent::ContextMenu) return ContextMenu(static_cast<QContextMenuEvent*>(event));
        if (event->type() == QEvent::Drop) return Drop(static_cast<QDropEvent*>(event));
        if (!box_->KeyPress) return false;
        switch (event->type()) {
        case QEvent::MouseButtonRelease:
            return MiddleButton(static_cast<QMouseEvent*>(event));
        case QEvent::DragEnter:
        case QEvent::DragMove:
            return DragOver(static_cast<QDragMoveEvent*>(event));
        case QEvent::InputMethod:
            return InputMethod(static_cast<QInputMethodEvent*>(event));
        default:
            return false;
        }
    }

  private:
    // Disconnects the action from the widget's slot; False when it was not connected to it (Qt versions
    // connect it by name or by the member).
    static bool Runs(QAction* action, QLineEdit* edit, void (QLineEdit::*member)(), const char* slot) {
        bool connected = QObject::disconnect(action, &QAction::triggered, edit, member);
        connected = QObject::disconnect(action, SIGNAL(triggered()), edit, slot) || connected;
        connected = QObject::disconnect(action, SIGNAL(triggered(bool)), edit, slot) || connected;
        return connected;
    }

    // The widget's own menu, with its Undo and Redo those of the box and, in a filtered box, its Paste put
    // through the filter.
    bool ContextMenu(QContextMenuEvent* event) {
        QMenu* menu = edit_->createStandardContextMenu();
        if (!menu) return true;
        // The actions that paste into the widget, undo and redo: those connections give way to the box's.
        QPointer<EntryPaths> self(this);
        for (QAction* action : menu->actions()) {
            if (box_->KeyPress && Runs(action, edit_, &QLineEdit::paste, SLOT(paste()))) {
                action->setObjectName(QStringLiteral("edit-paste"));
                QObject::connect(action, &QAction::triggered, this, [self] {
                    if (self) self->Paste(QClipboard::Clipboard);
                });
            } else if (Runs(action, edit_, &QLineEdit::undo, SLOT(undo()))) {
                action->setObjectName(QStringLiteral("edit-undo"));
                QObject::connect(action, &QAction::triggered, this, [self] {
                    if (self) self->box_->Undo();
                });
            } else if (Runs(action, edit_, &QLineEdit::redo, SLOT(redo()))) {
                action->setObjectName(QStringLiteral("edit-redo"));
                QObject::connect(action, &QAction::triggered, this, [self] {
                    if (self) self->box_->Redo();
                });
            }
        }
        menu->setAttribute(Qt::WA_DeleteOnClose);
        menu->popup(event->globalPos());
        event->accept();
        return true;
    }

    bool MiddleButton(QMouseEvent* event) {
        if (event->button() != Qt::MiddleButton || !QGuiApplication::clipboard()->supportsSelection() ||
            edit_->isReadOnly())
            return false;
        edit_->deselect();
        Paste(QClipboard::Selection);
        event->accept();
        return true;
    }

    // The dragged text as the box would take it; a drag from within the box itself moves text it holds,
    // and a box without a filter takes the text as it comes.
    std::optional<QString> Dropped(const QDropEvent* event) const {
        if (!event->mimeData()->hasText()) return std::nullopt;
        const QString text = event->mimeData()->text();
        if (event->source() == edit_ || !box_->KeyPress) return text;
        const QString trimmed = WithoutBlanksAround(text);
        if (trimmed.isEmpty()) return std::nullopt;
        return box_->AsTyped(trimmed);
    }

    bool DragOver(QDragMoveEvent* event) {
        if (Dropped(event)) return false;
        event->ignore();
        return true;
    }

    bool Drop(QDropEvent* event) {
        const std::optional<QString> text = Dropped(event);
        if (!text) {
            event->ignore();
            return true;
        }
        // Qt's drop runs on with the typing before and after it unless a step is ended on either side.
        QPointer<QLineEdit> alive(edit_);
        EndUndoStep(edit_);
        if (*text == event->mimeData()->text()) {
            Pass(event);
        } else {
            // The box takes the text as the filter gave it: the same drop, carrying that text.
            QMimeData taken;
            taken.setText(*text);
            QDropEvent replaced(event->position(), event->possibleActions(), &taken, event->buttons(),
                                event->modifiers());
            Pass(&replaced);
            event->setDropAction(replaced.dropAction());
            event->setAccepted(replaced.isAccepted());
        }
        if (alive) EndUndoStep(edit_);
        return true;
    }

    // A committed text is typed text: no blanks are dropped. The text being composed is shown as it is.
    bool InputMethod(QInputMethodEvent* event) {
        if (event->commitString().isEmpty()) return false;
        const std::optional<QString> text = box_->AsTyped(event->commitString());
        if (text && *text == event->commitString()) return false;
        QInputMethodEvent replaced(event->preeditString(), event->attributes());
        if (text) replaced.setCommitString(*text, event->replacementStart(), event->replacementLength());
        Pass(&replaced);
        event->setAccepted(replaced.isAccepted());
        return true;
    }

    void Pass(QEvent* event) {
        passing_ = true;
        QCoreApplication::sendEvent(edit_, event);
        passing_ = false;
    }

    TextBox* box_;
    QLineEdit* edit_;
    bool passing_ = false;
};

} // namespace

TextBox::~TextBox() {
    delete entryPaths_.data();
}

std::optional<QString> TextBox::AsTyped(const QString& text) const {
    if (!KeyPress) return text;
    const FormHandlerScope running(Widget());
    QString taken;
    taken.reserve(text.size());
    for (const QChar c : text) {
        // A control code types no character: a text that holds one is not a typed entry.
        if (IsControlCode(c)) return std::nullopt;
        int keyAscii = c.unicode();
        KeyPress(keyAscii);
        if (keyAscii <= 0 || keyAscii > 0xFFFF || IsControlCode(QChar(keyAscii))) return std::nullopt;
        taken.append(QChar(keyAscii));
    }
    return taken;
}

bool TextBox::InsertAsTyped(const QString& text) {
    if (!line_ || line_->isReadOnly()) return false;
    QPointer<QLineEdit> alive(line_);
    const std::optional<QString> taken = AsTyped(text);
    if (!taken || !alive) return false;
    // A paste is one undo step, apart from what was typed before and after it.
    EndUndoStep(line_);
    line_->insert(*taken);
    EndUndoStep(line_);
    return true;
}

bool TextBox::StepEdit(bool redo) {
    if (multi_) {
        if (multi_->isReadOnly()) return false;
        redo ? multi_->redo() : multi_->undo();
        return true;
    }
    if (!line_ || line_->isReadOnly() || !(redo ? line_->isRedoAvailable() : line_->isUndoAvailable()))
        return false;
    QPointer<QLineEdit> alive(line_);
    const QString before = line_->text();
    const int cursor = line_->cursorPosition();
    const int selStart = line_->selectionStart();
    const int selLength = line_->selectionLength();
    // The step is tried unseen: Change runs only for a text the box keeps.
    const bool wasBlocked = line_->blockSignals(true);
    redo ? line_->redo() : line_->undo();
    const QString after = line_->text();
    const bool taken = AsTyped(after) == after;
    if (!alive) return false;
    if (!taken) {
        // The step back the other way restores the text and keeps the history; should it not, the text is
        // put back as it was.
        redo ? line_->undo() : line_->redo();
        if (line_->text() != before) line_->setText(before);
        if (selLength > 0)
            line_->setSelection(selStart, selLength);
        else
            line_->setCursorPosition(cursor);
    }
    // Qt's redo of a cut may leave a selection that starts before the text, which the next typed key would
    // replace in the wrong place ("123" and "5" typed gave "152"): the caret stays, that selection goes.
    const bool strayed = line_->selectionStart() < 0 || line_->selectionEnd() > line_->text().size();
    if (line_->hasSelectedText() && strayed) line_->setCursorPosition(line_->cursorPosition());
    line_->blockSignals(wasBlocked);
    if (taken) Q_EMIT line_->textChanged(after);
    return taken;
}

bool TextBox::Undo() {
    return StepEdit(false);
}

bool TextBox::Redo() {
    return StepEdit(true);
}

bool TextBox::HandleTextKey(QKeyEvent* event) {
    // Shift+F10 opens the box's context menu, as the Menu key does: a keyboard without that key has no
    // other way to it.
    if (IsContextMenuKey(event)) {
        OpenContextMenuAtCaret(event->modifiers());
        return true;
    }
    // Undo and redo are no typed characters (Ctrl+Z arrives with the control code 26 as its text), and what
    // they bring back passes the filter in StepEdit.
    const EditStep step = EditStepOf(event);
    if (step != EditStep::None && (line_ || multi_)) {
        StepEdit(step == EditStep::Redo);
        return true;
    }
    if (!KeyPress || !line_) return false;
    // Copy and select-all change nothing in the box, and cut only takes text out of it, which leaves
    // characters the filter took: none of them is a typed character for the filter to see.
    if (event->matches(QKeySequence::Copy)) {
        line_->copy();
        return true;
    }
    if (event->matches(QKeySequence::SelectAll)) {
        line_->selectAll();
        return true;
    }
    if (event->matches(QKeySequence::Cut)) {
        if (!line_->isReadOnly()) line_->cut();
        return true;
    }
    if (event->matches(QKeySequence::Paste)) {
        // Ctrl+V arrives with the control code 22 as its text, which a filter may let through as a typed
        // key; the pasted text itself is what the filter must see.
        auto* paths = static_cast<EntryPaths*>(entryPaths_.data());
        if (paths && !line_->isReadOnly()) paths->Paste(QClipboard::Clipboard);
        return true;
    }
    // A key that types more than one character (a composed sequence) types each through the filter.
    const QString text = event->text();
    if (text.size() > 1 && std::none_of(text.begin(), text.end(), IsControlCode)) {
        InsertAsTyped(text);
        return true;
    }
    return false;
}

void TextBox::Create(QWidget* parent, int left, int top, int width, int height, bool multiLine) {
    if (multiLine) {
        auto* edit = MakeHooked<QPlainTextEdit>(this, parent);
        edit->setTabChangesFocus(true);
        edit->setLineWrapMode(QPlainTextEdit::NoWrap);
        new VerticalBarForTextLines(edit);
        QObject::connect(edit, &QPlainTextEdit::textChanged, edit, [this] {
            if (Change) RunHandler(Change);
        });
        multi_ = edit;
    } else {
        auto* edit = MakeHooked<QLineEdit>(this, parent);
        QObject::connect(edit, &QLineEdit::textChanged, edit, [this] {
            if (Change) RunHandler(Change);
        });
        line_ = edit;
        entryPaths_ = new EntryPaths(this, edit);
    }
    Move(left, top, width, height);
}

std::string TextBox::Text() const {
    if (line_) return S(line_->text());
    if (multi_) return S(multi_->toPlainText().replace(QChar('\n'), QStringLiteral("\r\n")));
    return {};
}

void TextBox::SetText(const std::string& text) {
    if (line_) line_->setText(Q(text));
    if (multi_) {
        QString plain = Q(text);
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
    SetTabStop(!locked);
}

void TextBox::FocusChanged(bool in, Qt::FocusReason reason) {
    keepFocusSelection_ = in && reason == Qt::MouseFocusReason && GotFocus && SelLength() > 0;
    focusSelStart_ = SelStart();
    focusSelLength_ = SelLength();
}

void TextBox::HandleMousePress(QPoint position) {
    if (!keepFocusSelection_) return;
    pressPosition_ = position;
    pressCaret_ = line_ ? line_->cursorPosition() : multi_ ? multi_->textCursor().position() : 0;
    SetSelStart(focusSelStart_);
    SetSelLength(focusSelLength_);
}

bool TextBox::HandleMouseDrag(QPoint position) {
    if (!keepFocusSelection_) return false;
    // A hand that shakes a little while it clicks does not drag.
    if ((position - pressPosition_).manhattanLength() < QApplication::startDragDistance()) return true;
    keepFocusSelection_ = false;
    SetSelStart(pressCaret_);
    return false;
}

void TextBox::HandleMouseRelease() {
    keepFocusSelection_ = false;
}

void TextBox::SetAlignment(Align align) {
    if (line_) line_->setAlignment(QtAlign(align));
}

int TextBox::SelStart() const {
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
    if (line_) line_->setSelection(line_->cursorPosition(), length);
    if (multi_) {
        QTextCursor cursor = multi_->textCursor();
        cursor.setPosition(cursor.position() + length, QTextCursor::KeepAnchor);
        multi_->setTextCursor(cursor);
    }
}

void TextBox::SelectAll() {
    if (line_) line_->selectAll();
    if (multi_) multi_->selectAll();
}

void TextBox::SetMaxLength(int length) {
    if (line_) line_->setMaxLength(length);
}

} // namespace ui

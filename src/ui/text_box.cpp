// The text box control, single- or multi-line.
#include <QApplication>
#include <QFontMetricsF>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextBlock>
#include <algorithm>
#include <cmath>

#include "ui/controls.h"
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

} // namespace

void TextBox::Create(QWidget* parent, int left, int top, int width, int height, bool multiLine) {
    if (multiLine) {
        auto* edit = MakeHooked<QPlainTextEdit>(this, parent);
        edit->setTabChangesFocus(true);
        edit->setLineWrapMode(QPlainTextEdit::NoWrap);
        new VerticalBarForTextLines(edit);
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

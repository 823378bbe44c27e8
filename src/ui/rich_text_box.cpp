// The rich-text box control over QTextEdit.
#include "ui/rich_text_box.h"

#include <QTextBlockFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <algorithm>

#include "base/file_io.h"
#include "richtext/rtf_encoding.h"
#include "richtext/rtf_reader.h"
#include "richtext/rtf_writer.h"
#include "ui/hooked_widget.h"
#include "ui/key_translation.h"
#include "ui/rtf_text_document.h"

namespace ui {

namespace {

// CRLF is replaced before bare CR. In the other order, each CRLF would become two line breaks. For
// example, "a\r\nb\rc" becomes the three lines a, b and c.
QString PlainToQt(std::string_view text) {
    QString plain = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
    plain.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    plain.replace(QChar('\r'), QChar('\n'));
    return plain;
}

// Paragraph and line separators first become \n, then every \n becomes CRLF. Text read from the
// box therefore always uses CRLF, for example "a\nb" gives "a\r\nb", encoded as UTF-8.
std::string QtToPlain(QString text) {
    text.replace(QChar(QChar::ParagraphSeparator), QChar('\n'));
    text.replace(QChar(QChar::LineSeparator), QChar('\n'));
    text.replace(QChar('\n'), QStringLiteral("\r\n"));
    return text.toStdString();
}

} // namespace

void RichTextBox::Create(QWidget* parent, int left, int top, int width, int height) {
    auto* edit = new Hooked<QTextEdit>(this, parent);
    // The QPointer lets the callback given to AttachWidget skip Detach once Qt has already deleted
    // the edit.
    QPointer<Hooked<QTextEdit>> guard(edit);
    AttachWidget(edit, [guard] {
        if (guard) guard->Detach();
    });
    edit->setAcceptRichText(false); // pasted text comes in plain, as typed text does
    edit->setTabChangesFocus(false);
    // textChanged also fires for SetText, SetDocument and AppendText, so Change runs on program
    // edits as well as typing.
    QObject::connect(edit, &QTextEdit::textChanged, edit, [this] {
        if (Change) RunHandler(Change);
    });
    edit_ = edit;
    Move(left, top, width, height);
}

std::string RichTextBox::Text() const {
    return edit_ ? QtToPlain(edit_->toPlainText()) : std::string();
}

// The format holds only what the box has set, so merging it changes nothing until a font name or
// size is given. The monospace hint for Courier New lets a system without that family fall back to
// a fixed-width font.
QTextCharFormat RichTextBox::OwnFormat() const {
    QTextCharFormat format;
    if (!fontName_.empty()) {
        format.setFontFamilies(QStringList{QString::fromStdString(fontName_)});
        if (fontName_ == "Courier New") format.setFontStyleHint(QFont::Monospace);
    }
    if (fontPoints_ > 0) format.setFontPointSize(fontPoints_);
    return format;
}

void RichTextBox::SetText(const std::string& text) {
    if (!edit_) return;
    QTextDocument* document = edit_->document();
    const QTextCharFormat format = OwnFormat();
    // One edit: the indents and the format go in with the text, so the layout runs once.
    document->setUndoRedoEnabled(false);
    QTextCursor cursor(document);
    cursor.beginEditBlock();
    document->setPlainText(PlainToQt(text));
    cursor.select(QTextCursor::Document);
    cursor.setCharFormat(format);
    if (indentsSet_) cursor.setBlockFormat(IndentFormat());
    cursor.endEditBlock();
    document->setUndoRedoEnabled(true);
    // A fresh cursor at the start carries the box's format, so the first typed characters use the
    // box's font rather than whatever was there.
    QTextCursor start(document);
    start.setCharFormat(format);
    edit_->setTextCursor(start);
    edit_->setCurrentCharFormat(format);
}

void RichTextBox::AppendText(const std::string& text) {
    if (!edit_) return;
    QTextCursor end(edit_->document());
    end.movePosition(QTextCursor::End);
    // A separate cursor inserts at the end in the box's own format, so the caret and selection
    // stay where they were.
    end.insertText(PlainToQt(text), OwnFormat());
}

std::string RichTextBox::TextRTF() const {
    return WriteRtf(Document());
}

bool RichTextBox::SetTextRTF(std::string_view rtf) {
    // Unreadable RTF leaves the box's contents unchanged and gives false.
    std::optional<RtfDocument> document = ReadRtf(rtf);
    if (!document) return false;
    SetDocument(*document);
    return true;
}

RtfDocument RichTextBox::Document() const {
    if (!edit_) return {};
    return RtfFromTextDocument(*edit_->document());
}

void RichTextBox::SetDocument(const RtfDocument& document) {
    if (!edit_) return;
    // The RTF brings its own paragraph formats, so indents set earlier are merged back in
    // afterwards.
    RtfToTextDocument(document, *edit_->document());
    ApplyParagraphIndents();
    // Text typed at the start takes the box's own format, not the first run's.
    QTextCursor start(edit_->document());
    start.setCharFormat(OwnFormat());
    edit_->setTextCursor(start);
}

std::optional<std::string> RichTextBox::FileText(const std::string& path, std::size_t maxBytes) {
    // The text alone, without loading it into any box; maxBytes is passed on to ReadWholeFile. It
    // gives nullopt when the file cannot be read or its RTF does not parse.
    const std::optional<std::string> bytes = ReadWholeFile(path, maxBytes);
    if (!bytes) return std::nullopt;
    return FileWords(*bytes);
}

std::optional<std::string> RichTextBox::FileWords(std::string_view bytes) {
    // Bytes that look like RTF but do not parse give nullopt; they never fall back to being shown
    // as plain text.
    if (LooksLikeRtf(bytes)) {
        std::optional<RtfDocument> document = ReadRtf(bytes);
        if (!document) return std::nullopt;
        return document->PlainText();
    }
    return PlainTextToUtf8(bytes);
}

bool RichTextBox::LoadFile(const std::string& path, RichTextFileKind kind) {
    if (!edit_) return false;
    std::optional<std::string> bytes = ReadWholeFile(path);
    if (!bytes) return false;
    // Auto decides by the bytes. PlainText shows even RTF-looking bytes as text, markup included.
    // The result is false when the file cannot be read or its RTF is bad.
    bool rich =
        kind == RichTextFileKind::RichText || (kind == RichTextFileKind::Auto && LooksLikeRtf(*bytes));
    if (rich) return SetTextRTF(*bytes);
    SetText(PlainTextToUtf8(*bytes));
    return true;
}

bool RichTextBox::SaveFile(const std::string& path, RichTextFileKind kind) const {
    if (!edit_ || path.empty()) return false;
    // Every kind but PlainText, Auto included, is saved as RTF; an empty path is refused.
    if (kind == RichTextFileKind::PlainText) return WriteFileAtomic(path, Text());
    return WriteFileAtomic(path, TextRTF());
}

bool RichTextBox::HandleTextKey(QKeyEvent* event) {
    // Shift+F10, undo and redo are taken here instead of being left to QTextEdit. In a locked box
    // undo and redo are still consumed, but they change nothing.
    if (IsContextMenuKey(event)) {
        OpenContextMenuAtCaret(event->modifiers());
        return true;
    }
    const EditStep step = EditStepOf(event);
    if (step == EditStep::None || !edit_) return false;
    if (!edit_->isReadOnly()) step == EditStep::Redo ? edit_->redo() : edit_->undo();
    return true;
}

bool RichTextBox::Locked() const {
    return edit_ && edit_->isReadOnly();
}

void RichTextBox::SetLocked(bool locked) {
    if (!edit_) return;
    edit_->setReadOnly(locked);
    // A locked box still lets text be selected and copied by mouse and keyboard.
    edit_->setTextInteractionFlags(locked ? Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard
                                          : Qt::TextEditorInteraction);
}

void RichTextBox::SetRightMargin(int twips) {
    // A negative margin counts as 0, which means wrapping at the box's width.
    rightMargin_ = twips > 0 ? twips : 0;
    ApplyWrap();
}

void RichTextBox::SetWordWrap(bool wrap) {
    wordWrap_ = wrap;
    ApplyWrap();
}

void RichTextBox::ApplyWrap() {
    if (!edit_) return;
    // Wrap off means no wrap at all. Wrap on with a margin fixes the line width at that margin in
    // pixels. Wrap on without a margin wraps at the widget's width.
    if (!wordWrap_) {
        edit_->setLineWrapMode(QTextEdit::NoWrap);
    } else if (rightMargin_ > 0) {
        edit_->setLineWrapMode(QTextEdit::FixedPixelWidth);
        edit_->setLineWrapColumnOrWidth(TwipsToPixels(rightMargin_));
    } else {
        edit_->setLineWrapMode(QTextEdit::WidgetWidth);
    }
}

int RichTextBox::SelStart() const {
    return edit_ ? edit_->textCursor().selectionStart() : 0;
}

int RichTextBox::SelLength() const {
    if (!edit_) return 0;
    QTextCursor cursor = edit_->textCursor();
    return cursor.selectionEnd() - cursor.selectionStart();
}

std::string RichTextBox::SelText() const {
    return edit_ ? QtToPlain(edit_->textCursor().selectedText()) : std::string();
}

void RichTextBox::SetSelStart(int start) {
    if (!edit_) return;
    QTextCursor cursor = edit_->textCursor();
    // Moving to End first gives the document's last position as the upper bound. Start 500 in a
    // 100-position document puts the caret at 100, with no selection.
    cursor.movePosition(QTextCursor::End);
    cursor.setPosition(std::clamp(start, 0, cursor.position()));
    edit_->setTextCursor(cursor);
}

void RichTextBox::SetSelLength(int length) {
    if (!edit_) return;
    QTextCursor cursor = edit_->textCursor();
    // The anchor stays at the current selection start and the length may be negative. For example,
    // start 10 with length -20 is clamped to select from 0 to 10.
    int start = cursor.selectionStart();
    QTextCursor end(cursor);
    end.movePosition(QTextCursor::End);
    cursor.setPosition(start);
    cursor.setPosition(std::clamp(start + length, 0, end.position()), QTextCursor::KeepAnchor);
    edit_->setTextCursor(cursor);
}

void RichTextBox::SetSelText(const std::string& text) {
    if (!edit_) return;
    // This replaces the selection, or inserts at the caret when nothing is selected, with line
    // ends handled as in SetText.
    edit_->textCursor().insertText(PlainToQt(text));
}

void RichTextBox::SetSelBold(bool bold) {
    if (!edit_) return;
    QTextCharFormat format;
    format.setFontWeight(bold ? QFont::Bold : QFont::Normal);
    // Merging changes only the weight and keeps the font and colour of the selected runs.
    edit_->textCursor().mergeCharFormat(format);
}

void RichTextBox::SetSelColor(Color color) {
    if (!edit_) return;
    QTextCharFormat format;
    format.setForeground(ToQColor(color));
    edit_->textCursor().mergeCharFormat(format);
}

void RichTextBox::SelectAll() {
    if (edit_) edit_->selectAll();
}

void RichTextBox::SetFontName(const std::string& name, double points) {
    if (!edit_) return;
    QFont font(QString::fromStdString(name));
    if (name == "Courier New") font.setStyleHint(QFont::Monospace);
    // A size of 0 or less keeps the box's current size. fontPoints_ takes the size the font
    // actually holds.
    font.setPointSizeF(points > 0 ? points : edit_->font().pointSizeF());
    fontName_ = name;
    fontPoints_ = font.pointSizeF();
    edit_->setFont(font);
    // Widget, document default, all existing text and the typing format all get the new family and
    // size, while bold and colour on the runs stay.
    edit_->document()->setDefaultFont(font);
    const QTextCharFormat format = OwnFormat();
    QTextCursor all(edit_->document());
    all.select(QTextCursor::Document);
    all.mergeCharFormat(format);
    edit_->mergeCurrentCharFormat(format);
}

void RichTextBox::SetParagraphIndents(int left, int right) {
    indentsSet_ = true;
    leftIndent_ = left;
    rightIndent_ = right;
    ApplyParagraphIndents();
}

QTextBlockFormat RichTextBox::IndentFormat() const {
    QTextBlockFormat format;
    // Dividing as double keeps fractions of a pixel, so an indent smaller than TwipsPerPixel is
    // not lost.
    format.setLeftMargin(leftIndent_ / static_cast<double>(TwipsPerPixel));
    format.setRightMargin(rightIndent_ / static_cast<double>(TwipsPerPixel));
    return format;
}

void RichTextBox::ApplyParagraphIndents() {
    if (!edit_ || !indentsSet_) return;
    // New paragraphs take the format of the one they split from, so typed and pasted text keeps it too.
    const QTextBlockFormat format = IndentFormat();
    QTextCursor all(edit_->document());
    all.select(QTextCursor::Document);
    all.mergeBlockFormat(format);
    QTextCursor current = edit_->textCursor();
    current.mergeBlockFormat(format);
}

} // namespace ui

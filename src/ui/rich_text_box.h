// The rich-text box control: formatted text shown and edited in a Qt text editor, read from and written
// to RTF through the program's own reader and writer.
#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "richtext/rtf_document.h"
#include "ui/controls.h"

class QTextBlockFormat;
class QTextCharFormat;
class QTextEdit;

namespace ui {

// How LoadFile and SaveFile treat a file: Auto loads rich text when the file holds RTF, else plain text.
enum class RichTextFileKind { Auto, RichText, PlainText };

class RichTextBox : public Control {
  public:
    void Create(QWidget* parent, int left, int top, int width, int height);

    // The content as plain text, paragraphs separated by CR LF.
    std::string Text() const;
    // Replaces the content by plain text (CR LF or LF line ends), which then carries no formatting: every
    // character takes the box's own format (SetFontName), whatever the text before it held. The text is
    // laid out once.
    void SetText(const std::string& text);
    // Adds plain text at the end, in the box's own format; the rest is not laid out again.
    void AppendText(const std::string& text);

    // The content as RTF.
    std::string TextRTF() const;
    // Replaces the content by the RTF document; False, and the content unchanged, when it is not RTF.
    bool SetTextRTF(std::string_view rtf);

    RtfDocument Document() const;
    void SetDocument(const RtfDocument& document);

    // The words of a file no larger than maxBytes, as SetText takes them: rich text without its formatting,
    // plain text (UTF-8, else Windows-1252) as it is. Nothing when it cannot be read or is larger.
    static std::optional<std::string> FileText(const std::string& path, std::size_t maxBytes);
    // The same words of a file's bytes: what FileText gives once these bytes are the file.
    static std::optional<std::string> FileWords(std::string_view bytes);

    // Loads a file; False, and the content unchanged, when it cannot be read or, for RichText, holds no RTF.
    bool LoadFile(const std::string& path, RichTextFileKind kind = RichTextFileKind::Auto);
    // Writes the content whole (temporary file, then rename) as RTF or as plain text in UTF-8;
    // False when it could not be written.
    bool SaveFile(const std::string& path, RichTextFileKind kind = RichTextFileKind::RichText) const;

    bool Locked() const;
    // A locked box shows its text and lets the user select and copy it, but not change it.
    void SetLocked(bool locked);

    // The text wraps at this distance from the left edge (twips) whatever the box's width;
    // 0 wraps at the box's width.
    int RightMargin() const { return rightMargin_; }
    void SetRightMargin(int twips);
    // Without wrapping, every paragraph is one line and the box scrolls sideways (for fixed columns).
    bool WordWrap() const { return wordWrap_; }
    void SetWordWrap(bool wrap);

    int SelStart() const;
    int SelLength() const;
    std::string SelText() const;
    void SetSelStart(int start);
    void SetSelLength(int length);
    // Replaces the selection by plain text.
    void SetSelText(const std::string& text);
    // Bold and colour of the selected text.
    void SetSelBold(bool bold);
    void SetSelColor(Color color);
    void SelectAll();

    // The box's own format: the font of the whole content and of text typed or set later.
    void SetFontName(const std::string& name, double points = 0);

    // Left and right indents (twips) of every paragraph, kept for whatever text is set later.
    void SetParagraphIndents(int left, int right);

    QTextEdit* Editor() const { return edit_; }

    std::function<void()> Change;

  protected:
    // Shift+F10 opens the context menu; Ctrl+Z undoes and Ctrl+Y or Ctrl+Shift+Z redoes, as in the entry
    // boxes.
    bool HandleTextKey(QKeyEvent* event) override;

  private:
    void ApplyParagraphIndents();
    void ApplyWrap();
    QTextCharFormat OwnFormat() const;
    QTextBlockFormat IndentFormat() const;

    QTextEdit* edit_ = nullptr;
    int rightMargin_ = 0;
    bool wordWrap_ = true;
    std::string fontName_; // "" until SetFontName: the document's default font
    double fontPoints_ = 0;
    bool indentsSet_ = false;
    int leftIndent_ = 0;
    int rightIndent_ = 0;
};

} // namespace ui

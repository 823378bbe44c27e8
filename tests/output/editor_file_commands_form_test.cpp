// The output editor's file commands: Save As and Open in plain and rich text, files that cannot be saved
// or loaded, malformed rich text, and Delete only of a file the editor opened or saved.
#include <QAbstractTextDocumentLayout>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextLayout>
#include <QToolButton>
#include <fstream>
#include <functional>

#include "output/output_editor_fixture.h"
#include "support/program_message_box.h"

namespace {

namespace fs = std::filesystem;

// Files of `lines` characters at which the editor starts a line besides the line ends: U+FDD0 and U+FDD1
// (taken by the text document for frame marks), U+0085 (next line), and U+FDD0 as rich text writes it.
void WriteLineStartFiles(const TestFolder& folder, size_t lines) {
    const auto repeated = [lines](std::string_view piece) {
        std::string text;
        for (size_t i = 0; i < lines; ++i)
            text += piece;
        return text;
    };
    std::ofstream(folder.File("fdd0.txt"), std::ios::binary) << repeated("\uFDD0");
    std::ofstream(folder.File("fdd1.txt"), std::ios::binary) << repeated("\uFDD1");
    std::ofstream(folder.File("nel.txt"), std::ios::binary) << repeated("\u0085");
    std::ofstream(folder.File("fdd0.rtf"), std::ios::binary) << "{\\rtf1 " + repeated("\\u64976?") + "}";
}

TEST_F(OutputEditorTest, SaveAndOpenPlainAndRichText) {
    AppState.CurrentPage = "none";
    Box().SetText("abc");
    SaveAs(Path("abc.txt"));
    EXPECT_EQ(Bytes(Path("abc.txt")), "abc\r\n");
    EXPECT_EQ(Box().Text(), "abc     ");
    EXPECT_EQ(FormFileSave().Panel1Text(), "File in Use: " + Path("abc.txt"));
    EXPECT_EQ(FormFileSave().Panel2Text(), "File Type: " + OutputTexts.LastFileType);
    EXPECT_FALSE(OutputTexts.LastFileType.empty());
    // Saving again without an edit writes the five blanks too.
    SaveAs(Path("again.txt"));
    EXPECT_EQ(Bytes(Path("again.txt")), "abc     \r\n");
    ASSERT_EQ(services_.FileDialog.Calls.size(), 2u);
    EXPECT_EQ(services_.FileDialog.Calls[0].Request.FileName, "");
    EXPECT_EQ(services_.FileDialog.Calls[1].Request.FileName, Path("abc.txt"));
    EXPECT_EQ(services_.FileDialog.Calls[1].Request.Filter,
              "Text Files (*.txt)|*.txt|Rich Text Files (*.rtf)|*.rtf");
    EXPECT_TRUE(services_.FileDialog.Calls[1].Request.AskBeforeOverwrite);

    const std::string sheet = "Temperature..........  25 \u00BAC\r\n  caf\u00E9 \u20AC {braces} \\";
    struct Case {
        const char* name;
        bool rich;
        std::string reopened;
    };
    const Case cases[] = {
        {"sheet.rtf", true, sheet + "     "},
        {"sheet.txt", false, sheet + "\r\n     "},
        {"sheet.RTF", false, sheet + "\r\n     "},
        {"sheet", false, sheet + "\r\n     "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FormFileSave().mnuFileNew_Click();
        Box().SetText(sheet);
        SaveAs(Path(c.name));
        const std::string bytes = Bytes(Path(c.name));
        EXPECT_EQ(bytes.starts_with("{\\rtf"), c.rich);
        if (c.rich) {
            EXPECT_NE(bytes.find("Courier New;"), std::string::npos);
            EXPECT_NE(bytes.find("\\li200\\ri200{\\f1\\fs20 Temperature..........  25 \\'baC"),
                      std::string::npos)
                << bytes;
        } else {
            EXPECT_EQ(bytes, sheet + "\r\n"); // UTF-8, no byte-order mark
        }
        FormFileSave().mnuFileNew_Click();
        Open(Path(c.name));
        EXPECT_EQ(Box().Text(), c.reopened);
        EXPECT_EQ(FormFileSave().CurrentFile(), Path(c.name));
        EXPECT_EQ(FormFileSave().Panel1Text(), "File in Use: " + Path(c.name));
        EXPECT_EQ(services_.FileDialog.Calls.back().Request.FileName, Path(c.name)); // Open presets it too
        EXPECT_TRUE(Box().Editor()->isVisible() || !FormFileSave().Visible());
    }
}

TEST_F(OutputEditorTest, PlainFilesReadAsUtf8ElseWindows1252) {
    AppState.CurrentPage = "none";
    ASSERT_TRUE(WriteFileAtomic(Path("old.txt"), "25 \xBA"
                                                 "C caf\xE9"));
    Open(Path("old.txt"));
    EXPECT_EQ(Box().Text(), "25 \u00BAC caf\u00E9     ");
}

TEST_F(OutputEditorTest, FailedSaveAsShowsTheMessageAndKeepsTheOldFile) {
    AppState.CurrentPage = "none";
    ASSERT_TRUE(WriteFileAtomic(Path("kept.txt"), "old contents\r\n"));
    Box().SetText("new text");
    services_.FileSystem.FailWrites = true;
    SaveAs(Path("kept.txt"));
    EXPECT_EQ(Bytes(Path("kept.txt")), "old contents\r\n");
    ASSERT_EQ(services_.MessageBox.Calls.size(), 1u);
    EXPECT_EQ(services_.MessageBox.Calls[0].Text,
              "The file could not be saved.\n" + Path("kept.txt") + " (input/output error)");
    EXPECT_EQ(services_.MessageBox.Calls[0].Style, ui::MsgBoxStyle::OKOnly);
    EXPECT_EQ(services_.MessageBox.Calls[0].Title, "");
    EXPECT_EQ(Box().Text(), "new text");
    // Nothing was written: the editor has no file, and the status bar names none.
    EXPECT_EQ(FormFileSave().CurrentFile(), "");
    EXPECT_EQ(FormFileSave().Panel1Text(), "File in Use: ");
    // A cancelled dialog changes nothing.
    SaveAs("");
    EXPECT_EQ(services_.MessageBox.Calls.size(), 1u);
    EXPECT_TRUE(Box().Editor()->isVisibleTo(FormFileSave().Window()));
}

// Save As writes only what Open takes back, judged on the bytes it would write (the text and a line end):
// past the byte or the line bound nothing is written, the old file stays, and the editor keeps its text, its
// file and its status bar.
TEST_F(OutputEditorTest, SaveAsWritesNothingTheEditorCouldNotOpen) {
    AppState.CurrentPage = "none";
    const auto lines = [](size_t count, const std::string& line) {
        std::string text = line;
        for (size_t i = 1; i < count; ++i)
            text += "\r\n" + line;
        return text;
    };
    struct Case {
        const char* name;
        std::string text;
        bool saved;
    };
    const size_t most = FormFileSaveForm::MaxOpenLines;
    const Case cases[] = {
        // 20,000 line ends in 260,000 bytes: at the line bound, under the byte bound.
        {"under both.txt", lines(most, "12345678901"), true},
        {"bytes.txt", std::string(FormFileSaveForm::MaxOpenBytes - 1, 'x'), false},
        {"lines.txt", lines(most + 1, "a"), false},
    };
    const std::string before = Path("before.txt");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = Path(c.name);
        ASSERT_TRUE(WriteFileAtomic(path, "old contents\r\n"));
        Box().SetText("first");
        SaveAs(before);
        services_.MessageBox.Calls.clear();
        Box().SetText(c.text);
        SaveAs(path);
        if (c.saved) {
            EXPECT_TRUE(Bytes(path) == c.text + "\r\n");
            EXPECT_TRUE(services_.MessageBox.Calls.empty());
            FormFileSave().mnuFileNew_Click();
            Open(path);
            EXPECT_EQ(FormFileSave().CurrentFile(), path);
            continue;
        }
        EXPECT_EQ(Bytes(path), "old contents\r\n");
        ASSERT_EQ(services_.MessageBox.Calls.size(), 1u);
        EXPECT_EQ(services_.MessageBox.Calls[0].Text,
                  "The file could not be saved.\n" + path + " (too large to be read back)");
        EXPECT_TRUE(Box().Text() == c.text);
        EXPECT_EQ(FormFileSave().CurrentFile(), before);
        EXPECT_EQ(FormFileSave().Panel1Text(), "File in Use: " + before);
    }
}

TEST_F(OutputEditorTest, DeleteOnlyAFileThisEditorOpenedOrSaved) {
    AppState.CurrentPage = "none";
    struct Case {
        const char* name;
        std::function<void(OutputEditorTest&)> before;
    };
    const Case nothing[] = {
        {"AtLoad", [](OutputEditorTest&) { Box().SetText("text"); }},
        {"AfterNew",
         [](OutputEditorTest& t) {
             t.SaveAs(t.Path("a.txt"));
             FormFileSave().mnuFileNew_Click();
             Box().SetText("text");
         }},
        {"EmptyText",
         [](OutputEditorTest& t) {
             Box().SetText("text");
             t.SaveAs(t.Path("a.txt"));
             Box().SetText("");
         }},
        {"AfterFailedOpen",
         [](OutputEditorTest& t) {
             t.SaveAs(t.Path("a.txt"));
             t.Open(t.folder_.Path()); // a folder: cannot be loaded
         }},
        {"AfterFailedSave",
         [](OutputEditorTest& t) {
             Box().SetText("text");
             t.services_.FileSystem.FailWrites = true;
             t.SaveAs(t.Path("a.txt"));
             t.services_.FileSystem.FailWrites = false;
         }},
    };
    for (const Case& c : nothing) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(WriteFileAtomic(Path("a.txt"), "precious\r\n"));
        services_.MessageBox.Calls.clear();
        c.before(*this);
        FormFileSave().mnuFileDelete_Click();
        EXPECT_TRUE(services_.MessageBox.Calls.size() <=
                    (std::string(c.name) == "AfterFailedSave" ? 1u : 0u));
        EXPECT_TRUE(fs::exists(Path("a.txt")));
        EXPECT_TRUE(services_.FileSystem.Removed.empty());
        FormFileSave().Unload();
        ui::DestroyUnloadedForms();
    }

    // After a save: asks, No keeps the file; Yes deletes it and says so in both panels.
    services_.MessageBox.Calls.clear();
    Box().SetText("text");
    SaveAs(Path("gone.txt"));
    services_.MessageBox.Answers = {ui::MsgBoxResult::No};
    FormFileSave().ToolbarButton("Delete")->click();
    ASSERT_EQ(services_.MessageBox.Calls.size(), 1u);
    EXPECT_EQ(services_.MessageBox.Calls[0].Text, "Are You Sure You Want to Delete this file?");
    EXPECT_EQ(services_.MessageBox.Calls[0].Title, "Delete File");
    EXPECT_EQ(services_.MessageBox.Calls[0].Style & 7, ui::MsgBoxStyle::YesNo);
    EXPECT_TRUE(fs::exists(Path("gone.txt")));
    FormFileSave().mnuFileDelete.Press();
    EXPECT_FALSE(fs::exists(Path("gone.txt")));
    EXPECT_EQ(FormFileSave().Panel1Text(), "File " + Path("gone.txt") + " Deleted");
    EXPECT_EQ(FormFileSave().Panel2Text(), "Type: ");
    EXPECT_EQ(Box().Text(), "");
    EXPECT_EQ(FormFileSave().CurrentFile(), "");
    // And nothing more until a file is opened or saved again.
    Box().SetText("text");
    FormFileSave().mnuFileDelete_Click();
    EXPECT_EQ(services_.MessageBox.Calls.size(), 2u);
}

// The program's own question closed without a button, as the program's end or the window system closes
// it, deletes nothing.
TEST_F(OutputEditorTest, DeleteClosedWithoutAButtonKeepsTheFile) {
    AppState.CurrentPage = "none";
    for (const BoxClosedBy way : {BoxClosedBy::ProgramEnd, BoxClosedBy::WindowSystem}) {
        SCOPED_TRACE(BoxClosedByName(way));
        Box().SetText("kept\r\n");
        SaveAs(Path("kept.txt"));
        const std::string before = Bytes(Path("kept.txt"));
        const std::vector<std::string> asked =
            CloseBoxesWithoutAButton(way, [] { FormFileSave().mnuFileDelete.Press(); });
        EXPECT_EQ(asked, std::vector<std::string>{"Are You Sure You Want to Delete this file?"});
        EXPECT_EQ(Bytes(Path("kept.txt")), before);
        EXPECT_TRUE(services_.FileSystem.Removed.empty());
        EXPECT_EQ(FormFileSave().CurrentFile(), Path("kept.txt"));
        FormFileSave().Unload();
        ui::DestroyUnloadedForms();
    }
}

TEST_F(OutputEditorTest, FilesThatCannotBeLoadedShowTheirPath) {
    AppState.CurrentPage = "none";
    {
        std::ofstream big(Path("big.txt"), std::ios::binary);
        big.seekp(static_cast<std::streamoff>(FormFileSaveForm::MaxOpenBytes));
        big.put('x'); // one byte past the largest file the editor opens
    }
    // One line past the most it opens, in each way a file can make lines; control characters count as lines.
    const size_t lines = FormFileSaveForm::MaxOpenLines + 1;
    std::string carriageReturns;
    for (size_t i = 0; i < lines; ++i)
        carriageReturns += "\r\n";
    std::ofstream(Path("line_ends.txt"), std::ios::binary) << std::string(lines, '\n');
    std::ofstream(Path("crlf.txt"), std::ios::binary) << carriageReturns;
    std::ofstream(Path("cr.txt"), std::ios::binary) << std::string(lines, '\r');
    std::ofstream(Path("nul.txt"), std::ios::binary) << std::string(lines, '\0');
    std::string paragraphs = "{\\rtf1 ";
    for (size_t i = 0; i < lines; ++i)
        paragraphs += "\\par ";
    std::ofstream(Path("par.rtf"), std::ios::binary) << paragraphs + "end}";
    WriteLineStartFiles(folder_, lines);
    for (const std::string& path :
         {folder_.Path(), std::string("/dev/null"), Path("big.txt"), Path("missing.txt"),
          Path("line_ends.txt"), Path("crlf.txt"), Path("cr.txt"), Path("nul.txt"), Path("par.rtf"),
          Path("fdd0.txt"), Path("fdd1.txt"), Path("nel.txt"), Path("fdd0.rtf")}) {
        SCOPED_TRACE(path);
        FormFileSave().mnuFileNew_Click();
        Open(path);
        EXPECT_EQ(Box().Text(), path + "\r\n\r\n");
        // A file that could not be opened never becomes the editor's.
        EXPECT_EQ(FormFileSave().CurrentFile(), "");
        EXPECT_EQ(FormFileSave().Panel1Text(), "File in Use: ");
        EXPECT_TRUE(services_.MessageBox.Calls.empty());
    }
    // A cancelled Open changes nothing.
    Box().SetText("kept");
    Open("");
    EXPECT_EQ(Box().Text(), "kept");
}

// The largest files by lines open whole; a worksheet is far inside the bound.
TEST_F(OutputEditorTest, FilesAtTheLineBoundOpen) {
    AppState.CurrentPage = "none";
    const size_t lines = FormFileSaveForm::MaxOpenLines;
    std::string tenByteLines;
    for (size_t i = 0; i < lines; ++i)
        tenByteLines += "123456789\n";
    std::ofstream(Path("line_ends.txt"), std::ios::binary) << std::string(lines, '\n');
    std::ofstream(Path("ten.txt"), std::ios::binary) << tenByteLines;
    std::ofstream(Path("tabs.txt"), std::ios::binary) << std::string(lines * 2, '\t') + "\n";
    WriteLineStartFiles(folder_, lines);
    // Each LF shows as CR LF, and the opened text ends with five blanks; so does each paragraph the text
    // document makes of U+FDD0 and U+FDD1.
    const std::pair<const char*, size_t> files[] = {
        {"line_ends.txt", 2 * lines + 5}, {"ten.txt", 11 * lines + 5}, {"tabs.txt", 2 * lines + 2 + 5},
        {"fdd0.txt", 2 * lines + 5},      {"fdd1.txt", 2 * lines + 5}, {"fdd0.rtf", 2 * lines + 5},
        {"nel.txt", 2 * lines + 5}};
    for (const auto& [name, characters] : files) {
        SCOPED_TRACE(name);
        Open(Path(name));
        EXPECT_EQ(FormFileSave().Panel1Text(), "File in Use: " + Path(name));
        EXPECT_EQ(Box().Text().size(), characters);
    }
}

TEST_F(OutputEditorTest, MalformedRichTextFilesOpen) {
    AppState.CurrentPage = "none";
    const std::pair<const char*, std::string> files[] = {
        {"deep.rtf", "{\\rtf1 " + std::string(200000, '{') + "deep"},
        {"bin.rtf", "{\\rtf1 before\\bin999999999999999 {{{"},
        {"escape.rtf", "{\\rtf1 cut\\'"},
        {"half.rtf", "{\\rtf1 cut\\'e"},
        {"closers.rtf", "{\\rtf1 text}}}}}}more"},
        {"unclosed.rtf", "{\\rtf1 {\\b bold {\\i both"},
        {"garbage.rtf", "{\\rtf\\\xff\xfe\\u-99999999999999999\\uc999999999 \\fonttbl{\\f"},
    };
    for (const auto& [name, contents] : files) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(WriteFileAtomic(Path(name), contents));
        Open(Path(name));
        EXPECT_EQ(FormFileSave().Panel1Text(), "File in Use: " + Path(name));
        EXPECT_TRUE(Box().Text().ends_with("     "));
    }
}

TEST_F(OutputEditorTest, TypeDescriptionMissingLeavesPanelAndText) {
    AppState.CurrentPage = "none";
    Box().SetText("abc");
    services_.FileSystem.FailTypeDescriptions = true;
    SaveAs(Path("abc.txt"));
    EXPECT_EQ(Bytes(Path("abc.txt")), "abc\r\n");
    EXPECT_EQ(FormFileSave().Panel1Text(), "File in Use: " + Path("abc.txt"));
    EXPECT_EQ(FormFileSave().Panel2Text(), "File Type: ");
    EXPECT_EQ(Box().Text(), "abc");
}

// A refused file is never proposed as the name to save under, and Save As replaces a file only with a yes.
TEST_F(OutputEditorTest, ARefusedFileIsNeitherProposedNorReplacedUnasked) {
    AppState.CurrentPage = "none";
    const std::string big(300000, 'x');
    ASSERT_TRUE(WriteFileAtomic(Path("big.log"), big));
    std::string lineStarts;
    for (size_t i = 0; i < FormFileSaveForm::MaxOpenLines + 1; ++i)
        lineStarts += "\uFDD0";
    ASSERT_TRUE(WriteFileAtomic(Path("marks.txt"), lineStarts));
    struct Case {
        const char* name;
        std::string before; // a file saved first, or none
    };
    const Case cases[] = {{"first thing", ""}, {"after a save", "mine.txt"}};
    for (const Case& c : cases) {
        for (const char* refused : {"big.log", "marks.txt"}) {
            SCOPED_TRACE(std::string(c.name) + ", " + refused);
            services_.FileDialog.Calls.clear();
            if (!c.before.empty()) SaveAs(Path(c.before));
            Open(Path(refused));
            EXPECT_EQ(FormFileSave().CurrentFile(), "");
            SaveAs(""); // Cancel
            const ui::FileDialogCall& saveAs = services_.FileDialog.Calls.back();
            EXPECT_TRUE(saveAs.Save);
            EXPECT_EQ(saveAs.Request.FileName, c.before.empty() ? "" : Path(c.before));
            EXPECT_TRUE(saveAs.Request.AskBeforeOverwrite);
            // Nor does Delete reach it.
            FormFileSave().mnuFileDelete_Click();
            EXPECT_EQ(Bytes(Path("big.log")), big);
            EXPECT_EQ(Bytes(Path("marks.txt")), lineStarts);
            FormFileSave().Unload();
            ui::DestroyUnloadedForms();
        }
    }
}

// Every character at which the editor's text layout starts a line is counted by the line bound: the
// characters of the Basic Multilingual Plane that it does not count, each after a letter, are laid out as
// the editor lays out an opened file, and make one line.
TEST_F(OutputEditorTest, TheLineBoundCountsEveryLineTheEditorLaysOut) {
    AppState.CurrentPage = "none";
    const auto utf8 = [](char32_t c) { return QString::fromUcs4(&c, 1).toStdString(); };
    const auto laidOutLines = [](const std::string& text) {
        Box().SetText(text);
        QTextDocument* document = Box().Editor()->document();
        document->documentLayout()->documentSize(); // lays the whole text out
        size_t lines = 0;
        for (QTextBlock block = document->begin(); block.isValid(); block = block.next())
            lines += static_cast<size_t>(block.layout()->lineCount());
        return lines;
    };
    FormFileSave();
    std::vector<char32_t> uncounted;
    std::string all;
    for (char32_t c = 1; c <= 0xFFFF; ++c) {
        if ((c >= 0xD800 && c <= 0xDFFF) || FormFileSaveForm::LineBreakCount(utf8(c)) > 0) continue;
        uncounted.push_back(c);
        all += "a" + utf8(c);
    }
    ASSERT_GT(uncounted.size(), 60000u);
    EXPECT_EQ(laidOutLines(all), 1u);
    if (laidOutLines(all) != 1u) {
        // Which of them start a line (the first few).
        int told = 0;
        for (const char32_t c : uncounted) {
            if (told == 10) break;
            if (laidOutLines("a" + utf8(c) + "b") == 1u) continue;
            ADD_FAILURE() << "U+" << std::hex << static_cast<unsigned>(c) << " starts a line uncounted";
            ++told;
        }
    }
    // The bound's own characters are counted once each, a CR LF once.
    EXPECT_EQ(FormFileSaveForm::LineBreakCount("a\r\nb\rc\nd\u2028e\u2029f\uFDD0g\uFDD1h\u0085i\x01j\tk"),
              9u);
}

} // namespace

/*
 * Checks the help documents committed under the source tree's data folder. Each of the seven must
 * read as formatted text with a bold, large title, at least two headings and no leaked markup. The
 * three performance pages must carry the certification warning, and the takeoff page must list the
 * runway factors. The generator script, run with --check, must exit with status zero.
 */
#include <cstdlib>
#include <gtest/gtest.h>
#include <string>

#include "base/file_io.h"
#include "richtext/rtf_reader.h"

namespace {

// Built from the VARKEL_SOURCE_DIR macro, so the tests read the documents where they stand in the
// source tree.
const std::string DataFolder = std::string(VARKEL_SOURCE_DIR) + "/data/";

// Gives nullopt when the file cannot be read, and otherwise ReadRtf's result, so a missing file
// and a failed parse both stop the callers at ASSERT_TRUE.
std::optional<RtfDocument> ReadHelp(const std::string& name) {
    std::optional<std::string> bytes = ReadWholeFile(DataFolder + name);
    if (!bytes) return std::nullopt;
    return ReadRtf(*bytes);
}

TEST(HelpDocuments, EveryDocumentReadsAsFormattedText) {
    struct Case {
        const char* name;
        const char* title;
    };
    const Case cases[] = {{"dvbh01.hlp", "Quick Start"},      {"dvbh02.hlp", "The Takeoff Page"},
                          {"dvbh03.hlp", "The Landing Page"}, {"dvbh04.hlp", "Weight and Balance"},
                          {"dvbh05.hlp", "Printing"},         {"dvbh06.hlp", "File Saving"},
                          {"dvbh07.hlp", "Airport Database"}};
    for (const Case& c : cases) {
        // Tags every failure inside the loop with the file's name, since one test covers all seven
        // files.
        SCOPED_TRACE(c.name);
        std::optional<RtfDocument> document = ReadHelp(c.name);
        ASSERT_TRUE(document);
        ASSERT_GT(document->Paragraphs.size(), 5u);
        // A bold, large title first; nothing of the file's markup or tables leaks into the text.
        const RtfRun& title = document->Paragraphs[0].Runs.at(0);
        EXPECT_TRUE(title.Format.Bold);
        // RTF sizes are in half-points, so above 24 means larger than 12 point.
        EXPECT_GT(title.Format.HalfPoints, 24);
        EXPECT_NE(document->Paragraphs[0].Text().find(c.title), std::string::npos);
        std::string text = document->PlainText();
        // Backslashes and braces would be RTF control words or groups coming through as text;
        // "Arial;" and "generator" would be header content, the font table and the generator
        // group.
        for (const char* markup : {"\\", "{", "}", "Arial;", "generator", "**", "//"}) {
            EXPECT_EQ(text.find(markup), std::string::npos) << markup;
        }
        int headings = 0;
        for (const RtfParagraph& paragraph : document->Paragraphs) {
            ASSERT_FALSE(paragraph.Runs.empty());
            // A paragraph counts as a heading when it is a single bold run; the bool adds 0 or 1.
            headings += paragraph.Runs.size() == 1 && paragraph.Runs[0].Format.Bold;
        }
        EXPECT_GE(headings, 2);
    }
}

TEST(HelpDocuments, PerformancePagesWarnThatSuppliedChartLinesAreNotCertified) {
    for (const char* name : {"dvbh01.hlp", "dvbh02.hlp", "dvbh03.hlp"}) {
        std::optional<RtfDocument> document = ReadHelp(name);
        ASSERT_TRUE(document) << name;
        EXPECT_NE(document->PlainText().find("not the aircraft's certified chart data"), std::string::npos)
            << name;
    }
    // Every part the pages describe is there: the landing computation, the weight-and-balance page,
    // printing, the worksheets, the output editor and the airport lookup.
    for (const char* name :
         {"dvbh01.hlp", "dvbh02.hlp", "dvbh03.hlp", "dvbh04.hlp", "dvbh05.hlp", "dvbh06.hlp", "dvbh07.hlp"}) {
        std::optional<RtfDocument> document = ReadHelp(name);
        ASSERT_TRUE(document) << name;
        // Both capitalisations are searched because find is case-sensitive.
        for (const char* missing : {"Not yet in this version", "not yet in this version"})
            EXPECT_EQ(document->PlainText().find(missing), std::string::npos) << name << ": " << missing;
    }
    // The factors the help gives are those the pages apply.
    std::optional<RtfDocument> takeoff = ReadHelp("dvbh02.hlp");
    ASSERT_TRUE(takeoff);
    std::string text = takeoff->PlainText();
    // The last two literals hold a minus sign and a degree sign outside ASCII, so they also check
    // that the reader keeps such characters in the plain text.
    for (const char* factor : {"Wet Runway: factor 1.15", "Loose Snow (dry): factor 1.4",
                               "Compacted Snow: factor 1.1", "Wet Ice: factor 2.4", "−2.4 to +2.4", "°C"}) {
        EXPECT_NE(text.find(factor), std::string::npos) << factor;
    }
}

TEST(HelpDocuments, CommittedDocumentsMatchTheirGenerator) {
    // std::system returns non-zero when python3 cannot be run, and the test is then skipped rather
    // than failed.
    if (std::system("python3 --version > /dev/null 2>&1") != 0) GTEST_SKIP() << "python3 not available";
    std::string command =
        "python3 \"" + std::string(VARKEL_SOURCE_DIR) + "/tools/help/make_help_documents.py\" --check";
    // Passes only when the generator's check run returns status zero.
    EXPECT_EQ(std::system(command.c_str()), 0);
}

} // namespace

// The program's end: File > Exit and closing a page write the settings file, a failed write is told once,
// and a page that is not loaded is never loaded to write it, on the offscreen platform with service doubles.
#include <functional>

#include "pages/airport_data_file.h"
#include "shell/shell_fixture.h"

namespace fs = std::filesystem;

namespace {

TEST_F(ShellTest, ExitAndClosingThePageWriteTheSettingsAndEnd) {
    struct Case {
        const char* how;
        std::function<void()> leave;
        const char* page;
    } cases[] = {
        {"takeoff File > Exit", [] { Form1T().mnuFileExit.Press(); }, "Takeoff"},
        {"landing File > Exit",
         [] {
             Form1T().mnuLanding.Press();
             Form1L().mnuFileExit.Press();
         },
         "Landing"},
        {"takeoff window closed with the about box open",
         [] {
             Form1T().mnuHelpAbout.Press();
             Form1T().Window()->close();
         },
         "Takeoff"},
        {"landing window closed",
         [] {
             Form1T().mnuLanding.Press();
             Form1L().Window()->close();
         },
         "Landing"},
    };
    for (const Case& c : cases) {
        fs::remove_all(SettingsPath());
        StartFresh();
        FormLicence().Check1.SetValue(1); // "Do not show this form again"
        PassAgreementAndSplash();
        FillBothPages();
        c.leave();
        EXPECT_EQ(services.ProgramEnd.EndCalls, 1) << c.how;
        EXPECT_TRUE(services.MessageBox.Calls.empty()) << c.how;
        const std::vector<std::string> lines = SettingsLines();
        ASSERT_EQ(lines.size(), 60u) << c.how;
        EXPECT_EQ(lines[1], "#FALSE#") << c.how;
        EXPECT_EQ(lines[3], std::string("\"") + c.page + "\"") << c.how;
        EXPECT_EQ(lines[10], "\"101\"") << c.how;
        EXPECT_EQ(lines[56], "\"209\"") << c.how;

        // The next start goes straight to the splash screen with everything back.
        StartFresh();
        EXPECT_FALSE(ui::FormSlot<FormLicenceForm>::IsLoaded()) << c.how;
        EXPECT_TRUE(ui::FormSlot<FormSplashForm>::IsLoaded()) << c.how;
        ExpectBothPagesFilled();
        UnloadIfLoaded<FormSplash2Form>();
    }
}

TEST_F(ShellTest, AFailedWriteAtTheEndIsToldOnceAndTheProgramStillEnds) {
    const std::function<void()> leaves[] = {
        [] { Form1T().mnuFileExit.Press(); },
        [] {
            Form1T().mnuLanding.Press(); // this switch's failed write tells nothing
            Form1L().mnuFileExit.Press();
        },
        [] { Form1T().Window()->close(); },
        [] {
            Form1T().mnuLanding.Press();
            Form1L().Window()->close();
        },
    };
    for (size_t i = 0; i < std::size(leaves); ++i) {
        SCOPED_TRACE(i);
        StartFresh();
        PassAgreementAndSplash();
        services.MessageBox.Calls.clear();
        services.FileSystem.FailWrites = true;
        leaves[i]();
        EXPECT_EQ(services.ProgramEnd.EndCalls, 1);
        ASSERT_EQ(services.MessageBox.Calls.size(), 1u);
        EXPECT_EQ(services.MessageBox.Calls[0].Text,
                  "The settings could not be saved.\n" + SettingsPath() + " (input/output error)");
        EXPECT_EQ(services.MessageBox.Calls[0].Style & 7, ui::MsgBoxStyle::OKOnly);
        EXPECT_EQ(services.MessageBox.Calls[0].Title, "");
        EXPECT_FALSE(fs::exists(SettingsPath()));
        services.FileSystem.FailWrites = false;
    }
}

// An airport data file just inside the reader's bound opens: its texts fill the takeoff page's boxes (a box
// holds 32767 characters, here of three bytes each), and with them the settings file would pass the bound,
// so it is not written and the end's message says why, after a switch whose write failed the same way
// without a word.
TEST_F(ShellTest, ASettingsFileTooLargeToReadBackIsToldWithItsReason) {
    AirportDataValues values;
    std::string* const fields[] = {&values.AirportInfo, &values.Box[1], &values.Box[2], &values.Box[3],
                                   &values.Box[4],      &values.Box[5], &values.Box[6], &values.Box[7],
                                   &values.Box[8],      &values.Box[9], &values.Box[10]};
    size_t bytesLeft = 1048500 - AirportDataFileText(values).size();
    for (std::string* field : fields) {
        for (int i = 0; i < 32767 && bytesLeft >= 3; ++i, bytesLeft -= 3)
            *field += "\u20AC"; // the euro sign, three bytes in UTF-8
        if (field->size() < 32767 * 3) {
            field->append(bytesLeft, 'x');
            break;
        }
    }
    const std::string airportFile = folder_.File("big.a3c");
    ASSERT_TRUE(WriteFileAtomic(airportFile, AirportDataFileText(values)));
    ASSERT_EQ(fs::file_size(airportFile), 1048500u);
    const struct {
        const char* how;
        std::function<void()> leave;
    } cases[] = {
        {"File > Exit", [] { Form1T().mnuFileExit.Press(); }},
        {"a switch to the landing page, then File > Exit",
         [] {
             Form1T().mnuLanding.Press();
             Form1L().mnuFileExit.Press();
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.how);
        fs::remove_all(SettingsPath());
        StartFresh();
        PassAgreementAndSplash();
        FillBothPages();
        Form1T().mnuFileExit.Press(); // a settings file of this run to keep
        const std::string kept = ReadWholeFile(SettingsPath()).value_or("");
        ASSERT_FALSE(kept.empty());
        StartFresh();
        PassAgreementAndSplash();
        services.FileDialog.Answers = {airportFile};
        Form1T().mnuFileOpen.Press();
        ASSERT_EQ(Form1T().TextInfo(1).Text(), values.AirportInfo);
        ASSERT_EQ(Form1T().Text1(10).Text(), values.Box[10]);
        services.MessageBox.Calls.clear();
        c.leave();
        EXPECT_EQ(services.ProgramEnd.EndCalls, 1);
        ASSERT_EQ(services.MessageBox.Calls.size(), 1u);
        EXPECT_EQ(services.MessageBox.Calls[0].Text,
                  "The settings could not be saved.\n" + SettingsPath() + " (too large to be read back)");
        EXPECT_EQ(ReadWholeFile(SettingsPath()).value_or(""), kept);
    }
}

TEST_F(ShellTest, WritingNeverLoadsAPageThatIsNotLoaded) {
    StartFresh();
    PassAgreementAndSplash();
    FillBothPages();
    ASSERT_EQ(WriteSettings(), FileOutcome::Ok);
    Form1L().Unload(); // hidden: the takeoff page in front goes on
    EXPECT_EQ(services.ProgramEnd.EndCalls, 0);
    Form1T().Text1(1).SetText("4321");
    Form1T().Window()->close();
    EXPECT_EQ(services.ProgramEnd.EndCalls, 1);
    EXPECT_FALSE(ui::FormSlot<Form1LForm>::IsLoaded());
    const std::vector<std::string> lines = SettingsLines();
    ASSERT_EQ(lines.size(), 60u);
    EXPECT_EQ(lines[10], "\"4321\"");
    EXPECT_EQ(lines[48], "\"201\""); // the landing page's lines as the file held them
    EXPECT_EQ(lines[58], "\"KABC - Other Field\"");
}

} // namespace

// Configuration files the page could not read, in the running program on the offscreen platform and the
// real file system: a file too large, a folder, a file its user may not read and a missing one. The
// page's own saves (a switch, File > Exit) leave every file that was there as it was, a loading kept from
// a save that could not be made holds only what the user typed, and an unreadable station count stops Go
// and the Total Weight without rows guessed in its place.
#include <QApplication>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include "base/file_io.h"
#include "base/numbers.h"
#include "base/record_file.h"
#include "base/settings_file.h"
#include "base/shared_state.h"
#include "pages/form1l_form.h"
#include "pages/form1t_form.h"
#include "shell/licence_forms_form.h"
#include "shell/page_settings.h"
#include "shell/splash_forms_form.h"
#include "shell/startup.h"
#include "support/as_unprivileged_user.h"
#include "support/service_doubles.h"
#include "wb_form_support.h"
#include "weightbalance/form1wb_form.h"
#include "weightbalance/form_wb_config_form.h"
#include "weightbalance/wb_checks.h"

namespace fs = std::filesystem;

namespace {

template <class T> void UnloadIfLoaded() {
    if (T* form = ui::FormSlot<T>::Peek()) form->Unload();
}

// The running program, started in the page test's folder.
class WBUnreadConfigTest : public WBPageTest {
  protected:
    void TearDown() override {
        UnloadAll();
        UnloadIfLoaded<FormSplashForm>();
        UnloadIfLoaded<FormLicenceForm>();
        ForgetUnsavedWBLoading();
        WBPageTest::TearDown();
    }
    static void UnloadAll() {
        UnloadIfLoaded<FormWBconfigForm>();
        UnloadIfLoaded<Form1WBForm>();
        UnloadIfLoaded<Form1TForm>();
        UnloadIfLoaded<Form1LForm>();
        ui::DestroyUnloadedForms();
    }
    // A fresh run in the test's folder that starts on the weight-and-balance page.
    void Start() {
        UnloadAll();
        ForgetUnsavedWBLoading();
        ResetSharedState();
        SettingsImage image = DefaultSettings();
        image.ShowAgreement = false;
        image.CurrentPage = "WB";
        ASSERT_TRUE(WriteFileAtomic(Path(SettingsFileName), SettingsText(image)));
        MainInFolder(folder_.Path());
        FormSplash().Timer1.TimerEvent();
        FormSplash().Timer1.TimerEvent();
        services.ProgramEnd.EndCalls = 0;
        ASSERT_TRUE(ui::FormSlot<Form1WBForm>::IsVisible());
    }
    std::string ConfigPath() const { return Path("WBconfig01.txt"); }
    // What stands at the configuration's path: its bytes, "(folder)" or "(missing)".
    std::string Standing() const {
        std::error_code error;
        if (fs::is_directory(ConfigPath(), error)) return "(folder)";
        if (!fs::exists(ConfigPath(), error)) return "(missing)";
        const std::optional<std::string> bytes = ReadWholeFile(ConfigPath());
        return bytes ? *bytes : "(unreadable)";
    }
    // What would change were the file written whole (a new file is renamed into its place), as any user
    // may ask it: its inode, size and mode.
    std::string Identity() const {
        struct stat status {};
        if (::stat(ConfigPath().c_str(), &status) != 0) return "(missing)";
        return std::to_string(status.st_ino) + " " + std::to_string(status.st_size) + " " +
               std::to_string(status.st_mode);
    }
    // A loading typed on the page, whether or not its rows are shown.
    static void TypeLoading() {
        Form1WBForm& page = Form1WB();
        page.TextSeat1(2).SetText("185");
        page.TextFuel1.SetText("1500");
    }
};

TEST_F(WBUnreadConfigTest, AFileThatCouldNotBeReadIsLeftByteForByteByEverySave) {
    const std::string shipped = *ReadWholeFile(ConfigPath());
    AsUnprivilegedUser unprivileged;
    struct Case {
        const char* what;
        std::function<void()> damage;
        const char* why;
        bool unprivileged = false;
    } cases[] = {
        {"2 MiB of text after the shipped file",
         [&] { ASSERT_TRUE(WriteFileAtomic(ConfigPath(), shipped + std::string(2 * 1024 * 1024, 'x'))); },
         "the file is too large"},
        {"a folder",
         [&] {
             fs::remove(ConfigPath());
             fs::create_directories(ConfigPath() + "/inside");
         },
         "it is a folder"},
        {"mode 000", [&] { fs::permissions(ConfigPath(), fs::perms::none); }, "the file cannot be opened",
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.unprivileged && !unprivileged.Available()) continue;
        fs::remove_all(ConfigPath());
        ASSERT_TRUE(WriteFileAtomic(ConfigPath(), shipped));
        c.damage();
        if (c.unprivileged) unprivileged.Own(folder_.Path());
        const std::string before = Standing();
        const std::string identity = Identity();
        if (c.unprivileged) {
            unprivileged.Enter();
            ASSERT_EQ(Standing(), "(unreadable)");
        }
        const std::string left =
            "The weight and balance configuration could not be saved: WBconfig01.txt could not be read when "
            "the page opened (" +
            std::string(c.why) +
            "), so it is left as it is. Enter the configuration under W&B Configuration to write it anew.";

        Start();
        EXPECT_EQ(Messages(), std::vector<std::string>{"The weight and balance configuration WBconfig01.txt "
                                                       "could not be read: " +
                                                       std::string(c.why) + "."});
        // No count could be read: no rows are shown, none taken from elsewhere.
        EXPECT_EQ(WBData.NumSeats, 0);
        EXPECT_FALSE(Form1WB().TextSeat1(1).Visible());
        TypeLoading();
        Form1WB().CommandGo1_Click();
        EXPECT_EQ(Messages(), std::vector<std::string>{
                                  "Check BOW! Line 1 of the weight and balance configuration WBconfig01.txt "
                                  "could not be read: enter the BOW under W&B Configuration."});
        EXPECT_EQ(Form1WB().TextZFW.Text(), "");

        // The switch tells once why it leaves the file; the loading typed waits for the next visit.
        Form1WB().mnuTakeoff.Press();
        EXPECT_TRUE(Form1T().Visible());
        EXPECT_EQ(Messages(), std::vector<std::string>{left});
        EXPECT_EQ(Identity(), identity);
        Form1T().mnuWB.Press();
        Messages();
        EXPECT_EQ(Form1WB().TextSeat1(2).Text(), "185");
        EXPECT_EQ(Form1WB().TextFuel1.Text(), "1500");

        Form1WB().mnuFileExit.Press();
        EXPECT_EQ(services.ProgramEnd.EndCalls, 1);
        EXPECT_EQ(Messages(), std::vector<std::string>{left});
        EXPECT_EQ(Identity(), identity);
        unprivileged.Leave();
        EXPECT_EQ(Standing(), before);
        fs::permissions(ConfigPath(), fs::perms::owner_read | fs::perms::owner_write, fs::perm_options::add);
    }
}

TEST_F(WBUnreadConfigTest, AMissingFileIsWrittenWithTheLoadingAndNoValueStandingIn) {
    fs::remove(ConfigPath());
    Start();
    EXPECT_EQ(Messages(),
              std::vector<std::string>{"The weight and balance configuration WBconfig01.txt could "
                                       "not be read: the file is missing."});
    TypeLoading();
    Form1WB().mnuLanding.Press();
    EXPECT_TRUE(Messages().empty());
    // The 111 lines: the loading typed, every other value empty, for the editor to fill in.
    const std::vector<std::string> lines = SplitLines(*ReadWholeFile(ConfigPath()));
    ASSERT_EQ(lines.size(), 111u);
    for (int line = 1; line <= 111; ++line) {
        const bool loading = (line >= 3 && line <= 26) || (line >= 75 && line <= 84) || (line >= 105);
        std::string expected = loading && line <= 109 ? "\"\"" : "";
        if (line == WBconfigLine::SeatWeight(2)) expected = "\"185\"";
        if (line == WBconfigLine::Fuel(1)) expected = "\"1500\"";
        EXPECT_EQ(lines[static_cast<size_t>(line - 1)], expected) << line;
    }

    // A file that appears after the page found none is not the page's to write either: untouched when
    // nothing was typed, and told when a loading typed cannot be saved.
    const std::string shipped = *ReadWholeFile(std::string(VARKEL_SOURCE_DIR) + "/data/WBconfig01.txt");
    for (bool typed : {false, true}) {
        SCOPED_TRACE(typed ? "typed" : "nothing typed");
        fs::remove(ConfigPath());
        Start();
        Messages();
        ASSERT_TRUE(WriteFileAtomic(ConfigPath(), shipped));
        if (typed) TypeLoading();
        Form1WB().mnuFileExit.Press();
        EXPECT_EQ(Messages().size(), typed ? 1u : 0u);
        EXPECT_EQ(*ReadWholeFile(ConfigPath()), shipped);
    }
}

TEST_F(WBUnreadConfigTest, AFileReadableAgainKeepsItsLoadingAndTakesOnlyWhatWasTyped) {
    AsUnprivilegedUser unprivileged;
    if (!unprivileged.Available()) GTEST_SKIP() << "no unprivileged user";
    const std::string shipped = *ReadWholeFile(ConfigPath());
    const std::vector<std::string> shippedLines = SplitLines(shipped);
    for (bool typed : {false, true}) {
        SCOPED_TRACE(typed ? "seat 2 typed on the blank page" : "nothing typed");
        ASSERT_TRUE(WriteFileAtomic(ConfigPath(), shipped));
        unprivileged.Own(folder_.Path());
        unprivileged.Enter();
        fs::permissions(ConfigPath(), fs::perms::none);
        Start();
        Messages();
        EXPECT_EQ(Form1WB().TextSeat1(3).Text(), "");
        if (typed) Form1WB().TextSeat1(2).SetText("185");
        // Only a loading typed is told as not saved: with nothing typed there is nothing to save.
        Form1WB().mnuTakeoff.Press();
        EXPECT_EQ(Messages().size(), typed ? 1u : 0u);
        // Readable again: the page shows the file's loading, and the exit writes it back as it was.
        fs::permissions(ConfigPath(), fs::perms::owner_read | fs::perms::owner_write);
        Form1T().mnuWB.Press();
        EXPECT_TRUE(Messages().empty());
        EXPECT_EQ(Form1WB().TextSeat1(3).Text(),
                  UnquoteRecordLine(shippedLines[WBconfigLine::SeatWeight(3) - 1]));
        Form1WB().mnuFileExit.Press();
        unprivileged.Leave();
        const std::vector<std::string> after = SplitLines(*ReadWholeFile(ConfigPath()));
        ASSERT_EQ(after.size(), 111u);
        for (int line = 1; line <= 111; ++line) {
            const bool loading =
                (line >= 3 && line <= 26) || (line >= 75 && line <= 84) || (line >= 105 && line <= 109);
            if (!loading) continue;
            const std::string expected =
                typed && line == WBconfigLine::SeatWeight(2) ? "\"185\"" : shippedLines[line - 1];
            EXPECT_EQ(UnquoteRecordLine(after[line - 1]), UnquoteRecordLine(expected)) << line;
        }
    }
}

class WBUnreadCountTest : public WBPageTest {
  protected:
    // The shipped user configuration with one line replaced as it stands.
    void WriteUserLine(int line, const std::string& text, const char* name = "WBconfig01.txt") {
        std::vector<std::string> lines = SplitLines(*ReadWholeFile(Path(name)));
        lines[static_cast<size_t>(line - 1)] = text;
        std::string file;
        for (const std::string& l : lines)
            file += l + "\r\n";
        Write(name, file);
    }
};

TEST_F(WBUnreadCountTest, AnUnreadableCountStopsGoWithNoRowGuessed) {
    const std::string shipped = *ReadWholeFile(Path("WBconfig01.txt"));
    const std::string seats = "Check the Number of Seats! Line 110 of the weight and balance configuration "
                              "WBconfig01.txt could not be read: enter the number of seats under W&B "
                              "Configuration.";
    const std::string baggs = "Check the Number of Baggage Areas! Line 111 of the weight and balance "
                              "configuration WBconfig01.txt could not be read: enter the number of baggage "
                              "areas under W&B Configuration.";
    struct Case {
        int line;
        const char* text;
        bool withoutEditorFile; // "WBconfig.txt" missing as well
        std::string message;
    } cases[] = {
        {110, "2O", false, seats}, {110, "0", true, seats},   {110, "25", true, seats},
        {110, "", false, seats},   {111, "11", false, baggs}, {111, "x", false, baggs},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.line) + ": " + c.text);
        Write("WBconfig01.txt", shipped);
        WriteUserLine(c.line, c.text);
        if (c.withoutEditorFile) fs::remove(Path("WBconfig.txt"));
        Form1WBForm& page = Form1WB();
        ShowActive(page);
        EXPECT_EQ(Messages(), std::vector<std::string>{"The weight and balance configuration WBconfig01.txt "
                                                       "could not be read: line " +
                                                       std::to_string(c.line) + "."});
        const bool seatCount = c.line == WBconfigLine::NumSeats;
        EXPECT_EQ(seatCount ? WBData.NumSeats : WBData.NumBaggs, 0);
        EXPECT_FALSE((seatCount ? page.TextSeat1(1) : page.TextBagg1(1)).Visible());
        EXPECT_TRUE((seatCount ? page.TextBagg1(1) : page.TextSeat1(1)).Visible());

        // The pilot's loading, hidden rows included, is never computed without its stations.
        for (int i = 1; i <= 20; ++i)
            page.TextSeat1(i).SetText("170");
        page.TextBagg1(1).SetText("100");
        page.CommandGo1_Click();
        EXPECT_EQ(Messages(), std::vector<std::string>{c.message});
        EXPECT_EQ(page.TextZFW.Text(), "");
        EXPECT_TRUE((seatCount ? page.TextBagg1(1) : page.TextSeat1(1)).HasFocus());
        page.MnuTotalWeight_Click();
        EXPECT_EQ(Messages(), std::vector<std::string>{c.message});

        // The editor shows the file's text and refuses it; nothing is written until a count is given.
        page.mnuWBconfig.Press();
        FormWBconfigForm& editor = FormWBconfig();
        QApplication::setActiveWindow(editor.Window());
        QApplication::processEvents();
        ui::TextBox& box = seatCount ? editor.Text2 : editor.Text1;
        EXPECT_EQ(box.Text(), c.text);
        const std::string before = *ReadWholeFile(Path("WBconfig01.txt"));
        editor.CommandDone.Press();
        EXPECT_EQ(Messages().size(), 1u);
        EXPECT_TRUE(box.HasFocus());
        EXPECT_EQ(*ReadWholeFile(Path("WBconfig01.txt")), before);
        // The page's save writes the line back as the file had it.
        editor.CommandCancel.Press();
        ASSERT_TRUE(page.SaveCurrentSettings());
        EXPECT_EQ(SplitLines(*ReadWholeFile(Path("WBconfig01.txt")))[static_cast<size_t>(c.line - 1)],
                  c.text);

        page.Unload();
        ui::DestroyUnloadedForms();
        if (c.withoutEditorFile)
            fs::copy_file(std::string(VARKEL_SOURCE_DIR) + "/data/WBconfig.txt", Path("WBconfig.txt"));
    }
}

TEST_F(WBUnreadCountTest, TheEditorMendsAnUnreadableCountAndGoCountsEveryStation) {
    WriteUserLine(110, "2O");
    Form1WBForm& page = Form1WB();
    ShowActive(page);
    Messages();
    page.mnuWBconfig.Press();
    FormWBconfigForm& editor = FormWBconfig();
    editor.Text2.SetText("20");
    editor.TextSeat1(19).SetText("460");
    editor.TextSeat1(20).SetText("470");
    editor.CommandDone.Press();
    EXPECT_TRUE(Messages().empty());
    EXPECT_EQ(SplitLines(*ReadWholeFile(Path("WBconfig01.txt")))[WBconfigLine::NumSeats - 1], "20");
    EXPECT_TRUE(page.TextSeat1(20).Visible());
    EXPECT_FALSE(page.TextSeat1(21).Visible());
    for (int i = 2; i <= 20; ++i)
        page.TextSeat1(i).SetText(i >= 19 ? "170" : "0");
    page.TextSeat1(1).SetText("0");
    for (int j = 1; j <= 3; ++j)
        page.TextBagg1(j).SetText("0");
    for (int k = 1; k <= 5; ++k)
        page.FuelBox(k).SetText("0");
    page.CommandGo1_Click();
    EXPECT_EQ(page.TextZFW.Text(), NumberText(WBData.BOW + 340));
}

TEST_F(WBUnreadCountTest, TheOriginalConfigurationTakesAnUnreadableCountFromTheEditor) {
    Write("WBconfigNum.txt", "2\r\n");
    WriteUserLine(110, "2O", "WBconfig02.txt");
    Form1WBForm& page = Form1WB();
    ShowActive(page);
    Messages();
    page.mnuWBconfig.Press();
    FormWBconfigForm& editor = FormWBconfig();
    EXPECT_EQ(editor.Text2.Text(), "2O");
    editor.Text2.SetText("18");
    editor.CommandDone.Press();
    EXPECT_TRUE(Messages().empty());
    EXPECT_EQ(SplitLines(*ReadWholeFile(Path("WBconfig02.txt")))[WBconfigLine::NumSeats - 1], "18");
    EXPECT_EQ(WBData.NumSeats, 18);
    EXPECT_FALSE(page.Unreadable().Any());
}

TEST_F(WBUnreadConfigTest, LinesAfterTheLastAreKeptByteForByteByEverySave) {
    const std::string shipped = *ReadWholeFile(ConfigPath());
    // The bytes after line 111 of a file, and its first 111 lines.
    const auto split = [](const std::string& bytes) {
        size_t at = 0;
        for (int line = 0; line < WBconfigLineCount && at != std::string::npos; ++line) {
            at = bytes.find('\n', at);
            if (at != std::string::npos) ++at;
        }
        if (at == std::string::npos) at = bytes.size();
        return std::pair{bytes.substr(0, at), bytes.substr(at)};
    };
    ASSERT_EQ(split(shipped).second, "");
    // Lines no reader takes: notes, a blank line, quotes, a tab, bytes that are no UTF-8 and a lone CR.
    std::string thousand;
    for (int line = 1; line <= 1000; ++line)
        thousand +=
            "\"note " + std::to_string(line) + "\",\t\xE9\xFF x\rY" + std::string(line % 7, ' ') + "\r\n";
    const struct {
        const char* what;
        std::string extra;
    } cases[] = {
        {"no extra line", ""},
        {"three extra lines", "\"Reg D-ABCD\"\r\n\r\n170.5\r\n"},
        {"a thousand extra lines", thousand},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_LT(shipped.size() + c.extra.size(), MaxRecordFileBytes);
        ASSERT_TRUE(WriteFileAtomic(ConfigPath(), shipped + c.extra));
        Start();
        EXPECT_EQ(Messages(), std::vector<std::string>{});
        TypeLoading();
        Form1WB().mnuTakeoff.Press();
        EXPECT_TRUE(Form1T().Visible());
        EXPECT_EQ(Messages(), std::vector<std::string>{});
        const auto [lines, extra] = split(Standing());
        EXPECT_EQ(extra, c.extra);
        EXPECT_NE(lines.find("\"185\""), std::string::npos);
        EXPECT_NE(lines.find("\"1500\""), std::string::npos);

        Form1T().mnuWB.Press();
        Form1WB().TextSeat1(2).SetText("190");
        Form1WB().mnuFileExit.Press();
        EXPECT_EQ(services.ProgramEnd.EndCalls, 1);
        EXPECT_EQ(Messages(), std::vector<std::string>{});
        EXPECT_EQ(split(Standing()).second, c.extra);
        EXPECT_NE(split(Standing()).first.find("\"190\""), std::string::npos);

        // The editor's Save writes the file anew, and keeps them as well.
        Start();
        Form1WB().mnuWBconfig.Press();
        FormWBconfig().CommandDone.Press();
        EXPECT_EQ(split(Standing()).second, c.extra);
        Messages();
    }
}

// A save that would write more than the page reads back (MaxRecordFileBytes) writes nothing: a file at the
// bound stays byte for byte, whether its extra lines end in CR LF or in LF (which every save writes back with
// CR LF), and each save (a switch, File > Exit, the editor's Save) says so, naming the file and why.
TEST_F(WBUnreadConfigTest, ASaveLargerThanTheReadBoundWritesNothingAndSaysSo) {
    const std::string shipped = *ReadWholeFile(ConfigPath());
    for (const std::string end : {"\r\n", "\n"}) {
        SCOPED_TRACE(end == "\n" ? "LF extra lines" : "CR LF extra lines");
        std::string bytes = shipped;
        const std::string line = std::string(98, 'n') + end;
        while (bytes.size() + 2 * line.size() <= MaxRecordFileBytes)
            bytes += line;
        bytes += std::string(MaxRecordFileBytes - bytes.size() - end.size(), 'n') + end;
        ASSERT_EQ(bytes.size(), MaxRecordFileBytes);
        ASSERT_TRUE(WriteFileAtomic(ConfigPath(), bytes));
        const std::vector<std::string> failed = {std::string(WBMessages::SaveFailed) + "\n" + ConfigPath() +
                                                 " (too large to be read back)"};

        Start();
        EXPECT_EQ(Messages(), std::vector<std::string>{}); // at the bound, the file is read
        Form1WB().TextSeat1(2).SetText("185");             // Passenger 1: "0" grows by two bytes
        Form1WB().mnuTakeoff.Press();
        EXPECT_TRUE(Form1T().Visible());
        EXPECT_EQ(Messages(), failed);
        EXPECT_EQ(Standing(), bytes);
        // The loading typed comes back, as after any save that could not be made.
        Form1T().mnuWB.Press();
        EXPECT_EQ(Messages(), std::vector<std::string>{});
        EXPECT_EQ(Form1WB().TextSeat1(2).Text(), "185");

        Form1WB().mnuFileExit.Press();
        EXPECT_EQ(services.ProgramEnd.EndCalls, 1);
        EXPECT_EQ(Messages(), failed);
        EXPECT_EQ(Standing(), bytes);

        // The editor's Save of a name grown by two bytes.
        Start();
        Form1WB().mnuWBconfig.Press();
        FormWBconfig().NameSeat1(2).SetText(FormWBconfig().NameSeat1(2).Text() + " A");
        FormWBconfig().CommandDone.Press();
        EXPECT_EQ(Messages(), failed);
        EXPECT_EQ(Standing(), bytes);
        EXPECT_TRUE(ui::FormSlot<FormWBconfigForm>::IsVisible());
    }
}
} // namespace

// Switching between the takeoff and landing pages: what was typed stays and the settings file is written
// on the way, or kept as it was when it cannot be, on the offscreen platform with service doubles.
#include "shell/shell_fixture.h"

namespace fs = std::filesystem;

namespace {

TEST_F(ShellTest, SwitchingKeepsWhatWasTypedOnBothPages) {
    StartFresh();
    PassAgreementAndSplash();
    FillBothPages();
    Form1T().Move(3000, 1500, 9885, 9660);
    Form1T().mnuLanding.Press();
    EXPECT_TRUE(Form1L().Visible());
    EXPECT_FALSE(Form1T().Visible());
    EXPECT_EQ(AppState.CurrentPage, "Landing");
    EXPECT_EQ(SettingsLines()[3], "\"Takeoff\"");
    EXPECT_EQ(AppState.FormTop, 1500);
    EXPECT_EQ(AppState.FormLeft, 3000);
    ExpectBothPagesFilled();

    Form1L().Text1(9).SetText("19000");
    Form1L().mnuTakeoff.Press();
    EXPECT_TRUE(Form1T().Visible());
    EXPECT_FALSE(Form1L().Visible());
    EXPECT_EQ(AppState.CurrentPage, "Takeoff");
    EXPECT_EQ(SettingsLines()[3], "\"Landing\"");
    EXPECT_EQ(Form1L().Text1(9).Text(), "19000");
    EXPECT_EQ(Form1T().Text1(13).Text(), "113");
    EXPECT_EQ(services.ProgramEnd.EndCalls, 0);
}

TEST_F(ShellTest, AFailedWriteDuringASwitchKeepsWhatWasTypedAndTheOldFile) {
    StartFresh();
    PassAgreementAndSplash();
    FillBothPages();
    // The file's place is taken by a folder: it can be neither written nor read.
    fs::create_directories(SettingsPath() + "/blocked");
    Form1T().mnuLanding.Press();
    EXPECT_TRUE(Form1L().Visible());
    EXPECT_EQ(AppState.CurrentPage, "Landing");
    ExpectBothPagesFilled();
    EXPECT_TRUE(fs::is_directory(SettingsPath()));

    // A file that cannot be replaced stays as it was.
    fs::remove_all(SettingsPath());
    const std::string old = SettingsText(DefaultSettings());
    WriteSettingsText(old);
    if (::geteuid() != 0) {
        fs::permissions(folder_.Path(), fs::perms::owner_read | fs::perms::owner_exec);
        Form1L().mnuTakeoff.Press();
        fs::permissions(folder_.Path(), fs::perms::owner_all, fs::perm_options::add);
        EXPECT_TRUE(Form1T().Visible());
        ExpectBothPagesFilled();
        EXPECT_EQ(ReadWholeFile(SettingsPath()), old);
    }
}

} // namespace

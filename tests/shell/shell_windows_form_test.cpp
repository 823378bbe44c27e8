// The splash screen, the about box, the agreement and its view, on the offscreen platform.
#include <QMainWindow>
#include <QTest>
#include <filesystem>
#include <gtest/gtest.h>

#include "base/file_io.h"
#include "base/settings_file.h"
#include "base/shared_state.h"
#include "pages/form1l_form.h"
#include "pages/form1t_form.h"
#include "shell/licence_forms_form.h"
#include "shell/licence_text.h"
#include "shell/splash_forms_form.h"
#include "support/form_slots.h"
#include "support/service_doubles.h"
#include "support/test_folder.h"

namespace fs = std::filesystem;

namespace {

// Each test starts from reset shared state and the start-up constants. The program folder holds
// one picture file, and the current page is takeoff; the service doubles record the end calls that
// the tests read.
class ShellWindowsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ResetSharedState();
        SetStartupConstants();
        // The splash and the about box look for their picture in this folder, which is why it
        // holds the picture file.
        AppState.AppFolder = programFolder_.Path();
        AppState.CurrentPage = "Takeoff";
    }
    // The shell windows are unloaded before the pages, and DestroyUnloadedForms runs last so that
    // it frees every form unloaded above.
    void TearDown() override {
        UnloadIfLoaded<FormSplashForm>();
        UnloadIfLoaded<FormSplash2Form>();
        UnloadIfLoaded<FormLicenceForm>();
        UnloadIfLoaded<FormLicence2Form>();
        // The splash screen opened a page; its close check writes the settings file into the folder.
        AppState.AppFolder = emptyFolder_.Path();
        UnloadIfLoaded<Form1TForm>();
        UnloadIfLoaded<Form1LForm>();
        ui::DestroyUnloadedForms();
    }
    // A program folder with nothing in it.
    std::string EmptyFolder() const { return emptyFolder_.Path(); }
    // The doubles live as long as the fixture, so every form shown in a test reports to the same
    // counters.
    ui::TestServices services;
    TestFolder programFolder_{"BrenholtSplash.jpg"};
    TestFolder emptyFolder_;
};

// Both rounds check the splash as drawn: picture, version, tail number 300 twips below the
// version, 7200 by 7200 twips and no frame.
TEST_F(ShellWindowsTest, SplashShowsPictureVersionAndTailNumberAndClosesOnTheSecondTick) {
    for (bool afterAgreement : {true, false}) {
        AppState.ShowAgreement = afterAgreement;
        FormSplash().Show();
        FormSplashForm& splash = FormSplash();
        EXPECT_TRUE(splash.Visible());
        EXPECT_TRUE(splash.Picture.HasPicture());
        EXPECT_EQ(splash.Label2.Caption(), "Ver.  1.0.1");
        EXPECT_EQ(splash.LabelTailNumber.Caption(), AppState.TailNumber);
        EXPECT_EQ(splash.LabelTailNumber.Top(), splash.Label2.Top() + 300);
        EXPECT_EQ(splash.Width(), 7200);
        EXPECT_EQ(splash.Height(), 7200);
        EXPECT_TRUE(splash.Window()->windowFlags() & Qt::FramelessWindowHint);
        EXPECT_EQ(splash.Timer1.Interval(), 200);
        EXPECT_TRUE(splash.Timer1.Enabled());

        splash.Timer1.TimerEvent();
        ASSERT_TRUE(ui::FormSlot<FormSplashForm>::IsLoaded()) << "closed on the first tick";
        // After the first tick the interval is 100 when the splash follows the agreement and 133
        // otherwise.
        EXPECT_EQ(splash.Timer1.Interval(), afterAgreement ? 100 : 133);
        splash.Timer1.TimerEvent();
        EXPECT_FALSE(ui::FormSlot<FormSplashForm>::IsLoaded());
        // Freeing the unloaded splash here makes the next round's FormSplash() build a new form.
        ui::DestroyUnloadedForms();
    }
}

// With no picture in the folder, both the splash and the about box show none, yet the splash still
// closes after two ticks.
TEST_F(ShellWindowsTest, MissingPictureLeavesAPlainBackgroundAndTheSplashStillCloses) {
    AppState.AppFolder = EmptyFolder();
    FormSplash().Show();
    EXPECT_FALSE(FormSplash().Picture.HasPicture());
    EXPECT_EQ(FormSplash().Label2.Caption(), "Ver.  1.0.1");
    FormSplash().Timer1.TimerEvent();
    FormSplash().Timer1.TimerEvent();
    EXPECT_FALSE(ui::FormSlot<FormSplashForm>::IsLoaded());

    FormSplash2().Show();
    EXPECT_FALSE(FormSplash2().Picture.HasPicture());
    EXPECT_EQ(FormSplash2().LabelTailNumber.Caption(), AppState.TailNumber);
}

// A second Show returns the same form, because the slot holds one instance; OK unloads it.
TEST_F(ShellWindowsTest, AboutBoxOpensOnceAndOkClosesIt) {
    FormSplash2().Show();
    FormSplash2Form* first = &FormSplash2();
    FormSplash2().Show();
    EXPECT_EQ(&FormSplash2(), first);
    EXPECT_TRUE(first->Picture.HasPicture());
    EXPECT_EQ(first->Label2.Caption(), "Ver.  1.0.1");
    EXPECT_EQ(first->CommandOK.Caption(), "OK");
    EXPECT_EQ(first->CommandOK.Left(), 5550);
    EXPECT_EQ(first->CommandOK.Top(), 6000);
    first->CommandOK.Press();
    EXPECT_FALSE(ui::FormSlot<FormSplash2Form>::IsLoaded());
}

// Check1 sets ShowAgreement to its opposite: 1 clears the flag and 0 sets it again.
TEST_F(ShellWindowsTest, AgreementCheckBoxTurnsTheAgreementOffAndBackOn) {
    AppState.ShowAgreement = true;
    FormLicence().Show();
    FormLicenceForm& licence = FormLicence();
    // Centred on the screen, without border or title bar.
    auto onScreen = [](int twips) { return ui::PixelsToTwips(ui::TwipsToPixels(twips)); };
    EXPECT_EQ(licence.Left(), onScreen((services.Screen.Width - 5790) / 2));
    EXPECT_EQ(licence.Top(), onScreen((services.Screen.Height - 7425) / 2));
    EXPECT_TRUE(licence.Window()->windowFlags() & Qt::FramelessWindowHint);
    EXPECT_EQ(licence.Check1.Value(), 0);
    licence.Check1.SetValue(1);
    EXPECT_FALSE(AppState.ShowAgreement);
    licence.Check1.SetValue(0);
    EXPECT_TRUE(AppState.ShowAgreement);
}

TEST_F(ShellWindowsTest, AgreeShowsTheSplashAndClosesTheAgreement) {
    AppState.AppFolder = EmptyFolder();
    AppState.ShowAgreement = true;
    FormLicence().Show();
    EXPECT_EQ(FormLicence().Label5.Caption(), "Ver: 1.0.1");
    // The expected text turns each '\n' of AgreementText into "\r\n", so the box holds CR LF line
    // ends.
    EXPECT_EQ(FormLicence().Text1.Text(), [] {
        std::string text;
        for (char c : std::string(AgreementText()))
            text += c == '\n' ? std::string("\r\n") : std::string(1, c);
        return text;
    }());
    FormLicence().Command1.Press();
    EXPECT_FALSE(ui::FormSlot<FormLicenceForm>::IsLoaded());
    ASSERT_TRUE(ui::FormSlot<FormSplashForm>::IsLoaded());
    EXPECT_TRUE(FormSplash().Visible());
    EXPECT_EQ(services.ProgramEnd.EndCalls, 0);
}

// Declining and a window close both end the program. EndCalls climbs from 1 to 2, the splash never
// loads, and no settings file appears in the empty folder.
TEST_F(ShellWindowsTest, DeclineOrAnyOtherCloseEndsTheProgramWithoutWriting) {
    const std::string folder = EmptyFolder();
    AppState.AppFolder = folder;
    AppState.ShowAgreement = true;
    FormLicence().Show();
    FormLicence().Command2.Press();
    EXPECT_EQ(services.ProgramEnd.EndCalls, 1);
    EXPECT_FALSE(ui::FormSlot<FormSplashForm>::IsLoaded());

    // The window manager's close acts as the decline.
    FormLicence().Window()->close();
    EXPECT_EQ(services.ProgramEnd.EndCalls, 2);
    EXPECT_FALSE(ui::FormSlot<FormSplashForm>::IsLoaded());
    EXPECT_FALSE(fs::exists(fs::path(folder) / SettingsFileName));
}

// Return on the main keys and Enter with KeypadModifier both press the focused button. Decline
// ends the program once, and then Agree loads the splash without a second end.
TEST_F(ShellWindowsTest, EnterOnTheAgreementsFocusedButtonActsAsAClick) {
    AppState.AppFolder = EmptyFolder();
    AppState.ShowAgreement = true;
    FormLicence().Show();
    FormLicence().Command2.SetFocus();
    QTest::keyClick(FormLicence().Command2.Widget(), Qt::Key_Return);
    EXPECT_EQ(services.ProgramEnd.EndCalls, 1);
    EXPECT_FALSE(ui::FormSlot<FormSplashForm>::IsLoaded());

    FormLicence().Command1.SetFocus();
    QTest::keyClick(FormLicence().Command1.Widget(), Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_FALSE(ui::FormSlot<FormLicenceForm>::IsLoaded());
    EXPECT_TRUE(ui::FormSlot<FormSplashForm>::IsLoaded());
    EXPECT_EQ(services.ProgramEnd.EndCalls, 1);
}

// The view reuses the agreement's text but locks it, and it disables the buttons and check box
// while keeping them visible. Closing it unloads only the view and, unlike the agreement, does not
// end the program.
TEST_F(ShellWindowsTest, LicenceViewShowsTheSameTextWithItsControlsDisabled) {
    FormLicence2().Show();
    FormLicence2Form* view = &FormLicence2();
    FormLicence2().Show();
    EXPECT_EQ(&FormLicence2(), view);
    EXPECT_EQ(view->Caption(), "License and terms of use");
    EXPECT_EQ(view->Text1.Text(), FormLicence().Text1.Text());
    EXPECT_TRUE(view->Text1.Locked());
    EXPECT_EQ(view->Label5.Caption(), "Ver: 1.0.1");
    EXPECT_EQ(view->Label2.Caption(), LegalWarningText());
    for (ui::Control* control :
         {static_cast<ui::Control*>(&view->Command1), static_cast<ui::Control*>(&view->Command2),
          static_cast<ui::Control*>(&view->Check1)}) {
        EXPECT_TRUE(control->Visible());
        EXPECT_FALSE(control->Enabled());
    }
    // Everything stands 100 twips left and 90 up of its place on the agreement.
    auto onScreen = [](int twips) { return ui::PixelsToTwips(ui::TwipsToPixels(twips)); };
    EXPECT_EQ(view->Label1.Top(), onScreen(360));
    EXPECT_EQ(view->Label1.Left(), onScreen(260));
    // Here the agreement's Command2 sits at 6120 and the view's at 6030, the 90 twips up that the
    // comment above states.
    EXPECT_EQ(view->Command2.Top(), onScreen(6030));
    EXPECT_EQ(FormLicence().Command2.Top(), onScreen(6120));
    view->Window()->close();
    EXPECT_FALSE(ui::FormSlot<FormLicence2Form>::IsLoaded());
    EXPECT_EQ(services.ProgramEnd.EndCalls, 0);
}

} // namespace

// Shared set-up of the shell's window tests: fresh shared state, service doubles and a program folder of
// the test's own; the start-up procedure run afresh, both pages filled and checked, and every window of
// the start-up unloaded afterwards with the settings file kept as it was.
#pragma once

#include <QApplication>
#include <QMainWindow>
#include <filesystem>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "base/file_io.h"
#include "base/numbers.h"
#include "base/settings_file.h"
#include "base/shared_state.h"
#include "pages/form1l_form.h"
#include "pages/form1t_form.h"
#include "shell/licence_forms_form.h"
#include "shell/page_settings.h"
#include "shell/page_switch.h"
#include "shell/splash_forms_form.h"
#include "shell/startup.h"
#include "support/form_slots.h"
#include "support/service_doubles.h"
#include "support/test_folder.h"
#include "weightbalance/form1wb_form.h"

class ShellTest : public ::testing::Test {
  protected:
    void SetUp() override { ResetSharedState(); }
    void TearDown() override {
        UnloadPages();
        UnloadIfLoaded<FormSplashForm>();
        UnloadIfLoaded<FormSplash2Form>();
        UnloadIfLoaded<FormLicenceForm>();
        UnloadIfLoaded<FormLicence2Form>();
        ui::DestroyUnloadedForms();
    }
    // Unloads both pages. Their close checks write the settings file, so it is kept as it was.
    void UnloadPages() {
        const std::optional<std::string> kept = ReadWholeFile(SettingsPath());
        UnloadIfLoaded<Form1WBForm>();
        UnloadIfLoaded<Form1TForm>();
        UnloadIfLoaded<Form1LForm>();
        ui::DestroyUnloadedForms();
        if (kept) {
            WriteFileAtomic(SettingsPath(), *kept);
        } else {
            std::filesystem::remove_all(SettingsPath());
        }
    }
    // A fresh run: every record back to program start, no window, then the start-up procedure.
    void StartFresh() {
        UnloadPages();
        ResetSharedState();
        services.ProgramEnd.EndCalls = 0;
        MainInFolder(folder_.Path());
    }
    // Agrees and lets the splash screen open the page.
    static void PassAgreementAndSplash() {
        if (ui::FormSlot<FormLicenceForm>::IsLoaded()) FormLicence().Command1.Press();
        FormSplash().Timer1.TimerEvent();
        FormSplash().Timer1.TimerEvent();
    }
    std::string SettingsPath() const { return folder_.File(SettingsFileName); }
    std::vector<std::string> SettingsLines() const {
        return SplitLines(ReadWholeFile(SettingsPath()).value_or(""));
    }
    void WriteSettingsText(const std::string& text) { ASSERT_TRUE(WriteFileAtomic(SettingsPath(), text)); }
    // Writes the defaults with some lines replaced (line number, text as it stands in the file) and reads
    // the file into the loaded pages.
    void ReadWithLines(const std::vector<std::pair<int, std::string>>& changes) {
        SettingsImage image = DefaultSettings();
        image.ShowAgreement = false;
        std::vector<std::string> lines = SplitLines(SettingsText(image));
        for (const auto& [line, text] : changes)
            lines[static_cast<size_t>(line - 1)] = text;
        std::string file;
        for (const std::string& line : lines)
            file += line + "\r\n";
        WriteSettingsText(file);
        ReadSettings();
    }

    // Entries and choices unlike the pages' design on every control the settings file carries.
    static void FillBothPages() {
        Form1TForm& takeoff = Form1T();
        for (int i = 1; i <= 13; ++i)
            takeoff.Text1(i).SetText(std::to_string(100 + i));
        takeoff.TextInfo(1).SetText("KXYZ - \"Big\" Field, Somewhere");
        takeoff.CommandObs.Press();
        takeoff.CheckWeight(1).SetValue(0);
        takeoff.OptionFlaps2.SetValue(true);
        takeoff.OptionEAI2.SetValue(true);
        takeoff.OptionRB2.SetValue(true);
        takeoff.OptionAPR2.SetValue(true);
        takeoff.OptionASK2.SetValue(true);
        takeoff.Combo1.SetListIndex(RunwayConditionKind::WetIce);
        Form1LForm& landing = Form1L();
        for (int i = 1; i <= 9; ++i)
            landing.Text1(i).SetText(std::to_string(200 + i));
        landing.TextInfo(1).SetText("KABC - Other Field");
        landing.Combo1.SetListIndex(RunwayConditionKind::Slush);
        landing.OptionEAI3.SetValue(true);
        landing.OptionSPL2.SetValue(true);
        landing.OptionASK2.SetValue(true);
        AirportDbState.LastAirportID = "KXYZ";
    }
    // Every control that FillBothPages set, as it set it.
    static void ExpectBothPagesFilled() {
        Form1TForm& takeoff = Form1T();
        for (int i = 1; i <= 13; ++i)
            EXPECT_EQ(takeoff.Text1(i).Text(), std::to_string(100 + i)) << "takeoff box " << i;
        EXPECT_EQ(takeoff.TextInfo(1).Text(), "KXYZ - \"Big\" Field, Somewhere");
        EXPECT_EQ(PerfInputs.ObstacleMode, ObstacleSidChoice::Obstacle);
        EXPECT_EQ(takeoff.Label1(9).Caption(), "Obstacle True Height (ft)");
        EXPECT_EQ(takeoff.FrameSID.Height(), ui::PixelsToTwips(ui::TwipsToPixels(1700)));
        EXPECT_EQ(takeoff.CheckWeight(1).Value(), 0);
        EXPECT_EQ(PageEntries.UseProposedWeight, 0);
        EXPECT_TRUE(takeoff.OptionFlaps2.Value());
        EXPECT_TRUE(takeoff.OptionEAI2.Value());
        EXPECT_TRUE(takeoff.OptionRB2.Value());
        EXPECT_TRUE(takeoff.OptionAPR2.Value());
        EXPECT_TRUE(takeoff.OptionASK2.Value());
        EXPECT_EQ(takeoff.Combo1.ListIndex(), RunwayConditionKind::WetIce);
        Form1LForm& landing = Form1L();
        for (int i = 1; i <= 9; ++i)
            EXPECT_EQ(landing.Text1(i).Text(), std::to_string(200 + i)) << "landing box " << i;
        EXPECT_EQ(landing.TextInfo(1).Text(), "KABC - Other Field");
        EXPECT_EQ(landing.Combo1.ListIndex(), RunwayConditionKind::Slush);
        EXPECT_TRUE(landing.OptionEAI3.Value());
        EXPECT_TRUE(landing.OptionSPL2.Value());
        EXPECT_TRUE(landing.OptionASK2.Value());
        EXPECT_EQ(AppState.TOAntiIceSaved, AntiIceSetting::NacHt);
        EXPECT_EQ(AppState.TORwyCondSaved, RunwayConditionKind::WetIce);
        EXPECT_EQ(PerfInputs.RudderBoost, RudderBoostSetting::Off);
        EXPECT_EQ(AppState.TOAprSaved, AprSetting::Off);
        EXPECT_EQ(AppState.TOAntiSkidSaved, AntiSkidSetting::Off);
        // The shared codes hold the landing page's choices.
        EXPECT_EQ(PerfInputs.RwyCondition, RunwayConditionKind::Slush);
        EXPECT_EQ(PerfInputs.AntiIceMode, AntiIceSetting::Full);
        EXPECT_EQ(PerfInputs.SpoilerMode, SpoilerSetting::Manual);
        EXPECT_EQ(PerfInputs.AntiSkid, AntiSkidSetting::Off);
        EXPECT_EQ(AirportDbState.LastAirportID, "KXYZ");
    }

    ui::TestServices services;
    TestFolder folder_;
};

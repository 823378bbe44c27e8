// Shared set-up of the output editor's window tests: fresh shared state with the sheets' entries and
// outputs, service doubles, a folder of the test's own for the files it saves and opens, a fixed date, and
// the editor and both pages unloaded afterwards.
#pragma once

#include <QApplication>
#include <QMainWindow>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>

#include "base/file_io.h"
#include "base/numbers.h"
#include "base/shared_state.h"
#include "output/form_file_save_form.h"
#include "pages/form1l_form.h"
#include "pages/form1t_form.h"
#include "support/service_doubles.h"
#include "support/test_folder.h"

class OutputEditorTest : public ::testing::Test {
  public:
    void SetUp() override {
        ResetSharedState();
        SetStartupConstants();
        SetDecimalSeparator('.');
        AppState.AppFolder = folder_.Path();
        AppState.SheetNumber = 1;
        PageEntries.FieldElevation = 1234;
        PageEntries.RunwayHeadingIn[1] = 90;
        PageEntries.RunwayLengthIn[1] = 5500;
        PageEntries.AltimeterSetting = 29.92;
        OutputTexts.TakeoffOutput1 = "Max. Takeoff Weight    21000 lb\r\nTakeoff Distance        4800 ft\r\n";
        OutputTexts.TakeoffOutput2 = "V1         120 Kts\r\nV2         131 Kts";
        OutputTexts.LandingOutput1 = "Landing Weight 19500";
        OutputTexts.LandingOutput2 = "Vref 118";
        FormFileSaveForm::TodayText = [] { return std::string("12/14/2026"); };
    }
    void TearDown() override {
        FormFileSaveForm::TodayText = nullptr;
        if (ui::FormSlot<FormFileSaveForm>::IsLoaded()) FormFileSave().Unload();
        if (ui::FormSlot<Form1TForm>::IsLoaded()) Form1T().Unload();
        if (ui::FormSlot<Form1LForm>::IsLoaded()) Form1L().Unload();
        ui::DestroyUnloadedForms();
    }
    std::string Path(const std::string& name) const { return folder_.File(name); }
    static ui::RichTextBox& Box() { return FormFileSave().RichTextBox1; }
    // Writes the editor's text to a file through Save As.
    void SaveAs(const std::string& path) {
        services_.FileDialog.Answers.push_back(path);
        FormFileSave().Command10.Press();
    }
    void Open(const std::string& path) {
        services_.FileDialog.Answers.push_back(path);
        FormFileSave().Command9.Press();
    }
    static std::string Bytes(const std::string& path) { return ReadWholeFile(path).value_or("<missing>"); }

    TestFolder folder_;
    ui::TestServices services_;
};

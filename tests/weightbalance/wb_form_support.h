// Shared set-up of the weight-and-balance page tests: fresh shared state, service doubles, a program
// folder of the test's own holding the shipped configuration files, and the page unloaded afterwards.
#pragma once

#include <QApplication>
#include <QMainWindow>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <string>

#include "base/file_io.h"
#include "base/numbers.h"
#include "base/shared_state.h"
#include "support/service_doubles.h"
#include "support/test_folder.h"
#include "weightbalance/form1wb_form.h"

class WBPageTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ResetSharedState();
        SetStartupConstants();
        SetDecimalSeparator('.');
        AppState.AppFolder = folder_.Path();
    }
    void TearDown() override {
        if (Form1WBIsLoaded()) Form1WB().Unload();
        ui::DestroyUnloadedForms();
    }
    std::string Path(const char* name) const { return folder_.File(name); }
    void Write(const char* name, const std::string& text) const {
        std::ofstream(Path(name), std::ios::binary | std::ios::trunc) << text;
    }
    static void ShowActive(ui::Form& form) {
        form.Show();
        QApplication::setActiveWindow(form.Window());
        QApplication::processEvents();
    }
    // The texts of the message boxes shown so far, and forgets them.
    std::vector<std::string> Messages() {
        std::vector<std::string> texts;
        for (const ui::MsgBoxCall& call : services.MessageBox.Calls)
            texts.push_back(call.Text);
        services.MessageBox.Calls.clear();
        return texts;
    }
    // A loading typed on the page: seats and baggage by station, the five fuel boxes.
    static void Enter(Form1WBForm& page, std::vector<std::pair<int, const char*>> seats,
                      std::vector<std::pair<int, const char*>> baggs, std::array<const char*, 5> fuel) {
        for (const auto& [i, text] : seats)
            page.TextSeat1(i).SetText(text);
        for (const auto& [j, text] : baggs)
            page.TextBagg1(j).SetText(text);
        for (int k = 1; k <= 5; ++k)
            page.FuelBox(k).SetText(fuel[k - 1]);
    }
    ui::TestServices services;
    TestFolder folder_{"WBconfigNum.txt", "WBconfig01.txt", "WBconfig02.txt", "WBconfig.txt"};
};

// The sample's two worked loadings around the envelope.
inline void EnterInsideCase(Form1WBForm& page) {
    page.Command170All_Click();
    page.TextBagg1(3).SetText("300");
    for (int k = 1; k <= 5; ++k)
        page.FuelBox(k).SetText(std::array{"2898", "3000", "100", "1000", "500"}[k - 1]);
}
inline void EnterOutsideCase(Form1WBForm& page) {
    for (int i = 2; i <= 9; ++i)
        page.TextSeat1(i).SetText("0");
    page.TextBagg1(3).SetText("1000");
    for (int k = 1; k <= 5; ++k)
        page.FuelBox(k).SetText(std::array{"2898", "3000", "100", "1000", "500"}[k - 1]);
}

// The weight-and-balance page's computing actions: Go with its checks and limit marks, Clear All Data,
// Fill Seats 170 lb and the Total Weight summary.
#include <algorithm>

#include "base/shared_state.h"
#include "ui/services.h"
#include "weightbalance/form1wb_form.h"
#include "weightbalance/form1wb_shared.h"
#include "weightbalance/wb_checks.h"
#include "weightbalance/wb_computation.h"
#include "weightbalance/wb_envelope.h"
#include "weightbalance/wb_output.h"
#include "weightbalance/wb_plausible_values.h"

using namespace form1wb;

namespace {

// The normal text colour of the result boxes and the legend: the system's button text.
constexpr ui::Color NormalText = ui::Colors::Black;

} // namespace

void Form1WBForm::ResetResultColors() {
    for (ui::Control* control : std::initializer_list<ui::Control*>{
             &LabelLegend1, &LabelLegend2, &LabelLegend3, &TextZFW, &TextTOW, &TextLndW, &TextRmpW})
        control->SetForeColor(NormalText);
}

void Form1WBForm::ParkResults() {
    ParkWBResults(WBResults, AircraftLimits);
}

ui::TextBox& Form1WBForm::StationBox(const WBStationProblem& station) {
    return station.Seat ? TextSeat1(station.Index) : TextBagg1(station.Index);
}

void Form1WBForm::FocusFirstBox() {
    if (!Visible()) return;
    if (WBData.NumSeats >= 1)
        TextSeat1(1).SetFocus();
    else if (WBData.NumBaggs >= 1)
        TextBagg1(1).SetFocus();
    else
        TextFuel1.SetFocus();
}

std::optional<WBStationProblem> Form1WBForm::ReadPageStationLoads(WBPageTexts& texts) {
    const std::optional<WBStationProblem> problem = ReadStationLoads(texts, WBData);
    ShowPageTexts(texts);
    return problem;
}

void Form1WBForm::TellStationProblem(const WBStationProblem& problem) {
    ui::MsgBox(StationProblemMessage(problem));
    StationBox(problem).SetFocus();
}

void Form1WBForm::ShowNoResult() {
    LabelWarning.SetVisible(false);
    LabelWarningNames.SetVisible(false);
    LastGoSheet.reset();
    ResetResultColors();
    for (ui::TextBox* box : {&TextRmpW, &TextTOW, &TextLndW, &TextZFW})
        box->SetText("");
    // The weights go with the result: a switch then hands over what a visit without Go hands over, and the
    // chart parks its markers.
    ParkResults();
    WBfresh = true;
    DrawWeightLines1();
}

void Form1WBForm::CommandGo1_Click() {
    LabelWarning.SetVisible(false);
    LabelWarningNames.SetVisible(false);
    LastGoSheet.reset();
    // A Go that stops at a check stands behind no result: the page takes down what an earlier Go showed
    // before it tells why, as the loading sheet of this state shows none. The boxes it corrects stay.
    auto stop = [this](const std::string& message) {
        ShowNoResult();
        ui::MsgBox(message);
    };
    // A configuration without its BOW or its station counts computes nothing: a value standing in for the
    // weighing, or a count that leaves out stations the pilot loaded, would give a wrong CG.
    if (std::optional<std::string> message = CheckConfigurationLines(unreadable_, ActiveFileName())) {
        stop(*message);
        // The BOW boxes are hidden and the counts are the editor's: the focus goes to the page's first box.
        FocusFirstBox();
        return;
    }
    std::string bow = TextBOW.Text(), bowArm = TextBOWarm.Text();
    if (std::optional<std::string> message = CheckBOWBoxesFilled(bow, bowArm)) {
        TextBOW.SetText(bow);
        TextBOWarm.SetText(bowArm);
        stop(*message);
        return;
    }
    ResetResultColors();
    // The BOW boxes are hidden: a text that is no number is corrected in the editor, so it stays.
    if (std::optional<std::string> message = ReadBOWBoxes(bow, bowArm, WBData)) {
        stop(*message);
        return;
    }
    WBPageTexts texts = PageTexts();
    if (std::optional<WBStationProblem> problem = ReadPageStationLoads(texts)) {
        ShowNoResult();
        TellStationProblem(*problem);
        return;
    }
    if (std::optional<WBArmProblem> arm = CheckStationArms(WBData, unreadable_, ActiveFileName())) {
        stop(arm->Message);
        StationBox(arm->Station).SetFocus();
        return;
    }
    if (const int box = CheckFuelEntries(texts.FuelBox, WBData)) {
        stop(FuelCheckMessage(box));
        FuelBox(box).SetFocus();
        return;
    }
    if (!WBWeightsPositive(FormWBWeights(WBData))) {
        stop(WBMessages::ZeroWeight);
        return;
    }

    CalcWeightBalance();
    WBfresh = false;
    DrawWeightLines1();
    RoundWBResultCGs(WBResults);
    TextTOW.SetText(WeightBoxText(WBResults.TakeoffWeight[1]));
    TextLndW.SetText(WeightBoxText(WBResults.LandingWeight[1]));
    TextZFW.SetText(WeightBoxText(WBResults.ZeroFuelWeight[1]));
    TextRmpW.SetText(WeightBoxText(WBResults.RampWeight));

    const WBLimitMarks marks = CheckWBLimits(WBResults, AircraftLimits);
    LabelWarning.SetVisible(marks.Any());
    // "Warning!" alone does not say what is out; a BOW no aircraft of the type weighs is named too.
    const std::string names = WBWarningNames(WBData.BOW, AircraftLimits, marks);
    LabelWarningNames.SetCaption(names);
    FitWarningNames();
    LabelWarningNames.SetVisible(!names.empty());
    if (marks.RampWeight) {
        TextRmpW.SetForeColor(Red);
        ui::MsgBox(WBMessages::MaxRampWeight);
    }
    if (marks.TakeoffWeight) TextTOW.SetForeColor(Red);
    if (marks.LandingWeight) TextLndW.SetForeColor(Red);
    if (marks.ZeroFuelWeight) TextZFW.SetForeColor(Red);
    if (marks.RampCG) ui::MsgBox(WBMessages::RampCG);
    if (marks.ZeroFuelCG) LabelLegend3.SetForeColor(Red);
    if (marks.TakeoffCG) LabelLegend1.SetForeColor(Red);
    if (marks.LandingCG) LabelLegend2.SetForeColor(Red);
    LastGoSheet = WBSheetAtGo(*this);

    if (Visible()) TextSeat1(1).SetFocus();
}

void Form1WBForm::CommandClear1_Click() {
    for (int i = 2; i <= 9; ++i)
        TextSeat1(i).SetText("0");
    for (int j = 1; j <= std::min<int>(WBData.NumBaggs, WBBaggRows); ++j)
        TextBagg1(j).SetText("0");
    TextFuel1.SetText("0");
    TextFuel2.SetText("0");
    TextFuel3.SetText("0");
    // The results of the last Go go with the loading they came from: the result boxes are emptied too.
    ShowNoResult();
}

void Form1WBForm::Command170All_Click() {
    for (int i = 2; i <= 9; ++i)
        TextSeat1(i).SetText("170");
    ShowNoResult();
    TextBagg1(1).SetFocus();
}

void Form1WBForm::MnuTotalWeight_Click() {
    if (std::optional<std::string> message = CheckConfigurationLines(unreadable_, ActiveFileName())) {
        ui::MsgBox(*message);
        return;
    }
    WBPageTexts texts = PageTexts();
    if (std::optional<WBStationProblem> problem = ReadPageStationLoads(texts)) {
        TellStationProblem(*problem);
        return;
    }
    SumStationLoads(WBData);
    if (const int box = CheckFuelEntries(texts.FuelBox, WBData)) {
        ui::MsgBox(FuelCheckMessage(box));
        FuelBox(box).SetFocus();
        return;
    }
    ui::MsgBox(TotalWeightText(WBData));
}

// The part of the takeoff and landing page windows that both build and handle alike.
#include "pages/performance_page_form.h"

#include "airportdb/frm_arpt_db_form.h"
#include "airportdb/frm_db_update_form.h"
#include "base/shared_state.h"
#include "pages/page_output.h"
#include "ui/page_request_table.h"

// Text1, Label1 and LabelUnit get boxCount slots, addressed from 1. Only the pointer to pageName
// is kept, and the menu handlers capture that pointer too, so the text must outlive the form.
// savedRunwayCondition_ is a reference, so the page's own variable must also outlive the form.
PerformancePageForm::PerformancePageForm(const char* pageName, int boxCount, const PageBoxMoves& moves,
                                         int16_t& savedRunwayCondition)
    : Text1(boxCount), Label1(boxCount), LabelUnit(boxCount), pageName_(pageName), moves_(moves),
      savedRunwayCondition_(savedRunwayCondition) {}

// The bar starts at the page's top-left corner and is 285 twips high, in bold white 9-point text
// on the page's ident colour.
void PerformancePageForm::BuildIdentBar(QWidget* page, int width) {
    LabelIdent1.Create(page, "", 0, 0, width, 285);
    LabelIdent1.SetAlignment(ui::Align::Center);
    LabelIdent1.SetFont("", 9, true);
    LabelIdent1.SetForeColor(ui::Colors::White);
    LabelIdent1.SetBackColor(PageColors::IdentBack);
}

void PerformancePageForm::BuildAirportAndWeather(QWidget* page, const EntryFramesPlace& place) {
    // TextInfo was built with one slot, so index 1 is its only box.
    TextInfo(1).Create(page, place.InfoLeft, 345, 6885, 315);
    TextInfo(1).SetAlignment(ui::Align::Center);

    const int unit = place.UnitWidth;
    FrameAirportInfo.Create(page, "Airport Information:", 120, 720, place.AirportWidth, 1660);
    QWidget* airport = FrameAirportInfo.Widget();
    // Rows stand 345 twips apart (270, 615, 960, 1305). Boxes 1 to 4 go in the airport frame and 5
    // to 8 in the weather frame, which is the numbering the entry checks read.
    PlaceRow(airport, 270, Label1(1), place.ElevationCaption, Text1(1), LabelUnit(1), "ft", unit);
    PlaceRow(airport, 615, Label1(2), "Runway Heading", Text1(2), LabelUnit(2), "deg", unit);
    PlaceRow(airport, 960, Label1(3), "Runway Length", Text1(3), LabelUnit(3), "ft", unit);
    PlaceRow(airport, 1305, Label1(4), "Runway Slope", Text1(4), LabelUnit(4), "%", unit);

    Frame0WX.Create(page, "Weather Info.", place.WeatherLeft, 720, place.WeatherWidth, 1660);
    QWidget* weather = Frame0WX.Widget();
    PlaceRow(weather, 270, Label1(5), "Altimeter Setting", Text1(5), LabelUnit(5), "in-Hg", unit);
    // The temperature row's unit goes to Label8 with DegreeC, not to LabelUnit(6).
    PlaceRow(weather, 615, Label1(6), "Temperature", Text1(6), Label8, DegreeC, unit);
    PlaceRow(weather, 960, Label1(7), "Wind Direction", Text1(7), LabelUnit(7), "deg", unit);
    PlaceRow(weather, 1305, Label1(8), "Wind Speed", Text1(8), LabelUnit(8), "Kts", unit);
}

void PerformancePageForm::BuildResults(QWidget* page, int messageTop, int resultTop, int resultHeight,
                                       int leftWidth, int rightLeft, int rightWidth) {
    // The width runs from the left edge at 120 to the right result box's far edge: rightLeft 3600
    // and rightWidth 3400 give a width of 6880, ending at 7000.
    LabelWarning.Create(page, "", 120, messageTop, rightLeft + rightWidth - 120, 420);
    LabelWarning.SetAlignment(ui::Align::Center);
    LabelWarning.SetWordWrap(true);
    LabelWarning.SetBorder(true);
    LabelWarning.SetFont("", 10, true);

    TextOutputA.Create(page, 120, resultTop, leftWidth, resultHeight, true);
    TextOutputB.Create(page, rightLeft, resultTop, rightWidth, resultHeight, true);
    // Both boxes are read-only and fixed-pitch, because the result lines pad their leaders so that
    // the numbers line up in a fixed-pitch font.
    for (ui::TextBox* box : {&TextOutputA, &TextOutputB}) {
        box->SetLocked(true);
        box->SetFont("Courier New", 9);
    }
}

void PerformancePageForm::WireEntryEvents() {
    // Each lambda captures its own i by value, so every box reports its own index to the shared
    // handler.
    for (int i = 1; i <= Text1.Count(); ++i) {
        Text1(i).KeyPress = [this, i](int& KeyAscii) { Text1_KeyPress(i, KeyAscii); };
        Text1(i).KeyDown = [this, i](int& KeyCode, int Shift) { Text1_KeyDown(i, KeyCode, Shift); };
        Text1(i).GotFocus = [this, i] { Text1_GotFocus(i); };
    }
    Combo1.Click = [this] { Combo1_Click(); };
    CommandGo1.Click = [this] { CommandGo1_Click(); };
    CommandClear1.Click = [this] { CommandClear1_Click(); };
}

void PerformancePageForm::BuildMenuBar(ui::MenuItem& fileUpdate, ui::MenuItem& airportsUpdate,
                                       const char* updateCaption) {
    // File (Open, Save Airport Data, Print/Save Output, Database, the update item, Print, Exit), Takeoff,
    // Landing, Weight && Bal., Airports (Database, the update item) and Help (Main Help, View License,
    // About This Software).
    QMenuBar* bar = MenuBar();
    // The order of creation is the order the menus and items appear in.
    mnuFile.CreateMenu(bar, "&File");
    mnuFileOpen.CreateItem(mnuFile, "&Open");
    mnuFileSave.CreateItem(mnuFile, "&Save Airport Data");
    mnuFilePrintSave.CreateItem(mnuFile, "Print/Save Output");
    mnuFileData.CreateItem(mnuFile, "Database");
    fileUpdate.CreateItem(mnuFile, updateCaption);
    mnuFilePrint.CreateItem(mnuFile, "&Print");
    mnuFileExit.CreateItem(mnuFile, "E&xit");
    mnuTakeoff.CreateAction(bar, "&Takeoff");
    mnuLanding.CreateAction(bar, "&Landing");
    mnuWB.CreateAction(bar, "&Weight && Bal.");
    mnuAirports.CreateMenu(bar, "Airports");
    mnuAirportsData.CreateItem(mnuAirports, "Database");
    airportsUpdate.CreateItem(mnuAirports, updateCaption);
    mnuHelp.CreateMenu(bar, "&Help");
    mnuHelpMain.CreateItem(mnuHelp, "&Main Help");
    mnuHelpLicense.CreateItem(mnuHelp, "View License");
    mnuHelpAbout.CreateItem(mnuHelp, "&About This Software");

    // The worksheet, printing and the database serve the page named here; the shell's own windows and
    // the program's end are asked of the shell.
    const char* page = pageName_;
    // The lambdas capture the page-name pointer itself. Open, Save and the Takeoff/Landing switch
    // are left for each page to wire.
    mnuFilePrintSave.Click = [page] { ShowOutputEditorFor(page); };
    mnuFilePrint.Click = [page] { ShowPrintDialogFor(page); };
    mnuFileExit.Click = [] { ui::RequestSaveSettingsAndQuit(); };
    mnuHelpLicense.Click = [] { ui::RequestShowAgreementView(); };
    mnuHelpAbout.Click = [] { ui::RequestShowAboutBox(); };
    mnuHelpMain.Click = [] { ui::RequestShowMainHelp(); };
    // Both update items, the one under File and the one under Airports, open the same update
    // window.
    fileUpdate.Click = [] { FrmDbUpdate().Show(); };
    airportsUpdate.Click = [] { FrmDbUpdate().Show(); };
    mnuWB.Click = [page] { ui::RequestSwitchToPage(page, PageName::WB); };
    mnuFileData.Click = [this] { OpenArptDB(*this); };
    mnuAirportsData.Click = [this] { OpenArptDB(*this); };
}

void PerformancePageForm::UpdateCombo1() {
    ::UpdateCombo1(Combo1);
}

void PerformancePageForm::Combo1_Click() {
    // PerfInputs is written by both pages, so the choice is also stored in the page's own copy,
    // which keeps this page's selection.
    PerfInputs.RwyCondition = static_cast<int16_t>(Combo1.ListIndex());
    savedRunwayCondition_ = PerfInputs.RwyCondition;
}

// Cancel is left untouched, so the close always goes ahead.
void PerformancePageForm::Form_Unload(int&) {
    // Closing the page in front ends the program.
    ui::RequestPageClosing(pageName_);
}

void PerformancePageForm::Text1_KeyPress(int index, int& KeyAscii) {
    // Key handling for every box is delegated to the shared helper, with this page's moves table
    // and its Go button.
    PageBoxKeyPress(Text1, CommandGo1, moves_, index, KeyAscii);
}

void PerformancePageForm::Text1_KeyDown(int index, int& KeyCode, int) {
    // The Shift state is not passed on, so modifiers play no part in the box moves.
    PageBoxKeyDown(Text1, CommandGo1, moves_, index, KeyCode);
}

void PerformancePageForm::Text1_GotFocus(int index) {
    // Selecting the whole text on entry lets typing replace the old value.
    Text1(index).SelectAll();
}

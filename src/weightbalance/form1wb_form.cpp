// The weight-and-balance page Form1WB: its controls and menus, its load and unload, and the reload that
// lays it out again. The other files of the page hold its layout, Go and the other computing actions,
// the chart, the keys, the page switches and the configuration files.
#include "weightbalance/form1wb_form.h"

#include <QLabel>
#include <QMainWindow>
#include <QPalette>
#include <algorithm>

#include "base/numbers.h"
#include "base/shared_state.h"
#include "base/window_position.h"
#include "ui/page_request_table.h"
#include "weightbalance/form1wb_shared.h"
#include "weightbalance/form_wb_config_form.h"
#include "weightbalance/wb_output.h"

using namespace form1wb;

namespace {

// Painted by FillBackground behind the client area and the content frame at load, so the gaps
// between the station frames share one colour.
constexpr ui::Color PageBackColor = 0xDBEDF4;
// Looked for in the application folder at load; the picture fills the page behind the content
// frame.
constexpr const char* PictureFileName = "BrenholtSplash.jpg";
// Each station row is 325 high and the next row starts 335 lower, leaving 10 between rows; row 3
// of a frame starts at 200 + 335 * 2 = 870.
constexpr int RowHeight = 325, RowStep = 335;

// Fills the widget with the colour, for its children to stand on; their own colours stay.
void FillBackground(QWidget* widget, ui::Color color) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, ui::ToQColor(color));
    widget->setPalette(palette);
    // Without auto-fill a child widget does not paint its Window colour, and the palette change
    // would not show.
    widget->setAutoFillBackground(true);
}

} // namespace

Form1WBForm& Form1WB() {
    return ui::FormSlot<Form1WBForm>::Get();
}

bool Form1WBIsLoaded() {
    return ui::FormSlot<Form1WBForm>::IsLoaded();
}

ui::LineControl& Form1WBForm::Line(int n) {
    ui::LineControl* lines[] = {&Line1,  &Line2,  &Line3,  &Line4,  &Line5,  &Line6,  &Line7,  &Line8,
                                &Line9,  &Line10, &Line11, &Line12, &Line13, &Line14, &Line15, &Line16,
                                &Line17, &Line18, &Line19, &Line20, &Line21, &Line22, &Line23, &Line24,
                                &Line25, &Line26, &Line27, &Line28, &Line29, &Line30, &Line31};
    // The pointer table is built on each call; n outside 1 to 31 is clamped to the nearest end, so
    // Line(0) gives Line1 and Line(40) gives Line31.
    return *lines[std::clamp(n, 1, 31) - 1];
}

ui::TextBox& Form1WBForm::FuelBox(int k) {
    ui::TextBox* boxes[] = {&TextFuel1, &TextFuel2, &TextFuel3, &TextFuel4, &TextFuel5};
    // As with Line, k is clamped: FuelBox(0) gives TextFuel1 and FuelBox(7) gives TextFuel5.
    return *boxes[std::clamp(k, 1, 5) - 1];
}

void Form1WBForm::Build() {
    SetCaption("Weight & Balance");
    Move(0, 0, 11800, 10000);
    // The picture is created before the content frame, so the frame, a later sibling, stacks above
    // it.
    Picture.Create(Client(), 0, 0, 11800, 10000);
    if (auto* label = qobject_cast<QLabel*>(Picture.Widget()))
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Frame1.Create(Client(), "", 0, 0, 11640, 9250, false);
    QWidget* page = Frame1.Widget();

    // The frame's height grows by 333 for each seat row plus 300 for its caption and margins; the
    // baggage frame starts 70 below its bottom.
    FrameLoad1.Create(page, "Seat Loading", 50, 0, 3830, 333 * WBSeatRows + 300);
    for (int i = 1; i <= WBSeatRows; ++i) {
        // The first row starts at 200, below the frame's caption; row 2 starts at 535.
        const int top = 200 + RowStep * (i - 1);
        LabelSeat1(i).Create(FrameLoad1.Widget(), "", 50, top, 2500, RowHeight);
        LabelSeat1(i).SetBorder(true);
        LabelSeat1(i).SetBackColor(ui::Colors::White);
        TextSeat1(i).Create(FrameLoad1.Widget(), 2560, top, 1200, RowHeight);
        TextSeat1(i).SetAlignment(ui::Align::Right);
    }
    FrameBags1.Create(page, "Baggage Loading", 50, 333 * WBSeatRows + 370, 3830, 330 * WBBaggRows + 300);
    for (int j = 1; j <= WBBaggRows; ++j) {
        const int top = 200 + RowStep * (j - 1);
        LabelBagg1(j).Create(FrameBags1.Widget(), "", 50, top, 2500, RowHeight);
        LabelBagg1(j).SetBorder(true);
        LabelBagg1(j).SetBackColor(ui::Colors::White);
        TextBagg1(j).Create(FrameBags1.Widget(), 2560, top, 1200, RowHeight);
        TextBagg1(j).SetAlignment(ui::Align::Right);
    }

    BuildChart();

    FrameWeights1.Create(page, "Weight (lb):", 7490, 6625, 3150, 1550);
    // One row for each computed weight, pairing its caption with the box that Go fills. Each pair
    // has its own label and box tops, so the label and box of a row line up.
    struct ResultRow {
        ui::Label* label;
        const char* caption;
        int labelTop;
        ui::TextBox* box;
        int boxTop;
    } results[] = {{&Label0, "Ramp Weight", 250, &TextRmpW, 190},
                   {&Label1, "Takeoff Weight", 560, &TextTOW, 520},
                   {&Label2, "Landing Weight", 860, &TextLndW, 840},
                   {&Label3, "Zero Fuel Weight", 1160, &TextZFW, 1160}};
    for (const ResultRow& row : results) {
        row.label->Create(FrameWeights1.Widget(), row.caption, 50, row.labelTop, 2400, 295);
        row.box->Create(FrameWeights1.Widget(), 2100, row.boxTop, 1000, 325);
        // Go writes these boxes; locking keeps the pilot from typing a result that no computation
        // produced.
        row.box->SetLocked(true);
        row.box->SetAlignment(ui::Align::Right);
    }

    FrameFuel1.Create(page, "Fuel  (lb):", 4100, 6625, 3300, 2500);
    QWidget* fuel = FrameFuel1.Widget();
    LabelFtitle1.Create(fuel, "Ramp Fuel:", 50, 250, 3100, 295);
    LabelFuel1.Create(fuel, "Wing (2898 lb)", 50, 550, 2100, 295);
    TextFuel1.Create(fuel, 2100, 550, 950, 285);
    LabelFuel2.Create(fuel, "Fuselage (5012 lb)", 50, 850, 2100, 295);
    TextFuel2.Create(fuel, 2100, 855, 950, 285);
    LabelFuel3.Create(fuel, "Taxi Fuel", 50, 1250, 2100, 295);
    TextFuel3.Create(fuel, 2100, 1250, 950, 285);
    LabelFtitle2.Create(fuel, "Landing Fuel:", 50, 1550, 3100, 295);
    LabelFuel4.Create(fuel, "Wing", 50, 1850, 2100, 295);
    TextFuel4.Create(fuel, 2100, 1850, 950, 285);
    LabelFuel5.Create(fuel, "Fuselage", 50, 2150, 2100, 295);
    TextFuel5.Create(fuel, 2100, 2150, 950, 285);
    // Right-aligned like the station boxes, so the digits of the columns line up.
    for (int k = 1; k <= WBFuelBoxes; ++k)
        FuelBox(k).SetAlignment(ui::Align::Right);

    // Go reads the BOW and its arm from these boxes, and the load fills them from WBData; the
    // frame itself stays hidden.
    FrameBOW.Create(page, "", 0, 0, 2000, 800);
    TextBOW.Create(FrameBOW.Widget(), 100, 100, 1200, 300);
    TextBOWarm.Create(FrameBOW.Widget(), 100, 450, 1200, 300);
    FrameBOW.SetVisible(false);

    Command170All.Create(page, "Fill Seats 170 lb", 7490, 8205, 1800, 400);
    CommandClear1.Create(page, "Clear All Data", 7900, 8700, 1500, 450);
    // Placed 800 to the right of Clear's right edge, at 7900 + 1500 + 800 = 10200.
    CommandGo1.Create(page, "Go", 7900 + 1500 + 800, 8700, 900, 450);
    CommandGo1.SetFont("", 11, true);

    CommandGo1.Click = [this] { CommandGo1_Click(); };
    CommandClear1.Click = [this] { CommandClear1_Click(); };
    Command170All.Click = [this] { Command170All_Click(); };
    BuildMenus();

    // Created on the client area, not inside the content frame, so that it stays in place while it
    // moves the frame. It stays hidden until the layout finds that the stations do not fit.
    VScroll1.Create(Client(), 11660, 0, 255, 9200);
    VScroll1.SetVisible(false);
    // Both events call the same handler, so the content follows while the thumb is dragged as well
    // as when the value settles.
    VScroll1.Change = [this] { VScroll1_Change(); };
    VScroll1.Scroll = [this] { VScroll1_Change(); };
    // Comes last because it hooks handlers onto every seat, baggage and fuel box, and those boxes
    // must already exist.
    WireBoxKeys();
}

void Form1WBForm::BuildMenus() {
    QMenuBar* bar = MenuBar();
    mnuFile.CreateMenu(bar, "&File");
    MnuFileSaveOutput.CreateItem(mnuFile, "Save Output / Print");
    MnuFilePrint.CreateItem(mnuFile, "Print");
    mnuFileExit.CreateItem(mnuFile, "E&xit");
    mnuFileOpen.CreateItem(mnuFile, "&Open");
    mnuFileSave.CreateItem(mnuFile, "&Save");
    // Open and Save are created but kept hidden, so they appear in no File menu the pilot sees.
    mnuFileOpen.SetVisible(false);
    mnuFileSave.SetVisible(false);
    mnuTakeoff.CreateAction(bar, "&Takeoff");
    mnuLanding.CreateAction(bar, "&Landing");
    // In the menu text, "&&" shows a literal ampersand, and "&C" makes C the mnemonic.
    mnuWBconfig.CreateAction(bar, "W&&B &Configuration");
    MnuTotalWeight.CreateAction(bar, "Total Weight");
    mnuSelectConfiguration.CreateMenu(bar, "&Select Configuration");
    mnuSelectConfigurationUserDefined.CreateItem(mnuSelectConfiguration, "&User Defined");
    mnuSelectConfigurationOriginal.CreateItem(mnuSelectConfiguration, "&Original Configuration");
    // Only an installation can make the original configuration active.
    mnuSelectConfigurationOriginal.SetEnabled(false);
    mnuHelp.CreateMenu(bar, "&Help");
    mnuHelpUsingWB.CreateItem(mnuHelp, "Main Help");
    mnuHelpLicense.CreateItem(mnuHelp, "View License");
    mnuHelpAbout.CreateItem(mnuHelp, "&About This Software");
    mnuOptions.CreateMenu(bar, "&Options");
    mnuOptions.SetVisible(false);

    MnuTotalWeight.Click = [this] { MnuTotalWeight_Click(); };
    // These handlers capture no page state; they call free functions for the output editor and the
    // print dialog.
    MnuFileSaveOutput.Click = [] { ShowWBOutputEditor(); };
    MnuFilePrint.Click = [] { ShowWBPrintDialog(); };
    mnuSelectConfigurationUserDefined.Click = [this] { mnuSelectConfigurationUserDefined_Click(); };
    mnuSelectConfigurationOriginal.Click = [this] { mnuSelectConfigurationOriginal_Click(); };
    mnuWBconfig.Click = [this] { mnuWBconfig_Click(); };
    mnuTakeoff.Click = [this] { mnuTakeoff_Click(); };
    mnuLanding.Click = [this] { mnuLanding_Click(); };
    mnuFileExit.Click = [this] { mnuFileExit_Click(); };
    // The help items only pass requests on; no help window is built by this page.
    mnuHelpUsingWB.Click = [] { ui::RequestShowMainHelp(); };
    mnuHelpLicense.Click = [] { ui::RequestShowAgreementView(); };
    mnuHelpAbout.Click = [] { ui::RequestShowAboutBox(); };
}

void Form1WBForm::Form_Load() {
    // A missing or unreadable picture leaves the page without one.
    Picture.LoadPicture(JoinPath(AppState.AppFolder, PictureFileName));
    SetCaption("Weight & Balance" + AppState.TitleSuffix[1]);
    const FormPlace place = StoredFormPlace();
    // The position comes from the stored place, but the size is fixed and differs from the one
    // Build set.
    Move(place.Left, place.Top, 11100, 10100);
    FillBackground(Client(), PageBackColor);
    FillBackground(Frame1.Widget(), PageBackColor);
    LabelWarning.SetTop(200);
    LabelWarning.SetLeft(100);
    LabelWarning.SetVisible(false);
    LabelWarningNames.SetVisible(false);
    // Together with ParkResults this shows a page with no result until Go computes one.
    WBfresh = true;
    ParkResults();
    TextBOW.SetText(NumberText(WBData.BOW));
    TextBOWarm.SetText(NumberText(WBData.BOWarm));
    // The fuel boxes start at "0" and the result boxes start empty, before the configuration is
    // read.
    for (int k = 1; k <= WBFuelBoxes; ++k)
        FuelBox(k).SetText("0");
    for (ui::TextBox* box : {&TextRmpW, &TextTOW, &TextLndW, &TextZFW})
        box->SetText("");
    WBData.WBconfigNum = ReadWBconfigNumFile(FilePath(WBconfigNumFileName));
    // Only the two known kinds read a file; any other stored number reads neither file.
    if (WBData.WBconfigNum == WBconfigKind::UserDefined) ReadWBconfigUser();
    if (WBData.WBconfigNum == WBconfigKind::Original) ReadWBconfigOriginal();
    ShowWBconfigChoice();
    // This reload lays the page out for the configuration just read and clears any result.
    SpremiWBFormu();
    // One message for the configuration in use, however often the load read it.
    ShowUnreadableMessage();
}

// The Cancel argument is ignored, so this handler never keeps the page open.
void Form1WBForm::Form_Unload(int&) {
    // The editor serves this page only.
    if (FormWBconfigForm* editor = ui::FormSlot<FormWBconfigForm>::Peek()) editor->Unload();
    // Closing this page writes no file; with no performance page visible the program ends.
    ui::RequestPageClosingWithoutSaving(PageName::WB);
}

void Form1WBForm::SpremiWBFormu() {
    // The content frame is sized to the client area before the settings load and the layout,
    // because the layout works inside the frame.
    Frame1.SetWidth(ScaleWidth());
    Frame1.SetHeight(ScaleHeight());
    LoadCurrentSettings();
    MakeWBFormsMedium();
    // The page now shows the file's loading and configuration, the editor's saved one included.
    ShowNoResult();
    // Called last, after the reload has run to its end, so that the noted state is what a save
    // would write for the file as just read.
    NoteFileRead();
}

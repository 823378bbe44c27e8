// The weight-and-balance page Form1WB.
#include "weightbalance/form1wb_form.h"

#include <QLabel>
#include <QMainWindow>
#include <QPainter>
#include <QPalette>
#include <QWindow>
#include <algorithm>
#include <cmath>

#include "base/file_io.h"
#include "base/numbers.h"
#include "base/shared_state.h"
#include "base/window_position.h"
#include "output/rtf_encoding.h"
#include "shell/page_requests.h"
#include "ui/services.h"
#include "weightbalance/form_wb_config_form.h"
#include "weightbalance/wb_checks.h"
#include "weightbalance/wb_computation.h"
#include "weightbalance/wb_editor_texts.h"
#include "weightbalance/wb_envelope.h"
#include "weightbalance/wb_handover.h"
#include "weightbalance/wb_layout.h"
#include "weightbalance/wb_output_qt.h"

namespace {

constexpr ui::Color Red = 0x0000FF;
// The normal text colour of the result boxes and the legend: the system's button text.
constexpr ui::Color NormalText = ui::Colors::Black;
constexpr const char* UserCaption = "CG-Envelope User-Defined Configuration";
constexpr const char* OriginalCaption = "CG-Envelope Original Configuration";
constexpr ui::Color PageBackColor = 0xDBEDF4;
constexpr const char* LayoutFont = "Verdana";
constexpr const char* PictureFileName = "BrenholtSplash.jpg";

// Fills the widget with the colour, for its children to stand on; their own colours stay.
void FillBackground(QWidget* widget, ui::Color color) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, ui::ToQColor(color));
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}
constexpr int RowHeight = 325, RowStep = 335;

int Twips(double value) {
    return static_cast<int>(std::lround(value));
}

std::string FilePath(const char* name) {
    return JoinPath(AppState.AppFolder, name);
}

// The takeoff marker: a red diamond 9 pixels across at the centre of a 32 by 32 picture.
QImage TakeoffMarkerPicture() {
    QImage picture(32, 32, QImage::Format_ARGB32);
    picture.fill(Qt::transparent);
    const QRgb red = qRgb(255, 0, 0);
    const int centre = 16;
    for (int dy = -4; dy <= 4; ++dy)
        for (int dx = -(4 - std::abs(dy)); dx <= 4 - std::abs(dy); ++dx)
            picture.setPixel(centre + dx, centre + dy, red);
    return picture;
}

struct UnsavedLoading {
    std::string Path;
    WBPageTexts Texts;
};

std::optional<UnsavedLoading>& Unsaved() {
    static std::optional<UnsavedLoading> unsaved;
    return unsaved;
}

} // namespace

void KeepUnsavedWBLoading(const std::string& path, const WBPageTexts& texts) {
    Unsaved() = UnsavedLoading{path, texts};
}

const WBPageTexts* UnsavedWBLoading(const std::string& path) {
    return Unsaved() && Unsaved()->Path == path ? &Unsaved()->Texts : nullptr;
}

void ForgetUnsavedWBLoading() {
    Unsaved().reset();
}

std::string StationNameShown(const std::string& bytes) {
    return PlainTextToUtf8(bytes);
}

std::string StationNameStored(const std::string& shown, const std::string& bytes) {
    return shown == PlainTextToUtf8(bytes) ? bytes : shown;
}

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
    return *lines[std::clamp(n, 1, 31) - 1];
}

ui::TextBox& Form1WBForm::FuelBox(int k) {
    ui::TextBox* boxes[] = {&TextFuel1, &TextFuel2, &TextFuel3, &TextFuel4, &TextFuel5};
    return *boxes[std::clamp(k, 1, 5) - 1];
}

void Form1WBForm::Build() {
    SetCaption("Weight & Balance");
    Move(0, 0, 11800, 10000);
    Picture.Create(Client(), 0, 0, 11800, 10000);
    if (auto* label = qobject_cast<QLabel*>(Picture.Widget()))
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Frame1.Create(Client(), "", 0, 0, 11640, 9250, false);
    QWidget* page = Frame1.Widget();

    FrameLoad1.Create(page, "Seat Loading", 50, 0, 3830, 333 * WBSeatRows + 300);
    for (int i = 1; i <= WBSeatRows; ++i) {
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
    for (int k = 1; k <= WBFuelBoxes; ++k)
        FuelBox(k).SetAlignment(ui::Align::Right);

    FrameBOW.Create(page, "", 0, 0, 2000, 800);
    TextBOW.Create(FrameBOW.Widget(), 100, 100, 1200, 300);
    TextBOWarm.Create(FrameBOW.Widget(), 100, 450, 1200, 300);
    FrameBOW.SetVisible(false);

    Command170All.Create(page, "Fill Seats 170 lb", 7490, 8205, 1800, 400);
    CommandClear1.Create(page, "Clear All Data", 7900, 8700, 1500, 450);
    CommandGo1.Create(page, "Go", 7900 + 1500 + 800, 8700, 900, 450);
    CommandGo1.SetFont("", 11, true);

    CommandGo1.Click = [this] { CommandGo1_Click(); };
    CommandClear1.Click = [this] { CommandClear1_Click(); };
    Command170All.Click = [this] { Command170All_Click(); };
    BuildMenus();

    VScroll1.Create(Client(), 11660, 0, 255, 9200);
    VScroll1.SetVisible(false);
    VScroll1.Change = [this] { VScroll1_Change(); };
    VScroll1.Scroll = [this] { VScroll1_Change(); };
    WireBoxKeys();
}

void Form1WBForm::BuildChart() {
    FrameCGenv1.Create(Frame1.Widget(), UserCaption, 4100, 0, 5740, 6475);
    for (int n = 1; n <= 31; ++n)
        Line(n).Create(FrameCGenv1);
    for (ui::LineControl* line : {&LineMaxRampW, &LineMaxTOW, &LineMLW, &LineMZW}) {
        line->Create(FrameCGenv1);
        line->SetBorderColor(EnvelopeColors::LimitLine);
        line->SetBorderStyle(ui::BorderStyle::Dot);
    }
    LineBOW.Create(FrameCGenv1);
    LineBOW.SetBorderColor(EnvelopeColors::BOWLine);
    LineBOW.SetBorderStyle(ui::BorderStyle::Dot);
    QWidget* chart = FrameCGenv1.Widget();
    for (ui::Label* name : {&LabelMRW, &LabelMTW, &LabelMLW, &LabelMZW, &LabelBOWline})
        name->Create(chart, "", 50, 0, 3000, 250);

    const QImage diamond = TakeoffMarkerPicture();
    using namespace EnvelopeSizes;
    Image2.Create(FrameCGenv1, 0, 0, MarkerImage, MarkerImage);
    Image2.SetPicture(diamond);
    Image1.Create(FrameCGenv1, 0, 0, MarkerImage, MarkerImage);
    Image1.SetPicture(diamond);
    Image1.SetVisible(false);
    ImageTOWcopy.Create(FrameCGenv1, 0, 0, MarkerImage, MarkerImage);
    ImageTOWcopy.SetPicture(diamond);
    struct Marker {
        ui::ShapeControl* shape;
        double size;
        ui::Color fill;
    } markers[] = {{&Shape1, MarkerShape, EnvelopeColors::LandingMarker},
                   {&Shape2, MarkerShape, EnvelopeColors::ZeroFuelMarker},
                   {&ShapeLDWcopy, LegendShape, EnvelopeColors::LandingMarker},
                   {&ShapeZFWcopy, LegendShape, EnvelopeColors::ZeroFuelMarker}};
    for (const Marker& m : markers) {
        m.shape->Create(FrameCGenv1, ui::ShapeKind::Circle, 0, 0, m.size, m.size);
        m.shape->SetFillStyle(ui::FillStyle::Solid);
        m.shape->SetFillColor(m.fill);
    }
    for (ui::Label* legend : {&LabelLegend1, &LabelLegend2, &LabelLegend3})
        legend->Create(chart, "", Twips(LegendLeft), 0, Twips(LegendWidth), Twips(LegendHeight));

    LabelWarning.Create(chart, "Warning!", 100, 200, 3300, 400);
    LabelWarning.SetForeColor(Red);
    LabelWarning.SetFont("Verdana", 14, true);
    LabelWarning.SetVisible(false);
}

void Form1WBForm::BuildMenus() {
    QMenuBar* bar = MenuBar();
    mnuFile.CreateMenu(bar, "&File");
    MnuFileSaveOutput.CreateItem(mnuFile, "Save Output / Print");
    MnuFilePrint.CreateItem(mnuFile, "Print");
    mnuFileExit.CreateItem(mnuFile, "E&xit");
    mnuFileOpen.CreateItem(mnuFile, "&Open");
    mnuFileSave.CreateItem(mnuFile, "&Save");
    mnuFileOpen.SetVisible(false);
    mnuFileSave.SetVisible(false);
    mnuTakeoff.CreateAction(bar, "&Takeoff");
    mnuLanding.CreateAction(bar, "&Landing");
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
    MnuFileSaveOutput.Click = [] { ShowWBOutputEditor(); };
    MnuFilePrint.Click = [] { ShowWBPrintDialog(); };
    mnuSelectConfigurationUserDefined.Click = [this] { mnuSelectConfigurationUserDefined_Click(); };
    mnuSelectConfigurationOriginal.Click = [this] { mnuSelectConfigurationOriginal_Click(); };
    mnuWBconfig.Click = [this] { mnuWBconfig_Click(); };
    mnuTakeoff.Click = [this] { mnuTakeoff_Click(); };
    mnuLanding.Click = [this] { mnuLanding_Click(); };
    mnuFileExit.Click = [this] { mnuFileExit_Click(); };
    mnuHelpUsingWB.Click = [] { ShowMainHelp(); };
    mnuHelpLicense.Click = [] { ShowAgreementView(); };
    mnuHelpAbout.Click = [] { ShowAboutBox(); };
}

void Form1WBForm::Form_Load() {
    // A missing or unreadable picture leaves the page without one.
    Picture.LoadPicture(JoinPath(AppState.AppFolder, PictureFileName));
    SetCaption("Weight & Balance" + AppState.TitleSuffix[1]);
    Move(AppState.FormLeft, AppState.FormTop, 11100, 10100);
    FillBackground(Client(), PageBackColor);
    FillBackground(Frame1.Widget(), PageBackColor);
    LabelWarning.SetTop(200);
    LabelWarning.SetLeft(100);
    LabelWarning.SetVisible(false);
    WBfresh = true;
    ParkResults();
    TextBOW.SetText(NumberText(WBData.BOW));
    TextBOWarm.SetText(NumberText(WBData.BOWarm));
    for (int k = 1; k <= WBFuelBoxes; ++k)
        FuelBox(k).SetText("0");
    for (ui::TextBox* box : {&TextRmpW, &TextTOW, &TextLndW, &TextZFW})
        box->SetText("");
    WBData.WBconfigNum = ReadWBconfigNumFile(FilePath(WBconfigNumFileName));
    if (WBData.WBconfigNum == WBconfigKind::UserDefined) ReadWBconfigUser();
    if (WBData.WBconfigNum == WBconfigKind::Original) ReadWBconfigOriginal();
    ShowWBconfigChoice();
    SpremiWBFormu();
    // One message for the configuration in use, however often the load read it.
    ShowUnreadableMessage();
}

std::string Form1WBForm::ActiveFileName() const {
    return WBconfigFileName(WBData.WBconfigNum);
}

void Form1WBForm::ShowUnreadableMessage() {
    if (unreadable_.Any()) ui::MsgBox(WBconfigUnreadableMessage(ActiveFileName(), unreadable_));
}

void Form1WBForm::Form_Unload(int&) {
    // The editor serves this page only.
    if (FormWBconfigForm* editor = ui::FormSlot<FormWBconfigForm>::Peek()) editor->Unload();
    // Closing this page writes no file; with no performance page visible the program ends.
    PageClosingWithoutSaving(PageName::WB);
}

void Form1WBForm::SpremiWBFormu() {
    Frame1.SetWidth(ScaleWidth());
    Frame1.SetHeight(ScaleHeight());
    LoadCurrentSettings();
    MakeWBFormsMedium();
}

void Form1WBForm::MakeWBFormsMedium() {
    const WBLayout layout =
        MakeWBLayout(WBData.NumSeats, WBData.NumBaggs, GetWindowState() == ui::WindowState::Maximized);
    if (!layout.Applied) return;
    AppState.MinFormWidth = layout.MinFormWidth;
    AppState.MinFormHeight = layout.MinFormHeight;
    SetWidth(layout.PageWidth);
    SetHeight(layout.PageHeight);
    pageHeight_ = layout.PageHeight;
    auto place = [](ui::Control& control, const WBRect& r) {
        control.Move(r.Left, r.Top, r.Width, r.Height);
    };
    Frame1.SetWidth(layout.Frame1.Width);
    place(FrameCGenv1, layout.FrameCGenv1);

    using namespace WBLayoutSizes;
    for (int i = 1; i <= WBSeatRows; ++i) {
        const int top = WBStationRowTop(i);
        LabelSeat1(i).Move(StationLabelLeft, top, StationLabelWidth, WBLayoutSizes::RowHeight);
        TextSeat1(i).Move(StationBoxLeft, top, StationBoxWidth, WBLayoutSizes::RowHeight);
        LabelSeat1(i).SetVisible(layout.SeatRowVisible[i]);
        TextSeat1(i).SetVisible(layout.SeatRowVisible[i]);
    }
    for (int j = 1; j <= WBBaggRows; ++j) {
        const int top = WBStationRowTop(j);
        LabelBagg1(j).Move(StationLabelLeft, top, StationLabelWidth, WBLayoutSizes::RowHeight);
        TextBagg1(j).Move(StationBoxLeft, top, StationBoxWidth, WBLayoutSizes::RowHeight);
        LabelBagg1(j).SetVisible(layout.BaggRowVisible[j]);
        TextBagg1(j).SetVisible(layout.BaggRowVisible[j]);
    }
    place(FrameLoad1, layout.FrameLoad1);
    place(FrameBags1, layout.FrameBags1);

    place(CommandClear1, layout.CommandClear1);
    place(CommandGo1, layout.CommandGo1);
    place(FrameWeights1, layout.FrameWeights1);
    place(FrameFuel1, layout.FrameFuel1);
    LabelFuel1.SetCaption("Wing (2898 lb)");
    LabelFuel2.SetCaption("Fuselage (5012 lb)");
    LabelFuel3.SetCaption("Taxi Fuel");
    LabelFuel4.SetCaption("Wing");
    LabelFuel5.SetCaption("Fuselage");
    LabelWarning.SetWidth(layout.LabelWarningWidth);
    LabelWarning.SetHeight(layout.LabelWarningHeight);
    ApplyLayoutFonts();

    DrawEnvelop1();
    DrawWeightLines1();
    place(Command170All, layout.Command170All);

    contentHeight_ = layout.Frame1.Height;
    Frame1.SetHeight(layout.Frame1.Height);
    if (layout.ScrollBarVisible) {
        // The bar stands beside the content frame, inside the window's client area. The client area spans
        // the window's width; its own width is not known yet while the page loads hidden.
        const int left = std::min(layout.VScroll1.Left, Width() - layout.VScroll1.Width);
        VScroll1.Move(left, layout.VScroll1.Top, layout.VScroll1.Width, layout.VScroll1.Height);
        VScroll1.SetSmallChange(layout.ScrollSmallChange);
        VScroll1.SetLargeChange(layout.ScrollLargeChange);
        VScroll1.SetMin(layout.ScrollMin);
        VScroll1.SetMax(layout.ScrollMax);
        VScroll1.SetVisible(true);
        VScroll1.Widget()->raise();
    } else {
        Frame1.SetTop(0);
        VScroll1.SetVisible(false);
    }
}

void Form1WBForm::ApplyLayoutFonts() {
    for (int i = 1; i <= WBSeatRows; ++i) {
        LabelSeat1(i).SetFont(LayoutFont, 10, true);
        TextSeat1(i).SetFont(LayoutFont, 10, true);
    }
    for (int j = 1; j <= WBBaggRows; ++j) {
        LabelBagg1(j).SetFont(LayoutFont, 9, true);
        TextBagg1(j).SetFont(LayoutFont, 10, true);
    }
    for (ui::Control* control : std::initializer_list<ui::Control*>{
             &Label0, &Label1, &Label2, &Label3, &TextRmpW, &TextTOW, &TextLndW, &TextZFW, &TextFuel1,
             &TextFuel2, &TextFuel3, &TextFuel4, &TextFuel5, &LabelFtitle1, &LabelFtitle2})
        control->SetFont(LayoutFont, 10, true);
    for (ui::Label* label : {&LabelFuel1, &LabelFuel2, &LabelFuel3, &LabelFuel4, &LabelFuel5})
        label->SetFont(LayoutFont, 8, true);
    LabelWarning.SetFont(LayoutFont, 14, true);
}

void Form1WBForm::VScroll1_Change() {
    VScroll1.SetSmallChange(WBLayoutSizes::ScrollSmallChange);
    VScroll1.SetLargeChange(WBLayoutSizes::ScrollLargeChange);
    VScroll1.SetMin(0);
    VScroll1.SetMax(WBScrollMaxOnChange(contentHeight_, pageHeight_));
    Frame1.SetTop(-VScroll1.Value());
}

// ---------------------------------------------------------------------------------------------
// Keys of the entry boxes

ui::Control* Form1WBForm::BoxControl(WBBox box) {
    switch (box.kind) {
    case WBBox::Seat:
        return box.index >= 1 && box.index <= WBSeatRows ? &TextSeat1(box.index) : nullptr;
    case WBBox::Bagg:
        return box.index >= 1 && box.index <= WBBaggRows ? &TextBagg1(box.index) : nullptr;
    case WBBox::Fuel:
        return box.index >= 1 && box.index <= WBFuelBoxes ? &FuelBox(box.index) : nullptr;
    case WBBox::Go:
        return &CommandGo1;
    default:
        return nullptr;
    }
}

void Form1WBForm::WireBoxKeys() {
    auto wire = [this](ui::TextBox& box, WBBox which) {
        box.GotFocus = [this, which] { Box_GotFocus(which); };
        box.KeyPress = [this, which](int& KeyAscii) { Box_KeyPress(which, KeyAscii); };
        box.KeyDown = [this, which](int& KeyCode, int) { Box_KeyDown(which, KeyCode); };
    };
    for (int i = 1; i <= WBSeatRows; ++i)
        wire(TextSeat1(i), {WBBox::Seat, i});
    for (int j = 1; j <= WBBaggRows; ++j)
        wire(TextBagg1(j), {WBBox::Bagg, j});
    for (int k = 1; k <= WBFuelBoxes; ++k)
        wire(FuelBox(k), {WBBox::Fuel, k});
}

void Form1WBForm::Box_GotFocus(WBBox box) {
    if (auto* text = dynamic_cast<ui::TextBox*>(BoxControl(box))) {
        text->SetSelStart(0);
        text->SetSelLength(static_cast<int>(text->Text().size()));
        ScrollIntoView(box);
    }
}

void Form1WBForm::ScrollIntoView(WBBox box) {
    // With many stations the rows below the page's bottom are reached by the scroll bar; a box that takes
    // the focus there (Enter, the arrows) brings the bar along, so that what is typed can be seen.
    if (!VScroll1.Visible() || (box.kind != WBBox::Seat && box.kind != WBBox::Bagg)) return;
    const ui::Control& frame =
        box.kind == WBBox::Seat ? static_cast<const ui::Control&>(FrameLoad1) : FrameBags1;
    const ui::Control* control = BoxControl(box);
    const int top = frame.Top() + control->Top();
    const int bottom = top + control->Height();
    const int scrolled = VScroll1.Value();
    constexpr int Margin = 200; // the first row then shows its frame's caption too
    int value = scrolled;
    if (top < scrolled)
        value = top - Margin;
    else if (bottom > scrolled + ScaleHeight())
        value = bottom - ScaleHeight() + Margin;
    value = std::clamp(value, VScroll1.Min(), VScroll1.Max());
    if (value != scrolled) VScroll1.SetValue(value);
}

void Form1WBForm::MoveBoxFocus(WBBox target) {
    // A box hidden since the counts changed cannot take the focus: the move is skipped.
    ui::Control* control = BoxControl(target);
    if (control && control->Visible() && control->Enabled()) control->SetFocus();
}

void Form1WBForm::Box_KeyPress(WBBox box, int& KeyAscii) {
    if (KeyAscii == ui::KeyCodes::Return) {
        KeyAscii = 0;
        MoveBoxFocus(WBPageEnterTarget(box, WBData.NumSeats, WBData.NumBaggs));
        return;
    }
    KeyAscii = WBPageKeyFilter(box, KeyAscii);
}

void Form1WBForm::Box_KeyDown(WBBox box, int& KeyCode) {
    if (KeyCode == ui::KeyCodes::Up) MoveBoxFocus(WBPageUpTarget(box, WBData.NumSeats, WBData.NumBaggs));
    if (KeyCode == ui::KeyCodes::Down) MoveBoxFocus(WBPageDownTarget(box, WBData.NumSeats, WBData.NumBaggs));
}

// ---------------------------------------------------------------------------------------------
// Page switches, the end, printing

void Form1WBForm::SwitchBack(bool toTakeoff) {
    AppState.FormTop = TwipsToFormPosition(Top());
    AppState.FormLeft = TwipsToFormPosition(Left());
    // A failed save has told its message; the switch goes on, and the loading waits for the next visit.
    if (!SaveCurrentSettings())
        KeepUnsavedWBLoading(FilePath(WBconfigFileName(WBData.WBconfigNum)), PageTexts());
    TakeTransferWeight(!(toTakeoff ? TextTOW : TextLndW).Text().empty(), toTakeoff, WBResults);
    const char* target = toTakeoff ? PageName::Takeoff : PageName::Landing;
    // This page is unloaded by the switch: from here on only the shared records.
    SwitchToPage(PageName::WB, target);
    const WBHandOverTexts texts = HandOverTexts(toTakeoff, WBResults, AppState.SheetNumber);
    if (texts.Write) HandOverWeights(texts.TakeoffBox, texts.LandingBox);
    AppState.CurrentPage = target;
}

void Form1WBForm::mnuTakeoff_Click() {
    SwitchBack(true);
}

void Form1WBForm::mnuLanding_Click() {
    SwitchBack(false);
}

void Form1WBForm::mnuFileExit_Click() {
    SaveCurrentSettings();
    SaveSettingsAndQuit();
}

// ---------------------------------------------------------------------------------------------
// Texts of the page

WBPageTexts Form1WBForm::PageTexts() const {
    WBPageTexts texts;
    for (int i = 1; i <= WBSeatRows; ++i) {
        texts.SeatBox[i] = TextSeat1(i).Text();
        texts.SeatLabel[i] = StationNameStored(LabelSeat1(i).Caption(), seatNameBytes_[i]);
    }
    for (int j = 1; j <= WBBaggRows; ++j) {
        texts.BaggBox[j] = TextBagg1(j).Text();
        texts.BaggLabel[j] = StationNameStored(LabelBagg1(j).Caption(), baggNameBytes_[j]);
    }
    const ui::TextBox* fuel[] = {&TextFuel1, &TextFuel2, &TextFuel3, &TextFuel4, &TextFuel5};
    for (int k = 1; k <= WBFuelBoxes; ++k)
        texts.FuelBox[k] = fuel[k - 1]->Text();
    texts.BOWBox = TextBOW.Text();
    texts.BOWarmBox = TextBOWarm.Text();
    return texts;
}

void Form1WBForm::ShowPageTexts(const WBPageTexts& texts) {
    auto set = [](ui::TextBox& box, const std::string& text) {
        if (box.Text() != text) box.SetText(text);
    };
    for (int i = 1; i <= WBSeatRows; ++i) {
        set(TextSeat1(i), texts.SeatBox[i]);
        seatNameBytes_[i] = texts.SeatLabel[i];
        LabelSeat1(i).SetCaption(StationNameShown(texts.SeatLabel[i]));
    }
    for (int j = 1; j <= WBBaggRows; ++j) {
        set(TextBagg1(j), texts.BaggBox[j]);
        baggNameBytes_[j] = texts.BaggLabel[j];
        LabelBagg1(j).SetCaption(StationNameShown(texts.BaggLabel[j]));
    }
    for (int k = 1; k <= WBFuelBoxes; ++k)
        set(FuelBox(k), texts.FuelBox[k]);
    set(TextBOW, texts.BOWBox);
    set(TextBOWarm, texts.BOWarmBox);
}

// ---------------------------------------------------------------------------------------------
// Go, Clear, Fill Seats, Total Weight

void Form1WBForm::ResetResultColors() {
    for (ui::Control* control : std::initializer_list<ui::Control*>{
             &LabelLegend1, &LabelLegend2, &LabelLegend3, &TextZFW, &TextTOW, &TextLndW, &TextRmpW})
        control->SetForeColor(NormalText);
}

void Form1WBForm::ParkResults() {
    WBResults.TakeoffCG[1] = 41.0;
    WBResults.LandingCG[1] = 41.0;
    WBResults.ZeroFuelCG[1] = 41.0;
    WBResults.TakeoffWeight[1] = AircraftLimits.MaxTakeoffWeight;
    WBResults.LandingWeight[1] = AircraftLimits.MaxLandingWeight;
    WBResults.ZeroFuelWeight[1] = AircraftLimits.MaxZeroFuelWeight;
}

void Form1WBForm::CommandGo1_Click() {
    LabelWarning.SetVisible(false);
    // A configuration without its BOW computes nothing: its value would stand in for the weighing.
    if (std::optional<std::string> message = CheckConfigurationBOW(unreadable_, ActiveFileName())) {
        ui::MsgBox(*message);
        return;
    }
    std::string bow = TextBOW.Text(), bowArm = TextBOWarm.Text();
    if (std::optional<std::string> message = CheckBOWBoxesFilled(bow, bowArm)) {
        TextBOW.SetText(bow);
        TextBOWarm.SetText(bowArm);
        ui::MsgBox(*message);
        return;
    }
    ResetResultColors();
    // The BOW boxes are hidden: a text that is no number is corrected in the editor, so it stays.
    if (std::optional<std::string> message = ReadBOWBoxes(bow, bowArm, WBData)) {
        ui::MsgBox(*message);
        return;
    }
    WBPageTexts texts = PageTexts();
    const std::optional<WBStationProblem> problem = ReadStationLoads(texts, WBData);
    ShowPageTexts(texts);
    if (problem) {
        ui::MsgBox(StationProblemMessage(*problem));
        (problem->Seat ? TextSeat1(problem->Index) : TextBagg1(problem->Index)).SetFocus();
        return;
    }
    if (std::optional<WBArmProblem> arm = CheckStationArms(WBData, unreadable_, ActiveFileName())) {
        ui::MsgBox(arm->Message);
        (arm->Station.Seat ? TextSeat1(arm->Station.Index) : TextBagg1(arm->Station.Index)).SetFocus();
        return;
    }
    if (const int box = CheckFuelEntries(texts.FuelBox, WBData)) {
        ui::MsgBox(FuelCheckMessage(box));
        FuelBox(box).SetFocus();
        return;
    }
    if (!WBWeightsPositive(FormWBWeights(WBData))) {
        ui::MsgBox(WBMessages::ZeroWeight);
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
    LabelWarning.SetVisible(false);
    WBfresh = true;
    ParkResults();
    DrawWeightLines1();
}

void Form1WBForm::Command170All_Click() {
    for (int i = 2; i <= 9; ++i)
        TextSeat1(i).SetText("170");
    TextBagg1(1).SetFocus();
}

void Form1WBForm::MnuTotalWeight_Click() {
    if (std::optional<std::string> message = CheckConfigurationBOW(unreadable_, ActiveFileName())) {
        ui::MsgBox(*message);
        return;
    }
    WBPageTexts texts = PageTexts();
    const std::optional<WBStationProblem> problem = ReadStationLoads(texts, WBData);
    ShowPageTexts(texts);
    if (problem) {
        ui::MsgBox(StationProblemMessage(*problem));
        (problem->Seat ? TextSeat1(problem->Index) : TextBagg1(problem->Index)).SetFocus();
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

// ---------------------------------------------------------------------------------------------
// The chart

void Form1WBForm::DrawEnvelop1() {
    const EnvelopeMapping map =
        MakeEnvelopeMapping(FrameCGenv1.Width(), FrameCGenv1.Height(), AircraftLimits.MaxRampWeight);
    const auto outline = EnvelopeOutline(map);
    for (int n = 1; n <= EnvelopeOutlineLines; ++n) {
        const EnvelopeLine& line = outline[n - 1];
        Line(n).SetPoints(line.X1, line.Y1, line.X2, line.Y2);
        Line(n).SetBorderColor(line.Color);
    }
    for (int n = 1; n <= 31; ++n) {
        if (n <= 24 || n == 31) Line(n).SetBorderWidth(1);
        if (n >= 14 && (n <= 24 || n == 31)) Line(n).SetBorderColor(EnvelopeColors::Outline);
        if (n >= 14) Line(n).SetVisible(false);
    }
}

void Form1WBForm::DrawWeightLines1() {
    const double w = FrameCGenv1.Width(), h = FrameCGenv1.Height();
    const WeightLinesLayout layout =
        LayOutWeightLines(w, h, AircraftLimits, TextBOW.Text(), WBResults, WBfresh);
    TOWpercMAC = layout.TOWpercMAC;
    LDWpercMAC = layout.LDWpercMAC;
    ZFWpercMAC = layout.ZFWpercMAC;

    LabelMRW.SetVisible(false);
    LineMaxRampW.SetVisible(false);
    using namespace EnvelopeSizes;
    struct Name {
        ui::Label* label;
        const char* caption;
        double top;
    } names[] = {{&LabelMRW, "Max. Ramp Weight", layout.TopLabelMRW},
                 {&LabelMTW, "Max. T.O. Weight", layout.TopLabelMTW},
                 {&LabelMLW, "Max. Land. Weight", layout.TopLabelMLW},
                 {&LabelMZW, "Max. Zero Fuel Weight", layout.TopLabelMZW},
                 {&LabelBOWline, "BOW", layout.TopLabelBOWline}};
    for (const Name& name : names) {
        name.label->SetCaption(name.caption);
        name.label->SetFont("", 8, true);
        name.label->SetLeft(Twips(NameLeft));
        name.label->SetTop(Twips(name.top));
        if (name.label != &LabelBOWline) name.label->SetForeColor(ui::Colors::Black);
    }
    for (ui::Label* label : {&LabelMRW, &LabelMTW, &LabelMLW})
        label->SetWidth(Twips(NameWidth));
    LabelMZW.SetWidth(Twips(ZeroFuelNameWidth));
    LabelMZW.SetHeight(Twips(ZeroFuelNameHeight));
    LabelMZW.SetWordWrap(true);

    LineMaxRampW.SetPoints(0, layout.YMaxRampWeight, w, layout.YMaxRampWeight);
    LineMaxTOW.SetPoints(0, layout.YMaxTakeoffWeight, w, layout.YMaxTakeoffWeight);
    LineMLW.SetPoints(0, layout.YMaxLandingWeight, w, layout.YMaxLandingWeight);
    LineMZW.SetPoints(0, layout.YMaxZeroFuelWeight, w, layout.YMaxZeroFuelWeight);
    WBData.BOW = layout.BOW;
    LineBOW.SetPoints(0, layout.YBOW, w, layout.YBOW);

    Image2.Move(layout.TakeoffMarkerLeft, layout.TakeoffMarkerTop);
    Shape1.Move(layout.LandingMarkerLeft, layout.LandingMarkerTop);
    Shape2.Move(layout.ZeroFuelMarkerLeft, layout.ZeroFuelMarkerTop);

    ImageTOWcopy.Move(layout.TakeoffSymbolLeft, layout.TakeoffSymbolTop);
    ShapeLDWcopy.Move(layout.LandingSymbolLeft, layout.LandingSymbolTop);
    ShapeZFWcopy.Move(layout.ZeroFuelSymbolLeft, layout.ZeroFuelSymbolTop);
    struct Legend {
        ui::Label* label;
        double top;
        const std::string& text;
    } legends[] = {{&LabelLegend1, layout.Legend1Top, layout.Legend.Takeoff},
                   {&LabelLegend2, layout.Legend2Top, layout.Legend.Landing},
                   {&LabelLegend3, layout.Legend3Top, layout.Legend.ZeroFuel}};
    for (const Legend& legend : legends) {
        legend.label->Move(Twips(LegendLeft), Twips(legend.top), Twips(LegendWidth), Twips(LegendHeight));
        legend.label->SetFont("", 8, false);
        legend.label->SetCaption(legend.text);
    }
}

// ---------------------------------------------------------------------------------------------
// Configuration files and selection

void Form1WBForm::ReadWBconfig(int16_t configNum) {
    unreadable_ = ReadWBconfigData(WBconfigFile::FromFile(FilePath(WBconfigFileName(configNum))), WBData);
    WBPageTexts texts = PageTexts();
    ShowWBconfigLoading(WBData, unreadable_, texts);
    ShowPageTexts(texts);
    ShowWBconfigInEditor();
}

void Form1WBForm::ReadWBconfigUser() {
    ReadWBconfig(WBconfigKind::UserDefined);
}

void Form1WBForm::ReadWBconfigOriginal() {
    ReadWBconfig(WBconfigKind::Original);
}

void Form1WBForm::ShowWBconfigInEditor() {
    FormWBconfigForm& editor = FormWBconfig();
    WBEditorTexts texts = editor.EditorTexts();
    ShowWBconfigInEditorTexts(WBData, unreadable_, texts);
    editor.ShowEditorTexts(texts);
}

void Form1WBForm::LockEditorStations(bool locked) {
    FormWBconfig().LockStations(locked);
}

void Form1WBForm::mnuWBconfig_Click() {
    if (WBData.WBconfigNum == WBconfigKind::UserDefined) ReadWBconfigUser();
    if (WBData.WBconfigNum == WBconfigKind::Original) ReadWBconfigOriginal();
    ShowWBconfigChoice();
    SetEnabled(false);
    FormWBconfigForm& editor = FormWBconfig();
    // It has no task-bar button: kept above the page, it cannot be lost behind the disabled page.
    editor.Window()->winId();
    Window()->winId();
    if (QWindow* window = editor.Window()->windowHandle())
        window->setTransientParent(Window()->windowHandle());
    editor.Show();
}

void Form1WBForm::ShowWBconfigChoice() {
    const bool user = WBData.WBconfigNum == WBconfigKind::UserDefined;
    if (!user && WBData.WBconfigNum != WBconfigKind::Original) return;
    mnuSelectConfigurationUserDefined.SetChecked(user);
    mnuSelectConfigurationOriginal.SetChecked(!user);
    FrameCGenv1.SetCaption(user ? UserCaption : OriginalCaption);
    ApplyWBconfig();
}

void Form1WBForm::ApplyWBconfig() {
    if (WBData.WBconfigNum == WBconfigKind::UserDefined) {
        ReadWBconfigUser();
        LockEditorStations(false);
    } else if (WBData.WBconfigNum == WBconfigKind::Original) {
        ReadWBconfigOriginal();
        LockEditorStations(true);
    }
}

void Form1WBForm::LoadCurrentSettings() {
    const std::string path = FilePath(WBconfigFileName(WBData.WBconfigNum));
    WBPageTexts texts = PageTexts();
    unreadable_ = LoadCurrentSettingsData(WBconfigFile::FromFile(path), texts, WBData);
    // The loading a failed save could not write comes back, as the performance pages keep their entries.
    if (const WBPageTexts* unsaved = UnsavedWBLoading(path)) {
        texts.SeatBox = unsaved->SeatBox;
        texts.BaggBox = unsaved->BaggBox;
        texts.FuelBox = unsaved->FuelBox;
    }
    ShowPageTexts(texts);
}

bool Form1WBForm::SaveCurrentSettings() {
    const std::string path = FilePath(WBconfigFileName(WBData.WBconfigNum));
    const RecordWriter file = SaveCurrentSettingsRecord(PageTexts(), WBData, unreadable_);
    if (ui::Services().FileSystem->WriteFile(path, file.Contents())) {
        if (UnsavedWBLoading(path)) ForgetUnsavedWBLoading();
        return true;
    }
    ui::MsgBox(WBMessages::SaveFailed);
    return false;
}

void Form1WBForm::ChooseWBconfig(int16_t configNum) {
    // A choice drops the loading not yet saved, that of a failed save included.
    ForgetUnsavedWBLoading();
    WBData.WBconfigNum = configNum;
    ReadWBconfig(configNum);
    ShowWBconfigChoice();
    // Go takes the BOW from the hidden boxes: they follow the chosen configuration.
    TextBOW.SetText(NumberText(WBData.BOW));
    TextBOWarm.SetText(NumberText(WBData.BOWarm));
    if (!WriteWBconfigNumFile(FilePath(WBconfigNumFileName), configNum)) ui::MsgBox(WBMessages::SaveFailed);
    for (ui::TextBox* box : {&TextTOW, &TextLndW, &TextZFW, &TextRmpW})
        box->SetText("");
    ShowUnreadableMessage();
}

void Form1WBForm::mnuSelectConfigurationUserDefined_Click() {
    ChooseWBconfig(WBconfigKind::UserDefined);
}

void Form1WBForm::mnuSelectConfigurationOriginal_Click() {
    ChooseWBconfig(WBconfigKind::Original);
}

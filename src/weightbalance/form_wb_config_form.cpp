// The station configuration editor FormWBconfig.
#include "weightbalance/form_wb_config_form.h"

#include <QMainWindow>
#include <QPalette>
#include <string>

#include "base/file_io.h"
#include "base/numbers.h"
#include "base/record_file.h"
#include "base/shared_state.h"
#include "ui/services.h"
#include "weightbalance/form1wb_form.h"
#include "weightbalance/wb_checks.h"
#include "weightbalance/wb_editor_texts.h"
#include "weightbalance/wb_plausible_values.h"

namespace {

constexpr ui::Color BackColor = 0xCED5D2;
constexpr ui::Color ButtonColor = 0xD8FBFC;
constexpr ui::Color FrameCaptionColor = 0xFF0000;
constexpr const char* FormFont = "MS Sans Serif";
// Each station row is 325 twips tall, and its label, name box and arm box all use that height.
// Seat row 3, for example, puts its boxes at 600 + 325 * 2 = 1250 and its label at 650 + 325 * 2 =
// 1300, so each label sits 50 twips below its boxes.
constexpr int RowHeight = 325;
constexpr int EditorWidth = 9000, EditorHeight = 8900;
constexpr int BoxTop = 600, LabelTop = 650;
// The left column's label, name box and arm box; the right column starts 800 right of the left arm box.
constexpr int LabelLeft = 50, LabelWidth = 250, NameWidth = 1900, ArmWidth = 900;
// Worked through: NameLeft = 50 + 250 + 30 = 330, ArmLeft = 330 + 1900 = 2230, and RightLabelLeft
// = 2230 + 900 + 800 = 3930. A right-column row is therefore shifted 3930 - 50 = 3880 twips from
// its left-column twin.
constexpr int NameLeft = LabelLeft + LabelWidth + 30;
constexpr int ArmLeft = NameLeft + NameWidth;
constexpr int RightLabelLeft = ArmLeft + ArmWidth + 800;

constexpr int BOWFrameTop = 600, BOWFrameLeft = 250, BOWFrameWidth = 3900, SmallFrameHeight = 1100;
constexpr int StationFrameLeft = 350, StationFrameWidth = 7800;
// Each frame holds the heading band (BoxTop) plus one column's rows plus 100 spare: seats 600 + 12
// * 325 + 100 = 4600, baggage 600 + 5 * 325 + 100 = 2325. The 12 and 5 must match perColumn in
// Build, or the last row of a column falls outside its frame.
constexpr int SeatFrameHeight = BoxTop + 12 * RowHeight + 100;
constexpr int BaggFrameHeight = BoxTop + 5 * RowHeight + 100;

// Numbers below 10 get two trailing spaces, so 7 becomes "7  " while 12 stays "12".
std::string StationNumberCaption(int n) {
    return n < 10 ? std::to_string(n) + "  " : std::to_string(n);
}

} // namespace

FormWBconfigForm& FormWBconfig() {
    return ui::FormSlot<FormWBconfigForm>::Get();
}

bool FormWBconfigIsLoaded() {
    return ui::FormSlot<FormWBconfigForm>::IsLoaded();
}

// Every control is created here at fixed twip positions, with the station rows inside their
// frames. Colours, most fonts and the loaded values come later, in Form_Load.
void FormWBconfigForm::Build() {
    // No border or title bar and no task-bar button: it belongs to the page it serves.
    Window()->setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);
    SetCaption("Weight & Balance Configuration");
    QWidget* client = Client();

    LabelTitle.Create(client, "Weight & Balance Configuration Setup", 300, 120, 4680, 400);
    CommandCancel.Create(client, "Cancel", 5000, 150, 975, 315);
    CommandDone.Create(client, "Save", 6000, 150, 975, 315);

    FrameBOWinfo.Create(client, "B.O.W. Info.", BOWFrameLeft, BOWFrameTop, BOWFrameWidth, SmallFrameHeight);
    LabelBOW.Create(FrameBOWinfo.Widget(), "B.O.W.    (lb)", 100, 300, 1900, 300);
    TextBOW.Create(FrameBOWinfo.Widget(), 2100, 270, 1500, 300);
    LabelBOWarm.Create(FrameBOWinfo.Widget(), "B.O.W. Arm (in)", 100, 680, 1900, 300);
    TextBOWarm.Create(FrameBOWinfo.Widget(), 2100, 650, 1500, 300);

    // The stations frame starts 10 twips right of the B.O.W. frame: 250 + 3900 + 10 = 4160, ending
    // at 8760.
    FrameStations.Create(client, "Number of Stations", BOWFrameLeft + BOWFrameWidth + 10, BOWFrameTop, 4600,
                         SmallFrameHeight);
    LabelSeatCount.Create(FrameStations.Widget(), "Number of Seats (including pilots)....", 100, 300, 3000,
                          300);
    Text2.Create(FrameStations.Widget(), 3150, 270, 400, 300);
    LabelSeatMax.Create(FrameStations.Widget(), "(Max. 24)", 3600, 300, 900, 300);
    LabelBaggCount.Create(FrameStations.Widget(), "Number of Baggage Areas.................", 100, 680, 3000,
                          300);
    Text1.Create(FrameStations.Widget(), 3150, 650, 400, 300);
    LabelBaggMax.Create(FrameStations.Widget(), "(Max. 10)", 3600, 680, 900, 300);

    // The frames stack with 80-twip gaps: seats at 600 + 1100 + 80 = 1780, baggage at 1780 + 4600
    // + 80 = 6460. The baggage frame ends at 6460 + 2325 = 8785, inside EditorHeight 8900.
    const int seatTop = BOWFrameTop + SmallFrameHeight + 80;
    FrameSeats.Create(client, "Seat-Stations: Names and Arms", StationFrameLeft, seatTop, StationFrameWidth,
                      SeatFrameHeight);
    LabelSeatHeading.Create(FrameSeats.Widget(),
                            "Please Enter Seating Area Labels and Seats CG Arms in Inches", LabelLeft, 280,
                            7000, 280);
    const int baggTop = seatTop + SeatFrameHeight + 80;
    FrameBaggs.Create(client, "Baggage-Stations: Names and Arms", StationFrameLeft, baggTop,
                      StationFrameWidth, BaggFrameHeight);
    LabelBaggHeading.Create(FrameBaggs.Widget(),
                            "Please Enter Baggage Area Labels and Baggage CG Arms in Inches", LabelLeft, 280,
                            7600, 280);
    FrameBaggs.SetToolTipText("MAX TAILCONE BAGGAGE WEIGHT  1000 lb");
    LabelBaggHeading.SetToolTipText("MAX TAILCONE BAGGAGE WEIGHT  1000 lb");

    // Seats and baggage share one creation loop. Each Column carries its three control arrays, its
    // frame, the number of rows before wrapping to the right column, and the box kinds used to
    // route keys.
    struct Column {
        ui::ControlArray<ui::Label>& labels;
        ui::ControlArray<ui::TextBox>& names;
        ui::ControlArray<ui::TextBox>& arms;
        ui::Frame& frame;
        int perColumn;
        WBEditorBox::Kind nameKind, armKind;
    } columns[] = {
        {LabelSeat1, NameSeat1, TextSeat1, FrameSeats, 12, WBEditorBox::SeatName, WBEditorBox::SeatArm},
        {LabelBagg1, NameBagg1, TextBagg1, FrameBaggs, 5, WBEditorBox::BaggName, WBEditorBox::BaggArm}};
    for (Column& c : columns) {
        for (int n = 1; n <= c.labels.Count(); ++n) {
            // Entries past perColumn wrap to the right column at the same rows. Seat 15 gives row
            // (15 - 1) % 12 = 2 and a shift of 3880, so its label goes to 3930, 1300.
            const int row = (n - 1) % c.perColumn;
            const int shift = n > c.perColumn ? RightLabelLeft - LabelLeft : 0;
            QWidget* frame = c.frame.Widget();
            c.labels(n).Create(frame, StationNumberCaption(n), LabelLeft + shift, LabelTop + RowHeight * row,
                               LabelWidth, RowHeight);
            c.labels(n).SetFont(FormFont, 10, true);
            c.names(n).Create(frame, NameLeft + shift, BoxTop + RowHeight * row, NameWidth, RowHeight);
            c.names(n).SetFont(FormFont, 10, false);
            c.arms(n).Create(frame, ArmLeft + shift, BoxTop + RowHeight * row, ArmWidth, RowHeight);
            c.arms(n).SetFont(FormFont, 10, false);
            c.arms(n).SetAlignment(ui::Align::Right);
            // Each box is wired with its kind and row number, and Box() and the key handlers use
            // that pair to tell it apart from every other box.
            WireKeys(c.names(n), {c.nameKind, n});
            WireKeys(c.arms(n), {c.armKind, n});
        }
    }
    // The four single boxes carry index 0, since Box() ignores the index for their kinds.
    WireKeys(TextBOW, {WBEditorBox::BOW, 0});
    WireKeys(TextBOWarm, {WBEditorBox::BOWarm, 0});
    WireKeys(Text2, {WBEditorBox::SeatCount, 0});
    WireKeys(Text1, {WBEditorBox::BaggCount, 0});

    CommandDone.Click = [this] { CommandDone_Click(); };
    CommandCancel.Click = [this] { CommandCancel_Click(); };
}

// The editor is laid over the page at the page's own left and top, at its fixed editor size,
// before it is shown above it.
void FormWBconfigForm::ShowOverPage() {
    Form1WBForm& page = Form1WB();
    MoveBy(page, page.Left(), page.Top(), EditorWidth, EditorHeight);
    ShowOver(page);
}

void FormWBconfigForm::Form_Load() {
    MoveBy(Form1WB(), Form1WB().Left(), Form1WB().Top(), EditorWidth, EditorHeight);
    // A palette change alone does not paint a child widget's background in Qt.
    // setAutoFillBackground makes the client fill with the colour.
    QPalette palette = Client()->palette();
    palette.setColor(QPalette::Window, ui::ToQColor(BackColor));
    Client()->setPalette(palette);
    Client()->setAutoFillBackground(true);
    LabelTitle.SetFont(FormFont, 12, true);
    LabelTitle.SetForeColor(ui::Colors::Red);
    for (ui::CommandButton* button : {&CommandCancel, &CommandDone})
        button->SetBackColor(ButtonColor);
    for (ui::Frame* frame : {&FrameBOWinfo, &FrameStations, &FrameSeats, &FrameBaggs}) {
        // Blue captions; the rows inside keep their own colours.
        const QColor blue = ui::ToQColor(FrameCaptionColor);
        // The style sheet targets only the group box title, so the frame's caption takes the
        // colour while the controls inside keep theirs.
        frame->Widget()->setStyleSheet(QStringLiteral("QGroupBox::title { color: %1; }").arg(blue.name()));
        frame->SetFont(FormFont, 9.75, true);
    }
    for (ui::Control* control : std::initializer_list<ui::Control*>{
             &LabelBOW, &LabelBOWarm, &LabelSeatCount, &LabelSeatMax, &LabelBaggCount, &LabelBaggMax,
             &TextBOW, &TextBOWarm, &Text2, &Text1})
        control->SetFont(FormFont, 8.25, true);
    // Loading comes last, once every box exists and has its font, so the loaded texts land in
    // finished boxes.
    LoadWBsettings();
}

// ---------------------------------------------------------------------------------------------
// Texts

WBEditorTexts FormWBconfigForm::EditorTexts() const {
    // The names are not read from the boxes alone. Each row's shown text goes through
    // StationNameStored together with the bytes ShowEditorTexts last kept for that row. Arms and
    // the four header boxes are taken as typed.
    WBEditorTexts texts;
    texts.BOWBox = TextBOW.Text();
    texts.BOWarmBox = TextBOWarm.Text();
    texts.SeatCountBox = Text2.Text();
    texts.BaggCountBox = Text1.Text();
    for (int i = 1; i <= WBSeatRows; ++i) {
        texts.SeatName[i] = StationNameStored(NameSeat1(i).Text(), seatNameBytes_[i]);
        texts.SeatArm[i] = TextSeat1(i).Text();
    }
    for (int j = 1; j <= WBBaggRows; ++j) {
        texts.BaggName[j] = StationNameStored(NameBagg1(j).Text(), baggNameBytes_[j]);
        texts.BaggArm[j] = TextBagg1(j).Text();
    }
    return texts;
}

void FormWBconfigForm::ShowEditorTexts(const WBEditorTexts& texts) {
    TextBOW.SetText(texts.BOWBox);
    TextBOWarm.SetText(texts.BOWarmBox);
    Text2.SetText(texts.SeatCountBox);
    Text1.SetText(texts.BaggCountBox);
    for (int i = 1; i <= WBSeatRows; ++i) {
        // The row's stored bytes are kept before the converted text is shown, so that EditorTexts
        // can pair the two again later.
        seatNameBytes_[i] = texts.SeatName[i];
        NameSeat1(i).SetText(StationNameShown(texts.SeatName[i]));
        TextSeat1(i).SetText(texts.SeatArm[i]);
    }
    for (int j = 1; j <= WBBaggRows; ++j) {
        baggNameBytes_[j] = texts.BaggName[j];
        NameBagg1(j).SetText(StationNameShown(texts.BaggName[j]));
        TextBagg1(j).SetText(texts.BaggArm[j]);
    }
}

// All 24 seat rows and all 10 baggage rows are switched, whatever counts are in use. The B.O.W.
// and count boxes are left as they are.
void FormWBconfigForm::LockStations(bool locked) {
    for (int i = 1; i <= WBSeatRows; ++i) {
        NameSeat1(i).SetEnabled(!locked);
        TextSeat1(i).SetEnabled(!locked);
    }
    for (int j = 1; j <= WBBaggRows; ++j) {
        NameBagg1(j).SetEnabled(!locked);
        TextBagg1(j).SetEnabled(!locked);
    }
}

// ---------------------------------------------------------------------------------------------
// The files

void FormWBconfigForm::LoadWBsettings() {
    Form1WBForm& page = Form1WB();
    // LoadWBsettingsData gets the defaults file together with the current page texts, editor texts
    // and WBData, and may change all three. Both sets of texts are then shown again from its
    // result.
    WBPageTexts pageTexts = page.PageTexts();
    WBEditorTexts texts = EditorTexts();
    LoadWBsettingsData(WBconfigFile::FromFile(JoinPath(AppState.AppFolder, WBconfigDefaultsFileName)),
                       pageTexts, texts, WBData);
    page.ShowPageTexts(pageTexts);
    ShowEditorTexts(texts);
}

bool FormWBconfigForm::SaveWBsettings() {
    Form1WBForm& page = Form1WB();
    WBEditorTexts texts = EditorTexts();
    // The record is built into a copy, so WBData changes only once the file stands written or is
    // already the same.
    WBDataRecord data = WBData;
    const RecordWriter file = SaveWBsettingsRecord(texts, page.PageTexts(), data, page.Unreadable());
    const std::string path = JoinPath(AppState.AppFolder, WBconfigFileName(WBData.WBconfigNum));
    // A file that means what the editor would write stands there already, in whatever form it was
    // written: nothing to write. A file another program changed since the editor opened is replaced only
    // on the pilot's word.
    const std::optional<std::string> onDisk = ReadRecordFileBytes(path);
    const bool same = onDisk && SameWBconfigValues(*onDisk, file.Contents());
    // When the file on disk differs and the pilot refuses the replacement, nothing is written and
    // Save reports failure. CommandDone_Click then restores WBData.
    if (!same && !page.MayReplaceActiveFile()) return false;
    const FileOutcome written =
        same ? FileOutcome::Ok
             : ui::Services().FileSystem->WriteFile(path, file.Contents(), MaxRecordFileBytes);
    if (written != FileOutcome::Ok) {
        ui::MsgBox(SaveFailedMessage(WBMessages::SaveFailed, path, written));
        return false;
    }
    // The page's loading, a kept one included, is in the file now.
    if (UnsavedWBLoading(path)) ForgetUnsavedWBLoading();
    // The save is committed here: WBData takes the copy that was built, and the boxes show the
    // texts that went into it.
    WBData = data;
    ShowEditorTexts(texts);
    return true;
}

void FormWBconfigForm::UpdateFormWB() {
    Form1WB().SpremiWBFormu();
}

void FormWBconfigForm::EnablePage() {
    // The page may already be unloaded when the editor closes, so it is enabled only if it is
    // loaded.
    if (Form1WBIsLoaded()) Form1WB().SetEnabled(true);
}

void FormWBconfigForm::CommandDone_Click() {
    // The counts written into WBData below happen before the save. This snapshot is what undoes
    // them if the file is not written.
    const WBDataRecord before = WBData;
    // A count is a whole number of stations in range, never one forced into range: the page's rows and
    // Go follow it.
    if (std::optional<WBEditorRefusal> refusal = CheckWBcountBoxes(EditorTexts())) {
        ui::MsgBox(refusal->Message);
        if (ui::TextBox* box = Box(refusal->Box)) box->SetFocus();
        return;
    }
    // Only the user-defined configuration takes its counts from the boxes; every other
    // configuration keeps the counts already in WBData. The values are dereferenced as they come,
    // so the count check above must stay ahead of this step.
    if (WBData.WBconfigNum == WBconfigKind::UserDefined) {
        WBData.NumSeats = *WholeStationCount(Text2.Text(), WBSeatRows);
        WBData.NumBaggs = *WholeStationCount(Text1.Text(), WBBaggRows);
    }
    // An empty B.O.W. or arm box gets "0" and a message, and the save stops. The user must press
    // Save again to go on with that 0.
    if (TextBOW.Text().empty()) {
        TextBOW.SetText("0");
        ui::MsgBox(WBMessages::CheckBOW);
        return;
    }
    if (TextBOWarm.Text().empty()) {
        TextBOWarm.SetText("0");
        ui::MsgBox(WBMessages::CheckBOWarm);
        return;
    }
    // Only numbers reach the file: a box that holds none, or none above 0 where one is needed, is named.
    if (std::optional<WBEditorRefusal> refusal =
            CheckWBsettingsEntries(EditorTexts(), WBData.WBconfigNum, WBData.NumSeats, WBData.NumBaggs)) {
        ui::MsgBox(refusal->Message);
        if (ui::TextBox* box = Box(refusal->Box)) box->SetFocus();
        return;
    }
    // A value outside what the aircraft's data allows ("13,650" typed as 13.650, an arm past the cabin) is
    // named and kept only when the user says so: a modified aircraft may still need it.
    const std::vector<WBImplausibleValue> implausible = ImplausibleWBsettings(
        EditorTexts(), WBData.WBconfigNum, WBData.NumSeats, WBData.NumBaggs, AircraftLimits,
        PlausibleArmRange(WBconfigFile::FromFile(JoinPath(AppState.AppFolder, WBconfigOriginalFileName))));
    // DefaultButton2 makes No the default, so pressing Enter on the question keeps the save
    // stopped. Only Yes goes on to write, and the focus then goes to the first value named.
    if (!implausible.empty() && ui::MsgBox(ImplausibleWBsettingsQuestion(implausible),
                                           ui::MsgBoxStyle::YesNo + ui::MsgBoxStyle::Question +
                                               ui::MsgBoxStyle::DefaultButton2) != ui::MsgBoxResult::Yes) {
        if (ui::TextBox* box = Box(implausible.front().Box)) box->SetFocus();
        return;
    }
    // A file that could not be written keeps the editor open over the disabled page, with what was
    // typed, and leaves WBData as it was before Save.
    if (!SaveWBsettings()) {
        WBData = before;
        return;
    }
    // The page is enabled before it rebuilds from the new WBData, and the editor unloads last.
    EnablePage();
    UpdateFormWB();
    Unload();
}

void FormWBconfigForm::CommandCancel_Click() {
    EnablePage();
    Unload();
}

// FormCode means Unload was called from the editor's own code, and Save and Cancel have then
// already enabled the page. Any other close enables it here.
void FormWBconfigForm::Form_QueryUnload(int&, int UnloadMode) {
    // The window manager's close (the editor has no close box) acts as Cancel: the page never stays
    // disabled behind a closed editor.
    if (UnloadMode != ui::UnloadMode::FormCode) EnablePage();
}

// ---------------------------------------------------------------------------------------------
// Keys

ui::TextBox* FormWBconfigForm::Box(WBEditorBox box) {
    // Each kind and row maps to its box. An unknown kind yields nullptr, which MoveFocus and the
    // refusal handlers check for.
    switch (box.kind) {
    case WBEditorBox::BOW:
        return &TextBOW;
    case WBEditorBox::BOWarm:
        return &TextBOWarm;
    case WBEditorBox::SeatCount:
        return &Text2;
    case WBEditorBox::BaggCount:
        return &Text1;
    case WBEditorBox::SeatName:
        return &NameSeat1(box.index);
    case WBEditorBox::SeatArm:
        return &TextSeat1(box.index);
    case WBEditorBox::BaggName:
        return &NameBagg1(box.index);
    case WBEditorBox::BaggArm:
        return &TextBagg1(box.index);
    default:
        return nullptr;
    }
}

void FormWBconfigForm::WireKeys(ui::TextBox& box, WBEditorBox which) {
    // Selecting all on focus lets typing replace the old value.
    box.GotFocus = [&box] { box.SelectAll(); };
    // The box's identity is captured by value, so each handler keeps its own kind and row.
    box.KeyPress = [this, which](int& KeyAscii) { KeyPress(which, KeyAscii); };
    box.KeyDown = [this, which](int& KeyCode, int) { KeyDown(which, KeyCode); };
}

void FormWBconfigForm::MoveFocus(WBEditorBox target) {
    // A locked box cannot take the focus: the move is dropped and the focus stays.
    ui::TextBox* box = Box(target);
    // A null, disabled or hidden target drops the move, so the focus stays where it was.
    if (box && box->Enabled() && box->Visible()) box->SetFocus();
}

void FormWBconfigForm::KeyPress(WBEditorBox box, int& KeyAscii) {
    // Enter (13) is swallowed by setting KeyAscii to 0. The four header boxes take their value
    // into WBData at once, while names and arms only reach WBData through Save. Either way the
    // focus then moves to the box's Enter target.
    if (KeyAscii == 13) {
        KeyAscii = 0;
        const std::string text = Box(box)->Text();
        switch (box.kind) {
        case WBEditorBox::BOW:
            // A box without a leading number leaves the field in WBData unchanged.
            if (std::optional<double> value = LeadingNumber(text)) WBData.BOW = *value;
            break;
        case WBEditorBox::BOWarm:
            if (std::optional<double> value = LeadingNumber(text)) WBData.BOWarm = *value;
            break;
        case WBEditorBox::SeatCount:
            // The count is read against the row limit (24 seats, 10 baggage areas). A count that
            // is rejected leaves NumSeats or NumBaggs as it was.
            if (std::optional<int16_t> count = WBCountOnEnter(text, WBSeatRows)) WBData.NumSeats = *count;
            break;
        case WBEditorBox::BaggCount:
            if (std::optional<int16_t> count = WBCountOnEnter(text, WBBaggRows)) WBData.NumBaggs = *count;
            break;
        default:
            break;
        }
        MoveFocus(WBEditorEnterTarget(box));
        return;
    }
    // Every other key goes through the box's filter, which decides the character that reaches the
    // box.
    KeyAscii = WBEditorKeyFilter(box, KeyAscii);
}

void FormWBconfigForm::KeyDown(WBEditorBox box, int& KeyCode) {
    // Up and Down are checked separately, and each moves the focus to the target of its arrow for
    // this box.
    if (KeyCode == ui::KeyCodes::Up) MoveFocus(WBEditorUpTarget(box));
    if (KeyCode == ui::KeyCodes::Down) MoveFocus(WBEditorDownTarget(box));
}

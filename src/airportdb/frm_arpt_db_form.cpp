// The airport lookup form. Search, report and picker values come from the core; this file moves them
// between the controls, the calling page and the screen.
#include "airportdb/frm_arpt_db_form.h"

#include <QMainWindow>
#include <QTextEdit>
#include <algorithm>
#include <cmath>
#include <map>

#include "airportdb/airport_db.h"
#include "airportdb/db_file_swap.h"
#include "base/numbers.h"
#include "base/shared_state.h"
#include "ui/busy_pointer.h"
#include "ui/services.h"

namespace {

constexpr int MinWidth = 9150;
constexpr ui::Color CancelBack = 0xB5F2FF; // RGB 255, 242, 181
constexpr ui::Color IdentBlue = 0xFF0000;  // RGB 0, 0, 255
constexpr const char* SelectRunway = "Select Runway";

std::map<std::string, std::function<ArptDbPage()>>& PageTable() {
    static std::map<std::string, std::function<ArptDbPage()>> table;
    return table;
}

// The page CurrentPage names now; none for another name.
std::optional<ArptDbPage> CallingPage() {
    const auto found = PageTable().find(AppState.CurrentPage);
    if (found == PageTable().end()) return std::nullopt;
    ArptDbPage page = found->second();
    if (!page.Page) return std::nullopt;
    return page;
}

} // namespace

void RegisterArptDbPage(const std::string& pageName, std::function<ArptDbPage()> reach) {
    PageTable()[pageName] = std::move(reach);
}

void OpenArptDB(ui::Form& page) {
    page.SetEnabled(false);
    FrmArptDB().ShowOver(page);
}

FrmArptDBForm& FrmArptDB() {
    return ui::FormSlot<FrmArptDBForm>::Get();
}

void FrmArptDBForm::Build() {
    SetCaption("     Airport Data");
    // No close, minimise or maximise button; a window manager's close still acts as Cancel.
    Window()->setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    Move(0, 0, 9030, 7590);
    QWidget* client = Client();
    Label1.Create(client, "Airport ID:", 60, 130, 1275, 315);
    Label1.SetFont("MS Sans Serif", 9.75, true);
    Text1.Create(client, 1260, 75, 855, 375);
    Text1.SetFont("MS Sans Serif", 9.75);
    CmndFind.Create(client, "Search", 2220, 75, 975, 375);
    CmndFind.SetFont("MS Sans Serif", 8.25, true);
    // The picker is wider than designed so that "Select Runway" shows whole in the platform's font;
    // Done moves right by as much, into the space before Cancel.
    Combo1.Create(client, 3300, 100, 1815, 315);
    CmndDone.Create(client, "Done", 5250, 75, 975, 375);
    CmndCancel.Create(client, "Cancel", 6700, 100, 915, 300);
    CmndCancel.SetBackColor(CancelBack);
    RTBox1.Create(client, 15, 585, 9000, 6495);
    // The report lines its columns up with blanks: the fixed-pitch font of the result boxes.
    RTBox1.SetFontName("Courier New", 9);
    RTBox1.SetLocked(true);
    RTBox1.SetRightMargin(0);
    // A long field without a blank wraps where the line ends rather than being measured for a word break.
    RTBox1.Editor()->setWordWrapMode(QTextOption::WrapAnywhere);

    Text1.KeyPress = [this](int& KeyAscii) { Text1_KeyPress(KeyAscii); };
    Text1.GotFocus = [this] { Text1.SelectAll(); };
    CmndFind.Click = [this] { CmndFind_Click(); };
    CmndDone.Click = [this] { CmndDone_Click(); };
    CmndCancel.Click = [this] { CmndCancel_Click(); };
    Combo1.Click = [this] { Combo1_Click(); };
    // Enter on a focused button presses it.
    for (ui::CommandButton* button : {&CmndFind, &CmndDone, &CmndCancel})
        button->KeyDown = [button](int& KeyCode, int) {
            if (KeyCode != ui::KeyCodes::Return) return;
            KeyCode = 0;
            button->Press();
        };
}

void FrmArptDBForm::Form_Load() {
    SetCaption(" Airport Data     ");
    Combo1.SetText(SelectRunway);
    Text1.SetText(AirportDbState.LastAirportID);
    const std::optional<ArptDbPage> page = CallingPage();
    if (page) {
        SetTop(page->Page->Top());
        SetLeft(page->Page->Left() + 500);
    }
    RecalcHeight(0);
    if (AppState.SheetNumber == 1 && page) {
        AirportDbState.SavedElevation = page->Elevation->Text();
        AirportDbState.SavedHeading = page->Heading->Text();
        AirportDbState.SavedLength = page->Length->Text();
        AirportDbState.SavedSlope = page->Slope->Text();
        AirportDbState.SavedAirportInfo = page->AirportInfo->Text();
    }
}

void FrmArptDBForm::Text1_KeyPress(int& KeyAscii) {
    if (KeyAscii == 13) {
        KeyAscii = 0;
        CmndFind.SetFocus();
        return;
    }
    if (KeyAscii == 8) return;
    if (KeyAscii >= 'a' && KeyAscii <= 'z') {
        KeyAscii -= 'a' - 'A';
        return;
    }
    if ((KeyAscii >= 'A' && KeyAscii <= 'Z') || (KeyAscii >= '0' && KeyAscii <= '9')) return;
    KeyAscii = 0; // Tab and everything else
}

void FrmArptDBForm::FirstSearch() {
    const ui::BusyPointer busy;
    RTBox1.SetText("");
    // An update cut short by a failing disk leaves its files half swapped: they are settled first, as the
    // update's own actions do, so that the search reads one whole database.
    RepairDatabaseSwap(AppState.AppFolder);
    switch (SearchAirportDbFolder(AppState.AppFolder, Text1.Text())) {
    case DbSearchStatus::Done:
        unreadableMessage_.clear();
        break;
    case DbSearchStatus::DatabaseUnreadable:
        unreadableMessage_ = DbUnreadableMessage;
        break;
    case DbSearchStatus::IntegrityRecordMissing:
        unreadableMessage_ = DbRecordMissingMessage;
        break;
    }
}

void FrmArptDBForm::CmndFind_Click() {
    AirportDbState.LastAirportID = Text1.Text();
    RTBox1.SetText("");
    FirstSearch();
    AirportReport report = BuildAirportReport();
    // An unreadable database holds no answer about the airport: the box says so, not that it is missing.
    if (!unreadableMessage_.empty()) report.Text = unreadableMessage_;
    if (AirportDbState.AirportNotFound) {
        RTBox1.SetText(report.Text);
    } else {
        RTBox1.SetVisible(false);
        RTBox1.SetText(report.Text);
        RecalcHeight(AirportDbState.RunwayCount);
        RTBox1.SetVisible(true);
    }
    ObojiID(report);
    UpdateCombo1();
    Text1.SetFocus();
    if (!unreadableMessage_.empty()) ui::MsgBox(unreadableMessage_, ui::MsgBoxStyle::OKOnly);
}

void FrmArptDBForm::ObojiID(const AirportReport& report) {
    if (AirportDbState.AirportNotFound || report.IdentLength == 0) return;
    RTBox1.SetSelStart(report.IdentStart);
    RTBox1.SetSelLength(report.IdentLength);
    RTBox1.SetSelBold(true);
    RTBox1.SetSelColor(IdentBlue);
    RTBox1.SetSelLength(0);
}

void FrmArptDBForm::RecalcHeight(int16_t count) {
    // The work area of the screen the lookup stands on, which need not start at the desktop's top.
    const int work = ui::Services().Screen->WorkArea(*this).Bottom();
    SetHeight(count == 0 ? 7000 : work - Top() - 400);
    sizedHeight_ = Height();
    RTBox1.SetHeight(std::max(0, work - Top() - RTBox1.Top() - 830));
    if (Width() < MinWidth) SetWidth(MinWidth);
}

void FrmArptDBForm::Form_Resize() {
    // The resize that RecalcHeight caused keeps the report box it sized.
    if (Height() != sizedHeight_) {
        sizedHeight_ = -1;
        RTBox1.SetHeight(std::max(0, Height() - RTBox1.Top() - 400));
    }
    if (Width() < MinWidth) SetWidth(MinWidth);
}

void FrmArptDBForm::UpdateCombo1() {
    Combo1.Clear();
    Combo1.SetText(SelectRunway);
    for (int r = 1; r <= AirportDbState.RunwayCount; ++r) {
        Combo1.AddItem(AirportDbState.RunwayTable[static_cast<size_t>(r)][5]);
        Combo1.AddItem(AirportDbState.RunwayTable[static_cast<size_t>(r)][12]);
    }
}

void FrmArptDBForm::Combo1_Click() {
    if (AirportDbState.RunwayCount == 0 || Combo1.ListIndex() < 0) return;
    DoThisRunway(static_cast<int16_t>(Combo1.ListIndex() + 1));
}

void FrmArptDBForm::DoThisRunway(int16_t end) {
    if (end < 1 || end > 2 * MaxRunwayRows) return;
    const std::optional<ArptDbPage> page = CallingPage();
    if (!page) return;
    const AirportDbStateRecord& db = AirportDbState;
    const auto r = static_cast<size_t>((end + 1) / 2);
    const auto e = static_cast<size_t>(end);
    page->Elevation->SetText(db.AirportFields[13]);
    page->Heading->SetText(NumberText(db.RwyEndMagHeading[e]));
    page->Length->SetText(db.RunwayTable[r][2]);
    page->Slope->SetText(NumberText(db.RwyEndSlope[e]));
    page->AirportInfo->SetText(db.AirportFields[3] + " - " + db.AirportFields[8]);
}

void FrmArptDBForm::RestorePage() {
    if (AppState.SheetNumber != 1) return;
    const std::optional<ArptDbPage> page = CallingPage();
    if (!page) return;
    page->Elevation->SetText(AirportDbState.SavedElevation);
    page->Heading->SetText(AirportDbState.SavedHeading);
    page->Length->SetText(AirportDbState.SavedLength);
    page->Slope->SetText(AirportDbState.SavedSlope);
    page->AirportInfo->SetText(AirportDbState.SavedAirportInfo);
}

void FrmArptDBForm::ReleasePage() {
    if (const std::optional<ArptDbPage> page = CallingPage()) page->Page->SetEnabled(true);
}

void FrmArptDBForm::CmndDone_Click() {
    ReleasePage();
    Unload();
}

void FrmArptDBForm::CmndCancel_Click() {
    RestorePage();
    ReleasePage();
    Unload();
}

void FrmArptDBForm::Form_QueryUnload(int&, int UnloadMode) {
    // A close from the window manager is a Cancel, so the page is never left disabled.
    if (UnloadMode != ui::UnloadMode::FormControlMenu) return;
    RestorePage();
    ReleasePage();
}

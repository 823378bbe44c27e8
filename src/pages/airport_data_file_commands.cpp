// The airport data file commands: file dialogs, the pages' boxes, and the messages of a failed command.
#include "pages/airport_data_file_commands.h"

#include "base/file_io.h"
#include "base/record_file.h"
#include "base/shared_state.h"
#include "pages/airport_data_file.h"
#include "ui/services.h"

namespace {

ui::FileDialogRequest AirportDialog(const char* title) {
    ui::FileDialogRequest request;
    request.Title = title;
    request.Filter = AirportDataFilter;
    return request;
}

// Reads the whole file before anything on the page changes; an unusable file is reported.
std::optional<AirportDataValues> ChooseAndRead(int lines) {
    std::string path = ui::ShowOpenDialog(AirportDialog("Open"));
    // An empty path ends the command with nothing read, no message and no box changed.
    if (path.empty()) return std::nullopt;
    // The reader returns nothing unless the first `lines` lines were all read without control
    // characters, so a bad file is reported here and the caller's boxes stay untouched.
    std::optional<AirportDataValues> values = ReadAirportDataFile(path, lines);
    if (!values) ui::MsgBox(AirportDataNotValid, ui::MsgBoxStyle::OKOnly + ui::MsgBoxStyle::Exclamation);
    return values;
}

// Sets the airport text, then boxes 1 to `boxes`, stopping early when the page's array holds fewer
// boxes; values.Box[0] is never applied because the boxes count from 1.
void Apply(const AirportDataValues& values, int boxes, ui::TextBox& TextInfo1,
           ui::ControlArray<ui::TextBox>& Text1) {
    TextInfo1.SetText(values.AirportInfo);
    for (int box = 1; box <= boxes && box <= Text1.Count(); ++box)
        Text1(box).SetText(values.Box[box]);
}

} // namespace

void SaveTakeoffAirportData(const ui::TextBox& TextInfo1, const ui::ControlArray<ui::TextBox>& Text1) {
    ui::FileDialogRequest request = AirportDialog("Save As");
    request.DefaultSuffix = AirportDataExtension;
    // Another airport's file is replaced only with the user's yes.
    request.AskBeforeOverwrite = true;
    std::string path = ui::ShowSaveDialog(request);
    if (path.empty()) return;
    AirportDataValues values;
    values.AirportInfo = TextInfo1.Text();
    // Box numbers match Text1 numbers; a page with fewer than 13 boxes leaves the remaining values
    // empty, and they are still written as empty lines.
    for (int box = 1; box <= 13 && box <= Text1.Count(); ++box)
        values.Box[box] = Text1(box).Text();
    // The written outcome goes into the failure message together with the path, so the user sees
    // which file failed and why.
    const FileOutcome written =
        ui::Services().FileSystem->WriteFile(path, AirportDataFileText(values), MaxRecordFileBytes);
    if (written != FileOutcome::Ok) {
        ui::MsgBox(SaveFailedMessage(AirportDataSaveFailed, path, written),
                   ui::MsgBoxStyle::OKOnly + ui::MsgBoxStyle::Exclamation);
    }
}

void OpenTakeoffAirportData(ui::TextBox& TextInfo1, ui::ControlArray<ui::TextBox>& Text1) {
    std::optional<AirportDataValues> values = ChooseAndRead(AirportDataLineCount);
    // All 14 lines are required, and the 13 boxes plus the airport text receive values 1 to 14.
    if (values) Apply(*values, 13, TextInfo1, Text1);
}

void OpenLandingAirportData(ui::TextBox& TextInfo1, ui::ControlArray<ui::TextBox>& Text1) {
    // Only 11 lines are required, so a file holding 11 to 13 lines still opens here but not on the
    // takeoff page.
    std::optional<AirportDataValues> values = ChooseAndRead(11);
    // On any other sheet, the file is still read and a bad one is reported, but no box changes; on
    // sheet 1, values 1 to 7 fill the airport text and boxes 1 to 6.
    if (values && AppState.SheetNumber == 1) Apply(*values, 6, TextInfo1, Text1);
}

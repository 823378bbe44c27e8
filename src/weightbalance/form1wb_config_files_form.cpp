// The weight-and-balance page's configuration files: reading the configuration in use into the page and
// the editor, telling what could not be read, saving the page's loading (and keeping it when that fails),
// the Select Configuration menu, and the station names kept in the bytes they came in.
#include <optional>

#include "base/file_io.h"
#include "base/numbers.h"
#include "base/record_file.h"
#include "base/shared_state.h"
#include "richtext/rtf_encoding.h"
#include "ui/services.h"
#include "weightbalance/form1wb_form.h"
#include "weightbalance/form1wb_shared.h"
#include "weightbalance/form_wb_config_form.h"
#include "weightbalance/wb_checks.h"
#include "weightbalance/wb_editor_texts.h"

using namespace form1wb;

namespace {

struct UnsavedLoading {
    std::string Path;
    WBUnsavedLoading Loading;
};

std::optional<UnsavedLoading>& Unsaved() {
    static std::optional<UnsavedLoading> unsaved;
    return unsaved;
}

} // namespace

void KeepUnsavedWBLoading(const std::string& path, const WBUnsavedLoading& unsaved) {
    Unsaved() = UnsavedLoading{path, unsaved};
}

const WBUnsavedLoading* UnsavedWBLoading(const std::string& path) {
    return Unsaved() && Unsaved()->Path == path ? &Unsaved()->Loading : nullptr;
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

std::string Form1WBForm::ActiveFileName() const {
    return WBconfigFileName(WBData.WBconfigNum);
}

void Form1WBForm::ShowUnreadableMessage() {
    if (unreadable_.Any()) ui::MsgBox(WBconfigUnreadableMessage(ActiveFileName(), unreadable_));
}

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

WBconfigFile Form1WBForm::ReadActiveFile(const std::string& path) {
    readBytes_ = ReadRecordFileBytes(path);
    // A file that gave no bytes is read again for the reason why.
    return readBytes_ ? WBconfigFile::FromText(*readBytes_) : WBconfigFile::FromFile(path);
}

void Form1WBForm::NoteFileRead() {
    readRecord_ = SaveCurrentSettingsRecord(fileLoading_, WBData, unreadable_).Contents();
}

void Form1WBForm::ReadWBconfig(int16_t configNum) {
    unreadable_ = ReadWBconfigData(ReadActiveFile(FilePath(WBconfigFileName(configNum))), WBData);
    WBPageTexts texts = PageTexts();
    ShowWBconfigLoading(WBData, unreadable_, texts);
    ShowPageTexts(texts);
    fileLoading_ = texts;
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
    // The saved loading has replaced the one on the page.
    ShowNoResult();
    NoteFileRead();
    SetEnabled(false);
    // It has no task-bar button: kept above the page, it cannot be lost behind the disabled page.
    FormWBconfig().ShowOverPage();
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
    unreadable_ = LoadCurrentSettingsData(ReadActiveFile(path), texts, WBData);
    fileLoading_ = texts;
    // What the user typed and a save did not write comes back, as the performance pages keep their
    // entries; the other boxes show the file's loading. It is still not saved, and stays measured against
    // the file as the page that typed it had read it: a file changed since, that the pilot chose to keep, is
    // not taken for the page's own, and is replaced only on the pilot's word.
    if (const WBUnsavedLoading* unsaved = UnsavedWBLoading(path)) {
        ApplyTypedWBLoading(unsaved->Typed, texts);
        readBytes_ = unsaved->ReadBytes;
    }
    ShowPageTexts(texts);
}

bool Form1WBForm::MayReplaceActiveFile() {
    const std::string path = FilePath(WBconfigFileName(WBData.WBconfigNum));
    if (ReadRecordFileBytes(path) == readBytes_) return true;
    // An install or a restore wrote it while the page was open: neither its file nor the pilot's loading is
    // lost without the pilot's word, and a box closed without a button keeps the file.
    return ui::MsgBox(WBconfigChangedQuestion(ActiveFileName()),
                      ui::MsgBoxStyle::YesNo + ui::MsgBoxStyle::Question + ui::MsgBoxStyle::DefaultButton2) ==
           ui::MsgBoxResult::Yes;
}

bool Form1WBForm::SaveCurrentSettings() {
    const std::string path = FilePath(WBconfigFileName(WBData.WBconfigNum));
    const std::string contents = SaveCurrentSettingsRecord(PageTexts(), WBData, unreadable_).Contents();
    // Nothing changed since the page read the file: the file stays as it stands now, whoever wrote it since,
    // and no loading waits for it.
    if (contents == readRecord_) {
        if (UnsavedWBLoading(path)) ForgetUnsavedWBLoading();
        return true;
    }
    // A file the page could not read is not the page's to write: nothing of it would survive.
    if (!PageMayWriteWBconfig(unreadable_, path)) {
        ui::MsgBox(WBconfigLeftAsItIsMessage(ActiveFileName(), unreadable_));
        return false;
    }
    if (!MayReplaceActiveFile()) return false;
    const FileOutcome written = ui::Services().FileSystem->WriteFile(path, contents, MaxRecordFileBytes);
    if (written == FileOutcome::Ok) {
        if (UnsavedWBLoading(path)) ForgetUnsavedWBLoading();
        return true;
    }
    ui::MsgBox(SaveFailedMessage(WBMessages::SaveFailed, path, written));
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
    const std::string numPath = FilePath(WBconfigNumFileName);
    // A file that already names this configuration stays as it is.
    const std::string numText = WBconfigNumFileText(configNum);
    if (ReadRecordFileBytes(numPath) != numText) {
        const FileOutcome written =
            ui::Services().FileSystem->WriteFile(numPath, numText, MaxRecordFileBytes);
        if (written != FileOutcome::Ok)
            ui::MsgBox(SaveFailedMessage(WBMessages::SaveFailed, numPath, written));
    }
    ShowNoResult();
    NoteFileRead();
    ShowUnreadableMessage();
}

void Form1WBForm::mnuSelectConfigurationUserDefined_Click() {
    ChooseWBconfig(WBconfigKind::UserDefined);
}

void Form1WBForm::mnuSelectConfigurationOriginal_Click() {
    ChooseWBconfig(WBconfigKind::Original);
}

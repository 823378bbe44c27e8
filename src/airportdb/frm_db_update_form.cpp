// The database update dialog.
#include "airportdb/frm_db_update_form.h"

#include <filesystem>
#include <optional>

#include "airportdb/airport_db.h"
#include "airportdb/db_file_swap.h"
#include "airportdb/db_update.h"
#include "base/ascii_text.h"
#include "base/file_io.h"
#include "base/shared_state.h"
#include "ui/busy_pointer.h"
#include "ui/services.h"

namespace {

constexpr ui::Color DarkRed = 0x000080; // RGB 128, 0, 0
constexpr const char* Waiting = "Updating, please wait...";
constexpr const char* FileNotFound = "File Not Found!";
constexpr const char* NoConnectionCheck = "Error! Could not establish Internet connection";
constexpr const char* NoConnectionUpdate = "Error! Could not establish internet connection";
constexpr const char* NewDatabase = "A new database is available for update";
constexpr const char* Updated = "Your Database has been updated!";
constexpr const char* AccessError = "Path or File Access Error!\r\nYour drive may be set to Read Only!";

// The busy pointer for the life of an action, and the dialog's close requests ignored meanwhile.
class ActionRunning {
  public:
    explicit ActionRunning(bool& busy) : busy_(busy) { busy_ = true; }
    ~ActionRunning() { busy_ = false; }
    ActionRunning(const ActionRunning&) = delete;
    ActionRunning& operator=(const ActionRunning&) = delete;

  private:
    bool& busy_;
    ui::BusyPointer pointer_;
};

// The installed version's first item, or nothing when the version file cannot be read.
FileOutcome ReadInstalledVersion(std::string& item) {
    std::string bytes;
    const FileOutcome outcome =
        ui::Services().FileSystem->ReadFile(JoinPath(AppState.AppFolder, DbFiles::Version), bytes);
    item = outcome == FileOutcome::Ok ? FirstItem(bytes) : std::string();
    return outcome;
}

// Reads a file of the CD: only a regular file of at most the download cap is read, so a FIFO, a device
// or a huge file can neither stall nor exhaust the program; any other is not found.
FileOutcome ReadCdFile(const std::string& path, std::string& bytes) {
    bytes.clear();
    ui::FileSystemService& fileSystem = *ui::Services().FileSystem;
    if (!fileSystem.IsReadableFile(path)) return FileOutcome::NotFound;
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(path, error);
    if (error || size > static_cast<std::uintmax_t>(MaxDatabaseFileBytes)) return FileOutcome::NotFound;
    const FileOutcome outcome = fileSystem.ReadFile(path, bytes);
    if (outcome == FileOutcome::Ok && bytes.size() > static_cast<size_t>(MaxDatabaseFileBytes)) {
        bytes.clear();
        return FileOutcome::NotFound;
    }
    return outcome;
}

// Whether the user wants the offered version installed over a database that could not be read; a box
// closed without a button answers No. The dialog's label says nothing of updating while the question waits.
bool InstallAgainChosen(const std::string& versionItem, ui::Label& label) {
    const std::string caption = label.Caption();
    label.SetCaption("");
    const bool chosen =
        ui::MsgBox(InstallAgainQuestion(versionItem), ui::MsgBoxStyle::YesNo + ui::MsgBoxStyle::Question) ==
        ui::MsgBoxResult::Yes;
    if (chosen) label.SetCaption(caption);
    return chosen;
}

// The CD import's message for a failure of its kind; any other failure shows nothing.
void ShowImportFailure(FileOutcome outcome) {
    switch (outcome) {
    case FileOutcome::NotFound:
        ui::MsgBox(FileNotFound);
        break;
    case FileOutcome::IoError:
        ui::MsgBox("Device I/O Error!");
        break;
    case FileOutcome::AccessError:
    case FileOutcome::ReadOnly:
        ui::MsgBox(AccessError);
        break;
    default:
        break;
    }
}

} // namespace

// What one fetch from the update server came to. Only a transfer that ended cleanly counts: status 200
// with the whole body (the announced length received, a chunked body ended by its last chunk), no
// redirect away from the update server (the client follows one only to the same scheme, host and port).
// A database file must also announce its length or come in chunks, since a body ended only by the close
// of the connection may be a cut at a record's end; the short version answer is checked on its own.
// An error status or a body that is not the expected file (an error page answered with 200, say) counts
// as not found; a transfer cut short or stalled, a redirect, a body over the cap, a database file of
// unknown length, or one that does not end at the end of a whole record counts as no connection. Either
// way nothing is written.
FrmDbUpdateForm::Fetched FrmDbUpdateForm::Fetch(const std::string& path, std::string& body, int fieldCount) {
    body.clear();
    const UpdateSetting setting = ReadUpdateSetting(JoinPath(AppState.AppFolder, DbFiles::Setting));
    const std::optional<std::string> url = ServerFileUrl(setting.Server, path);
    if (!url) return Fetched::NoConnection;
    ui::HttpFetchRules rules;
    rules.NeedsKnownEnd = fieldCount > 0;
    // Cancel stays usable, so that a slow server can be left.
    rules.UsableDuringFetch = {CmndCancel.Widget()};
    fetching_ = true;
    const ui::HttpResponse response = ui::Services().Http->Get(*url, rules);
    fetching_ = false;
    if (response.Cancelled) return Fetched::Cancelled;
    if (response.TooLarge) return Fetched::NoConnection; // no answer the server's files can give
    if (response.Status == 0) return Fetched::NoConnection;
    if (response.Status == 200 && !response.Ok) return Fetched::NoConnection; // cut short, or no known end
    if (response.Status >= 300 && response.Status < 400) return Fetched::NoConnection;
    if (response.Status != 200 || ContainsPageNotFound(response.Body)) return Fetched::NotFound;
    if (response.Body.empty()) return Fetched::NoConnection;
    if (fieldCount > 0) {
        if (!LooksLikeDatabaseFile(response.Body, fieldCount)) return Fetched::NotFound;
        if (!HoldsWholeRecords(response.Body, fieldCount)) return Fetched::NoConnection;
    }
    body = response.Body;
    return Fetched::Ok;
}

void FrmDbUpdateForm::CancelFetch() {
    if (!fetching_) return;
    cancelRequested_ = true;
    ui::Services().Http->Cancel();
}

bool FrmDbUpdateForm::EndCancelledAction() {
    Label1.SetCaption("");
    if (!cancelRequested_) return false;
    cancelRequested_ = false;
    ui::MsgBox(UpdateCancelledText);
    return true;
}

FrmDbUpdateForm& FrmDbUpdate() {
    return ui::FormSlot<FrmDbUpdateForm>::Get();
}

void FrmDbUpdateForm::Build() {
    SetCaption("Database Update");
    SetWidth(6300);
    SetHeight(3045);
    CmndCheck.Create(Client(), "Check for available updates online", 1163, 120, 3975, 435);
    CmndCheck.SetFont("MS Sans Serif", 9.75);
    CmndUpdate.Create(Client(), "Update", 1793, 650, 2715, 435);
    CmndUpdate.SetFont("MS Sans Serif", 9.75, true);
    CmndFromCD.Create(Client(), "Import files from a CD", 1950, 1500, 2400, 350);
    CmndFromCD.SetFont("MS Sans Serif", 9.75);
    Label1.Create(Client(), "", 1853, 2220, 2595, 255);
    Label1.SetForeColor(DarkRed);
    Label1.SetFont("MS Sans Serif", 9.75, true);
    CmndCancel.Create(Client(), "Cancel", 4800, 2520, 1275, 375);

    CmndCheck.Click = [this] { CmndCheck_Click(); };
    CmndUpdate.Click = [this] { CmndUpdate_Click(); };
    CmndFromCD.Click = [this] { CmndFromCD_Click(); };
    CmndCancel.Click = [this] { CmndCancel_Click(); };
}

void FrmDbUpdateForm::Form_Load() {
    CmndUpdate.SetEnabled(false);
    Label1.SetCaption("");
}

void FrmDbUpdateForm::Form_QueryUnload(int& Cancel, int UnloadMode) {
    // The user's close while a fetch or copy runs stops the fetch instead, whose action then tells the user
    // and closes the dialog. The program's end (a quit closes every window) has stopped the fetch already,
    // as ui::EndProgram does: the dialog goes with the program, and nobody is told of a cancel.
    if (busy_ && UnloadMode == ui::UnloadMode::FormControlMenu && !ui::ProgramEnding()) {
        Cancel = 1;
        CancelFetch();
    }
}

std::string InstallAgainQuestion(const std::string& versionItem) {
    return "The installed airport database could not be read. Install version " + versionItem + " again?";
}

void FrmDbUpdateForm::CmndCheck_Click() {
    bool unload = false;
    bool installAgain = false;
    {
        ActionRunning running(busy_);
        RepairDatabaseSwap(AppState.AppFolder); // the installed version must belong to the files
        AirportDbState.NewestDbDate.assign(1, '0');
        std::string body;
        const Fetched fetched = Fetch(DbFiles::ServerVersion, body);
        std::string installed;
        if (fetched == Fetched::Cancelled) {
            unload = EndCancelledAction();
        } else if (fetched == Fetched::NotFound) {
            ui::MsgBox(FileNotFound);
            unload = true;
        } else if (fetched == Fetched::NoConnection) {
            ui::MsgBox(NoConnectionCheck);
            unload = true;
        } else if (!IsVersionAnswer(body)) {
            // Anything but one short line starting with a version number is no answer of the server's.
            ui::MsgBox(NoConnectionCheck);
            unload = true;
        } else {
            AirportDbState.NewestDbDate = body;
            if (ReadInstalledVersion(installed) != FileOutcome::Ok) {
                ui::MsgBox(NoConnectionCheck);
                unload = true;
            } else if (!IsNewerVersion(installed, body)) {
                // A version that is not newer is still worth installing over a database that cannot be read.
                if (InstalledDatabaseReadable(AppState.AppFolder)) {
                    ui::MsgBox("There are no new updates available");
                    unload = true;
                } else if (InstallAgainChosen(FirstItem(body), Label1)) {
                    installAgain = true;
                } else {
                    unload = true;
                }
            } else {
                CmndUpdate.SetEnabled(true);
                ui::MsgBox(NewDatabase);
            }
        }
    }
    if (unload) Unload();
    // As Update would: a failed install leaves Update enabled to try again.
    if (installAgain && IsLoaded()) {
        CmndUpdate.SetEnabled(true);
        CmndUpdate_Click();
    }
}

void FrmDbUpdateForm::CmndUpdate_Click() {
    std::optional<ActionRunning> running(std::in_place, busy_);
    Label1.SetCaption(Waiting);
    // Both files are fetched and checked before anything is written.
    std::string airports, runways;
    Fetched fetched = Fetch(DbFiles::ServerAirports, airports, AirportFieldCount);
    if (fetched == Fetched::Ok) fetched = Fetch(DbFiles::ServerRunways, runways, RunwayFieldCount);
    if (fetched == Fetched::Cancelled) {
        // Nothing is written: the database and its version stay as they were.
        if (EndCancelledAction()) {
            running.reset();
            Unload();
        }
        return;
    }
    if (fetched == Fetched::NotFound) {
        ui::MsgBox(FileNotFound);
        Label1.SetCaption("");
        return;
    }
    bool written = false;
    if (fetched == Fetched::Ok) {
        // Each file as received, followed by a line end.
        std::string version = AirportDbState.NewestDbDate;
        airports.append("\r\n");
        runways.append("\r\n");
        version.append("\r\n");
        written = InstallDatabase(AppState.AppFolder, std::move(airports), std::move(runways),
                                  std::move(version)) == FileOutcome::Ok;
    }
    Label1.SetCaption("");
    ui::MsgBox(written ? Updated : NoConnectionUpdate);
}

std::string FrmDbUpdateForm::ReportDriveStatus(const std::string& drive, std::string* folder) {
    const char letter = drive.empty() ? ' ' : AsciiUpper(drive[0]);
    const std::string found = ui::Services().Drives->Folder(letter);
    if (folder) *folder = found;
    if (found.empty() || !ui::Services().FileSystem->FolderExists(found)) return "NOT";
    return std::string(1, letter);
}

void FrmDbUpdateForm::ShowFileAccessInfo(const std::string& path, const std::string& drive, std::string& info,
                                         int& flag) {
    if (!ui::Services().FileSystem->IsReadableFile(path)) {
        flag = 1;
        return;
    }
    const size_t slash = path.find_last_of('/');
    const std::string upper = AsciiUppered(drive);
    info = slash == std::string::npos ? path : path.substr(slash + 1);
    info.append(" on Drive ").append(upper).append("\r\n");
}

void FrmDbUpdateForm::CmndFromCD_Click() {
    bool unload = false;
    {
        ActionRunning running(busy_);
        Label1.SetCaption(Waiting);
        RepairDatabaseSwap(AppState.AppFolder);
        const UpdateSetting setting = ReadUpdateSetting(JoinPath(AppState.AppFolder, DbFiles::Setting));
        ui::Services().Drives->UseFolders(setting.DriveFolders);

        std::string cdFolder;
        for (char letter : CdDriveOrder) {
            std::string folder;
            if (ReportDriveStatus(std::string(1, letter), &folder) == "NOT") continue;
            std::string info;
            int flag = 0;
            ShowFileAccessInfo(JoinPath(folder, DbFiles::CdVersion), std::string(1, letter), info, flag);
            if (flag == 0) {
                cdFolder = folder;
                break;
            }
        }
        auto fail = [&](FileOutcome outcome) {
            ShowImportFailure(outcome);
            Label1.SetCaption("");
        };
        if (cdFolder.empty()) {
            ui::MsgBox("CD Not Found!");
            Label1.SetCaption("");
            return;
        }
        std::string cdVersion;
        FileOutcome outcome = ReadCdFile(JoinPath(cdFolder, DbFiles::CdVersion), cdVersion);
        if (outcome != FileOutcome::Ok) return fail(outcome);
        const std::string cdItem = FirstItem(cdVersion);
        if (cdItem.empty()) return fail(FileOutcome::NotFound);
        AirportDbState.NewestDbDate = cdItem;
        std::string installed;
        outcome = ReadInstalledVersion(installed);
        if (outcome != FileOutcome::Ok) return fail(outcome);
        const bool newer = IsNewerVersion(installed, cdItem);
        if (!newer && InstalledDatabaseReadable(AppState.AppFolder)) {
            ui::MsgBox("There are no new updates available on this CD");
            Label1.SetCaption("");
            unload = true;
        } else if (!newer && !InstallAgainChosen(cdItem, Label1)) {
            unload = true;
        } else {
            if (newer) ui::MsgBox(NewDatabase);
            // The CD's files are read and checked whole before anything in the program folder changes.
            std::string airports, runways;
            outcome = ReadCdFile(JoinPath(cdFolder, DbFiles::CdAirports), airports);
            if (outcome == FileOutcome::Ok)
                outcome = ReadCdFile(JoinPath(cdFolder, DbFiles::CdRunways), runways);
            if (outcome != FileOutcome::Ok) return fail(outcome);
            if (!LooksLikeDatabaseFile(airports, AirportFieldCount) ||
                !LooksLikeDatabaseFile(runways, RunwayFieldCount) ||
                !HoldsWholeRecords(airports, AirportFieldCount) ||
                !HoldsWholeRecords(runways, RunwayFieldCount))
                return fail(FileOutcome::NotFound);
            outcome = InstallDatabase(AppState.AppFolder, std::move(airports), std::move(runways), cdVersion);
            // Anything that fails in the program folder is a place the program cannot write.
            if (outcome != FileOutcome::Ok) return fail(FileOutcome::AccessError);
            Label1.SetCaption("");
            ui::MsgBox(Updated);
        }
    }
    if (unload) Unload();
}

void FrmDbUpdateForm::CmndCancel_Click() {
    // During a fetch the action that waits on it closes the dialog once the fetch has stopped.
    if (fetching_) {
        CancelFetch();
        return;
    }
    Unload();
}

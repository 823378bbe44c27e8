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

// Every message and question of the dialog, with the normal pointer while it waits.
int Say(const std::string& text, int style = ui::MsgBoxStyle::OKOnly) {
    const ui::NormalPointer pointer;
    return ui::MsgBox(text, style);
}

// The installed version, or nothing when there is none: the version file missing, unreadable, or holding
// anything but "N" CR LF as every install writes it ("abc" and an empty file among them).
std::optional<DbVersion> ReadInstalledVersion() {
    const std::string path = JoinPath(AppState.AppFolder, DbFiles::Version);
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(path, error);
    if (error || size > MaxVersionLength + 2) return std::nullopt; // no file, or too long for a version
    std::string bytes;
    if (ui::Services().FileSystem->ReadFile(path, bytes) != FileOutcome::Ok) return std::nullopt;
    return ReadInstalledVersionFile(bytes);
}

// What the user is told of an install that failed in the program folder: the kind, the path (a file's, or
// the program folder's for its own flushes) and why, and that the database stayed as it was (the swap
// undoes what it did).
std::string InstallFailedMessage(const std::string& path, FileOutcome outcome) {
    std::string headline = "Error! The database could not be installed.";
    if (outcome == FileOutcome::ReadOnly || outcome == FileOutcome::ReadOnlyFileSystem ||
        outcome == FileOutcome::AccessError) {
        headline = "Path or File Access Error!";
    } else if (outcome == FileOutcome::DiskFull) {
        headline = "Disk Full!";
    } else if (outcome == FileOutcome::IoError) {
        headline = "Device I/O Error!";
    }
    const std::string why = " could not be written (" + FileOutcomeReason(outcome) + ").";
    std::string detail = path + why;
    if (path == AppState.AppFolder) {
        detail = "The program folder " + path + why;
    } else if (!IsPlaceForAFile(path)) {
        headline = "Path or File Access Error!";
        std::error_code error;
        detail = path + (std::filesystem::is_directory(path, error) ? " is a folder, not a file."
                                                                    : " is not a file.");
    }
    return headline + "\r\n" + detail + "\r\nThe database was not changed.";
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

// How the question to install ended: Yes; No, or the box closed without a button; or not asked, since an
// install would certainly fail (told instead).
enum class InstallAnswer { Install, Declined, CannotInstall };

// Asks the question, unless something in the program folder that no install can replace (a folder where
// a database file should be) would make the install fail: that is told instead. The dialog's label says
// nothing of updating while the question or the message waits.
InstallAnswer AskToInstall(const std::string& question, ui::Label& label) {
    const std::string caption = label.Caption();
    label.SetCaption("");
    const std::string blocked = DatabasePlaceNotForAFile(AppState.AppFolder);
    if (!blocked.empty()) {
        Say(InstallFailedMessage(blocked, FileOutcome::Other));
        return InstallAnswer::CannotInstall;
    }
    if (Say(question, ui::MsgBoxStyle::YesNo + ui::MsgBoxStyle::Question) != ui::MsgBoxResult::Yes)
        return InstallAnswer::Declined;
    label.SetCaption(caption);
    return InstallAnswer::Install;
}

// What a source offering a version should do to the installed database.
enum class Offer { Newer, NothingNew, Ask };

// A newer version is offered; one that is not newer only when the installed database has no version or
// cannot be read, and then as a question (whose text goes to question).
Offer OfferOf(const std::optional<DbVersion>& installed, const DbVersion& offered, std::string& question) {
    if (!installed) {
        question = NoVersionQuestion(offered);
        return Offer::Ask;
    }
    if (IsNewerVersion(*installed, offered)) return Offer::Newer;
    if (InstalledDatabaseReadable(AppState.AppFolder)) return Offer::NothingNew;
    question = InstallAgainQuestion(offered, *installed);
    return Offer::Ask;
}

// The CD import's message for a failure of its kind, once the label says nothing of updating; any other
// failure shows nothing.
void ShowImportFailure(FileOutcome outcome, ui::Label& label) {
    label.SetCaption("");
    switch (outcome) {
    case FileOutcome::NotFound:
        Say(FileNotFound);
        break;
    case FileOutcome::IoError:
        Say("Device I/O Error!");
        break;
    case FileOutcome::AccessError:
    case FileOutcome::ReadOnly:
    case FileOutcome::ReadOnlyFileSystem:
        Say(AccessError);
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
// An error status or a body holding "Page Not Found" counts as not found; a transfer cut short or
// stalled, a redirect, a body over the cap, or a database file of unknown length counts as no connection.
// A database file that arrived whole but is not one (an error page answered with 200, a byte no such file
// holds, a record cut short or of the other kind) is damaged. Either way nothing is written.
FrmDbUpdateForm::Fetched FrmDbUpdateForm::Fetch(const std::string& path, std::string& body, int fieldCount) {
    body.clear();
    const UpdateSetting setting = ReadUpdateSetting(JoinPath(AppState.AppFolder, DbFiles::Setting));
    const std::optional<std::string> url = ServerFileUrl(setting.Server, path);
    if (!url) return Fetched::NoConnection;
    fetchedUrl_ = *url;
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
    if (fieldCount > 0 &&
        (!LooksLikeDatabaseFile(response.Body, fieldCount) || !HoldsWholeRecords(response.Body, fieldCount)))
        return Fetched::Damaged;
    body = response.Body;
    return Fetched::Ok;
}

FrmDbUpdateForm::Fetched FrmDbUpdateForm::FetchCheckedVersion() {
    std::string body;
    const Fetched fetched = Fetch(DbFiles::ServerVersion, body);
    if (fetched != Fetched::Ok) return fetched;
    // As the check reads it: anything but a version is no answer of the server's.
    const std::optional<DbVersion> version = ReadServerVersionAnswer(body);
    if (!version) return Fetched::NoConnection;
    // Compared as the check compares versions: the same number.
    if (!serverVersion_ || CompareDbVersions(*version, *serverVersion_) != 0) return Fetched::Changed;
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
    Say(UpdateCancelledText);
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

std::string InstallAgainQuestion(const DbVersion& version, const DbVersion& installed) {
    std::string question =
        "The installed airport database could not be read. Install version " + version.Text;
    if (IsNewerVersion(version, installed))
        return question + ", older than the installed version " + installed.Text + "?";
    return question + " again?";
}

std::string NoVersionQuestion(const DbVersion& version) {
    return "The installed airport database has no version. Install version " + version.Text + "?";
}

std::string DamagedOnCdText(const std::string& path) {
    return "The airport database on the CD is damaged (" + path + "): nothing was installed.";
}

std::string DamagedOnServerText(const std::string& url) {
    return "The airport database on the server is damaged (" + url + "): nothing was installed.";
}

void FrmDbUpdateForm::ForgetServerVersion() {
    serverVersion_.reset();
    CmndUpdate.SetEnabled(false);
}

void FrmDbUpdateForm::CmndCheck_Click() {
    bool unload = false;
    bool install = false;
    {
        ActionRunning running(busy_);
        RepairDatabaseSwap(AppState.AppFolder); // the installed version must belong to the files
        // What an earlier check found is no longer offered, whatever this one finds.
        ForgetServerVersion();
        AirportDbState.NewestDbDate.assign(1, '0');
        std::string body;
        const Fetched fetched = Fetch(DbFiles::ServerVersion, body);
        // Read once: the version offered, compared, shown and installed is this one.
        const std::optional<DbVersion> version =
            fetched == Fetched::Ok ? ReadServerVersionAnswer(body) : std::nullopt;
        if (fetched == Fetched::Cancelled) {
            unload = EndCancelledAction();
        } else if (fetched == Fetched::NotFound) {
            Say(FileNotFound);
            unload = true;
        } else if (!version) {
            // Anything but one line starting with a version number is no answer of the server's.
            Say(NoConnectionCheck);
            unload = true;
        } else {
            AirportDbState.NewestDbDate = version->Text;
            std::string question;
            switch (OfferOf(ReadInstalledVersion(), *version, question)) {
            case Offer::Newer:
                serverVersion_ = version;
                CmndUpdate.SetEnabled(true);
                Say(NewDatabase);
                break;
            case Offer::NothingNew:
                Say("There are no new updates available");
                unload = true;
                break;
            case Offer::Ask:
                switch (AskToInstall(question, Label1)) {
                case InstallAnswer::Install:
                    install = true;
                    serverVersion_ = version;
                    break;
                case InstallAnswer::Declined:
                    unload = true;
                    break;
                case InstallAnswer::CannotInstall:
                    break;
                }
                break;
            }
        }
    }
    if (unload) Unload();
    // As Update would: a failed install leaves Update enabled to try again.
    if (install && IsLoaded()) {
        CmndUpdate.SetEnabled(true);
        CmndUpdate_Click();
    }
}

void FrmDbUpdateForm::CmndUpdate_Click() {
    // Only what a check of this opening found is installed, under the version that check read.
    if (!serverVersion_) return;
    std::optional<ActionRunning> running(std::in_place, busy_);
    Label1.SetCaption(Waiting);
    // Both files are fetched and checked before anything is written, between two answers of the server's
    // version that must both be the checked one.
    std::string airports, runways;
    Fetched fetched = FetchCheckedVersion();
    if (fetched == Fetched::Ok) fetched = Fetch(DbFiles::ServerAirports, airports, AirportFieldCount);
    if (fetched == Fetched::Ok) fetched = Fetch(DbFiles::ServerRunways, runways, RunwayFieldCount);
    if (fetched == Fetched::Ok) fetched = FetchCheckedVersion();
    if (fetched == Fetched::Cancelled) {
        // Nothing is written: the database and its version stay as they were.
        if (EndCancelledAction()) {
            running.reset();
            Unload();
        }
        return;
    }
    // Whatever is told, the label no longer says that an update runs.
    Label1.SetCaption("");
    if (fetched == Fetched::Changed) {
        // The checked version is not the server's any more: nothing is left to install under it.
        ForgetServerVersion();
        Say(ServerChangedText);
        return;
    }
    if (fetched == Fetched::NotFound) {
        Say(FileNotFound);
        return;
    }
    if (fetched == Fetched::Damaged) {
        Say(DamagedOnServerText(fetchedUrl_));
        return;
    }
    if (fetched != Fetched::Ok) {
        Say(NoConnectionUpdate);
        return;
    }
    // Each file as received, followed by a line end; the version as the same check read it.
    airports.append("\r\n");
    runways.append("\r\n");
    std::string failedPath;
    const FileOutcome outcome = InstallDatabase(AppState.AppFolder, std::move(airports), std::move(runways),
                                                InstalledVersionFileText(*serverVersion_), &failedPath);
    if (outcome != FileOutcome::Ok) {
        Say(InstallFailedMessage(failedPath, outcome));
        return;
    }
    // Installed: the version the check found is the installed one now, and nothing is left to update.
    ForgetServerVersion();
    Say(Updated);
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
        auto fail = [&](FileOutcome outcome) { ShowImportFailure(outcome, Label1); };
        auto damaged = [&](const std::string& path) {
            Label1.SetCaption("");
            Say(DamagedOnCdText(path));
        };
        if (cdFolder.empty()) {
            Label1.SetCaption("");
            Say("CD Not Found!");
            return;
        }
        const std::string versionPath = JoinPath(cdFolder, DbFiles::CdVersion);
        std::string versionBytes;
        FileOutcome outcome = ReadCdFile(versionPath, versionBytes);
        if (outcome != FileOutcome::Ok) return fail(outcome);
        // Read once: the CD's version belongs to the CD's files alone, and is kept nowhere until they are
        // installed, in the form every install writes.
        const CdVersionFile cdVersion = ReadCdVersionFile(versionBytes);
        if (cdVersion.Empty) return fail(FileOutcome::NotFound);
        if (!cdVersion.Version) return damaged(versionPath);
        std::string question;
        const Offer offer = OfferOf(ReadInstalledVersion(), *cdVersion.Version, question);
        InstallAnswer answer = InstallAnswer::Install;
        if (offer == Offer::Ask) answer = AskToInstall(question, Label1);
        if (offer == Offer::NothingNew) {
            Label1.SetCaption("");
            Say("There are no new updates available on this CD");
            unload = true;
        } else if (answer == InstallAnswer::Declined) {
            unload = true;
        } else if (answer == InstallAnswer::Install) {
            if (offer == Offer::Newer) Say(NewDatabase);
            // The CD's files are read and checked whole before anything in the program folder changes.
            const std::string airportPath = JoinPath(cdFolder, DbFiles::CdAirports);
            const std::string runwayPath = JoinPath(cdFolder, DbFiles::CdRunways);
            std::string airports, runways;
            outcome = ReadCdFile(airportPath, airports);
            if (outcome == FileOutcome::Ok) outcome = ReadCdFile(runwayPath, runways);
            if (outcome != FileOutcome::Ok) return fail(outcome);
            if (!LooksLikeDatabaseFile(airports, AirportFieldCount) ||
                !HoldsWholeRecords(airports, AirportFieldCount))
                return damaged(airportPath);
            if (!LooksLikeDatabaseFile(runways, RunwayFieldCount) ||
                !HoldsWholeRecords(runways, RunwayFieldCount))
                return damaged(runwayPath);
            std::string failedPath;
            outcome = InstallDatabase(AppState.AppFolder, std::move(airports), std::move(runways),
                                      InstalledVersionFileText(*cdVersion.Version), &failedPath);
            Label1.SetCaption("");
            if (outcome != FileOutcome::Ok) {
                Say(InstallFailedMessage(failedPath, outcome));
                return;
            }
            // The server's files of an earlier check would now go in under a version that is not theirs
            // to compare: Update waits for a new check.
            ForgetServerVersion();
            AirportDbState.NewestDbDate = cdVersion.Version->Text;
            Say(Updated);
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

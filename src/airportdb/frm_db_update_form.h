// The database update dialog: check the update server for a newer database, fetch it, or import one
// from a CD. It is modeless and leaves the page usable.
#pragma once

#include <optional>
#include <string>

#include "airportdb/db_version.h"
#include "ui/controls.h"
#include "ui/form.h"

class FrmDbUpdateForm : public ui::Form {
  public:
    ui::CommandButton CmndCheck;
    ui::CommandButton CmndUpdate;
    ui::CommandButton CmndFromCD;
    ui::Label Label1;
    ui::CommandButton CmndCancel;

    void CmndCheck_Click();
    void CmndUpdate_Click();
    void CmndFromCD_Click();
    void CmndCancel_Click();

    // The letter in upper case when the drive exists, else "NOT". The drive's folder goes to folder.
    std::string ReportDriveStatus(const std::string& drive, std::string* folder = nullptr);
    // When the file can be reached: info = its name + " on Drive " + the drive + CR LF; otherwise flag = 1.
    void ShowFileAccessInfo(const std::string& path, const std::string& drive, std::string& info, int& flag);

    // True while an action runs (a fetch or a copy).
    bool Busy() const { return busy_; }
    // True while a fetch waits for the update server: Cancel and the window's close stop it then.
    bool Fetching() const { return fetching_; }

  protected:
    void Build() override;
    void Form_Load() override;
    void Form_QueryUnload(int& Cancel, int UnloadMode) override;

  private:
    // Changed: the server's version is no longer the one the check read. Damaged: a database file arrived
    // whole but is not one.
    enum class Fetched { Ok, NotFound, NoConnection, Cancelled, Changed, Damaged };
    Fetched Fetch(const std::string& path, std::string& body, int fieldCount = 0);
    // The server's version answer once more, Ok only when it is the version of the check that enabled
    // Update: asked before and after the files, so that files of one version never go in under another's.
    Fetched FetchCheckedVersion();
    // Stops the fetch that runs; the action that waits on it then tells the user and closes the dialog.
    void CancelFetch();
    // After a fetch that was cancelled: the user's Cancel is told and closes the dialog (True); a fetch
    // stopped by the program's end is not.
    bool EndCancelledAction();

    // Disables Update and forgets the server's version it would install.
    void ForgetServerVersion();

    // The server's version, as the check that enabled Update read it: the version Update installs with the
    // server's files; nothing while Update has nothing to install.
    std::optional<DbVersion> serverVersion_;
    // The address of the last fetch, named when its file is damaged.
    std::string fetchedUrl_;
    bool busy_ = false;
    bool fetching_ = false;
    bool cancelRequested_ = false;
};

// The question of Check and the CD import when the installed database could not be read and the version
// found is not newer: the same version "again", an older one as older than the installed version.
std::string InstallAgainQuestion(const DbVersion& version, const DbVersion& installed);
// The question of Check and the CD import when the installed database has no version (its version file
// missing, unreadable, or not "N" CR LF as every install writes it).
std::string NoVersionQuestion(const DbVersion& version);
// What the user is told of a database file of the CD, or of the server, that is not one (the path or
// address named): nothing is installed.
std::string DamagedOnCdText(const std::string& path);
std::string DamagedOnServerText(const std::string& url);

// What the user is told of an update or check that Cancel stopped.
inline constexpr const char* UpdateCancelledText = "The update was cancelled. The database was not changed.";
// What the user is told when the server's version changed between the check and the end of the update.
inline constexpr const char* ServerChangedText =
    "The database on the server changed since the check. Nothing was installed: check for updates again.";

FrmDbUpdateForm& FrmDbUpdate();

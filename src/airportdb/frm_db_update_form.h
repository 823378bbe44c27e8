// The database update dialog: check the update server for a newer database, fetch it, or import one
// from a CD. It is modeless and leaves the page usable.
#pragma once

#include <string>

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

  protected:
    void Build() override;
    void Form_Load() override;
    void Form_QueryUnload(int& Cancel, int UnloadMode) override;

  private:
    bool busy_ = false;
};

FrmDbUpdateForm& FrmDbUpdate();

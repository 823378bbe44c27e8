// Start-up and the orderly end of the program.
#include "shell/startup.h"

#include "airportdb/db_file_swap.h"
#include "airportdb/db_update.h"
#include "base/file_io.h"
#include "base/program_mark.h"
#include "base/settings_file.h"
#include "base/shared_state.h"
#include "output/form_file_save_form.h"
#include "pages/form1l_form.h"
#include "pages/form1t_form.h"
#include "shell/licence_forms_form.h"
#include "shell/page_settings.h"
#include "shell/page_switch.h"
#include "shell/splash_forms_form.h"
#include "ui/platform.h"
#include "ui/services.h"
#include "weightbalance/wb_config_files.h"

namespace {
constexpr const char* SettingsNotSavedText = "The settings could not be saved.";

// The files the program writes into its folder, whose temporary files a crash may leave behind (the running
// mark's lock file is made in place and never through a temporary file).
std::vector<std::string> ProgramFolderFileNames() {
    return {SettingsFileName,         WBconfigNumFileName,      WBconfigUserFileName,
            WBconfigOriginalFileName, WBconfigDefaultsFileName, DbFiles::Airports,
            DbFiles::Runways,         DbFiles::Integrity,       DbFiles::Version,
            DbFiles::Setting,         DbFiles::SwapMarker,      FormFileSaveForm::ScratchFileName};
}
} // namespace

void Main() {
    MainInFolder(ui::ExecutableFolder());
}

void MainInFolder(const std::string& appFolder) {
    // The pages' menus and closes reach the shell through the requests installed here.
    InstallPageRequests();
    AppState.AppFolder = appFolder;
    // While the program runs, an install into its folder installs nothing: the program would write its files
    // over the new ones. Without the mark (a folder it may not write) the program runs all the same.
    MarkProgramRunning(appFolder);
    // The file dialogs' history stays with the program, out of the user's home folder.
    ui::KeepToolkitSettingsIn(appFolder);
    // A write cut short by a crash or a power cut leaves its temporary file behind; the old file is whole.
    // Only the temporary files of the program's own files go: any other name is the user's.
    RemoveLeftoverTemporaryFiles(appFolder, ProgramFolderFileNames());
    // A database update cut short by a crash is finished or undone before anything reads the files.
    RepairDatabaseSwap(appFolder);
    // The landing page's load runs over its first LDTextCount boxes, so the counts come first.
    SetStartupTexts();

    // The first use of each page loads it, hidden.
    ShowPageIdentity();

    SetStartupLimits();

    ForgetUnwrittenSettings();
    ReadSettings();

    if (AppState.ShowAgreement) {
        FormLicence().Show();
    } else {
        FormSplash().Show();
    }
}

void ShowPageIdentity() {
    const std::string ident = AppState.TailNumber + ", " + AppState.AircraftName;
    Form1T().SetCaption("Takeoff" + AppState.TitleSuffix[1]);
    Form1T().LabelIdent1.SetCaption(ident);
    Form1L().SetCaption("Landing" + AppState.TitleSuffix[1]);
    Form1L().LabelIdent1.SetCaption(ident);
}

void SaveSettingsAndQuit() {
    // A failed write leaves the old file whole; the user learns that this session's entries were not kept
    // before the program ends either way.
    const FileOutcome written = WriteSettings();
    if (written != FileOutcome::Ok)
        ui::MsgBox(SaveFailedMessage(SettingsNotSavedText, SettingsFilePath(), written),
                   ui::MsgBoxStyle::OKOnly + ui::MsgBoxStyle::Exclamation);
    ui::EndProgram();
}

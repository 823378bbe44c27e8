// Every file dialog the program opens, as Qt shows it: a file selected and the Delete key (or F2, which
// renames in a file list) deletes and renames nothing, nor does the file's context menu, also when the
// program ends with the dialog up or the window system closes it; the dialog is for choosing a file.
#include <QApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QStandardPaths>
#include <QTest>
#include <QTimer>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>

#include "base/file_io.h"
#include "base/numbers.h"
#include "base/shared_state.h"
#include "output/form_file_save_form.h"
#include "pages/form1l_form.h"
#include "pages/form1t_form.h"
#include "shell/licence_forms_form.h"
#include "shell/splash_forms_form.h"
#include "shell/startup.h"
#include "support/form_slots.h"
#include "support/program_message_box.h"
#include "support/service_doubles.h"
#include "support/test_folder.h"
#include "support/toolkit_settings.h"
#include "ui/platform.h"

namespace fs = std::filesystem;

namespace {

// No printer installed: a print asks for a PDF file in a save dialog.
class NoPrinter : public ui::QtPrinter {
  public:
    std::vector<std::string> Printers() override { return {}; }
};

class FileDialogsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ResetSharedState();
        SetStartupConstants();
        SetDecimalSeparator('.');
        AppState.AppFolder = folder_.Path();
        AppState.SheetNumber = 1;
    }
    void TearDown() override {
        UnloadIfLoaded<FormLicenceForm>();
        UnloadIfLoaded<FormSplashForm>();
        UnloadIfLoaded<FormFileSaveForm>();
        UnloadIfLoaded<Form1TForm>();
        UnloadIfLoaded<Form1LForm>();
        ui::DestroyUnloadedForms();
    }

    // Runs the command with Qt's own dialog; once the dialog is up, the user picks the view, goes to the
    // folder, selects the file and presses F2 and Delete; then the dialog (and any box it asked) is closed
    // without a button in the given way. The texts of the boxes that came up.
    std::vector<std::string> PressDeleteInTheDialog(BoxClosedBy way, QFileDialog::ViewMode view,
                                                    const std::string& file,
                                                    const std::function<void()>& command) {
        ui::QtFileDialog qtDialog;
        ui::Services().FileDialog = &qtDialog;
        enum class Step { Shown, InFolder, Pressing, Pressed, Closing } step = Step::Shown;
        QTimer user;
        user.setInterval(0);
        QObject::connect(&user, &QTimer::timeout, [&] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            if (!dialog || !dialog->isVisible()) return;
            // The list of the view the user chose: names only, or names with details.
            auto* list =
                dialog->findChild<QAbstractItemView*>(view == QFileDialog::List ? "listView" : "treeView");
            ASSERT_NE(list, nullptr);
            switch (step) {
            case Step::Shown:
                dialog->setViewMode(view);
                dialog->setDirectory(QString::fromStdString(files_.Path()));
                step = Step::InFolder;
                break;
            case Step::InFolder: {
                // The folder is listed on a thread of the dialog's own: the file is clicked once it is there.
                QModelIndex item;
                for (int row = 0; row < list->model()->rowCount(list->rootIndex()); ++row) {
                    const QModelIndex at = list->model()->index(row, 0, list->rootIndex());
                    if (at.data().toString().toStdString() == file) item = at;
                }
                if (!item.isValid()) return;
                QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(item).center());
                const QModelIndexList selected = list->selectionModel()->selectedRows();
                if (selected.size() != 1 || selected[0] != item) return;
                dialog->activateWindow();
                list->setFocus();
                step = Step::Pressing;
                // Each key as its own event: a question asked runs in a loop of its own meanwhile.
                QTimer::singleShot(0, [&step, list] {
                    QTest::keyClick(list, Qt::Key_F2);
                    QTest::keyClick(list, Qt::Key_Delete);
                    step = Step::Pressed;
                });
                break;
            }
            case Step::Pressing:
                break;
            case Step::Pressed: {
                EXPECT_EQ(list->viewport()->findChild<QLineEdit*>(), nullptr)
                    << "a file name open for renaming";
                // The file's context menu offers its Rename and Delete turned off. It runs a loop of its
                // own, in which it is read and closed.
                int fileActions = 0;
                QTimer::singleShot(0, [&fileActions] {
                    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
                    ASSERT_NE(menu, nullptr);
                    for (QAction* action : menu->actions()) {
                        const QString text = action->text().remove('&');
                        if (text != "Rename" && text != "Delete") continue;
                        ++fileActions;
                        EXPECT_FALSE(action->isEnabled()) << text.toStdString();
                    }
                    menu->close();
                });
                const QModelIndex item = list->selectionModel()->selectedRows().value(0);
                emit list->customContextMenuRequested(list->visualRect(item).center());
                EXPECT_EQ(fileActions, 2);
                step = Step::Closing;
                if (way == BoxClosedBy::ProgramEnd)
                    ui::EndProgram();
                else
                    dialog->close();
                break;
            }
            case Step::Closing:
                break;
            }
        });
        const std::vector<std::string> asked = CloseBoxesWithoutAButton(way, [&] {
            user.start();
            command();
            user.stop();
        });
        EXPECT_EQ(step, Step::Closing) << "the dialog never came up, or was closed before the keys";
        ui::Services().FileDialog = &services_.FileDialog;
        return asked;
    }

    ui::TestServices services_;
    TestFolder folder_;
    // The dialogs' history goes where the program keeps it, not into the home folder of the tests' user.
    ToolkitSettingsIn history_{folder_.Path()};
    // The folder the user goes to in the dialog.
    TestFolder files_;
};

TEST_F(FileDialogsTest, DeleteAndRenameInAnyFileDialogTouchNothing) {
    NoPrinter noPrinter;
    struct Dialog {
        const char* name;
        const char* file; // a file the dialog's filter lists
        std::function<void()> command;
    };
    const Dialog dialogs[] = {
        {"the takeoff page's File > Open", "field.a3c", [] { Form1T().mnuFileOpen.Press(); }},
        {"the takeoff page's File > Save Airport Data", "field.a3c", [] { Form1T().mnuFileSave.Press(); }},
        {"the landing page's File > Open", "field.a3c", [] { Form1L().mnuFileOpen.Press(); }},
        {"the output editor's Open", "sheet.txt", [] { FormFileSave().Command9.Press(); }},
        {"the output editor's Save As", "sheet.txt", [] { FormFileSave().mnuFileSaveAs.Press(); }},
        {"a print without a printer, into a PDF file", "print.pdf",
         [&noPrinter] {
             ui::Services().Printer = &noPrinter;
             FormFileSave().Command5.Press();
         }},
    };
    for (const auto& [view, viewName] :
         {std::pair{QFileDialog::List, "list"}, {QFileDialog::Detail, "details"}}) {
        for (const BoxClosedBy way : {BoxClosedBy::ProgramEnd, BoxClosedBy::WindowSystem}) {
            for (const Dialog& dialog : dialogs) {
                SCOPED_TRACE(std::string(dialog.name) + ", " + viewName + ", closed by " +
                             BoxClosedByName(way));
                const std::string path = files_.File(dialog.file);
                ASSERT_TRUE(WriteFileAtomic(path, "precious\r\n"));
                services_.FileSystem.Written.clear();
                std::vector<std::string> asked =
                    PressDeleteInTheDialog(way, view, dialog.file, dialog.command);
                ui::Services().Printer = &services_.Printer;
                // No question, and no message: a print whose PDF file was not chosen is no failure.
                EXPECT_EQ(asked, std::vector<std::string>{});
                EXPECT_EQ(ReadWholeFile(path).value_or("deleted"), "precious\r\n");
                // Nothing chosen: the command wrote nothing.
                EXPECT_TRUE(services_.FileSystem.Written.empty());
                std::vector<std::string> names;
                for (const fs::directory_entry& entry : fs::directory_iterator(files_.Path()))
                    names.push_back(entry.path().filename().string());
                EXPECT_EQ(names, std::vector<std::string>{dialog.file});
                fs::remove(path);
                TearDown();
            }
        }
    }
}

// Every file dialog of Qt's keeps a history (the folders visited, its view, its side bar) and writes it
// when it closes, even when cancelled. The program's start-up keeps it in the program folder: a dialog
// opened and cancelled leaves the home folder as it was.
TEST_F(FileDialogsTest, ADialogOpenedAndCancelledLeavesTheHomeFolderUnchanged) {
    TestFolder home;
    const QByteArray oldHome = qgetenv("HOME");
    const bool hadConfigHome = qEnvironmentVariableIsSet("XDG_CONFIG_HOME");
    const QByteArray oldConfigHome = qgetenv("XDG_CONFIG_HOME");
    qputenv("HOME", QByteArray::fromStdString(home.Path()));
    qunsetenv("XDG_CONFIG_HOME");
    // Qt's own place for them in this home folder, as a program that names none has it; start-up moves it.
    ui::KeepToolkitSettingsIn(
        QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation).toStdString());
    MainInFolder(folder_.Path());

    ui::QtFileDialog qtDialog;
    ui::Services().FileDialog = &qtDialog;
    NoPrinter noPrinter;
    ui::Services().Printer = &noPrinter;
    int cancelled = 0;
    QTimer user;
    user.setInterval(0);
    QObject::connect(&user, &QTimer::timeout, [&] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (!dialog || !dialog->isVisible()) return;
        dialog->setDirectory(QString::fromStdString(files_.Path())); // a folder visited
        dialog->reject();
        ++cancelled;
    });
    user.start();
    FormFileSave().Command9.Press();      // Open
    FormFileSave().mnuFileSaveAs.Press(); // Save As
    FormFileSave().Command5.Press();      // a print without a printer, into a PDF file
    Form1T().mnuFileOpen.Press();         // a page's Open
    user.stop();
    ui::Services().FileDialog = &services_.FileDialog;
    ui::Services().Printer = &services_.Printer;
    EXPECT_EQ(cancelled, 4);
    EXPECT_TRUE(services_.MessageBox.Calls.empty());

    std::vector<std::string> written;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(home.Path()))
        written.push_back(entry.path().string());
    EXPECT_EQ(written, std::vector<std::string>{});
    // The history is kept in the program folder, where the next dialog reads it.
    EXPECT_NE(ReadWholeFile(folder_.File("QtProject.conf")).value_or("").find("lastVisited"),
              std::string::npos);

    qputenv("HOME", oldHome);
    if (hadConfigHome) qputenv("XDG_CONFIG_HOME", oldConfigHome);
    TearDown();
}

} // namespace

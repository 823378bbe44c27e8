// Qt's file dialogs, whose list deletes and renames nothing, still choose: Open the file the user picks,
// Save a new name the user types, with the default extension added.
#include <QApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QTest>
#include <QTimer>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>

#include "base/file_io.h"
#include "support/test_folder.h"
#include "support/toolkit_settings.h"
#include "ui/services_qt.h"

namespace {

// Runs the dialog; once it is up, types the name into its file-name box and presses Enter there.
std::string ChooseByName(const std::string& name, const std::function<std::string()>& show) {
    QTimer user;
    user.setInterval(0);
    bool typed = false;
    QObject::connect(&user, &QTimer::timeout, [&] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (typed || !dialog || !dialog->isVisible()) return;
        auto* nameBox = dialog->findChild<QLineEdit*>("fileNameEdit");
        ASSERT_NE(nameBox, nullptr);
        typed = true;
        nameBox->setFocus();
        QTest::keyClicks(nameBox, QString::fromStdString(name));
        QTest::keyClick(nameBox, Qt::Key_Return);
    });
    user.start();
    return show();
}

TEST(QtFileDialogTest, ItsDialogsStillChooseAFile) {
    TestFolder folder;
    // The dialogs' history goes into the test's folder, as the program keeps it in its program folder.
    const ToolkitSettingsIn history(folder.Path());
    ASSERT_TRUE(WriteFileAtomic(folder.File("field.a3c"), "kept\r\n"));
    ui::FileDialogRequest request;
    request.Title = "Open";
    request.Filter = "Airport (*.a3c)|*.a3c";
    request.InitialFolder = folder.Path();
    EXPECT_EQ(ChooseByName("field.a3c", [&] { return ui::QtFileDialog().Open(request); }),
              folder.File("field.a3c"));

    request.Title = "Save As";
    request.DefaultSuffix = "a3c";
    EXPECT_EQ(ChooseByName("departure", [&] { return ui::QtFileDialog().Save(request); }),
              folder.File("departure.a3c"));
    // Choosing wrote nothing.
    EXPECT_FALSE(std::filesystem::exists(folder.File("departure.a3c")));
    EXPECT_EQ(ReadWholeFile(folder.File("field.a3c")).value_or(""), "kept\r\n");
}

} // namespace

// The program's message box closed without a button: by the program's end, the window system, a quit or
// Esc, each box answers the choice that changes nothing.
#include <QFileDialog>
#include <fstream>
#include <gtest/gtest.h>

#include "base/file_io.h"
#include "support/program_message_box.h"
#include "support/test_folder.h"
#include "support/toolkit_settings.h"

namespace {

TEST(QtMessageBoxTest, ClosedWithoutAButtonAnswersTheChoiceThatChangesNothing) {
    struct Case {
        const char* name;
        int style;
        int answer;
    };
    using ui::MsgBoxResult::Abort, ui::MsgBoxResult::Cancel, ui::MsgBoxResult::No, ui::MsgBoxResult::OK,
        ui::MsgBoxResult::Retry;
    namespace Style = ui::MsgBoxStyle;
    const Case cases[] = {
        {"YesNo", Style::YesNo + Style::Question, No},
        {"YesNo, default No", Style::YesNo + Style::Question + Style::DefaultButton2, No},
        {"YesNoCancel", Style::YesNoCancel + Style::Question, Cancel},
        {"YesNoCancel, default No", Style::YesNoCancel + Style::DefaultButton2, Cancel},
        {"OKCancel", Style::OKCancel, Cancel},
        {"RetryCancel", Style::RetryCancel + Style::Exclamation, Cancel},
        {"AbortRetryIgnore", Style::AbortRetryIgnore, Abort},
        {"AbortRetryIgnore, default Retry", Style::AbortRetryIgnore + Style::DefaultButton2, Retry},
        {"a plain message", Style::OKOnly + Style::Information, OK},
    };
    for (const BoxClosedBy way :
         {BoxClosedBy::ProgramEnd, BoxClosedBy::WindowSystem, BoxClosedBy::Quit, BoxClosedBy::Escape}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.name) + " closed by " + BoxClosedByName(way));
            int answer = -1;
            const std::vector<std::string> shown =
                CloseBoxesWithoutAButton(way, [&] { answer = ui::MsgBox("Replace the file?", c.style); });
            EXPECT_EQ(shown, std::vector<std::string>{"Replace the file?"});
            EXPECT_EQ(answer, c.answer);
            EXPECT_EQ(ui::UnansweredChoice(c.style), c.answer);
        }
    }
}

// The save dialog's question whether to replace an existing file is the program's own: closed without a
// button it replaces nothing, and the dialog then cancels.
TEST(QtMessageBoxTest, TheSaveDialogsReplaceQuestionClosedWithoutAButtonKeepsTheFile) {
    for (const BoxClosedBy way : {BoxClosedBy::ProgramEnd, BoxClosedBy::WindowSystem}) {
        SCOPED_TRACE(BoxClosedByName(way));
        TestFolder folder;
        // The dialog's history goes into the test's folder, as the program keeps it in its program folder.
        const ToolkitSettingsIn history(folder.Path());
        std::ofstream(folder.File("sheet.txt"), std::ios::binary) << "precious\r\n";
        ui::FileDialogRequest request;
        request.Title = "Save Worksheet";
        request.InitialFolder = folder.Path();
        request.FileName = "sheet.txt";
        request.AskBeforeOverwrite = true;
        // The user takes the proposed name, then cancels the dialog that stays open.
        int accepts = 0;
        QTimer user;
        user.setInterval(0);
        QObject::connect(&user, &QTimer::timeout, [&accepts] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            if (!dialog || !dialog->isVisible()) return;
            if (accepts++ == 0)
                QMetaObject::invokeMethod(dialog, "accept");
            else
                dialog->reject();
        });
        std::string chosen = "none";
        const std::vector<std::string> asked = CloseBoxesWithoutAButton(way, [&] {
            user.start();
            chosen = ui::QtFileDialog().Save(request);
            user.stop();
        });
        EXPECT_EQ(asked, std::vector<std::string>{folder.File("sheet.txt") +
                                                  " already exists.\nDo you want to replace it?"});
        EXPECT_EQ(chosen, "");
        EXPECT_EQ(ReadWholeFile(folder.File("sheet.txt")).value_or(""), "precious\r\n");
    }
}

} // namespace

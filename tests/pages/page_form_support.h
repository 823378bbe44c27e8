// Shared set-up of the page form tests: fresh shared state, service doubles, and both pages unloaded
// after each test.
#pragma once

#include <QApplication>
#include <QMainWindow>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <gtest/gtest.h>

#include "base/shared_state.h"
#include "pages/form1l_form.h"
#include "pages/form1t_form.h"
#include "support/form_slots.h"
#include "support/service_doubles.h"
#include "support/test_folder.h"

class PageFormTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ResetSharedState();
        SetStartupConstants();
        // Page switches and closes write the settings file into the program folder: a folder of the test's
        // own.
        AppState.AppFolder = programFolder.Path();
    }
    void TearDown() override {
        // Unloading a page writes the settings file (its close check): never into a folder of the sources.
        AppState.AppFolder = programFolder.Path();
        UnloadIfLoaded<Form1TForm>();
        UnloadIfLoaded<Form1LForm>();
        ui::DestroyUnloadedForms();
    }
    // Shows the form and makes its window the active one, so that focus moves as for a user.
    static void ShowActive(ui::Form& form) {
        form.Show();
        QApplication::setActiveWindow(form.Window());
        QApplication::processEvents();
    }
    static void Type(ui::TextBox& box, const char* keys) {
        box.SetText("");
        QTest::keyClicks(box.Widget(), keys);
    }
    // A click on an option button's indicator.
    static void ClickOption(ui::OptionButton& button) {
        QTest::mouseClick(button.Widget(), Qt::LeftButton, {}, QPoint(6, button.Widget()->height() / 2));
    }
    // The result box shows every line that holds text, whole, without a scroll bar.
    static void ExpectWholeTextShown(ui::TextBox& box) {
        auto* edit = qobject_cast<QPlainTextEdit*>(box.Widget());
        ASSERT_NE(edit, nullptr);
        QApplication::processEvents();
        EXPECT_FALSE(edit->verticalScrollBar()->isVisible()) << box.Text();
        EXPECT_FALSE(edit->horizontalScrollBar()->isVisible()) << box.Text();
        QTextBlock last = edit->document()->lastBlock();
        while (last.isValid() && last.text().trimmed().isEmpty())
            last = last.previous();
        ASSERT_TRUE(last.isValid());
        QTextCursor end(last);
        end.movePosition(QTextCursor::EndOfBlock);
        EXPECT_LE(edit->cursorRect(end).bottom(), edit->viewport()->height()) << box.Text();
    }
    ui::TestServices services;
    TestFolder programFolder;
};

// What the screen tests share: unloading forms, a form's frame as placed, the dialogs a page opens, the
// corners of a work area, and the check that each dialog opened from a page at each corner lies inside.
#pragma once

#include <QApplication>
#include <QMainWindow>
#include <QRect>
#include <charconv>
#include <cstring>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <utility>
#include <vector>

#include "airportdb/frm_arpt_db_form.h"
#include "airportdb/frm_db_update_form.h"
#include "output/form_file_save_form.h"
#include "output/form_print_form.h"
#include "pages/form1l_form.h"
#include "pages/form1t_form.h"
#include "shell/help_viewer_form.h"
#include "shell/licence_forms_form.h"
#include "shell/splash_forms_form.h"
#include "ui/form.h"
#include "weightbalance/form1wb_form.h"
#include "weightbalance/form_wb_config_form.h"

namespace placement {

// The scale factor a test program was built for, read as the C locale reads it whatever the desktop's
// language (the C library's atof under German stops at the point).
inline double BuiltScaleFactor(const char* text) {
    double value = 1;
    std::from_chars(text, text + std::strlen(text), value);
    return value;
}

template <class T> void UnloadIfLoaded() {
    if (T* form = ui::FormSlot<T>::Peek()) {
        form->SetEnabled(true);
        form->Unload();
    }
}

// Every dialog a page can open, unloaded.
inline void CloseDialogs() {
    UnloadIfLoaded<FormPrintForm>();
    UnloadIfLoaded<FormFileSaveForm>();
    UnloadIfLoaded<FrmArptDBForm>();
    UnloadIfLoaded<FrmDbUpdateForm>();
    UnloadIfLoaded<FormSplash2Form>();
    UnloadIfLoaded<FormLicence2Form>();
    UnloadIfLoaded<FormHelp1Form>();
    UnloadIfLoaded<FormWBconfigForm>();
    ui::DestroyUnloadedForms();
}

// Every dialog and every page unloaded, and freed: what each screen test leaves behind it.
inline void UnloadPagesAndDialogs() {
    CloseDialogs();
    UnloadIfLoaded<Form1WBForm>();
    UnloadIfLoaded<Form1TForm>();
    UnloadIfLoaded<Form1LForm>();
    ui::DestroyUnloadedForms();
}

// The frame of a form's window where the program has it (as placed, or as the window system reports).
inline QRect Frame(const ui::Form& form) {
    QApplication::processEvents();
    return QRect(QPoint(ui::TwipsToPixels(form.Left()), ui::TwipsToPixels(form.Top())),
                 form.Window()->frameGeometry().size());
}

inline std::string Describe(const QRect& r) {
    return "(" + std::to_string(r.x()) + ", " + std::to_string(r.y()) + ") " + std::to_string(r.width()) +
           "x" + std::to_string(r.height());
}

// A dialog a page opens from one of its menus, and the form it shows.
struct Dialog {
    const char* name;
    std::function<void()> open;
    std::function<ui::Form*()> form;
};
template <class T> std::function<ui::Form*()> Slot() {
    return [] { return static_cast<ui::Form*>(ui::FormSlot<T>::Peek()); };
}

// The dialogs each page opens from its menus.
inline std::vector<Dialog> TakeoffDialogs() {
    return {{"Printing Options", [] { Form1T().mnuFilePrint.Press(); }, Slot<FormPrintForm>()},
            {"output editor", [] { Form1T().mnuFilePrintSave.Press(); }, Slot<FormFileSaveForm>()},
            {"airport lookup", [] { Form1T().mnuFileData.Press(); }, Slot<FrmArptDBForm>()},
            {"database update", [] { Form1T().mnuFileUpdate.Press(); }, Slot<FrmDbUpdateForm>()},
            {"about box", [] { Form1T().mnuHelpAbout.Press(); }, Slot<FormSplash2Form>()},
            {"agreement", [] { Form1T().mnuHelpLicense.Press(); }, Slot<FormLicence2Form>()},
            {"help", [] { Form1T().mnuHelpMain.Press(); }, Slot<FormHelp1Form>()}};
}
inline std::vector<Dialog> LandingDialogs() {
    return {{"Printing Options", [] { Form1L().mnuFilePrint.Press(); }, Slot<FormPrintForm>()},
            {"output editor", [] { Form1L().mnuFilePrintSave.Press(); }, Slot<FormFileSaveForm>()},
            {"airport lookup", [] { Form1L().mnuFileData.Press(); }, Slot<FrmArptDBForm>()}};
}
inline std::vector<Dialog> WeightAndBalanceDialogs() {
    return {{"Printing Options", [] { Form1WB().MnuFilePrint.Press(); }, Slot<FormPrintForm>()},
            {"output editor", [] { Form1WB().MnuFileSaveOutput.Press(); }, Slot<FormFileSaveForm>()},
            {"configuration editor", [] { Form1WB().mnuWBconfig.Press(); }, Slot<FormWBconfigForm>()}};
}

// The four corners of a work area for a frame of the given size: its frame's top left there.
inline std::vector<std::pair<std::string, QPoint>> Corners(const QRect& area, QSize frame) {
    const int right = area.right() + 1 - frame.width(), bottom = area.bottom() + 1 - frame.height();
    return {{"top left", area.topLeft()},
            {"top right", QPoint(right, area.top())},
            {"bottom left", QPoint(area.left(), bottom)},
            {"bottom right", QPoint(right, bottom)}};
}

inline void ExpectInside(const ui::Form& form, const std::string& what, const QRect& area) {
    const QRect frame = Frame(form);
    EXPECT_TRUE(area.contains(frame))
        << what << ": frame " << Describe(frame) << " outside the work area " << Describe(area);
}

// Opens each dialog from the page at each corner of the work area: each one's frame lies inside it.
// placePage puts the page's frame at a point as the test's screen needs it.
inline void CheckDialogsAtCorners(ui::Form& page, const std::vector<Dialog>& dialogs, const QRect& area,
                                  void (*placePage)(ui::Form&, QPoint)) {
    page.Show();
    QApplication::processEvents();
    for (const auto& [corner, position] : Corners(area, Frame(page).size())) {
        for (const Dialog& dialog : dialogs) {
            SCOPED_TRACE(corner + std::string(", ") + dialog.name);
            placePage(page, position);
            ASSERT_EQ(Frame(page).topLeft(), position);
            dialog.open();
            ui::Form* form = dialog.form();
            ASSERT_NE(form, nullptr);
            ASSERT_TRUE(form->Visible());
            ExpectInside(*form, dialog.name, area);
            CloseDialogs();
            page.SetEnabled(true);
        }
    }
}

// The page at each corner of the work area goes to the weight-and-balance page and back: that page lies
// inside the work area, and the page comes back where it stood, to the pixel. placePage puts the page's
// frame at a point as the test's screen needs it.
inline void CheckReturnFromWBAtCorners(const QRect& area, ui::Form& (*page)(), ui::MenuItem& (*toWB)(),
                                       ui::MenuItem& (*back)(), void (*placePage)(ui::Form&, QPoint)) {
    for (size_t i = 0; i < 4; ++i) {
        // The page loaded anew on each visit measures its corners afresh.
        page().Show();
        const auto [corner, position] = Corners(area, Frame(page()).size())[i];
        SCOPED_TRACE(corner);
        placePage(page(), position);
        const QRect before = Frame(page());
        ASSERT_EQ(before.topLeft(), position);
        const QPoint windowBefore = page().Window()->frameGeometry().topLeft();
        toWB().Press();
        ASSERT_TRUE(Form1WB().Visible());
        ExpectInside(Form1WB(), "weight-and-balance page", area);
        back().Press();
        ASSERT_TRUE(page().Visible());
        EXPECT_EQ(Frame(page()).topLeft(), before.topLeft());
        EXPECT_EQ(page().Window()->frameGeometry().topLeft(), windowBefore);
    }
}

// The weight-and-balance page moved by hand (the window system moves its window, as a drag does) to spots
// inside the work area, and then its configuration editor: each time it opens over the page where the
// page stands, on the page's screen. The page's configuration loaded the editor before the moves.
inline void CheckConfigurationEditorOverPageMovedByHand(const QRect& area) {
    Form1WBForm& page = Form1WB();
    page.Show();
    // Placed by the program first, and reported there by the window system, as a page the user drags.
    page.Move(ui::PixelsToTwips(area.left() + 8), ui::PixelsToTwips(area.top() + 8));
    QApplication::processEvents();
    ASSERT_EQ(Frame(page).topLeft(), page.Window()->frameGeometry().topLeft());
    const QSize frame = Frame(page).size();
    const QPoint spots[] = {area.topLeft() + QPoint(area.width() - frame.width() - 16, 60),
                            area.topLeft() + QPoint(24, area.height() - frame.height() - 8),
                            area.topLeft() + QPoint(area.width() / 8, 0)};
    for (const QPoint spot : spots) {
        SCOPED_TRACE(Describe(QRect(spot, frame)));
        const QPoint before = Frame(page).topLeft();
        page.Window()->move(spot);
        QApplication::processEvents();
        const QRect moved = Frame(page);
        ASSERT_NE(moved.topLeft(), before);
        ASSERT_EQ(moved.topLeft(), page.Window()->frameGeometry().topLeft());
        page.mnuWBconfig.Press();
        FormWBconfigForm* editor = ui::FormSlot<FormWBconfigForm>::Peek();
        ASSERT_NE(editor, nullptr);
        ASSERT_TRUE(editor->Visible());
        EXPECT_EQ(Frame(*editor).topLeft(), moved.topLeft()) << "editor " << Describe(Frame(*editor));
        EXPECT_EQ(editor->Screen(), page.Screen());
        ExpectInside(*editor, "configuration editor", area);
        editor->CommandCancel.Press();
        ui::DestroyUnloadedForms();
        ASSERT_TRUE(page.Enabled());
    }
}

} // namespace placement

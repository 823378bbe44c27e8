// Windows on a desktop of two screens of different sizes (the offscreen platform: a large main screen and
// a smaller one on its right, at the scale factor the build gives, QT_SCALE_FACTOR): with a page at each
// corner of the smaller screen, the lookup after a search and every dialog the page opens lie inside that
// screen, and the page comes back to its place after a visit to the weight-and-balance page.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMainWindow>
#include <QScreen>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "airportdb/airport_db.h"
#include "airportdb/db_integrity.h"
#include "airportdb/frm_arpt_db_form.h"
#include "airportdb/frm_db_update_form.h"
#include "base/shared_state.h"
#include "output/form_file_save_form.h"
#include "output/form_print_form.h"
#include "pages/form1l_form.h"
#include "pages/form1t_form.h"
#include "pages/page_output.h"
#include "shell/help_viewer_form.h"
#include "shell/licence_forms_form.h"
#include "shell/page_answers.h"
#include "shell/splash_forms_form.h"
#include "support/private_home.h"
#include "support/service_doubles.h"
#include "support/test_folder.h"
#include "ui/services_qt.h"
#include "weightbalance/form1wb_form.h"
#include "weightbalance/form_wb_config_form.h"
#include "weightbalance/wb_marker_sweep_check.h"
#include "weightbalance/wb_warning_names_check.h"
#include "windows/placement_support.h"

#ifndef VARKEL_SCALE_FACTOR
#define VARKEL_SCALE_FACTOR "1"
#endif

namespace {

using namespace placement;

QScreen* SmallScreen() {
    for (QScreen* screen : QGuiApplication::screens())
        if (screen->name() == QStringLiteral("Small")) return screen;
    return nullptr;
}

QRect SmallWorkArea() {
    return SmallScreen()->availableGeometry();
}

class TwoScreenTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_EQ(QGuiApplication::screens().size(), 2);
        ASSERT_NE(SmallScreen(), nullptr);
        ASSERT_NE(QGuiApplication::primaryScreen(), SmallScreen());
        ResetSharedState();
        SetStartupConstants();
        AppState.AppFolder = folder_.Path();
        AppState.SheetNumber = 1;
        for (const char* name : {AirportDbFileName, RunwayDbFileName, DbIntegrityFileName})
            std::filesystem::copy_file(std::filesystem::path(VARKEL_PROGRAM_DIR) / name, folder_.File(name));
        RegisterPerformancePagesForOutput();
        // The real screen metrics: the point is which screen they measure.
        ui::Services().Screen = &screen_;
    }
    void TearDown() override { UnloadPagesAndDialogs(); }
    // The four corners of the smaller screen's work area for a frame of the given size.
    static std::vector<std::pair<std::string, QPoint>> Corners(QSize frame) {
        return placement::Corners(SmallWorkArea(), frame);
    }
    static void PlacePage(ui::Form& page, QPoint frame) {
        page.Show();
        page.SetLeft(ui::PixelsToTwips(frame.x()));
        page.SetTop(ui::PixelsToTwips(frame.y()));
        QApplication::processEvents();
    }
    static void ExpectInside(const ui::Form& form, const std::string& what) {
        placement::ExpectInside(form, what, SmallWorkArea());
    }
    static void CheckDialogsAtCorners(ui::Form& page, const std::vector<Dialog>& dialogs) {
        placement::CheckDialogsAtCorners(page, dialogs, SmallWorkArea(), PlacePage);
    }
    // The lookup opened from the page and searched: with its runways listed it is as tall as the
    // screen it stands on allows, and no taller.
    void CheckLookupAfterSearchAtCorners(ui::Form& page, ui::MenuItem& fileData) {
        page.Show();
        QApplication::processEvents();
        for (const auto& [corner, position] : Corners(Frame(page).size())) {
            SCOPED_TRACE(corner);
            PlacePage(page, position);
            fileData.Press();
            ASSERT_TRUE(ui::FormSlot<FrmArptDBForm>::IsLoaded());
            FrmArptDBForm& lookup = FrmArptDB();
            ExpectInside(lookup, "lookup");
            lookup.Text1.SetText("DEMO1");
            lookup.CmndFind.Press();
            ASSERT_FALSE(AirportDbState.AirportNotFound);
            ExpectInside(lookup, "lookup after the search");
            // Its report box reaches down near the lower edge of the screen, not past it.
            const QRect box(lookup.RTBox1.Widget()->mapToGlobal(QPoint(0, 0)),
                            lookup.RTBox1.Widget()->size());
            EXPECT_TRUE(SmallWorkArea().contains(box)) << "report box " << Describe(box);
            EXPECT_GT(box.bottom(), SmallWorkArea().bottom() - 100) << "report box " << Describe(box);
            CloseDialogs();
            page.SetEnabled(true);
        }
    }
    // The page at each corner of the smaller screen goes to the weight-and-balance page and back.
    static void CheckReturnFromWBAtCorners(ui::Form& (*page)(), ui::MenuItem& (*toWB)(),
                                           ui::MenuItem& (*back)()) {
        placement::CheckReturnFromWBAtCorners(SmallWorkArea(), page, toWB, back, PlacePage);
    }

    TestFolder folder_;
    ui::TestServices services_;
    ui::QtScreen screen_;
};

TEST_F(TwoScreenTest, TakeoffPageDialogsInsideItsScreen) {
    AppState.CurrentPage = PageName::Takeoff;
    CheckDialogsAtCorners(Form1T(), TakeoffDialogs());
}

TEST_F(TwoScreenTest, LandingAndWeightAndBalanceDialogsInsideTheirScreen) {
    AppState.CurrentPage = PageName::Landing;
    CheckDialogsAtCorners(Form1L(), LandingDialogs());
    UnloadIfLoaded<Form1LForm>();
    AppState.CurrentPage = PageName::WB;
    CheckDialogsAtCorners(Form1WB(), WeightAndBalanceDialogs());
}

TEST_F(TwoScreenTest, LookupAfterASearchInsideTheScreenOfEitherPage) {
    AppState.CurrentPage = PageName::Takeoff;
    CheckLookupAfterSearchAtCorners(Form1T(), Form1T().mnuFileData);
    UnloadIfLoaded<Form1TForm>();
    AppState.CurrentPage = PageName::Landing;
    CheckLookupAfterSearchAtCorners(Form1L(), Form1L().mnuFileData);
}

TEST_F(TwoScreenTest, ConfigurationEditorOverThePageMovedByHandOntoTheSecondScreen) {
    AppState.CurrentPage = PageName::WB;
    CheckConfigurationEditorOverPageMovedByHand(SmallWorkArea());
}

TEST_F(TwoScreenTest, PageComesBackToItsPlaceAfterTheWeightAndBalancePage) {
    AppState.CurrentPage = PageName::Takeoff;
    CheckReturnFromWBAtCorners([]() -> ui::Form& { return Form1T(); },
                               []() -> ui::MenuItem& { return Form1T().mnuWB; },
                               []() -> ui::MenuItem& { return Form1WB().mnuTakeoff; });
    UnloadIfLoaded<Form1TForm>();
    AppState.CurrentPage = PageName::Landing;
    CheckReturnFromWBAtCorners([]() -> ui::Form& { return Form1L(); },
                               []() -> ui::MenuItem& { return Form1L().mnuWB; },
                               []() -> ui::MenuItem& { return Form1WB().mnuLanding; });
}

// At the build's scale factor, the line beside "Warning!" naming every limit exceeded is read whole on the
// page on the smaller screen.
TEST_F(TwoScreenTest, WeightAndBalanceWarningNamesReadWhole) {
    for (const char* name : {"WBconfigNum.txt", "WBconfig01.txt", "WBconfig02.txt", "WBconfig.txt"})
        folder_.CopyDataFile(name);
    AppState.CurrentPage = PageName::WB;
    Form1WBForm& page = Form1WB();
    PlacePage(page, SmallWorkArea().topLeft());
    ExpectInside(page, "weight-and-balance page");
    EnterEveryLimitExceeded(page);
    page.CommandGo1_Click();
    ASSERT_TRUE(page.LabelWarning.Visible());
    ExpectWarningNamesWhole(page);
}

// At the build's scale factor, over loadings whose points fall on the chart's caption, on "Warning!" and
// in the room of the line beside it: every marker is seen on the chart's pixels and none lies on a letter
// of those texts, and the line naming what is out is read whole.
TEST_F(TwoScreenTest, WeightAndBalanceMarkersAreSeenAndOffTheTexts) {
    for (const char* name : {"WBconfigNum.txt", "WBconfig01.txt", "WBconfig02.txt", "WBconfig.txt"})
        folder_.CopyDataFile(name);
    AppState.CurrentPage = PageName::WB;
    Form1WBForm& page = Form1WB();
    PlacePage(page, SmallWorkArea().topLeft());
    auto forget = [this] { services_.MessageBox.Calls.clear(); };
    const std::vector<WBSweepLoading> loadings = SweepLoadings(page, forget, 10, 50);
    EXPECT_GE(loadings.size(), 50u);
    for (const WBSweepLoading& loading : loadings) {
        SCOPED_TRACE(loading.Name());
        EnterSweepLoading(page, loading);
        page.CommandGo1_Click();
        forget();
        ASSERT_TRUE(page.LabelWarning.Visible());
        ExpectMarkersSeenAndOffTheLetters(page);
        ExpectWarningNamesWhole(page);
    }
}

} // namespace

// The screens are the point of these tests: the offscreen platform with a large main screen and a
// smaller one on its right, both with framed windows, whatever platform the environment names.
int main(int argc, char** argv) {
    static const PrivateHome home;
    const QString config =
        QDir::temp().filePath(QStringLiteral("varkel_two_screens_%1.json").arg(::getpid()));
    QFile file(config);
    if (!file.open(QIODevice::WriteOnly)) return 1;
    // Native pixels: scaled, the screens are as large as unscaled ones of 1920 x 1080 and 1024 x 768.
    const double scale = BuiltScaleFactor(VARKEL_SCALE_FACTOR);
    const auto pixels = [scale](int size) { return QString::number(static_cast<int>(size * scale)); };
    file.write(QStringLiteral(R"({"windowFrameMargins": true, "synchronousWindowSystemEvents": true,
        "screens": [{"name": "Large", "x": 0, "y": 0, "width": %1, "height": %2,
                     "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1},
                    {"name": "Small", "x": %1, "y": 0, "width": %3, "height": %4,
                     "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})")
                   .arg(pixels(1920), pixels(1080), pixels(1024), pixels(768))
                   .toUtf8());
    file.close();
    setenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + config.toStdString()).c_str(), 1);
    setenv("QT_SCALE_FACTOR", VARKEL_SCALE_FACTOR, 1);
    int result = 0;
    {
        QApplication app(argc, argv);
        // As the program sets it (see support/qt_test_main.cpp).
        QGuiApplication::setQuitOnLastWindowClosed(false);
        InstallPageRequests();
        ::testing::InitGoogleTest(&argc, argv);
        result = RUN_ALL_TESTS();
    }
    QFile::remove(config);
    return result;
}

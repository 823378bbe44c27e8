// Every window the program places lies inside the work area of a small screen (1024 x 768 on the
// offscreen platform, with window frames): each page at each corner of the screen, then every dialog
// the page opens, and the weight-and-balance page placed where the page it replaces stood.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMainWindow>
#include <QScreen>
#include <cstdlib>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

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
#include "weightbalance/form1wb_form.h"
#include "weightbalance/form_wb_config_form.h"
#include "windows/placement_support.h"

namespace {

using namespace placement;

constexpr int ScreenWidth = 1024, ScreenHeight = 768;

QRect WorkArea() {
    return QGuiApplication::primaryScreen()->availableGeometry();
}

class SmallScreenTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_EQ(QGuiApplication::primaryScreen()->geometry(), QRect(0, 0, ScreenWidth, ScreenHeight));
        ResetSharedState();
        SetStartupConstants();
        AppState.AppFolder = folder_.Path();
        RegisterPerformancePagesForOutput();
        services_.Screen.Width = ScreenWidth * 15;
        services_.Screen.Height = ScreenHeight * 15;
        services_.Screen.WorkAreaHeight = WorkArea().height() * 15;
    }
    void TearDown() override { UnloadPagesAndDialogs(); }
    // The four corners of the work area for a frame of the given size: its frame's top left there.
    static std::vector<std::pair<std::string, QPoint>> Corners(QSize frame) {
        return placement::Corners(WorkArea(), frame);
    }
    static void PlacePage(ui::Form& page, QPoint frame) {
        page.SetLeft(ui::PixelsToTwips(frame.x()));
        page.SetTop(ui::PixelsToTwips(frame.y()));
        page.Show();
        QApplication::processEvents();
    }
    static void ExpectInside(const ui::Form& form, const std::string& what) {
        placement::ExpectInside(form, what, WorkArea());
    }
    static void CheckDialogsAtCorners(ui::Form& page, const std::vector<Dialog>& dialogs) {
        placement::CheckDialogsAtCorners(page, dialogs, WorkArea(), PlacePage);
    }

    TestFolder folder_;
    ui::TestServices services_;
};

TEST_F(SmallScreenTest, TakeoffPageDialogsAtEveryCorner) {
    AppState.CurrentPage = PageName::Takeoff;
    CheckDialogsAtCorners(Form1T(), TakeoffDialogs());
}

TEST_F(SmallScreenTest, LandingPageDialogsAtEveryCorner) {
    AppState.CurrentPage = PageName::Landing;
    CheckDialogsAtCorners(Form1L(), LandingDialogs());
}

TEST_F(SmallScreenTest, WeightAndBalancePageAndItsDialogsAtEveryCorner) {
    AppState.CurrentPage = PageName::WB;
    CheckDialogsAtCorners(Form1WB(), WeightAndBalanceDialogs());
}

TEST_F(SmallScreenTest, WeightAndBalancePageTakesThePlaceOfThePageItReplacesInsideTheScreen) {
    // The wider and taller weight-and-balance page, opened where a page at each corner stood, is moved
    // left and up as far as it must to show whole; where it fits it stands exactly there.
    Form1T().Show();
    QApplication::processEvents();
    for (const auto& [corner, position] : Corners(Frame(Form1T()).size())) {
        SCOPED_TRACE(corner);
        PlacePage(Form1T(), position);
        Form1T().mnuWB.Press();
        ASSERT_TRUE(ui::FormSlot<Form1WBForm>::IsLoaded());
        ExpectInside(Form1WB(), "weight-and-balance page");
        const QRect wb = Frame(Form1WB());
        if (corner == "top left") {
            EXPECT_EQ(wb.topLeft(), position);
        }
        Form1WB().mnuTakeoff.Press();
        ASSERT_TRUE(Form1T().Visible());
    }
}

TEST_F(SmallScreenTest, ConfigurationEditorOverThePageMovedByHand) {
    AppState.CurrentPage = PageName::WB;
    CheckConfigurationEditorOverPageMovedByHand(WorkArea());
}

TEST_F(SmallScreenTest, PagePlacedBeyondTheScreenComesInsideWhole) {
    // Positions from a larger screen: past the right and lower edges, and far beyond both.
    const QRect area = WorkArea();
    for (const QPoint beyond : {QPoint(area.right() - 100, 100), QPoint(100, area.bottom() - 50),
                                QPoint(3000, 2500), QPoint(-500, -400)}) {
        SCOPED_TRACE(Describe(QRect(beyond, QSize())));
        PlacePage(Form1T(), beyond);
        ExpectInside(Form1T(), "takeoff page");
    }
}

} // namespace

// The screen is the point of these tests: the offscreen platform with one 1024 x 768 screen whose
// windows have frames, whatever platform the environment names.
int main(int argc, char** argv) {
    static const PrivateHome home;
    const QString config =
        QDir::temp().filePath(QStringLiteral("varkel_small_screen_%1.json").arg(::getpid()));
    QFile file(config);
    if (!file.open(QIODevice::WriteOnly)) return 1;
    file.write(QStringLiteral(R"({"windowFrameMargins": true, "synchronousWindowSystemEvents": true,
        "screens": [{"name": "Small", "x": 0, "y": 0, "width": %1, "height": %2,
                     "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})")
                   .arg(ScreenWidth)
                   .arg(ScreenHeight)
                   .toUtf8());
    file.close();
    setenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + config.toStdString()).c_str(), 1);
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

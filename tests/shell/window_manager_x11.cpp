// Page positions under a real X server with a window manager that frames its windows (the script
// window_manager_test.sh starts both): switching pages and starting again never moves a page, on any
// screen and at any scale factor, and a page placed above or left of the screen comes back inside it.
#include <QApplication>
#include <QMainWindow>
#include <QScreen>
#include <QTest>
#include <QWindow>
#include <gtest/gtest.h>

#include "airportdb/frm_arpt_db_form.h"
#include "base/file_io.h"
#include "base/numbers.h"
#include "base/settings_file.h"
#include "base/shared_state.h"
#include "output/form_print_form.h"
#include "pages/form1l_form.h"
#include "pages/form1t_form.h"
#include "shell/licence_forms_form.h"
#include "shell/page_settings.h"
#include "shell/splash_forms_form.h"
#include "shell/startup.h"
#include "support/service_doubles.h"
#include "support/test_folder.h"
#include "weightbalance/form1wb_form.h"

namespace {

template <class T> void UnloadIfLoaded() {
    if (T* form = ui::FormSlot<T>::Peek()) form->Unload();
}

// Where the window manager has put the window's frame and its client area, once it has framed it and
// the window has stopped moving.
struct Placed {
    QRect frame, client;
};
// The native window's word, not the widget's: at a scale factor other than 1 the widget may keep the
// position it was given before it was shown.
Placed Settled(const ui::Form& form) {
    const QMainWindow* window = form.Window();
    (void)QTest::qWaitFor(
        [&] {
            return window->isVisible() && window->windowHandle() &&
                   window->windowHandle()->frameGeometry() != window->windowHandle()->geometry();
        },
        30000);
    const QWindow* handle = window->windowHandle();
    // Settled: the same for half a second.
    QRect last;
    int still = 0;
    for (int i = 0; i < 40 && still < 5; ++i) {
        still = last == handle->frameGeometry() ? still + 1 : 0;
        last = handle->frameGeometry();
        QTest::qWait(100);
    }
    return {handle->frameGeometry(), handle->geometry()};
}

// Whether the window's frame comes to stand at place within 30 s (a loaded machine keeps the
// window manager waiting): at a scale factor other than 1, within the pixel that rounding may add.
bool StandsAt(const ui::Form& form, QPoint place) {
    const QMainWindow* window = form.Window();
    return QTest::qWaitFor(
        [&] {
            const QWindow* handle = window->windowHandle();
            return window->isVisible() && handle && handle->frameGeometry() != handle->geometry() &&
                   (handle->framePosition() - place).manhattanLength() <= 2;
        },
        30000);
}

class WindowManagerTest : public ::testing::Test {
  protected:
    void SetUp() override {
        if (QGuiApplication::platformName() != "xcb") GTEST_SKIP() << "needs an X server (platform xcb)";
        // A window manager frames the windows it manages; without one there is nothing to check.
        QMainWindow probe;
        probe.resize(200, 100);
        probe.show();
        const bool framed = QTest::qWaitFor([&] { return probe.frameGeometry() != probe.geometry(); }, 30000);
        probe.hide();
        if (!framed) GTEST_SKIP() << "no window manager frames the windows";
        ResetSharedState();
        SetDecimalSeparator('.');
    }
    void TearDown() override {
        UnloadAll();
        UnloadIfLoaded<FormSplashForm>();
        UnloadIfLoaded<FormLicenceForm>();
        ui::DestroyUnloadedForms();
    }
    static void UnloadAll() {
        UnloadIfLoaded<Form1WBForm>();
        UnloadIfLoaded<Form1TForm>();
        UnloadIfLoaded<Form1LForm>();
        ui::DestroyUnloadedForms();
    }
    // A run in the test's folder from its settings file, up to the page shown.
    void Start() {
        UnloadAll();
        ResetSharedState();
        if (!ReadWholeFile(folder_.File(SettingsFileName))) {
            SettingsImage image = DefaultSettings();
            image.ShowAgreement = false;
            image.CurrentPage = "Takeoff";
            ASSERT_TRUE(WriteFileAtomic(folder_.File(SettingsFileName), SettingsText(image)));
        }
        MainInFolder(folder_.Path());
        FormSplash().Timer1.TimerEvent();
        FormSplash().Timer1.TimerEvent();
    }

    ui::TestServices services;
    TestFolder folder_{{"WBconfigNum.txt", "WBconfig01.txt", "WBconfig02.txt", "WBconfig.txt"}};
};

TEST_F(WindowManagerTest, PagesStayWhereTheyWereOverSwitchesAndARestart) {
    Start();
    ASSERT_TRUE(Form1T().Visible());
    const Placed first = Settled(Form1T());
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    // The frame stands at the place the start gives the page, its title bar on the screen.
    EXPECT_EQ(first.frame.topLeft(), area.topLeft());
    EXPECT_GT(first.client.top(), first.frame.top());

    // Reading a page's position and writing it back leaves the page where it is.
    Form1T().SetTop(Form1T().Top());
    Form1T().SetLeft(Form1T().Left());
    EXPECT_EQ(Settled(Form1T()).frame, first.frame);

    // The pilot moves the page; ten trips to the weight-and-balance page and back leave it there.
    Form1T().Move(3000, 2250, Form1T().Width(), Form1T().Height());
    const Placed moved = Settled(Form1T());
    EXPECT_EQ(moved.frame.topLeft(), QPoint(200, 150));
    for (int trip = 1; trip <= 10; ++trip) {
        SCOPED_TRACE("trip " + std::to_string(trip));
        Form1T().mnuWB.Press();
        ASSERT_TRUE(Form1WB().Visible());
        EXPECT_EQ(Settled(Form1WB()).frame.topLeft(), moved.frame.topLeft());
        Form1WB().mnuTakeoff.Press();
        ASSERT_TRUE(Form1T().Visible());
        const Placed back = Settled(Form1T());
        EXPECT_EQ(back.frame.topLeft(), moved.frame.topLeft());
        EXPECT_EQ(back.client.topLeft() - back.frame.topLeft(),
                  moved.client.topLeft() - moved.frame.topLeft());
    }
    // To the landing page and back: each performance page is shown where it was.
    Form1T().mnuLanding.Press();
    EXPECT_EQ(Settled(Form1L()).frame.topLeft(), first.frame.topLeft());
    Form1L().mnuTakeoff.Press();
    EXPECT_EQ(Settled(Form1T()).frame.topLeft(), moved.frame.topLeft());

    // A restart opens the page where a start opens it, its title bar on the screen.
    Form1T().mnuFileExit.Press();
    Start();
    ASSERT_TRUE(Form1T().Visible());
    EXPECT_EQ(Settled(Form1T()).frame, first.frame);
}

TEST_F(WindowManagerTest, APositionAboveOrLeftOfTheScreenComesBackInside) {
    Start();
    Settled(Form1T());
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    Form1T().SetLeft(-3000);
    Form1T().SetTop(-600);
    const Placed placed = Settled(Form1T());
    EXPECT_EQ(placed.frame.topLeft(), area.topLeft());
    EXPECT_EQ(Form1T().Left(), ui::PixelsToTwips(area.left()));
    EXPECT_EQ(Form1T().Top(), ui::PixelsToTwips(area.top()));
}

TEST_F(WindowManagerTest, PageAtTheLowerRightCornerAndItsDialogsStayWhole) {
    // Placed past the lower right corner (a position from a larger screen), the page comes back whole;
    // Printing Options centred over it and the lookup beside it lie inside the screen with their frames.
    Start();
    Settled(Form1T());
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    Form1T().SetLeft(ui::PixelsToTwips(area.right() - 100));
    Form1T().SetTop(ui::PixelsToTwips(area.bottom() - 60));
    const Placed page = Settled(Form1T());
    EXPECT_TRUE(area.contains(page.frame)) << page.frame.x() << "," << page.frame.y();
    EXPECT_EQ(page.frame.bottomRight(), area.bottomRight());

    Form1T().mnuFilePrint.Press();
    const Placed dialog = Settled(FormPrint());
    EXPECT_TRUE(area.contains(dialog.frame)) << dialog.frame.x() << "," << dialog.frame.y();
    FormPrint().CommandCancel.Press();
    EXPECT_TRUE(Form1T().Enabled());

    Form1T().mnuFileData.Press();
    const Placed lookup = Settled(FrmArptDB());
    EXPECT_TRUE(area.contains(lookup.frame)) << lookup.frame.x() << "," << lookup.frame.y();
    FrmArptDB().CmndCancel.Press();
    EXPECT_TRUE(Form1T().Enabled());
}

TEST_F(WindowManagerTest, PageComesBackToThePixelOnEveryScreen) {
    // The script runs this again on two monitors of different sizes, on three with one starting lower, and
    // at a scale factor of 1.5. On each
    // screen, the page at two places, one of them the lower right corner, goes to the weight-and-balance
    // page (which stays on that screen) and back: it stands where it stood.
    Start();
    ASSERT_TRUE(Form1T().Visible());
    // A first visit: the page takes the least size that the weight-and-balance page sets for it.
    Form1T().mnuWB.Press();
    Settled(Form1WB());
    Form1WB().mnuTakeoff.Press();
    for (QScreen* screen : QGuiApplication::screens()) {
        const QRect area = screen->availableGeometry();
        const QSize frame = Settled(Form1T()).frame.size();
        for (const QPoint place :
             {area.topLeft() + QPoint(37, 23),
              QPoint(area.right() + 1 - frame.width(), area.bottom() + 1 - frame.height())}) {
            SCOPED_TRACE(screen->name().toStdString() + " at " + std::to_string(place.x()) + "," +
                         std::to_string(place.y()));
            Form1T().Move(ui::PixelsToTwips(place.x()), ui::PixelsToTwips(place.y()));
            ASSERT_TRUE(StandsAt(Form1T(), place));
            const Placed before = Settled(Form1T());
            ASSERT_TRUE(area.contains(before.frame));
            // Two visits, each once the place given is forgotten and the window system's word counts: the
            // page that comes back was made anew, placed before it was shown.
            for (int trip = 1; trip <= 2; ++trip) {
                SCOPED_TRACE("trip " + std::to_string(trip));
                QTest::qWait(2500);
                Form1T().mnuWB.Press();
                ASSERT_TRUE(Form1WB().Visible());
                const Placed wb = Settled(Form1WB());
                EXPECT_TRUE(area.contains(wb.frame)) << wb.frame.x() << "," << wb.frame.y();
                Form1WB().mnuTakeoff.Press();
                ASSERT_TRUE(Form1T().Visible());
                EXPECT_TRUE(StandsAt(Form1T(), place));
                const Placed back = Settled(Form1T());
                EXPECT_EQ(back.frame.topLeft(), before.frame.topLeft());
                EXPECT_EQ(back.client.topLeft(), before.client.topLeft());
            }
        }
    }
}

} // namespace

// Windows on desktops of several screens laid out in other ways (the offscreen platform, whose screens the
// test sets and changes while the program runs, at the scale factor the build gives): a screen left of and
// above the main one, three screens with one starting lower, and a screen that goes away while the pages
// stand on it. On each screen a page at each corner comes back to its place to the pixel from the
// weight-and-balance page, and every dialog opened from a page lies inside that page's screen.
#include <QApplication>
#include <QJsonArray>
#include <QJsonObject>
#include <QScreen>
#include <cstdlib>
#include <functional>
#include <gtest/gtest.h>
#include <ostream>
#include <qpa/qplatformnativeinterface.h>
#include <string>
#include <vector>

#include "base/shared_state.h"
#include "pages/form1l_form.h"
#include "pages/form1t_form.h"
#include "pages/page_output.h"
#include "shell/page_answers.h"
#include "support/private_home.h"
#include "support/service_doubles.h"
#include "support/test_folder.h"
#include "ui/services_qt.h"
#include "weightbalance/form1wb_form.h"
#include "windows/placement_support.h"

#ifndef VARKEL_SCALE_FACTOR
#define VARKEL_SCALE_FACTOR "1"
#endif

namespace {

using namespace placement;

// A screen in unscaled pixels, as the user sees the layout; the first of a layout is the main screen.
struct ScreenSpec {
    const char* name;
    QRect geometry;
};

struct Layout {
    const char* name;
    std::vector<ScreenSpec> screens;
    // The screens the pages are put on.
    std::vector<const char*> tried;
};

const Layout Layouts[] = {
    {"left and above",
     {{"Main", {0, 0, 1920, 1080}}, {"Wide", {-2560, 0, 2560, 1440}}, {"FarLeft", {-3840, -200, 1280, 1024}}},
     {"FarLeft", "Wide"}},
    {"three, one lower",
     {{"M1", {0, 0, 1920, 1080}}, {"M2", {1920, 0, 1024, 768}}, {"M3", {2944, 360, 1280, 720}}},
     {"M3", "M2"}},
};

void PrintTo(const Layout& layout, std::ostream* out) {
    *out << layout.name;
}

double Scale() {
    return BuiltScaleFactor(VARKEL_SCALE_FACTOR);
}

// The offscreen platform's screens, given in native pixels: scaled, each is as large as its unscaled
// size, and starts where the native layout has it.
void SetScreens(const std::vector<ScreenSpec>& screens) {
    QJsonArray list;
    const double scale = Scale();
    const auto native = [scale](int value) { return static_cast<int>(value * scale); };
    for (const ScreenSpec& s : screens)
        list.append(QJsonObject{{"name", s.name},
                                {"x", native(s.geometry.x())},
                                {"y", native(s.geometry.y())},
                                {"width", native(s.geometry.width())},
                                {"height", native(s.geometry.height())},
                                {"logicalDpi", 96},
                                {"logicalBaseDpi", 96},
                                {"dpr", 1}});
    const QJsonObject config{
        {"windowFrameMargins", true}, {"synchronousWindowSystemEvents", true}, {"screens", list}};
    QPlatformNativeInterface* native_interface = QGuiApplication::platformNativeInterface();
    ASSERT_NE(native_interface, nullptr);
    using SetConfiguration = void (*)(const QJsonObject&, QPlatformNativeInterface*);
    auto set = reinterpret_cast<SetConfiguration>(
        native_interface->nativeResourceForIntegration("setConfiguration"));
    ASSERT_NE(set, nullptr) << "the offscreen platform sets no screens";
    set(config, native_interface);
    QApplication::processEvents();
    ASSERT_EQ(QGuiApplication::screens().size(), static_cast<qsizetype>(screens.size()));
}

QScreen* ScreenNamed(const char* name) {
    for (QScreen* screen : QGuiApplication::screens())
        if (screen->name() == QLatin1String(name)) return screen;
    return nullptr;
}

void PlacePage(ui::Form& page, QPoint frame) {
    page.Show();
    page.Move(ui::PixelsToTwips(frame.x()), ui::PixelsToTwips(frame.y()));
    QApplication::processEvents();
}

// A frame that lies whole inside the work area of one of the screens there are.
bool InsideAScreen(const QRect& frame) {
    for (QScreen* screen : QGuiApplication::screens())
        if (screen->availableGeometry().contains(frame)) return true;
    return false;
}

// Fresh shared state and the pages' services on the screens given; every form unloaded afterwards.
class ScreensTest : public ::testing::Test {
  protected:
    void Start(const std::vector<ScreenSpec>& screens) {
        SetScreens(screens);
        ResetSharedState();
        SetStartupConstants();
        AppState.AppFolder = folder_.Path();
        AppState.SheetNumber = 1;
        RegisterPerformancePagesForOutput();
        ui::Services().Screen = &screen_;
    }
    void TearDown() override { UnloadPagesAndDialogs(); }

    TestFolder folder_;
    ui::TestServices services_;
    ui::QtScreen screen_;
};

class ScreenLayoutTest : public ScreensTest, public ::testing::WithParamInterface<Layout> {
  protected:
    void SetUp() override { Start(GetParam().screens); }
    static void CheckReturnFromWB(const QRect& area, ui::Form& (*page)(), ui::MenuItem& (*toWB)(),
                                  ui::MenuItem& (*back)()) {
        CheckReturnFromWBAtCorners(area, page, toWB, back, PlacePage);
    }
};

TEST_P(ScreenLayoutTest, PagesComeBackToTheirPlaceAfterTheWeightAndBalancePage) {
    for (const char* name : GetParam().tried) {
        SCOPED_TRACE(name);
        ASSERT_NE(ScreenNamed(name), nullptr);
        const QRect area = ScreenNamed(name)->availableGeometry();
        AppState.CurrentPage = PageName::Takeoff;
        CheckReturnFromWB(
            area, []() -> ui::Form& { return Form1T(); }, []() -> ui::MenuItem& { return Form1T().mnuWB; },
            []() -> ui::MenuItem& { return Form1WB().mnuTakeoff; });
        UnloadIfLoaded<Form1TForm>();
        AppState.CurrentPage = PageName::Landing;
        CheckReturnFromWB(
            area, []() -> ui::Form& { return Form1L(); }, []() -> ui::MenuItem& { return Form1L().mnuWB; },
            []() -> ui::MenuItem& { return Form1WB().mnuLanding; });
        UnloadIfLoaded<Form1LForm>();
    }
}

TEST_P(ScreenLayoutTest, DialogsInsideTheScreenOfTheirPage) {
    for (const char* name : GetParam().tried) {
        SCOPED_TRACE(name);
        const QRect area = ScreenNamed(name)->availableGeometry();
        AppState.CurrentPage = PageName::Takeoff;
        CheckDialogsAtCorners(Form1T(), TakeoffDialogs(), area, PlacePage);
        UnloadIfLoaded<Form1TForm>();
        AppState.CurrentPage = PageName::Landing;
        CheckDialogsAtCorners(Form1L(), LandingDialogs(), area, PlacePage);
        UnloadIfLoaded<Form1LForm>();
        AppState.CurrentPage = PageName::WB;
        CheckDialogsAtCorners(Form1WB(), WeightAndBalanceDialogs(), area, PlacePage);
        UnloadIfLoaded<Form1WBForm>();
    }
}

// The weight-and-balance page reached from a page low on the lower screen, then its configuration editor:
// the page stands where the page it replaced stood, and the editor on the same screen.
TEST_P(ScreenLayoutTest, ConfigurationEditorOnTheScreenOfTheWeightAndBalancePage) {
    for (const char* name : GetParam().tried) {
        SCOPED_TRACE(name);
        const QRect area = ScreenNamed(name)->availableGeometry();
        AppState.CurrentPage = PageName::Takeoff;
        PlacePage(Form1T(), area.topLeft() + QPoint(area.width() / 4, 29));
        const QPoint place = Frame(Form1T()).topLeft();
        ASSERT_EQ(place.y(), area.top() + 29);
        Form1T().mnuWB.Press();
        ASSERT_TRUE(Form1WB().Visible());
        ExpectInside(Form1WB(), "weight-and-balance page", area);
        // It fits there: the place the takeoff page had, or as near as the screen lets it stand.
        EXPECT_EQ(Frame(Form1WB()).top(), std::min(place.y(), area.bottom() + 1 - Frame(Form1WB()).height()));
        Form1WB().mnuWBconfig.Press();
        ASSERT_TRUE(ui::FormSlot<FormWBconfigForm>::IsLoaded());
        ExpectInside(*ui::FormSlot<FormWBconfigForm>::Peek(), "configuration editor", area);
        CloseDialogs();
        Form1WB().SetEnabled(true);
        Form1WB().mnuTakeoff.Press();
        ASSERT_TRUE(Form1T().Visible());
        EXPECT_EQ(Frame(Form1T()).topLeft(), place);
        UnloadIfLoaded<Form1TForm>();
        UnloadIfLoaded<Form1LForm>();
    }
}

TEST_P(ScreenLayoutTest, ConfigurationEditorOverThePageMovedByHand) {
    AppState.CurrentPage = PageName::WB;
    for (const char* name : GetParam().tried) {
        SCOPED_TRACE(name);
        CheckConfigurationEditorOverPageMovedByHand(ScreenNamed(name)->availableGeometry());
    }
}

INSTANTIATE_TEST_SUITE_P(Layouts, ScreenLayoutTest, ::testing::ValuesIn(Layouts),
                         [](const ::testing::TestParamInfo<Layout>& info) {
                             return info.index == 0 ? std::string("LeftAndAbove")
                                                    : std::string("ThreeOneLower");
                         });

// A screen goes away while windows of the program stand on it (the three screens, one lower).
class ScreenGoingAwayTest : public ScreensTest {
  protected:
    void SetUp() override { Start(Layouts[1].screens); }
    // The three screens but the one named.
    static void RemoveScreen(const char* gone) {
        std::vector<ScreenSpec> left;
        for (const ScreenSpec& s : Layouts[1].screens)
            if (std::string(s.name) != gone) left.push_back(s);
        SetScreens(left);
        QApplication::processEvents();
    }
    // The page in front, the page hidden behind it and the weight-and-balance page each stand whole on a
    // screen that is left, and a page still comes back to its (new) place from the weight-and-balance page.
    static void CheckPagesComeOntoAScreenLeft(const char* gone) {
        const QRect area = ScreenNamed(gone)->availableGeometry();
        // The landing page hidden at one corner, the takeoff page in front at another.
        AppState.CurrentPage = PageName::Landing;
        PlacePage(Form1L(), Corners(area, Frame(Form1L()).size())[3].second);
        Form1L().mnuTakeoff.Press();
        ASSERT_TRUE(Form1T().Visible());
        PlacePage(Form1T(), Corners(area, Frame(Form1T()).size())[1].second);
        RemoveScreen(gone);
        EXPECT_TRUE(InsideAScreen(Frame(Form1T()))) << "takeoff page " << Describe(Frame(Form1T()));
        EXPECT_TRUE(InsideAScreen(Frame(Form1L()))) << "hidden landing page " << Describe(Frame(Form1L()));
        Form1T().mnuLanding.Press();
        ASSERT_TRUE(Form1L().Visible());
        EXPECT_TRUE(InsideAScreen(Frame(Form1L()))) << "landing page " << Describe(Frame(Form1L()));
        const QPoint before = Frame(Form1L()).topLeft();
        Form1L().mnuWB.Press();
        ASSERT_TRUE(Form1WB().Visible());
        EXPECT_TRUE(InsideAScreen(Frame(Form1WB()))) << "weight-and-balance page";
        Form1WB().mnuLanding.Press();
        ASSERT_TRUE(Form1L().Visible());
        EXPECT_EQ(Frame(Form1L()).topLeft(), before);
    }
};

TEST_F(ScreenGoingAwayTest, PagesOnTheLowerScreenComeOntoOneThatIsLeft) {
    CheckPagesComeOntoAScreenLeft("M3");
}

TEST_F(ScreenGoingAwayTest, PagesOnTheMiddleScreenComeOntoOneThatIsLeft) {
    CheckPagesComeOntoAScreenLeft("M2");
}

// The weight-and-balance page on a screen that goes away while it is in front: it and then its
// configuration editor stand whole on a screen that is left.
TEST_F(ScreenGoingAwayTest, WeightAndBalancePageOnAScreenThatGoesAway) {
    AppState.CurrentPage = PageName::WB;
    PlacePage(Form1WB(), ScreenNamed("M3")->availableGeometry().topLeft());
    RemoveScreen("M3");
    EXPECT_TRUE(InsideAScreen(Frame(Form1WB()))) << "weight-and-balance page " << Describe(Frame(Form1WB()));
    Form1WB().mnuWBconfig.Press();
    ASSERT_TRUE(ui::FormSlot<FormWBconfigForm>::IsLoaded());
    EXPECT_TRUE(InsideAScreen(Frame(*ui::FormSlot<FormWBconfigForm>::Peek()))) << "configuration editor";
    EXPECT_EQ(Frame(*ui::FormSlot<FormWBconfigForm>::Peek()).topLeft(), Frame(Form1WB()).topLeft());
}

} // namespace

// The offscreen platform, whatever platform the environment names; the tests set its screens.
int main(int argc, char** argv) {
    static const PrivateHome home;
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    setenv("QT_SCALE_FACTOR", VARKEL_SCALE_FACTOR, 1);
    QApplication app(argc, argv);
    // As the program sets it (see support/qt_test_main.cpp).
    QGuiApplication::setQuitOnLastWindowClosed(false);
    InstallPageRequests();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}

// The weight-and-balance page's load, layout, keys and scroll bar on the offscreen platform.
#include <QClipboard>
#include <QTest>
#include <filesystem>

#include "wb_form_support.h"
#include "weightbalance/form_wb_config_form.h"
#include "weightbalance/wb_config_files.h"

namespace {

class WBPageLayoutTest : public WBPageTest {
  protected:
    // Puts other counts into the active file before the page is loaded.
    void SetCounts(int seats, int baggs) {
        std::vector<std::string> lines = SplitLines(*ReadWholeFile(Path("WBconfig01.txt")));
        lines[WBconfigLine::NumSeats - 1] = std::to_string(seats);
        lines[WBconfigLine::NumBaggs - 1] = std::to_string(baggs);
        std::string text;
        for (const std::string& line : lines)
            text += line + "\r\n";
        Write("WBconfig01.txt", text);
    }
    static int Shown(int twips) { return ui::PixelsToTwips(ui::TwipsToPixels(twips)); }
};

TEST_F(WBPageLayoutTest, LoadPlacesThePageAndLaysItOutForTheCounts) {
    AppState.FormTop = 1500;
    AppState.FormLeft = 3000;
    // Neither the picture nor anything else missing stops the load.
    std::filesystem::remove(Path("BrenholtSplash.jpg"));
    Form1WBForm& page = Form1WB();
    EXPECT_EQ(page.Top(), 1500);
    EXPECT_EQ(page.Left(), 3000);
    EXPECT_EQ(page.Width(), Shown(11800));
    EXPECT_EQ(page.Height(), Shown(10000));
    EXPECT_EQ(page.Caption(), "Weight & Balance" + AppState.TitleSuffix[1]);
    EXPECT_FALSE(page.Picture.HasPicture());
    EXPECT_EQ(AppState.MinFormWidth, 10000);
    EXPECT_EQ(AppState.MinFormHeight, 10000);
    EXPECT_EQ(page.FrameCGenv1.Left(), Shown(4100));
    EXPECT_EQ(page.FrameCGenv1.Width(), 5740);
    EXPECT_EQ(page.FrameCGenv1.Height(), 6475);
    EXPECT_EQ(page.FrameWeights1.Left(), Shown(7490));
    EXPECT_EQ(page.FrameFuel1.Top(), Shown(6625));
    EXPECT_EQ(page.Command170All.Top(), Shown(8205));
    EXPECT_EQ(page.CommandGo1.Left(), Shown(10200));
    EXPECT_EQ(page.FrameLoad1.Height(), Shown(333 * 18 + 300));
    EXPECT_EQ(page.FrameBags1.Top(), Shown(333 * 18 + 300 + 70));
    EXPECT_EQ(page.LabelFuel1.Caption(), "Wing (2898 lb)");
    EXPECT_FALSE(page.VScroll1.Visible());
    EXPECT_EQ(page.ContentHeight(), 9250);
    // After the load: no result, the markers parked beyond the frame, dashes in the legend.
    for (ui::TextBox* box : {&page.TextRmpW, &page.TextTOW, &page.TextLndW, &page.TextZFW})
        EXPECT_EQ(box->Text(), "");
    EXPECT_FALSE(page.LabelWarning.Visible());
    EXPECT_GT(page.Image2.Left() + page.Image2.Width() / 2, page.FrameCGenv1.Width());
    EXPECT_EQ(page.LabelLegend1.Caption(), "Takoff Weight           -  %MAC");

    // The picture is loaded when it is there.
    page.Unload();
    ui::DestroyUnloadedForms();
    std::filesystem::copy_file(std::string(VARKEL_SOURCE_DIR) + "/data/BrenholtSplash.jpg",
                               Path("BrenholtSplash.jpg"));
    EXPECT_TRUE(Form1WB().Picture.HasPicture());
}

TEST_F(WBPageLayoutTest, ManyStationsGiveTheScrollBarThatMovesTheContent) {
    SetCounts(24, 10);
    Form1WBForm& page = Form1WB();
    ShowActive(page);
    EXPECT_EQ(page.ContentHeight(), 12262);
    ASSERT_TRUE(page.VScroll1.Visible());
    // Laid out while the page was still hidden, the bar stands at the right edge, clear of the stations.
    EXPECT_GE(page.VScroll1.Left(), page.CommandGo1.Left() + page.CommandGo1.Width());
    EXPECT_LE(page.VScroll1.Left() + page.VScroll1.Width(), page.ScaleWidth());
    EXPECT_EQ(page.VScroll1.Max(), 2262);
    EXPECT_EQ(page.VScroll1.Min(), 0);
    EXPECT_EQ(page.VScroll1.SmallChange(), 100);
    EXPECT_EQ(page.VScroll1.LargeChange(), 1000);
    EXPECT_TRUE(page.TextSeat1(24).Visible() && page.TextBagg1(10).Visible());
    // The first change allows 800 more and moves the content frame up by the bar's value.
    page.VScroll1.SetValue(1500);
    EXPECT_EQ(page.VScroll1.Max(), 3062);
    EXPECT_EQ(page.Frame1.Top(), -1500);
    // At the bar's end the last baggage row is within the page.
    page.VScroll1.SetValue(page.VScroll1.Max());
    EXPECT_LE(page.Frame1.Top() + page.FrameBags1.Top() + page.FrameBags1.Height(), 10000 - 750);

    // A box that takes the focus below or above the part shown brings the bar along.
    auto shown = [&page](ui::Control& frame, ui::TextBox& box) {
        const int top = page.Frame1.Top() + frame.Top() + box.Top();
        return top >= 0 && top + box.Height() <= page.ScaleHeight();
    };
    page.VScroll1.SetValue(0);
    page.TextBagg1(9).SetFocus();
    QTest::keyClick(page.TextBagg1(9).Widget(), Qt::Key_Return);
    ASSERT_TRUE(page.TextBagg1(10).HasFocus());
    EXPECT_TRUE(shown(page.FrameBags1, page.TextBagg1(10)));
    EXPECT_NEAR(page.Frame1.Top(), -page.VScroll1.Value(), 15);
    EXPECT_EQ(page.TextBagg1(10).SelLength(), 1);
    page.TextSeat1(2).SetFocus();
    QTest::keyClick(page.TextSeat1(2).Widget(), Qt::Key_Up);
    ASSERT_TRUE(page.TextSeat1(1).HasFocus());
    EXPECT_TRUE(shown(page.FrameLoad1, page.TextSeat1(1)));
    EXPECT_EQ(page.VScroll1.Value(), 0);
}

TEST_F(WBPageLayoutTest, RowsBeyondTheCountsAreHiddenAndKeepTheirTexts) {
    Form1WBForm& page = Form1WB();
    page.TextSeat1(20).SetText("77");
    EXPECT_FALSE(page.TextSeat1(20).Visible());
    // Laid out again for more stations, then fewer: the row shows, then hides, keeping its text.
    WBData.NumSeats = 21;
    page.MakeWBFormsMedium();
    EXPECT_TRUE(page.TextSeat1(20).Visible());
    WBData.NumSeats = 2;
    WBData.NumBaggs = 1;
    page.MakeWBFormsMedium();
    EXPECT_FALSE(page.TextSeat1(3).Visible());
    EXPECT_FALSE(page.TextBagg1(2).Visible());
    EXPECT_EQ(page.TextSeat1(20).Text(), "77");
    // A maximized page is not laid out again.
    ShowActive(page);
    page.SetWindowState(ui::WindowState::Maximized);
    WBData.NumSeats = 24;
    page.MakeWBFormsMedium();
    EXPECT_FALSE(page.TextSeat1(3).Visible());
}

TEST_F(WBPageLayoutTest, KeysOfTheEntryBoxes) {
    Form1WBForm& page = Form1WB();
    ShowActive(page);
    struct Typed {
        ui::TextBox* box;
        const char* keys;
        const char* text;
    } typed[] = {
        {&page.TextSeat1(1), "17.0,+a", "170"}, {&page.TextSeat1(6), "-5:;", "-5:;"},
        {&page.TextSeat1(7), "-5", "5"},        {&page.TextBagg1(6), "-1", "-1"},
        {&page.TextBagg1(1), "-1", "1"},        {&page.TextFuel1, "-12:34", "12:34"},
    };
    for (const Typed& t : typed) {
        t.box->SetText("");
        t.box->SetFocus();
        QTest::keyClicks(t.box->Widget(), t.keys);
        EXPECT_EQ(t.box->Text(), t.text) << t.keys;
    }
    // Ctrl+V pastes as if the clipboard's text were typed: text with a key the box refuses is refused whole.
    QGuiApplication::clipboard()->setText(QStringLiteral("17.5"));
    page.TextSeat1(1).SetFocus();
    QTest::keyClick(page.TextSeat1(1).Widget(), Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(page.TextSeat1(1).Text(), "170");
    QGuiApplication::clipboard()->setText(QStringLiteral("175"));
    page.TextSeat1(1).SelectAll();
    QTest::keyClick(page.TextSeat1(1).Widget(), Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(page.TextSeat1(1).Text(), "175");

    // The focus selects the whole text, so typing replaces it.
    page.TextSeat1(2).SetText("250");
    page.TextSeat1(2).SetFocus();
    EXPECT_EQ(page.TextSeat1(2).SelLength(), 3);
    QTest::keyClicks(page.TextSeat1(2).Widget(), "9");
    EXPECT_EQ(page.TextSeat1(2).Text(), "9");

    struct Move {
        ui::TextBox* from;
        Qt::Key key;
        ui::Control* to;
    } moves[] = {
        {&page.TextSeat1(18), Qt::Key_Return, &page.TextBagg1(1)},
        {&page.TextBagg1(3), Qt::Key_Return, &page.TextFuel1},
        {&page.TextFuel5, Qt::Key_Return, &page.CommandGo1},
        {&page.TextSeat1(1), Qt::Key_Up, &page.TextSeat1(1)},
        {&page.TextFuel5, Qt::Key_Down, &page.TextFuel5},
        {&page.TextBagg1(1), Qt::Key_Up, &page.TextSeat1(18)},
        {&page.TextFuel1, Qt::Key_Up, &page.TextBagg1(3)},
        {&page.TextSeat1(4), Qt::Key_Down, &page.TextSeat1(5)},
    };
    for (const Move& m : moves) {
        m.from->SetFocus();
        QTest::keyClick(m.from->Widget(), m.key);
        EXPECT_TRUE(m.to->HasFocus()) << m.key;
    }
    // The counts changed since the layout (Enter in the editor): a move to a hidden box is skipped.
    WBData.NumSeats = 20;
    page.TextSeat1(18).SetFocus();
    QTest::keyClick(page.TextSeat1(18).Widget(), Qt::Key_Return);
    EXPECT_TRUE(page.TextSeat1(18).HasFocus());
    QTest::keyClick(page.TextSeat1(18).Widget(), Qt::Key_Down);
    EXPECT_TRUE(page.TextSeat1(18).HasFocus());
}

TEST_F(WBPageLayoutTest, ACloseRequestWhileTheEditorServesThePageIsIgnored) {
    Form1WBForm& page = Form1WB();
    ShowActive(page);
    page.mnuWBconfig.Press();
    page.Window()->close();
    EXPECT_TRUE(Form1WBIsLoaded());
    EXPECT_EQ(services.ProgramEnd.EndCalls, 0);
    FormWBconfig().CommandCancel.Press();
    // Without the editor, closing the page with no performance page visible ends the program and writes
    // no file.
    const std::string before = *ReadWholeFile(Path("WBconfig01.txt"));
    page.TextSeat1(2).SetText("99");
    page.Window()->close();
    EXPECT_FALSE(Form1WBIsLoaded());
    EXPECT_EQ(services.ProgramEnd.EndCalls, 1);
    EXPECT_EQ(*ReadWholeFile(Path("WBconfig01.txt")), before);
}

} // namespace

// Tab and the mouse on both performance pages: Tab stops only at controls the user can see, never at
// the result boxes; a click into a box selects its text as Tab and Enter do, and a second click places
// the caret.
#include <QLineEdit>

#include "page_form_support.h"

namespace {

using PageTabClickTest = PageFormTest;

// The controls Tab stops at, from the focused one on, until it comes back (at most `limit` stops).
std::vector<QWidget*> TabStopsFrom(QWidget* start, int limit = 60) {
    std::vector<QWidget*> stops;
    for (int i = 0; i < limit; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QWidget* now = QApplication::focusWidget();
        if (!now || now == start) break;
        stops.push_back(now);
    }
    return stops;
}

bool Contains(const std::vector<QWidget*>& stops, const ui::Control& control) {
    return std::find(stops.begin(), stops.end(), control.Widget()) != stops.end();
}

TEST_F(PageTabClickTest, TabPassesOverTheClosedObstacleBoxesAndTheResultBoxes) {
    Form1TForm& page = Form1T();
    ShowActive(page);
    for (const bool open : {false, true}) {
        SCOPED_TRACE(open ? "SID frame open" : "Neither");
        (open ? page.CommandSid : page.CommandNone).Press();
        page.Text1(8).SetFocus();
        QTest::keyClick(page.Text1(8).Widget(), Qt::Key_Tab);
        EXPECT_TRUE(page.Text1(13).HasFocus());
        page.Text1(1).SetFocus();
        const std::vector<QWidget*> stops = TabStopsFrom(page.Text1(1).Widget());
        EXPECT_EQ(Contains(stops, page.Text1(9)), open);
        EXPECT_EQ(Contains(stops, page.Text1(10)), open);
        EXPECT_FALSE(Contains(stops, page.TextOutputA));
        EXPECT_FALSE(Contains(stops, page.TextOutputB));
        EXPECT_FALSE(Contains(stops, page.Text1(11)));
        EXPECT_TRUE(Contains(stops, page.CommandNone));
        EXPECT_TRUE(Contains(stops, page.TextInfo(1)));
        // From the airport name Tab goes round to box 1, past the result boxes.
        page.TextInfo(1).SetFocus();
        QTest::keyClick(page.TextInfo(1).Widget(), Qt::Key_Tab);
        EXPECT_TRUE(page.Text1(1).HasFocus());
    }
    // Hidden outside the closed frame, the boxes still take the focus when they are given it.
    page.CommandNone.Press();
    page.Text1(9).SetFocus();
    EXPECT_TRUE(page.Text1(9).HasFocus());
    // The result boxes still take a click, to select and copy from them.
    EXPECT_TRUE(page.TextOutputA.Widget()->focusPolicy() & Qt::ClickFocus);

    Form1LForm& landing = Form1L();
    ShowActive(landing);
    landing.TextInfo(1).SetFocus();
    QTest::keyClick(landing.TextInfo(1).Widget(), Qt::Key_Tab);
    EXPECT_TRUE(landing.Text1(1).HasFocus());
    landing.Text1(1).SetFocus();
    const std::vector<QWidget*> stops = TabStopsFrom(landing.Text1(1).Widget());
    EXPECT_TRUE(Contains(stops, landing.Text1(9)));
    EXPECT_FALSE(Contains(stops, landing.TextOutputA));
    EXPECT_FALSE(Contains(stops, landing.TextOutputB));
}

TEST_F(PageTabClickTest, AClickSelectsTheWholeTextAndASecondClickPlacesTheCaret) {
    Form1TForm& takeoff = Form1T();
    Form1LForm& landing = Form1L();
    struct Case {
        ui::Form* page;
        ui::TextBox* box;
        ui::TextBox* other;
    } cases[] = {{&takeoff, &takeoff.Text1(3), &takeoff.Text1(1)},
                 {&takeoff, &takeoff.Text1(13), &takeoff.Text1(3)},
                 {&landing, &landing.Text1(9), &landing.Text1(1)}};
    for (const Case& c : cases) {
        ShowActive(*c.page);
        c.box->SetText("5500");
        c.other->SetFocus();
        QWidget* box = c.box->Widget();
        const QPoint inside(box->width() / 2, box->height() / 2);
        QTest::mousePress(box, Qt::LeftButton, {}, inside);
        ASSERT_TRUE(c.box->HasFocus());
        EXPECT_EQ(c.box->SelStart(), 0);
        EXPECT_EQ(c.box->SelLength(), 4);
        // A hand that shakes a little while it clicks keeps the whole text selected.
        const QPointF shaken(inside + QPoint(2, 1));
        QMouseEvent shake(QEvent::MouseMove, shaken, box->mapToGlobal(shaken), Qt::NoButton, Qt::LeftButton,
                          Qt::NoModifier);
        QApplication::sendEvent(box, &shake);
        QTest::mouseRelease(box, Qt::LeftButton, {}, inside);
        EXPECT_EQ(c.box->SelLength(), 4);
        // Typing replaces the whole text.
        QTest::keyClicks(box, "2000");
        EXPECT_EQ(c.box->Text(), "2000");

        // A second click into the focused box places the caret and selects nothing.
        c.box->SelectAll();
        QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(3, box->height() / 2));
        EXPECT_EQ(c.box->SelLength(), 0);
    }
    // A press that drags selects what it dragged over, from where it was pressed.
    ui::TextBox& box = takeoff.Text1(3);
    ShowActive(takeoff);
    box.SetText("123456");
    takeoff.Text1(1).SetFocus();
    auto* edit = qobject_cast<QLineEdit*>(box.Widget());
    ASSERT_NE(edit, nullptr);
    const int y = edit->height() / 2;
    const QPoint to(4 + edit->fontMetrics().horizontalAdvance("123"), y);
    QTest::mousePress(edit, Qt::LeftButton, {}, QPoint(2, y));
    QMouseEvent move(QEvent::MouseMove, QPointF(to), edit->mapToGlobal(QPointF(to)), Qt::NoButton,
                     Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(edit, &move);
    QTest::mouseRelease(edit, Qt::LeftButton, {}, to);
    EXPECT_EQ(box.SelStart(), 0);
    EXPECT_GT(box.SelLength(), 0);
    EXPECT_LT(box.SelLength(), 6);
}

} // namespace

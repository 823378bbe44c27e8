// The weight hand-over from the weight-and-balance page to the performance pages.
#include "weightbalance/wb_handover.h"

#include <gtest/gtest.h>

namespace {

// Each case runs TakeTransferWeight and then HandOverTexts on one record. After a Go the hand-over
// takes the rounded takeoff or landing weight, depending on toTakeoff: 21345.5 gives 21346 and
// 17334.2 gives 17334. Without a Go the last hand-over is kept (and rounded) only while the
// loading still equals handedWith; otherwise it drops to 0.
TEST(WBHandOver, TransferWeightAndBoxTextsOverTheVisits) {
    struct Case {
        const char* what;
        bool resultShown, toTakeoff;
        double takeoff, landing; // the page's weights (results of a Go, or the load's maximum weights)
        double transferBefore;
        const char* handedWith; // the loading of the last hand-over
        const char* loading;    // the loading on the page at the switch
        // Only sheet 1 gets box texts; sheet 2 still rounds the transfer weight but gets empty
        // texts.
        int16_t sheet;
        double transferAfter;
        WBHandOverTexts texts;
    } cases[] = {
        {"first visit without Go", false, true, 23500, 19500, 0, "", "A", 1, 0, {}},
        {"Go, then Landing", true, false, 21345.5, 17334.2, 0, "", "A", 1, 17334, {true, "21346", "17334"}},
        {"Go, then Takeoff", true, true, 21345.5, 17334.2, 0, "", "A", 1, 21346, {true, "21346", "17334"}},
        {"later visit without Go, then Takeoff",
         false,
         true,
         23500,
         19500,
         21346,
         "A",
         "A",
         1,
         21346,
         {true, "21346", "19500"}},
        {"a visit on another loading without Go: the last hand-over is withdrawn, nothing written",
         false,
         false,
         23500,
         19500,
         17334,
         "A",
         "B",
         1,
         0,
         {}},
        {"sheet 2: rounded, nothing written", true, true, 21345.5, 17334.2, 0, "", "A", 2, 21346, {}},
        {"a handed weight of a half pound rounds up",
         false,
         true,
         23500,
         19500,
         20000.5,
         "A",
         "A",
         1,
         20001,
         {true, "20001", "19500"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        WBResultsRecord results;
        results.TakeoffWeight[1] = c.takeoff;
        results.LandingWeight[1] = c.landing;
        results.TransferWeight = c.transferBefore;
        results.TransferLoading = c.handedWith;
        // TakeTransferWeight changes results in place, and HandOverTexts reads that changed
        // record, so the texts depend on this call coming first.
        TakeTransferWeight(c.resultShown, c.toTakeoff, c.loading, results);
        // In the later-visit case the takeoff text shows the kept 21346, not the page's 23500,
        // while the landing text shows the page's 19500.
        EXPECT_EQ(HandOverTexts(c.toTakeoff, results, c.sheet), c.texts);
        EXPECT_EQ(results.TransferWeight, c.transferAfter);
    }
}

// The loading's text tells apart every box and label, and the configuration.
TEST(WBHandOver, TheLoadingOfAHandOverTellsEveryBoxApart) {
    WBPageTexts texts;
    // The base is the loading text for sheet 1 with every page text empty.
    const std::string base = HandOverLoading(1, texts);
    EXPECT_NE(HandOverLoading(2, texts), base);
    for (std::string* text :
         {&texts.SeatBox[1], &texts.SeatBox[WBSeatRows], &texts.SeatLabel[3], &texts.BaggBox[1],
          &texts.BaggLabel[1], &texts.FuelBox[5], &texts.BOWBox, &texts.BOWarmBox}) {
        *text = "1";
        // Each text is set to "1" on its own and then emptied again, so every comparison is
        // against the same base and a change is traced to that one box or label.
        EXPECT_NE(HandOverLoading(1, texts), base);
        *text = "";
    }
    // Emptying every text again must give the base back, so the loading text depends only on the
    // current texts.
    EXPECT_EQ(HandOverLoading(1, texts), base);
}

} // namespace

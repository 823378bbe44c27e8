// The weight hand-over from the weight-and-balance page to the performance pages.
#include "weightbalance/wb_handover.h"

#include <gtest/gtest.h>

namespace {

TEST(WBHandOver, TransferWeightAndBoxTextsOverTheVisits) {
    struct Case {
        const char* what;
        bool resultShown, toTakeoff;
        double takeoff, landing; // the page's weights (results of a Go, or the load's maximum weights)
        double transferBefore;
        int16_t sheet;
        double transferAfter;
        WBHandOverTexts texts;
    } cases[] = {
        {"first visit without Go", false, true, 23500, 19500, 0, 1, 0, {}},
        {"Go, then Landing", true, false, 21345.5, 17334.2, 0, 1, 17334, {true, "21346", "17334"}},
        {"Go, then Takeoff", true, true, 21345.5, 17334.2, 0, 1, 21346, {true, "21346", "17334"}},
        {"later visit without Go, then Takeoff",
         false,
         true,
         23500,
         19500,
         21346,
         1,
         21346,
         {true, "21346", "19500"}},
        {"configuration chosen after Go: boxes empty, results stay",
         false,
         false,
         21632.4,
         17334.6,
         17334,
         1,
         17334,
         {true, "21632", "17334"}},
        {"sheet 2: rounded, nothing written", true, true, 21345.5, 17334.2, 0, 2, 21346, {}},
        {"a handed weight of a half pound rounds up",
         false,
         true,
         23500,
         19500,
         20000.5,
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
        TakeTransferWeight(c.resultShown, c.toTakeoff, results);
        EXPECT_EQ(HandOverTexts(c.toTakeoff, results, c.sheet), c.texts);
        EXPECT_EQ(results.TransferWeight, c.transferAfter);
    }
}

} // namespace

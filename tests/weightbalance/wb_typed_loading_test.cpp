// The loading typed on a visit of the weight-and-balance page: only boxes that differ from the file's.
#include "weightbalance/wb_typed_loading.h"

#include <gtest/gtest.h>

namespace {

TEST(WBTypedLoading, OnlyBoxesThatDifferFromTheFileAreTheUsersAndOnlyTheyReplaceALoading) {
    WBPageTexts fromFile;
    fromFile.SeatBox[2] = "170";
    fromFile.BaggBox[3] = "300";
    fromFile.FuelBox[1] = "2898";
    WBPageTexts shown = fromFile;
    shown.SeatBox[2] = "185";  // typed over a value
    shown.SeatBox[20] = "170"; // typed into a box the file left blank
    shown.FuelBox[1] = "";     // emptied by the user: that too is the user's
    shown.SeatLabel[2] = "Renamed";

    const WBTypedLoading typed = TypedWBLoading(shown, fromFile);
    EXPECT_EQ(typed.SeatBox[2], "185");
    EXPECT_EQ(typed.SeatBox[20], "170");
    EXPECT_EQ(typed.FuelBox[1], "");
    EXPECT_EQ(typed.SeatBox[3], std::nullopt);
    EXPECT_EQ(typed.BaggBox[3], std::nullopt);

    // Over a file read later, the untyped boxes keep the file's loading, the blank ones of a file that
    // could not be read included.
    WBPageTexts later;
    later.SeatBox[3] = "190";
    later.BaggBox[3] = "250";
    later.FuelBox[2] = "3000";
    ApplyTypedWBLoading(typed, later);
    EXPECT_EQ(later.SeatBox[2], "185");
    EXPECT_EQ(later.SeatBox[3], "190");
    EXPECT_EQ(later.SeatBox[20], "170");
    EXPECT_EQ(later.BaggBox[3], "250");
    EXPECT_EQ(later.FuelBox[1], "");
    EXPECT_EQ(later.FuelBox[2], "3000");

    // Nothing typed: nothing replaces anything.
    EXPECT_EQ(TypedWBLoading(fromFile, fromFile), WBTypedLoading{});
}

} // namespace

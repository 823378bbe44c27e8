// The checks and texts of the weight-and-balance page.
#include "weightbalance/wb_checks.h"

#include <algorithm>

#include "base/numbers.h"

namespace {

// Entry k is the message for fuel box k, the number CheckFuelEntries returns; entry 0 is never
// shown and only lets box numbers index the array directly.
constexpr const char* FuelMessages[] = {
    "",
    "Please Correct Fuel amount! (2898 lbs Max.)",
    "Please Correct Fuselage Fuel (5012 lbs Max.)",
    "Please Correct Taxi Fuel",
    "Please Correct Wing Fuel-Landing",
    "Please Correct Fuselage Fuel-Landing",
};

// These maxima are also written out in messages 1 and 2 above, so a change here must be made in
// the message text as well.
constexpr double MaxWingFuel = 2898;
constexpr double MaxFuselageFuel = 5012;

// The test is strict, so a CG exactly on a limit passes. A NaN CG (from a weight of 0) compares
// false both ways and is not marked.
bool Outside(double cg, double fwd, double aft) {
    return cg < fwd || cg > aft;
}

} // namespace

// The range test stops the 0 that CheckFuelEntries returns on a pass, or any other number, from
// indexing the array; those give an empty text.
const char* FuelCheckMessage(int box) {
    return box >= 1 && box <= WBFuelBoxes ? FuelMessages[box] : "";
}

int CheckFuelEntries(const std::array<std::string, WBFuelBoxes + 1>& fuelBoxes, WBDataRecord& data) {
    // f is a reference into data.FuelLoad, so each box that parses is written straight into the
    // record passed in.
    auto& f = data.FuelLoad;
    // A box whose number is too large to hold is refused, never read as 0.
    auto read = [&](int k) {
        // The element is written only when the text parses, so a refused box leaves its previous
        // value in FuelLoad.
        std::optional<double> value = LenientEntryNumber(fuelBoxes[static_cast<size_t>(k)]);
        if (value) f[static_cast<size_t>(k)] = *value;
        return value.has_value();
    };
    // The order matters because boxes 3 to 5 are checked against elements read in earlier steps.
    // For example, wing 2000 and fuselage 3000 with taxi 5500 exceed 5000, so the function returns
    // 3 and boxes 4 and 5 are never read.
    if (!read(1) || !(f[1] >= 0 && f[1] <= MaxWingFuel)) return 1;
    if (!read(2) || !(f[2] >= 0 && f[2] <= MaxFuselageFuel)) return 2;
    if (!read(3) || !(f[3] >= 0 && f[3] <= f[1] + f[2])) return 3;
    // Landing fuel in each tank may not exceed what that tank held at the ramp: box 4 is checked
    // against box 1, and box 5 against box 2.
    if (!read(4) || !(f[4] >= 0 && f[4] <= f[1])) return 4;
    if (!read(5) || !(f[5] >= 0 && f[5] <= f[2])) return 5;
    return 0;
}

std::string StationProblemMessage(const WBStationProblem& problem) {
    // For example, {false, 3} gives "Please Correct Baggage Station 3".
    return std::string(problem.Seat ? "Please Correct Seat Station " : "Please Correct Baggage Station ") +
           std::to_string(problem.Index);
}

std::optional<WBStationProblem> ReadStationLoads(WBPageTexts& page, WBDataRecord& data) {
    // Clamping to the row counts keeps a count above the rows from indexing past the arrays. A
    // count of 0 or less runs no loop.
    const int seats = std::min<int>(data.NumSeats, WBSeatRows);
    const int baggs = std::min<int>(data.NumBaggs, WBBaggRows);
    // Blanks become "0" in the page texts themselves before any box is parsed, so an empty station
    // reads as a load of 0 and the page shows that 0.
    for (int i = 1; i <= seats; ++i)
        if (page.SeatBox[i].empty()) page.SeatBox[i] = "0";
    for (int j = 1; j <= baggs; ++j)
        if (page.BaggBox[j].empty()) page.BaggBox[j] = "0";
    // All seats are read before any baggage. On the first failure, the loads already read stay in
    // data and the later ones are left untouched.
    for (int i = 1; i <= seats; ++i) {
        std::optional<double> load = StrictNumber(page.SeatBox[i]);
        if (!load) return WBStationProblem{true, i};
        data.SeatWeight[i] = *load;
    }
    for (int j = 1; j <= baggs; ++j) {
        std::optional<double> load = StrictNumber(page.BaggBox[j]);
        if (!load) return WBStationProblem{false, j};
        data.BaggWeight[j] = *load;
    }
    return std::nullopt;
}

std::optional<std::string> CheckBOWBoxesFilled(std::string& bowBox, std::string& bowArmBox) {
    // Only the first empty box is filled and reported. When the BOW box is empty, the arm box is
    // not looked at on this call.
    if (bowBox.empty()) {
        bowBox = "0";
        return WBMessages::CheckBOW;
    }
    if (bowArmBox.empty()) {
        bowArmBox = "0";
        return WBMessages::CheckBOWarm;
    }
    return std::nullopt;
}

std::optional<std::string> ReadBOWBoxes(const std::string& bowBox, const std::string& bowArmBox,
                                        WBDataRecord& data) {
    // Both texts are parsed before either is stored, so a bad arm also leaves data.BOW unchanged.
    std::optional<double> bow = StrictNumber(bowBox);
    if (!bow) return WBMessages::CheckBOW;
    std::optional<double> arm = StrictNumber(bowArmBox);
    if (!arm) return WBMessages::CheckBOWarm;
    data.BOW = *bow;
    data.BOWarm = *arm;
    return std::nullopt;
}

std::optional<std::string> CheckConfigurationLines(const WBconfigUnreadable& unreadable,
                                                   const std::string& fileName) {
    struct Needed {
        int Line;
        const char* Check;
        const char* What;
    };
    // The table order is the order of the checks: the first unreadable line among BOW, BOW arm,
    // seat count and baggage count decides the message.
    const Needed needed[] = {
        {WBconfigLine::BOW, WBMessages::CheckBOW, "the BOW"},
        {WBconfigLine::BOWarm, WBMessages::CheckBOWarm, "the BOW arm"},
        {WBconfigLine::NumSeats, "Check the Number of Seats!", "the number of seats"},
        {WBconfigLine::NumBaggs, "Check the Number of Baggage Areas!", "the number of baggage areas"},
    };
    // The message is built as the check text, then "Line", the file's line number, the file name,
    // and what to enter. For example: "Check BOW! Line n of the weight and balance configuration
    // name could not be read: enter the BOW under W&B Configuration."
    for (const Needed& n : needed)
        if (unreadable.Has(n.Line))
            return std::string(n.Check) + " Line " + std::to_string(n.Line) +
                   " of the weight and balance configuration " + fileName + " could not be read: enter " +
                   n.What + " under W&B Configuration.";
    return std::nullopt;
}

std::optional<WBArmProblem> CheckStationArms(const WBDataRecord& data, const WBconfigUnreadable& unreadable,
                                             const std::string& fileName) {
    auto check = [&](bool seat, int index, double load, double arm, int line) -> std::optional<WBArmProblem> {
        // A station with no load needs no arm, so an empty station passes even when its arm line
        // could not be read.
        if (load == 0) return std::nullopt;
        const std::string station = std::string(seat ? "Please Correct the Arm of Seat Station "
                                                     : "Please Correct the Arm of Baggage Station ") +
                                    std::to_string(index) + ": ";
        // Unreadability is tested before the value because an unreadable line leaves in WBData an
        // arm that did not come from the file.
        if (unreadable.Has(line))
            return WBArmProblem{{seat, index},
                                station + "line " + std::to_string(line) +
                                    " of the weight and balance configuration " + fileName +
                                    " could not be read. Enter the arm under W&B Configuration."};
        // Written as !(arm > 0) so that 0, negatives and NaN all fail.
        if (!(arm > 0))
            return WBArmProblem{{seat, index},
                                station + "a station that holds a load needs an arm above 0. Enter the arm "
                                          "under W&B Configuration."};
        return std::nullopt;
    };
    // Seats are checked before baggage, each bounded by both its count and its row count, so the
    // first problem in page order is the one reported.
    for (int i = 1; i <= data.NumSeats && i <= WBSeatRows; ++i)
        if (auto problem = check(true, i, data.SeatWeight[i], data.SeatArm[i], WBconfigLine::SeatArm(i)))
            return problem;
    for (int j = 1; j <= data.NumBaggs && j <= WBBaggRows; ++j)
        if (auto problem = check(false, j, data.BaggWeight[j], data.BaggArm[j], WBconfigLine::BaggArm(j)))
            return problem;
    return std::nullopt;
}

std::optional<WBEditorRefusal> CheckWBcountBoxes(const WBEditorTexts& editor) {
    // WholeStationCount refuses fractions such as 2.5 and anything outside 1..max. "3.0" passes
    // because it equals its floor. The message texts state 24 and 10 and must agree with
    // WBSeatRows and WBBaggRows.
    if (!WholeStationCount(editor.SeatCountBox, WBSeatRows))
        return WBEditorRefusal{{WBEditorBox::SeatCount, 0},
                               "Check the Number of Seats! Enter a whole number from 1 to 24."};
    if (!WholeStationCount(editor.BaggCountBox, WBBaggRows))
        return WBEditorRefusal{{WBEditorBox::BaggCount, 0},
                               "Check the Number of Baggage Areas! Enter a whole number from 1 to 10."};
    return std::nullopt;
}

std::optional<WBEditorRefusal> CheckWBsettingsEntries(const WBEditorTexts& editor, int16_t configNum,
                                                      int numSeats, int numBaggs) {
    // StrictNumber must accept the whole text; the value must also be above 0, so "0" and "-5" are
    // refused.
    auto above0 = [](const std::string& text) {
        std::optional<double> value = StrictNumber(text);
        return value && *value > 0;
    };
    if (!above0(editor.BOWBox))
        return WBEditorRefusal{{WBEditorBox::BOW, 0},
                               std::string(WBMessages::CheckBOW) +
                                   " Enter the BOW in pounds as a number above 0."};
    if (!above0(editor.BOWarmBox))
        return WBEditorRefusal{{WBEditorBox::BOWarm, 0},
                               std::string(WBMessages::CheckBOWarm) +
                                   " Enter the BOW arm in inches as a number above 0."};
    // The station arms of configuration 2 are locked and not taken from the boxes.
    if (configNum == WBconfigKind::Original) return std::nullopt;
    auto arm = [](bool seat, int index, const std::string& text,
                  bool inUse) -> std::optional<WBEditorRefusal> {
        const WBEditorBox box{seat ? WBEditorBox::SeatArm : WBEditorBox::BaggArm, index};
        const std::string name =
            std::string(seat ? "Check the Arm of Seat Station " : "Check the Arm of Baggage Station ") +
            std::to_string(index) + "!";
        // An empty box is saved as "0".
        if (text.empty() && !inUse) return std::nullopt;
        // An empty box of a station in use is taken as 0. It then fails the test below with "needs
        // an arm above 0" rather than the not-a-number message. For example, with numSeats 4 an
        // empty seat 6 passes; with numSeats 6 the same empty box is refused.
        std::optional<double> value = text.empty() ? 0.0 : StrictNumber(text);
        if (!value) return WBEditorRefusal{box, name + " Enter the arm in inches as a number."};
        if (inUse && !(*value > 0))
            return WBEditorRefusal{box, name + " A station in use needs an arm above 0."};
        return std::nullopt;
    };
    // Every row is checked, not only those in use, because every arm is written to the file. A
    // non-number in an unused row is therefore refused too.
    for (int i = 1; i <= WBSeatRows; ++i)
        if (auto refusal = arm(true, i, editor.SeatArm[i], i <= numSeats)) return refusal;
    for (int j = 1; j <= WBBaggRows; ++j)
        if (auto refusal = arm(false, j, editor.BaggArm[j], j <= numBaggs)) return refusal;
    return std::nullopt;
}

WBWeights FormWBWeights(const WBDataRecord& data) {
    // Zero-fuel weight is the BOW plus the station loads in use, bounded by count and rows as in
    // the other loops.
    double zeroFuel = data.BOW;
    for (int i = 1; i <= data.NumSeats && i <= WBSeatRows; ++i)
        zeroFuel = zeroFuel + data.SeatWeight[i];
    for (int j = 1; j <= data.NumBaggs && j <= WBBaggRows; ++j)
        zeroFuel = zeroFuel + data.BaggWeight[j];
    const auto& f = data.FuelLoad;
    WBWeights w;
    w.ZeroFuel = zeroFuel;
    // Worked example: zero fuel 15000, wing 2000, fuselage 3000, taxi 200 gives ramp 20000 and
    // takeoff 19800. Landing fuel 1000 + 1500 gives 17500.
    w.Ramp = zeroFuel + (f[1] + f[2]);
    w.Takeoff = zeroFuel + f[1] + f[2] - f[3];
    w.Landing = zeroFuel + (f[4] + f[5]);
    return w;
}

bool WBWeightsPositive(const WBWeights& weights) {
    // A weight of 0 or below, or NaN, fails, because a CG would then divide by it.
    return weights.Ramp > 0 && weights.Takeoff > 0 && weights.Landing > 0 && weights.ZeroFuel > 0;
}

void RoundWBResultCGs(WBResultsRecord& r) {
    // Only element [1] of each per-phase array and the scalar ramp values are rounded; for
    // example, 23.46 becomes 23.5 and 23.44 becomes 23.4.
    for (double* value : {&r.RampCG, &r.ZeroFuelCG[1], &r.TakeoffCG[1], &r.LandingCG[1], &r.RampFwdLimit,
                          &r.ZFWFwdLimit[1], &r.TOFwdLimit[1], &r.LDFwdLimit[1], &r.RampAftLimit,
                          &r.ZFWAftLimit[1], &r.TOAftLimit[1], &r.LDAftLimit[1]})
        *value = RoundHalfUp(*value, 1);
}

WBLimitMarks CheckWBLimits(const WBResultsRecord& r, const AircraftLimitsRecord& limits) {
    WBLimitMarks marks;
    // The weight tests are strict, so a weight equal to its maximum is not marked.
    marks.RampWeight = r.RampWeight > limits.MaxRampWeight;
    marks.TakeoffWeight = r.TakeoffWeight[1] > limits.MaxTakeoffWeight;
    marks.LandingWeight = r.LandingWeight[1] > limits.MaxLandingWeight;
    marks.ZeroFuelWeight = r.ZeroFuelWeight[1] > limits.MaxZeroFuelWeight;
    // The CG and limit values are compared as stored, so RoundWBResultCGs must run first for the
    // tests to use the rounded values.
    marks.RampCG = Outside(r.RampCG, r.RampFwdLimit, r.RampAftLimit);
    marks.ZeroFuelCG = Outside(r.ZeroFuelCG[1], r.ZFWFwdLimit[1], r.ZFWAftLimit[1]);
    marks.TakeoffCG = Outside(r.TakeoffCG[1], r.TOFwdLimit[1], r.TOAftLimit[1]);
    marks.LandingCG = Outside(r.LandingCG[1], r.LDFwdLimit[1], r.LDAftLimit[1]);
    return marks;
}

std::string WeightBoxText(double weight) {
    // For example, 1234.5 is shown as "1235".
    return NumberText(RoundHalfUp(weight));
}

void SumStationLoads(WBDataRecord& data) {
    // Each total is reset before summing, so repeated calls do not accumulate.
    data.TotalSeats = 0;
    for (int i = 1; i <= data.NumSeats && i <= WBSeatRows; ++i)
        data.TotalSeats = data.TotalSeats + data.SeatWeight[i];
    data.TotalBaggs = 0;
    for (int j = 1; j <= data.NumBaggs && j <= WBBaggRows; ++j)
        data.TotalBaggs = data.TotalBaggs + data.BaggWeight[j];
}

std::string TotalWeightText(const WBDataRecord& d) {
    const auto& f = d.FuelLoad;
    // These sums use TotalSeats and TotalBaggs as stored, so SumStationLoads must run first or the
    // totals are stale.
    const double ramp = d.TotalBaggs + d.TotalSeats + f[1] + f[2] + d.BOW;
    // As in FormWBWeights, only the takeoff weight subtracts the taxi fuel f[3].
    const double takeoff = f[2] + f[1] - f[3] + (d.TotalBaggs + d.TotalSeats + d.BOW);
    const double landing = d.TotalBaggs + d.TotalSeats + f[4] + f[5] + d.BOW;
    const double zeroFuel = d.TotalBaggs + d.TotalSeats + d.BOW;
    return std::string("----   Total Weight in Seats and Baggage:    ----\r\n") + "\r\n" +
           "    Ramp Weight:     " + NumberTextShown(ramp) + " lb.\r\n" +
           "    T.O. Weight:     " + NumberTextShown(takeoff) + " lb.\r\n" +
           "    Land.Weight:     " + NumberTextShown(landing) + " lb.\r\n" +
           "    ZFW  Weight:     " + NumberTextShown(zeroFuel) + " lb.";
}

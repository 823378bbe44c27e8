// The airport report: whole texts, the fuel and surface texts, headings and slopes.
#include <gtest/gtest.h>

#include "airportdb/airport_db.h"
#include "airportdb/airport_report.h"
#include "base/shared_state.h"

namespace {

// Gives the stored form of a plain database text. Every byte except CR and LF is raised by 128
// modulo 256 through unsigned char, so 'A' (65) becomes 193 and a byte of 200 wraps to 72. Line
// ends are kept as they are, so records still split on CRLF.
std::string Stored(std::string_view plain) {
    std::string out;
    for (const char c : plain)
        out.push_back(c == '\r' || c == '\n' ? c : static_cast<char>(static_cast<unsigned char>(c) + 128));
    return out;
}

// Joins count copies of text; a count of zero or less gives an empty string.
std::string Repeat(const char* text, int count) {
    std::string out;
    for (int i = 0; i < count; ++i)
        out += text;
    return out;
}

// A rule of 70 hyphens and CRLF that each expected report has right after the airport block,
// before any runway heading.
const std::string Dashes = std::string(70, '-') + "\r\n";

// Expected heading line of one runway: twelve copies of each two-byte sequence frame the ends,
// such as "17/35", with one blank on each side.
std::string RunwayHead(const std::string& ends) {
    return "Runway " + Repeat("\xC2\xBB", 12) + " " + ends + " " + Repeat("\xC2\xAB", 12) + "\r\n";
}

class AirportReportTest : public ::testing::Test {
  protected:
    // Clears the shared state so that fields, tables and texts filled by an earlier test cannot
    // leak into this one.
    void SetUp() override { ResetSharedState(); }
    // BuildAirportReport takes no arguments, so the search runs first to fill the state it reports
    // from. Both texts are passed in their stored form.
    static AirportReport Report(const std::string& airports, const std::string& runways,
                                const std::string& id) {
        SearchAirportDb(Stored(airports), Stored(runways), id);
        return BuildAirportReport();
    }
};

// Airport fields count from 1 with "APT" as field 1, so 7820 is field 13 and 08E is field 14. In a
// runway record the length is field 2, the true heading field 6 and the base elevation field 7.
TEST_F(AirportReportTest, OneRunway) {
    const AirportReport report = Report(
        "APT,D0001,DEMO1,01/23/2025,ZZ,,DEMO CITY,DEMO FIELD ONE,00-30-00.0000N,001800.0000N,000-30-00.0000W,"
        "001800.0000W,7820,08E,2020,8820,DEM,Y,100LLA,HIGH/LOW,NONE,122.95,122.95,\r\n",
        "D0001,8000,100,ASPH-G,17,173,7800,,,,,35,353,7820,,,,,,8000,8000,8000,,8000,8000,8000,\r\n",
        "DEMO1");
    // Each end here has all three distances at 8000, so each end closes with TORA, TODA and ASDA
    // lines and a blank line.
    const std::string end =
        "            TORA:  8000\r\n            TODA:  8000\r\n            ASDA:  8000\r\n\r\n";
    // The east variation 08E is taken off each true heading: 173 - 8 = 165 and 353 - 8 = 345. The
    // slope is rise over length, (7820 - 7800) / 8000 * 100 = 0.25 % up from end 17, and the same
    // value negated from end 35.
    EXPECT_EQ(report.Text, " Airport Location:  (DEMO1)     DEMO FIELD ONE\r\n"
                           " Effective Date:    01/23/2025\r\n"
                           " City, State:       DEMO CITY, ZZ\r\n\r\n"
                           " Airp. Elevation:   7820 ft\r\n"
                           " Mag. Variation:    08E (2020)\r\n"
                           " Airp. Latitude, (Lat. sec.):    00-30-00.0000N,  (001800.0000N)\r\n"
                           " Airp. Longitude, (Long. sec.):  000-30-00.0000W, (001800.0000W)\r\n"
                           " Traffic Pattern Altitude:       8820 ft\r\n"
                           "\r\n --1 Runway-- \r\n"
                           "\r\n"
                           " Fuel Available:    100LL, Jet A\r\n"
                           " Bottled Oxygen Type: HIGH/LOW\r\n"
                           " Bulk Oxygen Type:    NONE\r\n\r\n"
                           " NOTAM Service:     Yes\r\n"
                           " NOTAM Facility ID: DEM\r\n"
                           " UNICOM Frequency:  122.95\r\n"
                           " CTAF Frequency:    122.95\r\n" +
                               Dashes + RunwayHead("17/35") +
                               "       Length: 8000\r\n"
                               "       Width:  100\r\n"
                               "    Surface  Type(Condition): ASPHALT(Good) \r\n\r\n"
                               "     Runway 17\r\n"
                               "        Magn./True Heading:  165 / 173\r\n"
                               "        Runway Slope: 0.25 % (Up)\r\n" +
                               end +
                               "     Runway 35\r\n"
                               "        Magn./True Heading:  345 / 353\r\n"
                               "        Runway Slope: -0.25 % (Down)\r\n" +
                               end);
    // " Airport Location:  (" is 21 characters, so the ident DEMO1 starts at offset 21 and runs 5
    // characters.
    EXPECT_EQ(report.IdentStart, 21);
    EXPECT_EQ(report.IdentLength, 5);
    // The heading and slope arrays are indexed by runway end from 1; ends 1 and 2 are the first
    // runway's two ends.
    EXPECT_EQ(AirportDbState.RwyEndMagHeading[1], 165);
    EXPECT_EQ(AirportDbState.RwyEndMagHeading[2], 345);
    EXPECT_EQ(AirportDbState.RwyEndSlope[1], 0.25);
    EXPECT_EQ(AirportDbState.RwyEndSlope[2], -0.25);
}

TEST_F(AirportReportTest, TwoRunwaysWithMissingHeadingAndPartialDistances) {
    // A blank pattern altitude, NOTAM service or CTAF leaves its line out. Blank fuel and oxygen
    // fields still print their lines empty. The UNICOM value 122 is printed as 122.00.
    const AirportReport report =
        Report("APT,K2,TWO,d,ST,,CITY,NAME (TWO),la,ls,lo,los,100,10W,2000,,,,,,,122,,\r\n",
               "K2,5000,75,CONC-TURF,18,,100,,,,,36,355,104,,,,,,,,,,,,,\r\n"
               "K2,3000,60,GRVL-P,09,90.5,50,,,,,27,270,50,,,,,,3000,,,,,,2800,\r\n",
               "TWO");
    // Runway 18 has no true heading, so its heading line is left out. A 4 ft rise over 5000 ft
    // gives 0.08 %. A true heading of 90.5 becomes 90 and 10W adds 10, giving 100. Equal end
    // elevations print an empty slope. Only the distances that are given are printed, and 18/36,
    // with none, prints no distance lines.
    EXPECT_EQ(report.Text, " Airport Location:  (TWO)     NAME (TWO)\r\n"
                           " Effective Date:    d\r\n"
                           " City, State:       CITY, ST\r\n\r\n"
                           " Airp. Elevation:   100 ft\r\n"
                           " Mag. Variation:    10W (2000)\r\n"
                           " Airp. Latitude, (Lat. sec.):    la,  (ls)\r\n"
                           " Airp. Longitude, (Long. sec.):  lo, (los)\r\n"
                           "\r\n   --2 Runways-- \r\n"
                           "\r\n"
                           " Fuel Available:    \r\n"
                           " Bottled Oxygen Type: \r\n"
                           " Bulk Oxygen Type:    \r\n\r\n"
                           " UNICOM Frequency:  122.00\r\n" +
                               Dashes + RunwayHead("18/36") +
                               "       Length: 5000\r\n"
                               "       Width:  75\r\n"
                               "    Surface  Type(Condition): CONCRETE, TURF\r\n\r\n"
                               "     Runway 18\r\n"
                               "        Runway Slope: 0.08 % (Up)\r\n"
                               "     Runway 36\r\n"
                               "        Magn./True Heading:  5 / 355\r\n"
                               "        Runway Slope: -0.08 % (Down)\r\n" +
                               RunwayHead("09/27") +
                               "       Length: 3000\r\n"
                               "       Width:  60\r\n"
                               "    Surface  Type(Condition): (Poor) \r\n\r\n"
                               "     Runway 09\r\n"
                               "        Magn./True Heading:  100 / 90\r\n"
                               "        Runway Slope: \r\n"
                               "            TORA:  3000\r\n"
                               "     Runway 27\r\n"
                               "        Magn./True Heading:  280 / 270\r\n"
                               "        Runway Slope: \r\n"
                               "            ASDA:  2800\r\n\r\n");
    // The end without a true heading holds 9999 in the heading array. Index 0 is a filler, since
    // the loop checks ends 1 to 4.
    const double headings[] = {0, 9999, 5, 100, 280};
    // Runway 09/27 has both ends at 50 ft, so both of its ends hold slope 0.
    const double slopes[] = {0, 0.08, -0.08, 0, 0};
    for (int end = 1; end <= 4; ++end) {
        EXPECT_EQ(AirportDbState.RwyEndMagHeading[static_cast<size_t>(end)], headings[end]) << end;
        EXPECT_EQ(AirportDbState.RwyEndSlope[static_cast<size_t>(end)], slopes[end]) << end;
    }
    EXPECT_EQ(report.IdentStart, 21);
    EXPECT_EQ(report.IdentLength, 3);
}

TEST_F(AirportReportTest, NoRunwaysAndNotFound) {
    const std::string airport =
        "APT,K3,NONE,d,ST,,CITY,N,la,ls,lo,los,5,3E,2000,,NT,N,A1+,O2,BULK,,123.5,\r\n";
    // The runway file's runways belong to another airport of the same database.
    const std::string other =
        "APT,K9,OTHER,d,ST,,CITY,N,la,ls,lo,los,5,3E,2000,,NT,N,A1+,O2,BULK,,123.5,\r\n";
    // The only runway record names K9, the other airport, so NONE prints "No Runway Information".
    // Its block ends with the rule and no runway heading. NOTAM "N" prints as No.
    EXPECT_EQ(Report(airport + other, "K9,1,1,,,,,,,,,,,,,,,,,,,,,,,,\r\n", "NONE").Text,
              " Airport Location:  (NONE)     N\r\n"
              " Effective Date:    d\r\n"
              " City, State:       CITY, ST\r\n\r\n"
              " Airp. Elevation:   5 ft\r\n"
              " Mag. Variation:    3E (2000)\r\n"
              " Airp. Latitude, (Lat. sec.):    la,  (ls)\r\n"
              " Airp. Longitude, (Long. sec.):  lo, (los)\r\n"
              " No Runway Information\r\n"
              "\r\n"
              " Fuel Available:    Jet A1+\r\n"
              " Bottled Oxygen Type: O2\r\n"
              " Bulk Oxygen Type:    BULK\r\n\r\n"
              " NOTAM Service:     No\r\n"
              " NOTAM Facility ID: NT\r\n"
              " CTAF Frequency:    123.5\r\n" +
                  Dashes);
    // An id with no airport record gives only the fixed message and an ident length of 0.
    const AirportReport missing = Report(airport, "", "NOWHERE");
    EXPECT_EQ(missing.Text, "Database does not contain this item!");
    EXPECT_EQ(missing.IdentLength, 0);
}

// Codes combine: "100LLA" gives 100LL then Jet A, and "80100LL" lists 100LL before 80. A code with
// no part that is turned into text, such as "XYZ", gives an empty text.
TEST_F(AirportReportTest, FuelList) {
    const std::pair<const char*, const char*> cases[] = {{"100LLA", "100LL, Jet A"},
                                                         {"A1+", "Jet A1+"},
                                                         {"BA", "Jet B, Jet A"},
                                                         {"80100LL", "100LL, 80"},
                                                         {"", ""},
                                                         {"MOGAS", "MOGAS"},
                                                         {"XYZ", ""}};
    for (const auto& [code, text] : cases) {
        // The text is set to a marker first, so each case shows that ReadFuel replaces the text
        // rather than adding to it, even when the result is empty.
        AirportDbState.FuelText = "old";
        ReadFuel(code);
        EXPECT_EQ(AirportDbState.FuelText, text) << code;
    }
}

// Surfaces are joined with ", ", and a condition letter adds its word in parentheses plus a blank.
// "ASPH-CONC-E" lists CONCRETE before ASPHALT, "GRVL-P" keeps only "(Poor) ", and "CONC-G-L" ends
// in "(Failed) ".
TEST_F(AirportReportTest, SurfaceText) {
    const std::pair<const char*, const char*> cases[] = {{"ASPH-G", "ASPHALT(Good) "},
                                                         {"CONC", "CONCRETE"},
                                                         {"ASPH", "ASPHALT"},
                                                         {"CONC-TURF", "CONCRETE, TURF"},
                                                         {"TURF-DIRT-F", "TURF, DIRT(Fair) "},
                                                         {"GRVL-P", "(Poor) "},
                                                         {"ASPH-CONC-E", "CONCRETE, ASPHALT(Excellent) "},
                                                         {"CONC-G-L", "CONCRETE(Failed) "},
                                                         {"", ""}};
    for (const auto& [code, text] : cases) {
        AirportDbState.SurfaceText = "old";
        FindRWYsurface(code);
        EXPECT_EQ(AirportDbState.SurfaceText, text) << code;
    }
}

// East variation is stored negative and west positive, and magnetic is true plus variation brought
// back by one 360 step. So 5 - 13 = -8 gives 352, 355 + 10 = 365 gives 5, and 360 stays 360. Here
// 90.5 gives 90 and 91.5 gives 92. A missing true heading gives -9999. "W5E" still reads east,
// while lowercase "5e" reads as +5.
TEST_F(AirportReportTest, MagneticHeadings) {
    struct Case {
        const char* variation;
        const char* trueHeading;
        int16_t variationOut, trueOut, magnetic;
    };
    // A number too large for int16_t becomes 32767, and a sum above 360 loses 360 only once. So
    // 32767 + 1 = 32768 gives 32408, and 32764 gives 32404.
    const Case cases[] = {
        {"13E", "5", -13, 5, 352},
        {"10W", "355", 10, 355, 5},
        {"", "90.5", 0, 90, 90},
        {"", "91.5", 0, 92, 92},
        {"08E", "", -8, 0, -9999},
        {"0", "360", 0, 360, 360},
        {"W5E", "10", -5, 10, 5},
        {"5e", "10", 5, 10, 15},
        {"X", "abc", 0, 0, 0},
        // damaged fields saturate instead of overflowing
        {"99999999999999999999999W", "1", 32767, 1, 32408},
        {"3E", "99999999999", -3, 32767, 32404},
    };
    for (const Case& c : cases) {
        // Each case fills airport field 14 and field 6 of runway row 1, the inputs whose results
        // FindMagHeading(1, 1) is checked against.
        AirportDbState.AirportFields[14] = c.variation;
        AirportDbState.RunwayTable[1][6] = c.trueHeading;
        FindMagHeading(1, 1);
        EXPECT_EQ(AirportDbState.MagVariation, c.variationOut) << c.variation << " " << c.trueHeading;
        EXPECT_EQ(AirportDbState.TrueHeading, c.trueOut) << c.variation << " " << c.trueHeading;
        EXPECT_EQ(AirportDbState.MagHeading, c.magnetic) << c.variation << " " << c.trueHeading;
    }
}

// Slope is (far - base) / length * 100 in percent, and the reciprocal end gets it negated. So 20 /
// 8000 * 100 = 0.25 and -12 / 1000 * 100 = -1.2. Any empty field or a zero length gives 0. Over
// 10000 ft, a 1.6 ft rise shows 0.02 while 1.2 ft shows 0.
TEST_F(AirportReportTest, Slopes) {
    struct Case {
        const char *length, *baseElevation, *farElevation;
        double base, reciprocal;
    };
    const Case cases[] = {
        {"8000", "7800", "7820", 0.25, -0.25},
        {"10000", "0", "1.6", 0.02, -0.02},
        {"10000", "0", "1.2", 0, 0},
        {"0", "0", "100", 0, 0},
        {"", "0", "100", 0, 0},
        {"1000", "", "100", 0, 0},
        {"5000", "100", "", 0, 0},
        {"1000", "0", "-12", -1.2, 1.2},
    };
    for (const Case& c : cases) {
        // Row 1 is reused by every case, and only its length (field 2) and the two end elevations
        // (fields 7 and 14) are set.
        auto& rw = AirportDbState.RunwayTable[1];
        rw[2] = c.length;
        rw[7] = c.baseElevation;
        rw[14] = c.farElevation;
        EXPECT_DOUBLE_EQ(FindRunwaySlope(1, true), c.base) << c.length << " " << c.farElevation;
        EXPECT_DOUBLE_EQ(FindRunwaySlope(1, false), c.reciprocal) << c.length << " " << c.farElevation;
    }
}

TEST_F(AirportReportTest, FieldsLongerThanAnyRealRecordAreCutAndMarked) {
    const std::string longName(1000, 'N');
    // A field of exactly MaxShownFieldLength characters is kept whole. Any longer field, in an
    // airport or a runway record, is cut to that length and given CutFieldMark.
    const std::string fitting(MaxShownFieldLength, 'C');
    const AirportReport report =
        Report("APT,K1,ONE,d,ST,," + fitting + "," + longName + ",la,ls,lo,los,1200,10W,2000,,,,,,,,,\r\n",
               "K1," + std::string(300, '9') + ",50,TURF,04,40,1200,,,,,22,220,1200,,,,,,,,,,,,,\r\n", "ONE");
    const std::string cut = std::string(MaxShownFieldLength, 'N') + CutFieldMark;
    EXPECT_EQ(AirportDbState.AirportFields[8], cut);
    EXPECT_EQ(AirportDbState.AirportFields[7], fitting); // a field of the cap's length stays whole
    EXPECT_EQ(AirportDbState.RunwayTable[1][2], std::string(MaxShownFieldLength, '9') + CutFieldMark);
    // rfind with position 0 returning 0 means the report begins with this line. The cut name is
    // what is shown, and the ident still starts at offset 21.
    EXPECT_EQ(report.Text.rfind(" Airport Location:  (ONE)     " + cut + "\r\n", 0), 0u);
    EXPECT_NE(report.Text.find(" City, State:       " + fitting + ", ST\r\n"), std::string::npos);
    EXPECT_EQ(report.IdentStart, 21);
}

} // namespace

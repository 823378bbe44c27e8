// The airport report and its helpers.
#include "airportdb/airport_report.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "airportdb/airport_db.h"
#include "base/numbers.h"
#include "base/shared_state.h"

namespace {

constexpr const char* CrLf = "\r\n";
constexpr const char* RightQuotes = "\xC2\xBB"; // code 187 of the code page
constexpr const char* LeftQuotes = "\xC2\xAB";  // code 171

// Saturates instead of wrapping as a plain cast would: 40000 becomes 32767 and -40000 becomes
// -32768.
int16_t ClampTo16(int64_t value) {
    return static_cast<int16_t>(
        std::clamp<int64_t>(value, std::numeric_limits<int16_t>::min(), std::numeric_limits<int16_t>::max()));
}

// Removes the first occurrence of `word` from `code`; false when it is not there.
bool TakeWord(std::string& code, const std::string& word) {
    // Erasing the match keeps a later, shorter word from finding the same text again.
    const size_t at = code.find(word);
    if (at == std::string::npos) return false;
    code.erase(at, word.size());
    return true;
}

std::string Repeat(const char* text, int count) {
    std::string out;
    for (int i = 0; i < count; ++i)
        out += text;
    return out;
}

// A three-character frequency such as 122 is shown with its decimals.
std::string Frequency(const std::string& field) {
    // "122" becomes "122.00"; a field of any other length, such as "122.8", passes unchanged.
    return field.size() == 3 ? field + ".00" : field;
}

std::string SlopeLine(double slope) {
    std::string line = "        Runway Slope: ";
    // A zero slope leaves the label without a value, so flat and unknown ends read alike.
    if (slope != 0) line += NumberText(slope) + (slope > 0 ? " % (Up)" : " % (Down)");
    return line;
}

// Characters (code points) of a UTF-8 text.
int CharacterCount(const std::string& text) {
    int count = 0;
    // Counts every byte that is not a UTF-8 continuation byte (10xxxxxx), so the two bytes of
    // RightQuotes count as one character.
    for (const char c : text)
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++count;
    return count;
}

// Collects the report, ending every line with CR LF; Take moves the whole text out once the report
// is done.
class ReportWriter {
  public:
    void Line(const std::string& text) { text_ += text + CrLf; }
    void Empty() { text_ += CrLf; }
    std::string Take() { return std::move(text_); }

  private:
    std::string text_;
};

// One end of runway r: its heading line, slope line and declared distances, and its picker values.
void WriteRunwayEnd(ReportWriter& out, int16_t r, bool baseEnd) {
    AirportDbStateRecord& db = AirportDbState;
    const auto& fields = db.RunwayTable[static_cast<size_t>(r)];
    // Row r owns end numbers 2r-1 (base) and 2r (reciprocal); row 3 fills slots 5 and 6 of
    // RwyEndMagHeading and RwyEndSlope.
    const int endNumber = baseEnd ? 2 * r - 1 : 2 * r;
    out.Line("     Runway " + fields[baseEnd ? 5 : 12]);
    // Passes 1 for the base end and 0 for the reciprocal end; the call leaves its result in
    // db.MagHeading and db.TrueHeading, which the next lines read.
    FindMagHeading(r, baseEnd ? 1 : 0);
    if (db.MagHeading != -9999)
        out.Line("        Magn./True Heading:  " + std::to_string(db.MagHeading) + " / " +
                 std::to_string(db.TrueHeading));
    // The picker's slot takes 9999 for a missing heading, while MagHeading itself holds -9999.
    db.RwyEndMagHeading[static_cast<size_t>(endNumber)] = db.MagHeading == -9999 ? 9999 : db.MagHeading;
    const double slope = FindRunwaySlope(r, baseEnd);
    db.RwyEndSlope[static_cast<size_t>(endNumber)] = slope;
    out.Line(SlopeLine(slope));
    // The declared distances TORA, TODA and ASDA stand in fields 20 to 22 for the base end and 24
    // to 26 for the reciprocal end.
    const int first = baseEnd ? 20 : 24;
    if (!fields[first].empty()) out.Line("            TORA:  " + fields[first]);
    if (!fields[first + 1].empty()) out.Line("            TODA:  " + fields[first + 1]);
    if (!fields[first + 2].empty()) {
        out.Line("            ASDA:  " + fields[first + 2]);
        out.Empty();
    }
}

} // namespace

// Takes the code by value because TakeWord erases each grade it finds.
void ReadFuel(std::string code) {
    std::string& fuel = AirportDbState.FuelText;
    fuel.clear();
    if (code.empty()) return;
    struct Grade {
        const char* name;
        bool jet;
    };
    // Each code stands before any shorter code it contains, and a match is erased, so "100LLA1+"
    // yields "100LL, Jet A1+" and never also "100", "A1" or "A".
    static const Grade grades[] = {{"100LL", false}, {"A1+", true},  {"A1", true},   {"B+", true},
                                   {"B", true},      {"100", false}, {"115", false}, {"80", false},
                                   {"MOGAS", false}, {"A", true}};
    for (const Grade& grade : grades) {
        if (!TakeWord(code, grade.name)) continue;
        if (!fuel.empty()) fuel += ", ";
        if (grade.jet) fuel += "Jet ";
        fuel += grade.name;
    }
}

void FindRWYsurface(std::string code) {
    std::string& surface = AirportDbState.SurfaceText;
    surface.clear();
    if (code.empty()) return;
    // Codes that are exactly "CONC" or "ASPH" are written out whole and return at once.
    if (code == "CONC") {
        surface = "CONCRETE";
        return;
    }
    if (code == "ASPH") {
        surface = "ASPHALT";
        return;
    }
    if (TakeWord(code, "CONC")) surface += "CONCRETE";
    // Trace of "ASPH-TURF-G": ASPH is taken, then TURF, leaving "--G", whose "-G" gives "ASPHALT,
    // TURF(Good) ".
    for (const char* word : {"ASPH", "TURF", "DIRT"}) {
        if (!TakeWord(code, word)) continue;
        if (!surface.empty()) surface += ", ";
        surface += std::string(word) == "ASPH" ? "ASPHALT" : word;
    }
    static const std::pair<const char*, const char*> conditions[] = {
        {"-E", "(Excellent) "}, {"-G", "(Good) "}, {"-F", "(Fair) "}, {"-P", "(Poor) "}, {"-L", "(Failed) "}};
    std::string condition;
    // When a code holds several marks, the last one in table order wins.
    for (const auto& [mark, text] : conditions)
        if (TakeWord(code, mark)) condition = text;
    surface += condition;
}

void FindMagHeading(int16_t runway, int16_t end) {
    AirportDbStateRecord& db = AirportDbState;
    // The variation's digits as one number, saturating, so that a damaged field cannot overflow.
    int64_t number = 0;
    int sign = 1;
    // Joins every digit of field 14 into one number, capped at 2^40, wherever the digits stand;
    // the last 'E' or 'W' sets the sign.
    for (const char c : db.AirportFields[14]) {
        if (c >= '0' && c <= '9') number = std::min<int64_t>(number * 10 + (c - '0'), int64_t{1} << 40);
        if (c == 'E') sign = -1;
        if (c == 'W') sign = 1;
    }
    db.MagVariation = ClampTo16(number * sign);
    const std::string& field = db.RunwayTable[static_cast<size_t>(runway)][end == 1 ? 6 : 13];
    const double rounded = RoundHalfEven(LenientNumber(field));
    db.TrueHeading =
        ClampTo16(static_cast<int64_t>(std::clamp(rounded, -1e9, 1e9))); // clamped before the conversion
    // An east variation lowers the heading: a true heading of 90 with "12E" gives 78.
    int32_t magnetic = int32_t{db.TrueHeading} + db.MagVariation;
    // Wraps only once: 365 becomes 5 and -10 becomes 350, while 360 stays 360.
    if (magnetic > 360) magnetic -= 360;
    if (magnetic < 0) magnetic += 360;
    db.MagHeading = ClampTo16(magnetic);
    // TrueHeading keeps the value computed from the empty field; only MagHeading takes the marker.
    if (field.empty()) db.MagHeading = -9999;
}

double FindRunwaySlope(int16_t runway, bool baseEnd) {
    const auto& fields = AirportDbState.RunwayTable[static_cast<size_t>(runway)];
    // Fields 7 and 14 are the elevations of the base and reciprocal ends, and field 2 is the
    // length, so the two ends get slopes of opposite sign.
    const std::string& here = fields[baseEnd ? 7 : 14];
    const std::string& far = fields[baseEnd ? 14 : 7];
    const double length = LenientNumber(fields[2]);
    double slope = 0;
    // A zero length or a missing elevation leaves the slope at 0, so the division never runs with
    // a zero divisor.
    if (length != 0 && !here.empty() && !far.empty()) {
        // Worked case: a near end at 100, a far end at 120 and a length of 4000 give 20 * 100 /
        // 4000 = 0.5 % up.
        slope = (LenientNumber(far) - LenientNumber(here)) * 100 / length;
        // Rounds half up to hundredths.
        slope = std::floor(slope * 100 + 0.5) / 100;
        if (std::fabs(slope) < 0.02 || !std::isfinite(slope)) slope = 0;
    }
    AirportDbState.SlopeWork = slope;
    return slope;
}

void CapAirportDbFields() {
    auto cap = [](std::string& field) {
        if (field.size() <= MaxShownFieldLength) return;
        field.resize(MaxShownFieldLength);
        field += CutFieldMark;
        // Gives back the memory of a very long field.
        field.shrink_to_fit();
    };
    AirportDbStateRecord& db = AirportDbState;
    for (std::string& field : db.AirportFields)
        cap(field);
    // Rows past MaxRunwayRows are left uncut.
    for (int16_t r = 1; r <= db.RunwayCount && r <= MaxRunwayRows; ++r)
        for (std::string& field : db.RunwayTable[static_cast<size_t>(r)])
            cap(field);
}

AirportReport BuildAirportReport() {
    AirportDbStateRecord& db = AirportDbState;
    AirportReport report;
    if (db.AirportNotFound) {
        // IdentStart and IdentLength keep their defaults of 0, so nothing is marked.
        report.Text = AirportNotInDbText;
        return report;
    }
    // Capping comes before any field is read, so each field on a line is at most 255 characters
    // plus the mark.
    CapAirportDbFields();
    const auto& f = db.AirportFields;
    ReportWriter out;
    // The identifier stands in parentheses on the first line, which is where FindIdentifierSpan
    // looks for it.
    out.Line(" Airport Location: " + std::string(" (") + f[3] + ") " + "    " + f[8]);
    out.Line(" Effective Date:    " + f[4]);
    out.Line(" City, State:       " + f[7] + ", " + f[5]);
    out.Empty();
    out.Line(" Airp. Elevation:   " + f[13] + " ft");
    out.Line(" Mag. Variation:    " + f[14] + " (" + f[15] + ")");
    out.Line(" Airp. Latitude, (Lat. sec.):    " + f[9] + ",  (" + f[10] + ")");
    out.Line(" Airp. Longitude, (Long. sec.):  " + f[11] + ", (" + f[12] + ")");
    if (!f[16].empty()) out.Line(" Traffic Pattern Altitude:       " + f[16] + " ft");
    if (db.RunwayCount == 1) {
        out.Empty();
        out.Line(" --1 Runway-- ");
    } else if (db.RunwayCount >= 2) {
        out.Empty();
        out.Line("   --" + std::to_string(db.RunwayCount) + " Runways-- ");
    } else {
        out.Line(" No Runway Information");
    }
    out.Empty();
    ReadFuel(f[19]);
    out.Line(" Fuel Available:    " + db.FuelText);
    out.Line(" Bottled Oxygen Type: " + f[20]);
    // Field 21 stands next to the bottled oxygen type and is shown nowhere else.
    out.Line(" Bulk Oxygen Type:    " + f[21]);
    out.Empty();
    if (!f[18].empty()) out.Line(" NOTAM Service:     " + f[18]);
    if (!f[17].empty()) out.Line(" NOTAM Facility ID: " + f[17]);
    if (!f[22].empty()) out.Line(" UNICOM Frequency:  " + Frequency(f[22]));
    if (!f[23].empty()) out.Line(" CTAF Frequency:    " + Frequency(f[23]));
    out.Line(std::string(70, '-'));

    for (int16_t r = 1; r <= db.RunwayCount; ++r) {
        const auto& rw = db.RunwayTable[static_cast<size_t>(r)];
        out.Line("Runway " + Repeat(RightQuotes, 12) + " " + rw[5] + "/" + rw[12] + " " +
                 Repeat(LeftQuotes, 12));
        out.Line("       Length: " + rw[2]);
        out.Line("       Width:  " + rw[3]);
        FindRWYsurface(rw[4]);
        out.Line("    Surface  Type(Condition): " + db.SurfaceText);
        out.Empty();
        WriteRunwayEnd(out, r, true);
        WriteRunwayEnd(out, r, false);
    }
    report.Text = out.Take();
    // Runs on the finished text, so the offset counts everything before the identifier.
    FindIdentifierSpan(report);
    return report;
}

void FindIdentifierSpan(AirportReport& report) {
    report.IdentStart = 0;
    report.IdentLength = 0;
    if (AirportDbState.AirportNotFound) return;
    const std::string& id = AirportDbState.AirportFields[3];
    const size_t at = report.Text.find("(" + id + ")");
    if (at == std::string::npos) return;
    // The count runs up to and including "(", so it lands on the identifier itself: " Airport
    // Location: " is 19 characters, " (" adds 2, and IdentStart is 21.
    report.IdentStart = CharacterCount(report.Text.substr(0, at + 1));
    report.IdentLength = CharacterCount(id);
}

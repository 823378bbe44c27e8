// The install record's reader takes exactly what its writer writes: a record reads back as written, and
// any other text (a digest no version shipped, lines out of order, a lost quote, other line ends) is damaged.
#include <cctype>
#include <gtest/gtest.h>
#include <random>
#include <string>
#include <vector>

#include "airportdb/db_integrity.h"
#include "install/install_record.h"

namespace {

// Every version shipped of a few files, and the record of one version of each.
struct Shipped {
    // Four names with three versions each, so every name has three shipped digests, each the
    // SHA-256 of a different text.
    FileDigests Known;
    // Every name gets one digest, the first in the set's order, except WBconfig02.txt, which gets
    // all three; the record then holds a name with more than one digest.
    FileDigests Installed;
    Shipped() {
        for (const char* name : {"DBdatumc.txt", "DbUpdate.txt", "WBconfig01.txt", "WBconfig02.txt"})
            for (int version = 1; version <= 3; ++version)
                Known[name].insert(Sha256Hex(std::string(name) + " version " + std::to_string(version)));
        for (const auto& [name, digests] : Known)
            Installed[name].insert(*digests.begin());
        // An install stopped half way records the old and the new version of a file.
        Installed["WBconfig02.txt"] = Known["WBconfig02.txt"];
    }
};

// Replaces only the first match. If `from` is missing, the test fails here and the text comes back
// unchanged, so a case whose change never took place is still reported.
std::string Replaced(std::string text, const std::string& from, const std::string& to) {
    const size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    if (at != std::string::npos) text.replace(at, from.size(), to);
    return text;
}

TEST(InstallRecordTest, ARecordReadsBackAsWrittenAndEveryOtherFormIsToldDamaged) {
    const Shipped shipped;
    const std::string text = InstallRecordText(shipped.Installed);
    // The shipped digests go with the text: a digest that is well formed but was never shipped
    // must still be refused.
    const InstallRecordReading whole = ReadInstallRecordText(text, shipped.Known);
    ASSERT_TRUE(whole.Digests) << whole.Why;
    EXPECT_EQ(*whole.Digests, shipped.Installed);
    // A record of no files at all must also read back whole.
    EXPECT_TRUE(ReadInstallRecordText(InstallRecordText({}), shipped.Known).Digests);

    const std::string digest = *shipped.Installed.at("DbUpdate.txt").begin();
    std::string upper = digest;
    for (char& c : upper)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    std::string oneDigit = digest;
    // Flips the eleventh hex digit between '0' and '1' (any other digit becomes '0'). The result
    // is still 64 lowercase hex digits, so it is refused only because no version shipped it.
    oneDigit[10] = oneDigit[10] == '0' ? '1' : '0';
    // The four quoted CRLF lines the writer gives one name. Swapping two pairs works only if
    // DBdatumc.txt's pair comes right before DbUpdate.txt's ('B' sorts before 'b'); Replaced
    // reports it if not.
    auto pair = [&](const std::string& name) {
        return "\"" + name + "\"\r\n\"" + *shipped.Installed.at(name).begin() + "\"\r\n";
    };
    // The reader's reasons must match these texts exactly, byte for byte.
    const std::string notAsWritten = "not as an install writes it: its order, quotes or line ends differ";
    const std::string noneShipped =
        "the digest of DbUpdate.txt in it is none that a version of the program shipped";
    const struct {
        std::string Name, Text, Why;
    } damaged[] = {
        {"a digest changed in one hex digit", Replaced(text, digest, oneDigit), noneShipped},
        {"a digest in capitals", Replaced(text, digest, upper),
         "the digest of DbUpdate.txt in it is not whole"},
        {"a digest of another file", Replaced(text, digest, *shipped.Known.at("DBdatumc.txt").begin()),
         noneShipped},
        {"a name no version shipped", Replaced(text, "\"DbUpdate.txt\"", "\"DbUpdate2.txt\""),
         "the digest of DbUpdate2.txt in it is none that a version of the program shipped"},
        {"lines out of order",
         Replaced(text, pair("DBdatumc.txt") + pair("DbUpdate.txt"),
                  pair("DbUpdate.txt") + pair("DBdatumc.txt")),
         notAsWritten},
        {"a pair twice", Replaced(text, "\"end\"", "\"DbUpdate.txt\"\r\n\"" + digest + "\"\r\n\"end\""),
         notAsWritten},
        {"a lost closing quote", Replaced(text, "\"DbUpdate.txt\"\r\n", "\"DbUpdate.txt\r\n"), notAsWritten},
        {"a name without quotes", Replaced(text, "\"DbUpdate.txt\"\r\n", "DbUpdate.txt\r\n"), notAsWritten},
        {"line ends without CR",
         [&] {
             std::string lf = text;
             // Each pass erases the CR of the first CRLF left, keeping its LF. The loop ends when
             // no CRLF remains.
             for (size_t at; (at = lf.find("\r\n")) != std::string::npos;)
                 lf.erase(at, 1);
             return lf;
         }(),
         notAsWritten},
        {"a byte-order mark", "\xEF\xBB\xBF" + text, notAsWritten},
        {"a blank after a value", Replaced(text, "\"end\"", "\"end\" "), "cut short"},
        {"an empty line at the end", text + "\r\n", "cut short"},
        {"no line end at the end", text.substr(0, text.size() - 2), notAsWritten},
        {"cut short", text.substr(0, text.size() / 2), "cut short"},
        {"another header", Replaced(text, "Varkel install record", "Varkel install"),
         "not an install record"},
        {"empty", "", "not an install record"},
    };
    // SCOPED_TRACE labels each failure with its case, since every case runs through the same two
    // checks.
    for (const auto& c : damaged) {
        SCOPED_TRACE(c.Name);
        const InstallRecordReading reading = ReadInstallRecordText(c.Text, shipped.Known);
        EXPECT_FALSE(reading.Digests);
        EXPECT_EQ(reading.Why, c.Why);
    }
}

// Texts made from records by random changes: whatever the reader takes is byte for byte the writer's text of
// what it read, and holds only digests that were shipped.
TEST(InstallRecordTest, AChangedRecordIsTakenOnlyWhenItIsByteForByteWhatTheWriterWritesOfIt) {
    const Shipped shipped;
    // A fixed seed makes all 20000 trials the same on every run, so a failing trial number can be
    // repeated.
    std::mt19937 random(20261216);
    // Returns a number in 0..count-1; every call passes a count of at least one.
    auto pick = [&](size_t count) { return static_cast<size_t>(random() % count); };
    // Bytes of the record's own format (quotes, CR, LF, hex digits in both cases, letters of the
    // names and of "end"), so a change often leaves text the reader must look at closely.
    const std::string alphabet = "\"\r\n 0123456789abcdefABCDEF.txtWBconfigend";
    std::vector<std::string> names;
    for (const auto& [name, digests] : shipped.Known)
        names.push_back(name);
    int taken = 0, refused = 0;
    for (int trial = 0; trial < 20000; ++trial) {
        // A record of some shipped versions of some files.
        FileDigests digests;
        // Each shipped version goes in with a chance of 1 in 3, so a name may be absent and the
        // record may be empty.
        for (const auto& [name, versions] : shipped.Known)
            for (const std::string& version : versions)
                if (pick(3) == 0) digests[name].insert(version);
        std::string text = InstallRecordText(digests);
        for (size_t changes = 1 + pick(3); changes > 0; --changes) {
            switch (pick(7)) {
            case 0: // a byte changed
                if (!text.empty()) text[pick(text.size())] = alphabet[pick(alphabet.size())];
                break;
            case 1: // a byte added
                text.insert(text.begin() + static_cast<long>(pick(text.size() + 1)),
                            alphabet[pick(alphabet.size())]);
                break;
            case 2: // a byte removed
                if (!text.empty()) text.erase(pick(text.size()), 1);
                break;
            case 3: { // a line moved
                std::vector<std::string> lines;
                // Splits after each LF, keeping the line ends with their lines. A last piece
                // without an LF stays a line of its own.
                for (size_t start = 0; start < text.size();) {
                    const size_t end = text.find('\n', start);
                    const size_t stop = end == std::string::npos ? text.size() : end + 1;
                    lines.push_back(text.substr(start, stop - start));
                    start = stop;
                }
                if (lines.size() > 1) {
                    const size_t from = pick(lines.size()), to = pick(lines.size());
                    const std::string line = lines[from];
                    lines.erase(lines.begin() + static_cast<long>(from));
                    // The insert goes into the list already one shorter, so `to` runs up to its
                    // end. When `from` equals `to`, the text is unchanged.
                    lines.insert(lines.begin() + static_cast<long>(to), line);
                }
                text.clear();
                for (const std::string& line : lines)
                    text += line;
                break;
            }
            case 4: { // a digest replaced by another shipped one, of any file
                const std::string& name = names[pick(names.size())];
                const std::string& other = *std::next(shipped.Known.at(name).begin(),
                                                      static_cast<long>(pick(shipped.Known.at(name).size())));
                // Finds the first quote at or after a random point. If 64 bytes follow it, they
                // become another shipped digest, even across a line end.
                const size_t at = text.find('"', pick(text.size() + 1));
                if (at != std::string::npos && at + 65 <= text.size()) text.replace(at + 1, 64, other);
                break;
            }
            case 5: // a pair of a shipped version added in its place
            {
                FileDigests more = digests;
                const std::string& name = names[pick(names.size())];
                more[name].insert(*shipped.Known.at(name).rbegin());
                // Writes the whole text anew from the chosen digests, dropping earlier changes.
                // This yields a record the writer wrote, which the reader must take.
                text = InstallRecordText(more);
                break;
            }
            default: // a CR dropped
                // Drops the first CR at or after a random point.
                if (const size_t at = text.find('\r', pick(text.size() + 1)); at != std::string::npos)
                    text.erase(at, 1);
            }
        }
        const InstallRecordReading reading = ReadInstallRecordText(text, shipped.Known);
        if (!reading.Digests) {
            ++refused;
            // A refusal must always give a reason.
            EXPECT_FALSE(reading.Why.empty());
            continue;
        }
        ++taken;
        // An accepted text must be exactly the writer's text of what was read, so two different
        // texts never read as the same record. ASSERT stops at the first trial that breaks this.
        ASSERT_EQ(InstallRecordText(*reading.Digests), text) << "trial " << trial;
        for (const auto& [name, read] : *reading.Digests)
            for (const std::string& digest : read)
                EXPECT_TRUE(shipped.Known.at(name).count(digest)) << name << " " << digest;
    }
    // Both kinds came up often enough to mean something.
    EXPECT_GT(taken, 1000);
    // Each kind must show up at least 1000 times in 20000 trials, so neither check passes by never
    // running.
    EXPECT_GT(refused, 1000);
}

} // namespace

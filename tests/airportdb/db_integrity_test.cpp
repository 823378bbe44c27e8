// The integrity record of the airport database: its text read back, refused whole when cut or altered,
// and the check of the files against it, made again whenever a file or the record changes.
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <random>
#include <sys/stat.h>

#include "airportdb/airport_db.h"
#include "airportdb/db_integrity.h"
#include "base/file_io.h"
#include "base/shared_state.h"
#include "support/test_folder.h"

namespace {

const std::string Airports =
    ScrambleDbText("APT,K1,ONE,d,ST,,CITY,NAME,la,ls,lo,los,7820,10W,2000,,,,,,,,,\r\n");
const std::string Runways = ScrambleDbText("K1,8000,100,ASPH,17,170,10,,,,,35,350,12,,,,,,,,,,,,,\r\n");

TEST(DbIntegrityTest, TheRecordReadsBackAndIsRefusedWhenCutOrAltered) {
    // The digest of the empty text, as the standard gives it.
    EXPECT_EQ(Sha256Hex(""), "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
    const std::string text = DbIntegrityRecordText(Airports, Runways);
    const std::optional<DbIntegrityRecord> record = ParseDbIntegrityRecord(text);
    ASSERT_TRUE(record);
    EXPECT_EQ(record->Airports.Size, Airports.size());
    EXPECT_EQ(record->Airports.Digest, Sha256Hex(Airports));
    EXPECT_EQ(record->Runways.Size, Runways.size());
    EXPECT_EQ(record->Runways.Digest, Sha256Hex(Runways));
    // Cut anywhere, the record is refused.
    for (size_t cut = 0; cut < text.size(); ++cut)
        EXPECT_FALSE(ParseDbIntegrityRecord(text.substr(0, cut))) << cut;
    const auto replaced = [&](const std::string& from, const std::string& to) {
        std::string altered = text;
        return altered.replace(altered.find(from), from.size(), to);
    };
    const std::string size = std::to_string(Airports.size());
    const std::string digit = Sha256Hex(Airports).substr(0, 1);
    for (const std::string& altered :
         {replaced("integrity", "Integrity"), replaced("SHA-256", "MD5"), replaced("Dvbhp1", "Dvbhp3"),
          replaced(size, "+" + size), replaced(size, size + ".0"), replaced(size, ""),
          replaced(Sha256Hex(Airports), Sha256Hex(Airports).substr(1)),
          replaced(digit + Sha256Hex(Airports).substr(1), "G" + Sha256Hex(Airports).substr(1)),
          text + "x\r\n"})
        EXPECT_FALSE(ParseDbIntegrityRecord(altered)) << altered;
}

// The reader takes only what the writer writes: forms that a record reader elsewhere takes, which no
// install writes, are refused.
TEST(DbIntegrityTest, TheReaderTakesNoFormTheWriterNeverWrites) {
    const std::string text = DbIntegrityRecordText(Airports, Runways);
    ASSERT_TRUE(ParseDbIntegrityRecord(text));
    const std::string size = std::to_string(Airports.size()), digest = Sha256Hex(Airports);
    const auto replaced = [&](const std::string& from, const std::string& to) {
        std::string altered = text;
        return altered.replace(altered.find(from), from.size(), to);
    };
    const auto lfOnly = [&] {
        std::string altered;
        for (const char c : text)
            if (c != '\r') altered.push_back(c);
        return altered;
    };
    const std::pair<const char*, std::string> forms[] = {
        {"a byte-order mark", "\xEF\xBB\xBF" + text},
        {"the header unquoted",
         replaced("\"Varkel airport database integrity\"", "Varkel airport database integrity")},
        {"the digest's name unquoted", replaced("\"SHA-256\"", "SHA-256")},
        {"a size with leading zeros", replaced("\r\n" + size + "\r\n", "\r\n000" + size + "\r\n")},
        {"a size in quotes", replaced("\r\n" + size + "\r\n", "\r\n\"" + size + "\"\r\n")},
        {"a size with a blank before it", replaced("\r\n" + size + "\r\n", "\r\n " + size + "\r\n")},
        {"LF-only line ends", lfOnly()},
        {"one LF-only line end", replaced("\"SHA-256\"\r\n", "\"SHA-256\"\n")},
        {"a name with its closing quote cut", replaced("\"Dvbhp1.hlp\"", "\"Dvbhp1.hlp")},
        {"a name unquoted", replaced("\"Dvbhp2.hlp\"", "Dvbhp2.hlp")},
        {"a digest unquoted", replaced("\"" + digest + "\"", digest)},
        {"a digest with its closing quote cut", replaced("\"" + digest + "\"", "\"" + digest)},
        {"a digest in capitals", replaced(digest,
                                          [&] {
                                              std::string upper = digest;
                                              for (char& c : upper)
                                                  if (c >= 'a' && c <= 'f')
                                                      c = static_cast<char>(c - 'a' + 'A');
                                              return upper;
                                          }())},
        {"an empty line at the end", text + "\r\n"},
        {"a blank after a line", replaced("\"SHA-256\"\r\n", "\"SHA-256\" \r\n")},
        {"a CR-only line end", replaced("\"SHA-256\"\r\n", "\"SHA-256\"\r")},
    };
    for (const auto& [name, form] : forms) {
        ASSERT_NE(form, text) << name;
        EXPECT_FALSE(ParseDbIntegrityRecord(form)) << name;
    }
}

// Every byte of a record changed to each of a few bytes, and random changes from a fixed seed (bytes put in,
// taken out or replaced, lines swapped): a text the reader takes is byte for byte the record the writer
// writes for the values read. A hex digit of a digest changed to another still reads, as a record of
// other files, which the check against the files then refuses.
TEST(DbIntegrityTest, ATextTheReaderTakesIsWhatTheWriterWritesForIt) {
    const std::string text = DbIntegrityRecordText(Airports, Runways);
    const auto expectWritten = [](const std::string& altered) {
        const std::optional<DbIntegrityRecord> record = ParseDbIntegrityRecord(altered);
        if (record) {
            EXPECT_EQ(DbIntegrityRecordText(*record), altered);
        }
        return record.has_value();
    };
    ASSERT_TRUE(expectWritten(text));
    int taken = 0;
    for (size_t at = 0; at < text.size(); ++at) {
        for (const char byte : {'0', '9', 'a', 'f', 'g', 'A', ' ', '"', '\r', '\n', '\0', '\xEF'}) {
            if (text[at] == byte) continue;
            std::string altered = text;
            altered[at] = byte;
            SCOPED_TRACE(testing::Message() << "byte " << at << " as " << static_cast<int>(byte));
            taken += expectWritten(altered);
        }
    }
    // Only digits of the digests may change and still read.
    EXPECT_GT(taken, 0);
    std::mt19937 random(70);
    auto below = [&](size_t n) { return static_cast<size_t>(random() % n); };
    const std::string pieces = "0123456789abcdefABCDEF \"\r\n,.-+";
    for (int round = 0; round < 20000; ++round) {
        std::string altered = text;
        for (size_t change = 1 + below(3); change-- > 0;) {
            const size_t at = below(altered.size() + 1);
            switch (below(4)) {
            case 0:
                altered.insert(at, 1, pieces[below(pieces.size())]);
                break;
            case 1:
                if (at < altered.size()) altered.erase(at, 1);
                break;
            case 2:
                if (at < altered.size()) altered[at] = pieces[below(pieces.size())];
                break;
            default: {
                std::vector<std::string> lines = SplitLines(altered);
                if (lines.size() < 2) break;
                std::swap(lines[below(lines.size())], lines[below(lines.size())]);
                altered.clear();
                for (const std::string& line : lines)
                    altered += line + "\r\n";
                break;
            }
            }
        }
        SCOPED_TRACE(altered);
        expectWritten(altered);
    }
}

class DbIntegrityFolderTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ResetSharedState();
        ASSERT_TRUE(WriteFileAtomic(folder.File(AirportDbFileName), Airports));
        ASSERT_TRUE(WriteFileAtomic(folder.File(RunwayDbFileName), Runways));
        ASSERT_TRUE(RecordDatabaseIntegrity(folder.Path()));
    }
    DbSearchStatus Search() { return SearchAirportDbFolder(folder.Path(), "ONE"); }
    // Changes one byte of a file where it lies (same file, same size) and gives it another modification
    // time, as a disk or a restore may leave it.
    void ChangeInPlace(const char* name, size_t at, char byte, int64_t secondsLater) {
        struct stat status {};
        ASSERT_EQ(::stat(folder.File(name).c_str(), &status), 0);
        {
            std::fstream file(folder.File(name), std::ios::in | std::ios::out | std::ios::binary);
            file.seekp(static_cast<std::streamoff>(at));
            file.put(byte);
        }
        const timespec times[2] = {status.st_atim,
                                   {status.st_mtim.tv_sec + secondsLater, status.st_mtim.tv_nsec}};
        ASSERT_EQ(::utimensat(AT_FDCWD, folder.File(name).c_str(), times, 0), 0);
    }
    TestFolder folder;
};

TEST_F(DbIntegrityFolderTest, AChangeOfEitherFileOrOfTheRecordIsCheckedAgain) {
    ASSERT_EQ(Search(), DbSearchStatus::Done);
    EXPECT_EQ(AirportDbState.AirportFields[13], "7820");
    // 7820 becomes 7920: a byte that stays in the scrambled range, which only the digest tells.
    const size_t eight = Airports.find(ScrambleDbText("7820")) + 1;
    ChangeInPlace(AirportDbFileName, eight, static_cast<char>('9' + DbCharShift), 1);
    EXPECT_EQ(Search(), DbSearchStatus::DatabaseUnreadable);
    EXPECT_TRUE(AirportDbState.AirportNotFound);
    // Put back, the file matches again.
    ChangeInPlace(AirportDbFileName, eight, static_cast<char>('8' + DbCharShift), 2);
    ASSERT_EQ(Search(), DbSearchStatus::Done);
    ChangeInPlace(RunwayDbFileName, 3, static_cast<char>('9' + DbCharShift), 1);
    EXPECT_EQ(Search(), DbSearchStatus::DatabaseUnreadable);
    // Recorded as they are now, the files are whole again; a record of other files is a mismatch, and
    // a missing one says so.
    ASSERT_TRUE(RecordDatabaseIntegrity(folder.Path()));
    ASSERT_EQ(Search(), DbSearchStatus::Done);
    EXPECT_EQ(AirportDbState.RunwayTable[1][2], "9000");
    ASSERT_TRUE(WriteFileAtomic(folder.File(DbIntegrityFileName), DbIntegrityRecordText(Airports, Runways)));
    EXPECT_EQ(Search(), DbSearchStatus::DatabaseUnreadable);
    std::filesystem::remove(folder.File(DbIntegrityFileName));
    EXPECT_EQ(Search(), DbSearchStatus::IntegrityRecordMissing);
    EXPECT_TRUE(AirportDbState.AirportNotFound);
    // A record that cannot be read (a folder in its place) is a mismatch, not a missing record.
    std::filesystem::create_directory(folder.File(DbIntegrityFileName));
    EXPECT_EQ(Search(), DbSearchStatus::DatabaseUnreadable);
}

// A digest the library fails to make is a mismatch that is not remembered: with the files unchanged, the
// next search checks them again and reads them. Nor is a record written while the digest fails.
TEST_F(DbIntegrityFolderTest, AFailedDigestIsNotRemembered) {
    ForgetDbIntegrityCheck();
    FailDbDigests(true);
    EXPECT_EQ(Search(), DbSearchStatus::DatabaseUnreadable);
    EXPECT_TRUE(AirportDbState.AirportNotFound);
    EXPECT_EQ(Search(), DbSearchStatus::DatabaseUnreadable);
    const std::string record = ReadWholeFile(folder.File(DbIntegrityFileName)).value();
    EXPECT_FALSE(RecordDatabaseIntegrity(folder.Path()));
    EXPECT_EQ(ReadWholeFile(folder.File(DbIntegrityFileName)), record);
    FailDbDigests(false);
    ASSERT_EQ(Search(), DbSearchStatus::Done);
    EXPECT_EQ(AirportDbState.AirportFields[13], "7820");
    // Once whole, the answer is remembered: a failing library is not asked while nothing changes.
    FailDbDigests(true);
    EXPECT_EQ(Search(), DbSearchStatus::Done);
    FailDbDigests(false);
}

// Recording needs both files; without one nothing is written.
TEST_F(DbIntegrityFolderTest, NoRecordWithoutBothFiles) {
    std::filesystem::remove(folder.File(DbIntegrityFileName));
    std::filesystem::remove(folder.File(RunwayDbFileName));
    EXPECT_FALSE(RecordDatabaseIntegrity(folder.Path()));
    EXPECT_FALSE(std::filesystem::exists(folder.File(DbIntegrityFileName)));
}

} // namespace

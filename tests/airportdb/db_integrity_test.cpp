// The integrity record of the airport database: its text read back, refused whole when cut or altered,
// and the check of the files against it, made again whenever a file or the record changes.
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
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

// Recording needs both files; without one nothing is written.
TEST_F(DbIntegrityFolderTest, NoRecordWithoutBothFiles) {
    std::filesystem::remove(folder.File(DbIntegrityFileName));
    std::filesystem::remove(folder.File(RunwayDbFileName));
    EXPECT_FALSE(RecordDatabaseIntegrity(folder.Path()));
    EXPECT_FALSE(std::filesystem::exists(folder.File(DbIntegrityFileName)));
}

} // namespace

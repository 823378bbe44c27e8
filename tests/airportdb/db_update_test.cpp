/*
 * Tests the helpers around a database update: building server file URLs from an http or https
 * base, finding a "Page Not Found" reply, checking that received files are shifted lines of the
 * right field count ending on a whole record, reading the update setting file, and checking that
 * an installed database matches its integrity record. Most checks run on text built in memory; the
 * setting file and installed databases are written to a temporary test folder. Fields and Stored
 * build the records that the checks read.
 */
#include "airportdb/db_update.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include "airportdb/airport_db.h"
#include "airportdb/db_integrity.h"
#include "base/file_io.h"
#include "support/test_folder.h"

namespace {

// A line stored as the database files hold it: every character raised by the shift.
std::string Stored(const std::string& text) {
    std::string out;
    // Adds 128 to each byte; for the ASCII text used here the result stays in 128..255. For
    // example, 'F' (70) is stored as byte 198.
    for (unsigned char c : text)
        out += static_cast<char>(c + 128);
    return out;
}

// Fields(3) is "F1,F2,F3,": each field ends with a comma, so a line holds count commas.
std::string Fields(int count) {
    std::string line;
    for (int i = 1; i <= count; ++i)
        line += "F" + std::to_string(i) + ",";
    return line;
}

TEST(DbUpdateTest, ServerAddressesAreHttpOrHttpsOnly) {
    // A base with no trailing slash gains one; a trailing slash on the base and a leading slash on
    // the path merge into one, as the https case shows.
    EXPECT_EQ(ServerFileUrl("http://127.0.0.1:8765", DbFiles::ServerVersion),
              "http://127.0.0.1:8765/podatci/DBdatumi.txt");
    EXPECT_EQ(ServerFileUrl("https://example.test/db/", "/podatci/Osam87.ini"),
              "https://example.test/db/podatci/Osam87.ini");
    // The scheme is matched regardless of case and kept as written.
    EXPECT_EQ(ServerFileUrl("HTTP://host", "/x"), "HTTP://host/x");
    // The refused bases are other schemes, no scheme, an empty base, a scheme with no host, and a
    // base with a space in it.
    for (const char* bad : {"ftp://host", "file:///etc", "host:80", "", "http://", "http://a b"})
        EXPECT_FALSE(ServerFileUrl(bad, "/x").has_value()) << bad;
}

TEST(DbUpdateTest, PageNotFoundIsACaseSensitiveByteSearch) {
    // The explicit length keeps the embedded NUL and what follows it, so the search must run over
    // bytes and not stop at the first zero.
    EXPECT_TRUE(ContainsPageNotFound(std::string("<h1>Page Not Found</h1>\0x", 26)));
    EXPECT_FALSE(ContainsPageNotFound("page not found"));
}

TEST(DbUpdateTest, ReceivedFilesMustLookLikeDatabaseFiles) {
    const std::string airport = Stored(Fields(23));
    EXPECT_TRUE(LooksLikeDatabaseFile(airport + "\r\n" + airport, 23));
    // A leading empty line is accepted where a record might stand.
    EXPECT_TRUE(LooksLikeDatabaseFile(Stored("") + "\r\n" + airport, 23));
    EXPECT_FALSE(LooksLikeDatabaseFile(airport, 26));                           // an airport file as runways
    EXPECT_FALSE(LooksLikeDatabaseFile("", 23));                                // empty
    // Unshifted bytes, as in an HTML page, are refused even when there are enough commas.
    EXPECT_FALSE(LooksLikeDatabaseFile("<html>" + Fields(30) + "</html>", 23)); // an error page
    EXPECT_FALSE(LooksLikeDatabaseFile(airport + "\t", 23));                    // a byte below the shift
    // A CR is a line end only right before an LF.
    EXPECT_TRUE(LooksLikeDatabaseFile(airport + "\n" + airport + "\n", 23));
    // Each bare CR is refused: one in place of a byte, one leading, doubled before an LF,
    // trailing, or after an LF.
    for (const std::string& cr :
         {airport.substr(0, 5) + "\r" + airport.substr(6) + "\r\n", // in place of a byte
          "\r" + airport + "\r\n", airport + "\r\r\n", airport + "\r", airport + "\r\n\r",
          airport + "\n\r" + airport})
        EXPECT_FALSE(LooksLikeDatabaseFile(cr, 23)) << cr;
}

TEST(DbUpdateTest, AReceivedFileMustEndAtTheEndOfAWholeRecord) {
    const std::string airport = Stored(Fields(23));
    const std::string runway = Stored(Fields(26));
    struct Case {
        const char* name;
        std::string body;
        int fields;
        bool whole;
    } cases[] = {
        {"two records", airport + "\r\n" + airport + "\r\n", 23, true},
        {"no line end after the last record", airport + "\r\n" + airport, 23, true},
        {"an empty line between", airport + "\r\n\r\n" + airport + "\r\n", 23, true},
        {"cut inside the last record", airport + "\r\n" + airport.substr(0, airport.size() / 2), 23, false},
        {"cut inside the last field", airport + "\r\n" + airport.substr(0, airport.size() - 2), 23, false},
        {"a runway file as airports", runway + "\r\n", 23, false},
        {"an airport file as runways", airport + "\r\n", 26, false},
        {"CR-only line ends", airport + "\r" + airport + "\r", 23, false},
        {"a short line inside", airport + "\r\n" + Stored(Fields(5)) + "\r\n" + airport + "\r\n", 23, false},
        {"empty", "", 23, false},
        {"line ends only", "\r\n\r\n", 23, false},
    };
    // A file must hold at least one record, and its last record must have exactly the given number
    // of fields, so a body cut mid-record or holding only line ends fails.
    for (const Case& c : cases)
        EXPECT_EQ(HoldsWholeRecords(c.body, c.fields), c.whole) << c.name;
}

TEST(DbUpdateTest, TheSettingFileGivesTheServerAndOptionalDriveFolders) {
    const TestFolder folder;
    const std::string path = folder.File("DbUpdate.txt");

    // A missing file gives the default server and no drive folders.
    EXPECT_EQ(ReadUpdateSetting(path).Server, DefaultUpdateServer); // missing
    EXPECT_FALSE(ReadUpdateSetting(path).DriveFolders.has_value());

    std::ofstream(path, std::ios::binary) << "\"http://10.0.0.1:80/\"\r\n";
    EXPECT_EQ(ReadUpdateSetting(path).Server, "http://10.0.0.1:80/");
    EXPECT_FALSE(ReadUpdateSetting(path).DriveFolders.has_value());

    // An empty first line keeps the default server; the empty quoted line adds no entry, and
    // "/tmp/cd" is held under 'E'.
    std::ofstream(path, std::ios::binary) << "\r\n\"\"\r\n\"/tmp/cd\"\r\n";
    const UpdateSetting setting = ReadUpdateSetting(path);
    EXPECT_EQ(setting.Server, DefaultUpdateServer); // an empty first line
    ASSERT_TRUE(setting.DriveFolders.has_value());
    EXPECT_EQ(setting.DriveFolders->size(), 1u);
    EXPECT_EQ(setting.DriveFolders->at('E'), "/tmp/cd");
}

// What Check and the CD import take for a database that cannot be read, and so offer again: anything the
// lookup would not read, a record written over bytes that the update refuses included.
TEST(DbUpdateTest, AnInstalledDatabaseReadsOnlyWholeAndMatchingItsRecord) {
    // One record of each kind, built with the field counts the database itself uses.
    const std::string airports = Stored(Fields(AirportFieldCount)) + "\r\n";
    const std::string runways = Stored(Fields(RunwayFieldCount)) + "\r\n";
    struct Case {
        const char* name;
        std::function<void(TestFolder&)> damage;
        bool readable;
    } cases[] = {
        {"as installed", [](TestFolder&) {}, true},
        {"record missing", [](TestFolder& f) { std::filesystem::remove(f.File(DbIntegrityFileName)); },
         false},
        {"a byte changed",
         [&](TestFolder& f) {
             std::string changed = airports;
             // Byte 1 is the shifted '1' of "F1,". Replacing it with a shifted '2' keeps a valid
             // byte, so only the mismatch with the record can refuse it.
             changed[1] = static_cast<char>('2' + 128);
             ASSERT_TRUE(WriteFileAtomic(f.File(AirportDbFileName), changed));
         },
         false},
        {"airport file missing", [](TestFolder& f) { std::filesystem::remove(f.File(AirportDbFileName)); },
         false},
        {"runway file missing", [](TestFolder& f) { std::filesystem::remove(f.File(RunwayDbFileName)); },
         false},
        {"a byte below the shift, recorded",
         [&](TestFolder& f) {
             // The record is rewritten over the bad byte, so the files match their record and only
             // the byte check can refuse them.
             ASSERT_TRUE(WriteFileAtomic(f.File(AirportDbFileName), "\x07" + airports));
             ASSERT_TRUE(RecordDatabaseIntegrity(f.Path()));
         },
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets a fresh folder, so one case's damage cannot carry over into the next.
        TestFolder folder;
        ASSERT_TRUE(WriteFileAtomic(folder.File(AirportDbFileName), airports));
        ASSERT_TRUE(WriteFileAtomic(folder.File(RunwayDbFileName), runways));
        ASSERT_TRUE(RecordDatabaseIntegrity(folder.Path()));
        c.damage(folder);
        EXPECT_EQ(InstalledDatabaseReadable(folder.Path()), c.readable);
    }
}

} // namespace

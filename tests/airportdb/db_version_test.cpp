// The database's version read once from each source: the server's answer, the CD's version file and the
// installed version file, compared exactly and written in the one form the installed file holds.
#include "airportdb/db_version.h"

#include <gtest/gtest.h>

#include <functional>
#include <random>

namespace {

std::optional<std::string> TextOf(const std::optional<DbVersion>& version) {
    return version ? std::optional<std::string>(version->Text) : std::nullopt;
}

TEST(DbVersionTest, FirstItemIsTheFirstLineUpToAComma) {
    struct Case {
        std::string text, item;
    } cases[] = {{"8\r\n", "8"}, {"  7 , x\r\n9", "7"}, {"\"12\",3", "12"},       {"\"1,5\"\r\n", "1,5"},
                 {"", ""},       {"\r\n8", ""},         {"20241201", "20241201"}, {"  \"3\"  ,4\n", "3"}};
    for (const Case& c : cases)
        EXPECT_EQ(FirstItem(c.text), c.item) << c.text;
}

TEST(DbVersionTest, VersionsCompareAsTheNumbersTheyWrite) {
    struct Case {
        std::string a, b;
        int order;
    } cases[] = {
        {"7", "8", -1},
        {"8", "8", 0},
        {"9", "8", 1},
        {"9", "10", -1}, // not as texts
        {"007", "7.0", 0},
        {"7.5", "7.49", 1},
        {"7.5", "7.51", -1},
        {".5", "0.50", 0},
        {"8.", "8", 0},
        {"20241201", "20241130", 1},
        // Beyond a double's digits, still told apart.
        {"12345678901234567890", "12345678901234567891", -1},
        {"1.00000000000000000001", "1", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.a + " against " + c.b);
        EXPECT_EQ(CompareDbVersions({c.a}, {c.b}), c.order);
        EXPECT_EQ(CompareDbVersions({c.b}, {c.a}), -c.order);
        EXPECT_EQ(IsNewerVersion({c.a}, {c.b}), c.order < 0);
    }
}

// What stands around the number in an answer (blanks, line ends, a byte-order mark) is no part of the
// version: each such answer is version 8 as the bare "8" is, and its installed file is "8" CR LF.
TEST(DbVersionTest, AServerAnswerIsItsVersionWhateverStandsAroundIt) {
    const std::string bom = "\xEF\xBB\xBF";
    struct Case {
        std::string body;
        std::optional<std::string> version;
    } cases[] = {
        {"8", "8"},
        {"  8", "8"},
        {"8\t ", "8"},
        {"\r8", "8"},
        {"8\r", "8"},
        {"\n8", "8"},
        {"8\n", "8"},
        {"\r\n8\r\n", "8"},
        {"\r\n\r\n 8 \r\n\r\n", "8"},
        {bom + "8", "8"},
        {"8" + bom, "8"},
        {bom + "\r\n 8\r\n" + bom, "8"},
        {"\"8\",2024-12-01\r\n", "8"},
        {"12.5\r\n", "12.5"},
        {std::string(64, '9'), std::string(64, '9')},
        {"8\r\n" + std::string(MaxVersionAnswerBytes - 3, ' '), "8"},
        // No version.
        {"", std::nullopt},
        {"\r\n", std::nullopt},
        {bom, std::nullopt},
        {"abc", std::nullopt},
        {"8abc", std::nullopt},
        {"8 9", std::nullopt},
        {"2024 <html>", std::nullopt},
        {"<html>2024</html>", std::nullopt},
        {"8\r\n9", std::nullopt},
        {"1.2.3", std::nullopt},
        {"-3", std::nullopt},
        {"+3", std::nullopt},
        {"1e3", std::nullopt},
        {"8" + bom + "9", std::nullopt},
        {",8", std::nullopt},
        {std::string(65, '9'), std::nullopt},
        {"8\r\n" + std::string(MaxVersionAnswerBytes - 2, ' '), std::nullopt},
        {"8" + std::string(2 * MaxVersionAnswerBytes, '\n'), std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.body.substr(0, 80));
        const std::optional<DbVersion> version = ReadServerVersionAnswer(c.body);
        EXPECT_EQ(TextOf(version), c.version);
        if (!version) continue;
        EXPECT_EQ(InstalledVersionFileText(*version), *c.version + "\r\n");
        EXPECT_EQ(TextOf(ReadInstalledVersionFile(InstalledVersionFileText(*version))), c.version);
    }
}

TEST(DbVersionTest, ACdVersionFileIsItsFirstItem) {
    struct Case {
        std::string bytes;
        bool empty;
        std::optional<std::string> version;
    } cases[] = {
        {"2\r\n", false, "2"},
        {"2", false, "2"},
        {"\xEF\xBB\xBF 2 ,2024\r\nmore lines\r\n", false, "2"},
        {"\r\n\r\n2\r\n", false, "2"},
        {"\"3.1\"\r\n", false, "3.1"},
        {"", true, std::nullopt},
        {" \r\n\r\n", true, std::nullopt},
        {"abc\r\n", false, std::nullopt},
        {"2a\r\n", false, std::nullopt},
        {"-2\r\n", false, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bytes);
        const CdVersionFile file = ReadCdVersionFile(c.bytes);
        EXPECT_EQ(file.Empty, c.empty);
        EXPECT_EQ(TextOf(file.Version), c.version);
    }
}

// The installed version file is read as every install writes it, "N" CR LF; anything else is no version:
// asked about, never taken for 0 or for the number it starts with.
TEST(DbVersionTest, TheInstalledVersionFileHoldsExactlyWhatAnInstallWrites) {
    struct Case {
        std::string bytes;
        std::optional<std::string> version;
    } cases[] = {
        {"8\r\n", "8"},
        {"2024.5\r\n", "2024.5"},
        {"007\r\n", "007"},
        {"", std::nullopt},
        {"abc\r\n", std::nullopt},
        {"abc", std::nullopt},
        {"\r\n", std::nullopt},
        {"8", std::nullopt},
        {"8\n", std::nullopt},
        {"8\r", std::nullopt},
        {"8\r\n\r\n", std::nullopt},
        {"\r\n8\r\n", std::nullopt},
        {" 8\r\n", std::nullopt},
        {"\xEF\xBB\xBF"
         "8\r\n",
         std::nullopt},
        {"\"8\"\r\n", std::nullopt},
        {"8,2024\r\n", std::nullopt},
        {"-8\r\n", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bytes);
        EXPECT_EQ(TextOf(ReadInstalledVersionFile(c.bytes)), c.version);
    }
}

// Random texts near a version file and an answer (digits, points, blanks, line ends, byte-order marks,
// quotes, commas, letters), made from a fixed seed: the installed file's reader accepts a text only when it
// is byte for byte what the writer writes for the version read; what the server's and the CD's readers
// accept is a version that the installed file writes and reads back as the same, and that stands in the
// text as read.
TEST(DbVersionTest, EveryReaderAcceptsOnlyWhatItsVersionWritesBack) {
    const std::vector<std::string> pieces = {
        "0",    "1", "7",  "9", ".", " ", "\t",           "\r",   "\n",
        "\r\n", ",", "\"", "a", "-", "e", "\xEF\xBB\xBF", "\xEF", std::string(1, '\0')};
    const std::vector<std::string> seeds = {"8\r\n", "2024.5\r\n", "\"8\",x\r\n", "\xEF\xBB\xBF 8 \r\n"};
    std::mt19937 random(70);
    auto below = [&](size_t n) { return static_cast<size_t>(random() % n); };
    int accepted = 0;
    for (int round = 0; round < 20000; ++round) {
        std::string text = seeds[below(seeds.size())];
        // A few changes: a piece put in, a byte taken out or replaced.
        for (size_t change = below(4); change-- > 0;) {
            const size_t at = text.empty() ? 0 : below(text.size() + 1);
            switch (below(3)) {
            case 0:
                text.insert(at, pieces[below(pieces.size())]);
                break;
            case 1:
                if (at < text.size()) text.erase(at, 1);
                break;
            default:
                if (at < text.size()) text[at] = pieces[below(pieces.size())].front();
                break;
            }
        }
        SCOPED_TRACE(text);
        if (const std::optional<DbVersion> installed = ReadInstalledVersionFile(text)) {
            ++accepted;
            EXPECT_EQ(InstalledVersionFileText(*installed), text);
        }
        const std::function<std::optional<DbVersion>(std::string_view)> outside[] = {
            ReadServerVersionAnswer, [](std::string_view bytes) { return ReadCdVersionFile(bytes).Version; }};
        for (const auto& read : outside) {
            const std::optional<DbVersion> version = read(text);
            if (!version) continue;
            EXPECT_NE(text.find(version->Text), std::string::npos);
            EXPECT_EQ(TextOf(ReadInstalledVersionFile(InstalledVersionFileText(*version))), version->Text);
        }
    }
    // The rounds reach accepted texts too, not only refused ones.
    EXPECT_GT(accepted, 100);
}

} // namespace

// Numbers under a comma-decimal desktop language: the application object sets the C library's locale
// from the desktop's language, and from then on every reader of the program's own number texts must still
// read "." as the decimal point, and every record file must be written byte for byte as under C.
#include <bit>
#include <clocale>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "airportdb/db_update.h"
#include "base/file_io.h"
#include "base/numbers.h"
#include "base/record_file.h"
#include "base/settings_file.h"
#include "page_form_support.h"
#include "pages/airport_data_file.h"
#include "pages/airport_data_file_commands.h"
#include "weightbalance/wb_config_files.h"

namespace {

// Puts the process back into the locale it had (the one the application object chose) when it ends.
class LocaleSwitch {
  public:
    LocaleSwitch() : saved_(std::setlocale(LC_ALL, nullptr)) {}
    ~LocaleSwitch() { std::setlocale(LC_ALL, saved_.c_str()); }
    LocaleSwitch(const LocaleSwitch&) = delete;
    LocaleSwitch& operator=(const LocaleSwitch&) = delete;

    static void UseC() { std::setlocale(LC_ALL, "C"); }
    // A German or French locale, as the application object would set it for such a desktop; from the
    // system, else from the folder scripts/test makes them in. False when neither has one.
    static bool UseComma() {
        if (TryComma()) return true;
        const std::string folder = VARKEL_BUILD_DIR "/locales";
        if (!std::getenv("LOCPATH") && std::filesystem::is_directory(folder)) {
            setenv("LOCPATH", folder.c_str(), 1);
            if (TryComma()) return true;
        }
        return false;
    }

  private:
    static bool TryComma() {
        for (const char* name : {"de_DE.UTF-8", "fr_FR.UTF-8", "de_DE.utf8", "fr_FR.utf8"}) {
            if (std::setlocale(LC_ALL, name) && std::string(std::localeconv()->decimal_point) == ",")
                return true;
        }
        return false;
    }
    std::string saved_;
};

uint64_t Bits(double x) {
    return std::bit_cast<uint64_t>(x);
}

using Reading = std::optional<double>;

std::string Describe(const Reading& value) {
    return value ? NumberText(*value) + " (bits " + std::to_string(Bits(*value)) + ")" : "nothing";
}

class NumberLocale : public PageFormTest {
  protected:
    void SetUp() override {
        PageFormTest::SetUp();
        SetDecimalSeparator('.');
        AppState.SheetNumber = 1;
    }

    // The field elevation that Go on the takeoff page takes from box 1 holding the text.
    double ElevationFromBox(const std::string& text) {
        Form1TForm& page = Form1T();
        page.Load();
        const char* boxes[] = {nullptr, "", "90", "10000", "0", "29.92", "15", "90", "0"};
        for (int i = 2; i <= 8; ++i)
            page.Text1(i).SetText(boxes[i]);
        page.Text1(1).SetText(text);
        page.CommandGo1.Click();
        return PageEntries.FieldElevation;
    }

    // The shipped configuration file with the BOW arm line replaced.
    static std::string ConfigWithArm(const std::string& arm) {
        std::optional<std::string> shipped = ReadWholeFile(VARKEL_SOURCE_DIR "/data/WBconfig01.txt");
        if (!shipped) return "";
        const size_t first = shipped->find("\r\n");
        const size_t second = shipped->find("\r\n", first + 2);
        return shipped->substr(0, first + 2) + arm + shipped->substr(second);
    }

    std::string Path(const std::string& name) const { return programFolder.File(name); }
};

} // namespace

TEST_F(NumberLocale, EveryReaderReadsAsUnderC) {
    struct Reader {
        const char* name;
        std::function<Reading(const std::string&)> read;
        // What the reader's rule gives for "29.92", "1013.5", "-0.25", "1e3" (no exponent) and "345.67".
        std::vector<Reading> expected;
    };
    const std::vector<std::string> texts = {"29.92", "1013.5", "-0.25", "1e3", "345.67"};
    const std::vector<Reading> lenient = {29.92, 1013.5, -0.25, 1.0, 345.67};
    const std::vector<Reading> strict = {29.92, 1013.5, -0.25, std::nullopt, 345.67};
    const std::vector<Reader> readers = {
        {"entry box", [this](const std::string& text) { return Reading(ElevationFromBox(text)); }, lenient},
        {"settings file box line",
         [this](const std::string& text) -> Reading {
             SettingsImage image = DefaultSettings();
             image.TakeoffBoxes[1] = text;
             if (!WriteSettingsFile(Path("saved.ini"), image)) return std::nullopt;
             return ElevationFromBox(ReadSettingsFile(Path("saved.ini")).Values.TakeoffBoxes[1]);
         },
         lenient},
        {"record file number line",
         [this](const std::string& text) {
             WriteFileAtomic(Path("record.txt"), text + "\r\n");
             return RecordReader::FromFile(Path("record.txt")).Number(1);
         },
         strict},
        {"airport data file",
         [this](const std::string& text) -> Reading {
             AirportDataValues values;
             values.AirportInfo = "KXYZ";
             for (int i = 1; i <= 13; ++i)
                 values.Box[static_cast<size_t>(i)] = "0";
             values.Box[1] = text;
             if (!WriteAirportDataFile(Path("field.a3c"), values)) return std::nullopt;
             services.FileDialog.Answers = {Path("field.a3c")};
             Form1TForm& page = Form1T();
             page.Load();
             OpenTakeoffAirportData(page.TextInfo(1), page.Text1);
             return ElevationFromBox(page.Text1(1).Text());
         },
         lenient},
        {"weight-and-balance file",
         [this](const std::string& text) -> Reading {
             WriteFileAtomic(Path(WBconfigUserFileName), ConfigWithArm(text));
             WBDataRecord data;
             const WBconfigUnreadable unreadable =
                 ReadWBconfigData(WBconfigFile::FromFile(Path(WBconfigUserFileName)), data);
             if (unreadable.Has(WBconfigLine::BOWarm)) return std::nullopt;
             return data.BOWarm;
         },
         // An arm is never negative.
         {29.92, 1013.5, std::nullopt, std::nullopt, 345.67}},
        {"database version answer",
         [](const std::string& text) -> Reading {
             const std::optional<DbVersion> version = ReadServerVersionAnswer(text + "\r\n");
             if (!version) return std::nullopt;
             return LenientNumber(version->Text);
         },
         {29.92, 1013.5, std::nullopt, std::nullopt, 345.67}},
    };

    LocaleSwitch locale;
    if (!LocaleSwitch::UseComma()) GTEST_SKIP() << "no German or French locale here; scripts/test makes them";
    // The C library itself now reads "29.92" as 29: what every reader must not follow.
    ASSERT_EQ(std::strtod("29.92", nullptr), 29);

    for (const Reader& reader : readers) {
        for (size_t i = 0; i < texts.size(); ++i) {
            SCOPED_TRACE(std::string(reader.name) + " \"" + texts[i] + "\"");
            LocaleSwitch::UseC();
            const Reading underC = reader.read(texts[i]);
            ASSERT_TRUE(LocaleSwitch::UseComma());
            const Reading underComma = reader.read(texts[i]);
            EXPECT_EQ(Describe(underC), Describe(reader.expected[i]));
            EXPECT_EQ(Describe(underComma), Describe(underC));
        }
    }
}

TEST_F(NumberLocale, RecordFilesAreWrittenAsUnderC) {
    // Each file the program keeps, written from the same entries; the bytes of each, in order.
    auto writeAll = [this]() {
        std::vector<std::string> files;
        SettingsImage settings = DefaultSettings();
        settings.TakeoffBoxes[5] = "29.92";
        settings.LandingBoxes[5] = "1013.5";
        settings.ObstacleMode = 2;
        settings.SheetNumber = 1;
        WriteSettingsFile(Path("saved.ini"), settings);
        files.push_back(ReadWholeFile(Path("saved.ini")).value_or("(not written)"));

        AirportDataValues airport;
        airport.AirportInfo = "KXYZ Big Field";
        for (int i = 1; i <= 13; ++i)
            airport.Box[static_cast<size_t>(i)] = NumberText(i * 0.25);
        WriteAirportDataFile(Path("field.a3c"), airport);
        files.push_back(ReadWholeFile(Path("field.a3c")).value_or("(not written)"));

        // The page's round trip of the active configuration: read, then written back.
        const WBconfigFile config = WBconfigFile::FromText(ConfigWithArm("345.67"));
        WBPageTexts page;
        WBDataRecord data;
        const WBconfigUnreadable unreadable = LoadCurrentSettingsData(config, page, data);
        ReadWBconfigData(config, data);
        files.push_back(SaveCurrentSettingsRecord(page, data, unreadable).Contents());

        RecordWriter numbers;
        for (double value : {29.92, 1013.5, -0.25, 345.67, 1.0 / 3.0, 1e-5, 123456789.125})
            numbers.Number(value);
        files.push_back(numbers.Contents());
        return files;
    };

    LocaleSwitch locale;
    if (!LocaleSwitch::UseComma()) GTEST_SKIP() << "no German or French locale here; scripts/test makes them";
    LocaleSwitch::UseC();
    const std::vector<std::string> underC = writeAll();
    ASSERT_TRUE(LocaleSwitch::UseComma());
    const std::vector<std::string> underComma = writeAll();
    ASSERT_EQ(underComma.size(), underC.size());
    for (size_t i = 0; i < underC.size(); ++i)
        EXPECT_EQ(underComma[i], underC[i]) << "file " << i + 1;
    // The arm keeps its fraction on its way through the page.
    EXPECT_NE(underComma[2].find("\r\n345.67\r\n"), std::string::npos) << underComma[2].substr(0, 40);
    EXPECT_NE(underComma[3].find("29.92\r\n1013.5\r\n-0.25\r\n345.67\r\n0.333333333333333\r\n0.00001\r\n"),
              std::string::npos)
        << underComma[3];
}

// The airport lookup form on both pages: opening and the ways out, the key filter, the report box,
// the picker and the sizing rules.
#include <QApplication>
#include <QComboBox>
#include <QPushButton>
#include <QStyleOptionComboBox>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QWindow>
#include <algorithm>
#include <filesystem>
#include <map>

#include "airportdb/airport_db.h"
#include "airportdb/db_integrity.h"
#include "airportdb/frm_arpt_db_form.h"
#include "base/file_io.h"
#include "pages/page_form_support.h"

namespace fs = std::filesystem;

namespace {

// Drives the airport lookup form from both the takeoff and landing pages of the PageFormTest
// fixture. SetUp writes a small three-airport database, storing each byte except CR and LF raised
// by 128 as Stored does, and records its integrity so searches accept it. Tests open the form from
// a page menu, type or set an identifier, press Search, and read the report box, the runway
// picker, the page's boxes and the message-box calls that services records. Later tests model an
// interrupted update and missing, damaged or plain files, and check that the form reports the
// database as unreadable rather than showing an airport. The last test sets the screen service's
// work area to check sizing, and Shown rounds expected heights the way controls do.
std::string Stored(std::string_view plain) {
    std::string out;
    for (const char c : plain)
        out.push_back(c == '\r' || c == '\n' ? c : static_cast<char>(static_cast<unsigned char>(c) + 128));
    return out;
}

// The height a form or control reads back after being given this many twips.
int Shown(int twips) {
    // Heights are kept as whole pixels, so an expected height must pass through the same rounding
    // before it is compared.
    return ui::PixelsToTwips(ui::TwipsToPixels(twips));
}

class FrmArptDBTest : public PageFormTest {
  protected:
    void SetUp() override {
        PageFormTest::SetUp();
        // Sheet 1 is the sheet on which Cancel puts the page's typed texts back; the Cancel test
        // also checks sheet 2.
        AppState.SheetNumber = 1;
        folder_ = programFolder.Path();
        // Each test starts from this fresh database, integrity record included.
        WriteDatabase();
    }
    void TearDown() override {
        // Unloading here keeps a form left open by one test from carrying into the next.
        if (ui::FormSlot<FrmArptDBForm>::IsLoaded()) FrmArptDB().Unload();
        PageFormTest::TearDown();
    }
    void WriteDatabase() {
        // Searches match the third field (ONE, TWO, MARKUP), and runway records join on the second
        // field (K1, K2). MARKUP's name holds tags so the report can be checked to show them as
        // typed.
        const std::string airports =
            "APT,K1,ONE,d,ST,,CITY,NAME ONE,la,ls,lo,los,1200,10W,2000,,,,100LL,,,,,\r\n"
            "APT,K2,TWO,d,ST,,CITY,NAME TWO,la,ls,lo,los,500,5E,2000,,,,,,,,,\r\n"
            "APT,K3,MARKUP,d,ST,,CITY,<b>X</b>,la,ls,lo,los,7,0E,2000,,,,,,,,,\r\n";
        // K2 has two runways, so a search for TWO lists four ends. Runway 09/27 rises from 500 to
        // 530 ft over 6000 ft and 18/36 from 490 to 510 ft over 4000 ft, both 0.5 %; K1's two ends
        // lie level at 1200 ft.
        const std::string runways = "K1,3000,50,TURF,04,40,1200,,,,,22,220,1200,,,,,,,,,,,,,\r\n"
                                    "K2,6000,100,ASPH,09,90,500,,,,,27,270,530,,,,,,,,,,,,,\r\n"
                                    "K2,4000,75,CONC,18,180,510,,,,,36,360,490,,,,,,,,,,,,,\r\n";
        ASSERT_TRUE(WriteFileAtomic((folder_ / AirportDbFileName).string(), Stored(airports)));
        ASSERT_TRUE(WriteFileAtomic((folder_ / RunwayDbFileName).string(), Stored(runways)));
        // The record is taken after both files are written, so it matches them; searches check the
        // files against it.
        ASSERT_TRUE(RecordDatabaseIntegrity(folder_.string()));
    }
    // A page form, its two menu items that open the lookup, and the page boxes the picker fills.
    struct Page {
        ui::Form* form;
        ui::MenuItem* fileData;
        ui::MenuItem* airportsData;
        ArptDbPage boxes;
    };
    Page TakeoffPage() {
        Form1TForm& page = Form1T();
        // The current page is set with the form so the lookup fills this page's boxes.
        AppState.CurrentPage = PageName::Takeoff;
        return {&page, &page.mnuFileData, &page.mnuAirportsData, ArptDbPageOf(page)};
    }
    Page LandingPage() {
        Form1LForm& page = Form1L();
        AppState.CurrentPage = PageName::Landing;
        return {&page, &page.mnuFileData, &page.mnuAirportsData, ArptDbPageOf(page)};
    }
    // The order is elevation, heading, length, slope, airport info, the same order Boxes reads
    // back.
    static void SetBoxes(const ArptDbPage& boxes, const std::vector<std::string>& texts) {
        boxes.Elevation->SetText(texts[0]);
        boxes.Heading->SetText(texts[1]);
        boxes.Length->SetText(texts[2]);
        boxes.Slope->SetText(texts[3]);
        boxes.AirportInfo->SetText(texts[4]);
    }
    static std::vector<std::string> Boxes(const ArptDbPage& boxes) {
        return {boxes.Elevation->Text(), boxes.Heading->Text(), boxes.Length->Text(), boxes.Slope->Text(),
                boxes.AirportInfo->Text()};
    }
    // Returns the same loaded form, so callers can go on to read its report box and picker.
    static FrmArptDBForm& Search(const std::string& id) {
        FrmArptDBForm& form = FrmArptDB();
        form.Text1.SetText(id);
        form.CmndFind.Press();
        return form;
    }
    fs::path folder_;
};

TEST_F(FrmArptDBTest, OpensBesideEitherPageAndEveryWayOutEnablesIt) {
    enum class Exit { Done, Cancel, WindowClose };
    for (const bool takeoff : {true, false}) {
        for (const Exit exit : {Exit::Done, Exit::Cancel, Exit::WindowClose}) {
            const Page page = takeoff ? TakeoffPage() : LandingPage();
            page.form->Show();
            // The page is put at a known place so the form's position relative to it can be
            // checked.
            page.form->Move(1500, 900, page.form->Width(), page.form->Height());
            // A preset last identifier checks that opening the form puts it in the identifier box.
            AirportDbState.LastAirportID = "TWO";
            (exit == Exit::Done ? page.fileData : page.airportsData)->Press();
            ASSERT_TRUE(ui::FormSlot<FrmArptDBForm>::IsLoaded());
            FrmArptDBForm& form = FrmArptDB();
            QApplication::processEvents();
            EXPECT_FALSE(page.form->Enabled());
            EXPECT_TRUE(form.Visible());
            EXPECT_EQ(form.Caption(), " Airport Data     ");
            EXPECT_EQ(form.Top(), page.form->Top());
            // The form opens level with the page's top and 500 twips to the right of its left
            // edge.
            EXPECT_EQ(form.Left(), page.form->Left() + Shown(500));
            EXPECT_EQ(form.Height(), Shown(7000));
            EXPECT_EQ(form.Width(), 9150);
            EXPECT_EQ(form.Text1.Text(), "TWO");
            EXPECT_EQ(form.Combo1.Text(), "Select Runway");
            // The picker stays empty until a search fills it.
            EXPECT_EQ(form.Combo1.ListCount(), 0);
            // The window manager keeps the form above the page it serves: a click on the disabled page
            // cannot hide it behind the page.
            ASSERT_NE(form.Window()->windowHandle(), nullptr);
            EXPECT_EQ(form.Window()->windowHandle()->transientParent(), page.form->Window()->windowHandle());
            EXPECT_EQ(form.Window()->windowType(), Qt::Dialog);
            if (exit == Exit::Done) form.CmndDone.Press();
            if (exit == Exit::Cancel) form.CmndCancel.Press();
            if (exit == Exit::WindowClose) form.RequestClose();
            // Each way out unloads the form and enables the page again.
            EXPECT_FALSE(ui::FormSlot<FrmArptDBForm>::IsLoaded()) << takeoff << static_cast<int>(exit);
            EXPECT_TRUE(page.form->Enabled()) << takeoff << static_cast<int>(exit);
            // Destroying the unloaded form lets the next pass load a new one.
            ui::DestroyUnloadedForms();
        }
    }
}

TEST_F(FrmArptDBTest, IdentifierBoxTakesLettersAndDigitsOnly) {
    const Page page = TakeoffPage();
    page.fileData->Press();
    FrmArptDBForm& form = FrmArptDB();
    ShowActive(form);
    // Letters are uppercased, digits kept, and anything else dropped; the last case mixes all
    // three.
    const std::pair<const char*, const char*> cases[] = {
        {"a", "A"}, {"z", "Z"}, {"Q", "Q"}, {"7", "7"}, {"-", ""}, {" ", ""}, {".", ""}, {"k1-x .2", "K1X2"}};
    for (const auto& [keys, text] : cases) {
        Type(form.Text1, keys);
        EXPECT_EQ(form.Text1.Text(), text) << keys;
    }
    // Enter moves to Search without searching; Enter on Search searches.
    Type(form.Text1, "two");
    QTest::keyClick(form.Text1.Widget(), Qt::Key_Return);
    // Return in the identifier box only moves focus, so the report stays empty.
    EXPECT_TRUE(form.CmndFind.HasFocus());
    EXPECT_EQ(form.RTBox1.Text(), "");
    QTest::keyClick(form.CmndFind.Widget(), Qt::Key_Return);
    EXPECT_EQ(AirportDbState.LastAirportID, "TWO");
    // Four entries are the two ends of each of TWO's two runways.
    EXPECT_EQ(form.Combo1.ListCount(), 4);
    // After the search, focus goes back to the identifier box for the next identifier.
    EXPECT_TRUE(form.Text1.HasFocus());
}

TEST_F(FrmArptDBTest, PickerFillsTheCallingPage) {
    for (const bool takeoff : {true, false}) {
        const Page page = takeoff ? TakeoffPage() : LandingPage();
        page.fileData->Press();
        FrmArptDBForm& form = Search("TWO");
        ASSERT_EQ(form.Combo1.ListCount(), 4);
        // No entry is chosen after a search until one is picked.
        EXPECT_EQ(form.Combo1.ListIndex(), -1);
        EXPECT_EQ(form.Combo1.Text(), "Select Runway");
        // The entries list each runway's two ends in file order.
        const char* entries[] = {"09", "27", "18", "36"};
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(form.Combo1.List(i), entries[i]);
        // Runway 2's reciprocal end: 360 true with 5E is 355, and 20 ft down over 4000 ft from 36.
        for (int pick = 0; pick < 2; ++pick) {
            form.Combo1.SetListIndex(3);
            EXPECT_EQ(Boxes(page.boxes),
                      (std::vector<std::string>{"500", "355", "4000", "0.5", "TWO - NAME TWO"}));
        }
        // End 09 is 90 true less 5 east, giving 85, and it rises 30 ft over 6000 ft, giving 0.5.
        form.Combo1.SetListIndex(0);
        EXPECT_EQ(Boxes(page.boxes),
                  (std::vector<std::string>{"500", "85", "6000", "0.5", "TWO - NAME TWO"}));
        form.Combo1.SetListIndex(1);
        // End 27 is the same runway from the other end, so its slope changes sign.
        EXPECT_EQ(page.boxes.Slope->Text(), "-0.5");
        form.CmndDone.Press();
        // Done keeps the last pick: 270 true less 5 east gives 265.
        EXPECT_EQ(page.boxes.Heading->Text(), "265");
        ui::DestroyUnloadedForms();
    }
}

TEST_F(FrmArptDBTest, PickerAndButtonsShowTheirWholeTexts) {
    const Page page = TakeoffPage();
    page.fileData->Press();
    FrmArptDBForm& form = Search("TWO");
    ShowActive(form);
    auto* combo = qobject_cast<QComboBox*>(form.Combo1.Widget());
    ASSERT_NE(combo, nullptr);
    QStyleOptionComboBox option;
    option.initFrom(combo);
    // Measures the combo's text area rather than the whole widget, since the arrow takes part of
    // the width.
    const QRect field =
        combo->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, combo);
    for (const char* text : {"Select Runway", "09", "36"})
        EXPECT_GE(field.width(), combo->fontMetrics().horizontalAdvance(text)) << text;
    for (ui::CommandButton* button : {&form.CmndFind, &form.CmndDone, &form.CmndCancel}) {
        auto* widget = qobject_cast<QPushButton*>(button->Widget());
        ASSERT_NE(widget, nullptr);
        EXPECT_GE(widget->width(), widget->fontMetrics().horizontalAdvance(widget->text()))
            << button->Caption();
    }
}

TEST_F(FrmArptDBTest, CancelRestoresTheTypedTextsOnlyOnSheetOne) {
    for (const int16_t sheet : {int16_t{1}, int16_t{2}}) {
        AppState.SheetNumber = sheet;
        const Page page = LandingPage();
        // The typed texts include malformed numbers and an empty box, so Cancel must put each back
        // exactly as typed.
        const std::vector<std::string> typed = {"12a", "", "9,000", "-1.", "my field"};
        SetBoxes(page.boxes, typed);
        page.airportsData->Press();
        FrmArptDBForm& form = Search("ONE");
        form.Combo1.SetListIndex(0);
        // End 04 of ONE is 40 true with 10 west, giving 50; both ends are at 1200 ft, so the slope
        // is 0.
        const std::vector<std::string> picked = {"1200", "50", "3000", "0", "ONE - NAME ONE"};
        EXPECT_EQ(Boxes(page.boxes), picked);
        form.CmndCancel.Press();
        // Only sheet 1 puts the typed texts back; on sheet 2 the picked values stay after Cancel.
        EXPECT_EQ(Boxes(page.boxes), sheet == 1 ? typed : picked) << sheet;
        EXPECT_TRUE(page.form->Enabled());
        ui::DestroyUnloadedForms();
    }
}

TEST_F(FrmArptDBTest, ReportShowsTheIdentifierBoldAndBlueAndNamesAsTyped) {
    TakeoffPage().fileData->Press();
    FrmArptDBForm& form = Search("MARKUP");
    const std::string text = form.RTBox1.Text();
    // rfind from position 0 checks that the report begins with this line; the name's tags appear
    // as text.
    EXPECT_EQ(text.rfind(" Airport Location:  (MARKUP)     <b>X</b>\r\n", 0), 0u);
    EXPECT_TRUE(form.RTBox1.Locked());
    EXPECT_EQ(form.RTBox1.SelLength(), 0);
    QTextDocument* document = form.RTBox1.Editor()->document();
    // " Airport Location:  (" is 21 characters long, so MARKUP starts at index 21 and runs 6
    // characters.
    const int start = 21, length = 6;
    for (int i = 0; i < 60; ++i) {
        QTextCursor cursor(document);
        // A cursor's charFormat is the format of the character just before it, so position i + 1
        // reads character i.
        cursor.setPosition(i + 1);
        const QTextCharFormat format = cursor.charFormat();
        const bool inside = i >= start && i < start + length;
        EXPECT_EQ(format.fontWeight() == QFont::Bold, inside) << i;
        EXPECT_EQ(format.foreground().color() == QColor(0, 0, 255), inside) << i;
    }
    // The search must not leave a busy cursor set.
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    EXPECT_TRUE(services.MessageBox.Calls.empty());
}

TEST_F(FrmArptDBTest, ASearchAfterAnUpdateCutShortReadsTheSettledDatabase) {
    // The update failed at its first rename into place: the old files moved aside, the new ones waiting,
    // the marker naming them; no airport file in place.
    const std::string newAirports =
        Stored("APT,K7,NEW,d,ST,,CITY,NAME NEW,la,ls,lo,los,800,3E,2000,,,,,,,,,\r\n");
    const std::string newRunways = Stored("K7,7000,100,ASPH,12,120,800,,,,,30,300,810,,,,,,,,,,,,,\r\n");
    for (const char* name : {AirportDbFileName, RunwayDbFileName})
        fs::rename(folder_ / name, folder_ / (std::string(name) + ".old"));
    ASSERT_TRUE(WriteFileAtomic((folder_ / "Dvbhp1.hlp.new").string(), newAirports));
    ASSERT_TRUE(WriteFileAtomic((folder_ / "Dvbhp2.hlp.new").string(), newRunways));
    // The integrity record for the new set waits beside them, matching the new files.
    ASSERT_TRUE(WriteFileAtomic((folder_ / "DbIntegrity.txt.new").string(),
                                DbIntegrityRecordText(newAirports, newRunways)));
    ASSERT_TRUE(
        WriteFileAtomic((folder_ / "DbSwap.txt").string(),
                        "Varkel database swap\r\nDvbhp1.hlp\r\nDvbhp2.hlp\r\nDbIntegrity.txt\r\nend\r\n"));
    // The search first completes the swap the marker describes, then reads the files it put in
    // place.
    TakeoffPage().fileData->Press();
    FrmArptDBForm& form = Search("NEW");
    EXPECT_FALSE(AirportDbState.AirportNotFound);
    EXPECT_EQ(AirportDbState.AirportFields[8], "NAME NEW");
    EXPECT_EQ(AirportDbState.RunwayCount, 1);
    EXPECT_EQ(form.Combo1.ListCount(), 2);
    EXPECT_TRUE(services.MessageBox.Calls.empty());
    // After the search the new airport file is in place, and the marker and the moved-aside files
    // are gone.
    EXPECT_EQ(ReadWholeFile((folder_ / AirportDbFileName).string()), newAirports);
    EXPECT_FALSE(fs::exists(folder_ / "DbSwap.txt"));
    EXPECT_FALSE(fs::exists(folder_ / "Dvbhp1.hlp.old"));
    // The old set's airports are gone with it.
    Search("TWO");
    // TWO belonged only to the old set, so after the swap it is not found, and no message is
    // shown.
    EXPECT_TRUE(AirportDbState.AirportNotFound);
    EXPECT_TRUE(services.MessageBox.Calls.empty());
}

TEST_F(FrmArptDBTest, UnreadableDatabaseSaysSoAndLeavesNothingToPick) {
    TakeoffPage().fileData->Press();
    Search("TWO");
    ASSERT_EQ(FrmArptDB().Combo1.ListCount(), 4);
    // The runway file is removed after a successful search, so the second search cannot reuse the
    // earlier result.
    fs::remove(folder_ / RunwayDbFileName);
    FrmArptDBForm& form = Search("TWO");
    // The box says what the message says: the airport may well be in the database.
    EXPECT_EQ(form.RTBox1.Text(), DbUnreadableMessage);
    EXPECT_EQ(form.Combo1.ListCount(), 0);
    EXPECT_TRUE(AirportDbState.AirportNotFound);
    ASSERT_EQ(services.MessageBox.Calls.size(), 1u);
    EXPECT_EQ(services.MessageBox.Calls[0].Text, DbUnreadableMessage);
    // The message box has an empty title and only an OK button.
    EXPECT_EQ(services.MessageBox.Calls[0].Title, "");
    EXPECT_EQ(services.MessageBox.Calls[0].Style, ui::MsgBoxStyle::OKOnly);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    // An identifier the database does not hold: the same text, no message, and the form keeps its size.
    WriteDatabase();
    const int height = form.Height();
    Search("NOWHERE");
    EXPECT_EQ(form.RTBox1.Text(), "Database does not contain this item!");
    // The count stays at the earlier one message: a miss adds none.
    EXPECT_EQ(services.MessageBox.Calls.size(), 1u);
    EXPECT_EQ(form.Height(), height);
}

TEST_F(FrmArptDBTest, ADamagedDatabaseSaysSoRatherThanNotFound) {
    TakeoffPage().fileData->Press();
    const std::string plainAirports =
        "APT,K1,ONE,d,ST,,CITY,NAME ONE,la,ls,lo,los,1200,10W,2000,,,,,,,,,\r\n";
    // The stored bytes of the fixture's files are read back to build the damaged cases.
    const std::string airports = ReadWholeFile((folder_ / AirportDbFileName).string()).value();
    const std::string runways = ReadWholeFile((folder_ / RunwayDbFileName).string()).value();
    struct Case {
        const char* name;
        std::string airports, runways; // as stored
    };
    const std::vector<Case> cases = {
        {"airport file not scrambled", plainAirports, runways},
        {"empty airport file", "", runways},
        {"empty runway file", airports, ""},
        {"files swapped", runways, airports},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Calls are cleared in each case so that each expects exactly one message.
        services.MessageBox.Calls.clear();
        // The record written in SetUp is kept, so each case's files no longer match it.
        ASSERT_TRUE(WriteFileAtomic((folder_ / AirportDbFileName).string(), c.airports));
        ASSERT_TRUE(WriteFileAtomic((folder_ / RunwayDbFileName).string(), c.runways));
        FrmArptDBForm& form = Search("ONE");
        EXPECT_EQ(form.RTBox1.Text(), DbUnreadableMessage);
        EXPECT_EQ(form.Combo1.ListCount(), 0);
        ASSERT_EQ(services.MessageBox.Calls.size(), 1u);
        EXPECT_EQ(services.MessageBox.Calls[0].Text, DbUnreadableMessage);
    }
}

// The shipped demonstration database whole, and damaged as a disk, a copy or a restore leaves it. Recorded
// whole (also with an orphan runway record first, which the update installs), every airport reads as the
// shipped database gives it; with that record kept, every damaged form is told for every identifier, and
// no airport, runway end or empty list is made of it.
TEST_F(FrmArptDBTest, TheDemoDatabaseWholeAndDamaged) {
    const std::string program = VARKEL_PROGRAM_DIR;
    const std::string airports = ReadWholeFile(program + "/" + AirportDbFileName).value();
    const std::string runways = ReadWholeFile(program + "/" + RunwayDbFileName).value();
    // The sizes pin the shipped files so the byte offsets used below point into the expected
    // records.
    ASSERT_EQ(airports.size(), 991u);
    ASSERT_EQ(runways.size(), 580u);
    // The plain text changed and scrambled again.
    const auto edited = [](const std::string& stored, const std::string& from, const std::string& to) {
        // The edit is made in plain text and scrambled again, so the result stays within the
        // stored byte range.
        std::string plain = UnscrambleDbText(stored);
        const size_t at = plain.find(from);
        EXPECT_NE(at, std::string::npos) << from;
        return ScrambleDbText(plain.replace(at, from.size(), to));
    };
    // Sets one stored byte directly, with no scrambling, so a byte outside the stored range can be
    // planted.
    const auto byteSet = [](std::string stored, size_t at, unsigned char byte) {
        stored[at] = static_cast<char>(byte);
        return stored;
    };
    ASSERT_EQ(static_cast<unsigned char>(airports[114]), 0xB8u); // the "8" of DEMO1's elevation 7820
    ASSERT_EQ(static_cast<unsigned char>(runways[7]), 0xB0u);    // a "0" of DEMO1's runway length 8000
    // Drops the first line's CR and LF and puts a stored comma in their place, joining the first
    // two records into one line.
    const std::string lineEnd =
        airports.substr(0, airports.find('\n') - 1) + Stored(",") + airports.substr(airports.find('\n') + 1);

    const std::vector<std::string> demo = {"DEMO1", "DEMO2", "DEMO3", "DEMO4", "DEMO5", "DEMO6"};
    std::vector<std::string> all = demo;
    all.push_back("NOWHERE");
    TakeoffPage().fileData->Press();
    // What each identifier shows: the report and the picker's entries, or the message.
    struct Shown {
        std::string report;
        std::vector<std::string> ends;
        std::vector<std::string> messages;
        // The defaulted comparison matches report, ends and messages together, so one check covers
        // all three.
        bool operator==(const Shown&) const = default;
    };
    const auto show = [&](const std::string& id) {
        services.MessageBox.Calls.clear();
        FrmArptDBForm& form = Search(id);
        Shown shown{form.RTBox1.Text(), {}, {}};
        for (int i = 0; i < form.Combo1.ListCount(); ++i)
            shown.ends.push_back(form.Combo1.List(i));
        for (const auto& call : services.MessageBox.Calls)
            shown.messages.push_back(call.Text);
        return shown;
    };
    // Each install writes a new integrity record, so it matches whatever files are written.
    const auto install = [&](const std::string& airportFile, const std::string& runwayFile) {
        ASSERT_TRUE(WriteFileAtomic((folder_ / AirportDbFileName).string(), airportFile));
        ASSERT_TRUE(WriteFileAtomic((folder_ / RunwayDbFileName).string(), runwayFile));
        ASSERT_TRUE(RecordDatabaseIntegrity(folder_.string()));
    };

    install(airports, runways);
    std::map<std::string, Shown> whole;
    for (const std::string& id : all)
        whole[id] = show(id);
    // The whole database's pickers: both ends of each runway, in file order; no message anywhere.
    const std::vector<std::pair<std::string, std::vector<std::string>>> pickers = {
        {"DEMO1", {"17", "35"}}, {"DEMO2", {"18", "36", "09", "27"}},
        {"DEMO3", {}},           {"DEMO4", {"05", "23", "14", "32", "01", "19"}},
        {"DEMO5", {"08", "26"}}, {"DEMO6", {"11", "29"}}};
    for (const auto& [id, ends] : pickers) {
        SCOPED_TRACE(id);
        EXPECT_EQ(whole[id].ends, ends);
        EXPECT_NE(whole[id].report.find("(" + id + ")"), std::string::npos);
        EXPECT_TRUE(whole[id].messages.empty());
    }
    EXPECT_NE(whole["DEMO1"].report.find("7820"), std::string::npos);
    EXPECT_NE(whole["DEMO3"].report.find("No Runway Information"), std::string::npos);
    EXPECT_EQ(whole["NOWHERE"].report, "Database does not contain this item!");

    // An orphan runway record first: every airport as before, DEMO3 without runways included.
    install(airports, Stored("D9999,5000,100,ASPH,09,90,10,,,,,27,270,12,,,,,,,,,,,,,\r\n") + runways);
    for (const std::string& id : all) {
        SCOPED_TRACE("orphan runway record, " + id);
        EXPECT_EQ(show(id), whole[id]);
    }

    install(airports, runways);
    // A record taken from an airport file that differs by one identifier, so it matches neither
    // version of the files.
    const std::string otherRecord = DbIntegrityRecordText(edited(airports, "DEMO1", "DEMOX"), runways);
    struct Case {
        const char* name;
        std::string airports, runways;
        // An empty record means the whole database's record read back below.
        std::string record; // the record file's text; the whole database's unless given
        bool recordMissing = false;
    };
    const std::vector<Case> cases = {
        {"one byte below the shift in an airport record", byteSet(airports, 114, 0x38), runways, {}},
        {"one byte below the shift in a runway record", airports, byteSet(runways, 7, 0x30), {}},
        {"one byte changed within the range (7820 to 7920)", byteSet(airports, 114, 0xB9), runways, {}},
        {"a separator in an airport key", edited(airports, "D0002", "D00,02"), runways, {}},
        {"a separator in a runway key", airports, edited(runways, "D0004", "D0,004"), {}},
        {"a line end turned into a separator", lineEnd, runways, {}},
        {"another database's runway file with the same keys",
         airports,
         edited(edited(runways, "D0001,8000,100,ASPH-G,17,173", "D0001,6000,100,ASPH-G,11,113"), ",35,353",
                ",29,293"),
         {}},
        {"the airport file cut inside DEMO4's record", airports.substr(0, 495), runways, {}},
        {"the airport file cut after its first byte", airports.substr(0, 1), runways, {}},
        {"the airport file cut before its last LF", airports.substr(0, airports.size() - 1), runways, {}},
        {"the runway file cut inside its first record", airports, runways.substr(0, 40), {}},
        {"the runway file cut inside a record", airports, runways.substr(0, 290), {}},
        {"the runway file cut before its last LF", airports, runways.substr(0, runways.size() - 1), {}},
        {"the record missing", airports, runways, {}, true},
        {"the record of another database", airports, runways, otherRecord},
    };
    // Taken after the install above, this record matches the whole database and serves each case
    // without its own.
    const std::string record = ReadWholeFile((folder_ / DbIntegrityFileName).string()).value();
    for (const Case& c : cases) {
        ASSERT_TRUE(WriteFileAtomic((folder_ / AirportDbFileName).string(), c.airports));
        ASSERT_TRUE(WriteFileAtomic((folder_ / RunwayDbFileName).string(), c.runways));
        if (c.recordMissing) {
            fs::remove(folder_ / DbIntegrityFileName);
        } else {
            ASSERT_TRUE(WriteFileAtomic((folder_ / DbIntegrityFileName).string(),
                                        c.record.empty() ? record : c.record));
        }
        // A missing record gets its own message; every other damaged form gets the unreadable one.
        const std::string message = c.recordMissing ? DbRecordMissingMessage : DbUnreadableMessage;
        for (const std::string& id : all) {
            SCOPED_TRACE(std::string(c.name) + ", " + id);
            // Every identifier, NOWHERE included, shows the message in the report box and in one
            // message box, with nothing to pick.
            EXPECT_EQ(show(id), (Shown{message, {}, {message}}));
            EXPECT_TRUE(AirportDbState.AirportNotFound);
            // The shared state is left empty as well, not only the form.
            EXPECT_EQ(AirportDbState.RunwayCount, 0);
        }
    }
    // Both messages say that the database could not be read, and how to put it right.
    for (const std::string message : {DbUnreadableMessage, DbRecordMissingMessage}) {
        // rfind from 0 checks that each message begins with this line.
        EXPECT_EQ(message.rfind("The airport database could not be read.\r\n", 0), 0u) << message;
        EXPECT_NE(message.find("nstall the database again with Update, from the server or from a CD."),
                  std::string::npos)
            << message;
    }
}

// A CR in place of one byte of the demo database installed with a matching integrity record (as an install
// that took it did): the lookup says that the database could not be read, never "720 ft", and the picker
// writes nothing into the page.
TEST_F(FrmArptDBTest, ACrInsideARecordInstalledWithItsRecordIsTold) {
    const std::string program = VARKEL_PROGRAM_DIR;
    const std::string airports = ReadWholeFile(program + "/" + AirportDbFileName).value();
    const std::string runways = ReadWholeFile(program + "/" + RunwayDbFileName).value();
    // The plain text is scrambled to find it in the stored file, and the CR goes at the offset
    // within it; for ",7820," offset 2 is the 8.
    const auto withCr = [](std::string stored, const std::string& plain, size_t offset) {
        const size_t at = stored.find(ScrambleDbText(plain));
        EXPECT_NE(at, std::string::npos) << plain;
        if (at != std::string::npos) stored[at + offset] = '\r';
        return stored;
    };
    struct Case {
        const char* name;
        std::string airports, runways;
    };
    const std::vector<Case> cases = {
        {"the 8 of DEMO1's elevation 7820", withCr(airports, ",7820,", 2), runways},
        {"a 0 of DEMO1's runway length 8000", airports, withCr(runways, "D0001,8000,", 7)},
        {"inside DEMO1's identifier", withCr(airports, ",DEMO1,", 3), runways},
        {"inside the key of DEMO1's runway", airports, withCr(runways, "D0001,8000,", 3)},
    };
    const Page page = TakeoffPage();
    page.fileData->Press();
    const std::vector<std::string> before = {"1", "2", "3", "4", "typed"};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(WriteFileAtomic((folder_ / AirportDbFileName).string(), c.airports));
        ASSERT_TRUE(WriteFileAtomic((folder_ / RunwayDbFileName).string(), c.runways));
        // The record is taken with the CR in place, so it matches, and the damage must be caught
        // in reading the records.
        ASSERT_TRUE(RecordDatabaseIntegrity(folder_.string()));
        // The page boxes are set to known texts so the end of each case shows that the picker
        // wrote nothing.
        SetBoxes(page.boxes, before);
        services.MessageBox.Calls.clear();
        FrmArptDBForm& form = Search("DEMO1");
        EXPECT_EQ(form.RTBox1.Text(), DbUnreadableMessage);
        EXPECT_EQ(form.RTBox1.Text().find("720 ft"), std::string::npos);
        EXPECT_EQ(form.Combo1.ListCount(), 0);
        ASSERT_EQ(services.MessageBox.Calls.size(), 1u);
        EXPECT_EQ(services.MessageBox.Calls[0].Text, DbUnreadableMessage);
        // The page keeps the texts set before the search.
        EXPECT_EQ(Boxes(page.boxes), before);
    }
    // The database whole, its lines ending CR LF: DEMO1 reads 7820, and its runway fills the page.
    ASSERT_TRUE(WriteFileAtomic((folder_ / AirportDbFileName).string(), airports));
    ASSERT_TRUE(WriteFileAtomic((folder_ / RunwayDbFileName).string(), runways));
    ASSERT_TRUE(RecordDatabaseIntegrity(folder_.string()));
    services.MessageBox.Calls.clear();
    FrmArptDBForm& form = Search("DEMO1");
    EXPECT_NE(form.RTBox1.Text().find(" Airp. Elevation:   7820 ft"), std::string::npos);
    EXPECT_TRUE(services.MessageBox.Calls.empty());
    ASSERT_EQ(form.Combo1.ListCount(), 2);
    form.Combo1.SetListIndex(0);
    EXPECT_EQ(page.boxes.Elevation->Text(), "7820");
    EXPECT_EQ(page.boxes.Length->Text(), "8000");
}

TEST_F(FrmArptDBTest, SizesFromTheWorkAreaAndNeverBelowZero) {
    const Page page = TakeoffPage();
    page.form->Show();
    // A known top for the page fixes the form's top, which the expected heights below subtract.
    page.form->Move(1500, 600, page.form->Width(), page.form->Height());
    page.fileData->Press();
    FrmArptDBForm& form = FrmArptDB();
    QApplication::processEvents();
    const int top = form.Top();
    for (const int work : {11000, 15000, 16200}) {
        services.Screen.WorkAreaHeight = work;
        // Argument 2 stretches the form to the work area: height is work less top less 400, and
        // the box another 585 and 830 shorter.
        form.RecalcHeight(2);
        QApplication::processEvents();
        EXPECT_EQ(form.Height(), Shown(work - top - 400)) << work;
        EXPECT_EQ(form.RTBox1.Height(), Shown(work - top - 585 - 830)) << work;
        // Argument 0 puts the form back at its 7000 default whatever the work area.
        form.RecalcHeight(0);
        QApplication::processEvents();
        EXPECT_EQ(form.Height(), Shown(7000)) << work;
    }
    // A work area that starts lower (a panel along the top, or a screen below another) ends lower: the
    // form reaches its lower edge. The screen measured is the form's own.
    services.Screen.Top = 300;
    services.Screen.WorkAreaHeight = 12000;
    services.Screen.Asked.clear();
    form.RecalcHeight(2);
    QApplication::processEvents();
    EXPECT_EQ(form.Height(), Shown(12300 - top - 400));
    ASSERT_FALSE(services.Screen.Asked.empty());
    // Asked records which form the screen was measured for, and the last one must be this form.
    EXPECT_EQ(services.Screen.Asked.back(), &form);
    services.Screen.Top = 0;
    // A search with runways stretches the form to the work area; one without keeps 7000.
    services.Screen.WorkAreaHeight = 12000;
    // TWO has runways, so the search stretches the form just as argument 2 does.
    Search("TWO");
    QApplication::processEvents();
    EXPECT_EQ(form.Height(), Shown(12000 - top - 400));
    // A work area too small for the box gives it no height.
    services.Screen.WorkAreaHeight = top + 1000;
    form.RecalcHeight(1);
    EXPECT_EQ(form.RTBox1.Height(), 0);
    // The user's resize: the box follows the form, never below 0; the width springs back to 9150.
    form.SetHeight(6000);
    QApplication::processEvents();
    // On a resize the box is the form's height less 585 and 400.
    EXPECT_EQ(form.RTBox1.Height(), Shown(Shown(6000) - 585 - 400));
    form.SetHeight(600);
    QApplication::processEvents();
    // 600 less 985 is negative, so the box gets 0.
    EXPECT_EQ(form.RTBox1.Height(), 0);
    form.SetWidth(6000);
    QApplication::processEvents();
    // The width is fixed: a resize to 6000 returns to 9150.
    EXPECT_EQ(form.Width(), 9150);
}

} // namespace

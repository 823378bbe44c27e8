// The lookup form with a field far longer than any real record holds: the report and the picker show it
// cut and marked, and the report box wraps anywhere, so a hostile file cannot stall the window.
#include <QTextEdit>
#include <QTextOption>
#include <gtest/gtest.h>

#include "airportdb/airport_db.h"
#include "airportdb/airport_report.h"
#include "airportdb/frm_arpt_db_form.h"
#include "base/file_io.h"
#include "pages/page_form_support.h"

namespace {

class ArptDbLongFieldTest : public PageFormTest {};

TEST_F(ArptDbLongFieldTest, ALongFieldIsShownCutAndTheReportWrapsAnywhere) {
    const std::string name(400 * 1024, 'N'); // no blank anywhere
    const std::string airports =
        "APT,KL,LONG,d,ST,,CITY," + name + ",la,ls,lo,los,5558,10W,2000,,,,,,,,,\r\n";
    const std::string runways = "KL,8400,100,ASPH,09,90,5558,,,,,27,270,5558,,,,,,,,,,,,,\r\n";
    ASSERT_TRUE(WriteFileAtomic(JoinPath(AppState.AppFolder, AirportDbFileName), ScrambleDbText(airports)));
    ASSERT_TRUE(WriteFileAtomic(JoinPath(AppState.AppFolder, RunwayDbFileName), ScrambleDbText(runways)));
    ASSERT_TRUE(RecordDatabaseIntegrity(AppState.AppFolder));
    AppState.SheetNumber = 1;
    AppState.CurrentPage = PageName::Takeoff;
    Form1TForm& page = Form1T();
    page.mnuFileData.Press();
    FrmArptDBForm& form = FrmArptDB();
    EXPECT_EQ(form.RTBox1.Editor()->wordWrapMode(), QTextOption::WrapAnywhere);
    form.Text1.SetText("LONG");
    form.CmndFind.Press();

    const std::string shown = std::string(MaxShownFieldLength, 'N') + CutFieldMark;
    EXPECT_EQ(AirportDbState.AirportFields[8], shown);
    const std::string text = form.RTBox1.Text();
    EXPECT_EQ(text.rfind(" Airport Location:  (LONG)     " + shown + "\r\n", 0), 0u);
    EXPECT_LT(text.size(), 4000u);
    form.Combo1.SetListIndex(0);
    const ArptDbPage boxes = ArptDbPageOf(page);
    EXPECT_EQ(boxes.Elevation->Text(), "5558");
    EXPECT_EQ(boxes.AirportInfo->Text(), "LONG - " + shown);
    form.CmndDone.Press();
    ui::DestroyUnloadedForms();
}

} // namespace

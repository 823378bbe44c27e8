// The airport lookup form FrmArptDB: identifier box, Search with the airport report, the runway-end
// picker that fills the calling page, Done and Cancel.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "airportdb/airport_report.h"
#include "ui/controls.h"
#include "ui/form.h"
#include "ui/rich_text_box.h"

// The page a lookup serves: its window and the five boxes the lookup saves, fills and restores.
struct ArptDbPage {
    ui::Form* Page = nullptr;
    ui::TextBox* Elevation = nullptr;   // Text1(1)
    ui::TextBox* Heading = nullptr;     // Text1(2)
    ui::TextBox* Length = nullptr;      // Text1(3)
    ui::TextBox* Slope = nullptr;       // Text1(4)
    ui::TextBox* AirportInfo = nullptr; // TextInfo(1)
};

// The boxes of a performance page, which names them Text1(1..4) and TextInfo(1).
template <class PageForm> ArptDbPage ArptDbPageOf(PageForm& page) {
    return {&page, &page.Text1(1), &page.Text1(2), &page.Text1(3), &page.Text1(4), &page.TextInfo(1)};
}

// The takeoff and landing pages name themselves here, so that the lookup reaches the page that
// CurrentPage names at the moment it needs one.
void RegisterArptDbPage(const std::string& pageName, std::function<ArptDbPage()> reach);

// A page's Database menu: the page disables itself, then the lookup opens beside it.
void OpenArptDB(ui::Form& page);

class FrmArptDBForm : public ui::Form {
  public:
    ui::Label Label1;
    ui::TextBox Text1;
    ui::CommandButton CmndFind, CmndDone, CmndCancel;
    ui::ComboBox Combo1;
    ui::RichTextBox RTBox1;

    void CmndFind_Click();
    void CmndDone_Click();
    void CmndCancel_Click();
    void Combo1_Click();
    // Reads both files for the identifier in Text1; the report box is emptied.
    void FirstSearch();
    // Sizes the form (7000 twips for no runways, else down to 400 twips above the work area's bottom)
    // and the report box.
    void RecalcHeight(int16_t count);
    void UpdateCombo1();
    void DoThisRunway(int16_t end);
    // The identifier in the report bold and blue.
    void ObojiID(const AirportReport& report);

  protected:
    void Build() override;
    void Form_Load() override;
    void Form_Resize() override;
    void Form_QueryUnload(int& Cancel, int UnloadMode) override;

  private:
    void Text1_KeyPress(int& KeyAscii);
    void RestorePage();
    void ReleasePage();
    // What the last search says instead of a report when the database could not be read; empty when it
    // could.
    std::string unreadableMessage_;
    int sizedHeight_ = -1; // the height RecalcHeight gave the form, whose own resize is not the user's
};

FrmArptDBForm& FrmArptDB();

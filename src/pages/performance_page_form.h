// What the takeoff and landing page windows have alike: the entry boxes with their captions and units,
// the anti-ice and anti-skid buttons, the runway-condition list, Go and Clear Form, the result boxes, the
// limit message, the menu bar, and the handlers that treat them the same way on both pages.
#pragma once

#include <cstdint>
#include <string>

#include "pages/page_box_focus.h"
#include "pages/page_helpers.h"
#include "ui/controls.h"
#include "ui/form.h"
#include "ui/menu.h"

class PerformancePageForm : public ui::Form {
  public:
    // Controls that carry behaviour; the other labels and frames are decoration.
    ui::Frame Frame0, FrameAirportInfo, Frame0WX, FrameACconfig, Frame1EAI, FrameASK, FrameRWYcondition;
    ui::ControlArray<ui::TextBox> Text1;
    ui::ControlArray<ui::TextBox> TextInfo{1};
    ui::ControlArray<ui::Label> Label1; // captions of the boxes
    ui::ControlArray<ui::Label> LabelUnit;
    ui::Label Label8; // the temperature's unit
    ui::ComboBox Combo1;
    ui::OptionButton OptionEAI1, OptionEAI2, OptionEAI3;
    ui::OptionButton OptionASK1, OptionASK2;
    ui::CommandButton CommandGo1, CommandClear1;
    ui::TextBox TextOutputA, TextOutputB;
    ui::Label LabelWarning, LabelIdent1;

    // The menu bar; each page adds its own update items (named by the page) between Database and Print.
    ui::MenuItem mnuFile, mnuFileOpen, mnuFileSave, mnuFilePrintSave, mnuFileData, mnuFilePrint, mnuFileExit;
    ui::MenuItem mnuTakeoff, mnuLanding, mnuWB;
    ui::MenuItem mnuAirports, mnuAirportsData;
    ui::MenuItem mnuHelp, mnuHelpMain, mnuHelpLicense, mnuHelpAbout;

    // Fills the runway-condition list: "Dry Runway" shown, no entry chosen.
    void UpdateCombo1();

    virtual void CommandGo1_Click() = 0;
    virtual void CommandClear1_Click() = 0;

  protected:
    // pageName is the page as CurrentPage names it, boxCount the number of entry boxes Text1, and
    // savedRunwayCondition the page's own copy of the runway condition that its list sets.
    PerformancePageForm(const char* pageName, int boxCount, const PageBoxMoves& moves,
                        int16_t& savedRunwayCondition);

    // The bar across the top that shows the aircraft's identification, as wide as the page.
    void BuildIdentBar(QWidget* page, int width);
    // Where the airport-name box and the Airport Information and Weather Info. frames stand (twips), and
    // the caption of the page's elevation box.
    struct EntryFramesPlace {
        int InfoLeft;
        const char* ElevationCaption;
        int AirportWidth, WeatherLeft, WeatherWidth, UnitWidth;
    };
    // The airport-name box and the two frames with entry boxes 1 to 8, their captions and units.
    void BuildAirportAndWeather(QWidget* page, const EntryFramesPlace& place);
    // The limit message and the two fixed-pitch result boxes side by side under it (twips).
    void BuildResults(QWidget* page, int messageTop, int resultTop, int resultHeight, int leftWidth,
                      int rightLeft, int rightWidth);
    // The events every entry box, the runway-condition list, Go and Clear Form have on both pages.
    void WireEntryEvents();
    // The menu bar in its order with the update items of the page's own names; the items that do the
    // same on both pages are wired here, the page wires Open, Save and the switch to the other page.
    void BuildMenuBar(ui::MenuItem& fileUpdate, ui::MenuItem& airportsUpdate, const char* updateCaption);

    // Go's common start: the result boxes emptied, the entries checked and their texts put back as the
    // checks rewrote them; on a failed check the list is shown. True when the computation may run.
    template <class Texts, class Options>
    bool CheckEntries(std::string (*checks)(Texts&, const Options&), const Options& options) {
        TextOutputA.SetText("");
        TextOutputB.SetText("");
        Texts boxes = BoxTexts<Texts>(Text1);
        const std::string messages = checks(boxes, options);
        PutBackBoxTexts(boxes, Text1);
        if (messages.empty()) return true;
        ShowEntryMessages(messages, TextOutputA, TextOutputB, LabelWarning, Text1(1));
        return false;
    }

    void Form_Unload(int& Cancel) override;

  private:
    void Combo1_Click();
    void Text1_KeyPress(int index, int& KeyAscii);
    void Text1_KeyDown(int index, int& KeyCode, int Shift);
    void Text1_GotFocus(int index);

    const char* pageName_;
    PageBoxMoves moves_;
    int16_t& savedRunwayCondition_;
};

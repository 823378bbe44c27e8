// The weight-and-balance page Form1WB: station, fuel and result boxes, Go, Clear, Fill Seats, the Total
// Weight and Select Configuration menus, the configuration files' readers and writers, and the
// CG-envelope chart. The checks, the computation, the files' contents and the chart's geometry live in
// the core; this form moves texts between its controls and the core and shows the messages.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "output/worksheets.h"
#include "ui/controls.h"
#include "ui/form.h"
#include "ui/graphics.h"
#include "ui/menu.h"
#include "ui/scroll_bar.h"
#include "weightbalance/wb_checks.h"
#include "weightbalance/wb_config_files.h"
#include "weightbalance/wb_keys.h"
#include "weightbalance/wb_layout.h"
#include "weightbalance/wb_typed_loading.h"

class Form1WBForm : public ui::Form {
  public:
    // The page's background picture, behind the content frame.
    ui::PictureBox Picture;
    // Content frame and the station, fuel, weight and hidden BOW frames.
    ui::Frame Frame1, FrameLoad1, FrameBags1, FrameFuel1, FrameWeights1, FrameBOW;
    ui::ControlArray<ui::Label> LabelSeat1{WBSeatRows};
    ui::ControlArray<ui::TextBox> TextSeat1{WBSeatRows};
    ui::ControlArray<ui::Label> LabelBagg1{WBBaggRows};
    ui::ControlArray<ui::TextBox> TextBagg1{WBBaggRows};
    ui::TextBox TextFuel1, TextFuel2, TextFuel3, TextFuel4, TextFuel5;
    ui::Label LabelFtitle1, LabelFtitle2, LabelFuel1, LabelFuel2, LabelFuel3, LabelFuel4, LabelFuel5;
    ui::TextBox TextBOW, TextBOWarm; // never shown: the active configuration's BOW and arm
    ui::TextBox TextRmpW, TextTOW, TextLndW, TextZFW;
    ui::Label Label0, Label1, Label2, Label3;
    ui::CommandButton CommandGo1, CommandClear1, Command170All;

    // The CG envelope and everything drawn in it. The frame comes first: its graphics go before it.
    ui::DrawingFrame FrameCGenv1;
    ui::LineControl Line1, Line2, Line3, Line4, Line5, Line6, Line7, Line8, Line9, Line10, Line11, Line12,
        Line13, Line14, Line15, Line16, Line17, Line18, Line19, Line20, Line21, Line22, Line23, Line24,
        Line25, Line26, Line27, Line28, Line29, Line30, Line31;
    ui::LineControl LineMaxRampW, LineMaxTOW, LineMLW, LineMZW, LineBOW;
    ui::Label LabelMRW, LabelMTW, LabelMLW, LabelMZW, LabelBOWline;
    ui::ImageControl Image2, Image1, ImageTOWcopy;
    ui::ShapeControl Shape1, Shape2, ShapeLDWcopy, ShapeZFWcopy;
    ui::Label LabelLegend1, LabelLegend2, LabelLegend3;
    ui::Label LabelWarning;
    // Beside the warning: which weight or CG is out, and a BOW the aircraft's data does not allow.
    ui::Label LabelWarningNames;

    ui::MenuItem mnuFile, MnuFileSaveOutput, MnuFilePrint, mnuFileExit, mnuFileOpen, mnuFileSave;
    ui::MenuItem mnuTakeoff, mnuLanding, mnuWBconfig, MnuTotalWeight;
    ui::MenuItem mnuSelectConfiguration, mnuSelectConfigurationUserDefined, mnuSelectConfigurationOriginal;
    ui::MenuItem mnuHelp, mnuHelpUsingWB, mnuHelpLicense, mnuHelpAbout, mnuOptions;
    // Shown by the layout when the station frames do not fit the page; it moves the content frame.
    ui::VScrollBar VScroll1;

    // The chart's state: no result to show yet, and the CGs the markers and legend show.
    bool WBfresh = true;
    double TOWpercMAC = 0, LDWpercMAC = 0, ZFWpercMAC = 0;
    // What the page's last Go that computed read and answered, for the loading sheet; none before the
    // first and after a Go that stopped at a check.
    std::optional<WBSheetRecord> LastGoSheet;

    // Line n of the envelope, 1 to 31.
    ui::LineControl& Line(int n);
    // Fuel box k, 1 to 5.
    ui::TextBox& FuelBox(int k);

    // Computing actions.
    void CommandGo1_Click();
    void CommandClear1_Click();
    void Command170All_Click();
    void MnuTotalWeight_Click();

    // The chart.
    void DrawEnvelop1();
    void DrawWeightLines1();

    // Configuration files and selection.
    void ReadWBconfigUser();
    void ReadWBconfigOriginal();
    void ShowWBconfigChoice();
    void ApplyWBconfig();
    void LoadCurrentSettings();
    // Writes the page's loading only when it differs from what the file gave at the page's last read. False
    // (after its message) when the file could not be written, or was not written because it could not be
    // read, or because another program changed it since and the pilot chose to keep that; the file then
    // stays as it is.
    bool SaveCurrentSettings();
    // Whether the active file may be written now: it stands as the page last read it, or the pilot, asked,
    // chooses to replace what another program put there since.
    bool MayReplaceActiveFile();
    void mnuSelectConfigurationUserDefined_Click();
    void mnuSelectConfigurationOriginal_Click();
    // Opens the configuration editor over the disabled page.
    void mnuWBconfig_Click();

    // Page switches back to the performance pages, with the weight hand-over, and the program's end.
    void mnuTakeoff_Click();
    void mnuLanding_Click();
    void mnuFileExit_Click();

    // The entry boxes' keys: every focus selects the whole text; the filter; Enter and the arrows.
    void Box_GotFocus(WBBox box);
    void ScrollIntoView(WBBox box);
    void Box_KeyPress(WBBox box, int& KeyAscii);
    void Box_KeyDown(WBBox box, int& KeyCode);
    // The box of the page's order (a station, fuel box, or the Go button), or null.
    ui::Control* BoxControl(WBBox box);
    void VScroll1_Change();
    // The content height and the page height of the last layout, in twips.
    int ContentHeight() const { return contentHeight_; }

    // Reloads the active configuration into the page and lays it out; the page then shows no result.
    void SpremiWBFormu();
    // The page without a result, as after its load: no warning or line naming what is out, the result boxes
    // empty and in the normal colour, the markers parked, the legend without values, and no record of a Go
    // for the sheet. Whatever changes the loading or the configuration other than Go ends here, since a
    // result stands only beside the inputs of the Go that computed it.
    void ShowNoResult();
    // Lays the page out and draws the chart.
    void MakeWBFormsMedium();
    // Places the line that names what is out beside "Warning!", above the chart's lines, in a size that
    // shows its whole text.
    void FitWarningNames();
    // Moves the chart's caption and "Warning!" clear of the markers, each to the free place nearest its own.
    void PlaceTextsClearOfMarkers();
    // The markers' rectangles in the chart, in twips: the takeoff marker's diamond and the two circles.
    std::vector<WBRect> MarkerRects() const;

    // The texts of the page's boxes and labels that the files carry, and back. A station name goes to its
    // label as UTF-8 text and comes back in the bytes it came in, as long as it is shown unchanged.
    WBPageTexts PageTexts() const;
    void ShowPageTexts(const WBPageTexts& texts);

    // What the last read of the configuration in use could not use, and the name of its file.
    const WBconfigUnreadable& Unreadable() const { return unreadable_; }
    std::string ActiveFileName() const;

  protected:
    void Build() override;
    void Form_Load() override;
    void Form_Unload(int& Cancel) override;

  private:
    // The box of a seat or baggage station.
    ui::TextBox& StationBox(const WBStationProblem& station);
    // Reads the station loads of the page's boxes into WBData: the first box that is no number, or nothing.
    std::optional<WBStationProblem> ReadPageStationLoads(WBPageTexts& texts);
    // Tells a station box that is no number and puts the focus there.
    void TellStationProblem(const WBStationProblem& problem);
    void BuildMenus();
    void BuildChart();
    void ReadWBconfig(int16_t configNum);
    void ChooseWBconfig(int16_t configNum);
    // Shows the configuration just read in the configuration editor, loading it hidden on first use.
    void ShowWBconfigInEditor();
    // Locks (configuration 2) or frees the editor's station names and arms.
    void LockEditorStations(bool locked);
    void ResetResultColors();
    void ParkResults();
    void WireBoxKeys();
    void ApplyLayoutFonts();
    void SwitchBack(bool toTakeoff);
    void MoveBoxFocus(WBBox target);

    void ShowUnreadableMessage();
    // The focus where a refusal about the configuration puts it: the page's first box shown.
    void FocusFirstBox();

    // Reads the active file, keeping its bytes as they stood.
    WBconfigFile ReadActiveFile(const std::string& path);
    // Notes what the page's save would write for the file as just read, when the operation that read it has
    // run to its end.
    void NoteFileRead();

    int contentHeight_ = 0;
    int pageHeight_ = 0;
    WBconfigUnreadable unreadable_;
    // The active file's bytes at the page's last read (none when it could not be read), and what the page's
    // save would have written for them: a save writes only what the pilot changed since.
    std::optional<std::string> readBytes_;
    std::string readRecord_;
    // The loading as the configuration file gave it at the last read: what differs from it is typed.
    WBPageTexts fileLoading_;
    // The bytes of the station names shown in the labels.
    std::array<std::string, WBSeatRows + 1> seatNameBytes_;
    std::array<std::string, WBBaggRows + 1> baggNameBytes_;
};

// A loading the page did not save when it was left for another page (the save failed, or the pilot kept
// a file another program had changed): the boxes the user typed, and the file's bytes as the page that
// typed them had read it. It outlives the page and is shown again, not saved, when the page next loads
// the same file, until a save of that file succeeds; a file that stands otherwise than those bytes is
// then replaced only on the pilot's word, as on the visit where it was typed.
struct WBUnsavedLoading {
    WBTypedLoading Typed;
    std::optional<std::string> ReadBytes;
};
void KeepUnsavedWBLoading(const std::string& path, const WBUnsavedLoading& unsaved);
const WBUnsavedLoading* UnsavedWBLoading(const std::string& path);
void ForgetUnsavedWBLoading();

// A station name as a label or box shows it (UTF-8, or Windows-1252 bytes decoded), and the text to store
// for what is shown now: the original bytes while it is shown unchanged.
std::string StationNameShown(const std::string& bytes);
std::string StationNameStored(const std::string& shown, const std::string& bytes);

Form1WBForm& Form1WB();
// Whether the page is loaded; asking does not load it.
bool Form1WBIsLoaded();

// The weight-and-balance page's way out: the switches to the takeoff and landing pages with the weight
// hand-over, and File > Exit.
#include "base/shared_state.h"
#include "base/window_position.h"
#include "ui/page_request_table.h"
#include "weightbalance/form1wb_form.h"
#include "weightbalance/form1wb_shared.h"
#include "weightbalance/wb_handover.h"

using namespace form1wb;

void Form1WBForm::SwitchBack(bool toTakeoff) {
    StoreFormPlace({Left(), Top()});
    // A failed save has told its message, and a file the pilot chose to keep stays as it is; the switch
    // goes on, and the loading waits for the next visit, still not saved.
    if (!SaveCurrentSettings())
        KeepUnsavedWBLoading(FilePath(WBconfigFileName(WBData.WBconfigNum)),
                             {TypedWBLoading(PageTexts(), fileLoading_), readBytes_});
    // Without a result shown the records hold the weights of no result (whatever took a result down
    // parked them with it), so the switch hands over what a visit without Go hands over: the last
    // hand-over again only on the loading it was made with.
    TakeTransferWeight(!(toTakeoff ? TextTOW : TextLndW).Text().empty(), toTakeoff,
                       HandOverLoading(WBData.WBconfigNum, PageTexts()), WBResults);
    const char* target = toTakeoff ? PageName::Takeoff : PageName::Landing;
    // This page is unloaded by the switch: from here on only the shared records.
    ui::RequestSwitchToPage(PageName::WB, target);
    const WBHandOverTexts texts = HandOverTexts(toTakeoff, WBResults, AppState.SheetNumber);
    if (texts.Write) ui::RequestHandOverWeights(texts.TakeoffBox, texts.LandingBox);
    AppState.CurrentPage = target;
}

void Form1WBForm::mnuTakeoff_Click() {
    SwitchBack(true);
}

void Form1WBForm::mnuLanding_Click() {
    SwitchBack(false);
}

void Form1WBForm::mnuFileExit_Click() {
    SaveCurrentSettings();
    ui::RequestSaveSettingsAndQuit();
}

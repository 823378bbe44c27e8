// Shared set-up of the tests that go through the boxes of every page: the weight-and-balance page's
// set-up, with the takeoff and landing pages unloaded afterwards too.
#pragma once

#include "pages/form1l_form.h"
#include "pages/form1t_form.h"
#include "support/form_slots.h"
#include "weightbalance/wb_form_support.h"

class EveryPageTest : public WBPageTest {
  protected:
    void TearDown() override {
        for (ui::Form* form : {static_cast<ui::Form*>(ui::FormSlot<Form1TForm>::Peek()),
                               static_cast<ui::Form*>(ui::FormSlot<Form1LForm>::Peek())})
            if (form) form->Unload();
        WBPageTest::TearDown();
    }
};

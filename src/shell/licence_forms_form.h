// The terms-of-use agreement shown at start-up and its read-only view from the Help menus.
#pragma once

#include "ui/controls.h"
#include "ui/form.h"

// The controls both windows hold, placed from an origin so the view can stand 100 twips up and left.
class LicenceLookForm : public ui::Form {
  public:
    ui::Label Label4;
    ui::Label Label5;
    ui::Label Label1;
    ui::TextBox Text1;
    ui::Label Label2;
    ui::Label Label3;
    ui::CommandButton Command1;
    ui::CommandButton Command2;
    ui::CheckBox Check1;

  protected:
    void BuildLook(int shiftLeft, int shiftTop);
    // Puts the agreement into the text box and the version into Label5.
    void FillTexts();
};

// The agreement: "Yes, I Agree" goes on to the splash screen, "No, I Do Not Agree" ends the program.
class FormLicenceForm : public LicenceLookForm {
  public:
    void Check1_Click();
    void Command1_Click();
    void Command2_Click();

  protected:
    void Build() override;
    void Form_Load() override;
    void Form_QueryUnload(int& Cancel, int UnloadMode) override;
};

// The same text to read again; its buttons and check box are shown disabled.
class FormLicence2Form : public LicenceLookForm {
  protected:
    void Build() override;
    void Form_Load() override;
};

FormLicenceForm& FormLicence();
FormLicence2Form& FormLicence2();

// The splash screen shown at start-up and the about box: the splash picture with the version and tail number.
#pragma once

#include "ui/controls.h"
#include "ui/form.h"
#include "ui/timer.h"

// The picture behind both windows, in the program folder.
inline constexpr const char* SplashPictureName = "BrenholtSplash.jpg";

// What both windows share: a borderless square with the picture and the two labels.
class SplashLookForm : public ui::Form {
  public:
    ui::PictureBox Picture;
    ui::Label Label2;
    ui::Label LabelTailNumber;

  protected:
    // Sizes the window, loads the picture and sets the labels.
    void BuildLook();
};

// Shown once at start-up; its second timer tick opens the page named by `CurrentPage` and closes it.
class FormSplashForm : public SplashLookForm {
  public:
    ui::Timer Timer1{*this};
    void Timer1_Timer();
    int Ticks() const { return ticks_; }

  protected:
    void Build() override;
    void Form_Load() override;
    void Form_QueryUnload(int& Cancel, int UnloadMode) override;

  private:
    int ticks_ = 0;
};

// The about box: stays until OK; the page behind stays usable.
class FormSplash2Form : public SplashLookForm {
  public:
    ui::CommandButton CommandOK;
    void CommandOK_Click();

  protected:
    void Build() override;
    void Form_Load() override;
};

FormSplashForm& FormSplash();
FormSplash2Form& FormSplash2();

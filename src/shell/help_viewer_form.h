// The help viewer FormHelp1: the seven help documents, one at a time, in a read-only rich-text box.
#pragma once

#include <cstddef>

#include "ui/controls.h"
#include "ui/form.h"
#include "ui/rich_text_box.h"

class FormHelp1Form : public ui::Form {
  public:
    // The help documents are a few kilobytes; a larger file is none of them and counts as unreadable (its
    // wrapped lines would keep the window busy for seconds).
    static constexpr std::size_t MaxDocumentBytes = 64 * 1024;

    ui::CommandButton Command1, Command2, Command3, Command4, Command5, Command6, Command7;
    ui::CommandButton CommandClose;
    ui::RichTextBox RTBox1;

    void PositionRTBox1();

    void Command1_Click();
    void Command2_Click();
    void Command3_Click();
    void Command4_Click();
    void Command5_Click();
    void Command6_Click();
    void Command7_Click();
    void CommandClose_Click();

    // The help document RTBox1 shows, "" before one was loaded.
    const std::string& ShownDocument() const { return shownDocument_; }

  protected:
    void Build() override;
    void Form_Load() override;
    void Form_Resize() override;

  private:
    // Loads a help document of the program folder into RTBox1; a missing or unreadable one leaves the
    // box as it was.
    void ShowDocument(const char* name);

    std::string shownDocument_;
};

// The viewer's one instance, created and loaded on first use.
FormHelp1Form& FormHelp1();

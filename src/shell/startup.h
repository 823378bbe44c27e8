// Folder src/shell/, the top floor: main, start-up and program end, the page table and switching, the
// settings between file and forms, splash and about box, agreement and help viewer, the answers to the
// pages' requests; it includes every floor below, and nothing below includes it.
//
// Start-up and the orderly end of the program.
#pragma once

#include <string>

#include "shell/page_answers.h"

// The start-up procedure: the constants of the shared state, both pages loaded hidden, the settings file
// read into them, then the agreement or the splash screen. The program folder is the executable's.
void Main();
// The same with a given program folder.
void MainInFolder(const std::string& appFolder);
// The performance pages' window captions and identification bars, set at start-up and again on a page
// that a switch has loaded anew.
void ShowPageIdentity();

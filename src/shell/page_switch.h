// The table of pages the user works on, page switching over it, the page the splash screen opens, and what
// closing a page's window does.
#pragma once

#include <span>
#include <string>

#include "shell/page_answers.h"
#include "ui/form.h"

// One page the user can work on.
struct PageRow {
    // The page's name as `CurrentPage` holds it.
    const char* Name;
    // The page, created and loaded on first use.
    ui::Form& (*Form)();
    // Whether the page is loaded and shown; asking does not load it.
    bool (*IsVisible)();
    // Whether the page is loaded; asking does not load it.
    bool (*IsLoaded)();
    // The splash screen opens this page when `CurrentPage` names no page of the table.
    bool ForOtherNames;
};

std::span<const PageRow> PageTable();

// The row of the page named exactly so (case counts), or null.
const PageRow* FindPage(const std::string& pageName);

// A run starts from the settings file as read: what an earlier switch could not write is dropped.
void ForgetUnwrittenSettings();

// Shows the page named by `pageName`. A name no row has opens the row for other names, which then becomes
// the page in front.
void OpenStartPage(const std::string& pageName);

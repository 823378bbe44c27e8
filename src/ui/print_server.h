// Print jobs handed to the print server, which answers whether it took them.
#pragma once

#include <string>
#include <string_view>

namespace ui {

// What the print server answered a job.
struct PrintSubmission {
    bool Accepted = false; // the server created the job and took the whole document
    int JobId = 0;
    std::string Error; // why the job was not taken
};

// Sends a whole PDF print (its bytes) as one job to the print server's default printer. Refused without
// sending when the server names no default printer, or the printer is stopped or does not accept jobs;
// refused when the server does not create the job or does not take the document.
PrintSubmission SubmitPdfToDefaultPrinter(std::string_view pdf, const std::string& jobName);

// The print server's default printer, "" when it names none (or cannot be reached).
std::string DefaultPrinterName();

} // namespace ui

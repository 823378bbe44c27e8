// Print jobs through libcups: the server's answer to every step of a job decides whether it printed.
#include "ui/print_server.h"

#include <cups/cups.h>
#include <memory>

namespace ui {

namespace {

struct DestinationFree {
    void operator()(cups_dest_t* destination) const { cupsFreeDests(1, destination); }
};
using Destination = std::unique_ptr<cups_dest_t, DestinationFree>;

Destination DefaultDestination() {
    return Destination(cupsGetNamedDest(CUPS_HTTP_DEFAULT, nullptr, nullptr));
}

std::string Option(const cups_dest_t& destination, const char* name) {
    const char* value = cupsGetOption(name, destination.num_options, destination.options);
    return value ? value : "";
}

std::string LastError(const std::string& step) {
    const char* text = cupsLastErrorString();
    return step + ": " + (text ? text : "no answer");
}

PrintSubmission Refused(std::string error) {
    PrintSubmission refused;
    refused.Error = std::move(error);
    return refused;
}

// Streams the print into the job's open document; false when the server fails on the way.
bool SendPrint(std::string_view pdf) {
    constexpr size_t Chunk = 64 * 1024;
    for (size_t at = 0; at < pdf.size(); at += Chunk) {
        const std::string_view part = pdf.substr(at, Chunk);
        if (cupsWriteRequestData(CUPS_HTTP_DEFAULT, part.data(), part.size()) != HTTP_STATUS_CONTINUE)
            return false;
    }
    return true;
}

} // namespace

std::string DefaultPrinterName() {
    const Destination destination = DefaultDestination();
    return destination ? destination->name : "";
}

PrintSubmission SubmitPdfToDefaultPrinter(std::string_view pdf, const std::string& jobName) {
    const Destination destination = DefaultDestination();
    if (!destination) return Refused(LastError("no default printer"));
    const std::string name = destination->name;
    // A stopped (paused) printer would only queue the job: the user expects paper now.
    if (Option(*destination, "printer-is-accepting-jobs") == "false")
        return Refused(name + " does not accept jobs");
    if (Option(*destination, "printer-state") == std::to_string(IPP_PSTATE_STOPPED))
        return Refused(name + " is stopped");

    const int job = cupsCreateJob(CUPS_HTTP_DEFAULT, name.c_str(), jobName.c_str(), 0, nullptr);
    if (job <= 0) return Refused(LastError("the job was not created"));
    // A job that did not get its whole document is cancelled, so that nothing half prints later.
    const auto cancelled = [&](const std::string& step) {
        PrintSubmission refused = Refused(LastError(step));
        cupsCancelJob2(CUPS_HTTP_DEFAULT, name.c_str(), job, 0);
        return refused;
    };
    if (cupsStartDocument(CUPS_HTTP_DEFAULT, name.c_str(), job, jobName.c_str(), CUPS_FORMAT_PDF, 1) !=
        HTTP_STATUS_CONTINUE)
        return cancelled("the document was not started");
    const bool sent = SendPrint(pdf);
    // The document is closed even after a failed send, which reads the server's answer off the connection.
    const ipp_status_t finished = cupsFinishDocument(CUPS_HTTP_DEFAULT, name.c_str());
    if (!sent || finished > IPP_STATUS_OK_CONFLICTING) return cancelled("the document was not taken");
    PrintSubmission accepted;
    accepted.Accepted = true;
    accepted.JobId = job;
    return accepted;
}

} // namespace ui

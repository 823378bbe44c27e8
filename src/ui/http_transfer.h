// One HTTP GET transfer through libcurl with the checks that make an answer whole: status, length or
// chunks, the body cap, redirects within the first server, a stall timeout. Plain C++ without Qt; it
// blocks, so the HTTP service runs it off the window thread.
#pragma once

#include <atomic>
#include <string>

#include "ui/services.h"

namespace ui {

// Redirects followed in one fetch, all within the first address's server.
constexpr int HttpRedirectLimit = 5;

// How long a transfer may go on.
struct HttpTransferLimits {
    // It fails when no byte has arrived for this long (while connecting, too): a slow link that keeps
    // moving is no failure.
    long StallSeconds = 30;
    // It fails after this long however well it moves.
    long OverallSeconds = 30 * 60;
};

// Makes libcurl ready for the rest of the program's life; the first call does it, before any thread
// of the program's own is started.
void StartHttpTransfers();

// Fetches url (http or https) with GET and HTTP/1.1, through the proxy that the usual environment
// variables name, with https checked against the system's certificates. A redirect is followed only to
// the same scheme, host and port, at most HttpRedirectLimit times. Ok only for status 200 and a whole
// body of at most HttpBodyCap bytes that the rules accept. Setting stop (from any thread) ends the
// transfer within a tenth of a second, as Cancelled.
HttpResponse HttpTransfer(const std::string& url, const HttpFetchRules& rules,
                          const HttpTransferLimits& limits, const std::atomic<bool>* stop = nullptr);

} // namespace ui

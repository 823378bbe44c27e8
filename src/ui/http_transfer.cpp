// One HTTP GET transfer through libcurl with the checks that make an answer whole.
#include "ui/http_transfer.h"

#include <curl/curl.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <optional>
#include <string_view>

#include "base/ascii_text.h"

namespace ui {

namespace {

constexpr const char* UserAgent = "Varkel";

std::string_view Trimmed(std::string_view text) {
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    while (!text.empty() && blank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && blank(text.back()))
        text.remove_suffix(1);
    return text;
}

// The scheme, host and port of an address (a port left out is the scheme's own).
struct Server {
    std::string Scheme, Host, Port;
    bool operator==(const Server&) const = default;
};

std::optional<Server> ServerOf(const std::string& url) {
    std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> parsed(curl_url(), curl_url_cleanup);
    if (!parsed || curl_url_set(parsed.get(), CURLUPART_URL, url.c_str(), 0) != CURLUE_OK)
        return std::nullopt;
    auto part = [&](CURLUPart which, unsigned flags) -> std::optional<std::string> {
        char* text = nullptr;
        if (curl_url_get(parsed.get(), which, &text, flags) != CURLUE_OK || !text) return std::nullopt;
        std::string value = text;
        curl_free(text);
        return value;
    };
    const auto scheme = part(CURLUPART_SCHEME, 0);
    const auto host = part(CURLUPART_HOST, 0);
    const auto port = part(CURLUPART_PORT, CURLU_DEFAULT_PORT);
    if (!scheme || !host || !port || host->empty()) return std::nullopt;
    return Server{AsciiLowered(*scheme), AsciiLowered(*host), *port};
}

bool IsRedirect(long status) {
    return status == 301 || status == 302 || status == 303 || status == 307 || status == 308;
}

// What one answer brought: its body within the cap, and how its headers say the body ends.
struct Answer {
    std::string Body;
    bool TooLarge = false;
    bool LengthAnnounced = false;
    bool Chunked = false;
    std::string OtherCoding;   // a transfer coding other than chunked, which is not undone here
    bool HeadersEnded = false; // by their blank line: libcurl takes a close inside them for their end
};

// The body as it arrives; past the cap the short count makes libcurl end the transfer at once (its own
// size limit checks only an announced length).
size_t TakeBody(char* data, size_t size, size_t count, void* user) {
    Answer& answer = *static_cast<Answer*>(user);
    const size_t bytes = size * count;
    if (static_cast<long long>(answer.Body.size() + bytes) > HttpBodyCap) {
        answer.TooLarge = true;
        answer.Body.clear();
        return 0;
    }
    answer.Body.append(data, bytes);
    return bytes;
}

// Each header line of each answer, an interim one included: a status line starts afresh.
size_t TakeHeader(char* data, size_t size, size_t count, void* user) {
    Answer& answer = *static_cast<Answer*>(user);
    const size_t bytes = size * count;
    const std::string_view line(data, bytes);
    if (line.substr(0, 5) == "HTTP/") {
        answer.LengthAnnounced = answer.Chunked = answer.HeadersEnded = false;
        answer.OtherCoding.clear();
        return bytes;
    }
    if (line == "\r\n" || line == "\n") {
        answer.HeadersEnded = true;
        return bytes;
    }
    const size_t colon = line.find(':');
    if (colon == std::string_view::npos) return bytes;
    const std::string name = AsciiLowered(Trimmed(line.substr(0, colon)));
    const std::string_view value = Trimmed(line.substr(colon + 1));
    if (name == "content-length") answer.LengthAnnounced = true;
    if (name == "transfer-encoding") {
        for (size_t start = 0; start <= value.size();) {
            size_t end = value.find(',', start);
            if (end == std::string_view::npos) end = value.size();
            const std::string coding = AsciiLowered(Trimmed(value.substr(start, end - start)));
            if (coding == "chunked")
                answer.Chunked = true;
            else if (!coding.empty() && coding != "identity")
                answer.OtherCoding = coding;
            start = end + 1;
        }
    }
    return bytes;
}

using Clock = std::chrono::steady_clock;

// How often a transfer looks at its stop flag while it waits for the network.
constexpr int StopLookMilliseconds = 50;

struct Exchange {
    CURLcode Code = CURLE_OK;
    std::string Error;
    long Status = 0;
    std::string RedirectTo; // the Location of a redirect, resolved against the request's address
    Answer Received;
};

// Performs the transfer of a handle set up; through a multi handle that wakes at least every
// StopLookMilliseconds, so that a stop is taken at once, whatever the network does.
CURLcode Perform(CURL* handle, const std::atomic<bool>* stop) {
    if (!stop) return curl_easy_perform(handle);
    std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> multi(curl_multi_init(), curl_multi_cleanup);
    if (!multi || curl_multi_add_handle(multi.get(), handle) != CURLM_OK) return CURLE_FAILED_INIT;
    CURLcode code = CURLE_OK;
    for (int running = 1;;) {
        if (*stop) {
            code = CURLE_ABORTED_BY_CALLBACK;
            break;
        }
        if (curl_multi_perform(multi.get(), &running) != CURLM_OK) {
            code = CURLE_FAILED_INIT;
            break;
        }
        if (running == 0) {
            int queued = 0;
            code = CURLE_RECV_ERROR;
            while (CURLMsg* message = curl_multi_info_read(multi.get(), &queued))
                if (message->msg == CURLMSG_DONE && message->easy_handle == handle)
                    code = message->data.result;
            break;
        }
        if (curl_multi_poll(multi.get(), nullptr, 0, StopLookMilliseconds, nullptr) != CURLM_OK) {
            code = CURLE_FAILED_INIT;
            break;
        }
    }
    curl_multi_remove_handle(multi.get(), handle);
    return code;
}

// One request and its answer, on a handle of its own.
Exchange Run(const std::string& url, const HttpTransferLimits& limits, Clock::time_point deadline,
             const std::atomic<bool>* stop) {
    Exchange exchange;
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> curl(curl_easy_init(), curl_easy_cleanup);
    if (!curl) {
        exchange.Code = CURLE_FAILED_INIT;
        exchange.Error = "the transfer could not be set up";
        return exchange;
    }
    std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> headers(nullptr, curl_slist_free_all);
    for (const char* header : {"Accept-Encoding: identity", "Connection: close"})
        headers.reset(curl_slist_append(headers.release(), header));
    const long long left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
    const long stall = std::max(1L, limits.StallSeconds);
    char error[CURL_ERROR_SIZE] = "";
    CURL* handle = curl.get();
    curl_easy_setopt(handle, CURLOPT_URL, url.c_str());
    curl_easy_setopt(handle, CURLOPT_HTTPGET, 1L);
    curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(handle, CURLOPT_HTTP_VERSION, static_cast<long>(CURL_HTTP_VERSION_1_1));
    curl_easy_setopt(handle, CURLOPT_FOLLOWLOCATION, 0L); // each hop is checked before it is taken
    curl_easy_setopt(handle, CURLOPT_USERAGENT, UserAgent);
    curl_easy_setopt(handle, CURLOPT_HTTPHEADER, headers.get());
    curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L); // timeouts without signals, safe on any thread
    curl_easy_setopt(handle, CURLOPT_ERRORBUFFER, error);
    curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, TakeBody);
    curl_easy_setopt(handle, CURLOPT_WRITEDATA, &exchange.Received);
    curl_easy_setopt(handle, CURLOPT_HEADERFUNCTION, TakeHeader);
    curl_easy_setopt(handle, CURLOPT_HEADERDATA, &exchange.Received);
    curl_easy_setopt(handle, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(HttpBodyCap));
    curl_easy_setopt(handle, CURLOPT_CONNECTTIMEOUT, stall);
    curl_easy_setopt(handle, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(handle, CURLOPT_LOW_SPEED_TIME, stall);
    curl_easy_setopt(handle, CURLOPT_TIMEOUT_MS, static_cast<long>(std::max(1LL, left)));
    exchange.Code = Perform(handle, stop);
    if (exchange.Code != CURLE_OK) {
        exchange.Error = error[0] ? error : curl_easy_strerror(exchange.Code);
        if (exchange.Code == CURLE_OPERATION_TIMEDOUT) exchange.Error = "timeout: " + exchange.Error;
        return exchange;
    }
    curl_easy_getinfo(handle, CURLINFO_RESPONSE_CODE, &exchange.Status);
    if (IsRedirect(exchange.Status)) {
        char* location = nullptr;
        if (curl_easy_getinfo(handle, CURLINFO_REDIRECT_URL, &location) == CURLE_OK && location)
            exchange.RedirectTo = location;
    }
    return exchange;
}

} // namespace

void StartHttpTransfers() {
    static const CURLcode started = curl_global_init(CURL_GLOBAL_DEFAULT);
    (void)started;
}

HttpResponse HttpTransfer(const std::string& url, const HttpFetchRules& rules,
                          const HttpTransferLimits& limits, const std::atomic<bool>* stop) {
    StartHttpTransfers();
    HttpResponse response;
    const std::optional<Server> first = ServerOf(url);
    if (!first || (first->Scheme != "http" && first->Scheme != "https")) {
        response.Error = "not an http or https address";
        return response;
    }
    const Clock::time_point deadline =
        Clock::now() + std::chrono::seconds(std::max(1L, limits.OverallSeconds));
    std::string current = url;
    for (int redirects = 0;; ++redirects) {
        Exchange exchange = Run(current, limits, deadline, stop);
        Answer& answer = exchange.Received;
        if (exchange.Code == CURLE_ABORTED_BY_CALLBACK) {
            response.Cancelled = true;
            response.Error = "cancelled";
            return response;
        }
        if (answer.TooLarge || exchange.Code == CURLE_FILESIZE_EXCEEDED) {
            response.TooLarge = true;
            response.Error = "body too large";
            return response;
        }
        if (exchange.Code == CURLE_OK && !answer.HeadersEnded) {
            exchange.Code = CURLE_RECV_ERROR;
            exchange.Error = "connection closed inside the headers";
        }
        if (exchange.Code != CURLE_OK) {
            // A cut, a reset, a stall, a refused connection or certificate: no whole answer came.
            response.Status = 0;
            response.Body = std::move(answer.Body);
            response.Error = exchange.Error;
            return response;
        }
        response.Status = static_cast<int>(exchange.Status);
        if (IsRedirect(exchange.Status)) {
            const std::optional<Server> next = ServerOf(exchange.RedirectTo);
            if (exchange.RedirectTo.empty() || !next)
                response.Error = "redirect without a usable address";
            else if (*next != *first)
                response.Error = "redirect to another server";
            else if (redirects == HttpRedirectLimit)
                response.Error = "too many redirects";
            else {
                current = exchange.RedirectTo;
                continue;
            }
            return response;
        }
        response.Body = std::move(answer.Body);
        if (!answer.OtherCoding.empty()) {
            response.Status = 0;
            response.Error = "transfer coding " + answer.OtherCoding + " not understood";
        } else if (response.Status != 200) {
            response.Error = "status " + std::to_string(response.Status);
        } else if (rules.NeedsKnownEnd && !answer.LengthAnnounced && !answer.Chunked) {
            response.Error = "answer without a length or chunks: its end cannot be told from a cut";
        } else {
            response.Ok = true;
        }
        return response;
    }
}

} // namespace ui

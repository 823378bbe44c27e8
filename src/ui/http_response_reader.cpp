// The HTTP/1.1 answer reader of the HTTP client: framing only, fed the bytes as the connection brings them.
#include "ui/http_response_reader.h"

#include "base/numbers.h"

#include <algorithm>
#include <optional>

namespace ui {

namespace {

// A chunk size line with its extensions; no real server needs more.
constexpr size_t ChunkSizeLineCap = 4096;
// Hex digits of a chunk size beyond leading zeros; more is far past any body cap.
constexpr size_t ChunkSizeDigitsCap = 15;

// ASCII only, whatever the locale, as the header names and codings compared here are.
char Lower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

std::string LowerCase(std::string_view text) {
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(), Lower);
    return lower;
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// -1 marks a non-hex character; ChunkSizeLine checks every digit before it sums them.
int HexValue(char c) {
    if (IsDigit(c)) return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// A header name is a token: visible characters other than the separators.
bool IsHeaderName(std::string_view name) {
    // An empty name, as in ": value", is refused.
    if (name.empty()) return false;
    for (char c : name) {
        const auto byte = static_cast<unsigned char>(c);
        // Bytes up to the space are controls or blanks; 0x7f and above are DEL and non-ASCII.
        if (byte <= ' ' || byte >= 0x7f) return false;
        if (std::string_view("\"(),/:;<=>?@[\\]{}").find(c) != std::string_view::npos) return false;
    }
    return true;
}

// The items of a comma-separated header value, blanks around them removed, empty items skipped.
std::vector<std::string_view> ListItems(std::string_view value) {
    // Example: " chunked , ,identity" gives "chunked" and "identity". The items are views into
    // value, so its string must outlive them, as HeadersEnded's local copies do.
    std::vector<std::string_view> items;
    while (true) {
        const size_t comma = value.find(',');
        const std::string_view item = TrimBlanks(value.substr(0, comma));
        if (!item.empty()) items.push_back(item);
        if (comma == std::string_view::npos) return items;
        value.remove_prefix(comma + 1);
    }
}

} // namespace

HttpResponseReader::HttpResponseReader(long long bodyCap) : bodyCap_(bodyCap) {}

// Run consumes from pos_; erasing what it consumed leaves in pending_ only the unread tail, such
// as a line still waiting for its LF.
void HttpResponseReader::Take(std::string_view bytes) {
    if (outcome_ != Outcome::Reading) return;
    pending_.append(bytes);
    Run();
    pending_.erase(0, pos_);
    pos_ = 0;
}

// Only a body framed by the close ends well here; a finished answer has left Reading already
// inside Run.
void HttpResponseReader::Closed() {
    if (outcome_ != Outcome::Reading) return;
    if (phase_ == Phase::BodyToClose) {
        outcome_ = Outcome::Complete;
        return;
    }
    Fail(headersDone_ ? "connection closed before the body ended"
                      : "connection closed before the headers ended");
}

// Names are stored in lower case, so Header("Location") finds "location". An absent header and an
// empty one both give ""; HasHeader tells them apart.
std::string HttpResponseReader::Header(std::string_view name) const {
    const std::string wanted = LowerCase(name);
    std::string value;
    for (const auto& [headerName, headerValue] : headers_) {
        if (headerName != wanted) continue;
        if (!value.empty()) value += ", ";
        value += headerValue;
    }
    return value;
}

bool HttpResponseReader::HasHeader(std::string_view lowerName) const {
    return std::any_of(headers_.begin(), headers_.end(),
                       [&](const auto& header) { return header.first == lowerName; });
}

// Each phase either moves on or returns to wait for more bytes; a failure leaves Reading and so
// ends the loop.
void HttpResponseReader::Run() {
    while (outcome_ == Outcome::Reading) {
        const size_t available = pending_.size() - pos_;
        switch (phase_) {
        case Phase::StatusLine:
        case Phase::Headers:
        case Phase::Trailer: {
            const size_t start = pos_;
            std::string_view line;
            // The limit is what is left of HttpHeaderCap, so the status line and all headers
            // together, CR LF included, stay within it.
            if (!NextLine(HttpHeaderCap - headerBytes_, "headers too large", line)) return;
            headerBytes_ += pos_ - start;
            if (phase_ == Phase::StatusLine) {
                if (StatusLine(line)) phase_ = Phase::Headers;
            } else if (phase_ == Phase::Headers) {
                if (line.empty())
                    HeadersEnded();
                else
                    HeaderLine(line);
            } else if (line.empty()) {
                // Trailer lines are read and counted against the cap but not kept.
                phase_ = Phase::Done; // trailer fields are not used
            }
            break;
        }
        case Phase::ChunkSize: {
            std::string_view line;
            if (!NextLine(ChunkSizeLineCap, "malformed chunk size", line)) return;
            ChunkSizeLine(line);
            break;
        }
        case Phase::BodyByLength:
        case Phase::ChunkData: {
            if (available == 0) return;
            // Example: 10 bytes left of the body and 4 available take 4 and wait; the next Take
            // supplies the other 6.
            const size_t count =
                static_cast<size_t>(std::min<long long>(remaining_, static_cast<long long>(available)));
            body_.append(pending_, pos_, count);
            pos_ += count;
            remaining_ -= static_cast<long long>(count);
            if (remaining_ > 0) return;
            // The cap was checked on the Content-Length or chunk size before any of this data was
            // read.
            phase_ = phase_ == Phase::BodyByLength ? Phase::Done : Phase::ChunkEnd;
            break;
        }
        case Phase::ChunkEnd: {
            // The chunk's data ends with CR LF (a bare LF is taken too); anything else means the size lied.
            if (available == 0) return;
            if (pending_[pos_] == '\n') {
                pos_ += 1;
            } else if (pending_[pos_] == '\r') {
                // A CR at the end of the bytes so far waits for the next one to show whether LF
                // follows.
                if (available < 2) return;
                if (pending_[pos_ + 1] != '\n') {
                    Fail("chunk longer than its size");
                    return;
                }
                pos_ += 2;
            } else {
                Fail("chunk longer than its size");
                return;
            }
            phase_ = Phase::ChunkSize;
            break;
        }
        case Phase::BodyToClose:
            // The cap is checked before appending, so the body never passes it; this phase ends
            // only through Closed.
            if (static_cast<long long>(body_.size() + available) > bodyCap_) {
                FailTooLarge();
                return;
            }
            body_.append(pending_, pos_, available);
            pos_ += available;
            return;
        case Phase::Done:
            outcome_ = Outcome::Complete;
            return;
        }
    }
}

// The next line (its CR LF or LF removed); False while it has not arrived whole, or when it would pass
// the limit (then the answer fails with the error given).
bool HttpResponseReader::NextLine(size_t limit, const char* tooLong, std::string_view& line) {
    // A line counts only when its LF lies within the first limit bytes; failure comes only once
    // limit bytes have arrived without one. Example with limit 4096: 100 bytes without LF wait,
    // 5000 fail.
    const size_t available = pending_.size() - pos_;
    const size_t searched = std::min(available, limit);
    const size_t end = pending_.find('\n', pos_);
    if (end == std::string::npos || end - pos_ >= searched) {
        if (available >= limit) Fail(tooLong);
        return false;
    }
    line = std::string_view(pending_).substr(pos_, end - pos_);
    // CR LF and a bare LF both end a line.
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    pos_ = end + 1;
    return true;
}

// Example: "HTTP/1.1 200 OK" and "HTTP/1.1 200" give 200; "HTTP/1.1 20 OK" fails at the third
// digit, and a first digit of 0 fails, so codes run from 100 to 999.
bool HttpResponseReader::StatusLine(std::string_view line) {
    // "HTTP/1.x NNN reason", the reason optional.
    const bool shaped = line.size() >= 12 && line.substr(0, 7) == "HTTP/1." && IsDigit(line[7]) &&
                        line[8] == ' ' && IsDigit(line[9]) && IsDigit(line[10]) && IsDigit(line[11]) &&
                        (line.size() == 12 || line[12] == ' ');
    if (!shaped || line[9] == '0') {
        Fail("malformed status line");
        return false;
    }
    lineStatus_ = (line[9] - '0') * 100 + (line[10] - '0') * 10 + (line[11] - '0');
    return true;
}

bool HttpResponseReader::HeaderLine(std::string_view line) {
    const size_t colon = line.find(':');
    // A leading blank would continue the previous header, which is refused; a blank before the
    // colon makes the name no token, so "Name : v" fails too.
    if (line.front() == ' ' || line.front() == '\t' || colon == std::string_view::npos ||
        !IsHeaderName(line.substr(0, colon))) {
        Fail("malformed header line");
        return false;
    }
    headers_.emplace_back(LowerCase(line.substr(0, colon)), std::string(TrimBlanks(line.substr(colon + 1))));
    return true;
}

void HttpResponseReader::HeadersEnded() {
    // For an interim 1xx answer status_ and headersDone_ stay untouched, and the header budget
    // starts afresh for the answer that follows.
    if (lineStatus_ >= 100 && lineStatus_ < 200) {
        if (lineStatus_ == 101) {
            Fail("unexpected protocol switch");
            return;
        }
        // An interim answer: the real one follows.
        headers_.clear();
        headerBytes_ = 0;
        phase_ = Phase::StatusLine;
        return;
    }
    status_ = lineStatus_;
    headersDone_ = true;
    // 204 and 304 carry no body, whatever their headers announce.
    if (status_ == 204 || status_ == 304) {
        phase_ = Phase::Done;
        return;
    }
    // Transfer-Encoding wins over Content-Length. After identity items are dropped exactly one
    // "chunked" must remain: "identity, chunked" passes, "gzip, chunked" and "chunked, chunked"
    // fail.
    if (HasHeader("transfer-encoding")) {
        const std::string transferEncoding = Header("transfer-encoding");
        std::vector<std::string> codings;
        for (std::string_view item : ListItems(transferEncoding))
            if (LowerCase(item) != "identity") codings.push_back(LowerCase(item));
        if (codings != std::vector<std::string>{"chunked"}) {
            Fail("unsupported transfer coding: " + transferEncoding);
            return;
        }
        phase_ = Phase::ChunkSize;
        return;
    }
    // "5, 5" gives 5; "5, 6", "+5", "-1" and a value of only commas or blanks fail.
    if (HasHeader("content-length")) {
        // Repeated lengths must agree; each is plain digits.
        const std::string contentLength = Header("content-length");
        std::optional<std::string_view> digits;
        for (std::string_view item : ListItems(contentLength)) {
            const bool plain = std::all_of(item.begin(), item.end(), IsDigit);
            if (!plain || (digits && *digits != item)) {
                Fail("malformed Content-Length");
                return;
            }
            digits = item;
        }
        if (!digits) {
            Fail("malformed Content-Length");
            return;
        }
        // Leading zeros are stripped so a padded length passes the digit cap; fifteen decimal
        // digits always fit stoll's long long.
        std::string_view significant = *digits;
        while (significant.size() > 1 && significant.front() == '0')
            significant.remove_prefix(1);
        if (significant.size() > ChunkSizeDigitsCap) {
            FailTooLarge();
            return;
        }
        const long long length = std::stoll(std::string(significant));
        if (length > bodyCap_) {
            FailTooLarge();
            return;
        }
        remaining_ = length;
        // A length of 0 is a complete, empty body.
        phase_ = length == 0 ? Phase::Done : Phase::BodyByLength;
        return;
    }
    // Neither header: the body runs until the server closes.
    phase_ = Phase::BodyToClose;
}

void HttpResponseReader::ChunkSizeLine(std::string_view line) {
    // Hex digits, then optional blanks and extensions after ';', which are not used.
    std::string_view digits = line.substr(0, line.find(';'));
    while (!digits.empty() && (digits.back() == ' ' || digits.back() == '\t'))
        digits.remove_suffix(1);
    if (digits.empty() ||
        !std::all_of(digits.begin(), digits.end(), [](char c) { return HexValue(c) >= 0; })) {
        Fail("malformed chunk size");
        return;
    }
    while (digits.size() > 1 && digits.front() == '0')
        digits.remove_prefix(1);
    // Fifteen hex digits stay below 16^15, far inside long long, so the sum below cannot overflow.
    if (digits.size() > ChunkSizeDigitsCap) {
        FailTooLarge();
        return;
    }
    long long size = 0;
    for (char c : digits)
        size = size * 16 + HexValue(c);
    if (size == 0) {
        // The zero chunk ends the data; the trailer gets its own HttpHeaderCap.
        headerBytes_ = 0;
        phase_ = Phase::Trailer;
        return;
    }
    // The cap counts the body so far plus this whole chunk, before any of its data is read.
    if (static_cast<long long>(body_.size()) + size > bodyCap_) {
        FailTooLarge();
        return;
    }
    remaining_ = size;
    phase_ = Phase::ChunkData;
}

void HttpResponseReader::Fail(const std::string& error) {
    outcome_ = Outcome::Failed;
    error_ = error;
}

void HttpResponseReader::FailTooLarge() {
    Fail("body too large");
    tooLarge_ = true;
    // The partial body is dropped, so a body too large is never handed on in part.
    body_ = std::string();
}

} // namespace ui

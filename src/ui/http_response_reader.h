// The HTTP/1.1 answer reader of the HTTP client: the status line, the headers, and the body framed by its
// Content-Length, by chunked transfer coding or by the end of the connection. Plain C++ without Qt.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "ui/services.h"

namespace ui {

// The largest status line and header block (and, after a chunked body, trailer) an answer may have.
constexpr size_t HttpHeaderCap = 64 * 1024;

// Reads one answer from the bytes as they arrive: status line, headers, then the body by its
// Content-Length, by chunked transfer coding, or up to the end of the connection.
class HttpResponseReader {
  public:
    enum class Outcome { Reading, Complete, Failed };

    explicit HttpResponseReader(long long bodyCap = HttpBodyCap);

    // The next bytes of the connection; bytes after a complete answer are ignored.
    void Take(std::string_view bytes);
    // The server closed the connection: a body without a length ends here, any other unfinished answer
    // was cut short.
    void Closed();

    Outcome State() const { return outcome_; }
    bool HeadersDone() const { return headersDone_; }
    int Status() const { return status_; } // 0 until the headers are done
    // A header's value (several of the same name joined with ", "); empty when absent.
    std::string Header(std::string_view name) const;
    const std::string& Body() const { return body_; }
    std::string TakeBody() { return std::move(body_); }
    const std::string& Error() const { return error_; }
    bool TooLarge() const { return tooLarge_; }

  private:
    enum class Phase {
        StatusLine,
        Headers,
        BodyByLength,
        BodyToClose,
        ChunkSize,
        ChunkData,
        ChunkEnd,
        Trailer,
        Done
    };

    bool HasHeader(std::string_view lowerName) const;
    void Run();
    bool NextLine(size_t limit, const char* tooLong, std::string_view& line);
    bool StatusLine(std::string_view line);
    bool HeaderLine(std::string_view line);
    void HeadersEnded();
    void ChunkSizeLine(std::string_view line);
    void Fail(const std::string& error);
    void FailTooLarge();

    long long bodyCap_;
    Phase phase_ = Phase::StatusLine;
    Outcome outcome_ = Outcome::Reading;
    std::string pending_; // bytes taken but not yet read, from pos_ on
    size_t pos_ = 0;
    size_t headerBytes_ = 0;
    bool headersDone_ = false;
    int status_ = 0;
    int lineStatus_ = 0; // the status line's code while its headers are read
    std::vector<std::pair<std::string, std::string>> headers_; // names in lower case
    long long remaining_ = 0; // of the Content-Length body, or of the current chunk
    std::string body_;
    std::string error_;
    bool tooLarge_ = false;
};

} // namespace ui

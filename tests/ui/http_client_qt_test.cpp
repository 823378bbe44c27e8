// The HTTP client's framing of an answer, byte by byte, and its fetches against a loopback server that
// cuts, stalls, redirects and garbles its answers.
#include <gtest/gtest.h>

#include <cstdio>

#include "support/loopback_http_server.h"
#include "ui/http_client_qt.h"

namespace {

using Outcome = ui::HttpResponseReader::Outcome;

// Wraps bytes as one HTTP chunk: the size in lowercase hex without leading zeros, CRLF, the bytes,
// CRLF. For example "hello" gives "5\r\nhello\r\n", and 20 bytes give a size line of "14".
std::string Chunk(const std::string& bytes) {
    char size[32];
    std::snprintf(size, sizeof size, "%zx", bytes.size());
    return std::string(size) + "\r\n" + bytes + "\r\n";
}

// A complete head that declares chunked framing and ends with its blank line, so a case can append
// chunk text straight after it.
const std::string ChunkedHead = "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n";

// One row of the reader table: the bytes to feed and what the reader must report afterwards. Only
// the cases that hit the cap set tooLarge.
struct ReaderCase {
    const char* name;
    std::string bytes;
    bool closed; // the server closed the connection after the bytes
    // The reader's state after all the bytes have been taken and, if closed is set, after
    // Closed().
    Outcome outcome;
    int status;
    std::string body;
    bool tooLarge = false;
};

// The same bytes give the same answer whether they come at once or one by one.
TEST(HttpResponseReaderTest, FramesTheBodyByLengthChunksOrClose) {
    // The body cap given to each reader. "length at the cap" (32 bytes) completes. "length over
    // the cap" (33) fails, and so do chunks of 20 and 13 bytes, because together they reach 33.
    constexpr long long cap = 32;
    // An expected status of 0 marks cases whose head is never accepted. A partial expected body
    // marks cases that fail only after body bytes arrived. An empty body with status 200 marks
    // framing that is rejected before any body is kept, such as differing lengths.
    const ReaderCase cases[] = {
        {"length, whole", "HTTP/1.1 200 OK\r\nContent-Length: 5\r\n\r\nhello", false, Outcome::Complete, 200,
         "hello"},
        {"length, bytes after it ignored", "HTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\nhello", false,
         Outcome::Complete, 200, "he"},
        {"length, cut short", "HTTP/1.1 200 OK\r\nContent-Length: 5\r\n\r\nhel", true, Outcome::Failed, 200,
         "hel"},
        {"length, still coming", "HTTP/1.1 200 OK\r\nContent-Length: 5\r\n\r\nhel", false, Outcome::Reading,
         200, "hel"},
        {"length repeated alike", "HTTP/1.1 200 OK\r\nContent-Length: 5, 5\r\nContent-Length: 5\r\n\r\nhello",
         false, Outcome::Complete, 200, "hello"},
        {"lengths that differ", "HTTP/1.1 200 OK\r\nContent-Length: 5\r\nContent-Length: 6\r\n\r\nhello!",
         true, Outcome::Failed, 200, ""},
        {"length not a number", "HTTP/1.1 200 OK\r\nContent-Length: -5\r\n\r\nhello", true, Outcome::Failed,
         200, ""},
        {"length empty", "HTTP/1.1 200 OK\r\nContent-Length:\r\n\r\nhello", true, Outcome::Failed, 200, ""},
        {"length zero", "HTTP/1.1 200 OK\r\nContent-Length: 0\r\n\r\n", false, Outcome::Complete, 200, ""},
        {"chunks, no trailer", ChunkedHead + Chunk("hello") + "6;name=value\r\n world\r\n0\r\n\r\n", false,
         Outcome::Complete, 200, "hello world"},
        {"chunks, a trailer", ChunkedHead + Chunk("hello") + "0\r\nChecksum: 12\r\nMore: x\r\n\r\n", false,
         Outcome::Complete, 200, "hello"},
        {"chunks, sizes in capitals and leading zeros", ChunkedHead + "00A\r\n0123456789\r\n000\r\n\r\n",
         false, Outcome::Complete, 200, "0123456789"},
        {"chunked named with identity",
         "HTTP/1.1 200 OK\r\nTransfer-Encoding: identity, Chunked\r\n\r\n" + Chunk("ab") + "0\r\n\r\n", false,
         Outcome::Complete, 200, "ab"},
        {"chunked wins over a length",
         "HTTP/1.1 200 OK\r\nContent-Length: 100\r\nTransfer-Encoding: chunked\r\n\r\n" + Chunk("ab") +
             "0\r\n\r\n",
         false, Outcome::Complete, 200, "ab"},
        {"chunks without the last chunk", ChunkedHead + Chunk("hello"), true, Outcome::Failed, 200, "hello"},
        {"chunks cut inside a chunk", ChunkedHead + "a\r\nhello", true, Outcome::Failed, 200, "hello"},
        {"chunks cut inside a size line", ChunkedHead + Chunk("hello") + "1", true, Outcome::Failed, 200,
         "hello"},
        {"last chunk without the trailer's end", ChunkedHead + Chunk("hello") + "0\r\n", true,
         Outcome::Failed, 200, "hello"},
        {"trailer cut short", ChunkedHead + Chunk("hello") + "0\r\nChecksum: 12\r\n", true, Outcome::Failed,
         200, "hello"},
        {"chunks still coming", ChunkedHead + Chunk("hello"), false, Outcome::Reading, 200, "hello"},
        {"chunk size negative", ChunkedHead + "-5\r\nhello\r\n0\r\n\r\n", true, Outcome::Failed, 200, ""},
        {"chunk size with 0x", ChunkedHead + "0x5\r\nhello\r\n0\r\n\r\n", true, Outcome::Failed, 200, ""},
        {"chunk size not hex", ChunkedHead + "5g\r\nhello\r\n0\r\n\r\n", true, Outcome::Failed, 200, ""},
        {"chunk size empty", ChunkedHead + "\r\nhello\r\n0\r\n\r\n", true, Outcome::Failed, 200, ""},
        {"chunk size after a blank", ChunkedHead + " 5\r\nhello\r\n0\r\n\r\n", true, Outcome::Failed, 200,
         ""},
        {"chunk longer than its size", ChunkedHead + "3\r\nhello\r\n0\r\n\r\n", true, Outcome::Failed, 200,
         "hel"},
        {"chunk size line without end", ChunkedHead + std::string(5000, '0'), false, Outcome::Failed, 200,
         ""},
        {"compressed transfer coding", "HTTP/1.1 200 OK\r\nTransfer-Encoding: gzip, chunked\r\n\r\n0\r\n\r\n",
         true, Outcome::Failed, 200, ""},
        {"no length, closed", "HTTP/1.1 200 OK\r\nConnection: close\r\n\r\nall of it", true,
         Outcome::Complete, 200, "all of it"},
        {"no length, still open", "HTTP/1.1 200 OK\r\n\r\nsome", false, Outcome::Reading, 200, "some"},
        {"an interim answer first",
         "HTTP/1.1 100 Continue\r\n\r\nHTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\nok", false,
         Outcome::Complete, 200, "ok"},
        {"no body for 204", "HTTP/1.1 204 No Content\r\nContent-Length: 7\r\n\r\n", false, Outcome::Complete,
         204, ""},
        {"an error page", "HTTP/1.0 404 Not Found\r\nContent-Length: 4\r\n\r\ngone", false, Outcome::Complete,
         404, "gone"},
        {"line ends LF only", "HTTP/1.1 200 OK\nTransfer-Encoding: chunked\n\n2\nab\n0\n\n", false,
         Outcome::Complete, 200, "ab"},
        {"status line without a reason", "HTTP/1.1 200\r\nContent-Length: 2\r\n\r\nok", false,
         Outcome::Complete, 200, "ok"},
        {"not an HTTP/1 status line", "HTTP/2 200 OK\r\n\r\n", true, Outcome::Failed, 0, ""},
        {"not a status line", "<html>hello</html>\r\n\r\n", true, Outcome::Failed, 0, ""},
        {"status of two digits", "HTTP/1.1 20 OK\r\n\r\n", true, Outcome::Failed, 0, ""},
        {"closed inside the headers", "HTTP/1.1 200 OK\r\nContent-Len", true, Outcome::Failed, 0, ""},
        {"a folded header line", "HTTP/1.1 200 OK\r\nX-A: 1\r\n  2\r\n\r\n", true, Outcome::Failed, 0, ""},
        {"a header line without a colon", "HTTP/1.1 200 OK\r\nContent-Length 5\r\n\r\nhello", true,
         Outcome::Failed, 0, ""},
        {"headers too large", "HTTP/1.1 200 OK\r\nX-Pad: " + std::string(ui::HttpHeaderCap, 'x') + "\r\n\r\n",
         false, Outcome::Failed, 0, ""},
        {"length over the cap", "HTTP/1.1 200 OK\r\nContent-Length: 33\r\n\r\n", false, Outcome::Failed, 200,
         "", true},
        {"length of 40 digits", "HTTP/1.1 200 OK\r\nContent-Length: " + std::string(40, '9') + "\r\n\r\n",
         false, Outcome::Failed, 200, "", true},
        {"length at the cap", "HTTP/1.1 200 OK\r\nContent-Length: 32\r\n\r\n" + std::string(32, 'x'), false,
         Outcome::Complete, 200, std::string(32, 'x')},
        {"chunks over the cap", ChunkedHead + Chunk(std::string(20, 'x')) + Chunk(std::string(13, 'x')),
         false, Outcome::Failed, 200, "", true},
        {"chunk size of 20 digits", ChunkedHead + std::string(20, 'f') + "\r\n", false, Outcome::Failed, 200,
         "", true},
        {"no length over the cap", "HTTP/1.1 200 OK\r\n\r\n" + std::string(33, 'x'), false, Outcome::Failed,
         200, "", true},
    };
    // Each case runs twice on a fresh reader. Feeding one byte at a time splits the input at every
    // possible point, including inside headers, size lines and CRLFs, and both runs must give the
    // same result.
    for (const ReaderCase& c : cases) {
        for (const bool byteByByte : {false, true}) {
            // The trace names the case and the feeding mode, so a failure shows which split broke.
            SCOPED_TRACE(std::string(c.name) + (byteByByte ? ", byte by byte" : ", at once"));
            ui::HttpResponseReader reader(cap);
            if (byteByByte)
                for (char byte : c.bytes)
                    reader.Take(std::string_view(&byte, 1));
            else
                reader.Take(c.bytes);
            // Closed() is called only for rows where the server closed. "length, cut short" and
            // "length, still coming" differ in nothing else, so the close alone turns Reading into
            // Failed. A body without a length needs the close to become Complete.
            if (c.closed) reader.Closed();
            EXPECT_EQ(reader.State(), c.outcome);
            EXPECT_EQ(reader.Status(), c.status);
            EXPECT_EQ(reader.Body(), c.body);
            EXPECT_EQ(reader.TooLarge(), c.tooLarge);
            // The error text must be empty exactly when the outcome is not Failed; it is printed
            // when this check fails.
            EXPECT_EQ(reader.Error().empty(), c.outcome != Outcome::Failed) << reader.Error();
        }
    }
}

// Header lookup ignores the name's case and trims the blanks around a value ("  /there " gives
// "/there"). Repeated headers join in arrival order with ", ". An absent header gives an empty
// string.
TEST(HttpResponseReaderTest, HeadersAreFoundByNameInAnyCase) {
    ui::HttpResponseReader reader;
    reader.Take("HTTP/1.1 302 Found\r\nlocation:  /there \r\nX-List: a\r\nx-list: b\r\n\r\n");
    EXPECT_EQ(reader.Status(), 302);
    EXPECT_EQ(reader.Header("Location"), "/there");
    EXPECT_EQ(reader.Header("X-LIST"), "a, b");
    EXPECT_EQ(reader.Header("Missing"), "");
}

// ---------------------------------------------------------------------------------------------

constexpr int Timeout = 5000;

// Issues a GET for the server's address followed by the path, with a default timeout shared by
// most tests.
ui::HttpResponse Fetch(const LoopbackHttpServer& server, const std::string& path, int timeout = Timeout) {
    return ui::HttpGet(server.Address() + path, timeout);
}

// Builds a raw redirect answer with an empty body that closes the connection. Redirect(307,
// "file") starts "HTTP/1.1 307 Moved\r\nLocation: file\r\n".
std::string Redirect(int status, const std::string& location) {
    return "HTTP/1.1 " + std::to_string(status) + " Moved\r\nLocation: " + location +
           "\r\nContent-Length: 0\r\nConnection: close\r\n\r\n";
}

// Qt's own HTTP handling took such a body as whole in some runs, depending on when the close was seen:
// here it fails every time, for one large chunk or many small ones.
TEST(HttpClientTest, AChunkedBodyWithoutItsLastChunkFailsEveryTime) {
    LoopbackHttpServer server;
    std::string large;
    // Appends rows until the text reaches at least 600 * 1024 = 614400 bytes, large enough to
    // arrive over many reads.
    for (int i = 0; large.size() < 600 * 1024; ++i)
        large += "\"AIRPORT" + std::to_string(i) + "\",\"5558\",\"x\"\r\n";
    std::string manyChunks;
    // Splits the same text into 1000-byte chunks, the last one shorter, so the missing end follows
    // many small chunks.
    for (size_t at = 0; at < large.size(); at += 1000)
        manyChunks += Chunk(large.substr(at, 1000));
    // These answers are raw text and none is complete. "/one" and "/many" lack the zero-size last
    // chunk. "/no-end" has the last chunk line but not the blank line that ends the trailer.
    server.Answers["/one"] = {200, "", ChunkedHead + Chunk(large)};
    server.Answers["/many"] = {200, "", ChunkedHead + manyChunks};
    server.Answers["/no-end"] = {200, "", ChunkedHead + manyChunks + "0\r\n"};
    // The mishandling depended on timing, so each path is fetched 20 times, and every run must
    // fail with status 200 and the same message.
    for (int run = 0; run < 20; ++run) {
        for (const char* path : {"/one", "/many", "/no-end"}) {
            SCOPED_TRACE(std::string(path) + " run " + std::to_string(run));
            const ui::HttpResponse response = Fetch(server, path);
            EXPECT_FALSE(response.Ok);
            EXPECT_EQ(response.Status, 200);
            EXPECT_EQ(response.Error, "connection closed before the body ended");
        }
    }
}

TEST(HttpClientTest, WholeAnswersComeBackByteForByte) {
    LoopbackHttpServer server;
    // The length is given explicitly because the text holds a NUL. The bytes contain non-ASCII
    // values and text shaped like chunk framing, which the client must pass through untouched
    // inside a body.
    const std::string bytes("8\r\n\x80\xff\0end\r\n0\r\n", 14);
    // Just over 3 MiB in a pattern of period 251, so a dropped, repeated or reordered block of
    // bytes changes the comparison.
    std::string large(3 * 1024 * 1024 + 17, '\0');
    for (size_t i = 0; i < large.size(); ++i)
        large[i] = static_cast<char>(i * 7 % 251);
    server.Answers["/length"] = {200, bytes};
    server.Answers["/large"] = {200, large};
    server.Answers["/chunks"] = {200, "", ChunkedHead + Chunk(bytes) + Chunk("!") + "0\r\n\r\n"};
    server.Answers["/trailer"] = {200, "", ChunkedHead + Chunk(bytes) + "0\r\nChecksum: 1\r\n\r\n"};
    server.Answers["/to-close"] = {200, "", "HTTP/1.1 200 OK\r\nConnection: close\r\n\r\n" + bytes};
    const std::pair<const char*, std::string> cases[] = {
        {"/length", bytes},  {"/large", large},    {"/chunks", bytes + "!"},
        {"/trailer", bytes}, {"/to-close", bytes},
    };
    for (const auto& [path, body] : cases) {
        SCOPED_TRACE(path);
        const ui::HttpResponse response = Fetch(server, path);
        EXPECT_TRUE(response.Ok) << response.Error;
        EXPECT_EQ(response.Status, 200);
        // Compared with EXPECT_TRUE so that a mismatch does not print the multi-megabyte body.
        EXPECT_TRUE(response.Body == body);
        EXPECT_EQ(response.Error, "");
        EXPECT_FALSE(response.TooLarge);
    }
}

TEST(HttpClientTest, TheRequestAsksForThePlainBodyAndAClose) {
    LoopbackHttpServer server;
    // The answer is keyed by path and query without the fragment. The fetch only succeeds if
    // "#part" is stripped before the request is sent.
    server.Answers["/podatci/DBdatumi.txt?x=1"] = {200, "2"};
    ASSERT_TRUE(Fetch(server, "/podatci/DBdatumi.txt?x=1#part").Ok);
    ASSERT_EQ(server.RequestTexts.size(), 1u);
    const std::string& request = server.RequestTexts[0];
    // The request line carries the path and query but not the fragment.
    EXPECT_EQ(request.substr(0, request.find("\r\n")), "GET /podatci/DBdatumi.txt?x=1 HTTP/1.1");
    // Each header is searched with a CRLF on both sides, so it must appear as a whole line: Host
    // with the server's port, a close, identity encoding and the agent name.
    for (const std::string& header :
         {"\r\nHost: 127.0.0.1:" + std::to_string(server.Port()) + "\r\n",
          std::string("\r\nConnection: close\r\n"), std::string("\r\nAccept-Encoding: identity\r\n"),
          std::string("\r\nUser-Agent: Varkel\r\n")})
        EXPECT_NE(request.find(header), std::string::npos) << header;
}

TEST(HttpClientTest, AnAnswerCutShortOrGarbledFails) {
    LoopbackHttpServer server;
    server.Answers["/short"] = {200, "",
                                "HTTP/1.1 200 OK\r\nContent-Length: 100\r\n\r\n" + std::string(60, 'x')};
    server.Answers["/bad-size"] = {200, "", ChunkedHead + "5x\r\nhello\r\n0\r\n\r\n"};
    server.Answers["/no-status"] = {200, "", "Hello there\r\n\r\n"};
    // A single blank byte and then the close gives no status line, so the status stays 0.
    server.Answers["/nothing"] = {200, "", " "}; // one byte, then the close
    {
        const ui::HttpResponse response = Fetch(server, "/short");
        EXPECT_FALSE(response.Ok);
        EXPECT_EQ(response.Status, 200);
        // A body that is cut short is still returned as far as it arrived, alongside the error.
        EXPECT_EQ(response.Body, std::string(60, 'x')); // as received
        EXPECT_EQ(response.Error, "connection closed before the body ended");
    }
    {
        const ui::HttpResponse response = Fetch(server, "/bad-size");
        EXPECT_FALSE(response.Ok);
        EXPECT_EQ(response.Status, 200);
        EXPECT_EQ(response.Error, "malformed chunk size");
    }
    for (const char* path : {"/no-status", "/nothing"}) {
        const ui::HttpResponse response = Fetch(server, path);
        EXPECT_FALSE(response.Ok);
        EXPECT_EQ(response.Status, 0);
        EXPECT_NE(response.Error, "");
    }
}

TEST(HttpClientTest, RedirectsStayWithinTheFirstServer) {
    LoopbackHttpServer server;
    LoopbackHttpServer other;
    other.Answers["/file"] = {200, "elsewhere"};
    server.Answers["/file"] = {200, "here"};
    // "/absolute" leads to "/relative", whose Location "file" resolves against "/relative" to
    // "/file". Every other redirect here must be refused.
    server.Answers["/absolute"] = {200, "", Redirect(301, server.Address() + "/relative")};
    server.Answers["/relative"] = {200, "", Redirect(307, "file")};
    server.Answers["/by-name"] = {
        200, "", Redirect(302, "http://localhost:" + std::to_string(server.Port()) + "/file")};
    server.Answers["/other-port"] = {200, "", Redirect(302, other.Address() + "/file")};
    server.Answers["/other-scheme"] = {
        200, "", Redirect(308, "https://127.0.0.1:" + std::to_string(server.Port()) + "/file")};
    server.Answers["/loop"] = {200, "", Redirect(303, "/loop")};
    // A redirect status with no Location header cannot be followed.
    server.Answers["/nowhere"] = {200, "", "HTTP/1.1 302 Found\r\nContent-Length: 0\r\n\r\n"};

    const ui::HttpResponse followed = Fetch(server, "/absolute");
    EXPECT_TRUE(followed.Ok) << followed.Error;
    EXPECT_EQ(followed.Body, "here");
    // The server records each requested path in order; exactly these three arrive.
    EXPECT_EQ(server.Requested, (std::vector<std::string>{"/absolute", "/relative", "/file"}));

    const std::pair<const char*, int> refused[] = {
        {"/by-name", 302}, {"/other-port", 302}, {"/other-scheme", 308}, {"/loop", 303}, {"/nowhere", 302}};
    for (const auto& [path, status] : refused) {
        SCOPED_TRACE(path);
        // The log is cleared per path, so the checks below count only that fetch's requests.
        server.Requested.clear();
        const ui::HttpResponse response = Fetch(server, path);
        EXPECT_FALSE(response.Ok);
        EXPECT_EQ(response.Status, status);
        EXPECT_TRUE(response.Body.empty());
        EXPECT_NE(response.Error, "");
        if (std::string(path) == "/loop")
            EXPECT_EQ(server.Requested.size(), static_cast<size_t>(ui::HttpRedirectLimit + 1));
        else
            EXPECT_EQ(server.Requested, std::vector<std::string>{path});
    }
    // The other server never receives a request, so refused redirects never connect to it.
    EXPECT_TRUE(other.Requested.empty());
}

TEST(HttpClientTest, ABodyPastTheCapStopsThere) {
    LoopbackHttpServer server;
    // One byte past HttpBodyCap, sent both as a body that ends at the close and as one chunk.
    const std::string over(static_cast<size_t>(ui::HttpBodyCap) + 1, 'x');
    server.Answers["/to-close"] = {200, "", "HTTP/1.1 200 OK\r\nConnection: close\r\n\r\n" + over};
    server.Answers["/chunks"] = {200, "", ChunkedHead + Chunk(over) + "0\r\n\r\n"};
    for (const char* path : {"/to-close", "/chunks"}) {
        SCOPED_TRACE(path);
        // A longer timeout than the default, since the client reads up to the cap before stopping.
        const ui::HttpResponse response = Fetch(server, path, 20000);
        EXPECT_FALSE(response.Ok);
        EXPECT_TRUE(response.TooLarge);
        EXPECT_EQ(response.Status, 200);
        // Unlike a body cut short, a body over the cap comes back empty.
        EXPECT_TRUE(response.Body.empty());
        EXPECT_EQ(response.Error, "body too large");
    }
}

TEST(HttpClientTest, AServerThatStallsTimesOut) {
    LoopbackHttpServer server;
    // The true field holds the connection open after the bytes, so the client sees no close. The
    // body stops at 3 of its 10 declared bytes.
    server.Answers["/head-only"] = {200, "", "HTTP/1.1 200 OK\r\nContent-Length: 10\r\n\r\nabc", true};
    server.Answers["/half-head"] = {200, "", "HTTP/1.1 200 OK\r\nContent-", true};
    server.Answers["/redirect"] = {200, "", Redirect(302, "/head-only")};
    for (const char* path : {"/head-only", "/half-head", "/redirect"}) {
        SCOPED_TRACE(path);
        const ui::HttpResponse response = Fetch(server, path, 300);
        EXPECT_FALSE(response.Ok);
        // A timeout reports status 0, even where a full status line had arrived. "/redirect" times
        // out on the target it follows.
        EXPECT_EQ(response.Status, 0);
        EXPECT_EQ(response.Error, "timeout");
    }
    // The silent server sends nothing at all, and this too must end in a timeout.
    server.Silent = true;
    const ui::HttpResponse silent = Fetch(server, "/x", 300);
    EXPECT_FALSE(silent.Ok);
    EXPECT_EQ(silent.Error, "timeout");
}

TEST(HttpClientTest, AnAddressItCannotUseFailsAtOnce) {
    // The addresses are https to a plain HTTP server, an unsupported scheme, a URL with no host,
    // and an empty string. Each must fail with status 0 and an error message.
    LoopbackHttpServer server; // plain HTTP: a TLS handshake with it fails, as does https without TLS
    for (const std::string& url :
         {"https://127.0.0.1:" + std::to_string(server.Port()) + "/x", std::string("ftp://127.0.0.1/x"),
          std::string("http:///x"), std::string("")}) {
        SCOPED_TRACE(url);
        const ui::HttpResponse response = ui::HttpGet(url, 1000);
        EXPECT_FALSE(response.Ok);
        EXPECT_EQ(response.Status, 0);
        EXPECT_NE(response.Error, "");
    }
}

} // namespace

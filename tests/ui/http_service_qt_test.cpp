// The HTTP service against loopback servers that cut, reset, stall, pace, redirect and garble their
// answers: only a whole answer is Ok, and a slow one that keeps moving is one.
#include <gtest/gtest.h>

#include <cstdio>

#include "support/loopback_http_server.h"
#include "support/proxy_environment.h"
#include "ui/services_qt.h"

namespace {

std::string Chunk(const std::string& bytes) {
    char size[32];
    std::snprintf(size, sizeof size, "%zx", bytes.size());
    return std::string(size) + "\r\n" + bytes + "\r\n";
}

const std::string ChunkedHead = "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n";

// Fetches through the service's own transfer, with no proxy from the environment. The stall time is
// twice the program's own, so that no answer that moves is taken for a stall on a loaded machine (a
// body of 32 MiB crawls there: 10 s without a byte were once seen at a load average of 29); the tests
// of the stall shorten it.
class HttpServiceTest : public ::testing::Test {
  protected:
    void SetUp() override { http.Limits.StallSeconds = 60; }

    ui::HttpResponse Fetch(const LoopbackHttpServer& server, const std::string& path,
                           const ui::HttpFetchRules& rules = {}) {
        return http.Get(server.Address() + path, rules);
    }

    ProxyEnvironment environment;
    ui::QtHttp http;
};

std::string Redirect(int status, const std::string& location) {
    return "HTTP/1.1 " + std::to_string(status) + " Moved\r\nLocation: " + location +
           "\r\nContent-Length: 0\r\nConnection: close\r\n\r\n";
}

// Lines of a database-like text, about the size asked.
std::string Lines(size_t bytes) {
    std::string text;
    for (int i = 0; text.size() < bytes; ++i)
        text += "\"AIRPORT" + std::to_string(i) + "\",\"5558\",\"x\"\r\n";
    return text;
}

// A body cut before its last chunk fails every time, for one large chunk or many small ones, closed or
// reset: the client never takes the end of the connection for the end of such a body.
TEST_F(HttpServiceTest, AChunkedBodyWithoutItsLastChunkFailsEveryTime) {
    LoopbackHttpServer server;
    const std::string large = Lines(600 * 1024);
    std::string manyChunks;
    for (size_t at = 0; at < large.size(); at += 1000)
        manyChunks += Chunk(large.substr(at, 1000));
    server.Answers["/one"] = {200, "", ChunkedHead + Chunk(large)};
    server.Answers["/many"] = {200, "", ChunkedHead + manyChunks};
    server.Answers["/no-end"] = {200, "", ChunkedHead + manyChunks + "0\r\n"};
    server.Answers["/reset"] = {200, "", ChunkedHead + manyChunks, false, true};
    for (int run = 0; run < 20; ++run) {
        for (const char* path : {"/one", "/many", "/no-end", "/reset"}) {
            SCOPED_TRACE(std::string(path) + " run " + std::to_string(run));
            const ui::HttpResponse response = Fetch(server, path);
            EXPECT_FALSE(response.Ok);
            EXPECT_EQ(response.Status, 0);
            EXPECT_NE(response.Error, "");
        }
    }
}

TEST_F(HttpServiceTest, WholeAnswersComeBackByteForByte) {
    LoopbackHttpServer server;
    const std::string bytes("8\r\n\x80\xff\0end\r\n0\r\n", 14);
    std::string large(3 * 1024 * 1024 + 17, '\0');
    for (size_t i = 0; i < large.size(); ++i)
        large[i] = static_cast<char>(i * 7 % 251);
    server.Answers["/length"] = {200, bytes};
    server.Answers["/large"] = {200, large};
    server.Answers["/chunks"] = {200, "", ChunkedHead + Chunk(bytes) + Chunk("!") + "0\r\n\r\n"};
    server.Answers["/trailer"] = {200, "", ChunkedHead + Chunk(bytes) + "0\r\nChecksum: 1\r\n\r\n"};
    server.Answers["/interim"] = {
        200, "", "HTTP/1.1 100 Continue\r\n\r\nHTTP/1.1 200 OK\r\nContent-Length: 14\r\n\r\n" + bytes};
    server.Answers["/to-close"] = {200, "", "HTTP/1.1 200 OK\r\nConnection: close\r\n\r\n" + bytes};
    const std::pair<const char*, std::string> cases[] = {
        {"/length", bytes},  {"/large", large},   {"/chunks", bytes + "!"},
        {"/trailer", bytes}, {"/interim", bytes}, {"/to-close", bytes},
    };
    for (const auto& [path, body] : cases) {
        SCOPED_TRACE(path);
        const ui::HttpResponse response = Fetch(server, path);
        EXPECT_TRUE(response.Ok) << response.Error;
        EXPECT_EQ(response.Status, 200);
        EXPECT_TRUE(response.Body == body);
        EXPECT_EQ(response.Error, "");
        EXPECT_FALSE(response.TooLarge);
    }
}

// A body that only the end of the connection ends is whole only when the fetch allows it; a reset there
// is a failure either way.
TEST_F(HttpServiceTest, ABodyWithoutLengthOrChunksIsRefusedWhenItsEndMustBeKnown) {
    LoopbackHttpServer server;
    const std::string head = "HTTP/1.1 200 OK\r\nConnection: close\r\n\r\n";
    const std::string body = Lines(200 * 1024);
    server.Answers["/closed"] = {200, "", head + body};
    server.Answers["/reset"] = {200, "", head + body, false, true};
    server.Answers["/length"] = {200, body};
    server.Answers["/chunks"] = {200, "", ChunkedHead + Chunk(body) + "0\r\n\r\n"};
    struct Case {
        const char* path;
        bool needsKnownEnd;
        bool ok;
    } cases[] = {
        {"/closed", false, true}, {"/closed", true, false}, {"/reset", false, false},
        {"/reset", true, false},  {"/length", true, true},  {"/chunks", true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.path) + (c.needsKnownEnd ? ", end must be known" : ""));
        ui::HttpFetchRules rules;
        rules.NeedsKnownEnd = c.needsKnownEnd;
        const ui::HttpResponse response = Fetch(server, c.path, rules);
        EXPECT_EQ(response.Ok, c.ok) << response.Error;
        EXPECT_EQ(response.Error.empty(), c.ok);
        if (c.ok) {
            EXPECT_TRUE(response.Body == body);
        }
    }
}

TEST_F(HttpServiceTest, TheRequestAsksForThePlainBodyAndAClose) {
    LoopbackHttpServer server;
    server.Answers["/podatci/DBdatumi.txt?x=1"] = {200, "2"};
    ASSERT_TRUE(Fetch(server, "/podatci/DBdatumi.txt?x=1#part").Ok);
    ASSERT_EQ(server.RequestTexts.size(), 1u);
    const std::string& request = server.RequestTexts[0];
    EXPECT_EQ(request.substr(0, request.find("\r\n")), "GET /podatci/DBdatumi.txt?x=1 HTTP/1.1");
    for (const std::string& header :
         {"\r\nHost: 127.0.0.1:" + std::to_string(server.Port()) + "\r\n",
          std::string("\r\nConnection: close\r\n"), std::string("\r\nAccept-Encoding: identity\r\n"),
          std::string("\r\nUser-Agent: Varkel\r\n")})
        EXPECT_NE(request.find(header), std::string::npos) << header;
}

TEST_F(HttpServiceTest, AnAnswerCutShortOrGarbledFails) {
    LoopbackHttpServer server;
    const std::string lengthHead = "HTTP/1.1 200 OK\r\nContent-Length: 100\r\n\r\n";
    server.Answers["/short"] = {200, "", lengthHead + std::string(60, 'x')};
    server.Answers["/short-reset"] = {200, "", lengthHead + std::string(60, 'x'), false, true};
    server.Answers["/bad-size"] = {200, "", ChunkedHead + "x5\r\nhello\r\n0\r\n\r\n"};
    server.Answers["/long-chunk"] = {200, "", ChunkedHead + "3\r\nhello\r\n0\r\n\r\n"};
    server.Answers["/compressed"] = {
        200, "", "HTTP/1.1 200 OK\r\nTransfer-Encoding: gzip, chunked\r\n\r\n" + Chunk("xyz") + "0\r\n\r\n"};
    server.Answers["/no-status"] = {200, "", "Hello there\r\n\r\n"};
    server.Answers["/nothing"] = {200, "", " "}; // one byte, then the close
    server.Answers["/half-head"] = {200, "", "HTTP/1.1 200 OK\r\nContent-"};
    server.Answers["/head-only"] = {200, "", "HTTP/1.1 200 OK\r\n"};
    for (const char* path :
         {"/short", "/short-reset", "/bad-size", "/long-chunk", "/compressed", "/no-status", "/nothing",
          "/half-head", "/head-only", "/missing-before-it-ends"}) {
        SCOPED_TRACE(path);
        const ui::HttpResponse response = Fetch(server, path);
        EXPECT_FALSE(response.Ok);
        if (std::string(path) == "/missing-before-it-ends")
            EXPECT_EQ(response.Status, 404); // a whole answer of its own
        else
            EXPECT_EQ(response.Status, 0);
        EXPECT_NE(response.Error, "");
    }
}

TEST_F(HttpServiceTest, RedirectsStayWithinTheFirstServer) {
    LoopbackHttpServer server;
    LoopbackHttpServer other;
    other.Answers["/file"] = {200, "elsewhere"};
    server.Answers["/file"] = {200, "here"};
    server.Answers["/absolute"] = {200, "", Redirect(301, server.Address() + "/relative")};
    server.Answers["/relative"] = {200, "", Redirect(307, "file")};
    server.Answers["/by-name"] = {
        200, "", Redirect(302, "http://localhost:" + std::to_string(server.Port()) + "/file")};
    server.Answers["/other-port"] = {200, "", Redirect(302, other.Address() + "/file")};
    server.Answers["/other-scheme"] = {
        200, "", Redirect(308, "https://127.0.0.1:" + std::to_string(server.Port()) + "/file")};
    server.Answers["/loop"] = {200, "", Redirect(303, "/loop")};
    server.Answers["/nowhere"] = {200, "", "HTTP/1.1 302 Found\r\nContent-Length: 0\r\n\r\n"};

    const ui::HttpResponse followed = Fetch(server, "/absolute");
    EXPECT_TRUE(followed.Ok) << followed.Error;
    EXPECT_EQ(followed.Body, "here");
    EXPECT_EQ(server.Requested, (std::vector<std::string>{"/absolute", "/relative", "/file"}));

    const std::pair<const char*, int> refused[] = {
        {"/by-name", 302}, {"/other-port", 302}, {"/other-scheme", 308}, {"/loop", 303}, {"/nowhere", 302}};
    for (const auto& [path, status] : refused) {
        SCOPED_TRACE(path);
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
    EXPECT_TRUE(other.Requested.empty());
}

// The cap holds for a length announced over it and for bodies that grow past it as they arrive.
TEST_F(HttpServiceTest, ABodyPastTheCapStopsThere) {
    LoopbackHttpServer server;
    const std::string over(static_cast<size_t>(ui::HttpBodyCap) + 1, 'x');
    server.Answers["/length"] = {200, over};
    server.Answers["/announced"] = {200, "", "HTTP/1.1 200 OK\r\nContent-Length: 40000000\r\n\r\nxyz", true};
    server.Answers["/to-close"] = {200, "", "HTTP/1.1 200 OK\r\nConnection: close\r\n\r\n" + over};
    server.Answers["/chunks"] = {200, "", ChunkedHead + Chunk(over) + "0\r\n\r\n"};
    for (const char* path : {"/length", "/announced", "/to-close", "/chunks"}) {
        SCOPED_TRACE(path);
        const ui::HttpResponse response = Fetch(server, path);
        EXPECT_FALSE(response.Ok);
        EXPECT_TRUE(response.TooLarge);
        EXPECT_EQ(response.Status, 0);
        EXPECT_TRUE(response.Body.empty());
        EXPECT_EQ(response.Error, "body too large");
    }
}

// A server that stops sending, before its answer or in the middle of it, fails once nothing has arrived
// for the stall time; the connection stays open, so nothing but that time ends the fetch.
TEST_F(HttpServiceTest, AServerThatStopsSendingFailsAfterTheStallTime) {
    http.Limits.StallSeconds = 2;
    LoopbackHttpServer server;
    server.Answers["/mid-body"] = {200, "", "HTTP/1.1 200 OK\r\nContent-Length: 10\r\n\r\nabc", true};
    server.Answers["/mid-chunks"] = {200, "", ChunkedHead + Chunk("abc"), true};
    server.Answers["/half-head"] = {200, "", "HTTP/1.1 200 OK\r\nContent-", true};
    server.Answers["/redirect"] = {200, "", Redirect(302, "/mid-body")};
    for (const char* path : {"/mid-body", "/mid-chunks", "/half-head", "/redirect"}) {
        SCOPED_TRACE(path);
        const ui::HttpResponse response = Fetch(server, path);
        EXPECT_FALSE(response.Ok);
        EXPECT_EQ(response.Status, 0);
        EXPECT_EQ(response.Error.substr(0, 8), "timeout:") << response.Error;
    }
    server.Silent = true;
    const ui::HttpResponse silent = Fetch(server, "/x");
    EXPECT_FALSE(silent.Ok);
    EXPECT_EQ(silent.Error.substr(0, 8), "timeout:") << silent.Error;
}

// A transfer that goes on for several times the stall time but never pauses that long completes.
TEST_F(HttpServiceTest, ASlowAnswerThatKeepsMovingCompletes) {
    http.Limits.StallSeconds = 2;
    LoopbackHttpServer server;
    const std::string body = Lines(60 * 1024);
    LoopbackHttpServer::Answer slow{200, body};
    slow.PaceBytes = 2 * 1024; // about 30 pieces, one each 200 ms: about 6 s
    slow.PaceMilliseconds = 200;
    server.Answers["/slow"] = slow;
    const ui::HttpResponse response = Fetch(server, "/slow");
    EXPECT_TRUE(response.Ok) << response.Error;
    EXPECT_TRUE(response.Body == body);
}

TEST_F(HttpServiceTest, AnAddressItCannotUseFails) {
    http.Limits.StallSeconds = 2;
    LoopbackHttpServer server; // plain HTTP: a TLS handshake with it fails, here by its silence
    const std::string address = [] {
        LoopbackHttpServer closed; // bound, then closed: the port refuses
        return closed.Address();
    }();
    for (const std::string& url :
         {"https://127.0.0.1:" + std::to_string(server.Port()) + "/x", address + "/x",
          std::string("ftp://127.0.0.1/x"), std::string("http:///x"), std::string("")}) {
        SCOPED_TRACE(url);
        const ui::HttpResponse response = http.Get(url, {});
        EXPECT_FALSE(response.Ok);
        EXPECT_EQ(response.Status, 0);
        EXPECT_NE(response.Error, "");
    }
}

} // namespace

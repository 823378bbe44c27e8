// The HTTP-get service against a loopback server, and the drive letters of mounted volumes.
#include <gtest/gtest.h>

#include "base/drive_letters.h"
#include "support/loopback_http_server.h"
#include "ui/services_qt.h"

namespace {

// The timeout passed to Get for answers expected at once; the silent server gets a shorter one and
// the oversized body a longer one.
constexpr int ShortTimeout = 1000;

TEST(HttpServiceTest, ABodyComesBackByteForByte) {
    LoopbackHttpServer server;
    // The explicit length of 9 keeps the NUL and the bytes after it, which a constructor from a C
    // string would cut off, and the CR LF and high bytes must pass through unchanged.
    const std::string body("8\r\n\x80\xff\0end", 9);
    server.Answers["/podatci/DBdatumi.txt"] = {200, body};
    ui::QtHttp http;
    const ui::HttpResponse response = http.Get(server.Address() + "/podatci/DBdatumi.txt", ShortTimeout);
    EXPECT_TRUE(response.Ok);
    EXPECT_EQ(response.Status, 200);
    EXPECT_EQ(response.Body, body);
}

TEST(HttpServiceTest, FailuresTellWhatHappened) {
    ui::QtHttp http;
    {
        // With no entry in Answers, the server is expected to answer 404, which comes back as the
        // Status.
        LoopbackHttpServer server; // nothing at that path
        const ui::HttpResponse response = http.Get(server.Address() + "/missing", ShortTimeout);
        EXPECT_FALSE(response.Ok);
        EXPECT_EQ(response.Status, 404);
    }
    {
        LoopbackHttpServer server; // bound, then closed: the port refuses
        const std::string address = server.Address();
        // The address is taken before Close, so the request goes to a port that refuses; Status 0
        // means no HTTP answer arrived.
        server.Close();
        const ui::HttpResponse response = http.Get(address + "/x", ShortTimeout);
        EXPECT_FALSE(response.Ok);
        EXPECT_EQ(response.Status, 0);
    }
    {
        LoopbackHttpServer server;
        server.Silent = true;
        // A silent server never answers, so only the 300 passed here ends the fetch, and Error is
        // exactly "timeout".
        const ui::HttpResponse response = http.Get(server.Address() + "/x", 300);
        EXPECT_FALSE(response.Ok);
        EXPECT_EQ(response.Status, 0);
        EXPECT_EQ(response.Error, "timeout");
    }
    {
        LoopbackHttpServer server;
        // One byte past HttpBodyCap: the test expects TooLarge with an empty Body, not a truncated
        // one.
        server.Answers["/big"] = {200, std::string(static_cast<size_t>(ui::HttpBodyCap) + 1, 'x')};
        const ui::HttpResponse response = http.Get(server.Address() + "/big", 5000);
        EXPECT_FALSE(response.Ok);
        EXPECT_TRUE(response.TooLarge);
        EXPECT_TRUE(response.Body.empty());
    }
}

TEST(DriveLettersTest, RemovableAndOpticalVolumesTakeTheLettersInOrder) {
    using ui::MountedVolume;
    // Mounts of root, boot and home with these file systems get no letter at all.
    EXPECT_TRUE(ui::AssignDriveLetters({{"/", "ext4"}, {"/boot", "vfat"}, {"/home", "btrfs"}}).empty());

    // Letters run from D in path order, not input order: USB, cdrom, CD, disc. Root and the entry
    // whose third field is false get none.
    const auto letters = ui::AssignDriveLetters({{"/media/user/USB", "vfat"},
                                                 {"/", "ext4"},
                                                 {"/srv/disc", "iso9660"},
                                                 {"/mnt/cdrom", "udf"},
                                                 {"/run/media/user/CD", "iso9660"},
                                                 {"/media/broken", "vfat", false}});
    const std::map<char, std::string> expected = {
        {'D', "/media/user/USB"}, {'E', "/mnt/cdrom"}, {'F', "/run/media/user/CD"}, {'G', "/srv/disc"}};
    EXPECT_EQ(letters, expected);

    std::vector<MountedVolume> many;
    for (int i = 0; i < 14; ++i)
        many.push_back({"/media/v" + std::string(1, static_cast<char>('a' + i)), "vfat"});
    const auto twelve = ui::AssignDriveLetters(many);
    // D to M take va to vj, then B takes vk and A takes vl; C is never given, and vm and vn get no
    // letter.
    EXPECT_EQ(twelve.size(), 12u);
    EXPECT_EQ(twelve.at('M'), "/media/vj");
    EXPECT_EQ(twelve.at('B'), "/media/vk");
    EXPECT_EQ(twelve.at('A'), "/media/vl");
    EXPECT_EQ(twelve.count('C'), 0u);
}

} // namespace

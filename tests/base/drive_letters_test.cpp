// The drive letters of mounted volumes.
#include <gtest/gtest.h>

#include "base/drive_letters.h"

namespace {

TEST(DriveLettersTest, RemovableAndOpticalVolumesTakeTheLettersInOrder) {
    // The root, boot and home mounts on these file systems get no letter, so the map is empty.
    EXPECT_TRUE(AssignDriveLetters({{"/", "ext4"}, {"/boot", "vfat"}, {"/home", "btrfs"}}).empty());

    // Four of the six volumes get letters: the root and the volume whose third field is false get
    // none, and the others run from D in the order of their paths.
    const auto letters = AssignDriveLetters({{"/media/user/USB", "vfat"},
                                             {"/", "ext4"},
                                             {"/srv/disc", "iso9660"},
                                             {"/mnt/cdrom", "udf"},
                                             {"/run/media/user/CD", "iso9660"},
                                             {"/media/broken", "vfat", false}});
    const std::map<char, std::string> expected = {
        {'D', "/media/user/USB"}, {'E', "/mnt/cdrom"}, {'F', "/run/media/user/CD"}, {'G', "/srv/disc"}};
    EXPECT_EQ(letters, expected);

    std::vector<MountedVolume> many;
    // With fourteen volumes va to vn, va to vj take D to M, vk and vl take B and A, C is never
    // given, and vm and vn get nothing.
    for (int i = 0; i < 14; ++i)
        many.push_back({"/media/v" + std::string(1, static_cast<char>('a' + i)), "vfat"});
    const auto twelve = AssignDriveLetters(many);
    EXPECT_EQ(twelve.size(), 12u);
    EXPECT_EQ(twelve.at('M'), "/media/vj");
    EXPECT_EQ(twelve.at('B'), "/media/vk");
    EXPECT_EQ(twelve.at('A'), "/media/vl");
    EXPECT_EQ(twelve.count('C'), 0u);
}

} // namespace

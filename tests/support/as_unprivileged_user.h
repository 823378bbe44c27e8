// Runs a test as the unprivileged user nobody for a while, so that mode bits stop it as they stop a pilot.
#pragma once

#include <filesystem>
#include <gtest/gtest.h>
#include <pwd.h>
#include <string>
#include <sys/types.h>
#include <unistd.h>

// The tests run as the superuser, whom no mode bits stop. For its lifetime this runs the process as the
// unprivileged user nobody, so that a file of mode 000 cannot be read; it changes nothing for a test run
// by another user. The effective ids are set back when it ends, whatever the test found.
class AsUnprivilegedUser {
  public:
    AsUnprivilegedUser() {
        if (::geteuid() != 0) {
            active_ = true;
            return;
        }
        const passwd* nobody = ::getpwnam("nobody");
        if (nobody == nullptr) return;
        uid_ = nobody->pw_uid;
        gid_ = nobody->pw_gid;
    }
    ~AsUnprivilegedUser() { Leave(); }
    // Whether there is such a user.
    bool Available() const { return active_ || uid_ != 0; }
    // The folder and its files are given to that user, so that it may write them as their owner does.
    void Own(const std::string& folder) const {
        if (uid_ == 0) return;
        ASSERT_EQ(::chown(folder.c_str(), uid_, gid_), 0);
        for (const std::filesystem::directory_entry& entry : std::filesystem::directory_iterator(folder))
            ASSERT_EQ(::chown(entry.path().c_str(), uid_, gid_), 0);
    }
    void Enter() {
        if (active_ || uid_ == 0) return;
        ASSERT_EQ(::setegid(gid_), 0);
        ASSERT_EQ(::seteuid(uid_), 0);
        active_ = true;
        switched_ = true;
    }
    void Leave() {
        if (!switched_) return;
        EXPECT_EQ(::seteuid(0), 0);
        EXPECT_EQ(::setegid(0), 0);
        switched_ = false;
        active_ = false;
    }

  private:
    uid_t uid_ = 0;
    gid_t gid_ = 0;
    bool active_ = false;
    bool switched_ = false;
};

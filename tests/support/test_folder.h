// A folder of a test's own: fresh and empty in the temporary folder, optionally holding copies of files
// of the program's data/ folder, and removed with everything in it when the test ends. Tests that need a
// program folder use one, so that nothing a test does writes into the sources.
#pragma once

#include <filesystem>
#include <gtest/gtest.h>
#include <initializer_list>
#include <string>
#include <system_error>
#include <unistd.h>

class TestFolder {
  public:
    explicit TestFolder(std::initializer_list<const char*> dataFiles = {}) {
        static int made = 0;
        path_ = std::filesystem::temp_directory_path() /
                ("varkel_test_" + std::to_string(::getpid()) + "_" + std::to_string(++made));
        std::filesystem::remove_all(path_);
        std::filesystem::create_directories(path_);
        for (const char* name : dataFiles)
            CopyDataFile(name);
    }
    ~TestFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    TestFolder(const TestFolder&) = delete;
    TestFolder& operator=(const TestFolder&) = delete;

    std::string Path() const { return path_.string(); }
    // The path of a file in the folder.
    std::string File(const std::string& name) const { return (path_ / name).string(); }

    // Copies a file of the program's data/ folder into this one.
    void CopyDataFile(const std::string& name) const {
        std::error_code error;
        std::filesystem::copy_file(std::filesystem::path(VARKEL_SOURCE_DIR) / "data" / name, path_ / name,
                                   std::filesystem::copy_options::overwrite_existing, error);
        ASSERT_FALSE(error) << "copying " << name << ": " << error.message();
    }
    // Copies the help documents.
    void CopyHelpDocuments() const {
        for (const char* name : {"dvbh01.hlp", "dvbh02.hlp", "dvbh03.hlp", "dvbh04.hlp", "dvbh05.hlp",
                                 "dvbh06.hlp", "dvbh07.hlp"})
            CopyDataFile(name);
    }

  private:
    std::filesystem::path path_;
};

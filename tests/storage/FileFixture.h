// SPDX-FileCopyrightText: 2026 VOLTRIX developers
// SPDX-License-Identifier: MIT
#pragma once

#include "storage/CubeFile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

// A folder of its own for each test, and a 100-byte record to save.
class FileFixture : public ::testing::Test {
protected:
    // Gives each test an empty folder, a known record and a TCubeFile, and removes the folder
    // afterwards. The process id and the test name in the path keep test programs running side by
    // side apart.
    void SetUp() override {
        std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
        // Parameterised tests have a slash in their name, which would otherwise make a folder
        // within a folder.
        std::replace(name.begin(), name.end(), '/', '-');
        folder = fs::temp_directory_path() /
                 ("voltrix-cubefile-" + std::to_string(::getpid()) + "-" + name);
        fs::remove_all(folder);
        fs::create_directories(folder);
        // The game keeps no state folder: were a save to make one, it would be here, never in
        // the real home.
        state = fs::temp_directory_path() /
                ("voltrix-state-" + std::to_string(::getpid()) + "-" + name);
        fs::remove_all(state);
        ::setenv("XDG_STATE_HOME", state.c_str(), 1);
        // The values wrap at 256 (i = 37 gives 259, stored as 3), yet all 100 differ, so a shifted
        // or swapped byte shows.
        for (std::size_t i = 0; i < record.size(); ++i)
            record[i] = static_cast<std::uint8_t>(i * 7);
    }
    void TearDown() override {
        std::error_code ignored;
        // A test may have taken rights away from the folder, and without them its files could not
        // be removed.
        fs::permissions(folder, fs::perms::owner_all, fs::perm_options::add, ignored);
        fs::remove_all(folder, ignored);
        fs::remove_all(state, ignored);
    }

    // A file that cannot be opened gives an empty vector, not an error.
    static std::vector<std::uint8_t> Contents(const fs::path& path) {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    static void Put(const fs::path& path, const std::vector<std::uint8_t>& bytes) {
        std::ofstream out(path, std::ios::binary);
        out.write(reinterpret_cast<const char*>(bytes.data()),
                  static_cast<std::streamsize>(bytes.size()));
    }
    // Counts names, not inodes, so a file with two hard links counts twice.
    std::size_t FilesInFolder() const {
        return static_cast<std::size_t>(
            std::distance(fs::directory_iterator(folder), fs::directory_iterator()));
    }
    TStorageError Save(const fs::path& path) const {
        return file.WriteRecord(path, record.data(), record.size());
    }

    fs::path folder;
    fs::path state;
    // Parentheses make 100 bytes; braces would make a single byte of value 100.
    std::vector<std::uint8_t> record = std::vector<std::uint8_t>(100);
    TCubeFile file;
};

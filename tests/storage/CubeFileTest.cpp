// SPDX-FileCopyrightText: 2026 VOLTRIX developers
// SPDX-License-Identifier: MIT
#include "storage/CubeFile.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

namespace fs = std::filesystem;

namespace {

class CubeFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder = fs::temp_directory_path() /
                 ("voltrix-cubefile-" + std::to_string(::getpid()) + "-" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(folder);
        fs::create_directories(folder);
        for (std::size_t i = 0; i < record.size(); ++i)
            record[i] = static_cast<std::uint8_t>(i * 7);
    }
    void TearDown() override { fs::remove_all(folder); }

    static std::vector<std::uint8_t> Contents(const fs::path& path) {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    static void Put(const fs::path& path, const std::vector<std::uint8_t>& bytes) {
        std::ofstream out(path, std::ios::binary);
        out.write(reinterpret_cast<const char*>(bytes.data()),
                  static_cast<std::streamsize>(bytes.size()));
    }
    std::size_t FilesInFolder() const {
        return static_cast<std::size_t>(
            std::distance(fs::directory_iterator(folder), fs::directory_iterator()));
    }

    fs::path folder;
    std::vector<std::uint8_t> record = std::vector<std::uint8_t>(100);
    TCubeFile file;
};

TEST_F(CubeFileTest, WritesThenReadsTheRecord) {
    const fs::path path = folder / "a.vx3";
    ASSERT_FALSE(file.WriteRecord(path, record.data(), record.size()));
    EXPECT_EQ(Contents(path), record);
    EXPECT_EQ(FilesInFolder(), 1u) << "no temporary file left";
    std::vector<std::uint8_t> back(100);
    EXPECT_FALSE(file.ReadRecord(path, back.data(), back.size()));
    EXPECT_EQ(back, record);
}

TEST_F(CubeFileTest, ReplacesAnExistingFileAndKeepsItsMode) {
    const fs::path path = folder / "a.vx3";
    Put(path, std::vector<std::uint8_t>(5000, 1));
    fs::permissions(path, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    ASSERT_FALSE(file.WriteRecord(path, record.data(), record.size()));
    EXPECT_EQ(Contents(path), record);
    EXPECT_EQ(fs::status(path).permissions(),
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
}

TEST_F(CubeFileTest, ALongerFileGivesItsFirstBytes) {
    std::vector<std::uint8_t> longer = record;
    longer.insert(longer.end(), 50, 0xFF);
    Put(folder / "long.vx3", longer);
    std::vector<std::uint8_t> back(100);
    EXPECT_FALSE(file.ReadRecord(folder / "long.vx3", back.data(), back.size()));
    EXPECT_EQ(back, record);
}

struct ReadCase {
    const char* name;
    std::function<fs::path(const fs::path& folder)> make; // the path to read
    int number;
    const char* text;
};

class ReadErrorTest : public CubeFileTest, public ::testing::WithParamInterface<ReadCase> {};

TEST_P(ReadErrorTest, ReportsTheRunTimeError) {
    const ReadCase& c = GetParam();
    const fs::path path = c.make(folder);
    std::vector<std::uint8_t> back(100, 0x42);
    const TIoError error = file.ReadRecord(path, back.data(), back.size());
    EXPECT_EQ(error.Number, c.number);
    EXPECT_EQ(error.Text, c.text);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ReadErrorTest,
    ::testing::Values(ReadCase{"missing file", [](const fs::path& f) { return f / "none.vx3"; }, 2,
                               "Fichier introuvable"},
                      ReadCase{"missing folder",
                               [](const fs::path& f) { return f / "no" / "x.vx3"; }, 3,
                               "Nom de fichier incorrect"},
                      ReadCase{"file as folder",
                               [](const fs::path& f) {
                                   std::ofstream(f / "plain");
                                   return f / "plain" / "x.vx3";
                               },
                               3, "Nom de fichier incorrect"},
                      ReadCase{"folder as file",
                               [](const fs::path& f) {
                                   fs::create_directory(f / "dir.vx3");
                                   return f / "dir.vx3";
                               },
                               5, "Accès au fichier refusé"},
                      ReadCase{"short file",
                               [](const fs::path& f) {
                                   std::ofstream(f / "short.vx3") << "only a few bytes";
                                   return f / "short.vx3";
                               },
                               100, "Lecture au-delà de la fin de fichier"},
                      ReadCase{"empty file",
                               [](const fs::path& f) {
                                   std::ofstream(f / "empty.vx3");
                                   return f / "empty.vx3";
                               },
                               100, "Lecture au-delà de la fin de fichier"}),
    [](const auto& test) {
        std::string name = test.param.name;
        std::replace(name.begin(), name.end(), ' ', '_');
        return name;
    });

TEST_F(CubeFileTest, FailedSavesLeaveTheOldFileAsItWas) {
    const fs::path path = folder / "kept.vx3";
    const std::vector<std::uint8_t> old(300, 9);
    Put(path, old);

    // A full disk, through the seam: the failure comes on the first write.
    file.SetWriteFunction([](int, const void*, std::size_t) -> ssize_t {
        errno = ENOSPC;
        return -1;
    });
    TIoError error = file.WriteRecord(path, record.data(), record.size());
    EXPECT_EQ(error.Number, 101);
    EXPECT_EQ(error.Text, "Disque plein");
    EXPECT_EQ(Contents(path), old);
    EXPECT_EQ(FilesInFolder(), 1u);

    // Part of the record written, then nothing more.
    int calls = 0;
    file.SetWriteFunction([&calls](int fd, const void* data, std::size_t size) -> ssize_t {
        return ++calls == 1 ? ::write(fd, data, size / 2) : 0;
    });
    error = file.WriteRecord(path, record.data(), record.size());
    EXPECT_EQ(error.Number, 101);
    EXPECT_EQ(Contents(path), old);

    // Another error of the system keeps its number.
    file.SetWriteFunction([](int, const void*, std::size_t) -> ssize_t {
        errno = EIO;
        return -1;
    });
    error = file.WriteRecord(path, record.data(), record.size());
    EXPECT_EQ(error.Number, EIO);
    EXPECT_EQ(error.Text, "Erreur E/S " + std::to_string(EIO));
    EXPECT_EQ(Contents(path), old);
    EXPECT_EQ(FilesInFolder(), 1u);
}

TEST_F(CubeFileTest, TargetsThatCannotBeReplaced) {
    fs::create_directory(folder / "dir.vx3");
    TIoError error = file.WriteRecord(folder / "dir.vx3", record.data(), record.size());
    EXPECT_EQ(error.Number, 5);
    EXPECT_EQ(error.Text, "Accès au fichier refusé");
    EXPECT_TRUE(fs::is_directory(folder / "dir.vx3"));

    error = file.WriteRecord(folder / "missing" / "x.vx3", record.data(), record.size());
    EXPECT_EQ(error.Number, 3);
    EXPECT_EQ(error.Text, "Nom de fichier incorrect");

    // /sys refuses new files whoever asks.
    error = file.WriteRecord("/sys/voltrix.vx3", record.data(), record.size());
    EXPECT_EQ(error.Number, 5) << error.Text;
}

TEST(IoErrorTest, TextsOfTheRunTime) {
    EXPECT_EQ(MakeIoError(2).Text, "Fichier introuvable");
    EXPECT_EQ(MakeIoError(3).Text, "Nom de fichier incorrect");
    EXPECT_EQ(MakeIoError(5).Text, "Accès au fichier refusé");
    EXPECT_EQ(MakeIoError(100).Text, "Lecture au-delà de la fin de fichier");
    EXPECT_EQ(MakeIoError(101).Text, "Disque plein");
    EXPECT_EQ(MakeIoError(28).Text, "Erreur E/S 28");
    EXPECT_FALSE(MakeIoError(0));
}

} // namespace

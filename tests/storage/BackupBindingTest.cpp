// SPDX-FileCopyrightText: 2026 VOLTRIX developers
// SPDX-License-Identifier: MIT
// A save killed in place, then whatever a player does next: the backup of that save gives
// back its old record for the torn file only, through every name and to every reader, and
// never for a file that changed since.
#include "FaultySystemCalls.h"
#include "FileFixture.h"

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <functional>
#include <grp.h>
#include <set>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

using BackupBindingTest = FileFixture;

constexpr std::size_t Size = 15688; // a saved cube's

std::vector<std::uint8_t> Pattern(int seed) {
    std::vector<std::uint8_t> bytes(Size);
    for (std::size_t i = 0; i < Size; ++i)
        bytes[i] = static_cast<std::uint8_t>(i * 11 + static_cast<std::size_t>(seed) * 37 + 1);
    return bytes;
}

const std::vector<std::uint8_t> Old = Pattern(1), New = Pattern(2), Other = Pattern(3);

std::vector<std::uint8_t> Contents(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Writes bytes over the file as cp does: same file, cut to nothing first.
void CopyOver(const fs::path& path, const std::vector<std::uint8_t>& bytes) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0666);
    ASSERT_GE(fd, 0) << std::strerror(errno);
    ASSERT_EQ(::write(fd, bytes.data(), bytes.size()), static_cast<ssize_t>(bytes.size()));
    ::close(fd);
}

// A game that dies while it writes the new record over the file, after written bytes of it.
void KillInPlace(const fs::path& path, std::size_t written) {
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        FaultySystemCalls calls;
        calls.brokenPath = path.string();
        calls.brokenAfter = written;
        calls.brokenBelow = Size;
        calls.killedAtBreak = true;
        TCubeFile dying(calls);
        dying.WriteRecord(path, New.data(), New.size());
        ::_exit(0);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the save ended before it wrote " << written << " bytes";
    const std::vector<std::uint8_t> now = Contents(path);
    ASSERT_TRUE(std::equal(New.begin(), New.begin() + static_cast<long>(written), now.begin()));
    ASSERT_FALSE(std::equal(Old.begin(), Old.end(), now.begin())) << "the kill tore nothing";
}

std::vector<std::uint8_t> Load(const TCubeFile& file, const fs::path& path) {
    std::vector<std::uint8_t> back(Size);
    const TStorageError error = file.ReadRecord(path, back.data(), back.size());
    EXPECT_FALSE(error) << path << ": " << error.Number;
    return back;
}

// A second name keeps the save in place.
fs::path InPlaceFile(const fs::path& folder) {
    const fs::path path = folder / "partie.vx3";
    CopyOver(path, Old);
    fs::create_hard_link(path, folder / "second.vx3");
    return path;
}

TEST_F(BackupBindingTest, ATornFileGivesItsOldRecord) {
    // Torn just inside the record, midway, and with all of the new record but its last byte.
    for (const std::size_t written : {std::size_t{512}, Size / 2, Size - 1}) {
        const fs::path path = InPlaceFile(folder);
        KillInPlace(path, written);
        EXPECT_EQ(Load(file, path), Old) << written;
        fs::remove(path);
        fs::remove(folder / "second.vx3");
    }
}

// The player copies another game over the torn file: it loads as that game, every time.
TEST_F(BackupBindingTest, AGameCopiedOverATornFileLoadsAsItIs) {
    const fs::path path = InPlaceFile(folder);
    KillInPlace(path, Size / 2);
    CopyOver(path, Other);
    EXPECT_EQ(Load(file, path), Other);
    EXPECT_EQ(Load(file, path), Other);
    // And the old record never comes back, even written over by another program in place.
    CopyOver(path, New);
    EXPECT_EQ(Load(file, path), New);
}

// The torn file deleted, a new game saved beside it takes its inode when the system gives it
// again: it loads as itself.
TEST_F(BackupBindingTest, ANewFileOnAFreedInodeLoadsAsItself) {
    const fs::path path = InPlaceFile(folder);
    KillInPlace(path, Size / 2);
    struct stat torn {};
    ASSERT_EQ(::stat(path.c_str(), &torn), 0);
    fs::remove(path);
    fs::remove(folder / "second.vx3");
    bool reused = false;
    for (int i = 0; i < 50 && !reused; ++i) {
        record = i % 2 ? New : Other;
        const fs::path made = folder / ("nouvelle-" + std::to_string(i) + ".vx3");
        ASSERT_FALSE(Save(made));
        struct stat s {};
        ASSERT_EQ(::stat(made.c_str(), &s), 0);
        reused = s.st_ino == torn.st_ino;
        EXPECT_EQ(Load(file, made), record)
            << "file " << i << (reused ? " on the freed inode" : "");
    }
    if (!reused)
        GTEST_SKIP() << "the system gave the freed inode to none of 50 new files";
}

// Through a name in another folder the torn file gives the same old record.
TEST_F(BackupBindingTest, EveryNameOfATornFileGivesTheOldRecord) {
    const fs::path path = folder / "partie.vx3";
    Put(path, Old);
    fs::create_directory(folder / "ailleurs");
    const fs::path far = folder / "ailleurs" / "meme-partie.vx3";
    fs::create_hard_link(path, far);
    KillInPlace(path, Size / 2);
    EXPECT_EQ(Load(file, far), Old);
    EXPECT_EQ(Load(file, path), Old);
}

// Another user who may read the file gets its old record too.
TEST_F(BackupBindingTest, AnotherReaderOfATornFileGetsTheOldRecord) {
    if (::geteuid() != 0)
        GTEST_SKIP() << "needs a second user";
    fs::permissions(folder, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                fs::perms::others_read | fs::perms::others_exec);
    const fs::path path = InPlaceFile(folder);
    fs::permissions(path, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
                              fs::perms::others_read);
    KillInPlace(path, Size / 2);
    const pid_t child = ::fork();
    if (child == 0) {
        if (::setgroups(0, nullptr) != 0 || ::setgid(65534) != 0 || ::setuid(65534) != 0)
            ::_exit(99);
        TCubeFile reader;
        std::vector<std::uint8_t> back(Size);
        if (reader.ReadRecord(path, back.data(), back.size()))
            ::_exit(1);
        ::_exit(back == Old ? 0 : 2);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "1: refused, 2: not the old record";
}

// After a torn save the next one puts the file right: its new record alone, nothing left.
TEST_F(BackupBindingTest, TheNextSaveLeavesOnlyItsRecord) {
    const fs::path path = InPlaceFile(folder);
    KillInPlace(path, Size / 2);
    record = Other;
    ASSERT_FALSE(Save(path));
    EXPECT_EQ(Contents(path), Other);
    EXPECT_EQ(Contents(folder / "second.vx3"), Other);
    EXPECT_EQ(FilesInFolder(), 2u);
}

// A game that stops inside its write (it waits for a word on a pipe) while a second game
// saves the same file: neither may leave the file torn.
TEST_F(BackupBindingTest, TwoGamesSavingOneFileAtOnceLeaveItWhole) {
    const fs::path path = InPlaceFile(folder);
    int go[2], stopped[2];
    ASSERT_EQ(::pipe(go), 0);
    ASSERT_EQ(::pipe(stopped), 0);
    struct Pausing : TSystemCalls {
        std::string path;
        int go = -1, stopped = -1;
        mutable std::set<int> target;
        mutable std::size_t head = 0;
        mutable bool paused = false;
        int Open(const char* p, int flags, mode_t mode) const override {
            const int fd = TSystemCalls::Open(p, flags, mode);
            if (fd >= 0 && path == p)
                target.insert(fd);
            return fd;
        }
        ssize_t Write(int fd, const void* data, std::size_t size) const override {
            if (target.count(fd) && ::lseek(fd, 0, SEEK_CUR) < static_cast<off_t>(Size)) {
                if (head >= Size / 2 && !paused) {
                    paused = true;
                    char c = 0;
                    (void)!::write(stopped, &c, 1);
                    (void)!::read(go, &c, 1);
                }
                const ssize_t n = TSystemCalls::Write(fd, data, std::min<std::size_t>(size, 512));
                head += n > 0 ? static_cast<std::size_t>(n) : 0;
                return n;
            }
            return TSystemCalls::Write(fd, data, size);
        }
    };
    const pid_t first = ::fork();
    if (first == 0) {
        Pausing calls;
        calls.path = path.string();
        calls.go = go[0];
        calls.stopped = stopped[1];
        TCubeFile saving(calls);
        ::_exit(saving.WriteRecord(path, New.data(), New.size()) ? 1 : 0);
    }
    char c = 0;
    ASSERT_EQ(::read(stopped[0], &c, 1), 1) << "the first game never got inside its write";
    const pid_t second = ::fork();
    if (second == 0) {
        TCubeFile saving;
        ::_exit(saving.WriteRecord(path, Other.data(), Other.size()) ? 1 : 0);
    }
    // The second game finishes, or waits for the first; either way the first goes on then.
    int status = 0;
    for (int i = 0; i < 200 && ::waitpid(second, &status, WNOHANG) == 0; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    ASSERT_EQ(::write(go[1], &c, 1), 1);
    int firstStatus = 0;
    ::waitpid(first, &firstStatus, 0);
    ::waitpid(second, &status, 0);
    for (int fd : {go[0], go[1], stopped[0], stopped[1]})
        ::close(fd);
    ASSERT_TRUE(WIFEXITED(firstStatus) && WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(firstStatus), 0) << "the first save failed";
    EXPECT_EQ(WEXITSTATUS(status), 0) << "the second save failed";
    const std::vector<std::uint8_t> now = Contents(path);
    EXPECT_TRUE(now == New || now == Other) << "both games said they saved, over a torn file";
    const std::vector<std::uint8_t> back = Load(file, path);
    EXPECT_TRUE(back == New || back == Other);
}

} // namespace

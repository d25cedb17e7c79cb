// SPDX-FileCopyrightText: 2026 VOLTRIX developers
// SPDX-License-Identifier: MIT
// Saves killed, cut short by a size limit or by a failing disk: a load afterwards always
// gives a whole record, the old one or the new.
#include "FaultySystemCalls.h"
#include "FileFixture.h"

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <sys/resource.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

using CrashSafeSaveTest = FileFixture;

// Writes go out 512 bytes at a time with a pause between, so that a kill lands in the middle
// of a write most of the time; longer pauses in the record's place than past it (where a save
// in place puts its backup), so that kills tear records too.
struct SlowSystemCalls : TSystemCalls {
    ssize_t Write(int fd, const void* data, std::size_t size) const override {
        const bool record = ::lseek(fd, 0, SEEK_CUR) < 16384;
        std::this_thread::sleep_for(std::chrono::microseconds(record ? 600 : 150));
        return TSystemCalls::Write(fd, data, std::min<std::size_t>(size, 512));
    }
    // A kill loses nothing the kernel holds: flushes to the disk only make kills land in
    // them rather than in writes.
    int Sync(int) const override { return 0; }
};

std::vector<std::uint8_t> Pattern(std::size_t size, int seed) {
    std::vector<std::uint8_t> bytes(size);
    for (std::size_t i = 0; i < size; ++i)
        bytes[i] = static_cast<std::uint8_t>(i * 13 + static_cast<std::size_t>(seed) * 101);
    return bytes;
}

struct stat StatOf(const fs::path& path) {
    struct stat s {};
    ::stat(path.c_str(), &s);
    return s;
}

// The seed of a randomised test: VOLTRIX_TEST_SEED if set, else a new one; printed with the
// way to run the test again with it.
unsigned TestSeed() {
    const char* given = std::getenv("VOLTRIX_TEST_SEED");
    const unsigned seed = given && *given ? static_cast<unsigned>(std::strtoul(given, nullptr, 10))
                                          : std::random_device()();
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    std::printf(
        "seed %u; to run again: VOLTRIX_TEST_SEED=%u storage_tests --gtest_filter='%s.%s'\n", seed,
        seed, test->test_suite_name(), test->name());
    return seed;
}

class KillTest : public CrashSafeSaveTest, public ::testing::WithParamInterface<bool> {};

// A child saves two records in turn, slowly, until it is killed at a random moment; the next
// child goes on from what the last one left. Hundreds of kills, and every load is whole.
TEST_P(KillTest, NoKillTearsAFile) {
    const bool inPlace = GetParam();
    constexpr std::size_t Size = 15688; // a saved cube's: four pages, not quite
    const fs::path path = folder / "partie.vx3";
    const fs::path other = folder / "autre-nom.vx3";
    const std::vector<std::uint8_t> first = Pattern(20000, 0);
    const std::vector<std::uint8_t> records[] = {Pattern(Size, 1), Pattern(Size, 2)};
    Put(path, first);
    if (inPlace)
        fs::create_hard_link(path, other);

    const unsigned seed = TestSeed();
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> delay(0, 40000); // microseconds
    const auto whole = [&](const std::vector<std::uint8_t>& back) {
        return back == records[0] || back == records[1] ||
               std::equal(back.begin(), back.end(), first.begin());
    };
    int torn = 0;
    // Kills that left the file with more than a record (a backup in it) or a temporary file
    // beside it, and those of them that left a record torn (the file's own or the
    // temporary's).
    int insideWrites = 0, tornSeen = 0;
    for (int kill = 0; kill < 200; ++kill) {
        const pid_t child = ::fork();
        // Never kill(-1): that would end every process of the user.
        ASSERT_GE(child, 0) << "fork: " << std::strerror(errno);
        if (child == 0) {
            SlowSystemCalls slow;
            TCubeFile saving(slow);
            for (int i = kill;; ++i) {
                const std::vector<std::uint8_t>& r = records[i % 2];
                if (saving.WriteRecord(path, r.data(), r.size()))
                    ::_exit(1);
            }
        }
        std::this_thread::sleep_for(std::chrono::microseconds(delay(random)));
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status)) << "a save failed at kill " << kill;
        const std::vector<std::uint8_t> raw = Contents(path);
        const std::vector<std::uint8_t> head(raw.begin(),
                                             raw.begin() + std::min<long>(Size, raw.size()));
        const bool headWhole = head == records[0] || head == records[1] ||
                               std::equal(head.begin(), head.end(), first.begin());
        bool inside = raw.size() > Size && raw != first; // a backup past the record
        bool tornHere = !headWhole;
        for (const auto& entry : fs::directory_iterator(folder)) {
            if (entry.path().filename().string().rfind(".voltrix-save-", 0) != 0)
                continue;
            inside = true;
            const std::vector<std::uint8_t> partial = Contents(entry.path());
            tornHere = tornHere || (partial.size() < Size && !partial.empty());
            fs::remove(entry.path()); // as the next save would once it is stale
        }
        insideWrites += inside;
        tornSeen += inside && tornHere;

        std::vector<std::uint8_t> back(Size);
        ASSERT_FALSE(file.ReadRecord(path, back.data(), back.size())) << "kill " << kill;
        torn += !whole(back);
        if (inPlace) {
            ASSERT_FALSE(file.ReadRecord(other, back.data(), back.size()));
            torn += !whole(back);
            ASSERT_EQ(StatOf(path).st_ino, StatOf(other).st_ino) << "the names came apart";
        }
    }
    EXPECT_EQ(torn, 0) << "loads that gave a torn record";
    // Else the test proved nothing: the kills must have struck saves in the middle.
    EXPECT_GT(insideWrites, 20) << "kills that landed inside a save's writes";
    EXPECT_GT(tornSeen, 0) << "kills that left a record torn";
    std::printf("%d kills inside writes, %d left a record torn\n", insideWrites, tornSeen);
    // Whatever the last kill left, the next save finishes the job and leaves no backup.
    ASSERT_FALSE(Save(path));
    std::vector<std::uint8_t> back(record.size());
    ASSERT_FALSE(file.ReadRecord(path, back.data(), back.size()));
    EXPECT_EQ(back, record);
    EXPECT_EQ(Contents(path), record);
}

INSTANTIATE_TEST_SUITE_P(Paths, KillTest, ::testing::Bool(),
                         [](const auto& test) { return test.param ? "in_place" : "replaced"; });

class SizeLimitTest : public CrashSafeSaveTest, public ::testing::WithParamInterface<bool> {};

// Past a file size limit a write fails; the process is not killed, the old file stays.
TEST_P(SizeLimitTest, ASizeLimitIsAnErrorNotADeath) {
    const fs::path path = folder / "partie.vx3";
    const std::vector<std::uint8_t> old = Pattern(4000, 3);
    Put(path, old);
    if (GetParam())
        fs::create_hard_link(path, folder / "autre-nom.vx3");
    const std::vector<std::uint8_t> big = Pattern(12000, 4);
    const pid_t child = ::fork();
    if (child == 0) {
        IgnoreFileSizeSignal();
        const rlimit limit{8192, 8192};
        ::setrlimit(RLIMIT_FSIZE, &limit);
        const TStorageError error = file.WriteRecord(path, big.data(), big.size());
        ::_exit(error.Fault == TStorageFault::System ? error.Number : 0);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status)) << "killed by signal " << WTERMSIG(status);
    EXPECT_EQ(WEXITSTATUS(status), EFBIG);
    EXPECT_EQ(Contents(path), old);
    EXPECT_EQ(FilesInFolder(), GetParam() ? 2u : 1u);
}

INSTANTIATE_TEST_SUITE_P(Paths, SizeLimitTest, ::testing::Bool(),
                         [](const auto& test) { return test.param ? "in_place" : "replaced"; });

// A disk that fails every write to the file: the old record cannot be put back either. The
// save says so, and the next load gives the old record all the same.
TEST_F(CrashSafeSaveTest, AFailedRestoreIsReportedAndTheOldRecordComesBack) {
    const fs::path path = folder / "partie.vx3";
    const std::vector<std::uint8_t> old = Pattern(15688, 5);
    Put(path, old);
    fs::create_hard_link(path, folder / "autre-nom.vx3");
    FaultySystemCalls calls;
    calls.brokenPath = path.string();
    // Part of the new record lands, so the file is torn when the restore fails; the disk
    // fails under the record only, not past it.
    calls.brokenAfter = record.size() / 2;
    calls.brokenBelow = old.size();
    file.SetSystemCalls(calls);
    EXPECT_EQ(Save(path), (TStorageError{TStorageFault::NotRestored, EIO}));
    EXPECT_NE(Contents(path), old) << "the file was not torn";

    for (const fs::path& name : {path, folder / "autre-nom.vx3"}) {
        std::vector<std::uint8_t> back(old.size());
        ASSERT_FALSE(file.ReadRecord(name, back.data(), back.size())) << name;
        EXPECT_EQ(back, old) << name;
    }

    // Mended, the disk takes the next save, which leaves nothing behind.
    file.SetSystemCalls(TSystemCalls::Real());
    ASSERT_FALSE(Save(path));
    EXPECT_EQ(Contents(path), record);
    EXPECT_EQ(FilesInFolder(), 2u);
}

// In a folder the player may not write the backup still goes in the file itself: no state
// folder is made, and the file gives its old record all the same.
TEST_F(CrashSafeSaveTest, TheBackupOfAFileInAFolderNotOursStaysInTheFile) {
    const fs::path path = folder / "partie.vx3";
    const std::vector<std::uint8_t> old = Pattern(15688, 6);
    Put(path, old);
    fs::permissions(path, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
                              fs::perms::group_write | fs::perms::others_read |
                              fs::perms::others_write);
    // Nor in the state folder's place without XDG_STATE_HOME.
    const std::string home = std::getenv("HOME") ? std::getenv("HOME") : "";
    ::unsetenv("XDG_STATE_HOME");
    ::setenv("HOME", (state / "home").c_str(), 1);
    const auto body = [&] {
        FaultySystemCalls calls;
        calls.brokenPath = path.string();
        calls.brokenAfter = record.size() / 2;
        calls.brokenBelow = old.size();
        file.SetSystemCalls(calls);
        if (Save(path).Fault != TStorageFault::NotRestored)
            return 1;
        if (fs::exists(state))
            return 2;
        std::vector<std::uint8_t> back(old.size());
        if (file.ReadRecord(path, back.data(), back.size()) || back != old)
            return 3;
        file.SetSystemCalls(TSystemCalls::Real());
        if (Save(path) || Contents(path) != record)
            return 4;
        return fs::exists(state) ? 5 : 0;
    };
    if (::geteuid() == 0) {
        // Root writes everywhere: the save runs as another user, in root's folder.
        const pid_t child = ::fork();
        if (child == 0) {
            if (::setgid(65534) != 0 || ::setuid(65534) != 0)
                ::_exit(99);
            ::_exit(body());
        }
        int status = 0;
        ::waitpid(child, &status, 0);
        ASSERT_TRUE(WIFEXITED(status));
        EXPECT_EQ(WEXITSTATUS(status), 0);
    } else {
        fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec);
        EXPECT_EQ(body(), 0);
    }
    ::setenv("HOME", home.c_str(), 1);
    EXPECT_EQ(FilesInFolder(), 1u);
}

} // namespace

// SPDX-FileCopyrightText: 2026 VOLTRIX developers
// SPDX-License-Identifier: MIT
// The best-results file: missing, not ours, cut short, in a folder that cannot be written, and
// killed while it is written; and what a won game beats.
#include "FaultySystemCalls.h"

#include "storage/BestResults.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <sys/mman.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// Gives each test a directory of its own under the system's temporary folder. SetUp names the data
// folder but does not create it, so a test starts without one and either Put or the code under
// test has to make it.
class BestResultsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A parameterised test's name holds a slash, as in IsIgnored/empty. Left in, it would make
        // base two directories deep, and TearDown would remove only the inner one.
        std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
        for (char& c : name)
            if (c == '/')
                c = '-';
        // The process id keeps test programs that run at the same time apart, and the test's name
        // does so within one run. Whatever an earlier process with the same id left is removed
        // before the start.
        base =
            fs::temp_directory_path() / ("voltrix-best-" + std::to_string(::getpid()) + "-" + name);
        fs::remove_all(base);
        fs::create_directories(base);
        folder = base / "data" / "voltrix";
    }
    void TearDown() override {
        // Some tests never make the data folder. The overloads that take an error code let
        // cleaning up go on without throwing then.
        std::error_code ignored;
        fs::permissions(base / "data", fs::perms::owner_all, fs::perm_options::add, ignored);
        fs::remove_all(base, ignored);
    }
    // A file that cannot be opened gives an empty string, the same as an empty file.
    static std::string Contents(const fs::path& path) {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    // The stream is a temporary that closes at the end of the statement, so the text is in the
    // file before the caller goes on.
    static void Put(const fs::path& path, const std::string& text) {
        fs::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << text;
    }
    // Counts direct entries, the results file among them, so 1 means nothing lies beside it. The
    // folder must exist, or the iterator throws.
    std::size_t FilesInFolder() const {
        return static_cast<std::size_t>(
            std::distance(fs::directory_iterator(folder), fs::directory_iterator()));
    }

    fs::path base;
    fs::path folder;
};

// Difficulty, then moves and milliseconds: at difficulty 25 the best is 31 moves and 64 s. The
// tests of Improve start from this table too.
const TBestTable Two = {{0, {2, 1500}}, {25, {31, 64000}}};
// The exact bytes of Two on disk: a header line, then one line for each difficulty in rising
// order, with single spaces and a newline after the last.
const char TwoText[] = "VOLTRIX best results 1\n0 2 1500\n25 31 64000\n";

TEST_F(BestResultsTest, AMissingFileIsAnEmptyTableAndNoProblem) {
    TBestResultsFile file(folder.string());
    // Starts at a value other than the expected one, so the check for None passes only if Read
    // sets it.
    TBestResultsFile::TProblem problem = TBestResultsFile::TProblem::Unreadable;
    int error = -1;
    EXPECT_TRUE(file.Read(problem, error).empty());
    EXPECT_EQ(problem, TBestResultsFile::TProblem::None);
    EXPECT_FALSE(fs::exists(folder)) << "reading made the folder";
}

TEST_F(BestResultsTest, AWrittenTableReadsBackAsWritten) {
    TBestResultsFile file(folder.string());
    int error = 0;
    ASSERT_EQ(file.Write(Two, error), TBestResultsFile::TProblem::None) << std::strerror(error);
    // Compares bytes and not just a round trip: a change made alike to writer and reader would
    // still read back, but would no longer match files already saved.
    EXPECT_EQ(Contents(folder / "best-results"), TwoText);
    EXPECT_EQ(FilesInFolder(), 1u) << "a temporary file was left";
    TBestResultsFile::TProblem problem;
    EXPECT_EQ(file.Read(problem, error), Two);
    EXPECT_EQ(problem, TBestResultsFile::TProblem::None);
}

struct BadFile {
    const char* name;
    std::string text;
};

class NotOurs : public BestResultsTest, public ::testing::WithParamInterface<BadFile> {};

// Each is refused whole: nothing of it is taken, and the problem is named.
TEST_P(NotOurs, IsIgnored) {
    Put(folder / "best-results", GetParam().text);
    TBestResultsFile file(folder.string());
    TBestResultsFile::TProblem problem;
    int error = 0;
    EXPECT_TRUE(file.Read(problem, error).empty());
    EXPECT_EQ(problem, TBestResultsFile::TProblem::NotOurs);
}

// Several cases sit just past a rule. The header without its newline counts as cut, 256 is one
// above the highest difficulty written in these tests, 255, and 4294967296 is 2^32, one more than
// 32 bits hold. The binary text gives its length, 5, because it starts with a zero byte that would
// otherwise end it at once.
const BadFile BadFiles[] = {
    {"empty", ""},
    {"another_program", "[Settings]\nvolume=3\n"},
    {"binary", std::string("\x00\x01\x02\xff\n", 5)},
    {"header_only_cut", "VOLTRIX best results 1"},
    {"cut_in_a_line", "VOLTRIX best results 1\n0 2 1500\n25 31"},
    {"newer_version", "VOLTRIX best results 2\n0 2 1500\n"},
    {"letters_in_a_number", "VOLTRIX best results 1\n0 2x 1500\n"},
    {"negative", "VOLTRIX best results 1\n0 -2 1500\n"},
    {"difficulty_too_high", "VOLTRIX best results 1\n256 2 1500\n"},
    {"moves_too_many", "VOLTRIX best results 1\n0 4294967296 1500\n"},
    {"twice_one_difficulty", "VOLTRIX best results 1\n3 2 1500\n3 4 1000\n"},
    {"four_numbers", "VOLTRIX best results 1\n3 2 1500 7\n"},
    {"two_spaces", "VOLTRIX best results 1\n3  2 1500\n"},
    {"empty_line", "VOLTRIX best results 1\n\n"},
    {"too_long", "VOLTRIX best results 1\n" + std::string(20000, '\n')},
};

INSTANTIATE_TEST_SUITE_P(Files, NotOurs, ::testing::ValuesIn(BadFiles),
                         [](const auto& test) { return std::string(test.param.name); });

TEST_F(BestResultsTest, AFolderInPlaceOfTheFileIsNotOurs) {
    fs::create_directories(folder / "best-results");
    TBestResultsFile file(folder.string());
    TBestResultsFile::TProblem problem;
    int error = 0;
    EXPECT_TRUE(file.Read(problem, error).empty());
    EXPECT_EQ(problem, TBestResultsFile::TProblem::NotOurs);
    // Nor is it replaced: the rename onto a folder fails.
    EXPECT_EQ(file.Write(Two, error), TBestResultsFile::TProblem::Unwritable);
    EXPECT_TRUE(fs::is_directory(folder / "best-results"));
}

// A data folder below a file cannot be made; one the player may not write takes nothing.
TEST_F(BestResultsTest, AnUnwritableFolderIsReportedAndLeftAlone) {
    Put(base / "data", "a file where the folder should be");
    TBestResultsFile below(folder.string());
    int error = 0;
    EXPECT_EQ(below.Write(Two, error), TBestResultsFile::TProblem::Unwritable);
    EXPECT_EQ(error, ENOTDIR);
    // The plain file has to go before Put can make a directory of the same name.
    fs::remove(base / "data");

    Put(folder / "best-results", TwoText);
    // Replaces the mode with read and search for the owner: the old file can still be opened and
    // listed, but no entry can be added or renamed, hence EACCES.
    fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec);
    // Gives a number instead of using EXPECT, because a failure recorded in a forked child would
    // never reach the parent's test result. 0 is as expected, 1 a wrong problem, 2 a wrong errno.
    const auto body = [&] {
        TBestResultsFile file(folder.string());
        int e = 0;
        if (file.Write({{1, {5, 5}}}, e) != TBestResultsFile::TProblem::Unwritable)
            return 1;
        return e == EACCES ? 0 : 2;
    };
    int result = 0;
    if (::geteuid() == 0) {
        // Root writes everywhere: the write runs as another user.
        fs::permissions(base, fs::perms::all, fs::perm_options::add);
        // Both levels above the data folder are opened so that the other user is stopped at the
        // data folder itself, which keeps its narrow mode.
        fs::permissions(base / "data", fs::perms::all, fs::perm_options::add);
        const pid_t child = ::fork();
        if (child == 0) {
            // The group goes first: once the user is no longer root, the process may not change
            // its group. 99 stays clear of the results body gives.
            if (::setgid(65534) != 0 || ::setuid(65534) != 0)
                ::_exit(99);
            ::_exit(body());
        }
        int status = 0;
        ::waitpid(child, &status, 0);
        ASSERT_TRUE(WIFEXITED(status));
        result = WEXITSTATUS(status);
    } else {
        result = body();
    }
    EXPECT_EQ(result, 0);
    // TearDown reopens only the level above, so write permission has to come back here for the
    // folder's contents to be removable.
    fs::permissions(folder, fs::perms::owner_all, fs::perm_options::add);
    EXPECT_EQ(Contents(folder / "best-results"), TwoText);
    EXPECT_EQ(FilesInFolder(), 1u);
}

struct Fault {
    const char* name;
    // A pointer to member lets one test body set whichever error the case names, with the others
    // left as they are.
    int FaultySystemCalls::*error;
};

class FailingDisk : public BestResultsTest, public ::testing::WithParamInterface<Fault> {};

// Whatever call fails, the old file stays whole and no temporary file is left.
TEST_P(FailingDisk, LeavesTheOldFile) {
    Put(folder / "best-results", TwoText);
    FaultySystemCalls calls;
    calls.*(GetParam().error) = EIO;
    if (GetParam().error == &FaultySystemCalls::writeError)
        calls.writeLimit = 3; // the error strikes once this much is written
    TBestResultsFile file(folder.string(), calls);
    int error = 0;
    // The table differs from the one on disk, so an old file that had been replaced would show in
    // the comparison below.
    EXPECT_EQ(file.Write({{1, {5, 5}}}, error), TBestResultsFile::TProblem::Unwritable);
    EXPECT_EQ(error, EIO);
    EXPECT_EQ(Contents(folder / "best-results"), TwoText);
    EXPECT_EQ(FilesInFolder(), 1u);
}

const Fault Faults[] = {{"open", &FaultySystemCalls::openError},
                        {"write", &FaultySystemCalls::writeError},
                        {"sync", &FaultySystemCalls::syncError},
                        {"close", &FaultySystemCalls::closeError},
                        {"rename", &FaultySystemCalls::renameError}};

INSTANTIATE_TEST_SUITE_P(Calls, FailingDisk, ::testing::ValuesIn(Faults),
                         [](const auto& test) { return std::string(test.param.name); });

TEST_F(BestResultsTest, AnUnreadableFileIsIgnored) {
    Put(folder / "best-results", TwoText);
    FaultySystemCalls calls;
    // The file itself is valid, so only the failing read can lead to a refusal, and it must be
    // told apart from NotOurs.
    calls.readLimit = 5;
    calls.readError = EIO;
    TBestResultsFile file(folder.string(), calls);
    TBestResultsFile::TProblem problem;
    int error = 0;
    EXPECT_TRUE(file.Read(problem, error).empty());
    EXPECT_EQ(problem, TBestResultsFile::TProblem::Unreadable);
    EXPECT_EQ(error, EIO);
}

// Where a kill can stop a child: between writes, or inside one before or after its bytes
// are all written (the rename not done yet).
enum Stage : int { Between, Writing, Written };

// One byte at a time with a pause between, so that a kill lands inside the file's writing most
// of the time; the stage goes to memory the parent reads once the child is dead.
struct SlowSystemCalls : TSystemCalls {
    explicit SlowSystemCalls(std::atomic<int>* at) : stage(at) {}
    // Ignores the size asked for and reports one byte written, so the caller has to loop. Two
    // takes 44 bytes, so at 100 microseconds or more each its writing lasts at least 4.4 ms.
    ssize_t Write(int fd, const void* data, std::size_t) const override {
        stage->store(Writing);
        std::this_thread::sleep_for(std::chrono::microseconds(100));
        return TSystemCalls::Write(fd, data, 1);
    }
    // By the time of the sync all bytes are written, so a kill from here on no longer counts as
    // inside the writing.
    int Sync(int fd) const override {
        stage->store(Written);
        return TSystemCalls::Sync(fd);
    }
    std::atomic<int>* stage;
};

// A child writes two tables in turn until it is killed at a random moment; after each kill the
// file reads as one of them, whole.
TEST_F(BestResultsTest, NoKillTearsTheFile) {
    // The second table has other difficulties and another length than Two, so a mix of both could
    // not pass for either. 9876543210 needs more than 32 bits.
    const TBestTable tables[] = {Two, {{7, {123456, 9876543210}}, {100, {1, 0}}, {255, {9, 9}}}};
    {
        // Written with the ordinary calls, so that a child killed before its first rename still
        // leaves a whole table to read.
        TBestResultsFile first(folder.string());
        int error = 0;
        ASSERT_EQ(first.Write(tables[0], error), TBestResultsFile::TProblem::None);
    }
    // Shared memory, because after a fork the child's stores to ordinary memory would change only
    // its own copy.
    auto* stage = static_cast<std::atomic<int>*>(::mmap(nullptr, sizeof(std::atomic<int>),
                                                        PROT_READ | PROT_WRITE,
                                                        MAP_SHARED | MAP_ANONYMOUS, -1, 0));
    // On failure mmap gives MAP_FAILED, not null.
    ASSERT_NE(stage, MAP_FAILED);
    new (stage) std::atomic<int>(Between);

    unsigned seed = std::random_device()();
    // A value that is not a number gives seed 0.
    if (const char* given = std::getenv("VOLTRIX_KILL_SEED"))
        seed = static_cast<unsigned>(std::strtoul(given, nullptr, 10));
    std::printf("seed %u (VOLTRIX_KILL_SEED=%u runs the same kills again)\n", seed, seed);
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> delay(0, 20000); // microseconds
    int inside = 0;
    constexpr int Kills = 100;
    for (int kill = 0; kill < Kills; ++kill) {
        // The last child's stage stays in the shared memory. Without this, a child killed before
        // its first write would be counted by its predecessor's.
        stage->store(Between);
        const pid_t child = ::fork();
        // Never kill(-1): that would end every process of the user.
        ASSERT_GE(child, 0) << "fork: " << std::strerror(errno);
        if (child == 0) {
            SlowSystemCalls slow(stage);
            TBestResultsFile writing(folder.string(), slow);
            // This loop ends only by the kill or by _exit, so the child never runs the parent's
            // part of the test. Starting at kill varies which table goes first: the even ones
            // begin with Two.
            for (int i = kill;; ++i) {
                int error = 0;
                if (writing.Write(tables[i % 2], error) != TBestResultsFile::TProblem::None)
                    ::_exit(1);
                stage->store(Between);
            }
        }
        std::this_thread::sleep_for(std::chrono::microseconds(delay(random)));
        ::kill(child, SIGKILL);
        // Waiting makes sure the child is dead before its stage and its file are looked at, and
        // leaves no zombie behind.
        int status = 0;
        ::waitpid(child, &status, 0);
        // A child that left through _exit(1) was not ended by a signal, so a failed write shows
        // here.
        ASSERT_TRUE(WIFSIGNALED(status)) << "a write failed at kill " << kill;
        inside += stage->load() == Writing;

        TBestResultsFile file(folder.string());
        TBestResultsFile::TProblem problem;
        int error = 0;
        const TBestTable back = file.Read(problem, error);
        ASSERT_EQ(problem, TBestResultsFile::TProblem::None) << "kill " << kill;
        ASSERT_TRUE(back == tables[0] || back == tables[1]) << "kill " << kill;
    }
    ::munmap(stage, sizeof(std::atomic<int>));
    std::printf("%d of %d kills inside a write\n", inside, Kills);
    // Kills inside the writing are what could tear a file: most of them must land there.
    EXPECT_GE(inside, Kills / 2) << "kills that landed inside a write";
}

// A won game, what it should be reported to beat, and the best that should stand afterwards.
struct Win {
    const char* name;
    std::uint32_t moves;
    std::int64_t milliseconds;
    bool first, fewerMoves, faster;
    TBestResult after;
};

class Improving : public ::testing::TestWithParam<Win> {};

// Against a best of 31 moves and 64 s at difficulty 25; difficulty 3 has none yet.
TEST_P(Improving, KeepsTheBestOfEach) {
    const Win& w = GetParam();
    // A copy, since Improve changes the table it is given.
    TBestTable table = Two;
    const int difficulty = w.first ? 3 : 25;
    const TBeaten beaten = Improve(table, difficulty, w.moves, w.milliseconds);
    EXPECT_EQ(beaten.First, w.first);
    EXPECT_EQ(beaten.Moves, w.fewerMoves);
    EXPECT_EQ(beaten.Time, w.faster);
    // If Improve had added no entry, the index would make one of zeros, which matches none of the
    // expected results.
    EXPECT_EQ(table[difficulty], w.after);
    EXPECT_EQ(table[0], (TBestResult{2, 1500})) << "another difficulty changed";
}

// Moves and time are kept apart, so a best may join two games: 30 moves in 70 s against 31 in 64 s
// gives 30 moves and 64 s. A first win counts as neither fewer moves nor faster, and a tie beats
// nothing.
const Win Wins[] = {
    {"first_at_its_difficulty", 40, 70000, true, false, false, {40, 70000}},
    {"fewer_moves", 30, 70000, false, true, false, {30, 64000}},
    {"faster", 40, 63999, false, false, true, {31, 63999}},
    {"both", 12, 1000, false, true, true, {12, 1000}},
    {"equal_is_no_record", 31, 64000, false, false, false, {31, 64000}},
    {"worse", 50, 90000, false, false, false, {31, 64000}},
};

INSTANTIATE_TEST_SUITE_P(Wins, Improving, ::testing::ValuesIn(Wins),
                         [](const auto& test) { return std::string(test.param.name); });

struct Environment {
    const char* name;
    const char* dataHome; // nullptr: unset
    const char* home;
    const char* folder;
};

class DataFolderCase : public ::testing::TestWithParam<Environment> {};

TEST_P(DataFolderCase, FollowsTheBaseDirectoryRules) {
    const Environment& e = GetParam();
    // A null value removes the variable, which is a different case from setting it to an empty
    // string.
    const auto set = [](const char* name, const char* value) {
        if (value)
            ::setenv(name, value, 1);
        else
            ::unsetenv(name);
    };
    const char* oldData = std::getenv("XDG_DATA_HOME");
    const char* oldHome = std::getenv("HOME");
    // Copied because setting a variable may invalidate what getenv returned. Afterwards the old
    // pointers serve only to tell unset from empty.
    const std::string keptData = oldData ? oldData : "", keptHome = oldHome ? oldHome : "";
    set("XDG_DATA_HOME", e.dataHome);
    set("HOME", e.home);
    // The result is kept until both variables are back, so a failed check leaves the environment
    // as it was for later tests.
    const std::string folder = DataFolder();
    set("XDG_DATA_HOME", oldData ? keptData.c_str() : nullptr);
    set("HOME", oldHome ? keptHome.c_str() : nullptr);
    EXPECT_EQ(folder, e.folder);
}

// An absolute XDG_DATA_HOME wins. Unset, empty or relative, it gives way to .local/share under
// HOME, and with neither variable the result is an empty string.
const Environment Environments[] = {
    {"data_home", "/srv/data", "/home/p", "/srv/data/voltrix"},
    {"home_only", nullptr, "/home/p", "/home/p/.local/share/voltrix"},
    {"empty_data_home", "", "/home/p", "/home/p/.local/share/voltrix"},
    {"relative_data_home", "data", "/home/p", "/home/p/.local/share/voltrix"},
    {"neither", nullptr, nullptr, ""},
};

INSTANTIATE_TEST_SUITE_P(Environments, DataFolderCase, ::testing::ValuesIn(Environments),
                         [](const auto& test) { return std::string(test.param.name); });

} // namespace

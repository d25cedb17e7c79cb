// SPDX-FileCopyrightText: 2026 VOLTRIX developers
// SPDX-License-Identifier: MIT
// Saves and loads on targets other than a plain file of the player's own.
#include "FaultySystemCalls.h"
#include "FileFixture.h"

#include "storage/StaleTemporaries.h"

#include <atomic>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <functional>
#include <grp.h>
#include <map>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

using SaveTargetsTest = FileFixture;

constexpr uid_t Nobody = 65534;

bool IsRoot() {
    return ::geteuid() == 0;
}

// Runs body in a child process as the user nobody and gives its exit status.
int AsNobody(const std::function<int()>& body) {
    const pid_t child = ::fork();
    if (child == 0) {
        if (::setgroups(0, nullptr) != 0 || ::setgid(Nobody) != 0 || ::setuid(Nobody) != 0)
            ::_exit(99);
        ::_exit(body());
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 98;
}

fs::file_type TypeOf(const fs::path& path) {
    return fs::symlink_status(path).type();
}

void MakeSocket(const fs::path& path) {
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::snprintf(address.sun_path, sizeof address.sun_path, "%s", path.c_str());
    ASSERT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    ::close(fd);
}

TEST_F(SaveTargetsTest, LoadingAPipeOrADeviceNeverWaits) {
    const fs::path pipe = folder / "pipe.vx3";
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0644), 0);
    // Should the load wait for a writer, one comes after a while, so the test fails, not hangs.
    std::atomic<bool> done = false;
    std::thread rescuer([&] {
        for (int i = 0; i < 100 && !done; ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        if (!done)
            ::close(::open(pipe.c_str(), O_WRONLY | O_NONBLOCK));
    });
    std::vector<std::uint8_t> back(100, 0x42);
    const TStorageError error = file.ReadRecord(pipe, back.data(), back.size());
    done = true;
    rescuer.join();
    EXPECT_EQ(error.Number, 5);
    EXPECT_EQ(error.Fault, TStorageFault::Io);

    MakeSocket(folder / "socket.vx3");
    EXPECT_EQ(file.ReadRecord(folder / "socket.vx3", back.data(), back.size()).Number, 5);
    EXPECT_EQ(file.ReadRecord("/dev/null", back.data(), back.size()).Number, 5);
    EXPECT_EQ(back, std::vector<std::uint8_t>(100, 0x42));
}

TEST_F(SaveTargetsTest, SavesThroughLinksAndKeepsThem) {
    fs::create_directory(folder / "parties");
    Put(folder / "parties" / "partie.vx3", std::vector<std::uint8_t>(300, 9));
    fs::create_symlink("parties/partie.vx3", folder / "link.vx3");
    fs::create_symlink(folder / "link.vx3", folder / "chain.vx3");
    ASSERT_FALSE(Save(folder / "chain.vx3"));
    EXPECT_EQ(Contents(folder / "parties" / "partie.vx3"), record);
    EXPECT_EQ(TypeOf(folder / "link.vx3"), fs::file_type::symlink);
    EXPECT_EQ(TypeOf(folder / "chain.vx3"), fs::file_type::symlink);
    EXPECT_EQ(FilesInFolder(), 3u);

    // A link to a file still to be made makes it where the link points.
    fs::create_symlink("parties/nouvelle.vx3", folder / "new.vx3");
    ASSERT_FALSE(Save(folder / "new.vx3"));
    EXPECT_EQ(Contents(folder / "parties" / "nouvelle.vx3"), record);
    EXPECT_EQ(TypeOf(folder / "new.vx3"), fs::file_type::symlink);

    fs::create_symlink("b.vx3", folder / "a.vx3");
    fs::create_symlink("a.vx3", folder / "b.vx3");
    EXPECT_EQ(Save(folder / "a.vx3").Number, 3);
    fs::create_symlink("nowhere/x.vx3", folder / "lost.vx3");
    EXPECT_EQ(Save(folder / "lost.vx3").Number, 3);
    EXPECT_EQ(TypeOf(folder / "lost.vx3"), fs::file_type::symlink);
}

// Saves and loads follow as many links as the system does: 40, not 41.
TEST_F(SaveTargetsTest, ChainsOfLinksAsLongAsTheSystemFollows) {
    Put(folder / "partie.vx3", std::vector<std::uint8_t>(100, 9));
    auto chain = [&](int length) {
        fs::path next = "partie.vx3";
        for (int i = 1; i <= length; ++i) {
            const fs::path link = "link" + std::to_string(length) + "-" + std::to_string(i);
            fs::create_symlink(next, folder / link);
            next = link;
        }
        return folder / next;
    };
    std::vector<std::uint8_t> back(100);
    const fs::path forty = chain(40);
    EXPECT_FALSE(Save(forty)) << Save(forty).Number;
    EXPECT_EQ(Contents(folder / "partie.vx3"), record);
    EXPECT_FALSE(file.ReadRecord(forty, back.data(), back.size()));
    EXPECT_EQ(back, record);

    const fs::path fortyOne = chain(41);
    EXPECT_EQ(Save(fortyOne), IoFailure(3));
    EXPECT_EQ(file.ReadRecord(fortyOne, back.data(), back.size()), IoFailure(3));
}

TEST_F(SaveTargetsTest, RefusesTargetsThatAreNotFiles) {
    ASSERT_EQ(::mkfifo((folder / "pipe.vx3").c_str(), 0666), 0);
    MakeSocket(folder / "socket.vx3");
    fs::create_directory(folder / "dir.vx3");
    std::vector<std::pair<fs::path, fs::file_type>> targets = {
        {folder / "pipe.vx3", fs::file_type::fifo},
        {folder / "socket.vx3", fs::file_type::socket},
        {folder / "dir.vx3", fs::file_type::directory}};
    // Only root may make a device node; as root the old code replaced it.
    if (IsRoot() && ::mknod((folder / "null.vx3").c_str(), S_IFCHR | 0666, makedev(1, 3)) == 0)
        targets.emplace_back(folder / "null.vx3", fs::file_type::character);
    else
        std::printf("not root: no device node made\n");
    for (const auto& [path, type] : targets) {
        const TStorageError error = Save(path);
        EXPECT_EQ(error.Number, 5) << path;
        EXPECT_EQ(error.Fault, TStorageFault::Io) << path;
        EXPECT_EQ(TypeOf(path), type) << path;
    }
    EXPECT_EQ(FilesInFolder(), targets.size()) << "a temporary file is left";
}

// Another program swaps the target for a pipe or a link and back, as fast as it can, while
// the player saves: whatever the timing, the save never removes what it did not check. Each
// round the swapper keeps its pipe or link open, takes back what the target holds and sees
// whether its own is still on disk. (A save that finds the link already there follows it, as
// it should.)
struct SwapCase {
    const char* name;
    bool inPlace; // the target has a second name
    bool symlink; // swapped for a link to another file, else for a pipe
};

class SwapTest : public FileFixture, public ::testing::WithParamInterface<SwapCase> {};

TEST_P(SwapTest, NeverRemovesWhatItDidNotCheck) {
    const SwapCase& c = GetParam();
    const fs::path path = folder / "partie.vx3";
    const fs::path victim = folder / "victim";
    Put(victim, std::vector<std::uint8_t>(300, 5));
    std::atomic<bool> stop = false;
    std::atomic<int> rounds = 0, lost = 0;
    std::thread swapper([&] {
        const fs::path staged = folder / "staged", parked = folder / "parked";
        const fs::path partner = folder / "partner";
        while (!stop) {
            // A plain file of the player's for the save to check ...
            Put(staged, std::vector<std::uint8_t>(300, 1));
            if (c.inPlace) {
                ::unlink(partner.c_str());
                ::link(staged.c_str(), partner.c_str());
            }
            ::rename(staged.c_str(), path.c_str());
            // ... then, at once, something else in its place.
            if (c.symlink)
                ::symlink(victim.c_str(), staged.c_str());
            else
                ::mkfifo(staged.c_str(), 0644);
            const int own = ::open(staged.c_str(), O_PATH | O_NOFOLLOW | O_CLOEXEC);
            ::rename(staged.c_str(), path.c_str());
            ::rename(path.c_str(), parked.c_str());
            struct stat s {};
            if (::fstat(own, &s) == 0 && s.st_nlink == 0)
                ++lost;
            ::close(own);
            ::unlink(parked.c_str());
            ++rounds;
        }
    });
    int saved = 0;
    for (int i = 0; i < 300; ++i)
        if (!Save(path))
            ++saved;
    stop = true;
    swapper.join();
    std::printf("%d saves of 300 went through in %d rounds\n", saved, rounds.load());
    EXPECT_EQ(lost, 0) << "a save removed the " << (c.symlink ? "link" : "pipe");
}

INSTANTIATE_TEST_SUITE_P(Swaps, SwapTest,
                         ::testing::Values(SwapCase{"pipe_replaced", false, false},
                                           SwapCase{"link_replaced", false, true},
                                           SwapCase{"pipe_in_place", true, false},
                                           SwapCase{"link_in_place", true, true}),
                         [](const auto& test) { return std::string(test.param.name); });

TEST_F(SaveTargetsTest, NamesUpToTheLongestLegalOne) {
    const fs::path longest = folder / (std::string(251, 'n') + ".vx3");
    ASSERT_FALSE(Save(longest)) << Save(longest).Number;
    EXPECT_EQ(Contents(longest), record);
    std::vector<std::uint8_t> back(100);
    EXPECT_FALSE(file.ReadRecord(longest, back.data(), back.size()));
    const TStorageError error = Save(folder / (std::string(252, 'n') + ".vx3"));
    EXPECT_EQ(error.Number, 3);
    EXPECT_EQ(error.Fault, TStorageFault::Io);
}

TEST_F(SaveTargetsTest, AFileWithOtherNamesStaysOneFile) {
    const fs::path path = folder / "a.vx3";
    Put(path, std::vector<std::uint8_t>(15688, 1));
    fs::create_hard_link(path, folder / "b.vx3");
    const auto inode = [](const fs::path& p) {
        struct stat s {};
        ::stat(p.c_str(), &s);
        return s.st_ino;
    };
    const ino_t before = inode(path);
    ASSERT_FALSE(Save(path));
    EXPECT_EQ(inode(path), before);
    EXPECT_EQ(Contents(folder / "b.vx3"), record);
    EXPECT_EQ(fs::hard_link_count(path), 2u);
}

TEST_F(SaveTargetsTest, AFileOfAnotherOwnerKeepsItsOwner) {
    if (!IsRoot())
        GTEST_SKIP() << "only root may give a file away";
    const fs::path path = folder / "theirs.vx3";
    Put(path, std::vector<std::uint8_t>(300, 1));
    ASSERT_EQ(::chown(path.c_str(), Nobody, Nobody), 0);
    ASSERT_FALSE(Save(path));
    struct stat s {};
    ::stat(path.c_str(), &s);
    EXPECT_EQ(s.st_uid, Nobody);
    EXPECT_EQ(s.st_gid, Nobody);
    EXPECT_EQ(Contents(path), record);

    // Ours, but another group's.
    ASSERT_EQ(::chown(path.c_str(), 0, Nobody), 0);
    ASSERT_FALSE(Save(path));
    ::stat(path.c_str(), &s);
    EXPECT_EQ(s.st_gid, Nobody);
}

// A file others may write in a folder the player may not change (or only add to, as in a
// shared /tmp) is written in place; a new file there is refused.
TEST_F(SaveTargetsTest, SharedFoldersAndFilesOthersMayWrite) {
    if (!IsRoot())
        GTEST_SKIP() << "needs a second user";
    for (const fs::perms folderMode :
         {fs::perms::all | fs::perms::sticky_bit,
          fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
              fs::perms::others_read | fs::perms::others_exec}) {
        fs::permissions(folder, folderMode);
        const fs::path path = folder / "shared.vx3";
        Put(path, std::vector<std::uint8_t>(300, 1));
        fs::permissions(path, fs::perms::owner_read | fs::perms::owner_write |
                                  fs::perms::group_read | fs::perms::group_write |
                                  fs::perms::others_read | fs::perms::others_write);
        const int saved = AsNobody([&] { return Save(path).Number; });
        EXPECT_EQ(saved, 0) << "folder mode " << std::oct << static_cast<int>(folderMode);
        EXPECT_EQ(Contents(path), record);
        struct stat s {};
        ::stat(path.c_str(), &s);
        EXPECT_EQ(s.st_uid, 0u);
        EXPECT_EQ(FilesInFolder(), 1u);
    }
    EXPECT_EQ(AsNobody([&] { return Save(folder / "new.vx3").Number; }), 5);
}

// Write() never returns: the save is killed in the middle.
struct StuckSystemCalls : TSystemCalls {
    ssize_t Write(int, const void*, std::size_t) const override {
        for (;;)
            ::pause();
    }
};

TEST_F(SaveTargetsTest, TemporaryFilesOfKilledSavesGoAtTheNextSave) {
    const fs::path path = folder / "partie.vx3";
    ASSERT_FALSE(Save(path));
    const pid_t child = ::fork();
    // Never kill(-1): that would end every process of the user.
    ASSERT_GE(child, 0) << "fork: " << std::strerror(errno);
    if (child == 0) {
        StuckSystemCalls stuck;
        TCubeFile(stuck).WriteRecord(path, record.data(), record.size());
        ::_exit(0);
    }
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (FilesInFolder() < 2 && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    ::kill(child, SIGKILL);
    ::waitpid(child, nullptr, 0);
    ASSERT_EQ(FilesInFolder(), 2u) << "the killed save left no temporary file";
    fs::path left;
    for (const auto& entry : fs::directory_iterator(folder))
        if (entry.path() != path)
            left = entry.path();
    EXPECT_EQ(left.filename().string().rfind(TemporaryPrefix, 0), 0u) << left;

    // Young, it may be a save still running.
    ASSERT_FALSE(Save(path));
    EXPECT_TRUE(fs::exists(left));
    // Files that only look alike stay.
    const fs::path alike = folder / (std::string(TemporaryPrefix) + "12345");
    Put(alike, {1});
    for (const fs::path& p : {left, alike})
        fs::last_write_time(p, fs::last_write_time(p) - std::chrono::minutes(2));
    ASSERT_FALSE(Save(path));
    EXPECT_FALSE(fs::exists(left));
    EXPECT_TRUE(fs::exists(alike));
    EXPECT_EQ(Contents(path), record);
}

// The cleanup takes only what a save makes: the exact prefix, six letters of its alphabet, a
// regular file of the player's, older than a minute.
TEST_F(SaveTargetsTest, CleanupTakesOnlyTheSavesOwnOldFiles) {
    // Whole seconds of the clock the cleanup reads: a second past the minute, and one short
    // of it (the clock may tick once meanwhile).
    const std::time_t now = std::time(nullptr);
    const auto at = [](std::time_t t) {
        return std::chrono::file_clock::from_sys(std::chrono::system_clock::from_time_t(t));
    };
    const auto old = at(now - 61);
    const auto young = at(now - 59);
    const std::string prefix = TemporaryPrefix;
    const struct {
        std::string name;
        bool removed;
    } cases[] = {{prefix + "Ab3xYz", true},     {prefix + "000000", true},
                 {prefix + "ab.vx3", false},    {prefix + "notes!", false},
                 {prefix + "Ab3xY", false},     {prefix + "Ab3xYz7", false},
                 {prefix + "Ab3 Yz", false},    {".voltrix-savE-Ab3xYz", false},
                 {"voltrix-save-Ab3xYz", false}};
    for (const auto& c : cases) {
        Put(folder / c.name, {1});
        fs::last_write_time(folder / c.name, old);
    }
    const fs::path recent = folder / (prefix + "Recent");
    Put(recent, {1});
    fs::last_write_time(recent, young);
    const fs::path linked = folder / (prefix + "Linked");
    fs::create_symlink(folder / cases[0].name, linked);
    fs::create_directory(folder / (prefix + "Folder"));
    fs::last_write_time(folder / (prefix + "Folder"), old);
    const fs::path others = folder / (prefix + "Others");
    Put(others, {1});
    fs::last_write_time(others, old);
    const bool chowned = IsRoot() && ::chown(others.c_str(), Nobody, Nobody) == 0;

    RemoveStaleTemporaries(folder);
    for (const auto& c : cases)
        EXPECT_EQ(fs::exists(folder / c.name), !c.removed) << c.name;
    EXPECT_TRUE(fs::exists(recent));
    EXPECT_TRUE(fs::is_symlink(linked));
    EXPECT_TRUE(fs::is_directory(folder / (prefix + "Folder")));
    EXPECT_EQ(fs::exists(others), chowned) << "another user's file is theirs";
}

// As soon as the save has opened the file, another program moves it aside and puts in its
// place a link to a file of the player's elsewhere: the save writes the file it opened,
// never the link's target, and says it saved.
class LinkSwappedInTest : public SaveTargetsTest, public ::testing::WithParamInterface<bool> {};

TEST_P(LinkSwappedInTest, WritesOnlyWhatTheNameNamedWhenItBegan) {
    const fs::path path = folder / "partie.vx3", parked = folder / "parked.vx3";
    Put(path, std::vector<std::uint8_t>(300, 9));
    if (GetParam())
        fs::create_hard_link(path, folder / "second.vx3");
    fs::create_directory(folder / "ailleurs");
    const fs::path notes = folder / "ailleurs" / "notes.txt";
    const std::vector<std::uint8_t> words = {'n', 'o', 't', 'e', 's'};
    Put(notes, words);
    struct Swapping : TSystemCalls {
        fs::path path, parked, notes;
        mutable bool swapped = false;
        int Open(const char* p, int flags, mode_t mode) const override {
            const int fd = TSystemCalls::Open(p, flags, mode);
            if (!swapped) {
                swapped = true;
                ::rename(path.c_str(), parked.c_str());
                ::symlink(notes.c_str(), path.c_str());
            }
            return fd;
        }
    } calls;
    calls.path = path;
    calls.parked = parked;
    calls.notes = notes;
    file.SetSystemCalls(calls);
    const TStorageError error = Save(path);
    EXPECT_FALSE(error) << error.Number;
    EXPECT_EQ(Contents(notes), words) << "the save wrote through a link made after it began";
    EXPECT_EQ(Contents(parked), record);
    EXPECT_TRUE(fs::is_symlink(path));
}

INSTANTIATE_TEST_SUITE_P(Paths, LinkSwappedInTest, ::testing::Bool(),
                         [](const auto& test) { return test.param ? "in_place" : "replaced"; });

// Another program swaps the name between a link to the file and a second name of the file
// itself, as fast as it can: every save goes through (a race is tried again, never reported
// as an error) and writes that file.
TEST_F(SaveTargetsTest, ANameSwappedBetweenALinkAndTheFileStillSaves) {
    const fs::path path = folder / "partie.vx3", real = folder / "real.vx3";
    Put(real, std::vector<std::uint8_t>(300, 1));
    std::atomic<bool> stop = false;
    std::thread swapper([&] {
        const fs::path link = folder / "staged-link", name = folder / "staged-name";
        while (!stop) {
            ::symlink("real.vx3", link.c_str());
            ::rename(link.c_str(), path.c_str());
            ::link(real.c_str(), name.c_str());
            ::rename(name.c_str(), path.c_str());
        }
    });
    std::map<int, int> failures; // by error number
    for (int i = 0; i < 300; ++i)
        if (const TStorageError error = Save(path))
            ++failures[error.Number];
    stop = true;
    swapper.join();
    for (const auto& [number, count] : failures)
        ADD_FAILURE() << count << " of 300 saves failed with error " << number;
    EXPECT_EQ(Contents(real), record);
}

} // namespace

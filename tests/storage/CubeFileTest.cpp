// SPDX-FileCopyrightText: 2026 VOLTRIX developers
// SPDX-License-Identifier: MIT
#include "FaultySystemCalls.h"
#include "FileFixture.h"

#include <cerrno>
#include <functional>
#include <tuple>

namespace {

using CubeFileTest = FileFixture;

// Saves and loads a 100-byte record through TCubeFile, first on real files and then with faults
// planted in the system calls. The parameterised suites take their cases from tables: a lambda in
// each row makes a path or arms a fault, and the test body runs it and compares the resulting
// TStorageError with the row's expected value. An error converts to false when there was no
// failure, so ASSERT_FALSE on a save means it succeeded. As the fixture's folder starts empty,
// counting its files shows whether a temporary file was left behind.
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
    // 5000 old bytes against a 100-byte record: if the old file were overwritten without being
    // cut, 4900 old bytes would stay at the end and the contents would differ.
    Put(path, std::vector<std::uint8_t>(5000, 1));
    fs::permissions(path, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    ASSERT_FALSE(file.WriteRecord(path, record.data(), record.size()));
    EXPECT_EQ(Contents(path), record);
    EXPECT_EQ(fs::status(path).permissions(),
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
}

TEST_F(CubeFileTest, ALongerFileGivesItsFirstBytes) {
    std::vector<std::uint8_t> longer = record;
    // The file is now 150 bytes long and the read asks for 100, so the 50 bytes of 0xFF must be
    // ignored without an error.
    longer.insert(longer.end(), 50, 0xFF);
    Put(folder / "long.vx3", longer);
    std::vector<std::uint8_t> back(100);
    EXPECT_FALSE(file.ReadRecord(folder / "long.vx3", back.data(), back.size()));
    EXPECT_EQ(back, record);
}

struct ReadCase {
    const char* name;
    // Called from the test body, because the table is built before any test folder exists. It also
    // creates whatever has to stand at the path.
    std::function<fs::path(const fs::path& folder)> make; // the path to read
    int number;
};

// CubeFileTest already derives from ::testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class ReadErrorTest : public CubeFileTest, public ::testing::WithParamInterface<ReadCase> {};

TEST_P(ReadErrorTest, ReportsTheRunTimeError) {
    const ReadCase& c = GetParam();
    const fs::path path = c.make(folder);
    std::vector<std::uint8_t> back(100, 0x42);
    const TStorageError error = file.ReadRecord(path, back.data(), back.size());
    EXPECT_EQ(error.Number, c.number);
    EXPECT_EQ(error.Fault, TStorageFault::Io);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ReadErrorTest,
    ::testing::Values(ReadCase{"missing file", [](const fs::path& f) { return f / "none.vx3"; }, 2},
                      ReadCase{"missing folder",
                               [](const fs::path& f) { return f / "no" / "x.vx3"; }, 3},
                      ReadCase{"file as folder",
                               [](const fs::path& f) {
                                   // The unnamed stream creates an empty file and closes it at the
                                   // end of the statement. The path returned then runs through a
                                   // plain file as if it were a folder, which counts as path not
                                   // found (3), not file not found (2).
                                   std::ofstream(f / "plain");
                                   return f / "plain" / "x.vx3";
                               },
                               3},
                      ReadCase{"folder as file",
                               [](const fs::path& f) {
                                   fs::create_directory(f / "dir.vx3");
                                   return f / "dir.vx3";
                               },
                               5},
                      ReadCase{"short file",
                               [](const fs::path& f) {
                                   // 16 bytes where 100 are asked for: the read meets the end of
                                   // the file early and gives 100.
                                   std::ofstream(f / "short.vx3") << "only a few bytes";
                                   return f / "short.vx3";
                               },
                               100},
                      ReadCase{"empty file",
                               [](const fs::path& f) {
                                   std::ofstream(f / "empty.vx3");
                                   return f / "empty.vx3";
                               },
                               100}),
    [](const auto& test) {
        std::string name = test.param.name;
        // GoogleTest accepts only letters, digits and underscores in these names, so "missing
        // file" becomes "missing_file".
        std::replace(name.begin(), name.end(), ' ', '_');
        return name;
    });

// Faults of the system at each step of a save. Each runs on an ordinary file, replaced by
// rename, and on a file with a second name, written in place; either way the old file stays
// as it was, and no temporary file is left.
struct SaveFault {
    const char* name;
    // Arms one or more fields of the fresh FaultySystemCalls made for each case, so no fault
    // carries over to the next.
    std::function<void(FaultySystemCalls&)> plant;
    TStorageError expected;
    bool renames = false; // only a replace renames
};

class SaveFaultTest : public CubeFileTest,
                      public ::testing::WithParamInterface<std::tuple<SaveFault, bool>> {};

// Puts the old file and its second name in place with ordinary calls before the faults are set, so
// that a fault can strike only the save itself.
TEST_P(SaveFaultTest, LeavesTheOldFileAsItWas) {
    const auto& [fault, inPlace] = GetParam();
    const fs::path path = folder / "kept.vx3";
    // 300 bytes of 9 make every kind of damage visible. The file is longer than the record, so a
    // cut shows, and no record byte is 9 (i * 7 first gives 9 modulo 256 at i = 111, past the
    // record's end), so a single overwritten byte shows too.
    const std::vector<std::uint8_t> old(300, 9);
    Put(path, old);
    if (inPlace)
        fs::create_hard_link(path, folder / "other-name.vx3");
    FaultySystemCalls calls;
    fault.plant(calls);
    file.SetSystemCalls(calls);

    const TStorageError error = Save(path);
    EXPECT_EQ(error, fault.expected) << error.Number;
    EXPECT_EQ(Contents(path), old);
    EXPECT_EQ(FilesInFolder(), inPlace ? 2u : 1u) << "a temporary file is left";
    if (inPlace) {
        // Both names must still lead to the same file; a replace by rename would have left each
        // with a link count of 1.
        EXPECT_EQ(fs::hard_link_count(path), 2u);
        EXPECT_EQ(Contents(folder / "other-name.vx3"), old);
    }
}

// Each fault on both kinds of save, but a rename only where one is made.
std::vector<std::tuple<SaveFault, bool>> SaveFaults() {
    // A writeLimit lets that many bytes through before the fault: with 40, a save of 100 bytes
    // fails partway, and with 0 it fails at the first write. Without a writeError the write
    // returns 0 instead of failing, which must also end as 101. Errors such as EROFS or ENOSPC
    // have a number of their own, while EIO is passed on as a system failure.
    const SaveFault faults[] = {
        SaveFault{"read only file system", [](auto& c) { c.openError = EROFS; }, IoFailure(5)},
        SaveFault{"not permitted", [](auto& c) { c.openError = EPERM; }, IoFailure(5)},
        SaveFault{"name too long", [](auto& c) { c.openError = ENAMETOOLONG; }, IoFailure(3)},
        SaveFault{"disk full at once", [](auto& c) { c.writeLimit = 0, c.writeError = ENOSPC; },
                  IoFailure(101)},
        SaveFault{"quota reached midway", [](auto& c) { c.writeLimit = 40, c.writeError = EDQUOT; },
                  IoFailure(101)},
        SaveFault{"nothing more written", [](auto& c) { c.writeLimit = 50; }, IoFailure(101)},
        SaveFault{"write error", [](auto& c) { c.writeLimit = 10, c.writeError = EIO; },
                  SystemFailure(EIO)},
        SaveFault{"flush error", [](auto& c) { c.syncError = EIO; }, SystemFailure(EIO)},
        SaveFault{"close error", [](auto& c) { c.closeError = EIO; }, SystemFailure(EIO)},
        SaveFault{"rename refused", [](auto& c) { c.renameError = EPERM; }, IoFailure(5), true},
        SaveFault{"rename error", [](auto& c) { c.renameError = EIO; }, SystemFailure(EIO), true}};
    // Nine faults run on both kinds of save and the two rename faults on one, which makes 20
    // cases.
    std::vector<std::tuple<SaveFault, bool>> cases;
    for (const SaveFault& fault : faults) {
        cases.emplace_back(fault, false);
        // A save in place never calls Rename, so a rename fault would not strike and the save
        // would succeed.
        if (!fault.renames)
            cases.emplace_back(fault, true);
    }
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Faults, SaveFaultTest, ::testing::ValuesIn(SaveFaults()),
                         [](const auto& test) {
                             std::string name = std::get<0>(test.param).name;
                             std::replace(name.begin(), name.end(), ' ', '_');
                             // The suffix keeps the names unique, as GoogleTest requires: "flush
                             // error" gives flush_error_replaced and flush_error_in_place.
                             return name + (std::get<1>(test.param) ? "_in_place" : "_replaced");
                         });

// The same for a new file: nothing is left behind.
TEST_F(CubeFileTest, AFailedSaveOfANewFileLeavesNothing) {
    FaultySystemCalls calls;
    // 30 of the 100 bytes are written before the disk is full, so a partly written file really
    // exists and has to be removed.
    calls.writeLimit = 30;
    calls.writeError = ENOSPC;
    file.SetSystemCalls(calls);
    EXPECT_EQ(Save(folder / "new.vx3").Number, 101);
    EXPECT_EQ(FilesInFolder(), 0u);
}

struct LoadFault {
    const char* name;
    std::function<void(FaultySystemCalls&)> plant;
    TStorageError expected;
};

class LoadFaultTest : public CubeFileTest, public ::testing::WithParamInterface<LoadFault> {};

TEST_P(LoadFaultTest, ReportsTheError) {
    // The file on disk is whole and readable, so an error can come only from the planted fault.
    Put(folder / "a.vx3", record);
    FaultySystemCalls calls;
    GetParam().plant(calls);
    file.SetSystemCalls(calls);
    std::vector<std::uint8_t> back(100);
    const TStorageError error = file.ReadRecord(folder / "a.vx3", back.data(), back.size());
    EXPECT_EQ(error, GetParam().expected) << error.Number;
}

// A readLimit of 99 without a readError looks like a file that ends one byte early, hence 100,
// while a limit of 10 with EIO is a real read error. A failed close is reported even though all
// the bytes had arrived.
INSTANTIATE_TEST_SUITE_P(
    Faults, LoadFaultTest,
    ::testing::Values(
        LoadFault{"refused", [](auto& c) { c.openError = EACCES; }, IoFailure(5)},
        LoadFault{"not permitted", [](auto& c) { c.openError = EPERM; }, IoFailure(5)},
        LoadFault{"name too long", [](auto& c) { c.openError = ENAMETOOLONG; }, IoFailure(3)},
        LoadFault{"read error midway", [](auto& c) { c.readLimit = 10, c.readError = EIO; },
                  SystemFailure(EIO)},
        LoadFault{"cut short", [](auto& c) { c.readLimit = 99; }, IoFailure(100)},
        LoadFault{"close error", [](auto& c) { c.closeError = EIO; }, SystemFailure(EIO)}),
    [](const auto& test) {
        std::string name = test.param.name;
        std::replace(name.begin(), name.end(), ' ', '_');
        return name;
    });

TEST(IoErrorTest, ErrorsOfTheSystem) {
    // ENOENT is left out here: the read cases above cover it with real paths, where a missing file
    // gives 2 and a missing folder 3.
    const struct {
        int error;
        int number;
    } cases[] = {{EROFS, 5},    {EPERM, 5},        {EACCES, 5},  {EDQUOT, 101},
                 {ENOSPC, 101}, {ENAMETOOLONG, 3}, {ENOTDIR, 3}, {ELOOP, 3}};
    for (const auto& c : cases) {
        const TStorageError error = IoErrorFromErrno(c.error, "/tmp/x.vx3");
        EXPECT_EQ(error.Number, c.number) << c.error;
        EXPECT_EQ(error.Fault, TStorageFault::Io) << c.error;
    }
}

TEST_F(CubeFileTest, TargetsThatCannotBeReplaced) {
    fs::create_directory(folder / "dir.vx3");
    TStorageError error = file.WriteRecord(folder / "dir.vx3", record.data(), record.size());
    EXPECT_EQ(error.Number, 5);
    EXPECT_EQ(error.Fault, TStorageFault::Io);
    // The refused save must not have removed or replaced the folder that holds the name.
    EXPECT_TRUE(fs::is_directory(folder / "dir.vx3"));

    error = file.WriteRecord(folder / "missing" / "x.vx3", record.data(), record.size());
    EXPECT_EQ(error.Number, 3);
    EXPECT_EQ(error.Fault, TStorageFault::Io);

    // /sys refuses new files whoever asks.
    error = file.WriteRecord("/sys/voltrix.vx3", record.data(), record.size());
    EXPECT_EQ(error.Number, 5);
}

TEST(IoErrorTest, NoErrorNumberIsNoFailure) {
    EXPECT_FALSE(IoFailure(0));
    EXPECT_EQ(IoFailure(101), (TStorageError{TStorageFault::Io, 101}));
    // EIO has no number of its own, so the errno itself is kept and Fault tells it apart from an
    // Io number.
    EXPECT_EQ(IoErrorFromErrno(EIO, "/tmp/x.vx3"), (TStorageError{TStorageFault::System, EIO}));
}

} // namespace

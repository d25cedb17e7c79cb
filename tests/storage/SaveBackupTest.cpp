// SPDX-FileCopyrightText: 2026 VOLTRIX developers
// SPDX-License-Identifier: MIT
#include "storage/SaveBackup.h"

#include <gtest/gtest.h>

namespace {

std::vector<std::uint8_t> Bytes(std::size_t size, std::uint8_t seed) {
    std::vector<std::uint8_t> bytes(size);
    for (std::size_t i = 0; i < size; ++i)
        bytes[i] = static_cast<std::uint8_t>(seed + i * 3);
    return bytes;
}

std::vector<std::uint8_t> Join(std::vector<std::uint8_t> a, const std::vector<std::uint8_t>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// The first n bytes of a, then b from there on.
std::vector<std::uint8_t> Tear(const std::vector<std::uint8_t>& a, std::size_t n,
                               const std::vector<std::uint8_t>& b) {
    std::vector<std::uint8_t> torn(a.begin(), a.begin() + static_cast<long>(n));
    if (b.size() > n)
        torn.insert(torn.end(), b.begin() + static_cast<long>(n), b.end());
    return torn;
}

// What a save in place leaves: the file's bytes up to the backup's start (a hole reads as
// zeros), then the backup.
std::vector<std::uint8_t> FileWith(std::vector<std::uint8_t> head,
                                   const std::vector<std::uint8_t>& old,
                                   const std::vector<std::uint8_t>& record) {
    const std::size_t start = BackupStart(old.size(), record.size());
    head.resize(start);
    return Join(head, EncodeBackup(start, old, record.data(), record.size()));
}

constexpr std::size_t Size = 15688; // a saved cube's
const std::vector<std::uint8_t> Old = Bytes(Size, 1), New = Bytes(Size, 2), Other = Bytes(Size, 3);

TEST(SaveBackupTest, TheBackupGoesOnAPagePastBothRecords) {
    EXPECT_EQ(BackupStart(Size, Size), 16384u);
    EXPECT_EQ(BackupStart(0, Size), 16384u);
    EXPECT_EQ(BackupStart(20000, Size), 20480u);
    EXPECT_EQ(BackupStart(16384, 100), 20480u);
}

// Only a whole backup counts: cut anywhere or any byte changed, it is none, and the file
// stands for its own bytes.
TEST(SaveBackupTest, OnlyAWholeBackupCounts) {
    const std::vector<std::uint8_t> small = Bytes(300, 1), smallNew = Bytes(200, 2);
    const std::vector<std::uint8_t> file = FileWith(Tear(smallNew, 100, small), small, smallNew);
    const std::optional<TBackup> backup = DecodeBackup(file);
    ASSERT_TRUE(backup);
    EXPECT_EQ(backup->Old, small);
    EXPECT_EQ(backup->New, smallNew);
    EXPECT_EQ(backup->Start, 4096u);
    EXPECT_TRUE(backup->Whole);
    // Cut short, it is the start of a backup whose save never touched the record: the file
    // stands for its first bytes, the old record.
    for (std::size_t size = 4096 + 28; size < file.size(); ++size) {
        const std::vector<std::uint8_t> cut(file.begin(), file.begin() + static_cast<long>(size));
        const std::optional<TBackup> part = DecodeBackup(cut);
        ASSERT_TRUE(part) << "cut at " << size;
        EXPECT_FALSE(part->Whole) << "cut at " << size;
        EXPECT_EQ(part->OldSize, 300u);
    }
    for (std::size_t size = 4096; size < 4096 + 28; ++size)
        EXPECT_FALSE(DecodeBackup({file.begin(), file.begin() + static_cast<long>(size)}));
    // Changed anywhere, it is no backup.
    for (std::size_t i = 4096; i < file.size(); ++i) {
        std::vector<std::uint8_t> changed = file;
        changed[i] ^= 0x10;
        const std::optional<TBackup> other = DecodeBackup(changed);
        EXPECT_FALSE(other && other->Whole) << "byte " << i;
    }
}

// What a file stands for after a crash: the old record for a mix of the two block for block,
// the record itself when it is whole, and the file as it is when it is anything else.
TEST(SaveBackupTest, OnlyATornFileStandsForTheOldRecord) {
    std::vector<std::uint8_t> oneByte = Old;
    oneByte[7000] =
        static_cast<std::uint8_t>(Old[7000] + 1 == New[7000] ? Old[7000] + 2 : Old[7000] + 1);
    // Blocks of new, old, new, then old: as the disk may have kept a write's pages.
    std::vector<std::uint8_t> pages = Old;
    std::copy(New.begin(), New.begin() + 512, pages.begin());
    std::copy(New.begin() + 1024, New.begin() + 1536, pages.begin() + 1024);
    // Two switches inside one block: no write makes that.
    std::vector<std::uint8_t> twice = Old;
    std::copy(New.begin() + 100, New.begin() + 200, twice.begin() + 100);
    const struct {
        const char* name;
        std::vector<std::uint8_t> head;
        std::vector<std::uint8_t> expected;
    } cases[] = {
        {"the old record, the backup not yet cut", Old, Old},
        {"the new record, the backup not yet cut", New, New},
        {"torn after one block", Tear(New, 512, Old), Old},
        {"torn inside a block", Tear(New, 700, Old), Old},
        {"torn one byte short of the end: the new record's size", Tear(New, Size - 1, Old), Old},
        {"the old record put back half way", Tear(Old, 5000, New), Old},
        {"blocks of both", pages, Old},
        {"another game copied over", Other, Other},
        {"the old record with one byte changed", oneByte, oneByte},
        {"two switches in a block", twice, twice},
    };
    for (const auto& c : cases) {
        std::vector<std::uint8_t> resolved = ResolveRecord(FileWith(c.head, Old, New));
        resolved.resize(Size); // past the record: the hole before the backup
        EXPECT_EQ(resolved, c.expected) << c.name;
    }
    // The start of a backup only: the record was never touched.
    const std::vector<std::uint8_t> started = FileWith(Old, Old, New);
    EXPECT_EQ(ResolveRecord({started.begin(), started.begin() + 20000}), Old);
    // Without a backup a file stands for itself.
    const std::vector<std::uint8_t> torn = Tear(New, 700, Old);
    EXPECT_EQ(ResolveRecord(torn), torn);
}

// An old file shorter than the record (here none at all): torn, it stands for what it was.
TEST(SaveBackupTest, ATornFileThatWasEmpty) {
    const std::vector<std::uint8_t> empty;
    EXPECT_EQ(ResolveRecord(FileWith(Tear(New, 3000, {}), empty, New)), empty);
    EXPECT_EQ(ResolveRecord(FileWith(New, empty, New)), New);
}

} // namespace

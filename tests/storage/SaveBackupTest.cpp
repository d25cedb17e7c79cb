// SPDX-FileCopyrightText: 2026 VOLTRIX developers
// SPDX-License-Identifier: MIT
#include "storage/SaveBackup.h"

#include <gtest/gtest.h>

namespace {

const TFileIdentity File{0x803, 0x12345678ABCD, 1000};

std::vector<std::uint8_t> Bytes(std::size_t size, std::uint8_t seed) {
    std::vector<std::uint8_t> bytes(size);
    for (std::size_t i = 0; i < size; ++i)
        bytes[i] = static_cast<std::uint8_t>(seed + i * 3);
    return bytes;
}

const std::vector<std::uint8_t> Old = Bytes(300, 1), New = Bytes(200, 2);

std::vector<std::uint8_t> Encoded() {
    return EncodeBackup(File, Old.data(), Old.size(), New.data(), New.size());
}

// Only a whole backup of the same file is believed: cut anywhere, any byte changed, or
// another file's, it is none.
TEST(SaveBackupTest, OnlyAWholeBackupOfTheSameFileCounts) {
    const std::vector<std::uint8_t> bytes = Encoded();
    const std::optional<TBackup> backup = DecodeBackup(bytes, File);
    ASSERT_TRUE(backup);
    EXPECT_EQ(backup->Old, Old);
    EXPECT_EQ(backup->NewSize, New.size());

    for (const TFileIdentity other : {TFileIdentity{0x804, File.Inode, File.Owner},
                                      TFileIdentity{File.Device, File.Inode + 1, File.Owner}})
        EXPECT_FALSE(DecodeBackup(bytes, other));
    for (std::size_t size = 0; size < bytes.size(); ++size)
        EXPECT_FALSE(DecodeBackup({bytes.begin(), bytes.begin() + static_cast<long>(size)}, File))
            << "cut at " << size;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        std::vector<std::uint8_t> changed = bytes;
        changed[i] ^= 0x10;
        EXPECT_FALSE(DecodeBackup(changed, File)) << "byte " << i;
    }
}

// What a file stands for after a crash: itself when it is the old record or the new one,
// whole; the old record from the backup for anything between.
TEST(SaveBackupTest, ATornFileStandsForTheOldRecord) {
    const TBackup backup = *DecodeBackup(Encoded(), File);
    std::vector<std::uint8_t> torn = New;
    torn.insert(torn.end(), Old.begin() + 200, Old.end());
    const std::vector<std::uint8_t> longerNew = [] {
        std::vector<std::uint8_t> b = New;
        b.push_back(0);
        return b;
    }();
    const struct {
        const char* name;
        std::vector<std::uint8_t> current;
        bool itself;
    } cases[] = {{"new", New, true},
                 {"old", Old, true},
                 {"new over the old, not yet cut", torn, false},
                 {"cut to nothing", {}, false},
                 {"half the new", Bytes(100, 2), false},
                 {"the new and one byte more", longerNew, false}};
    for (const auto& c : cases) {
        const std::vector<std::uint8_t>& resolved = ResolveRecord(c.current, backup);
        EXPECT_EQ(resolved, c.itself ? c.current : Old) << c.name;
    }
}

} // namespace

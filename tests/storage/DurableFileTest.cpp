// SPDX-FileCopyrightText: 2026 VOLTRIX developers
// SPDX-License-Identifier: MIT
#include "storage/DurableFile.h"

#include "FaultySystemCalls.h"
#include "FileFixture.h"

#include <cerrno>
#include <cstdio>

namespace {

using DurableFileTest = FileFixture;

// Follows a TDurableFile from its making to its destructor, which removes the file unless Placed
// or Leave was called first. The inner blocks end the object's life before the folder is checked,
// so the checks see what the destructor did.
TEST_F(DurableFileTest, AFileGivenUpLeavesNothingBehind) {
    {
        TDurableFile made(TSystemCalls::Real(), folder, 0666);
        ASSERT_GE(made.Fd(), 0);
        EXPECT_EQ(fs::path(made.Path()).parent_path(), folder);
        EXPECT_EQ(FilesInFolder(), 1u);
    }
    EXPECT_EQ(FilesInFolder(), 0u);
}

TEST_F(DurableFileTest, AFilePlacedStaysUnderItsNewName) {
    const fs::path target = folder / "best";
    {
        TDurableFile made(TSystemCalls::Real(), folder, 0666);
        ASSERT_FALSE(
            WriteAll(TSystemCalls::Real(), made.Fd(), target, record.data(), record.size()));
        // The order matters: the bytes are written, flushed and closed before the rename gives
        // them their final name, and Placed comes only once the rename has succeeded.
        ASSERT_EQ(made.SyncAndClose(), 0);
        ASSERT_EQ(std::rename(made.Path().c_str(), target.c_str()), 0);
        made.Placed();
    }
    EXPECT_EQ(FilesInFolder(), 1u);
    EXPECT_EQ(Contents(target), record);
}

// Once placed or left, what has its old name now is someone else's: an old file swapped out
// by an exchange, another program's file moved there.
TEST_F(DurableFileTest, WhatTakesTheNameOfAFilePlacedOrLeftIsNotRemoved) {
    for (const bool placed : {true, false}) {
        fs::path name;
        {
            TDurableFile made(TSystemCalls::Real(), folder, 0666);
            name = made.Path();
            ASSERT_EQ(std::rename(name.c_str(), (folder / "moved").c_str()), 0);
            // Another file now has the temporary name; a destructor that still removed by name
            // would delete it.
            Put(name, record);
            if (placed)
                made.Placed();
            else
                made.Leave();
        }
        EXPECT_TRUE(fs::exists(name)) << (placed ? "placed" : "left");
        fs::remove(name);
    }
}

TEST_F(DurableFileTest, AFailedFlushIsReportedAndTheFileGoes) {
    FaultySystemCalls calls;
    calls.syncError = EIO;
    {
        TDurableFile made(calls, folder, 0666);
        ASSERT_GE(made.Fd(), 0);
        EXPECT_EQ(made.SyncAndClose(), -1);
        // errno must still be the flush's, although the descriptor is closed after it.
        EXPECT_EQ(errno, EIO);
    }
    EXPECT_EQ(FilesInFolder(), 0u);
}

TEST_F(DurableFileTest, NoFileMadeInAFolderThatIsNot) {
    TDurableFile made(TSystemCalls::Real(), (folder / "missing").string(), 0666);
    // The constructor reports failure through a negative descriptor and errno, so errno is read
    // before another call can change it.
    EXPECT_LT(made.Fd(), 0);
    EXPECT_EQ(errno, ENOENT);
}

} // namespace

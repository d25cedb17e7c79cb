// SPDX-FileCopyrightText: 2026 VOLTRIX developers
// SPDX-License-Identifier: MIT
#include "storage/SavedCube.h"
#include "model/Construction.h"
#include "model/GameState.h"
#include "storage/CubieImage.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <utility>
#include <vector>

namespace {

class SavedCubeTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetGameState();
        BuildCube();
        record = TSavedCube{GameState.Cube, GameState.CubeBox, 40};
    }
    TSavedCubeBytes Image() const {
        TSavedCubeBytes image;
        image.fill(0xEE);
        WriteSavedCube(record, image);
        return image;
    }
    TSavedCube record;
};

TEST_F(SavedCubeTest, CubiesBoxAndDifficultyLieAtTheirOffsets) {
    record.Cube[2][3][1].Colors[5] = 0xABCDEF;
    record.CubeBox.FaceRects[2] = {1, 2, 3, -4};
    record.CubeBox.Colors[6] = 0x0A0B0C;
    record.CubeBox.Facelet[6] = 77;
    const auto image = Image();
    // Cubies of 560 bytes, x fastest: Cube[2][3][1] starts at 5040 + 2 * 1680; in a cubie the
    // rectangles at 384, the colours at 512, the sticker numbers at 548. The box at 15120.
    const std::size_t at = 5040 + 2 * 1680 + 512 + 4 * 4;
    EXPECT_EQ(image[at], 0xEF);
    EXPECT_EQ(image[at + 2], 0xAB);
    const std::vector<std::uint8_t> rect(image.begin() + 15120 + 384 + 16,
                                         image.begin() + 15120 + 400 + 16);
    EXPECT_EQ(rect, (std::vector<std::uint8_t>{1, 0, 0, 0, 2, 0, 0, 0, 3, 0, 0, 0, 0xFC, 0xFF, 0xFF,
                                               0xFF}));
    EXPECT_EQ(image[15120 + 512 + 5 * 4], 0x0C);
    EXPECT_EQ(image[15120 + 512 + 5 * 4 + 2], 0x0A);
    EXPECT_EQ(image[15120 + 548 + 5], 77);
    EXPECT_EQ(image[15680], 40);
    for (std::size_t fill = 15681; fill < SavedCubeSize; ++fill)
        EXPECT_EQ(image[fill], 0);
}

TEST_F(SavedCubeTest, ReadingGivesBackTheRecordAndTheSameBytes) {
    record.CubeBox.Angles[1] = 123.456L;
    record.Cube[1][2][3].Angles[2] = -999.5L;
    const auto image = Image();
    TSavedCube back;
    ReadSavedCube(image, back);
    EXPECT_EQ(back.Cube, record.Cube);
    EXPECT_EQ(back.CubeBox, record.CubeBox);
    EXPECT_EQ(back.Difficulty, 40);
    TSavedCubeBytes again{};
    WriteSavedCube(back, again);
    EXPECT_EQ(again, image);
    EXPECT_FALSE(CheckSavedCube(back));
}

// A record the game never builds is refused, whatever part of it is wrong.
TEST_F(SavedCubeTest, OddValuesAreRefused) {
    const Extended nan = std::numeric_limits<Extended>::quiet_NaN();
    const Extended inf = std::numeric_limits<Extended>::infinity();
    const std::vector<std::pair<std::function<void(TSavedCube&)>, int>> faults = {
        {[](TSavedCube& r) { r.Cube[1][1][1].FaceIds[1] = 0; }, RecordProblem::FaceNumber},
        {[](TSavedCube& r) { r.Cube[3][3][3].FaceIds[6] = 7; }, RecordProblem::FaceNumber},
        {[](TSavedCube& r) { r.CubeBox.FaceIds[2] = 9; }, RecordProblem::FaceNumber},
        {[](TSavedCube& r) { r.Cube[2][1][2].Outer[3] = 2; }, RecordProblem::FaceKind},
        {[](TSavedCube& r) { r.Cube[1][2][1].Facelet[6] = 60; }, RecordProblem::StickerNumber},
        {[](TSavedCube& r) { r.Cube[1][2][1].Facelet[6] = 55; }, RecordProblem::StickerNumber},
        {[](TSavedCube& r) { r.Cube[1][1][1].Outer[1] = 255; }, RecordProblem::FaceKind},
        {[](TSavedCube& r) { r.Cube[1][1][1].FaceIds[3] = 255; }, RecordProblem::FaceNumber},
        {[](TSavedCube& r) { r.Cube[3][3][3].Angles[3] = 1e6L * (1 + 1e-9L); },
         RecordProblem::Angle},
        // Sticker 1 (face 1 of the first cubie) given as 2 as well: 2 twice, 1 missing.
        {[](TSavedCube& r) { r.Cube[1][1][1].Facelet[1] = 2; }, RecordProblem::StickerTwice},
        // An inner face given sticker 54's number: 54 twice.
        {[](TSavedCube& r) { r.Cube[2][2][2].Facelet[1] = 54; }, RecordProblem::StickerTwice},
        // A sticker dropped: 53 numbers.
        {[](TSavedCube& r) { r.Cube[1][1][1].Facelet[1] = 0; }, RecordProblem::StickerTwice},
        // Ten stickers of one colour, eight of another.
        {[](TSavedCube& r) { r.Cube[1][1][1].Colors[1] = r.Cube[1][1][1].Colors[3]; },
         RecordProblem::ColourCount},
        // Two stickers swapped for a seventh colour.
        {[](TSavedCube& r) { r.Cube[3][3][3].Colors[2] = 0x123456; }, RecordProblem::ColourCount},
        {[=](TSavedCube& r) { r.Cube[2][2][2].Angles[1] = nan; }, RecordProblem::Angle},
        {[=](TSavedCube& r) { r.CubeBox.Angles[3] = -inf; }, RecordProblem::Angle},
        {[=](TSavedCube& r) { r.Cube[1][1][3].Vertices[5].Y = inf; }, RecordProblem::Corner},
        {[=](TSavedCube& r) { r.CubeBox.Vertices[8].Z = nan; }, RecordProblem::Corner},
        {[](TSavedCube& r) { r.Cube[3][1][1].Vertices[2].X = 2e6L; }, RecordProblem::Corner},
    };
    for (std::size_t i = 0; i < faults.size(); ++i) {
        TSavedCube bad = record;
        faults[i].first(bad);
        EXPECT_EQ(CheckSavedCube(bad), RecordFailure(faults[i].second)) << "fault " << i;
    }
    record.Cube[1][1][1].Vertices[1].X = -1e6L;
    record.Cube[3][3][3].Angles[3] = 1e6L;
    record.Difficulty = 255;
    record.Cube[1][1][1].FaceRects[1] = TRect{-2147483647 - 1, 0, 2147483647, 5};
    EXPECT_FALSE(CheckSavedCube(record)) << "limits and rectangles are fine";
}

// Stickers moved by turns, whatever the colours: two distinct scrambles load, and every file
// cut from the first and completed by the second at a page boundary (as a kill tears an
// in-place write) is refused.
TEST_F(SavedCubeTest, TornRecordsAreRefused) {
    auto scrambled = [&](std::initializer_list<std::pair<TFaceletRef, TFaceletRef>> swaps) {
        TSavedCube r = record;
        // Swapping two stickers' colours keeps every colour's count.
        for (const auto& [a, b] : swaps)
            std::swap(r.Cube[a.Z][a.Y][a.X].Colors[a.Face], r.Cube[b.Z][b.Y][b.X].Colors[b.Face]);
        return r;
    };
    // Face 1 (z = 1) holds stickers 1..9, face 2 (z = 3) stickers 46..54.
    const TSavedCube first =
        scrambled({{{1, 1, 1, 1}, {3, 3, 3, 2}}, {{1, 2, 2, 1}, {3, 1, 2, 2}}});
    const TSavedCube second = scrambled({{{1, 3, 3, 1}, {3, 1, 1, 2}}});
    ASSERT_FALSE(CheckSavedCube(first));
    ASSERT_FALSE(CheckSavedCube(second));
    TSavedCubeBytes a{}, b{};
    WriteSavedCube(first, a);
    WriteSavedCube(second, b);
    for (std::size_t cut : {4096u, 8192u, 12288u}) {
        TSavedCubeBytes torn = b;
        std::copy(a.begin(), a.begin() + cut, torn.begin());
        TSavedCube back;
        ReadSavedCube(torn, back);
        EXPECT_EQ(CheckSavedCube(back), RecordFailure(RecordProblem::ColourCount)) << cut;
    }
}

} // namespace

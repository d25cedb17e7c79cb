// SPDX-FileCopyrightText: 2026 VOLTRIX developers
// SPDX-License-Identifier: MIT
#include "storage/CubieImage.h"
#include "model/Construction.h"
#include "model/GameState.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

namespace {

using Image = std::array<std::uint8_t, CubieImageSize>;

// Checks the byte layout of a cubie's image and that reading an image gives back the cubie it was
// written from. Each test starts from a freshly built cube in the global GameState, takes a cubie
// from it, writes it to an image, and then compares bytes at fixed offsets or reads the image
// back.
Image Write(const TCubie& C) {
    Image image{};
    image.fill(0xAA); // fill bytes must come out as zero, whatever was there
    WriteCubieImage(C, image);
    return image;
}

std::vector<std::uint8_t> Slice(const Image& image, std::size_t at, std::size_t size) {
    return {image.begin() + at, image.begin() + at + size};
}

class CubieImageTest : public ::testing::Test {
protected:
    // GameState is shared by all tests in the process, so it is reset before the cube is built;
    // otherwise changes from an earlier test could show up here.
    void SetUp() override {
        ResetGameState();
        BuildCube();
    }
};

TEST_F(CubieImageTest, FieldsLieAtTheirOffsets) {
    TCubie C = GameState.Cube[1][1][1];
    // The values reveal sign and byte order: -1 fills four bytes with 0xFF, 300 is 0x12C and is
    // stored as 2C 01 00 00, and 0x01020304 is stored backwards.
    C.FaceRects[1] = TRect{-1, 2, 300, 0x01020304};
    C.FaceRects[6] = TRect{7, 8, 9, 10};
    C.Angles[3] = -23;
    const Image image = Write(C);

    // Vertex 1 (-69, -69, -69): X at 0, Y at 16, Z at 32; vertex 2 starts at 48.
    const std::vector<std::uint8_t> minus69 = {0, 0, 0, 0, 0, 0, 0, 0x8A, 0x05, 0xC0};
    // 69 is 1000101 in binary, so with the leading bit at the top the highest mantissa byte is
    // 0x8A. The exponent is 16383 + 6 = 0x4005, and the sign bit makes it 0xC005, stored as 05 C0.
    EXPECT_EQ(Slice(image, 0, 10), minus69);
    EXPECT_EQ(Slice(image, 16, 10), minus69);
    EXPECT_EQ(Slice(image, 32, 10), minus69);
    const std::vector<std::uint8_t> minus23 = {0, 0, 0, 0, 0, 0, 0, 0xB8, 0x03, 0xC0};
    EXPECT_EQ(Slice(image, 48, 10), minus23); // vertex 2 X = -23

    EXPECT_EQ(Slice(image, 384, 16), (std::vector<std::uint8_t>{0xFF, 0xFF, 0xFF, 0xFF, 2, 0, 0, 0,
                                                                0x2C, 1, 0, 0, 4, 3, 2, 1}));
    // Rectangles take 16 bytes and count from 1, so number 6 lies 5 * 16 = 80 bytes after the
    // first.
    EXPECT_EQ(Slice(image, 384 + 80, 4), (std::vector<std::uint8_t>{7, 0, 0, 0}));

    // Angles 45, 45, -23 back to back at 480, 490, 500.
    const std::vector<std::uint8_t> fortyFive = {0, 0, 0, 0, 0, 0, 0, 0xB4, 0x04, 0x40};
    EXPECT_EQ(Slice(image, 480, 10), fortyFive);
    EXPECT_EQ(Slice(image, 490, 10), fortyFive);
    EXPECT_EQ(Slice(image, 500, 10), minus23);

    // Colours from 512: aqua 0xFFFF00 first, red in the low byte.
    EXPECT_EQ(Slice(image, 512, 8),
              (std::vector<std::uint8_t>{0x00, 0xFF, 0xFF, 0, 0x80, 0x80, 0x80, 0}));
    EXPECT_EQ(Slice(image, 536, 6), (std::vector<std::uint8_t>{1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(Slice(image, 542, 6), (std::vector<std::uint8_t>{1, 0, 1, 0, 0, 1}));
    EXPECT_EQ(Slice(image, 548, 6), (std::vector<std::uint8_t>{1, 0, 2, 0, 0, 3}));
}

TEST_F(CubieImageTest, FillBytesAreWrittenAsZero) {
    const Image image = Write(GameState.Cube[2][1][3]);
    std::vector<std::size_t> fill;
    for (std::size_t v = 0; v < 8; ++v)
        for (std::size_t c = 0; c < 3; ++c)
            for (std::size_t k = 10; k < 16; ++k)
                fill.push_back(v * 48 + c * 16 + k);
    // Besides the 6 bytes after each 10-byte coordinate, there are 2 between the angles and the
    // colours and 6 at the end.
    fill.insert(fill.end(), {510, 511, 554, 555, 556, 557, 558, 559});
    for (std::size_t at : fill)
        EXPECT_EQ(image[at], 0) << "offset " << at;
}

TEST_F(CubieImageTest, EveryBuiltCubieComesBackUnchanged) {
    for (int z = 1; z <= 3; ++z)
        for (int y = 1; y <= 3; ++y)
            for (int x = 1; x <= 3; ++x) {
                TCubie C = GameState.Cube[z][y][x];
                // The last field is the lowest 32-bit int, written as a subtraction because
                // 2147483648 does not fit an int.
                C.FaceRects[3] = TRect{-5, 17, 99, -2147483647 - 1};
                C.Angles[1] = 359.999L;
                C.Angles[2] = -138.25L;
                const Image image = Write(C);
                TCubie back;
                ReadCubieImage(image, back);
                EXPECT_EQ(back, C) << z << y << x;
            }
}

// Reading keeps every byte a file brings, also values the game never builds.
TEST_F(CubieImageTest, ReadingKeepsOddFieldValues) {
    Image image = Write(GameState.Cube[1][1][1]);
    image[536] = 9;    // face number outside 1..6
    image[543] = 2;    // flag other than 0 and 1
    image[553] = 200;  // sticker number above 54
    image[510] = 0x55; // fill
    TCubie back;
    ReadCubieImage(image, back);
    // The arrays count from 1: offset 543 is the second byte from 542, so Outer[2], and 553 the
    // sixth from 548, so Facelet[6].
    EXPECT_EQ(back.FaceIds[1], 9);
    EXPECT_EQ(back.Outer[2], 2);
    EXPECT_EQ(back.Facelet[6], 200);
}

} // namespace

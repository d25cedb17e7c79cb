// SPDX-FileCopyrightText: 2026 VOLTRIX developers
// SPDX-License-Identifier: MIT
#include "storage/TitlePicture.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

namespace {

// Checks a start picture that carries a title behind its pixels: the reader must give the title
// back from the stored file and refuse changed or cut copies. The stored file is loaded here as
// raw bytes, an unopened one giving an empty vector, and Read turns bytes into an error and a
// title to compare. The last two tests build their files with WriteTitlePicture instead.
std::vector<std::uint8_t> ReadFile(const char* path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

struct Reading {
    TStorageError error;
    std::string title;
};

Reading Read(const std::vector<std::uint8_t>& file) {
    Reading r;
    r.error = ReadTitlePicture(file.data(), file.size(), r.title);
    return r;
}

class StartPictureTest : public ::testing::Test {
protected:
    // Google Test makes a new fixture object for each test, so the file is read again and no test
    // sees another's changes.
    std::vector<std::uint8_t> picture = ReadFile(VOLTRIX_START_PICTURE);
};

TEST_F(StartPictureTest, HoldsTheTitle) {
    const Reading result = Read(picture);
    ASSERT_FALSE(result.error) << result.error.Number;
    EXPECT_EQ(result.title, "VOLTRIX : le cube qui  flotte sur le bureau - tournez ses tranches, "
                            "unifiez ses faces !   ");
    // The text is 90 bytes long, 87 of them up to the exclamation mark.
    EXPECT_GE(result.title.size(), 87u);
}

// Any changed byte, in the header, the pixels, the title or the trailer, is refused.
TEST_F(StartPictureTest, RefusesAnyChangedByte) {
    ASSERT_GT(picture.size(), 58806u);
    std::vector<std::size_t> offsets;
    for (std::size_t at = 0; at < 54; ++at)
        offsets.push_back(at);
    // Steps of 331 give 178 pixel offsets, from 54 to 58641, as each offset costs a copy of the
    // whole file.
    for (std::size_t at = 54; at < 58806; at += 331)
        offsets.push_back(at);
    for (std::size_t at = 58806; at < picture.size(); ++at)
        offsets.push_back(at);
    for (std::size_t at : offsets) {
        std::vector<std::uint8_t> changed = picture;
        changed[at] ^= 0x01;
        const Reading result = Read(changed);
        EXPECT_EQ(result.error.Fault, TStorageFault::BadPicture)
            << "byte " << at << " changed, yet accepted";
        EXPECT_TRUE(result.title.empty()); // left as it was
    }
}

TEST_F(StartPictureTest, RefusesATruncatedOrEmptyFile) {
    // In turn: no bytes, one short of the 54 before the pixels, pixels with nothing after them,
    // and just the last byte missing.
    for (std::size_t size :
         {std::size_t{0}, std::size_t{53}, std::size_t{58806}, picture.size() - 1}) {
        std::vector<std::uint8_t> cut(picture.begin(), picture.begin() + size);
        EXPECT_EQ(Read(cut).error.Fault, TStorageFault::BadPicture) << size;
    }
}

TEST_F(StartPictureTest, PixelsFollowTheHeaderOfAStartPictureOnly) {
    EXPECT_EQ(StartPicturePixels(picture.data(), picture.size()), picture.data() + 54);
    // Unlike the reader, which refuses these same 58806 bytes, this needs nothing after the
    // pixels.
    EXPECT_EQ(StartPicturePixels(picture.data(), 58806), picture.data() + 54);
    EXPECT_EQ(StartPicturePixels(picture.data(), 58805), nullptr); // rows cut short
    std::vector<std::uint8_t> wider = picture;
    wider[18] = 129;
    EXPECT_EQ(StartPicturePixels(wider.data(), wider.size()), nullptr);
}

TEST(TitlePictureTest, WriterAndReaderAgree) {
    const std::vector<std::uint8_t> pixels(StartPicturePixelBytes, 0x42);
    const std::string title = "Un titre accentué : é à ç ô";
    const Reading result = Read(WriteTitlePicture(pixels, title));
    ASSERT_FALSE(result.error) << result.error.Number;
    EXPECT_EQ(result.title, title);
}

TEST(TitlePictureTest, RefusesATitleThatIsNotText) {
    const std::vector<std::uint8_t> pixels(StartPicturePixelBytes, 0);
    // A lead byte with no continuation, a byte UTF-8 never uses, a line feed, an overlong NUL and
    // no title.
    for (const std::string& bad : {std::string("\xC3"), std::string("ab\xFF"), std::string("a\nb"),
                                   std::string("\xC0\x80"), std::string()}) {
        EXPECT_EQ(Read(WriteTitlePicture(pixels, bad)).error.Fault, TStorageFault::BadPicture);
    }
}

} // namespace

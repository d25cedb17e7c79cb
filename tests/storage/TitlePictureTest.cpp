// SPDX-FileCopyrightText: 2026 VOLTRIX developers
// SPDX-License-Identifier: MIT
#include "storage/TitlePicture.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

namespace {

std::vector<std::uint8_t> ReadFile(const char* path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TitlePictureResult Read(const std::vector<std::uint8_t>& file) {
    return ReadTitlePicture(file.data(), file.size());
}

class StartPictureTest : public ::testing::Test {
protected:
    std::vector<std::uint8_t> picture = ReadFile(VOLTRIX_START_PICTURE);
};

TEST_F(StartPictureTest, HoldsTheTitle) {
    const TitlePictureResult result = Read(picture);
    ASSERT_TRUE(result.Ok) << result.Error;
    EXPECT_EQ(result.Title, "VOLTRIX : le cube qui  flotte sur le bureau - tournez ses tranches, "
                            "unifiez ses faces !   ");
    EXPECT_GE(result.Title.size(), 87u);
}

// Any changed byte, in the header, the pixels, the title or the trailer, is refused.
TEST_F(StartPictureTest, RefusesAnyChangedByte) {
    ASSERT_GT(picture.size(), 58806u);
    std::vector<std::size_t> offsets;
    for (std::size_t at = 0; at < 54; ++at)
        offsets.push_back(at);
    for (std::size_t at = 54; at < 58806; at += 331)
        offsets.push_back(at);
    for (std::size_t at = 58806; at < picture.size(); ++at)
        offsets.push_back(at);
    for (std::size_t at : offsets) {
        std::vector<std::uint8_t> changed = picture;
        changed[at] ^= 0x01;
        const TitlePictureResult result = Read(changed);
        EXPECT_FALSE(result.Ok) << "byte " << at << " changed, yet accepted";
        EXPECT_FALSE(result.Error.empty());
    }
}

TEST_F(StartPictureTest, RefusesATruncatedOrEmptyFile) {
    for (std::size_t size :
         {std::size_t{0}, std::size_t{53}, std::size_t{58806}, picture.size() - 1}) {
        std::vector<std::uint8_t> cut(picture.begin(), picture.begin() + size);
        EXPECT_FALSE(Read(cut).Ok) << size;
    }
}

TEST(TitlePictureTest, WriterAndReaderAgree) {
    const std::vector<std::uint8_t> pixels(StartPicturePixelBytes, 0x42);
    const std::string title = "Un titre accentué : é à ç ô";
    const TitlePictureResult result = Read(WriteTitlePicture(pixels, title));
    ASSERT_TRUE(result.Ok) << result.Error;
    EXPECT_EQ(result.Title, title);
}

TEST(TitlePictureTest, RefusesATitleThatIsNotText) {
    const std::vector<std::uint8_t> pixels(StartPicturePixelBytes, 0);
    for (const std::string& bad : {std::string("\xC3"), std::string("ab\xFF"), std::string("a\nb"),
                                   std::string("\xC0\x80"), std::string()}) {
        const TitlePictureResult result = Read(WriteTitlePicture(pixels, bad));
        EXPECT_FALSE(result.Ok);
    }
}

} // namespace

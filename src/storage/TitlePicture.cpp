// SPDX-FileCopyrightText: 2026 VOLTRIX developers
// SPDX-License-Identifier: MIT
#include "storage/TitlePicture.h"

#include "storage/ByteOrder.h"
#include "storage/Crc32.h"

#include <cstring>
#include <stdexcept>

namespace {

// Writes and reads a bitmap of one fixed size with a title and checksum after its pixels. Writer
// and readers share WriteHeader, so a picture is accepted only if its header matches byte for
// byte. ReadTitlePicture works backwards from the end of the file, since the title's length
// decides where the fields after it lie.
constexpr std::size_t HeaderSize = 54;
constexpr std::size_t BitmapSize = HeaderSize + StartPicturePixelBytes;
constexpr char Magic[] = "VXTITLE1";
constexpr std::size_t MagicSize = 8;
constexpr std::size_t TrailerFixedSize = 4 + 4 + MagicSize;

// Sets only some of the 54 bytes, so h must point to zeroed memory: the readers compare the whole
// header, including the bytes left alone here.
void WriteHeader(std::uint8_t* h) {
    h[0] = 'B';
    h[1] = 'M';
    PutU32(h + 2, BitmapSize);
    PutU32(h + 10, HeaderSize);
    PutU32(h + 14, 40);
    PutI32(h + 18, StartPictureWidth);
    PutI32(h + 22, StartPictureHeight); // positive: bottom row first
    PutU16(h + 26, 1);
    PutU16(h + 28, 24);
    PutU32(h + 30, 0);
    PutU32(h + 34, StartPicturePixelBytes);
    PutI32(h + 38, 2835); // 72 dpi
    PutI32(h + 42, 2835);
}

// Well-formed UTF-8 without control characters.
bool IsPrintableUtf8(const std::string& s) {
    for (std::size_t i = 0; i < s.size();) {
        const auto c = static_cast<unsigned char>(s[i]);
        std::size_t extra = 0;
        if (c < 0x20 || c == 0x7F)
            return false;
        if (c >= 0x80) {
            if (c >= 0xC2 && c <= 0xDF)
                extra = 1;
            else if ((c & 0xF0) == 0xE0)
                extra = 2;
            else if (c >= 0xF0 && c <= 0xF4)
                extra = 3;
            else
                return false;
        }
        // The lead byte and its extra bytes must fit in what is left: with 2 bytes left and 2
        // extra needed, the text is cut short and refused.
        if (s.size() - i <= extra)
            return false;
        for (std::size_t k = 1; k <= extra; ++k)
            if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80)
                return false;
        i += extra + 1;
    }
    return true;
}

} // namespace

TStorageError ReadTitlePicture(const std::uint8_t* data, std::size_t size, std::string& title) {
    // The least size is 54 + 58752 + 16 = 58822 bytes; from here on the header and the fixed
    // trailer fields can be read without leaving the data.
    if (size < BitmapSize + TrailerFixedSize)
        return PictureFailure(PictureProblem::Missing);

    std::uint8_t expected[HeaderSize] = {};
    WriteHeader(expected);
    if (std::memcmp(data, expected, HeaderSize) != 0)
        return PictureFailure(PictureProblem::NotBitmap);

    if (std::memcmp(data + size - MagicSize, Magic, MagicSize) != 0)
        return PictureFailure(PictureProblem::NoTitle);

    // For a 10-byte title the file has 58832 bytes: the checksum is at 58820, the length at 58816,
    // and 58816 - 58806 gives 10 again.
    const std::size_t crcAt = size - MagicSize - 4;
    const std::size_t lengthAt = crcAt - 4;
    const std::uint32_t length = GetU32(data + lengthAt);
    // The stored length must fill the space between pixels and trailer exactly, so the text read
    // below stays inside the data.
    if (length == 0 || length != lengthAt - BitmapSize)
        return PictureFailure(PictureProblem::NoTitle);

    if (Crc32(data, crcAt) != GetU32(data + crcAt))
        return PictureFailure(PictureProblem::Checksum);

    std::string text(reinterpret_cast<const char*>(data + BitmapSize), length);
    if (!IsPrintableUtf8(text))
        return PictureFailure(PictureProblem::TitleText);
    title = std::move(text);
    return {};
}

const std::uint8_t* StartPicturePixels(const std::uint8_t* data, std::size_t size) {
    std::uint8_t expected[HeaderSize] = {};
    WriteHeader(expected);
    // The size is tested first, so the comparison does not read past a short file. The pointer
    // returned leads into data and is valid only as long as that buffer.
    if (size < BitmapSize || std::memcmp(data, expected, HeaderSize) != 0)
        return nullptr;
    return data + HeaderSize;
}

std::vector<std::uint8_t> WriteTitlePicture(const std::vector<std::uint8_t>& bgrBottomUp,
                                            const std::string& title) {
    if (bgrBottomUp.size() != StartPicturePixelBytes)
        throw std::invalid_argument("the start picture must be 128 x 153 pixels of 3 bytes");
    // The vector starts as zeros, which WriteHeader relies on.
    std::vector<std::uint8_t> file(BitmapSize + title.size() + TrailerFixedSize);
    WriteHeader(file.data());
    std::memcpy(file.data() + HeaderSize, bgrBottomUp.data(), bgrBottomUp.size());
    std::memcpy(file.data() + BitmapSize, title.data(), title.size());
    const std::size_t lengthAt = BitmapSize + title.size();
    PutU32(file.data() + lengthAt, static_cast<std::uint32_t>(title.size()));
    // The length must be stored before this, because the checksum covers it along with the header,
    // pixels and title.
    PutU32(file.data() + lengthAt + 4, Crc32(file.data(), lengthAt + 4));
    std::memcpy(file.data() + lengthAt + 8, Magic, MagicSize);
    return file;
}

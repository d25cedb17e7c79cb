// SPDX-FileCopyrightText: 2026 VOLTRIX developers
// SPDX-License-Identifier: MIT
#pragma once

#include "storage/StorageError.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// The start picture: an uncompressed 24-bit BMP of 128 x 153 pixels followed by a trailer
// that hides the title text:
//   title (UTF-8) | u32 title length | u32 CRC-32 of every byte before it | "VXTITLE1"
// Picture readers stop at the end of the BMP data and never see the trailer.

inline constexpr int StartPictureWidth = 128;
inline constexpr int StartPictureHeight = 153;
inline constexpr std::size_t StartPicturePixelBytes =
    std::size_t{StartPictureWidth} * StartPictureHeight * 3;

// Checks the picture and its checksum and extracts the title (UTF-8); on a failure (a
// PictureProblem) the title is left as it was.
TStorageError ReadTitlePicture(const std::uint8_t* data, std::size_t size, std::string& title);

// The picture's rows of blue-green-red pixels, bottom row first, when the file starts with
// the start picture's own header; null otherwise. The title is not checked.
const std::uint8_t* StartPicturePixels(const std::uint8_t* data, std::size_t size);

// Builds the file from rows of blue-green-red pixels, bottom row first.
std::vector<std::uint8_t> WriteTitlePicture(const std::vector<std::uint8_t>& bgrBottomUp,
                                            const std::string& title);

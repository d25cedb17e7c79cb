// SPDX-FileCopyrightText: 2026 VOLTRIX developers
// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <cstdint>

// CRC-32 (the polynomial of zlib and PNG) of size bytes at data.
std::uint32_t Crc32(const std::uint8_t* data, std::size_t size);

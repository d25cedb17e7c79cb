// SPDX-FileCopyrightText: 2026 VOLTRIX developers
// SPDX-License-Identifier: MIT
#pragma once

// Ends the program with a line on standard error: an index outside a TArray is a fault of the
// game's own, and reading or writing beside the array would hide it.
[[noreturn]] void IndexOutOfBounds(int index, int low, int high);

// A fixed array indexed from Lo to Hi inclusive, so that Cube[z][y][x] and Colors[f]
// read with the game's own 1-based indexes. Bounds are checked in every build.
template <typename T, int Lo, int Hi>
struct TArray {
    static_assert(Lo <= Hi);
    static constexpr int Low = Lo;
    static constexpr int High = Hi;
    static constexpr int Count = Hi - Lo + 1;

    T Items[Count]{};

    constexpr T& operator[](int i) {
        if (i < Lo || i > Hi) [[unlikely]]
            IndexOutOfBounds(i, Lo, Hi);
        return Items[i - Lo];
    }
    constexpr const T& operator[](int i) const {
        if (i < Lo || i > Hi) [[unlikely]]
            IndexOutOfBounds(i, Lo, Hi);
        return Items[i - Lo];
    }

    constexpr T* begin() { return Items; }
    constexpr T* end() { return Items + Count; }
    constexpr const T* begin() const { return Items; }
    constexpr const T* end() const { return Items + Count; }

    bool operator==(const TArray&) const = default;
};

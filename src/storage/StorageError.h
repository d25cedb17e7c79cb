// SPDX-FileCopyrightText: 2026 VOLTRIX developers
// SPDX-License-Identifier: MIT
#pragma once

// Every failure of the game's files, with no text: the player's texts are in the ui's
// Messages.
enum class TStorageFault {
    None,
    Io,          // reading or writing a file: Number is one of IoError's run-time numbers
    System,      // any other failure the system reports: Number is its errno
    NotRestored, // a failed in-place save whose old record could not be put back: Number
                 // is the failure's own; a load gives the old record, or the new one if it
                 // was written whole
    BadRecord,   // a saved cube the game cannot show: Number is a RecordProblem
    BadPicture,  // the start picture or its hidden title: Number is a PictureProblem
};

namespace IoError {
inline constexpr int FileNotFound = 2;
inline constexpr int PathNotFound = 3;
inline constexpr int AccessDenied = 5;
inline constexpr int ReadBeyondEnd = 100;
inline constexpr int DiskFull = 101;
} // namespace IoError

namespace RecordProblem {
inline constexpr int Corner = 1;        // a vertex coordinate is no usable number
inline constexpr int Angle = 2;         // a view angle is no usable number
inline constexpr int FaceNumber = 3;    // a face number outside 1..6
inline constexpr int FaceKind = 4;      // an outer flag neither 0 nor 1
inline constexpr int StickerNumber = 5; // a sticker number above 54
inline constexpr int ColourCount = 6;   // a colour not on exactly nine stickers
inline constexpr int StickerTwice = 7;  // a sticker number missing or given twice
} // namespace RecordProblem

namespace PictureProblem {
inline constexpr int Missing = 1;     // absent or cut short
inline constexpr int NotBitmap = 2;   // not a 128 x 153 BMP of 24 bits
inline constexpr int NoTitle = 3;     // the hidden title cannot be found
inline constexpr int Checksum = 4;    // picture or title changed
inline constexpr int TitleText = 5;   // the title is no valid UTF-8 text
inline constexpr int Undecodable = 6; // the picture cannot be decoded
} // namespace PictureProblem

struct TStorageError {
    TStorageFault Fault = TStorageFault::None;
    int Number = 0;
    explicit operator bool() const { return Fault != TStorageFault::None; }
    bool operator==(const TStorageError&) const = default;
};

// An input/output error by its run-time number; 0 is none.
inline TStorageError IoFailure(int number) {
    return number == 0 ? TStorageError{} : TStorageError{TStorageFault::Io, number};
}
// A system error by its errno, where the run time's table has no row for it.
inline TStorageError SystemFailure(int error) {
    return TStorageError{TStorageFault::System, error};
}
inline TStorageError RecordFailure(int problem) {
    return TStorageError{TStorageFault::BadRecord, problem};
}
inline TStorageError PictureFailure(int problem) {
    return TStorageError{TStorageFault::BadPicture, problem};
}

// SPDX-FileCopyrightText: 2026 VOLTRIX developers
// SPDX-License-Identifier: MIT
#include "storage/SaveBackup.h"

#include "storage/ByteOrder.h"
#include "storage/Crc32.h"
#include "storage/FileIo.h"

#include <algorithm>
#include <cstring>

namespace {

// Builds a backup of an old and a new record, finds it again in a file's bytes, and decides which
// record the file stands for. EncodeBackup and DecodeBackup share one layout: a header with its
// own checksum, both records, then a trailer whose checksum covers header and records.
// ResolveRecord decodes first, then lets HeadOf compare the bytes before the backup with both
// records.
constexpr char Magic[8] = {'V', 'X', 'B', 'A', 'C', 'K', 'U', 'P'};
constexpr char EndMagic[8] = {'V', 'X', 'B', 'A', 'C', 'K', 'E', 'N'};
constexpr std::size_t HeaderSize = 28;  // magic, start, old size, new size, their CRC
constexpr std::size_t TrailerSize = 20; // start, CRC of the backup before it, end magic
constexpr std::size_t Page = 4096;
constexpr std::size_t Block = 512;

// The byte of a record at i, a zero past its end (a hole reads as zeros).
std::uint8_t At(const std::vector<std::uint8_t>& record, std::size_t i) {
    return i < record.size() ? record[i] : 0;
}

bool BlockIs(const std::vector<std::uint8_t>& file, std::size_t from, std::size_t to,
             const std::vector<std::uint8_t>& record) {
    for (std::size_t i = from; i < to; ++i)
        if (file[i] != At(record, i))
            return false;
    return true;
}

// The start of first and the rest of second.
bool BlockSplits(const std::vector<std::uint8_t>& file, std::size_t from, std::size_t to,
                 const std::vector<std::uint8_t>& first, const std::vector<std::uint8_t>& second) {
    // Taking the longest run that matches first is enough: if a shorter run left a rest equal to
    // second, so does this one, whose rest is only the end of that.
    std::size_t i = from;
    while (i < to && file[i] == At(first, i))
        ++i;
    return BlockIs(file, i, to, second);
}

} // namespace

std::size_t BackupStart(std::size_t oldSize, std::size_t newSize) {
    // Adding a whole page before rounding down puts the start strictly past both records: 15688
    // gives 16384, 4096 gives 8192, and two empty records give 4096. So it is never 0, and
    // DecodeBackup can begin its search at the first page.
    return (std::max(oldSize, newSize) + Page) / Page * Page;
}

std::size_t LargestBackedFile() {
    return BackupStart(LargestKeptRecord, LargestKeptRecord) + HeaderSize + 2 * LargestKeptRecord +
           TrailerSize;
}

std::vector<std::uint8_t> EncodeBackup(std::size_t start, const std::vector<std::uint8_t>& old,
                                       const std::uint8_t* record, std::size_t size) {
    std::vector<std::uint8_t> bytes(HeaderSize + old.size() + size + TrailerSize);
    std::memcpy(bytes.data(), Magic, sizeof Magic);
    PutU64(&bytes[8], start);
    PutU32(&bytes[16], static_cast<std::uint32_t>(old.size()));
    PutU32(&bytes[20], static_cast<std::uint32_t>(size));
    // The header has its own checksum over its first 24 bytes, so it can be recognised even when
    // the records after it were cut short.
    PutU32(&bytes[24], Crc32(bytes.data(), 24));
    if (!old.empty())
        std::memcpy(&bytes[HeaderSize], old.data(), old.size());
    if (size > 0)
        std::memcpy(&bytes[HeaderSize + old.size()], record, size);
    const std::size_t body = HeaderSize + old.size() + size;
    PutU64(&bytes[body], start);
    PutU32(&bytes[body + 8], Crc32(bytes.data(), body));
    std::memcpy(&bytes[body + 12], EndMagic, sizeof EndMagic);
    return bytes;
}

std::optional<TBackup> DecodeBackup(const std::vector<std::uint8_t>& file) {
    for (std::size_t start = Page; start + HeaderSize <= file.size(); start += Page) {
        const std::uint8_t* header = &file[start];
        // The header stores its own offset, so the same bytes at another place in a file are not
        // taken for a backup.
        if (std::memcmp(header, Magic, sizeof Magic) != 0 || GetU64(header + 8) != start ||
            GetU32(header + 24) != Crc32(header, 24))
            continue;
        TBackup backup;
        backup.Start = start;
        backup.OldSize = GetU32(header + 16);
        const std::size_t newSize = GetU32(header + 20);
        // Sizes past the start cannot come from BackupStart. Refusing them also keeps
        // ResolveRecord's cut at OldSize inside the file.
        if (std::max(backup.OldSize, newSize) > start)
            continue;
        const std::size_t body = HeaderSize + backup.OldSize + newSize;
        // With two records of 15688 bytes, start is 16384 and body 31404, so a whole file has
        // 47808 bytes; with fewer, Whole stays false.
        if (file.size() < start + body + TrailerSize)
            return backup; // cut short
        const std::uint8_t* trailer = &file[start + body];
        if (file.size() != start + body + TrailerSize || GetU64(trailer) != start ||
            GetU32(trailer + 8) != Crc32(header, body) ||
            std::memcmp(trailer + 12, EndMagic, sizeof EndMagic) != 0)
            return std::nullopt; // changed since: the file is as it is
        backup.Whole = true;
        backup.Old.assign(header + HeaderSize, header + HeaderSize + backup.OldSize);
        backup.New.assign(header + HeaderSize + backup.OldSize, header + body);
        return backup;
    }
    return std::nullopt;
}

THead HeadOf(const std::vector<std::uint8_t>& file, const TBackup& backup) {
    const std::size_t end = backup.Start;
    // New is tried first, so two equal records count as New. The comparison runs up to Start, so
    // the bytes between a record's end and the backup must be zeros.
    if (BlockIs(file, 0, end, backup.New))
        return THead::New;
    if (BlockIs(file, 0, end, backup.Old))
        return THead::Old;
    for (std::size_t from = 0; from < end; from += Block) {
        const std::size_t to = std::min(end, from + Block);
        // Both orders are tried, as either record may hold the front of a block. A block wholly of
        // one record passes too.
        if (!BlockSplits(file, from, to, backup.New, backup.Old) &&
            !BlockSplits(file, from, to, backup.Old, backup.New))
            return THead::Other;
    }
    return THead::Torn;
}

std::vector<std::uint8_t> ResolveRecord(const std::vector<std::uint8_t>& file) {
    const std::optional<TBackup> backup = DecodeBackup(file);
    if (!backup)
        return file;
    if (!backup->Whole) // the record was not touched yet
        return {file.begin(), file.begin() + static_cast<long>(backup->OldSize)};
    switch (HeadOf(file, *backup)) {
    case THead::Old:
    case THead::Torn:
        return backup->Old;
    case THead::New:
        return backup->New;
    case THead::Other:
        break;
    }
    // Neither record explains these bytes, so they are kept up to the backup, including those
    // between the record's end and the page boundary.
    return {file.begin(), file.begin() + static_cast<long>(backup->Start)};
}

// SPDX-FileCopyrightText: 2026 VOLTRIX developers
// SPDX-License-Identifier: MIT
// A save keeps what makes a file the player's: its ACL entries, its extended attributes and
// its exact mode.
#include "FaultySystemCalls.h"
#include "FileFixture.h"

#include "storage/ByteOrder.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/xattr.h>

namespace {

using FileAttributesTest = FileFixture;

constexpr char AccessAcl[] = "system.posix_acl_access";
constexpr char DefaultAcl[] = "system.posix_acl_default";
constexpr char Note[] = "user.voltrix.note";

// The kernel's form of an ACL: a version, then (tag, permissions, id) sorted by tag and id.
struct AclEntry {
    std::uint16_t tag;
    std::uint16_t perms;
    std::uint32_t id;
};
constexpr std::uint16_t UserObj = 0x01, User = 0x02, GroupObj = 0x04, Mask = 0x10, Other = 0x20;
constexpr std::uint32_t NoId = 0xFFFFFFFF;

std::vector<std::uint8_t> AclBytes(std::initializer_list<AclEntry> entries) {
    std::vector<std::uint8_t> bytes(4 + 8 * entries.size());
    PutU32(bytes.data(), 2);
    std::uint8_t* p = bytes.data() + 4;
    for (const AclEntry& e : entries) {
        PutU16(p, e.tag);
        PutU16(p + 2, e.perms);
        PutU32(p + 4, e.id);
        p += 8;
    }
    return bytes;
}

// The player's read-write, a second user's read-write, the group's read only, a mask of
// read only (so the second user may in fact only read), others nothing.
const std::vector<std::uint8_t> SharedAcl = AclBytes(
    {{UserObj, 6, NoId}, {User, 6, 65534}, {GroupObj, 4, NoId}, {Mask, 4, NoId}, {Other, 0, NoId}});

// All rights to all, the second user named.
const std::vector<std::uint8_t> OpenAcl = AclBytes(
    {{UserObj, 7, NoId}, {User, 7, 65534}, {GroupObj, 7, NoId}, {Mask, 7, NoId}, {Other, 7, NoId}});

std::optional<std::vector<std::uint8_t>> Attribute(const fs::path& path, const char* name) {
    const ssize_t size = ::getxattr(path.c_str(), name, nullptr, 0);
    if (size < 0)
        return std::nullopt;
    std::vector<std::uint8_t> value(static_cast<std::size_t>(size));
    if (::getxattr(path.c_str(), name, value.data(), value.size()) != size)
        return std::nullopt;
    return value;
}

bool Set(const fs::path& path, const char* name, const std::vector<std::uint8_t>& value) {
    return ::setxattr(path.c_str(), name, value.data(), value.size(), 0) == 0;
}

struct stat StatOf(const fs::path& path) {
    struct stat s {};
    ::stat(path.c_str(), &s);
    return s;
}

// Plants an ACL and an attribute on path; what the filesystem refuses is reported.
std::string Plant(const fs::path& path) {
    std::string refused;
    if (!Set(path, AccessAcl, SharedAcl))
        refused += std::string(" ACL (") + std::strerror(errno) + ")";
    if (!Set(path, Note, {'m', 'i', 'n', 'e'}))
        refused += std::string(" user attribute (") + std::strerror(errno) + ")";
    return refused;
}

TEST_F(FileAttributesTest, ASaveKeepsAclEntriesAttributesAndMode) {
    const fs::path path = folder / "partie.vx3";
    Put(path, std::vector<std::uint8_t>(300, 1));
    ::chmod(path.c_str(), 0640);
    if (const std::string refused = Plant(path); !refused.empty())
        GTEST_SKIP() << "the filesystem of " << folder << " refuses" << refused;
    const mode_t mode = StatOf(path).st_mode;

    // A folder whose default ACL would give a new file other entries.
    ASSERT_TRUE(Set(folder, DefaultAcl, OpenAcl));

    ASSERT_FALSE(Save(path));
    EXPECT_EQ(Contents(path), record);
    EXPECT_EQ(Attribute(path, AccessAcl), SharedAcl);
    EXPECT_EQ(Attribute(path, Note), (std::vector<std::uint8_t>{'m', 'i', 'n', 'e'}));
    EXPECT_EQ(StatOf(path).st_mode, mode) << std::oct << StatOf(path).st_mode;
    EXPECT_EQ(FilesInFolder(), 1u);

    // A new file gets the folder's defaults, as any program's would.
    ASSERT_FALSE(Save(folder / "nouvelle.vx3"));
    EXPECT_TRUE(Attribute(folder / "nouvelle.vx3", AccessAcl).has_value());
}

// A file without an ACL gets none from the folder's defaults.
TEST_F(FileAttributesTest, AFileWithoutAclGetsNone) {
    const fs::path path = folder / "partie.vx3";
    Put(path, std::vector<std::uint8_t>(300, 1));
    ::chmod(path.c_str(), 0600);
    if (!Set(folder, DefaultAcl, OpenAcl))
        GTEST_SKIP() << "the filesystem of " << folder << " refuses ACLs: " << std::strerror(errno);
    ASSERT_FALSE(Save(path));
    EXPECT_FALSE(Attribute(path, AccessAcl).has_value());
    EXPECT_EQ(StatOf(path).st_mode & 07777, 0600u);
}

// Where an attribute cannot be given to a new file, the file is written in place instead:
// it keeps them all, and its inode.
TEST_F(FileAttributesTest, AttributesThatCannotBeCopiedKeepTheFile) {
    const fs::path path = folder / "partie.vx3";
    Put(path, std::vector<std::uint8_t>(300, 1));
    if (const std::string refused = Plant(path); !refused.empty())
        GTEST_SKIP() << "the filesystem of " << folder << " refuses" << refused;
    const ino_t inode = StatOf(path).st_ino;
    FaultySystemCalls calls;
    calls.setAttributeError = EPERM;
    file.SetSystemCalls(calls);
    ASSERT_FALSE(Save(path));
    EXPECT_EQ(Contents(path), record);
    EXPECT_EQ(StatOf(path).st_ino, inode);
    EXPECT_EQ(Attribute(path, AccessAcl), SharedAcl);
    EXPECT_EQ(FilesInFolder(), 1u);
}

// A new file gets the mode and ACL that open gives any program's new file in that folder,
// under that umask: the reference is a file the test makes itself beside it.
TEST_F(FileAttributesTest, ANewFileGetsTheModeAnyProgramsNewFileGets) {
    const std::vector<std::uint8_t> withMask = AclBytes({{UserObj, 6, NoId},
                                                         {User, 6, 65534},
                                                         {GroupObj, 4, NoId},
                                                         {Mask, 6, NoId},
                                                         {Other, 0, NoId}});
    const struct {
        const char* name;
        mode_t umask;
        bool acl;
    } cases[] = {{"umask 022", 022, false},
                 {"umask 077", 077, false},
                 {"umask 002", 002, false},
                 {"default ACL, umask 022", 022, true},
                 {"default ACL, umask 077", 077, true}};
    for (const auto& c : cases) {
        const fs::path sub = folder / c.name;
        fs::create_directory(sub);
        if (c.acl && !Set(sub, DefaultAcl, withMask))
            GTEST_SKIP() << "the filesystem of " << folder << " refuses ACLs";
        const mode_t before = ::umask(c.umask);
        const int fd = ::open((sub / "touched").c_str(), O_WRONLY | O_CREAT | O_EXCL, 0666);
        const TStorageError saved = Save(sub / "nouvelle.vx3");
        ::umask(before);
        ASSERT_GE(fd, 0);
        ::close(fd);
        ASSERT_FALSE(saved) << c.name;
        EXPECT_EQ(StatOf(sub / "nouvelle.vx3").st_mode, StatOf(sub / "touched").st_mode)
            << c.name << ": " << std::oct << StatOf(sub / "nouvelle.vx3").st_mode;
        EXPECT_EQ(Attribute(sub / "nouvelle.vx3", AccessAcl), Attribute(sub / "touched", AccessAcl))
            << c.name;
    }
}

} // namespace

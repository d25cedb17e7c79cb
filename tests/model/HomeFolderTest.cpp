// SPDX-FileCopyrightText: 2026 VOLTRIX developers
// SPDX-License-Identifier: MIT
#include "model/HomeFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace {

// Runs HomeFolder with HOME set to each value of a table, or unset, and puts the old state back
// before checking. A path that starts with a slash comes back as it is; a relative, empty or unset
// one gives the root.
struct HomeCase {
    const char* name;
    const char* home; // nullptr: unset
    const char* folder;
};

class HomeFolderCase : public ::testing::TestWithParam<HomeCase> {};

TEST_P(HomeFolderCase, AnAbsoluteHomeElseTheRoot) {
    const char* old = std::getenv("HOME");
    // Copied because setenv and unsetenv may invalidate the pointer from getenv; old itself then
    // only tells whether HOME was set.
    const std::string kept = old ? old : "";
    const auto set = [](const char* value) {
        if (value)
            ::setenv("HOME", value, 1);
        else
            ::unsetenv("HOME");
    };
    set(GetParam().home);
    const std::string folder = HomeFolder();
    set(old ? kept.c_str() : nullptr);
    EXPECT_EQ(folder, GetParam().folder);
}

const HomeCase HomeCases[] = {
    {"absolute", "/home/p", "/home/p"},
    {"relative", "home/p", "/"},
    {"empty", "", "/"},
    {"unset", nullptr, "/"},
};

INSTANTIATE_TEST_SUITE_P(Homes, HomeFolderCase, ::testing::ValuesIn(HomeCases),
                         [](const auto& test) { return std::string(test.param.name); });

} // namespace

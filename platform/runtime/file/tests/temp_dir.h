// A fresh folder per test, removed afterwards, with helpers to write and read whole files in it.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "platform/runtime/value/string.h"

namespace rt::testing {

// A derived fixture that overrides SetUp must call this one before using the helpers, as dir_ is
// empty until then.
class TempDirTest : public ::testing::Test {
protected:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        // Suite, test name and process id together keep tests that run in parallel out of each
        // other's folders.
        dir_ = std::filesystem::temp_directory_path() / ("plandesk_" + std::string(info->test_suite_name()) + "_" +
                                                         info->name() + "_" + std::to_string(::getpid()));
        // An earlier run that crashed may have left a folder under the same name, as process ids
        // are reused.
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_);
    }
    void TearDown() override { std::filesystem::remove_all(dir_); }

    std::string native(const std::string& name) const { return (dir_ / name).string(); }
    String path(const std::string& name) const { return String::from_utf8(native(name)); }
    // Creates missing parent folders first, so a name such as "res/rule.bmp" needs no preparation.
    void put(const std::string& name, const std::string& bytes) const {
        std::filesystem::create_directories((dir_ / name).parent_path());
        // The unnamed stream is closed at the end of the statement, so the bytes can be read
        // straight afterwards.
        std::ofstream(native(name), std::ios::binary) << bytes;
    }
    // A file that cannot be opened gives an empty string, the same as an empty file.
    std::string get(const std::string& name) const {
        std::ifstream in(native(name), std::ios::binary);
        return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    }

    std::filesystem::path dir_;
};

}  // namespace rt::testing

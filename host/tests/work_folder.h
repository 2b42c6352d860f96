// A test fixture that runs each test inside a fresh folder of its own: the host looks for host.ini,
// settings.ini and the demo database in the working directory.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include <unistd.h>

class WorkFolderTest : public ::testing::Test {
protected:
    explicit WorkFolderTest(const std::string& prefix)
        : dir_(std::filesystem::temp_directory_path() /
               (prefix + "_" + std::to_string(::getpid()) + "_" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name())) {}

    void SetUp() override {
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_);
        previous_ = std::filesystem::current_path();
        std::filesystem::current_path(dir_);
    }
    void TearDown() override {
        std::filesystem::current_path(previous_);
        std::filesystem::remove_all(dir_);
    }

    const std::filesystem::path dir_;

private:
    std::filesystem::path previous_;
};

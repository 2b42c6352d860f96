#include "host/host_app.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

class HostTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = std::filesystem::temp_directory_path() /
               (std::string("host_test_") + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(dir_);
    }
    void TearDown() override { std::filesystem::remove_all(dir_); }
    std::filesystem::path ini(const std::string& libraries) {
        auto p = dir_ / "host.ini";
        std::ofstream(p) << "[host]\nlibraries=" << libraries << "\n";
        return p;
    }
    int run(const std::vector<std::string>& args) {
        out_.str(""); err_.str("");
        return host::host_main(args, HOST_BIN_DIR, out_, err_);
    }
    std::filesystem::path dir_;
    std::ostringstream out_, err_;
};

TEST_F(HostTest, ListShowsEveryLibraryOfTheList) {
    ASSERT_EQ(run({"--ini", ini("plandesk; kest_public;service").string(), "list"}), host::kSuccess) << err_.str();
    for (const char* lib : {"plandesk:", "kest_public:", "service:"})
        EXPECT_NE(out_.str().find(lib), std::string::npos) << out_.str();
}

TEST_F(HostTest, LoadErrorsNameWhatFailed) {
    EXPECT_EQ(run({"--ini", ini("plandesk;no_such_lib").string(), "list"}), host::kLoadOrUsageError);
    EXPECT_NE(err_.str().find("no_such_lib"), std::string::npos) << err_.str();

    EXPECT_EQ(run({"--ini", ini("host_testlib;host_testlib_dup").string(), "list"}), host::kLoadOrUsageError);
    EXPECT_NE(err_.str().find("f_test_add"), std::string::npos) << err_.str();
    EXPECT_NE(err_.str().find("host_testlib_dup"), std::string::npos) << err_.str();

    EXPECT_EQ(run({"--ini", ini("host_testlib;host_testlib").string(), "list"}), host::kLoadOrUsageError);
    EXPECT_NE(err_.str().find("listed twice"), std::string::npos) << err_.str();

    EXPECT_EQ(run({"--ini", (dir_ / "missing.ini").string(), "list"}), host::kLoadOrUsageError);
    EXPECT_EQ(run({"--ini"}), host::kLoadOrUsageError);
}

}  // namespace

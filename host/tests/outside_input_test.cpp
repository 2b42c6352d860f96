// Input from outside the host: an endless or huge script under a memory limit ends with a reason, and
// long outside values are quoted in messages as short excerpts.
#include "host/tests/work_folder.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include <sys/wait.h>

#include "host/host_app.h"

namespace {

class HostOutsideInput : public WorkFolderTest {
protected:
    HostOutsideInput() : WorkFolderTest("host_outside") {}
    void SetUp() override {
        WorkFolderTest::SetUp();
        std::ofstream(dir_ / "host.ini") << "[host]\nlibraries=plandesk\n";
    }
    int run(const std::vector<std::string>& args) {
        out_.str("");
        err_.str("");
        return host::host_main(args, HOST_BIN_DIR, out_, err_);
    }
    /// Runs the host binary under a limit of its address space; answers the exit code and the error output.
    int run_limited(const std::string& arguments, std::string& error) {
        const std::string command = "ulimit -v 1500000; exec '" + std::string(HOST_BIN_DIR) + "/host' --ini host.ini " +
                                    arguments + " 2>errors.txt >/dev/null";
        const int status = std::system(("sh -c \"" + command + "\"").c_str());
        std::ifstream in(dir_ / "errors.txt");
        error.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    }
    std::ostringstream out_, err_;
};

// The bound on a script's size holds before anything runs; a script that cannot be held in memory is refused
// with a reason, never an abort.
TEST_F(HostOutsideInput, EndlessOrHugeScriptEndsWithAReasonUnderAMemoryLimit) {
#if defined(HOST_SANITIZED)
    GTEST_SKIP() << "the sanitizers' shadow memory does not fit an address-space limit";
#else
    ASSERT_EQ(run({"demo"}), host::kSuccess) << err_.str();
    std::string error;
    EXPECT_EQ(run_limited("designer sales_bill --headless --script /dev/zero", error), host::kLoadOrUsageError);
    EXPECT_NE(error.find("/dev/zero: the script is larger than 64 MiB"), std::string::npos) << error;
    {
        std::ofstream big(dir_ / "big.script");
        const std::string lines(1 << 20, '\n');
        for (int i = 0; i < 64; ++i) big << lines;
        big << "wait\n";
    }
    EXPECT_EQ(run_limited("designer sales_bill --headless --script big.script", error), host::kLoadOrUsageError);
    EXPECT_NE(error.find("big.script: the script is larger than 64 MiB"), std::string::npos) << error;
    {
        std::ofstream many(dir_ / "many.script");
        std::string lines;
        for (int i = 0; i < 1 << 18; ++i) lines += "wait\n";
        for (int i = 0; i < 48; ++i) many << lines;
    }
    EXPECT_EQ(run_limited("designer sales_bill --headless --script many.script", error), host::kLoadOrUsageError);
    EXPECT_NE(error.find("many.script: the script is too large to be held in memory"), std::string::npos) << error;
#endif
}

// The ini file is read whole, so a device, a pipe or a huge file is refused before it is read.
TEST_F(HostOutsideInput, IniThatIsNoRegularFileOrTooLargeIsRefused) {
    EXPECT_EQ(run({"--ini", "/dev/zero", "list"}), host::kLoadOrUsageError);
    EXPECT_NE(err_.str().find("the ini file /dev/zero cannot be read: it is not a regular file"), std::string::npos)
        << err_.str();
    std::filesystem::resize_file(dir_ / "host.ini", (std::uintmax_t{16} << 20) + 1);
    EXPECT_EQ(run({"list"}), host::kLoadOrUsageError);
    EXPECT_NE(err_.str().find("cannot be read: it is larger than 16 MiB"), std::string::npos) << err_.str();
}

TEST_F(HostOutsideInput, LongIniValuesAreQuotedAsExcerpts) {
    const std::string huge(100000, 'x');
    std::ofstream(dir_ / "host.ini") << "[host]\nlibraries=plandesk\n[database]\nDBMS=SQLite\nDataBase=/no/such/"
                                     << huge << "\n";
    EXPECT_EQ(run({"demo"}), host::kLoadOrUsageError);
    EXPECT_NE(err_.str().find("…"), std::string::npos) << err_.str().substr(0, 2000);
    EXPECT_LT(err_.str().size(), 2000u);

    std::ofstream(dir_ / "host.ini") << "[host]\nlibraries=plandesk\n";
    std::ofstream(dir_ / "settings.ini") << "[db]\npassword_shift=" << huge << "\n";
    EXPECT_EQ(run({"list"}), host::kSuccess);
    EXPECT_NE(err_.str().find("warning: settings.ini: [db] password_shift: cannot use \"" + std::string(200, 'x') +
                              "…\""),
              std::string::npos)
        << err_.str().substr(0, 2000);
    EXPECT_LT(err_.str().size(), 1000u);
}

}  // namespace

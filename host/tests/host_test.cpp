/*
 * Runs host_main inside the test process on ini files written for each test, and judges it by the
 * exit code and the two captured streams. One fixture owns a temporary folder and clears the
 * streams before each run, so assertions see the latest run alone. The second fixture builds on it
 * and puts its words behind the call command, with the test library loaded. Between them the tests
 * cover how libraries and ini files are loaded, and how a function's arguments, results and errors
 * pass through the command line.
 */
#include "host/host_app.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include <unistd.h>

namespace {

class HostTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process number keeps test processes running side by side out of each other's
        // folders, and the test name separates the tests within one process.
        dir_ =
            std::filesystem::temp_directory_path() / ("host_test_" + std::to_string(::getpid()) + "_" +
                                                      ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(dir_);
    }
    // Deleting a file takes permission on its folder, not on the file, so this also removes an ini
    // file that a test has locked.
    void TearDown() override { std::filesystem::remove_all(dir_); }
    // Each call overwrites the same host.ini, so a path returned earlier then leads to the newer
    // content. The stream is closed before the path is returned.
    std::filesystem::path ini(const std::string& libraries) {
        auto p = dir_ / "host.ini";
        std::ofstream(p) << "[host]\nlibraries=" << libraries << "\n";
        return p;
    }
    int run(const std::vector<std::string>& args) {
        out_.str("");
        err_.str("");
        return host::host_main(args, HOST_BIN_DIR, out_, err_);
    }
    std::filesystem::path dir_;
    std::ostringstream out_, err_;
};

TEST_F(HostTest, ListShowsEveryLibraryOfTheList) {
    // The blank after the first semicolon is deliberate: spaces around a library name must not
    // become part of it.
    ASSERT_EQ(run({"--ini", ini("plandesk; kest_public;service").string(), "list"}), host::kSuccess) << err_.str();
    for (const char* lib : {"plandesk:", "kest_public:", "service:"})
        EXPECT_NE(out_.str().find(lib), std::string::npos) << out_.str();
}

TEST_F(HostTest, LoadErrorsNameWhatFailed) {
    EXPECT_EQ(run({"--ini", ini("plandesk;no_such_lib").string(), "list"}), host::kLoadOrUsageError);
    EXPECT_NE(err_.str().find("no_such_lib"), std::string::npos) << err_.str();

    // Both libraries bring a function f_test_add. The message has to name the function and the
    // library that repeats it, or the reader of a long list could not tell which entry to take
    // out.
    EXPECT_EQ(run({"--ini", ini("host_testlib;host_testlib_dup").string(), "list"}), host::kLoadOrUsageError);
    EXPECT_NE(err_.str().find("f_test_add"), std::string::npos) << err_.str();
    EXPECT_NE(err_.str().find("host_testlib_dup"), std::string::npos) << err_.str();

    // Listing one library twice has a message of its own, not the one about a repeated function.
    EXPECT_EQ(run({"--ini", ini("host_testlib;host_testlib").string(), "list"}), host::kLoadOrUsageError);
    EXPECT_NE(err_.str().find("listed twice"), std::string::npos) << err_.str();

    // The option stands last, without its file name.
    EXPECT_EQ(run({"--ini"}), host::kLoadOrUsageError);
}

TEST_F(HostTest, IniThatCannotBeReadIsNamedWithTheReason) {
    const auto missing = (dir_ / "missing.ini").string();
    EXPECT_EQ(run({"--ini", missing, "list"}), host::kLoadOrUsageError);
    EXPECT_EQ(err_.str(), "the ini file " + missing + " does not exist\n");
    EXPECT_EQ(run({"--ini", dir_.string(), "list"}), host::kLoadOrUsageError);
    EXPECT_NE(err_.str().find(dir_.string() + " cannot be read: it is a directory"), std::string::npos) << err_.str();
    const auto locked = ini("host_testlib");
    // The file still exists and is a regular file, so the two reasons tested above do not apply
    // and the system's own refusal has to be reported.
    std::filesystem::permissions(locked, std::filesystem::perms::none);
    if (::geteuid() != 0) {  // root reads every file
        EXPECT_EQ(run({"--ini", locked.string(), "list"}), host::kLoadOrUsageError);
        EXPECT_NE(err_.str().find(locked.string() + " cannot be read: Permission denied"), std::string::npos)
            << err_.str();
    }
    // run() clears the streams, so this looks at the last run made: the locked file, or the
    // directory when the test runs as root.
    EXPECT_TRUE(out_.str().empty()) << out_.str();
}

TEST_F(HostTest, IniHoldingPasswordsWarnsOnceWhileOthersMayReadIt) {
    struct Case {
        std::string database;
        std::filesystem::perms mode;
        bool warned;
    };
    using std::filesystem::perms;
    const perms shared = perms::owner_read | perms::owner_write | perms::group_read | perms::others_read;
    const perms group = perms::owner_read | perms::owner_write | perms::group_read;
    const perms own = perms::owner_read | perms::owner_write;
    // The first three rows hold a password in each of the three places it can stand, and reading
    // by the group alone is enough for a warning. The last two show that both conditions are
    // needed: a password in a file for the owner only, and a file open to all whose password
    // entries are empty.
    const Case cases[] = {
        {"DbPass=abc\n", shared, true},
        {"LogPass=abc\n", group, true},
        {"DBParm=sslmode='require' Password='x'\n", shared, true},
        {"DbPass=abc\nLogPass=def\n", own, false},
        {"DbPass=\nLogPass=\nDBParm=sslmode='require'\n", shared, false},
    };
    for (const auto& c : cases) {
        const auto file = dir_ / "host.ini";
        std::ofstream(file) << "[host]\nlibraries=host_testlib\n[database]\n" << c.database;
        // Rewriting an existing file keeps its old mode, so the mode is set again in each round.
        // All the modes let the owner write, which the next round needs.
        std::filesystem::permissions(file, c.mode);
        ASSERT_EQ(run({"--ini", file.string(), "list"}), host::kSuccess) << err_.str();
        const std::string err = err_.str();
        const auto first = err.find("holds database passwords and other users may read it");
        EXPECT_EQ(first != std::string::npos, c.warned) << c.database << err;
        if (c.warned) {
            // The search starts one character behind the first hit, so it finds a second warning
            // if there is one.
            EXPECT_EQ(err.find("holds database passwords", first + 1), std::string::npos) << "warned once: " << err;
            EXPECT_NE(err.find("chmod 600"), std::string::npos) << err;
        }
        EXPECT_EQ(err.find("abc"), std::string::npos) << "no password in the warning: " << err;
    }
}

}  // namespace

namespace {

class HostCall : public HostTest {
protected:
    // An empty word list is allowed and leaves call without a function name, which one of the
    // usage tests relies on.
    int call(const std::vector<std::string>& words) {
        std::vector<std::string> args{"--ini", ini("host_testlib").string(), "call"};
        args.insert(args.end(), words.begin(), words.end());
        return run(args);
    }
};

TEST_F(HostCall, ConvertsArgumentsToTheDeclaredTypesAndPrintsTheResult) {
    struct Case {
        std::vector<std::string> words;
        std::string out;
    };
    // The function's integer has 16 bits: 32767 + 1 is 32768, which wraps to -32768. "2.9" becomes
    // 2, so -32768 + 2 gives -32766. The rows in capitals show that function names and truth
    // values are read without regard to case.
    const Case cases[] = {
        {{"f_test_add", "2", "40"}, "42\n"},           {{"F_TEST_ADD", "32767", "1"}, "-32768\n"},  // integers wrap
        {{"f_test_add", "-32768", "2.9"}, "-32766\n"},  // the range's end; a fraction is cut off
        {{"f_test_concat", "汉", "字"}, "汉字\n"},     {{"f_test_not", "TRUE"}, "false\n"},
        {{"f_test_kind", "12"}, "integer\n"},  // the first overload the texts fit
        {{"f_test_kind", "abc"}, "string\n"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(call(c.words), host::kSuccess) << c.words[0] << ": " << err_.str();
        EXPECT_EQ(out_.str(), c.out) << c.words[0];
    }
}

TEST_F(HostCall, PrintsByReferenceValuesAfterTheResult) {
    ASSERT_EQ(call({"f_test_token", "ab;cd;ef", ";"}), host::kSuccess) << err_.str();
    // The function returns "ab" and leaves the rest, "cd;ef", in its first argument. The separator
    // is not printed, as it is not passed by reference.
    EXPECT_EQ(out_.str(), "ab\ncd;ef\n");
}

TEST_F(HostCall, UsageErrorsNameTheFunction) {
    EXPECT_EQ(call({"f_nowhere", "1"}), host::kLoadOrUsageError);
    EXPECT_NE(err_.str().find("f_nowhere"), std::string::npos) << err_.str();
    EXPECT_EQ(call({"f_test_add", "1"}), host::kLoadOrUsageError);  // too few
    // The signature in the message tells the caller which types and how many arguments are
    // expected.
    EXPECT_NE(err_.str().find("f_test_add(integer, integer)"), std::string::npos) << err_.str();
    EXPECT_EQ(call({"f_test_add", "x", "1"}), host::kLoadOrUsageError);  // not a number
    EXPECT_EQ(call({"f_test_not", "yes"}), host::kLoadOrUsageError);
    EXPECT_EQ(call({}), host::kLoadOrUsageError);
    EXPECT_EQ(call({"u_nowhere.f_test_add", "1", "2"}), host::kLoadOrUsageError);
    EXPECT_NE(err_.str().find("no class named u_nowhere"), std::string::npos) << err_.str();
    // Here the class exists and the function in it does not, so the message differs from the one
    // for an unknown class.
    EXPECT_EQ(call({"u_test_poster.uf_nowhere"}), host::kLoadOrUsageError);
    EXPECT_NE(err_.str().find("fit no function u_test_poster.uf_nowhere"), std::string::npos) << err_.str();
    EXPECT_TRUE(out_.str().empty());
}

TEST_F(HostCall, NumberOutsideTheParameterTypeIsAnArgumentErrorNamingIt) {
    struct Case {
        std::vector<std::string> words;
        std::string complaint;
    };
    // Arguments are checked against the range before the call, whereas a result may wrap. 70000 is
    // refused instead of turning into 70000 - 65536 = 4464, and -32769 lies one below the lowest
    // value. The twenty nines are too large for 64 bits and 1e400 for a double, yet both must be
    // reported as out of range, not as text that is no number.
    const Case cases[] = {
        {{"f_test_add", "1", "99999999999999999999"},
         "argument 2 \"99999999999999999999\" lies outside the range of integer"},
        {{"f_test_add", "70000", "0"}, "argument 1 \"70000\" lies outside the range of integer"},
        {{"f_test_add", "-32769", "0"}, "argument 1 \"-32769\" lies outside the range of integer"},
        {{"f_test_add", "1e400", "0"}, "argument 1 \"1e400\" lies outside the range of integer"},
        {{"f_test_add", "1", "x"}, "argument 2 \"x\" is not a number"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(call(c.words), host::kLoadOrUsageError) << c.words[1];
        EXPECT_NE(err_.str().find(c.complaint), std::string::npos) << err_.str();
        EXPECT_TRUE(out_.str().empty()) << out_.str();
    }
}

TEST_F(HostCall, ScriptErrorsExitWithOneAndAreReported) {
    // The function was found and ran, so this is kScriptError and not a usage error. Its argument
    // 77 comes back as the error number, and no result is printed.
    EXPECT_EQ(call({"f_test_fail", "77"}), host::kScriptError);
    EXPECT_NE(err_.str().find("script error 77"), std::string::npos) << err_.str();
    EXPECT_TRUE(out_.str().empty());
}

TEST_F(HostCall, PostedEventsRunBeforeTheHostExits) {
    // The call itself succeeds and prints its 1; the posted event fails afterwards. The exit code
    // takes in that later error, so the queue has to be emptied before host_main decides on its
    // return value.
    EXPECT_EQ(call({"f_test_post"}), host::kScriptError);
    EXPECT_EQ(out_.str(), "1\n");
    EXPECT_NE(err_.str().find("u_test_poster.ue_later"), std::string::npos) << err_.str();
}

}  // namespace

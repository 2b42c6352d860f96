// The helpers as the host reaches them: plandesk loaded by name and its global functions called by name.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <vector>

#include "platform/db/transaction.h"
#include "platform/runtime/object/library.h"
#include "platform/runtime/object/registry.h"
#include "platform/runtime/object/runtime.h"
#include "platform/runtime/object/script_error.h"

namespace {

// Calls the shared helpers through the runtime's name lookup instead of linking to them, which
// also exercises their registration and the conversion of arguments. Each test starts with a
// freshly loaded library and a registry installed in its own runtime scope. Arguments travel in a
// vector of values, and a by-reference parameter is checked by reading its element after the call.
class CallsByName : public ::testing::Test {
protected:
    void SetUp() override {
        // A failed load is a fatal failure in SetUp, so the test body does not run against an
        // empty registry.
        ASSERT_EQ(libraries_.load(registry_, "plandesk", PLANDESK_BIN_DIR), "");
        scope_.runtime().set_registry(&registry_);
    }
    rt::Value call(const char16_t* name, std::vector<rt::Value>& args) { return rt::call_global(name, args); }

    // Members are destroyed in reverse order: the runtime scope goes first, then the registry it
    // points to, and last the libraries the registry was filled from. Keep this order.
    rt::LoadedLibraries libraries_;
    rt::Registry registry_;
    rt::Runtime::Scope scope_;
};

TEST_F(CallsByName, TextHelpersAnswerAndWriteBackTheList) {
    std::vector<rt::Value> replace{rt::Value(rt::String(u"a\"b\"")), rt::Value(rt::String(u"\"")),
                                   rt::Value(rt::String(u"'"))};
    // The name is written in capitals although it was registered in lower case, so this also
    // checks that lookup ignores case.
    EXPECT_EQ(call(u"F_SYS_REPLACE", replace).get<rt::String>().str(), u"a'b'");

    std::vector<rt::Value> token{rt::Value(rt::String(u"a\tb")), rt::Value(rt::String(u"\t"))};
    EXPECT_EQ(call(u"f_get_token", token).get<rt::String>().str(), u"a");
    EXPECT_EQ(token[0].get<rt::String>().str(), u"b");  // the list is passed by reference

    // The search starts at position 3, so the bracket at 4 is passed over and the one at 2 is
    // found.
    std::vector<rt::Value> rightpos{rt::Value(rt::String(u"a)b)")), rt::Value(rt::String(u")")),
                                    rt::Value(std::int32_t{3}), rt::Value(false)};
    EXPECT_EQ(call(u"f_string_rightpos", rightpos).get<std::int32_t>(), 2);

    // Position 2 puts the arrow before the second character: "a" stands in front of it and "bc"
    // after it.
    std::vector<rt::Value> err{rt::Value(rt::String(u"abc")), rt::Value(rt::String(u"Column 2: x"))};
    EXPECT_EQ(call(u"f_get_err", err).get<rt::String>().str(),
              u"系统未能充分理解你的操作,以致发生以下误差:a→bc...建议你重新操作或退出重新编辑.");
}

TEST_F(CallsByName, FileHelpersRoundTripThroughTheByReferenceBlob) {
    const auto path = std::filesystem::temp_directory_path() / ("records_calls_" + std::to_string(::getpid()));
    const rt::String name = rt::String::from_utf8(path.string());
    std::vector<rt::Value> write{rt::Value(rt::Blob("xyz", 3)), rt::Value(name)};
    EXPECT_TRUE(call(u"f_sys_blobto_file", write).get<bool>());
    // The empty blob is the slot that the read fills.
    std::vector<rt::Value> read{rt::Value(name), rt::Value(rt::Blob())};
    EXPECT_TRUE(call(u"f_sys_fileto_blob", read).get<bool>());
    EXPECT_EQ(read[1].get<rt::Blob>(), rt::Blob("xyz", 3));
    std::filesystem::remove(path);
}

TEST_F(CallsByName, ConnectionAndTableTestTakeTheTransactionByReference) {
    const auto dir = std::filesystem::temp_directory_path() / ("records_calls_db_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    std::ofstream(dir / "db.ini") << "[database]\nDBMS=SQLite\nDataBase=" << (dir / "d.sqlite").string() << "\n";
    auto sqlca = rt::create<db::Transaction>();
    // This value shares ownership of the transaction object, so it can still be passed after the
    // object has been destroyed for scripts.
    const rt::Value transaction(std::static_pointer_cast<rt::Object>(sqlca.shared()));

    std::vector<rt::Value> connect{transaction, rt::Value(rt::String::from_utf8((dir / "db.ini").string())),
                                   rt::Value(rt::String(u"database"))};
    ASSERT_TRUE(call(u"f_db_connect", connect).get<bool>()) << sqlca->SQLErrText().to_utf8();
    ASSERT_EQ(sqlca->execute("CREATE TABLE t_probe (a INTEGER)"), 0);
    std::vector<rt::Value> exists{rt::Value(rt::String(u"sql")), rt::Value(rt::String(u"t_probe")), transaction};
    EXPECT_TRUE(call(u"f_db_tableexist", exists).get<bool>());
    sqlca->disconnect();
    rt::destroy(sqlca);

    // The two texts name no real ini file or section. They don't matter, because dereferencing the
    // destroyed transaction raises the error before the file is looked at.
    std::vector<rt::Value> destroyed{transaction, rt::Value(rt::String(u"sql")), rt::Value(rt::String(u"t_probe"))};
    try {
        call(u"f_db_connect", destroyed);
        // Reached only when the call returns normally, which would otherwise let the test pass
        // without any error raised.
        ADD_FAILURE() << "expected the null-object script error";
    } catch (const rt::ScriptError& e) {
        EXPECT_EQ(e.code, rt::kErrorNullObject);
    }
    std::filesystem::remove_all(dir);
}

}  // namespace

// Password values found in DBParm and connection strings, and masked in shown texts.
#include <gtest/gtest.h>

#include "platform/db/secret_text.h"

namespace db {
namespace {

// Checks that password values are replaced by *** in shown texts and collected from connection
// settings. The cases cover quoted, unquoted, braced, nested and unterminated values, and
// `passage` shows that a key merely beginning with "pass" is left alone.
TEST(SecretText, PasswordValuesAreMaskedWhateverKeyOrQuotingCarriesThem) {
    struct Case {
        const char* in;
        const char* masked;
    } cases[] = {
        {"sslmode='require' password='ParmS3cret'", "sslmode='require' password=***"},
        {"PassWord = 'a,b''c', mode=ro", "PassWord = ***, mode=ro"},
        {"ConnectString='Server=h;PWD={x;y};Port=1'", "ConnectString='Server=h;PWD=***;Port=1'"},
        {"ConnectString='UID=u;Pwd=plain;'", "ConnectString='UID=u;Pwd=***;'"},
        {"password='unterminated", "password=***"},
        {"sslpassword=k1, LogPass=k2", "sslpassword=***, LogPass=***"},
        {"mode='ro', passage='kept'", "mode='ro', passage='kept'"},
    };
    for (const auto& c : cases) EXPECT_EQ(masked_parameters(c.in), c.masked) << c.in;
}

TEST(SecretText, ConnectionSecretsComeFromBothPasswordsAndEveryPasswordPair) {
    // The empty second password adds no entry, and the PWD value nested in ConnectString is found
    // without its braces.
    const auto secrets = connection_secrets("dbp", "", "password='S1', ConnectString='a=1;PWD={S2};'");
    EXPECT_EQ(secrets, (std::vector<std::string>{"dbp", "S1", "S2"}));
    // S12 must be replaced as a whole: replacing S1 first would leave "***2".
    EXPECT_EQ(without_secrets("login S1 failed: S12 and dbp", {"S1", "S12", "dbp"}), "login *** failed: *** and ***");
    EXPECT_EQ(without_secrets("nothing to hide", {}), "nothing to hide");
}

}  // namespace
}  // namespace db

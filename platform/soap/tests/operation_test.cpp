// Reading operation descriptors.
#include <gtest/gtest.h>

#include "platform/soap/operation.h"

namespace {

// Pins down how soap::parse_operation reads a descriptor: the operation name, bracketed directions
// with prefixed types, the result after "return", then its namespace and the SOAP action after "@"
// signs, and the wrapper and its namespace after "*" signs. One test checks the parsed fields, the
// other that malformed texts give an empty result.
TEST(SoapOperation, ReadsEveryPartOfADescriptor) {
    const auto op = soap::parse_operation(
        "InsertUser([in] s:string IID, [in] s:int SortID) return s:string InsertUserResult@urn:a/@urn:a/InsertUser"
        "*InsertUser*urn:b/");
    // Stops the test here on a refusal, since the lines below dereference the result.
    ASSERT_TRUE(op);
    EXPECT_EQ(op->name, "InsertUser");
    // The count must hold before the parameters are indexed.
    ASSERT_EQ(op->params.size(), 2u);
    EXPECT_EQ(op->params[0].direction, "in");
    EXPECT_EQ(op->params[0].prefix, "s");
    EXPECT_EQ(op->params[0].type, "string");
    EXPECT_EQ(op->params[0].element, "IID");
    EXPECT_EQ(op->params[1].type, "int");
    EXPECT_EQ(op->params[1].element, "SortID");
    EXPECT_EQ(op->result.type, "string");
    EXPECT_EQ(op->result.element, "InsertUserResult");
    // The result's namespace and the wrapper's differ in this descriptor, "urn:a/" against
    // "urn:b/", so mixing them up would fail.
    EXPECT_EQ(op->result_namespace, "urn:a/");
    EXPECT_EQ(op->soap_action, "urn:a/InsertUser");
    EXPECT_EQ(op->wrapper, "InsertUser");
    EXPECT_EQ(op->wrapper_namespace, "urn:b/");

    // Empty parentheses must give an empty list, not one blank parameter, and the colons and
    // slashes of a URL must not be taken for separators.
    const auto hello = soap::parse_operation(
        "HelloWorld() return s:string HelloWorldResult@http://t.org/@http://t.org/HelloWorld*HelloWorld*http://t.org/");
    ASSERT_TRUE(hello);
    EXPECT_TRUE(hello->params.empty());
    EXPECT_EQ(hello->soap_action, "http://t.org/HelloWorld");
    EXPECT_EQ(hello->wrapper_namespace, "http://t.org/");
}

TEST(SoapOperation, RefusesTextsThatAreNoDescriptor) {
    // The rows mostly stay close to a valid descriptor, so a refusal points at the noted defect:
    // "Hello World" fails for the space in the wrapper name.
    const char* cases[] = {
        "",
        "HelloWorld",                                                    // no parameter list
        "HelloWorld() return s:string R",                                // no namespaces
        "HelloWorld() return s:string R@urn:a@urn:aHelloWorld",          // no wrapper
        "HelloWorld() return s:string R@urn:a@urn:a*Hello World*urn:a",  // wrapper is no XML name
        "HelloWorld() yields s:string R@urn:a@urn:a*HelloWorld*urn:a",   // no "return"
        "Op([sideways] s:string A) return s:string R@n@a*Op*n",          // unknown direction
        "Op([in] string A) return s:string R@n@a*Op*n",                  // type without prefix
        "Op([in] s:string <A>) return s:string R@n@a*Op*n",              // element is no XML name
        "Op([in] s:string A,) return s:string R@n@a*Op*n",               // empty parameter
        "Op<x>() return s:string R@n@a*Op*n",                            // operation is no XML name
    };
    // Printing the descriptor names the row that was wrongly accepted, and EXPECT lets the
    // remaining rows run.
    for (const char* d : cases) EXPECT_FALSE(soap::parse_operation(d)) << d;
}

}  // namespace

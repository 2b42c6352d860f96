// Request envelopes built from an operation, and responses read for a result, a fault or a refusal.
#include <gtest/gtest.h>

#include "platform/runtime/object/script_error.h"
#include "platform/soap/envelope.h"
#include "platform/soap/soap_error.h"
#include "xml_view.h"

namespace {

using soap_test::elements_of;
using soap_test::ElementView;

const char* const kEnv = soap::kEnvelopeNamespace;
const std::string kNs = "urn:users/";

// The optional is dereferenced unchecked, so the descriptor must stay one that parse_operation
// accepts. Tests rely on its three parameters, string, int and string, in this order.
soap::Operation user_op() {
    return *soap::parse_operation(
        "Add([in] s:string Name, [in] s:int Count, [in] s:string Note) return s:string "
        "AddResult@urn:users/@urn:users/Add*Add*urn:users/");
}

const soap::PrefixTable kPrefixes{{"s", soap::kSchemaNamespace}, {"tns", kNs}};

TEST(SoapEnvelope, RequestHoldsTheWrapperWithQualifiedChildrenInOrder) {
    const std::string xml =
        soap::build_request(user_op(), kPrefixes, {rt::String(u"王五"), std::int32_t{-7}, rt::String(u"")});
    // Each row is namespace, name, depth from 0 and text. The empty Note is still sent as an
    // element of its own.
    const std::vector<ElementView> expected{
        {kEnv, "Envelope", 0, ""}, {kEnv, "Body", 1, ""},   {kNs, "Add", 2, ""},
        {kNs, "Name", 3, "王五"},  {kNs, "Count", 3, "-7"}, {kNs, "Note", 3, ""},
    };
    EXPECT_EQ(elements_of(xml), expected);
    EXPECT_EQ(xml.find("xsi:type"), std::string::npos);
}

TEST(SoapEnvelope, EveryTextArrivesAsSentWhateverItHolds) {
    // The text tries to end a CDATA section and its own element, and holds an already escaped
    // ampersand, which must arrive as those five characters. The carriage return tests more than
    // markup: an XML parser turns a raw one into a line feed, so it survives if it was sent as a
    // character reference.
    const std::u16string hostile = u"a<b>&c\"d'e]]></Name><x/>&amp;\t\r\n";
    const std::string xml =
        soap::build_request(user_op(), kPrefixes, {rt::String(hostile), std::int32_t{0}, rt::String(u"&")});
    const auto el = elements_of(xml);
    // Still six elements, so the <x/> inside the text did not become one.
    ASSERT_EQ(el.size(), 6u) << xml;
    EXPECT_EQ(el[3].text, "a<b>&c\"d'e]]></Name><x/>&amp;\t\r\n");
    EXPECT_EQ(el[5].text, "&");
}

TEST(SoapEnvelope, NullTextIsSentAsNilElement) {
    const std::string xml =
        soap::build_request(user_op(), kPrefixes, {rt::String::null(), std::int32_t{1}, rt::String(u"x")});
    pugi::xml_document doc;
    ASSERT_TRUE(doc.load_string(xml.c_str()));
    // The steps go from Envelope to Body, to the wrapper Add, and to its first child, Name.
    const pugi::xml_node name = doc.document_element().first_child().first_child().first_child();
    EXPECT_STREQ(name.attribute("xsi:nil").value(), "true");
    // The xsi prefix must be declared for xsi:nil to mean anything; the declaration is on the
    // envelope.
    EXPECT_STREQ(doc.document_element().attribute("xmlns:xsi").value(), soap::kSchemaInstanceNamespace);
}

TEST(SoapEnvelope, UnsendableArgumentsAreScriptErrors) {
    struct Case {
        std::vector<rt::Value> args;
        soap::PrefixTable prefixes;
        const char* says;
    };
    const Case cases[] = {
        {{rt::String(u"a"), std::int32_t{1}}, kPrefixes, "takes 3 arguments"},
        {{rt::String(u"a\x01"), std::int32_t{1}, rt::String(u"")}, kPrefixes, "cannot carry"},
        {{rt::String(std::u16string(1, char16_t(0xD800))), std::int32_t{1}, rt::String(u"")},
         kPrefixes,
         "cannot carry"},
        {{std::int32_t{5}, std::int32_t{1}, rt::String(u"")}, kPrefixes, "takes a string"},
        {{rt::String(u"a"), std::int32_t{1}, rt::String(u"")}, {{"s", "urn:other"}}, "is not XML Schema"},
    };
    for (const Case& c : cases) {
        try {
            soap::build_request(user_op(), c.prefixes, c.args);
            // Reached when build_request did not throw; the loop then goes on to the next row.
            ADD_FAILURE() << c.says;
        } catch (const rt::ScriptError& e) {
            EXPECT_EQ(e.code, soap::kErrorSoap);
            EXPECT_NE(e.text.to_utf8().find(c.says), std::string::npos) << e.text.to_utf8();
        }
    }
}

// The prefix can be varied because the reader must go by the namespace URI, not by the usual
// "soap".
std::string envelope(const std::string& body, const std::string& prefix = "soap") {
    return "<" + prefix + ":Envelope xmlns:" + prefix + "=\"" + kEnv + "\"><" + prefix + ":Body>" + body + "</" +
           prefix + ":Body></" + prefix + ":Envelope>";
}

TEST(SoapEnvelope, ResponseIsReadForResultFaultOrRefusal) {
    using Kind = soap::Reading::Kind;
    // With the envelope at depth 1 and the body at 2, the 100 wrappers fill depths 3 to 102 and
    // the result sits at 103, past the limit of 64.
    std::string deep = "<AddResult xmlns=\"urn:users/\">x</AddResult>";
    for (int i = 0; i < 100; ++i) deep = "<d>" + deep + "</d>";
    struct Case {
        const char* what;
        std::string body;
        Kind kind;
        std::string says;  // the result text, the fault text or a piece of the problem
    };
    // The result counts by its name and namespace, whatever element or prefix surrounds it, and an
    // empty element is a result with empty text, not a refusal. The document type row holds an
    // otherwise matching result, so the declaration itself must cause the refusal.
    const Case cases[] = {
        {"result in any wrapper", envelope("<R xmlns=\"urn:users/\"><AddResult>1 &amp; 2</AddResult></R>"),
         Kind::Result, "1 & 2"},
        {"prefixed result",
         envelope("<t:R xmlns:t=\"urn:users/\"><t:AddResult><![CDATA[<x>]]></t:AddResult></t:R>", "e"), Kind::Result,
         "<x>"},
        {"empty result", envelope("<AddResult xmlns=\"urn:users/\"/>"), Kind::Result, ""},
        {"fault",
         envelope("<soap:Fault><faultcode>soap:Client</faultcode><faultstring>bad id</faultstring></soap:Fault>"),
         Kind::Fault, "bad id"},
        {"result in another namespace", envelope("<AddResult xmlns=\"urn:other/\">1</AddResult>"), Kind::Unusable,
         "no AddResult element"},
        {"SOAP 1.2 envelope", "<e:Envelope xmlns:e=\"http://www.w3.org/2003/05/soap-envelope\"><e:Body/></e:Envelope>",
         Kind::Unusable, "not a SOAP 1.1 envelope"},
        {"no body", "<soap:Envelope xmlns:soap=\"" + std::string(kEnv) + "\"/>", Kind::Unusable, "no body"},
        {"not XML", "<soap:Envelope", Kind::Unusable, "not well-formed"},
        {"empty", "", Kind::Unusable, "not well-formed"},
        {"document type",
         "<!DOCTYPE soap:Envelope [<!ENTITY e SYSTEM \"file:///etc/passwd\">]>" +
             envelope("<AddResult xmlns=\"urn:users/\">&e;</AddResult>"),
         Kind::Unusable, "document type declaration"},
        {"nested too deep", envelope(deep), Kind::Unusable, "too deep"},
    };
    for (const Case& c : cases) {
        const soap::Reading r = soap::read_response(c.body, user_op());
        EXPECT_EQ(r.kind, c.kind) << c.what;
        // The kind selects which fields of the reading are compared; the problem is matched by a
        // piece, the other texts in full.
        if (c.kind == Kind::Result) {
            EXPECT_EQ(r.result.to_utf8(), c.says) << c.what;
        }
        if (c.kind == Kind::Fault) {
            EXPECT_EQ(r.fault_text, c.says);
            EXPECT_EQ(r.fault_code, "soap:Client");
        }
        if (c.kind == Kind::Unusable) {
            EXPECT_NE(r.problem.find(c.says), std::string::npos) << c.what << ": " << r.problem;
        }
    }
}

TEST(SoapEnvelope, ElementsNestUpToTheBoundAndNoDeeper) {
    // The envelope and the body are two levels; the result is the innermost element.
    for (const int depth : {soap::kMaxResponseDepth, soap::kMaxResponseDepth + 1, 200'000}) {
        std::string open;
        std::string close;
        // Starting at 3 accounts for the envelope and the body: for depth 64 the loop adds 61
        // wrappers at depths 3 to 63, and the result is at 64.
        for (int i = 3; i < depth; ++i) {
            open += "<d>";
            close += "</d>";
        }
        const std::string body = open + "<AddResult xmlns=\"urn:users/\">x</AddResult>" + close;
        const soap::Reading r = soap::read_response(envelope(body), user_op());
        if (depth <= soap::kMaxResponseDepth) {
            ASSERT_EQ(r.kind, soap::Reading::Kind::Result) << depth << ": " << r.problem;
            EXPECT_EQ(r.result.to_utf8(), "x");
        } else {
            EXPECT_EQ(r.kind, soap::Reading::Kind::Unusable) << depth;
            EXPECT_NE(r.problem.find("too deep"), std::string::npos) << r.problem;
        }
    }
}

TEST(SoapEnvelope, ByteOrderMarkDecidesTheEncoding) {
    // U+FEFF has to be the first character, so that its bytes open the body as the byte order
    // mark.
    const std::u16string text =
        std::u16string(u"\uFEFF<?xml version=\"1.0\" encoding=\"utf-16\"?>") +
        std::u16string(rt::String::from_utf8(envelope("<AddResult xmlns=\"urn:users/\">王</AddResult>")).view());
    std::string bytes;
    for (const char16_t c : text) {
        // The low byte goes first, which makes this little-endian UTF-16 and turns the mark into
        // FF FE.
        bytes += static_cast<char>(c & 0xFF);
        bytes += static_cast<char>(c >> 8);
    }
    // The charset given here contradicts the bytes on purpose: the mark must win over it.
    const soap::Reading r = soap::read_response(bytes, user_op(), "text/xml; charset=gbk");
    ASSERT_EQ(r.kind, soap::Reading::Kind::Result) << r.problem;
    EXPECT_EQ(r.result.to_utf8(), "王");
}

TEST(SoapEnvelope, NamesFromTheAnswerAreQuotedCutInTheReason) {
    // The name is over 10,000 bytes and starts with a three-byte character, so a cut has to
    // respect character boundaries.
    const std::string long_name = "名" + std::string(10'000, 'n');
    // The first body quotes the name as an element inside the result, the second as an unknown
    // encoding; both paths must shorten it.
    const std::string bodies[] = {
        envelope("<AddResult xmlns=\"urn:users/\"><" + long_name + "/></AddResult>"),
        "<?xml version=\"1.0\" encoding=\"" + long_name + "\"?>" + envelope(""),
    };
    for (const std::string& body : bodies) {
        const soap::Reading r = soap::read_response(body, user_op());
        EXPECT_EQ(r.kind, soap::Reading::Kind::Unusable);
        // The size is in bytes. A name cut to kShownCharacters takes at most 66 bytes here, 3 +
        // 63, plus three for the ellipsis, which leaves room for the rest of the sentence.
        EXPECT_LT(r.problem.size(), 200u) << r.problem.substr(0, 300);
        EXPECT_NE(r.problem.find("名nnn"), std::string::npos) << r.problem.substr(0, 300);
        EXPECT_NE(r.problem.find("…"), std::string::npos) << r.problem.substr(0, 300);
    }
}

TEST(SoapEnvelope, NilResultIsNull) {
    // The prefix is i, not xsi, so the nil mark has to be recognised by its namespace. The outcome
    // is a null string, distinct from the empty text that an unmarked empty element gives.
    const auto r = soap::read_response(
        envelope(
            "<AddResult xmlns=\"urn:users/\" xmlns:i=\"http://www.w3.org/2001/XMLSchema-instance\" i:nil=\"true\"/>"),
        user_op());
    ASSERT_EQ(r.kind, soap::Reading::Kind::Result);
    EXPECT_TRUE(r.result.is_null());
}

}  // namespace

// Assignments located in a Modify text as Modify reads them.
#include <gtest/gtest.h>

#include <string>

#include "platform/engine/syntax/assignment_text.h"

namespace {

TEST(AssignmentText, EachAssignmentIsFoundAsModifyReadsIt) {
    struct Case {
        const char16_t* text;
        const char16_t* key;
        const char16_t* value;  // nullptr when the key is not assigned
        const char16_t* rest;   // the text after the assignment
    };
    const Case cases[] = {
        {u"t_1.x=5 t_1.name=t_2 t_1.y=3 ", u"t_1.name", u"t_2", u" t_1.y=3 "},
        {u"t_1.text='t_1.name=q' t_1.name=n", u"t_1.name", u"n", u""},   // a look-alike in a quoted value
        {u"xt_1.name=q t_1.visible=\"1\" ", u"t_1.name", nullptr, u""},  // another object's key
        {u"T_1.Visible=0 ", u"t_1.visible", u"0", u" "},
        {u"t_1.name= t_1.x=5", u"t_1.name", u"", u" t_1.x=5"},
        {u"destroy t_9 create text(name=t_1 text=\"t_1.x=1\" ) t_1.x=2", u"t_1.x", u"2", u""},
        {u"t_1.color='0~tif(a>1,1,0)' t_1.y=9", u"t_1.y", u"9", u""},
        {u"t_1.x=1 t_1.y='open", u"t_1.x", u"1", u" t_1.y='open"},  // what reads before the fault stands
        {u"t_1.y='open t_1.x=1", u"t_1.x", nullptr, u""},
    };
    for (const Case& c : cases) {
        const std::u16string_view text = c.text;
        const auto assignments = dw::assignment_texts(text);
        const dw::AssignmentText* a = dw::find_assignment(assignments, c.key);
        ASSERT_EQ(a != nullptr, c.value != nullptr) << static_cast<int>(&c - cases);
        if (!a) continue;
        EXPECT_EQ(a->value.view(), std::u16string_view(c.value)) << static_cast<int>(&c - cases);
        EXPECT_EQ(text.substr(a->end), std::u16string_view(c.rest)) << static_cast<int>(&c - cases);
        EXPECT_LE(a->statement, a->start);
        EXPECT_LE(a->start, a->end);
    }
}

}  // namespace

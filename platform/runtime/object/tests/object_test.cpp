// Objects: create and destroy steps, ownership, references after destroy, identity, creation by name.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/runtime/object/class_def.h"
#include "platform/runtime/object/nonvisualobject.h"
#include "platform/runtime/object/runtime.h"
#include "platform/runtime/object/script_error.h"

namespace {

// One log shared by the handlers below and the tests. It lives until the program ends, so without
// the clearing in SetUp the expected sequences would also contain lines of earlier tests.
std::vector<std::string>& trace() {
    static std::vector<std::string> lines;
    return lines;
}

class u_part : public rt::Object {
    RT_CLASS(u_part, rt::Object)
    void constructor() { trace().push_back("part constructor"); }
    void destructor() { trace().push_back("part destructor"); }
};

class u_base : public rt::Object {
    RT_CLASS(u_base, rt::Object)
    rt::Ref<u_part> ip_first;
    void constructor() { trace().push_back("base constructor"); }
    void destructor() { trace().push_back("base destructor"); }
};

// Adds a second part to the one inherited from u_base, so a single create logs four lines: two
// from the parts, then one from each class of the object itself.
class u_derived : public u_base {
    RT_CLASS(u_derived, u_base)
    rt::Ref<u_part> ip_second;
    void constructor() { trace().push_back("derived constructor"); }
    void destructor() { trace().push_back("derived destructor"); }
};

class u_service : public rt::NonVisualObject {
    // The only handler throws every time, which lets a test look at an object whose constructor
    // event failed.
    RT_CLASS(u_service, rt::NonVisualObject)
    void constructor() { throw rt::ScriptError(rt::kErrorFailedCall, u"constructor failed"); }
};

RT_CLASS_TABLE(u_service) { return table.event(u"constructor", &u_service::constructor); }

RT_CLASS_TABLE(u_part) {
    return table.event(u"constructor", &u_part::constructor).event(u"destructor", &u_part::destructor);
}
// No handler assigns ip_first. Listing it with child() is what has it built with the object, put
// in children() and destroyed with its owner.
RT_CLASS_TABLE(u_base) {
    return table.event(u"constructor", &u_base::constructor)
        .event(u"destructor", &u_base::destructor)
        .child(&u_base::ip_first);
}
// Only the class's own handlers and member are listed. The inherited ones still take part, as the
// traces with "base constructor" and "base destructor" show.
RT_CLASS_TABLE(u_derived) {
    return table.event(u"constructor", &u_derived::constructor)
        .event(u"destructor", &u_derived::destructor)
        .child(&u_derived::ip_second);
}

class Objects : public ::testing::Test {
protected:
    void SetUp() override { trace().clear(); }
    rt::Runtime::Scope scope;
};

TEST_F(Objects, CreateStepBuildsMembersAncestorFirstThenRaisesConstructors) {
    auto o = rt::create<u_derived>();
    // Both parts come before either owner constructor, so even the base constructor runs when the
    // derived class's ip_second already exists.
    const std::vector<std::string> expected{"part constructor", "part constructor", "base constructor",
                                            "derived constructor"};
    EXPECT_EQ(trace(), expected);
    ASSERT_TRUE(rt::is_valid(o->ip_first));
    ASSERT_TRUE(rt::is_valid(o->ip_second));
    EXPECT_TRUE(o->ip_first->parent() == o);
    ASSERT_EQ(o->children().size(), 2u);
    // Children stand in creation order, the ancestor's member first.
    EXPECT_TRUE(o->children()[0] == o->ip_first);
    EXPECT_EQ(o->class_name().to_utf8(), "u_derived");
    // The class is declared in lower case, so this also shows that class names are compared
    // without regard to letter case.
    EXPECT_TRUE(o->is_kind_of(u"U_BASE"));
    EXPECT_FALSE(o->ip_first->is_kind_of(u"u_base"));
}

TEST_F(Objects, DestroyRaisesDestructorThenDestroysMembersAndInvalidatesEveryReference) {
    auto o = rt::create<u_derived>();
    // These two references are never reset. They show that destroy ends an object however many
    // references to it are still held.
    rt::Ref<u_part> part = o->ip_second;
    rt::Ref<rt::Object> same = o;
    // Drops the four constructor lines, leaving just what destroy logs.
    trace().clear();
    rt::destroy(o);
    // Destructors also run from the ancestor down, and both finish before either part's destructor
    // is raised.
    const std::vector<std::string> expected{"base destructor", "derived destructor", "part destructor",
                                            "part destructor"};
    EXPECT_EQ(trace(), expected);
    EXPECT_FALSE(rt::is_valid(o));
    EXPECT_FALSE(rt::is_valid(same));
    EXPECT_FALSE(rt::is_valid(part));
    rt::destroy(o);  // a second destroy does nothing
    EXPECT_EQ(trace().size(), expected.size());
}

TEST_F(Objects, NullAndDestroyedReferencesRaiseTheNullObjectError) {
    rt::Ref<u_part> none;
    EXPECT_FALSE(rt::is_valid(none));
    auto p = rt::create<u_part>();
    rt::destroy(p);
    // One reference never had an object and the other has lost its object. Using either must raise
    // the same error code, so scripts need not tell them apart.
    for (const auto& r : {none, p}) {
        try {
            (void)r->class_name();
            FAIL() << "expected a script error";
        } catch (const rt::ScriptError& e) {
            EXPECT_EQ(e.code, rt::kErrorNullObject);
        }
    }
}

TEST_F(Objects, OwnedObjectDestroyedOnItsOwnLeavesTheOwnersList) {
    auto owner = rt::create<u_part>();
    // Passing an owner puts the new object in that owner's children.
    auto a = rt::create<u_part>(owner.get());
    auto b = rt::create<u_part>(owner.get());
    rt::destroy(a);
    // The entry of a is removed rather than left as a dead slot, so b moves from index 1 to index
    // 0.
    ASSERT_EQ(owner->children().size(), 1u);
    EXPECT_TRUE(owner->children()[0] == b);
    rt::destroy(owner);
    // b was never destroyed directly and is still referenced here; it goes because its owner did.
    EXPECT_FALSE(rt::is_valid(b));
}

TEST_F(Objects, ScriptCreatedObjectIsDestroyedWhenItsLastReferenceGoes) {
    {
        auto popup = rt::create<u_part>();
        auto copy = popup;
        // The copy still holds the object, so the last line logged stays the constructor's until
        // the block ends and copy goes too.
        popup.reset();
        EXPECT_TRUE(trace().back() == "part constructor");
    }
    EXPECT_EQ(trace().back(), "part destructor");
}

TEST_F(Objects, IdentityComparesObjectsNotClasses) {
    auto a = rt::create<u_part>();
    auto b = rt::create<u_part>();
    rt::Ref<rt::Object> a_again = a;
    EXPECT_TRUE(a == a_again);
    EXPECT_FALSE(a == b);
    EXPECT_TRUE(rt::Ref<u_part>() == nullptr);
    EXPECT_TRUE(rt::ref_of(a.get()) == a);
    // A cast to a class the object does not descend from answers null instead of raising an error.
    EXPECT_TRUE(rt::ref_cast<u_base>(a_again) == nullptr);
}

TEST_F(Objects, UserObjectDescendsFromItsRuntimeBaseAndOutlivesAFailingConstructor) {
    std::vector<rt::ErrorReport> errors;
    // The hook has to be in place before create, because the constructor throws during that call
    // and the error arrives here instead of leaving create.
    scope.runtime().set_error_hook([&](const rt::ErrorReport& r) { errors.push_back(r); });
    auto s = rt::create<u_service>();
    ASSERT_TRUE(rt::is_valid(s));
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].event_name.to_utf8(), "constructor");
    EXPECT_TRUE(s->is_kind_of(u"nonvisualobject"));
    EXPECT_TRUE(s->class_def().is_kind_of(rt::Object::static_class()));
    EXPECT_EQ(s->class_def().ancestor()->name().to_utf8(), "nonvisualobject");
}

TEST_F(Objects, CreateByNameUsesTheRegistry) {
    rt::Registry registry;
    registry.begin_library("test");
    registry.add_class(rt::class_info<u_derived>());
    scope.runtime().set_registry(&registry);
    // The name differs in letter case from the registered one and is still found, while the
    // unknown name below gives null and no error.
    auto o = rt::create(u"U_Derived");
    ASSERT_TRUE(rt::is_valid(o));
    EXPECT_EQ(o->class_name().to_utf8(), "u_derived");
    EXPECT_TRUE(rt::create(u"u_missing") == nullptr);
}

}  // namespace

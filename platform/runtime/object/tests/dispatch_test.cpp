// Events and functions by name: script chains, overloads, by-reference arguments, posted events, script errors.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/runtime/object/class_def.h"
#include "platform/runtime/object/runtime.h"
#include "platform/runtime/object/script_error.h"

namespace {

// Scripts and functions append here as they run, so a test can compare the exact order of calls.
// The list outlives a single test, which is why SetUp clears it.
std::vector<std::string>& trace() {
    static std::vector<std::string> lines;
    return lines;
}

// The ancestor class of the tests. Its events cover results, errors, nesting, posting and halting,
// and its functions cover overloads, conversions and by-reference parameters.
class u_sender : public rt::Object {
    RT_CLASS(u_sender, rt::Object)

    std::int32_t ue_click(std::int32_t xpos, rt::String as_word) {
        trace().push_back("ancestor " + std::to_string(xpos) + " " + as_word.to_utf8());
        return 100;
    }
    void ue_plain() { trace().push_back("plain"); }
    std::int32_t ue_fail() {
        trace().push_back("before error");
        throw rt::ScriptError(rt::kErrorNullObject, u"Null object reference");
    }
    // Has no end condition, so only the runtime's depth limit stops it. The refused call throws
    // inside the deepest running event, which then answers 0, and each caller adds 1 on the way
    // out.
    std::int32_t ue_recurse() { return trigger_event(u"ue_recurse").get<std::int32_t>() + 1; }
    // The two posted events must wait while the triggered one runs at once, so "nested" lands
    // between "top" and "top end".
    std::int32_t ue_post_two() {
        trace().push_back("top");
        post_event(u"ue_posted", {rt::Value(std::int32_t{1})});
        post_event(u"ue_posted", {rt::Value(std::int32_t{2})});
        trigger_event(u"ue_nested");
        trace().push_back("top end");
        return 1;
    }
    void ue_posted(std::int32_t n) {
        trace().push_back("posted " + std::to_string(n));
        // Only the value 1 posts again, so the chain ends. The new event joins the back of the
        // queue, behind any already waiting.
        if (n == 1) post_event(u"ue_posted", {rt::Value(std::int32_t{3})});
    }
    void ue_nested() { trace().push_back("nested"); }
    // Declares no result of its own, so the caller receives the 5 through the message object.
    void ue_answer() { rt::message().return_value = 5; }
    void ue_halt() {
        trace().push_back("halting");
        rt::halt();
    }
    void ue_ref(std::int16_t& ai_count) { ai_count = static_cast<std::int16_t>(ai_count + 1); }
    // The trace line after the trigger must never appear, because the halt unwinds this event as
    // well.
    void ue_halt_nested() {
        trigger_event(u"ue_halt");
        trace().push_back("after nested halt");
    }

    rt::String uf_describe(rt::String as_what) { return u"string " + as_what; }
    rt::String uf_describe(std::int16_t) { return u"integer"; }
    rt::String uf_kind(rt::Ref<u_sender> ao_sender) { return rt::is_valid(ao_sender) ? u"sender" : u"null"; }
    rt::String uf_kind(rt::String as_text) { return u"text " + as_text; }
    rt::String uf_which(rt::Ref<rt::Object>) { return u"object"; }
    rt::String uf_which(rt::Ref<u_sender>) { return u"sender"; }
    // Cuts as many characters off the front as as_sep is long, without comparing the text. as_sep
    // must not be longer than as_source, or substr throws.
    void uf_token(rt::String& as_source, const rt::String& as_sep) {
        as_source = rt::String(as_source.view().substr(as_sep.size()));
    }
    std::int16_t uf_negative() const { return -1; }
    rt::Decimal uf_decimal(rt::Decimal adc_value) { return adc_value; }
    std::int16_t uf_integer(std::int16_t ai_value) { return ai_value; }
    // Appends to whatever the array already holds, and the result counts the old entries too.
    std::int32_t uf_split(const rt::String& as_text, rt::Array<rt::String>& as_parts) {
        for (char16_t c : as_text.view()) as_parts.append(rt::String(std::u16string(1, c)));
        return as_parts.upper_bound();
    }
    // Writes its trace line before it may throw, so a test can tell a function that failed from
    // one that was never called.
    std::int32_t uf_fail_after(std::int32_t n) {
        trace().push_back("function ran");
        if (n > 0) throw rt::ScriptError(rt::kErrorFailedCall, u"failed");
        return n;
    }
};

// Redefines one plain event, one by-reference event and one of the two uf_describe overloads, to
// show that events chain with the ancestor while a function replaces only the overload with the
// same parameters.
class u_receiver : public u_sender {
    RT_CLASS(u_receiver, u_sender)
    std::int32_t ue_click(std::int32_t xpos, rt::String as_word) {
        trace().push_back("descendant " + std::to_string(xpos) + " [" + as_word.to_utf8() + "]");
        return 7;
    }
    void ue_ref(std::int16_t& ai_count) { ai_count = static_cast<std::int16_t>(ai_count * 10); }
    rt::String uf_describe(rt::String as_what) { return u"descendant " + as_what; }
};

// The overloaded functions need a cast, since the address of an overloaded name is ambiguous
// without its exact signature.
RT_CLASS_TABLE(u_sender) {
    return table.event(u"ue_click", &u_sender::ue_click)
        .event(u"ue_plain", &u_sender::ue_plain)
        .event(u"ue_fail", &u_sender::ue_fail)
        .event(u"ue_recurse", &u_sender::ue_recurse)
        .event(u"ue_post_two", &u_sender::ue_post_two)
        .event(u"ue_posted", &u_sender::ue_posted)
        .event(u"ue_nested", &u_sender::ue_nested)
        .event(u"ue_answer", &u_sender::ue_answer)
        .event(u"ue_halt", &u_sender::ue_halt)
        .event(u"ue_halt_nested", &u_sender::ue_halt_nested)
        .event(u"ue_ref", &u_sender::ue_ref)
        .function(u"uf_describe", static_cast<rt::String (u_sender::*)(rt::String)>(&u_sender::uf_describe))
        .function(u"uf_describe", static_cast<rt::String (u_sender::*)(std::int16_t)>(&u_sender::uf_describe))
        .function(u"uf_kind", static_cast<rt::String (u_sender::*)(rt::Ref<u_sender>)>(&u_sender::uf_kind))
        .function(u"uf_kind", static_cast<rt::String (u_sender::*)(rt::String)>(&u_sender::uf_kind))
        .function(u"uf_which", static_cast<rt::String (u_sender::*)(rt::Ref<rt::Object>)>(&u_sender::uf_which))
        .function(u"uf_which", static_cast<rt::String (u_sender::*)(rt::Ref<u_sender>)>(&u_sender::uf_which))
        .function(u"uf_token", &u_sender::uf_token)
        .function(u"uf_negative", &u_sender::uf_negative)
        .function(u"uf_decimal", &u_sender::uf_decimal)
        .function(u"uf_integer", &u_sender::uf_integer)
        .function(u"uf_split", &u_sender::uf_split)
        .function(u"uf_fail_after", &u_sender::uf_fail_after);
}
// No cast is needed for uf_describe: the declaration in u_receiver hides both inherited ones from
// C++ name lookup, so the name means a single function here.
RT_CLASS_TABLE(u_receiver) {
    return table.event(u"ue_click", &u_receiver::ue_click)
        .event(u"ue_ref", &u_receiver::ue_ref)
        .function(u"uf_describe", &u_receiver::uf_describe);
}

// GoogleTest builds a new fixture for each test, so each one gets its own runtime. That matters
// after a halt, because halted_ is never set back to false.
class Dispatch : public ::testing::Test {
protected:
    void SetUp() override {
        trace().clear();
        // With a hook set, errors are collected here and not printed to stderr.
        scope.runtime().set_error_hook([this](const rt::ErrorReport& r) { errors.push_back(r); });
    }
    rt::Runtime::Scope scope;
    std::vector<rt::ErrorReport> errors;
};

TEST_F(Dispatch, DescendantScriptRunsAfterAncestorAndItsResultWins) {
    auto o = rt::create<u_receiver>();
    // The upper-case name must still find ue_click, and the 16-bit 5 must convert to the 32-bit
    // parameter. The ancestor's 100 is replaced by 7.
    const rt::Value r = o->trigger_event(u"UE_CLICK", {rt::Value(std::int16_t{5}), rt::Value(u"w")});
    const std::vector<std::string> expected{"ancestor 5 w", "descendant 5 [w]"};
    EXPECT_EQ(trace(), expected);
    EXPECT_EQ(r.get<std::int32_t>(), 7);
}

TEST_F(Dispatch, MissingEventIsIgnoredAndMissingArgumentsArriveEmpty) {
    auto o = rt::create<u_receiver>();
    // An event without scripts answers an empty Value, unlike a void event that ran, which answers
    // the message's return value.
    EXPECT_EQ(o->trigger_event(u"ue_nowhere", {rt::Value(1.5)}).type(), rt::Type::None);
    // Both parameters are left out, so the scripts receive 0 and an empty string.
    o->trigger_event(u"ue_click");
    const std::vector<std::string> expected{"ancestor 0 ", "descendant 0 []"};
    EXPECT_EQ(trace(), expected);
    EXPECT_TRUE(errors.empty());
}

TEST_F(Dispatch, EventWithoutResultAnswersTheMessageReturnValue) {
    auto o = rt::create<u_sender>();
    // A leftover value that must not leak into the next event's answer.
    rt::message().return_value = 42;
    EXPECT_EQ(o->trigger_event(u"ue_plain").get<std::int32_t>(), 0);  // reset before the top-level event
    EXPECT_EQ(o->trigger_event(u"ue_answer").get<std::int32_t>(), 5);
}

TEST_F(Dispatch, ByReferenceArgumentsAreWrittenBackThroughTheScriptChain) {
    auto o = rt::create<u_receiver>();
    // The vector is a named variable because the test reads the written-back value from it
    // afterwards. Had each script started from the original 4, the result would be 40.
    std::vector<rt::Value> args{rt::Value(std::int16_t{4})};
    o->trigger_event(u"ue_ref", args);
    EXPECT_EQ(args[0].get<std::int16_t>(), 50);  // ancestor 4 + 1, then descendant × 10

    // The three characters of "ab," are cut from "ab,cd", leaving "cd". The separator is a const
    // reference and must come back unchanged.
    std::vector<rt::Value> token{rt::Value(u"ab,cd"), rt::Value(u"ab,")};
    o->call_function(u"uf_token", token);
    EXPECT_EQ(token[0].get<rt::String>().to_utf8(), "cd");
    EXPECT_EQ(token[1].get<rt::String>().to_utf8(), "ab,");
}

TEST_F(Dispatch, NumbersConvertToTheParameterType) {
    auto o = rt::create<u_sender>();
    struct Case {
        const char16_t* function;
        rt::Value arg;
        std::string expected;
    };
    // 999888 less 15 times 65536 is 16848, which fits a signed 16-bit integer. Decimal(-27, 1)
    // stands for -2.7 and loses its fraction toward zero, giving -2 and not -3.
    const Case cases[] = {
        {u"uf_integer", rt::Value(std::int32_t{999888}), "16848"},  // wraps modulo 2^16
        {u"uf_integer", rt::Value(2.7), "2"},                       // made whole toward zero
        {u"uf_integer", rt::Value(-2.7), "-2"},
        {u"uf_integer", rt::Value(rt::Decimal(-27, 1)), "-2"},
        {u"uf_integer", rt::Value(rt::Decimal(999888)), "16848"},
        {u"uf_decimal", rt::Value(0.1), "0.1"},
        {u"uf_decimal", rt::Value(std::int16_t{-7}), "-7"},
    };
    for (const auto& c : cases) {
        std::vector<rt::Value> args{c.arg};
        const rt::Value r = o->call_function(c.function, args);
        // The functions answer either a decimal or a 16-bit integer, so both are turned into text
        // for one comparison.
        const std::string text = r.holds<rt::Decimal>() ? rt::String(r.get<rt::Decimal>().to_u16string()).to_utf8()
                                                        : std::to_string(r.get<std::int16_t>());
        EXPECT_EQ(text, c.expected) << c.expected;
    }
}

TEST_F(Dispatch, ByReferenceArrayIsWrittenBackEntryByEntry) {
    auto o = rt::create<u_sender>();
    // The array already holds "w". Splitting "xy" appends two entries, so the count is 3, "w"
    // stays first and "y" is last.
    std::vector<rt::Value> args{rt::Value(u"xy"), rt::Value(rt::ValueArray{rt::Value(u"w")})};
    EXPECT_EQ(o->call_function(u"uf_split", args).get<std::int32_t>(), 3);
    const auto& parts = *args[1].get<std::shared_ptr<rt::ValueArray>>();
    ASSERT_EQ(parts.size(), 3u);
    EXPECT_EQ(parts[0].get<rt::String>().to_utf8(), "w");
    EXPECT_EQ(parts[2].get<rt::String>().to_utf8(), "y");
}

// Each row passes one argument to a name with two overloads, and the returned text shows which one
// ran.
TEST_F(Dispatch, OverloadIsChosenByArgumentTypes) {
    auto sender = rt::create<u_sender>();
    auto receiver = rt::create<u_receiver>();
    auto other = rt::create<rt::Object>();
    struct Case {
        rt::Ref<u_sender> target;
        const char16_t* function;
        rt::Value arg;
        std::string expected;
    };
    // The 32-bit 3 has no overload of its own type, yet it must reach the 16-bit one and not the
    // string one. For uf_which, a u_receiver fits both parameters, and u_sender is nearer to it
    // than rt::Object.
    const Case cases[] = {
        {sender, u"uf_describe", rt::Value(u"x"), "string x"},
        {sender, u"uf_describe", rt::Value(std::int32_t{3}), "integer"},
        {receiver, u"uf_describe", rt::Value(u"x"), "descendant x"},        // the descendant's hides the ancestor's
        {receiver, u"uf_describe", rt::Value(std::int16_t{3}), "integer"},  // the other overload stays visible
        {sender, u"uf_kind", rt::Value(receiver.shared()), "sender"},
        {sender, u"uf_kind", rt::Value(u"t"), "text t"},
        {sender, u"uf_which", rt::Value(other.shared()), "object"},
        {sender, u"uf_which", rt::Value(receiver.shared()), "sender"},  // the closest class wins
    };
    for (const auto& c : cases) {
        std::vector<rt::Value> args{c.arg};
        EXPECT_EQ(c.target->call_function(c.function, args).get<rt::String>().to_utf8(), c.expected) << c.expected;
    }
    // A plain rt::Object is neither a u_sender nor a string, so no uf_kind overload fits and the
    // call must throw.
    std::vector<rt::Value> wrong_class{rt::Value(other.shared())};
    EXPECT_THROW(sender->call_function(u"uf_kind", wrong_class), rt::ScriptError);
}

TEST_F(Dispatch, FailedCallsByNameRaiseTheirCodes) {
    auto o = rt::create<u_sender>();
    struct Case {
        const char16_t* function;
        std::vector<rt::Value> args;
        std::int32_t code;
    };
    // The rows cover an unknown name, too many arguments and an argument type that neither
    // overload takes. A boolean must not pass as an integer or a string.
    const Case cases[] = {
        {u"uf_missing", {}, rt::kErrorFailedCall},
        {u"uf_describe", {rt::Value(u"a"), rt::Value(u"b")}, rt::kErrorFailedCall},  // no overload takes two
        {u"uf_describe", {rt::Value(true)}, rt::kErrorFailedCall},
    };
    // Each case is copied because call_function takes its arguments by non-const reference and the
    // table is const.
    for (auto c : cases) {
        try {
            o->call_function(c.function, c.args);
            // Reached only if the call did not throw. It records a failure without ending the
            // test, so the remaining cases still run.
            ADD_FAILURE() << "expected a script error";
        } catch (const rt::ScriptError& e) {
            EXPECT_EQ(e.code, c.code);
        }
    }
    std::vector<rt::Value> none;
    try {
        // Goes through the runtime directly, since there is no object to make the call on.
        scope.runtime().call_function(nullptr, u"uf_describe", none);
        ADD_FAILURE() << "expected a script error";
    } catch (const rt::ScriptError& e) {
        EXPECT_EQ(e.code, rt::kErrorNullObject);
    }
}

TEST_F(Dispatch, ScriptErrorEndsOnlyItsEventKeepsEarlierEffectsAndIsReportedOnce) {
    auto o = rt::create<u_receiver>();
    const rt::Value r = o->trigger_event(u"ue_fail");
    // The script never reached a result, so the answer is the message's return value, which was
    // reset to 0 when the event began.
    EXPECT_EQ(r.get<std::int32_t>(), 0);
    EXPECT_EQ(trace(), std::vector<std::string>{"before error"});
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].code, rt::kErrorNullObject);
    // The failing script belongs to u_sender, but the report names the class of the object the
    // event was raised on.
    EXPECT_EQ(errors[0].class_name.to_utf8(), "u_receiver");
    EXPECT_EQ(errors[0].event_name.to_utf8(), "ue_fail");
    o->trigger_event(u"ue_plain");  // the object works on
    EXPECT_EQ(trace().back(), "plain");
}

TEST_F(Dispatch, PostedEventsRunInOrderAfterTheTopLevelEvent) {
    auto o = rt::create<u_sender>();
    o->trigger_event(u"ue_post_two");
    EXPECT_EQ(trace().back(), "top end");
    // Posted events do not start by themselves when the top-level event returns. Both are still
    // queued until run_posted() is called.
    EXPECT_EQ(scope.runtime().posted_count(), 2u);
    EXPECT_TRUE(rt::run_posted());
    // Event 1 posts 3 while 2 is already waiting, so the order is 1, 2, 3, and one run_posted()
    // call handles all of them.
    const std::vector<std::string> expected{"top", "nested", "top end", "posted 1", "posted 2", "posted 3"};
    EXPECT_EQ(trace(), expected);
}

TEST_F(Dispatch, PostedEventOfADestroyedObjectIsDropped) {
    auto a = rt::create<u_sender>();
    auto b = rt::create<u_sender>();
    a->post_event(u"ue_nested");
    b->post_event(u"ue_plain");
    // The event queued for this object is skipped when its turn comes, without an error, and the
    // loop goes on to the next one.
    rt::destroy(a);
    rt::run_posted();
    EXPECT_EQ(trace(), std::vector<std::string>{"plain"});
}

TEST_F(Dispatch, RunawayRecursionEndsWithOneScriptError) {
    auto o = rt::create<u_sender>();
    o->trigger_event(u"ue_recurse");
    // 256 events are running when the next one is refused. The innermost catches that error and
    // answers normally, so the 255 around it finish without errors of their own.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].code, rt::kErrorEventDepth);
    // Every level must have given back its count, or later events would hit the limit too early.
    EXPECT_EQ(scope.runtime().depth(), 0);
}

// The function is called outside any event, so nothing on the way catches the error and it reaches
// the test itself. Inside an event, raise_event would have caught and reported it.
TEST_F(Dispatch, ErrorInsideACalledFunctionEndsTheCallingEventAfterTheCall) {
    auto o = rt::create<u_sender>();
    std::vector<rt::Value> args{rt::Value(std::int32_t{1})};
    EXPECT_THROW(o->call_function(u"uf_fail_after", args), rt::ScriptError);  // functions do not catch
    EXPECT_EQ(trace(), std::vector<std::string>{"function ran"});
}

TEST_F(Dispatch, HaltEndsEverythingAndDropsPostedEvents) {
    auto o = rt::create<u_sender>();
    o->post_event(u"ue_halt");
    o->post_event(u"ue_plain");
    // The halting event is taken from the queue first. halt() clears ue_plain from the queue, and
    // the loop then stops and answers false.
    EXPECT_FALSE(rt::run_posted());
    EXPECT_TRUE(scope.runtime().halted());
    // Raising an event directly after a halt must do nothing as well, so the trace keeps its
    // single line.
    o->trigger_event(u"ue_plain");
    EXPECT_EQ(trace(), std::vector<std::string>{"halting"});
}

TEST_F(Dispatch, HaltUnwindsNestedEventsThenTheHaltHookMayStillRaiseEvents) {
    auto o = rt::create<u_sender>();
    int hook_runs = 0;
    // The hook captures locals by reference, so it must run while this test body is still active.
    // It does, inside the trigger below.
    scope.runtime().set_halt_hook([&] {
        ++hook_runs;
        o->trigger_event(u"ue_nested");  // a window's close event
    });
    o->post_event(u"ue_plain");
    // The halt is thrown at depth 2, passes through the inner event and is finished by the outer
    // one. Only then does the hook run, and its event is let through although the runtime is
    // halted.
    o->trigger_event(u"ue_halt_nested");
    const std::vector<std::string> expected{"halting", "nested"};
    EXPECT_EQ(trace(), expected);
    EXPECT_EQ(hook_runs, 1);
    // The event posted before the halt was discarded and never ran, as the trace also shows.
    EXPECT_EQ(scope.runtime().posted_count(), 0u);
    EXPECT_EQ(scope.runtime().depth(), 0);
}

TEST_F(Dispatch, ModalLoopRunsPostedEventsUntilItsConditionHolds) {
    auto o = rt::create<u_sender>();
    o->post_event(u"ue_posted", {rt::Value(std::int32_t{1})});  // posts 3 in turn
    o->post_event(u"ue_posted", {rt::Value(std::int32_t{2})});
    // Event 1 runs and posts 3, then event 2 runs. The trace now has two lines, so the loop stops
    // with event 3 still queued.
    EXPECT_TRUE(scope.runtime().run_until([] { return trace().size() == 2; }));
    EXPECT_EQ(scope.runtime().posted_count(), 1u);
    // Event 3 runs, then the queue is empty and no idle hook is set, so the loop gives up and does
    // not spin forever.
    EXPECT_FALSE(scope.runtime().run_until([] { return false; }));  // nothing more can happen
    EXPECT_EQ(trace().back(), "posted 3");
}

TEST_F(Dispatch, GlobalFunctionsByNameConvertArgumentsAndWriteBack) {
    rt::Registry registry;
    registry.begin_library("test");
    // The unary plus turns the lambda into a plain function pointer with a definite signature.
    registry.add_function(rt::global_function(
        u"f_twice", +[](std::int16_t& ai_n, rt::String as_tag) -> std::int32_t {
            ai_n = static_cast<std::int16_t>(ai_n * 2);
            return static_cast<std::int32_t>(as_tag.size());
        }));
    // The runtime keeps only a pointer, so the registry must live as long as calls by name are
    // made.
    scope.runtime().set_registry(&registry);
    std::vector<rt::Value> args{rt::Value(std::int32_t{40000}), rt::Value(u"abc")};
    EXPECT_EQ(rt::call_global(u"F_TWICE", args).get<std::int32_t>(), 3);
    // The parameter is 16 bits wide, so the function sees -25536. Doubling gives -51072, which
    // wraps to 14464, and that value replaces the argument.
    EXPECT_EQ(args[0].get<std::int16_t>(), static_cast<std::int16_t>(-25536 * 2));  // 40000 wraps to -25536 first
    std::vector<rt::Value> none;
    EXPECT_THROW(rt::call_global(u"f_nowhere", none), rt::ScriptError);
}

}  // namespace

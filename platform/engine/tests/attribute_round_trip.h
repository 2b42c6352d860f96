// Every attribute of every object written back with its own Describe answer: Modify must take it and leave
// the layout text as it was.
#pragma once

#include <string>

#include "platform/engine/datawindow/datawindow.h"
#include "platform/engine/syntax/quote.h"

namespace dw::testing {

/// The first "name.key=answer" whose own Describe answer Modify refuses or changes the text with, or "".
inline std::string first_failing_round_trip(DataWindow& report) {
    const Layout* layout = report.layout();
    if (!layout) return {};
    struct Target {
        rt::String name;
        std::u16string key;
        bool quoted;
    };
    std::vector<Target> targets;
    for (const auto& o : layout->objects) {
        if (!o->known) continue;
        for (const Attribute& a : o->clause.attributes)
            // Lists are no Modify values; the name and the type are changed by create and destroy.
            if (a.key != u"name" && a.key != u"type" && (a.form == ValueForm::Bare || a.form == ValueForm::Quoted))
                targets.push_back({o->name, std::u16string(a.key.view()), a.form == ValueForm::Quoted});
    }
    const rt::String before = report.describe(u"DataWindow.Syntax");
    for (const auto& [name, key, quoted] : targets) {
        const rt::String path = name + rt::String(u".") + rt::String(key);
        const rt::String answer = report.describe(path);
        // Written in the form the text had it, bare only where a value can stand so.
        const rt::String value = !quoted && is_bare_token(answer.view()) ? answer : quote(answer);
        const rt::String text = path + rt::String(u"=") + value;
        const rt::String refused = report.modify(text);
        if (!refused.empty() || !report.describe(u"DataWindow.Syntax").same_as(before))
            return path.to_utf8() + " = " + answer.to_utf8() + ": " + refused.to_utf8();
    }
    return {};
}

}  // namespace dw::testing

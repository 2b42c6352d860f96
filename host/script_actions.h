// The designer script's actions in one table: each action's name, syntax, help line, argument parser and run
// step, read by the script parser and the runner alike.
#pragma once

#include <span>
#include <string_view>

#include "host/designer_script.h"
#include "host/script_line.h"

namespace host {

/// What the runner does for each kind of action; the table's run steps call these.
class ScriptSteps {
public:
    virtual ~ScriptSteps() = default;
    virtual void mouse(const ScriptAction& a) = 0;
    virtual void key(const ScriptAction& a) = 0;
    virtual void menu(const ScriptAction& a) = 0;
    virtual void toolbar(const ScriptAction& a) = 0;
    virtual void button(const ScriptAction& a) = 0;
    virtual void tab(const ScriptAction& a) = 0;
    virtual void type(const ScriptAction& a) = 0;
    virtual void select(const ScriptAction& a) = 0;
    virtual void drag(const ScriptAction& a) = 0;
    virtual void answer(const ScriptAction& a) = 0;
    virtual void file_dialog(const ScriptAction& a) = 0;
    virtual void popup(const ScriptAction& a) = 0;
    virtual void in(const ScriptAction& a) = 0;
    virtual void print(const ScriptAction& a) = 0;
    virtual void wait(const ScriptAction& a) = 0;
};

struct ActionEntry {
    std::string_view name;
    ScriptAction::Kind kind;
    std::string_view syntax;  // the arguments as the README writes them
    std::string_view help;    // what the action does, one line
    bool (*parse)(LineParser& p, ScriptAction& a);
    void (*run)(ScriptSteps& steps, const ScriptAction& a);
};

/// Every action, in the README's order.
std::span<const ActionEntry> script_actions();

/// The action of that name, or null.
const ActionEntry* find_script_action(std::string_view name);

/// What `print` can print, for its error message: "syntax, describe EXPR, ...".
std::string_view printable_things();

}  // namespace host

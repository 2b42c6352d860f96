// The designer script: what a user does in the designer window, one action a line, as read from a text file.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace host {

struct ActionEntry;

/// A point on the canvas: layout units from its visible top-left, or the centre of a named object.
struct ScriptPoint {
    int x = 0;
    int y = 0;
    std::string object;  // set for "@NAME"
    int row = 0;         // a row of a list control (drag), else 0
};

struct ScriptAction {
    enum class Kind {
        press,
        move,
        release,
        click,
        dblclick,
        rclick,  // the mouse on the canvas
        key,     // a key with modifiers to the focused control
        menu,
        toolbar,
        button,
        tab,
        type,  // the window's controls
        select,
        drag,  // list picks, drag and drop between controls
        answer,
        save_dialog,
        open_dialog,
        popup,
        in,  // answers for what comes next
        print,
        wait
    };
    Kind kind = Kind::wait;
    int line = 0;
    int column = 1;  // of the action's first argument, for errors found while the script runs
    ScriptPoint point;
    bool ctrl = false;
    bool shift = false;
    int key = 0;  // the virtual key code
    int repeat = 1;
    int number = 0;      // tab index, answer button
    std::string text;    // menu path, item, control, text part, path ("" cancels), what to print
    std::string value;   // typed or chosen text, describe expression, menu path, control or picture file to print
    std::string target;  // the control a drag drops on
    int target_row = 0;  // the row it drops on (0: none)
    const ActionEntry* entry = nullptr;  // the action's entry in the table of actions
    std::vector<ScriptAction> block;     // the actions of an `in CLASS` block
};

struct Script {
    std::string file;  // as named on the command line
    std::vector<ScriptAction> actions;
};

/// The largest script file read; a larger one is refused before anything runs.
inline constexpr std::size_t kMostScriptBytes = std::size_t{64} << 20;
/// The deepest nesting of `in ... end` blocks.
inline constexpr std::size_t kMostNestedBlocks = 64;

/// Reads and parses a script file. Answers "" and the script, or the error: "FILE:LINE:COLUMN: what", for a
/// file that cannot be read ("FILE: ..."), is not UTF-8, or has a line that does not parse.
std::string read_script(const std::filesystem::path& file, Script& script);

/// Parses script text (named `file` in errors); as read_script.
std::string parse_script(const std::string& file, const std::string& text, Script& script);

/// The virtual key code of a key name ("left", "f1", "a", "delete"), or nothing.
std::optional<int> key_code(const std::string& name);

}  // namespace host

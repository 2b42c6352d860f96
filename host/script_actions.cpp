// The table of script actions and the parsers of their arguments.
#include "host/script_actions.h"

#include <array>

namespace host {

namespace {

using Kind = ScriptAction::Kind;

// Changes A to Z only. Other bytes, such as those of a multi-byte UTF-8 character, pass through
// unchanged whatever the locale.
std::string lower(std::string s) {
    for (auto& c : s)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return s;
}

// Quoting switches the meaning off: "@amount" in quotes is plain text, and so is a lone @ with no
// name after it.
bool is_object(const Token& t) { return !t.quoted && t.text.size() > 1 && t.text[0] == '@'; }

/// The next argument's text into `into`.
bool take_text(LineParser& p, const std::string& what, std::string& into) {
    // On failure the target keeps its old value and the caller just passes false on.
    const Token* t = p.take(what);
    if (!t) return false;
    into = t->text;
    return true;
}

/// `X Y` or `@NAME` into the point.
bool parse_place(LineParser& p, ScriptPoint& point) {
    // The column is noted before anything is consumed, so a failure points at the place where the
    // argument should stand.
    const int at = p.column();
    const Token* first = p.peek();
    if (!first) return p.fail(at, "missing argument: X Y or @NAME");
    if (is_object(*first)) {
        // Stored without its marker: @amount becomes amount. The coordinates keep their defaults
        // in this form.
        point.object = first->text.substr(1);
        p.take("@NAME");
        return true;
    }
    // The bound lets coordinates be negative, unlike rows, pages and repeat counts, which start at
    // 1.
    const auto x = p.number("X", -1000000);
    if (!x) return false;
    const auto y = p.number("Y", -1000000);
    if (!y) return false;
    // Written only once both numbers have been read, so a failed parse leaves no half-set point.
    point.x = *x;
    point.y = *y;
    return true;
}

// Shared by the mouse actions in the table, so each of them accepts @NAME and the modifiers, even
// where its usage line shows only X Y.
bool parse_point(LineParser& p, ScriptAction& a) {
    if (!parse_place(p, a.point)) return false;
    while (const Token* m = p.peek()) {
        // The modifiers may come in either order, and a repeated one changes nothing. Any other
        // word, or a quoted "ctrl", ends the loop and is left over for the check for the end of
        // the line.
        if (m->quoted || (m->text != "ctrl" && m->text != "shift")) break;
        (m->text == "ctrl" ? a.ctrl : a.shift) = true;
        // Needs no name for a message, as peek has just shown that the word is there.
        p.take("");
    }
    return p.end();
}

/// `click X Y|@NAME [ctrl] [shift]` on the canvas, or `click CONTROL @OBJECT` in a DataWindow control.
bool parse_click(LineParser& p, ScriptAction& a) {
    // Two words are looked at before either is consumed, because only the pair tells the forms
    // apart. "click dw_1 @amount" gives text dw_1 and object amount. "click 10 20" and "click
    // @amount ctrl" go on to parse_point with nothing taken. A control whose name is a whole
    // number cannot be addressed this way.
    const Token* first = p.peek();
    const Token* second = p.peek(1);
    if (first && second && !is_object(*first) && !whole_number(first->text) && is_object(*second)) {
        a.text = first->text;
        p.take("CONTROL");
        a.point.object = second->text.substr(1);
        p.take("@OBJECT");
        return p.end();
    }
    return parse_point(p, a);
}

bool parse_key(LineParser& p, ScriptAction& a) {
    // One column serves all the errors about the chord, so an unknown modifier or key is reported
    // at the start of the whole word.
    const int at = p.column();
    const Token* t = p.take("KEY");
    if (!t) return false;
    // Lowered as a whole, so Ctrl+S and ctrl+s are the same chord.
    std::string chord = lower(t->text);
    std::size_t plus;
    // A plus counts as a separator only when something follows it, which keeps the plus key
    // usable: "ctrl++" sheds "ctrl" and leaves "+", where the loop stops. In "ctrl+" nothing
    // follows, so the whole text goes to the key lookup.
    while ((plus = chord.find('+')) != std::string::npos && plus + 1 < chord.size()) {
        const std::string mod = chord.substr(0, plus);
        if (mod == "ctrl") a.ctrl = true;
        else if (mod == "shift") a.shift = true;
        else return p.fail(at, "unknown modifier: " + rt::excerpt(mod) + " (ctrl or shift)");
        chord = chord.substr(plus + 1);
    }
    const auto code = key_code(chord);
    if (!code) return p.fail(at, "unknown key: " + rt::excerpt(chord));
    a.key = *code;
    // The count is optional, and without the word the action keeps its default repeat. Once the
    // word is there, a number of at least 1 must follow.
    if (const Token* r = p.peek(); r && !r->quoted && r->text == "repeat") {
        p.take("");
        const auto n = p.number("the repeat count", 1);
        if (!n) return false;
        a.repeat = *n;
    }
    return p.end();
}

/// One text argument into `text`.
bool parse_one(LineParser& p, ScriptAction& a, const char* what) { return take_text(p, what, a.text) && p.end(); }

/// A control and a text: `text` and `value`.
bool parse_control_text(LineParser& p, ScriptAction& a) {
    // The chain stops at the first argument that fails, so a missing control is reported rather
    // than the text after it.
    return take_text(p, "CONTROL", a.text) && take_text(p, "TEXT", a.value) && p.end();
}

/// `drag CONTROL ROW|@OBJECT to CONTROL [ROW]`.
bool parse_drag(LineParser& p, ScriptAction& a) {
    if (!take_text(p, "CONTROL", a.text)) return false;
    // May be null at the end of the line. The else branch then asks for ROW, and the missing
    // argument is reported there.
    const Token* what = p.peek();
    if (what && is_object(*what)) {
        a.point.object = what->text.substr(1);
        p.take("@OBJECT");
    } else {
        const auto row = p.number("ROW", 1);
        if (!row) return false;
        // "drag dw_1 3 to dw_2 5" gives text dw_1, row 3, target dw_2 and target row 5. With
        // @amount in place of 3, the object is set and the row keeps its default.
        a.point.row = *row;
    }
    const int at = p.column();
    const Token* to = p.take("to");
    if (!to) return false;
    // The word has to be unquoted. It divides source and target, so a control name put here by
    // mistake is reported at its own column.
    if (to->quoted || to->text != "to") return p.fail(at, "expected \"to\", found: " + rt::excerpt(to->text));
    if (!take_text(p, "the CONTROL to drop on", a.target)) return false;
    // The row to drop on is optional. Without it target_row keeps its default.
    if (!p.done()) {
        const auto row = p.number("ROW", 1);
        if (!row) return false;
        a.target_row = *row;
    }
    return p.end();
}

/// An unquoted `word` given instead of the argument means "none" (answers an empty text).
bool parse_or(LineParser& p, ScriptAction& a, const std::string& what, const char* word) {
    // Quoting keeps the plain meaning within reach: cancel answers an empty text, while "cancel"
    // in quotes is a file of that name. An empty quoted text reads the same as the bare word.
    const Token* t = p.take(what);
    if (!t) return false;
    a.text = !t->quoted && t->text == word ? std::string() : t->text;
    return p.end();
}

// One reading that print can give. The argument doubles as the name shown when it is missing.
struct Printable {
    std::string_view name;
    const char* argument;  // the argument it takes into `value`, or null
};

// The size must equal the number of entries. If it were larger, the spare ones would have empty
// names, which an empty quoted word would match. A new reading also has to be added by hand to
// printable_things and to the usage line of print in kActions.
constexpr std::array<Printable, 11> kPrintables{{{"syntax", nullptr},
                                                 {"describe", "EXPR"},
                                                 {"title", nullptr},
                                                 {"status", nullptr},
                                                 {"selection", nullptr},
                                                 {"boxes", nullptr},
                                                 {"modified", nullptr},
                                                 {"checked", "PATH"},
                                                 {"rows", "CONTROL"},
                                                 {"picture", "FILE"},
                                                 {"file", "PATH"}}};

bool parse_print(LineParser& p, ScriptAction& a) {
    const int at = p.column();
    // The list of readings is part of the argument's name, so a bare "print" already tells the
    // user what can follow.
    if (!take_text(p, "what to print (" + std::string(printable_things()) + ")", a.text)) return false;
    for (const auto& thing : kPrintables) {
        if (thing.name != a.text) continue;
        // "print rows dw_1" sets text to rows and value to dw_1. For a reading without an argument
        // nothing is taken, so "print title x" fails at the end check.
        if (thing.argument && !take_text(p, thing.argument, a.value)) return false;
        return p.end();
    }
    return p.fail(at, "cannot print " + rt::excerpt(a.text) + " (" + std::string(printable_things()) + ")");
}

// Pages are counted from 1, so 0 is refused here and never reaches the steps.
bool parse_tab(LineParser& p, ScriptAction& a) {
    const auto n = p.number("N", 1);
    if (!n) return false;
    a.number = *n;
    return p.end();
}

// Both arguments are required, and the button is counted from 1 as well. The text is only a part
// of the message, and its matching is left to the steps.
bool parse_answer(LineParser& p, ScriptAction& a) {
    if (!take_text(p, "TEXT-PART", a.text)) return false;
    const auto n = p.number("BUTTON", 1);
    if (!n) return false;
    a.number = *n;
    return p.end();
}

/// The mouse actions all go to the steps' mouse.
void mouse_step(ScriptSteps& s, const ScriptAction& a) { s.mouse(a); }

// Each row joins a name, its kind, its usage and help texts, the parser that fills a ScriptAction
// and the step that plays it. Parsing and playing are separate calls, so a step can rely only on
// what its parser stored. save-dialog and open-dialog share one step, and the kind tells them
// apart there. A new action needs a row here and a ScriptSteps method to play it.
constexpr ActionEntry kActions[] = {
    {"press", Kind::press, "press X Y [ctrl] [shift]", "presses the left button on the canvas (or @NAME for X Y)",
     parse_point, mouse_step},
    {"move", Kind::move, "move X Y", "moves the mouse over the canvas", parse_point, mouse_step},
    {"release", Kind::release, "release X Y", "releases the left button", parse_point, mouse_step},
    {"click", Kind::click, "click X Y | click CONTROL @OBJECT",
     "a click on the canvas, or on an object of a DataWindow control of the active window", parse_click, mouse_step},
    {"dblclick", Kind::dblclick, "dblclick X Y", "a double click on the canvas", parse_point, mouse_step},
    {"rclick", Kind::rclick, "rclick X Y", "a right click on the canvas", parse_point, mouse_step},
    {"key", Kind::key, "key [ctrl+][shift+]KEY [repeat N]",
     "a key to the focused control (left, delete, f1, a, ...), held for N repeats", parse_key,
     [](ScriptSteps& s, const ScriptAction& a) { s.key(a); }},
    {"menu", Kind::menu, "menu PATH",
     "picks a menu item by member names or captions, with or without their & (\"文件/保存\")",
     [](LineParser& p, ScriptAction& a) { return parse_one(p, a, "PATH"); },
     [](ScriptSteps& s, const ScriptAction& a) { s.menu(a); }},
    {"toolbar", Kind::toolbar, "toolbar ITEM", "clicks the toolbar button of a menu item",
     [](LineParser& p, ScriptAction& a) { return parse_one(p, a, "ITEM"); },
     [](ScriptSteps& s, const ScriptAction& a) { s.toolbar(a); }},
    {"button", Kind::button, "button NAME",
     "clicks a command button, check box or radio button, or presses and releases a toolbar button",
     [](LineParser& p, ScriptAction& a) { return parse_one(p, a, "ITEM"); },
     [](ScriptSteps& s, const ScriptAction& a) { s.button(a); }},
    {"tab", Kind::tab, "tab N", "selects page N of the window's tab control", parse_tab,
     [](ScriptSteps& s, const ScriptAction& a) { s.tab(a); }},
    {"type", Kind::type, "type CONTROL TEXT", "types the text into a control", parse_control_text,
     [](ScriptSteps& s, const ScriptAction& a) { s.type(a); }},
    {"select", Kind::select, "select CONTROL TEXT", "picks the item TEXT of a list box or drop-down list",
     parse_control_text, [](ScriptSteps& s, const ScriptAction& a) { s.select(a); }},
    {"drag", Kind::drag, "drag CONTROL ROW|@OBJECT to CONTROL [ROW]",
     "drags a row or an object of a DataWindow control and drops it on another (on its row ROW)", parse_drag,
     [](ScriptSteps& s, const ScriptAction& a) { s.drag(a); }},
    {"answer", Kind::answer, "answer TEXT-PART BUTTON",
     "the next message box whose text holds TEXT-PART gets button BUTTON (1 = first)", parse_answer,
     [](ScriptSteps& s, const ScriptAction& a) { s.answer(a); }},
    {"save-dialog", Kind::save_dialog, "save-dialog PATH|cancel", "the next save dialog's answer",
     [](LineParser& p, ScriptAction& a) { return parse_or(p, a, "PATH or cancel", "cancel"); },
     [](ScriptSteps& s, const ScriptAction& a) { s.file_dialog(a); }},
    {"open-dialog", Kind::open_dialog, "open-dialog PATH|cancel", "the next open dialog's answer",
     [](LineParser& p, ScriptAction& a) { return parse_or(p, a, "PATH or cancel", "cancel"); },
     [](ScriptSteps& s, const ScriptAction& a) { s.file_dialog(a); }},
    {"popup", Kind::popup, "popup ITEM|none", "the next popup menu's answer",
     [](LineParser& p, ScriptAction& a) { return parse_or(p, a, "ITEM or none", "none"); },
     [](ScriptSteps& s, const ScriptAction& a) { s.popup(a); }},
    {"in", Kind::in, "in CLASS ... end", "the actions inside run in the response window CLASS when it opens",
     [](LineParser& p, ScriptAction& a) { return parse_one(p, a, "CLASS"); },
     [](ScriptSteps& s, const ScriptAction& a) { s.in(a); }},
    {"print", Kind::print,
     "print syntax | describe EXPR | title | status | selection | boxes | modified | checked PATH | rows CONTROL | "
     "picture FILE | file PATH",
     "prints a reading of the window (checked: yes or no; rows: a control's rows or items; picture: saves what "
     "the screen shows as PNG; file: a file's lines and its first line)",
     parse_print, [](ScriptSteps& s, const ScriptAction& a) { s.print(a); }},
    {"wait", Kind::wait, "wait", "runs the posted events to idle (every action does)",
     [](LineParser& p, ScriptAction&) { return p.end(); }, [](ScriptSteps& s, const ScriptAction& a) { s.wait(a); }},
};

}  // namespace

// The view covers a constant array with static lifetime, so a caller may keep it.
std::span<const ActionEntry> script_actions() { return kActions; }

// The name must match exactly, letter case included, so "Click" is not found. An unknown name
// answers null, which the caller has to check. The pointer leads into the constant table: it stays
// valid and is never to be freed. If two rows had one name, only the first could be reached.
const ActionEntry* find_script_action(std::string_view name) {
    for (const auto& a : kActions)
        if (a.name == name) return &a;
    return nullptr;
}

// Written out by hand for messages, with the argument names beside the readings. Nothing ties it
// to kPrintables, which alone decides what is accepted, so the two must be changed together. The
// parser copies the view into a string before joining it to other text.
std::string_view printable_things() {
    return "syntax, describe EXPR, title, status, selection, boxes, modified, checked PATH, rows CONTROL, picture FILE "
           "or file PATH";
}

}  // namespace host

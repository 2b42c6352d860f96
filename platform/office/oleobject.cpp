// The automation calls of the Excel server, resolved against the workbook model.
#include "platform/office/oleobject.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <optional>

#include "platform/runtime/file/file_name.h"
#include "platform/runtime/object/class_def.h"
#include "platform/runtime/object/runtime.h"
#include "platform/runtime/object/script_error.h"
#include "platform/runtime/value/date_text.h"
#include "platform/runtime/value/number.h"
#include "platform/runtime/value/value_text.h"

// Handed to posix_spawnp so that the opened program inherits this process's environment; POSIX
// leaves the declaration to the program.
extern char** environ;

namespace office {

// The state of one connection, shared by the OleObject and every Automation path taken from it. A
// path can therefore outlive the connection, or even the object, without dangling.
struct Session {
    // Null once the connection has ended, which is what set() and call() test. Whoever drops a
    // session must clear it first, since paths may still hold the session.
    OleObject* owner = nullptr;
    bool has_workbook = false;
    bool visible = false;
    bool saved = true;
    Sheet sheet;

    // Keeps the text of a call when the owner records them (built only then).
    template <class Text>
    void record(Text text) {
        if (owner && owner->recording_) owner->calls_.push_back(text());
    }
};

namespace {

// Folds ASCII letters only, which is enough for the member names and the program id it is compared
// with.
std::u16string fold(std::u16string_view name) {
    std::u16string s(name);
    for (auto& c : s)
        if (c >= u'A' && c <= u'Z') c = static_cast<char16_t>(c - u'A' + u'a');
    return s;
}

// True when a range text names a row past the sheet's last one.
bool beyond_last_row(std::u16string_view range) {
    // -1 means that no run of digits is open. In "a1:b1048577" the run 1 ends at the colon, and
    // the next one grows to 1048577, past the limit of 1,048,576.
    std::int64_t n = -1;
    for (const char16_t c : range) {
        if (c >= u'0' && c <= u'9') {
            n = std::min<std::int64_t>((n < 0 ? 0 : n) * 10 + (c - u'0'), std::int64_t{1} << 40);
            // Leaving at the first excess also keeps a very long run of digits from overflowing.
            if (n > Sheet::kMaxRows) return true;
        } else {
            n = -1;
        }
    }
    return false;
}

// The common way out for rejected calls. It never returns, so code after a failed check may rely
// on the check having held.
[[noreturn]] void reject(const std::string& what) {
    throw rt::ScriptError(kErrorAutomation, rt::String::from_utf8("Error calling external object function " + what));
}

// Reads a number the way the calls need it: reals and decimals lose their fraction towards zero
// (2.9 gives 2), and a string counts when it reads as a number. Null and the remaining types give
// no value.
std::optional<std::int64_t> whole(const rt::Value& v) {
    if (v.is_null()) return std::nullopt;
    switch (v.type()) {
        case rt::Type::Integer: return v.get<std::int16_t>();
        case rt::Type::Long: return v.get<std::int32_t>();
        case rt::Type::UInt: return v.get<std::uint16_t>();
        case rt::Type::ULong: return v.get<std::uint32_t>();
        case rt::Type::Real: return static_cast<std::int64_t>(v.get<double>());
        case rt::Type::Decimal: return static_cast<std::int64_t>(v.get<rt::Decimal>().to_double());
        case rt::Type::String:
            if (!rt::text::is_number(v.get<rt::String>())) return std::nullopt;
            return rt::text::to_long(v.get<rt::String>());
        default: return std::nullopt;
    }
}

using Path = std::vector<Automation::Step>;

// Spells the path as a script would write it, for errors and recorded calls, such as
// "application.activeworkbook.worksheets(1).cells(3,1)". Names appear in lower case because
// member() folds them.
std::string describe(const Path& path) {
    std::string s;
    for (std::size_t i = 0; i < path.size(); ++i) {
        if (i) s += '.';
        s += rt::String(path[i].name).to_utf8();
        if (!path[i].args.empty()) {
            s += '(';
            for (std::size_t a = 0; a < path[i].args.size(); ++a) {
                if (a) s += ',';
                s += rt::text::to_text(path[i].args[a]).to_utf8();
            }
            s += ')';
        }
    }
    return s;
}

}  // namespace

// Extends a copy and leaves this path as it was, so a script can keep a prefix such as the
// worksheet and build many calls from it. The copy shares the session.
Automation Automation::member(const rt::String& name, std::vector<rt::Value> args) const {
    Automation next = *this;
    next.path_.push_back(Step{fold(name.view()), std::move(args)});
    return next;
}

namespace {

// One resolved call on the sheet or the application.
class Resolver {
public:
    // Keeps references only, so it must not outlive the Automation whose call it resolves.
    Resolver(Session& s, const Path& path) : s_(s), path_(path) {}

    // Tries the application's members first and then the sheet's. A path that fits no form reaches
    // the reject at the end, so an unsupported member is an error and is never ignored.
    void set(const rt::Value& value) {
        // Handled before sheet_start(), which insists on a workbook; visibility may be set before
        // one is added. A value that is not boolean counts as false.
        if (is(0, u"application") && path_.size() == 2 && is(1, u"visible")) {
            s_.visible = value.holds<bool>() && value.get<bool>();
            return;
        }
        if (is(0, u"application") && path_.size() == 3 && is(1, u"activeworkbook") && is(2, u"saved")) {
            workbook();
            s_.saved = value.holds<bool>() && value.get<bool>();
            return;
        }
        const std::size_t k = sheet_start();
        // Counts the members from the sheet on: for
        // application.activeworkbook.worksheets(1).cells(1,1).font.size it is 6 - 3 = 3.
        const std::size_t rest = path_.size() - k;
        if (rest >= 2 && is(k, u"cells")) {
            // The position is checked before the member name, so a cell outside the sheet is
            // reported first even if the member is unknown too.
            Cell& cell = cell_at(k);
            if (rest == 2 && is(k + 1, u"horizontalalignment")) {
                cell.format.horizontal = code(value);
                return;
            }
            if (rest == 2 && is(k + 1, u"verticalalignment")) {
                cell.format.vertical = code(value);
                return;
            }
            if (rest == 3 && is(k + 1, u"font") && is(k + 2, u"size")) {
                const std::int64_t size = number(value);
                // Checked before narrowing, so the size always fits the 16-bit field.
                if (size < 1 || size > 409) reject(text() + ": font size out of range");
                cell.format.font_size = static_cast<std::uint16_t>(size);
                return;
            }
        }
        if (rest == 1 && is(k, u"cells")) {
            Cell& cell = cell_at(k);
            // Tested before the assignment, so a rejected text leaves the cell's old value in
            // place. Exactly the maximum length is still accepted.
            if (value.holds<rt::String>() && value.get<rt::String>().size() > Sheet::kMaxCellText)
                reject(text() + ": the text for row " + std::to_string(number(args(k)[0])) + ", column " +
                       std::to_string(number(args(k)[1])) + " has " + std::to_string(value.get<rt::String>().size()) +
                       " characters; a cell holds at most 32,767");
            return assign(cell, value);
        }
        if (rest == 3 && is(k, u"range") && is(k + 1, u"borders") && is(k + 2, u"linestyle")) {
            const CellRange r = range_at(k);
            if (args(k + 1).size() != 1) reject(text() + ": one border index");
            const std::int64_t index = number(args(k + 1)[0]);
            // Ordered by the script's border index, which starts at 1: index 3 picks the third
            // entry, the top edge.
            static constexpr std::uint8_t kEdges[] = {kBorderLeft, kBorderRight, kBorderTop, kBorderBottom};
            if (index < 1 || index > 4) reject(text() + ": border index");
            // 1 is the only line style served; any other is rejected, so a border cannot be taken
            // away through this path.
            if (number(value) != 1) reject(text() + ": line style");
            s_.sheet.add_borders(r, kEdges[index - 1]);
            return;
        }
        if (rest == 2 && is(k, u"columns")) {
            Column& col = column_at(k);
            if (is(k + 1, u"numberformatlocal")) {
                // Only the text format "@" is served. Another format is rejected, so the script
                // learns that it would have no effect.
                if (!value.holds<rt::String>() || value.get<rt::String>() != u"@") reject(text() + ": number format");
                col.text_format = true;
                return;
            }
            if (is(k + 1, u"columnwidth")) {
                // The width passes through number(), so a fraction is dropped: 8.43 becomes 8.
                const std::int64_t w = number(value);
                if (w < 0 || w > 255) reject(text() + ": column width");
                col.width = static_cast<double>(w);
                return;
            }
        }
        reject(text());
    }

    // Adding a workbook is the one call that works without a workbook. The others go through
    // sheet_start(), which demands one.
    void call() {
        if (is(0, u"application") && path_.size() == 3 && is(1, u"workbooks") && is(2, u"add")) {
            s_.has_workbook = true;
            s_.saved = true;
            // A second add starts again with an empty sheet and discards what the first one held.
            s_.sheet = Sheet{};
            return;
        }
        const std::size_t k = sheet_start();
        const std::size_t rest = path_.size() - k;
        if (rest == 2 && is(k, u"range") && is(k + 1, u"merge")) return s_.sheet.merge(range_at(k));
        if (rest == 2 && is(k, u"columns") && is(k + 1, u"delete")) {
            s_.sheet.delete_column(column_number(k));
            return;
        }
        reject(text());
    }

    std::string text() const { return describe(path_); }

private:
    // Tests the bound first, so callers may ask about positions past the end. The name to compare
    // must be in lower case, as the steps are.
    bool is(std::size_t i, std::u16string_view name) const { return i < path_.size() && path_[i].name == name; }
    // Has no bounds check of its own; callers first establish with is() or sheet_start() that the
    // step exists.
    const std::vector<rt::Value>& args(std::size_t i) const { return path_[i].args; }

    void workbook() const {
        if (!s_.has_workbook) reject(text() + ": no workbook");
    }

    // Where the sheet's own members begin: after application.activeworkbook.worksheets(1).
    std::size_t sheet_start() const {
        // The shape of the path is checked before the workbook, so an unknown member is reported
        // as such even when no workbook was added.
        if (!(is(0, u"application") && is(1, u"activeworkbook") && is(2, u"worksheets"))) reject(text());
        workbook();
        // The workbook has a single sheet, so 1 is the only index accepted.
        if (args(2).size() != 1 || number(args(2)[0]) != 1) reject(text() + ": no such worksheet");
        if (path_.size() < 4) reject(text());
        return 3;
    }

    std::int64_t number(const rt::Value& v) const {
        const auto n = whole(v);
        if (!n) reject(text() + ": not a number");
        return *n;
    }

    std::uint8_t code(const rt::Value& v) const {
        const std::int64_t c = number(v);
        // A code outside 1 to 8 is stored as 0 and not rejected, unlike a font size or column
        // width out of range.
        return c >= 1 && c <= 8 ? static_cast<std::uint8_t>(c) : 0;
    }

    // Resolves cells(row, column) to the cell in the model. The reference is meant for immediate
    // use within the one call.
    Cell& cell_at(std::size_t k) {
        if (args(k).size() != 2) reject(text() + ": cells takes a row and a column");
        const auto index = [&](const rt::Value& v) {
            // Clamped before narrowing to 32 bits: 5,000,000,000 becomes 1,073,741,824 and is
            // reported as beyond the last row, where a plain cast would wrap round to 705,032,704.
            // Negative numbers become 0.
            return static_cast<std::int32_t>(std::clamp<std::int64_t>(number(v), 0, std::int64_t{1} << 30));
        };
        const std::int32_t row = index(args(k)[0]), column = index(args(k)[1]);
        if (row > Sheet::kMaxRows)
            reject(text() + ": row " + std::to_string(row) + " is beyond the last row of a worksheet (1,048,576)");
        if (column > Sheet::kMaxColumns)
            reject(text() + ": column " + std::to_string(column) +
                   " is beyond the last column of a worksheet (16,384)");
        Cell* cell = s_.sheet.cell(row, column);
        if (!cell) reject(text() + ": outside the sheet");
        return *cell;
    }

    CellRange range_at(std::size_t k) const {
        if (args(k).size() != 1 || !args(k)[0].holds<rt::String>()) reject(text() + ": range takes a text");
        const std::u16string_view range = args(k)[0].get<rt::String>().view();
        const auto r = parse_range(range);
        // Looks for the reason only after parsing failed, so that an export with too many rows
        // gets a message naming the limit and not just "bad range".
        if (!r && beyond_last_row(range))
            reject(text() + ": the range reaches beyond the last row of a worksheet (1,048,576)");
        if (!r) reject(text() + ": bad range");
        return *r;
    }

    std::int32_t column_number(std::size_t k) const {
        if (args(k).size() != 1) reject(text() + ": columns takes a number");
        const std::int64_t n = number(args(k)[0]);
        // column_at() dereferences the model's answer without a test and relies on this check.
        if (n < 1 || n > Sheet::kMaxColumns) reject(text() + ": outside the sheet");
        return static_cast<std::int32_t>(n);
    }

    Column& column_at(std::size_t k) { return *s_.sheet.column(column_number(k)); }

    // Maps a script value to what a cell can hold: nothing, text, a number as double, or a date
    // with time. The length limit for text is checked by the caller.
    void assign(Cell& cell, const rt::Value& value) {
        if (value.is_null()) {
            cell.value = std::monostate{};
            return;
        }
        switch (value.type()) {
            case rt::Type::String: cell.value = value.get<rt::String>(); return;
            case rt::Type::Decimal: cell.value = value.get<rt::Decimal>().to_double(); return;
            case rt::Type::Real: cell.value = value.get<double>(); return;
            case rt::Type::Integer:
            case rt::Type::Long:
            case rt::Type::UInt:
            // The integer types here have at most 32 bits, so a double holds each value exactly.
            case rt::Type::ULong: cell.value = static_cast<double>(number(value)); return;
            case rt::Type::DateTime: cell.value = value.get<rt::DateTime>(); return;
            // A cell has no type for a date alone, so the date is paired with a default time.
            case rt::Type::Date: cell.value = rt::DateTime{value.get<rt::Date>(), rt::Time{}}; return;
            case rt::Type::Boolean: cell.value = rt::String(value.get<bool>() ? u"TRUE" : u"FALSE"); return;
            default: cell.value = rt::text::to_text(value); return;
        }
    }

    Session& s_;
    const Path& path_;
};

}  // namespace

void Automation::set(const rt::Value& value) const {
    // Covers two cases: a path taken from an object that was never connected has no session, and
    // one whose connection has since ended has a session without an owner.
    if (!session_ || !session_->owner) reject(describe(path_) + ": the object is not connected");
    Resolver r(*session_, path_);
    r.set(value);
    // Recorded after the assignment went through, so a rejected call leaves no entry.
    session_->record([&] { return r.text() + "=" + rt::text::to_text(value).to_utf8(); });
}

void Automation::call() const {
    if (!session_ || !session_->owner) reject(describe(path_) + ": the object is not connected");
    Resolver r(*session_, path_);
    r.call();
    session_->record([&] { return r.text() + "()"; });
}

RT_CLASS_TABLE_NAMED(OleObject, u"oleobject") {
    return table.function(u"ConnectToNewObject", &OleObject::ConnectToNewObject)
        .function(u"DisconnectObject", &OleObject::DisconnectObject);
}

OleObject::OleObject() = default;

// Paths may still hold the session. Clearing the owner makes them fail with a script error and
// keeps them from reaching the destroyed object.
OleObject::~OleObject() {
    if (session_) session_->owner = nullptr;
}

std::int32_t OleObject::ConnectToNewObject(const rt::String& progid) {
    if (fold(progid.view()) != u"excel.application") return -1;
    const rt::String& folder = rt::runtime().settings().office_output_folder();
    // An empty setting stands for the current directory; DisconnectObject applies the same rule,
    // so the folder tested here is the one written to.
    const std::string dir = folder.empty() ? std::string(".") : folder.to_utf8();
    std::error_code ec;
    // Creating a file in a folder takes both write and search permission. Testing now tells the
    // script before it fills a workbook that could not be stored.
    if (!std::filesystem::is_directory(dir, ec) || ::access(dir.c_str(), W_OK | X_OK) != 0) return -2;
    // Reached only when the checks above passed, so a failed connect leaves an existing connection
    // alone. A successful one drops the earlier workbook unwritten and cuts off its paths.
    if (session_) session_->owner = nullptr;
    session_ = std::make_shared<Session>();
    session_->owner = this;
    calls_.clear();
    written_.clear();
    error_.clear();
    return 0;
}

std::int32_t OleObject::DisconnectObject() {
    if (!session_) return -1;
    // Taken out of the object first, so the connection is over whatever happens below: after a
    // failed write a second call answers -1 and does not try again.
    const std::shared_ptr<Session> session = std::move(session_);
    session->owner = nullptr;
    // Connecting without adding a workbook is no failure; there is just nothing to write.
    if (!session->has_workbook) return 0;
    const Cell* title = session->sheet.find(1, 1);
    // The text in the first cell names the file. If the cell is missing or holds a number or date,
    // the title is empty.
    const rt::String* text = title ? std::get_if<rt::String>(&title->value) : nullptr;
    const rt::String& folder = rt::runtime().settings().office_output_folder();
    const std::filesystem::path dir = folder.empty() ? std::string(".") : folder.to_utf8();
    const std::string stamp = rt::text::to_text(rt::text::now(), u"yyyymmddhhmmss").to_utf8();
    const std::string name = workbook_file_name(text ? *text : rt::String(), stamp);
    // Never over an existing file: a second export within the second gets "-2" and so on.
    std::filesystem::path target = dir / name;
    // The 5 is the length of ".xlsx": "report_1.xlsx" becomes "report_1-2.xlsx", then
    // "report_1-3.xlsx", until a name is free.
    for (int n = 2; std::filesystem::exists(target); ++n)
        target = dir / (name.substr(0, name.size() - 5) + "-" + std::to_string(n) + ".xlsx");
    error_ = write_xlsx(session->sheet, target.string());
    if (!error_.empty()) return -1;
    // Set only after a successful write. After a failed one it keeps the empty text from
    // connecting, and error_ has the reason.
    written_ = target.string();
    // Opening is an extra: the file is already written, so a program that cannot be started does
    // not change the result.
    if (rt::runtime().settings().office_open_after_export()) {
        pid_t pid = 0;
        std::string program = "xdg-open";
        // The argument list needs writable characters and a null at its end, hence the string
        // variable in place of a literal.
        char* argv[] = {program.data(), written_.data(), nullptr};
        if (posix_spawnp(&pid, "xdg-open", nullptr, nullptr, argv, environ) == 0) {
            int status = 0;
            ::waitpid(pid, &status, WNOHANG);
        }
    }
    return 0;
}

void OleObject::abandon() {
    // The owner is cleared before the pointer is dropped, because paths held elsewhere keep the
    // session alive and must be refused from now on.
    if (session_) session_->owner = nullptr;
    session_.reset();
}

// The path is empty and bound to the present session, if there is one. After a reconnect a script
// needs a new one, since the old paths stay with the ended session.
Automation OleObject::object() const {
    Automation a;
    a.session_ = session_;
    return a;
}

// The pointer belongs to the session; do not keep it across a disconnect or a new connection.
const Sheet* OleObject::sheet() const { return session_ && session_->has_workbook ? &session_->sheet : nullptr; }

// DisconnectObject cuts the last five characters off this name to number duplicates, so the ending
// must stay ".xlsx".
std::string workbook_file_name(const rt::String& title, const std::string& stamp) {
    return rt::file_name_stem(title, "workbook") + "_" + stamp + ".xlsx";
}

}  // namespace office

// The runtime's automation object `oleobject`, serving the program id "Excel.application" from an
// in-memory workbook that DisconnectObject writes as an xlsx file.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/office/workbook.h"
#include "platform/runtime/object/nonvisualobject.h"
#include "platform/runtime/value/value.h"

namespace office {

/// The script error of a rejected automation call (a member the server does not have, a bad argument,
/// a call without a connection).
inline constexpr std::int32_t kErrorAutomation = 25017;

struct Session;

/// A member path on the connected object, as a script names it (`ole.application.workbooks.add()`).
/// Building a path calls nothing; `set` and `call` make the automation call.
class Automation {
public:
    /// The path with one more member, with its index arguments (`cells(3, 1)`, `range("a1:b1")`).
    Automation member(const rt::String& name, std::vector<rt::Value> args = {}) const;
    /// Assigns the member the path names. A rejected call is a script error.
    void set(const rt::Value& value) const;
    /// Calls the method the path names, without arguments. A rejected call is a script error.
    void call() const;

    struct Step {
        std::u16string name;  // folded to lower case
        std::vector<rt::Value> args;
    };

private:
    friend class OleObject;
    std::shared_ptr<Session> session_;
    std::vector<Step> path_;
};

class OleObject : public rt::NonVisualObject {
    RT_CLASS(OleObject, rt::NonVisualObject)

public:
    OleObject();
    ~OleObject() override;

    /// Connects to a new instance of the server: 0; -1 for a program id it does not serve; -2 when the
    /// workbook output is off or its folder cannot be written.
    std::int32_t ConnectToNewObject(const rt::String& progid);
    /// Hands the workbook over: writes it into the output folder (and opens it when the settings say so).
    /// 0, or -1 when nothing was connected or the file cannot be written.
    std::int32_t DisconnectObject();
    /// Drops the connection without handing the workbook over: nothing is written.
    void abandon();

    /// The connected object (`application` and the rest are members of it).
    Automation object() const;

    /// Every automation call made, one text each ("cells(1,1)=...", "range(a1:b1).merge()"), when enabled.
    void record_calls(bool on) { recording_ = on; }
    const std::vector<std::string>& calls() const { return calls_; }
    /// The sheet of the workbook while connected (null otherwise).
    const Sheet* sheet() const;
    /// The file the last hand-over wrote; "" when none.
    const std::string& written_file() const { return written_; }
    /// Why the last hand-over failed; "" when it did not.
    const std::string& error() const { return error_; }

private:
    friend struct Session;
    std::shared_ptr<Session> session_;
    bool recording_ = false;
    std::vector<std::string> calls_;
    std::string written_;
    std::string error_;
};

/// The file name of a hand-over: the title by the runtime's file-name rule (rt::file_name_stem), "_", the
/// time stamp, ".xlsx" ("workbook" stands for an empty title).
std::string workbook_file_name(const rt::String& title, const std::string& stamp);

}  // namespace office

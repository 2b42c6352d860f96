// The settings of one installation, read once from its settings file.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/runtime/value/charset.h"
#include "platform/runtime/value/string.h"

namespace rt {

/// The values of `settings.ini`; a missing file or key gives the default, a value that cannot be read
/// gives the default and an entry in `problems()`.
class Settings {
public:
    /// The default file name, in the working directory.
    static constexpr const char16_t* kFileName = u"settings.ini";

    /// Every setting at its default.
    Settings() = default;
    /// Reads `file` (an ini file, resolved as the file functions resolve names).
    static Settings load(const String& file = kFileName);

    /// [text] code_page: the ANSI code page ("GB18030", "GBK" or "UTF-8"; default GB18030).
    text::Encoding code_page() const { return code_page_; }
    /// [db] password_shift: the shift of the connection passwords' scrambler (default 0).
    std::int32_t password_shift() const { return password_shift_; }
    /// [rights] AllRightsLoginID: the login that holds every right; empty (the default) matches nobody.
    const String& all_rights_login_id() const { return all_rights_login_id_; }
    /// [soap] endpoint: scheme and host of the web service (default "http://localhost").
    const String& soap_endpoint() const { return soap_endpoint_; }
    /// [soap] target_namespace (default "http://tempuri.org/").
    const String& soap_target_namespace() const { return soap_target_namespace_; }
    /// [soap] allow_cleartext_password: a call carrying a password may use http (default off).
    bool soap_allow_cleartext_password() const { return soap_allow_cleartext_password_; }
    /// [office] output_folder: where exported workbooks go (default the working directory).
    const String& office_output_folder() const { return office_output_folder_; }
    /// [office] open_after_export (default off).
    bool office_open_after_export() const { return office_open_after_export_; }
    /// [printing] builtin_printer: the built-in PDF printer is listed (default on).
    bool builtin_printer() const { return builtin_printer_; }
    /// [printing] builtin_folder: where the built-in printer writes (default "print").
    const String& builtin_folder() const { return builtin_folder_; }
    /// [engine] max_text_length: the longest text, in UTF-16 units, that a report's expressions build
    /// (space, fill, concatenation); longer ones are an evaluation error (default 67108864, 64 Mi units).
    std::int32_t max_text_length() const { return max_text_length_; }
    /// [screen] width and height in pixels of the headless screen (default 1920 x 1080).
    std::int32_t screen_width() const { return screen_width_; }
    std::int32_t screen_height() const { return screen_height_; }

    /// One text per value that could not be read, naming the section, key and value.
    const std::vector<String>& problems() const { return problems_; }

private:
    text::Encoding code_page_ = text::Encoding::Gb18030;
    std::int32_t password_shift_ = 0;
    String all_rights_login_id_;
    String soap_endpoint_ = u"http://localhost";
    String soap_target_namespace_ = u"http://tempuri.org/";
    bool soap_allow_cleartext_password_ = false;
    String office_output_folder_ = u".";
    bool office_open_after_export_ = false;
    bool builtin_printer_ = true;
    String builtin_folder_ = u"print";
    std::int32_t max_text_length_ = 64 << 20;
    std::int32_t screen_width_ = 1920;
    std::int32_t screen_height_ = 1080;
    std::vector<String> problems_;
};

}  // namespace rt

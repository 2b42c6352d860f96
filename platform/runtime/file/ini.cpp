// Ini file reading and writing in the file's own encoding.
#include "platform/runtime/file/ini.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/runtime/file/path.h"
#include "platform/runtime/value/ascii.h"
#include "platform/runtime/value/charset.h"

namespace rt {

namespace {

using text::Encoding;

// ini_read answers its default for both failures, but ini_write creates a missing file and leaves
// an unreadable one alone.
enum class Load { Read, Missing, Unreadable };

// An ini file as lines of text, with the encoding and byte-order mark it was stored in.
struct IniText {
    // Also what a new file gets: load returns before changing it when the file is missing, so
    // ini_write stores UTF-8 without a mark.
    Encoding encoding = Encoding::Utf8;
    bool byte_order_mark = false;
    std::vector<std::u16string> lines;
};

// A final line feed adds no empty line: "a\r\nb\n" gives "a" and "b". Since store ends each line
// with CR LF, repeated writes do not pile up blank lines at the end.
std::vector<std::u16string> split_lines(std::u16string_view s) {
    std::vector<std::u16string> lines;
    std::size_t start = 0;
    while (start < s.size()) {
        const auto end = s.find(u'\n', start);
        std::u16string line(
            s.substr(start, end == std::u16string_view::npos ? std::u16string_view::npos : end - start));
        if (!line.empty() && line.back() == u'\r') line.pop_back();
        lines.push_back(std::move(line));
        if (end == std::u16string_view::npos) break;
        start = end + 1;
    }
    return lines;
}

Load load(const std::string& path, IniText& out) {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) return Load::Missing;
    std::ifstream in(path, std::ios::binary);
    if (!in || !S_ISREG(st.st_mode)) return Load::Unreadable;
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) return Load::Unreadable;
    if (bytes.rfind("\xEF\xBB\xBF", 0) == 0) {
        out.byte_order_mark = true;
        bytes.erase(0, 3);
    } else if (bytes.rfind("\xFF\xFE", 0) == 0) {
        out.byte_order_mark = true;
        out.encoding = Encoding::Utf16le;
        bytes.erase(0, 2);
    } else if (!text::is_valid_utf8(bytes)) {
        // Reached only without a mark. Plain ASCII is valid UTF-8, so such a file stays UTF-8 and
        // a non-ASCII value written to it is stored as UTF-8.
        out.encoding = Encoding::Gb18030;
    }
    out.lines = split_lines(text::text_of(Blob(bytes.data(), bytes.size()), out.encoding).view());
    return Load::Read;
}

bool blank(char16_t c) { return c == u' ' || c == u'\t'; }

std::u16string trim(std::u16string_view s) {
    std::size_t b = 0, e = s.size();
    while (b < e && blank(s[b])) ++b;
    while (e > b && blank(s[e - 1])) --e;
    return std::u16string(s.substr(b, e - b));
}

// Names from the file and names asked for both pass through here before they are compared, so "[
// net ]" matches the section "net".
std::u16string fold(std::u16string_view s) { return ascii_folded(trim(s)); }

// The folded section name of a "[name]" line.
bool section_of(const std::u16string& line, std::u16string& name) {
    const std::u16string t = trim(line);
    // The size test comes first because front and back need a non-empty text. "[]" passes, as a
    // section with an empty name.
    if (t.size() < 2 || t.front() != u'[' || t.back() != u']') return false;
    name = fold(std::u16string_view(t).substr(1, t.size() - 2));
    return true;
}

// Splits "key = value" (the value keeps its trailing blanks); false for comments and other lines.
bool key_of(const std::u16string& line, std::u16string& key, std::u16string& value) {
    const std::u16string t = trim(line);
    if (t.empty() || t[0] == u';' || t[0] == u'#') return false;
    // Searches the untrimmed line, so the value keeps its trailing blanks. The first "=" splits:
    // "a = b=c" gives the key "a" and the value "b=c".
    const auto eq = line.find(u'=');
    if (eq == std::u16string::npos) return false;
    key = fold(std::u16string_view(line).substr(0, eq));
    std::size_t v = eq + 1;
    while (v < line.size() && blank(line[v])) ++v;
    value = line.substr(v);
    return !key.empty();
}

bool has_line_break(const String& s) { return s.view().find_first_of(u"\r\n") != std::u16string_view::npos; }

bool store(const std::string& path, const IniText& ini) {
    std::u16string all;
    // Line ends are made uniform here: a file that used bare line feeds is stored with CR LF
    // throughout.
    for (const auto& l : ini.lines) all += l + u"\r\n";
    Blob bytes = text::blob_of(String(all), ini.encoding);
    std::string data;
    // load took the mark off the text, so it goes back as raw bytes ahead of the encoded lines.
    if (ini.byte_order_mark) data = ini.encoding == Encoding::Utf16le ? "\xFF\xFE" : "\xEF\xBB\xBF";
    data.append(reinterpret_cast<const char*>(bytes.data()), bytes.size());

    // Written beside the file and renamed over it, so a failed write leaves the old file whole.
    std::string tmp = path + ".XXXXXX";
    // Fills in the X's of `tmp` with a unique name. The same folder also means the same file
    // system, which rename needs.
    const int fd = ::mkstemp(tmp.data());
    if (fd < 0) return false;
    bool ok = true;
    for (std::size_t done = 0; ok && done < data.size();) {
        const ssize_t w = ::write(fd, data.data() + done, data.size() - done);
        ok = w > 0;
        if (ok) done += static_cast<std::size_t>(w);
    }
    // mkstemp makes a file that only its owner can read, and the rename would carry that mode over
    // to the ini file.
    ok = ::fchmod(fd, 0644) == 0 && ok;
    // The call stands before `&& ok` so that the descriptor is closed after a failed write too. An
    // error from close also keeps the old file in place.
    ok = ::close(fd) == 0 && ok;
    if (ok && std::rename(tmp.c_str(), path.c_str()) == 0) return true;
    std::remove(tmp.c_str());
    return false;
}

}  // namespace

String ini_read(const String& file, const String& section, const String& key, const String& default_value) {
    const auto path = resolve_path(file);
    IniText ini;
    if (!path || load(*path, ini) != Load::Read) return default_value;
    const auto want_section = fold(section.view());
    const auto want_key = fold(key.view());
    bool in_section = false;
    for (const auto& line : ini.lines) {
        std::u16string name, k, v;
        if (section_of(line, name)) {
            // Set anew at every header, so sections that repeat a name are searched as one, and
            // the first matching key wins.
            in_section = name == want_section;
        } else if (in_section && key_of(line, k, v) && k == want_key) {
            return String(std::move(v));
        }
    }
    return default_value;
}

int ini_write(const String& file, const String& section, const String& key, const String& value) {
    // Refuses texts that would not read back as written. A line break would split the entry, and
    // the key "a=b" with the value "c" would read back as key "a" with the value "b=c".
    if (section.is_null() || key.is_null() || value.is_null() || has_line_break(section) || has_line_break(key) ||
        has_line_break(value) || key.view().find(u'=') != std::u16string_view::npos ||
        section.view().find(u']') != std::u16string_view::npos || trim(key.view()).empty())
        return -1;
    const auto path = resolve_path(file);
    IniText ini;
    // A missing file passes with no lines; the section and entry are then added to an empty text.
    if (!path || load(*path, ini) == Load::Unreadable) return -1;

    const auto want_section = fold(section.view());
    const auto want_key = fold(key.view());
    // Built from the caller's own spelling, not the folded key, and it replaces the whole old
    // line, including the blanks around its "=".
    const std::u16string entry = key.str() + u"=" + value.str();
    bool in_section = false, found_section = false, written = false;
    std::size_t section_end = ini.lines.size();
    for (std::size_t i = 0; i < ini.lines.size(); ++i) {
        std::u16string name, k, v;
        if (section_of(ini.lines[i], name)) {
            // The next header ends the search, even one that repeats the name. A key found only in
            // a later repeat stays there, and the new entry goes into the first section, where
            // ini_read meets it first.
            if (in_section) {
                section_end = i;
                break;
            }
            in_section = name == want_section;
            found_section = found_section || in_section;
        } else if (in_section && key_of(ini.lines[i], k, v) && k == want_key) {
            ini.lines[i] = entry;
            written = true;
            break;
        }
    }
    if (!written && !found_section) {
        ini.lines.push_back(u"[" + section.str() + u"]");
        ini.lines.push_back(entry);
    } else if (!written) {
        // After the last non-blank line of the section.
        std::size_t at = section_end;
        while (at > 0 && trim(ini.lines[at - 1]).empty()) --at;
        // With the lines "[a]", "x=1", "", "[b]", section_end is 3 and `at` falls to 2: the entry
        // follows "x=1" and the blank line still parts the sections. The header is not blank, so
        // `at` cannot pass above it.
        ini.lines.insert(ini.lines.begin() + static_cast<std::ptrdiff_t>(at), entry);
    }
    return store(*path, ini) ? 1 : -1;
}

}  // namespace rt

// The kernel and user functions: byte copies, WIN.INI, MulDiv and the settings-changed broadcast.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <fstream>
#include <sstream>

#include "platform/spool/win/system.h"

namespace spool::win {
namespace {

std::string folded(const char* s) {
    std::string out = s ? s : "";
    for (char& c : out)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return out;
}

// Clamps to both sides, so a length of 100 between an 84-byte record and a 90-byte buffer copies
// 84. Zero and negative lengths copy nothing; testing the sign first keeps a negative from
// becoming a huge size_t.
std::size_t copy_length(std::int32_t length, std::size_t a, std::size_t b) {
    return length <= 0 ? 0 : std::min({static_cast<std::size_t>(length), a, b});
}

}  // namespace

void System::RtlMoveMemory(PrinterInfo2& dest, const Buffer& source, std::int32_t length) {
    std::memcpy(dest.data(), source.data(), copy_length(length, dest.size(), source.size()));
}

// Only the 148 public bytes can be filled; the last 4 bytes of the record keep what they held.
void System::RtlMoveMemory(DevMode& dest, const Buffer& source, std::int32_t length) {
    std::memcpy(dest.data(), source.data(), copy_length(length, DevMode::kPublicSize, source.size()));
}

void System::RtlMoveMemory(Buffer& dest, const DevMode& source, std::int32_t length) {
    std::memcpy(dest.data(), source.data(), copy_length(length, DevMode::kPublicSize, dest.size()));
}

std::int16_t System::MulDiv(std::int16_t number, std::int16_t numerator, std::int16_t denominator) {
    if (denominator == 0) return -1;
    const std::int64_t product = std::int64_t{number} * numerator;
    const std::int64_t whole = product / denominator, rest = product % denominator;
    std::int64_t q = whole;
    // Rounds halves away from zero: 7 * 5 / 2 is 17 rest 1, which gives 18, and -7 * 5 / 2 gives
    // -18. The signs of product and denominator decide the direction, because the truncated
    // quotient may be 0 and carry no sign.
    if (std::llabs(rest) * 2 >= std::llabs(denominator)) q += (product < 0) == (denominator < 0) ? 1 : -1;
    if (q < -32768 || q > 32767) return -1;
    return static_cast<std::int16_t>(q);
}

void System::set_profile_file(std::filesystem::path file) { profile_file_ = std::move(file); }

std::map<std::string, std::map<std::string, std::string>> System::read_profile() const {
    if (!profile_file_) return profile_;
    std::map<std::string, std::map<std::string, std::string>> ini;
    std::ifstream in(*profile_file_, std::ios::binary);
    std::string line, section;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.size() >= 2 && line.front() == '[' && line.back() == ']') {
            section = folded(line.substr(1, line.size() - 2).c_str());
            continue;
        }
        const auto eq = line.find('=');
        // Keys before the first header land in the section "", a repeated key keeps its last
        // value, and lines without '=' are skipped.
        if (eq != std::string::npos) ini[section][folded(line.substr(0, eq).c_str())] = line.substr(eq + 1);
    }
    return ini;
}

void System::write_profile(const std::map<std::string, std::map<std::string, std::string>>& ini) const {
    std::ostringstream out;
    for (const auto& [section, keys] : ini) {
        out << '[' << section << "]\r\n";
        for (const auto& [key, value] : keys) out << key << '=' << value << "\r\n";
    }
    std::ofstream file(*profile_file_, std::ios::binary | std::ios::trunc);
    file << out.str();
    if (!file) throw std::ios_base::failure("win.ini");
}

std::int32_t System::GetProfileStringA(const char* appname, const char* keyname, const char* defaultvalue,
                                       std::string& returned, std::int32_t nsize) {
    const std::size_t capacity = std::min(returned.size(), nsize > 0 ? static_cast<std::size_t>(nsize) : 0);
    if (capacity == 0) return 0;
    const auto ini = read_profile();
    std::string value = defaultvalue ? defaultvalue : "";
    if (const auto s = ini.find(folded(appname)); s != ini.end())
        if (const auto k = s->second.find(folded(keyname)); k != s->second.end()) value = k->second;
    // One byte of the capacity is kept for the terminator: with room for 4, "abcdef" is stored as
    // "abc" and the answer is 3. The caller sizes the string beforehand; its size does not change
    // here.
    const std::size_t n = std::min(value.size(), capacity - 1);
    std::memcpy(returned.data(), value.data(), n);
    returned[n] = '\0';
    return static_cast<std::int32_t>(n);
}

std::int32_t System::WriteProfileStringA(const char* section, const char* keyname, const char* value) {
    if (!section || !keyname) return 0;
    auto ini = read_profile();
    if (value) ini[folded(section)][folded(keyname)] = value;
    else ini[folded(section)].erase(folded(keyname));
    if (!profile_file_) {
        profile_ = std::move(ini);
        return 1;
    }
    try {
        write_profile(ini);
    } catch (const std::exception&) {
        return 0;
    }
    return 1;
}

std::int32_t System::SendMessageTimeoutA(std::int32_t, std::int32_t, std::int32_t, std::int32_t, std::int32_t,
                                         std::int32_t, std::int32_t) {
    ++broadcasts_;
    return 1;
}

}  // namespace spool::win

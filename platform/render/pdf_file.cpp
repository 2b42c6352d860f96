// PDF objects, deflated streams and the cross-reference table.
#include "platform/render/pdf_file.h"

#include <zlib.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <system_error>
#include <utility>

namespace render {

namespace {

// Page streams and fonts deflate at a light level: most of the default level's saving at half its time.
constexpr int kDeflateLevel = 3;

// The deflated bytes of `data`, or "" when zlib refuses.
std::string deflated(const std::string& data) {
    // compressBound gives the worst case, so the buffer cannot be too small; compress2 then sets
    // `size` to the real length. Even empty data packs to a few bytes, so an empty result can only
    // mean failure.
    uLongf size = compressBound(static_cast<uLong>(data.size()));
    std::string packed(size, '\0');
    if (compress2(reinterpret_cast<Bytef*>(packed.data()), &size, reinterpret_cast<const Bytef*>(data.data()),
                  static_cast<uLong>(data.size()), kDeflateLevel) != Z_OK)
        return {};
    packed.resize(size);
    return packed;
}

}  // namespace

PdfFile::PdfFile(const std::string& path) {
    if (!path.empty()) file_ = std::fopen(path.c_str(), "wb");
    // The comment line with four bytes above 127 marks the file as binary for tools that would
    // otherwise treat it as text.
    if (file_ != nullptr) put("%PDF-1.6\n%\xE2\xE3\xCF\xD3\n");
}

PdfFile::~PdfFile() {
    // A stream still being packed is waited for and dropped here; only settle() writes it.
    if (pending_.packed.valid()) pending_.packed.wait();
    if (file_ != nullptr) std::fclose(file_);
}

void PdfFile::put(std::string_view bytes) {
    if (file_ == nullptr || failed_) return;
    if (std::fwrite(bytes.data(), 1, bytes.size(), file_) != bytes.size()) failed_ = true;
    at_ += bytes.size();
}

std::uint32_t PdfFile::reserve() {
    // The number is the size after the push, so numbering starts at 1; number 0 belongs to the
    // head of the cross-reference table's free list.
    offsets_.push_back(0);
    return static_cast<std::uint32_t>(offsets_.size());
}

void PdfFile::object(std::uint32_t number, std::string_view body) {
    if (number == 0 || number > offsets_.size()) return;
    // Taken before the first byte goes out, as the table must point at the object's number.
    // Objects may be written while a stream is being packed: that stream has no offset until it
    // reaches the file.
    offsets_[number - 1] = at_;
    put(std::to_string(number));
    put(" 0 obj\n");
    put(body);
    put("\nendobj\n");
}

void PdfFile::stream(std::uint32_t number, std::string_view dictionary, std::string_view data, bool raw) {
    if (number == 0 || number > offsets_.size()) return;
    // There is one pending slot, so the previous stream is written before this one takes it. Raw
    // streams wait for it too.
    settle();
    std::string head = "<< ";
    head += dictionary;
    if (raw) {
        write_stream(number, head, data, false);
        return;
    }
    // `data` is only a view and the worker may run on after this call returns, so it gets bytes of
    // its own.
    std::string copy(data);
    try {
        pending_.packed = std::async(std::launch::async, [copy = std::move(copy)] { return deflated(copy); });
    } catch (const std::system_error&) {  // no thread to be had: packed here
        // Packs from `data` again, because `copy` may already have been moved from.
        std::string packed = deflated(std::string(data));
        if (packed.empty()) failed_ = true;
        else write_stream(number, head, packed, true);
        return;
    }
    pending_.number = number;
    pending_.head = std::move(head);
}

void PdfFile::settle() {
    // get() leaves the future invalid, so settling twice writes the stream once.
    if (!pending_.packed.valid()) return;
    const std::string packed = pending_.packed.get();
    if (packed.empty()) failed_ = true;
    else write_stream(pending_.number, pending_.head, packed, true);
}

void PdfFile::write_stream(std::uint32_t number, const std::string& head, std::string_view body, bool filtered) {
    std::string h = head;
    if (filtered) h += " /Filter /FlateDecode";
    h += " /Length " + std::to_string(body.size()) + " >>\nstream\n";
    // Only now is the packed size known, so both /Length and the object's offset are settled here.
    offsets_[number - 1] = at_;
    put(std::to_string(number));
    put(" 0 obj\n");
    put(h);
    put(body);
    put("\nendstream\nendobj\n");
}

bool PdfFile::finish(std::uint32_t catalog, std::uint32_t info) {
    // Has to come before the table is built, or the last stream would have no offset.
    settle();
    if (file_ == nullptr) return false;
    for (std::size_t i = 0; i < offsets_.size(); ++i) {
        // Offset 0 can stand for "not written" because the file header occupies the start of the
        // file.
        if (offsets_[i] == 0) object(static_cast<std::uint32_t>(i + 1), "null");
    }
    const std::uint64_t xref = at_;
    put("xref\n0 " + std::to_string(offsets_.size() + 1) + "\n0000000000 65535 f \n");
    char line[32];
    for (const std::uint64_t offset : offsets_) {
        // Each entry is exactly 20 bytes, as readers seek by entry number. The first object, right
        // after the 15-byte header, gives "0000000015 00000 n " and a newline.
        std::snprintf(line, sizeof line, "%010llu 00000 n \n", static_cast<unsigned long long>(offset));
        put(line);
    }
    std::string trailer =
        "trailer\n<< /Size " + std::to_string(offsets_.size() + 1) + " /Root " + std::to_string(catalog) + " 0 R";
    if (info != 0) trailer += " /Info " + std::to_string(info) + " 0 R";
    trailer += " >>\nstartxref\n" + std::to_string(xref) + "\n%%EOF\n";
    put(trailer);
    const bool written = !failed_ && std::fclose(file_) == 0;
    file_ = nullptr;
    return written;
}

void append_number(std::string& out, double value, int decimals) {
    decimals = std::clamp(decimals, 0, 6);
    static constexpr double kScale[] = {1, 10, 100, 1e3, 1e4, 1e5, 1e6};
    // Fixed point in a 64-bit integer, half away from zero; a value beyond it is written as its bound.
    const double scaled = std::isfinite(value) ? std::clamp(value * kScale[decimals], -9.0e15, 9.0e15) : 0.0;
    // The cast cuts towards zero, so `rest` keeps the sign of the value: -1.6 gives -1 and -0.6,
    // which rounds to -2.
    auto n = static_cast<long long>(scaled);
    const double rest = scaled - static_cast<double>(n);  // exact
    if (rest >= 0.5) ++n;
    else if (rest <= -0.5) --n;
    const bool negative = n < 0;
    auto u = static_cast<unsigned long long>(negative ? -n : n);
    char text[32];  // the sign, 16 digits, the point, from the end
    char* at = text + sizeof text;
    // For 12.5 at three places, 12500 shrinks to 125 with one place left and prints as "12.5".
    // Zero loses all its places and prints as "0", never "-0".
    while (decimals > 0 && u % 10 == 0) {  // trailing zeros of the fraction left out
        u /= 10;
        --decimals;
    }
    if (decimals > 0) {
        // Runs for every remaining place, so zeros after the point are kept: 0.05 at two places is
        // 5, written as "05", then the point, then the 0 in front.
        for (int i = 0; i < decimals; ++i, u /= 10) *--at = static_cast<char>('0' + u % 10);
        *--at = '.';
    }
    do {
        *--at = static_cast<char>('0' + u % 10);
        u /= 10;
    } while (u > 0);
    if (negative) *--at = '-';
    out.append(at, static_cast<std::size_t>(text + sizeof text - at));
}

std::string pdf_text_string(std::u16string_view text) {
    std::string out = "<FEFF";
    char hex[8];
    for (const char16_t unit : text) {
        // Hexadecimal needs no escaping of parentheses or backslashes: "A" becomes <FEFF0041>.
        // Surrogate pairs pass through as their two units.
        std::snprintf(hex, sizeof hex, "%04X", static_cast<unsigned>(unit));
        out += hex;
    }
    out += '>';
    return out;
}

}  // namespace render

// The object layer of a PDF file: numbered objects written as they come, streams deflated here (one at a
// time beside the caller, written when the next stream is handed over), the cross-reference table and
// trailer at the end.
#pragma once

#include <cstdint>
#include <cstdio>
#include <future>
#include <string>
#include <string_view>
#include <vector>

namespace render {

/// Writes a PDF file object by object. Numbers are handed out first (reserve) and their objects written
/// in any order later; an object reserved and never written becomes null. Write errors are remembered
/// and make finish() false.
class PdfFile {
public:
    explicit PdfFile(const std::string& path);
    ~PdfFile();
    PdfFile(const PdfFile&) = delete;
    PdfFile& operator=(const PdfFile&) = delete;

    bool ok() const { return file_ != nullptr && !failed_; }
    /// A new object number.
    std::uint32_t reserve();
    /// Writes object `number` with `body` (a dictionary, an array, ...).
    void object(std::uint32_t number, std::string_view body);
    /// Writes object `number` as a stream: `dictionary` holds the entries besides /Length and /Filter,
    /// "<< ... >>" left out. Deflated unless `raw` (data already compressed, /Filter given by the caller); a
    /// deflated stream is packed on a thread of its own while the caller goes on, and written when the next
    /// stream comes or the file is finished.
    void stream(std::uint32_t number, std::string_view dictionary, std::string_view data, bool raw = false);
    /// Writes the cross-reference table and trailer and closes the file: true when all of it was written.
    bool finish(std::uint32_t catalog, std::uint32_t info);

private:
    /// A stream being deflated: its object, its head up to /Filter, and the packed bytes to come (empty when
    /// deflating failed).
    struct Pending {
        std::uint32_t number = 0;
        std::string head;
        std::future<std::string> packed;
    };

    void put(std::string_view bytes);
    void write_stream(std::uint32_t number, const std::string& head, std::string_view body, bool filtered);
    /// Writes the stream being deflated, once it is packed.
    void settle();

    std::FILE* file_ = nullptr;
    bool failed_ = false;
    std::uint64_t at_ = 0;
    std::vector<std::uint64_t> offsets_;  // by object number - 1; 0 until written
    Pending pending_;
};

/// A number as PDF writes it: at most `decimals` places, no trailing zeros, no exponent.
void append_number(std::string& out, double value, int decimals = 3);

/// A text string of the document information: UTF-16BE with its byte-order mark, in hexadecimal.
std::string pdf_text_string(std::u16string_view text);

}  // namespace render

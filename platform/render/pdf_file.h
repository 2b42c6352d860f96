// The object layer of a PDF file: numbered objects written as they come, streams deflated here, the
// cross-reference table and trailer at the end.
#pragma once

#include <cstdint>
#include <cstdio>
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
    /// "<< ... >>" left out. Deflated unless `raw` (data already compressed, /Filter given by the caller).
    void stream(std::uint32_t number, std::string_view dictionary, std::string_view data, bool raw = false);
    /// Writes the cross-reference table and trailer and closes the file: true when all of it was written.
    bool finish(std::uint32_t catalog, std::uint32_t info);

private:
    void put(std::string_view bytes);

    std::FILE* file_ = nullptr;
    bool failed_ = false;
    std::uint64_t at_ = 0;
    std::vector<std::uint64_t> offsets_;  // by object number - 1; 0 until written
    std::vector<unsigned char> packed_;
};

/// A number as PDF writes it: at most `decimals` places, no trailing zeros, no exponent.
void append_number(std::string& out, double value, int decimals = 3);

/// A text string of the document information: UTF-16BE with its byte-order mark, in hexadecimal.
std::string pdf_text_string(std::u16string_view text);

}  // namespace render

// What the printer service object's functions share when they call the spooler: texts both ways, the
// buffer that grows as often as a call asks, and the information record of an open printer.
#pragma once

#include <cstring>
#include <memory>
#include <optional>
#include <string>

#include "platform/spool/win/ansi.h"
#include "platform/spool/win/buffer.h"
#include "platform/spool/win/records.h"
#include "platform/spool/win/system.h"

namespace printer {

/// The ANSI text passed to a function; null text passes as no text.
struct AnsiArg {
    explicit AnsiArg(const rt::String& s) : null(s.is_null()), bytes(spool::win::ansi_of(s)) {}
    const char* get() const { return null ? nullptr : bytes.c_str(); }
    bool null;
    std::string bytes;
};

/// The text at an address of a spooler record.
inline rt::String text_field(std::int32_t address) { return spool::win::text_of_ansi(spool::win::text_at(address)); }

/// Calls `call(buffer, size, needed)` with a buffer of `first` bytes, then of the size each failed call
/// asks for, until a call succeeds (the buffer) or fails without asking for more (null).
template <class Call>
std::unique_ptr<spool::win::Buffer> grown(Call call, std::int32_t first = 0) {
    std::int32_t size = first;
    for (;;) {
        auto buffer = std::make_unique<spool::win::Buffer>(static_cast<std::size_t>(size));
        std::int32_t needed = 0;
        if (call(*buffer, size, needed)) return buffer;
        if (needed <= size) return nullptr;
        size = needed;
    }
}

/// Record k (1-based) of a buffer of information records, by the information form of the byte copy.
inline spool::win::PrinterInfo2 record_of(const spool::win::Buffer& buffer, std::int32_t k) {
    spool::win::PrinterInfo2 r;
    const std::size_t at = static_cast<std::size_t>(k - 1) * spool::win::PrinterInfo2::size();
    if (at + r.size() <= buffer.size()) std::memcpy(r.data(), buffer.data() + at, r.size());
    return r;
}

/// A printer opened by name, closed again on every path once it was opened. It holds the system it was opened
/// on, so that the printer is closed there even when the system in use is replaced meanwhile.
class OpenedPrinter {
public:
    /// `with_defaults`: the open passes the all-zero printer defaults rather than none.
    OpenedPrinter(spool::win::System& system, const rt::String& name, bool with_defaults)
        : held_(system.weak_from_this().lock()), system_(system) {
        const spool::win::PrinterDefaults defaults;
        const AnsiArg arg(name);
        open_ = system_.OpenPrinterA(arg.get(), handle_, with_defaults ? &defaults : nullptr);
    }
    ~OpenedPrinter() {
        if (open_) system_.ClosePrinter(handle_);
    }
    OpenedPrinter(const OpenedPrinter&) = delete;
    OpenedPrinter& operator=(const OpenedPrinter&) = delete;

    bool open() const { return open_; }
    std::int32_t handle() const { return handle_; }
    /// The information record of level 2, read into a buffer grown from 0; the buffer stays with this object
    /// so that the record's texts can be read. Nothing when it cannot be read.
    std::optional<spool::win::PrinterInfo2> info() {
        info_buffer_ = grown([&](spool::win::Buffer& b, std::int32_t size, std::int32_t& needed) {
            return system_.GetPrinterA(handle_, 2, &b, size, needed);
        });
        if (!info_buffer_) return std::nullopt;
        spool::win::PrinterInfo2 r;
        spool::win::System::RtlMoveMemory(r, *info_buffer_, static_cast<std::int32_t>(r.size()));
        return r;
    }
    spool::win::System& system() { return system_; }

private:
    std::shared_ptr<spool::win::System> held_;  // null for a system its maker owns
    spool::win::System& system_;
    std::int32_t handle_ = 0;
    bool open_ = false;
    std::unique_ptr<spool::win::Buffer> info_buffer_;
};

}  // namespace printer

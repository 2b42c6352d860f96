// The Windows-style spooler, GDI, kernel and user functions that the printer service object declares,
// with their byte semantics, over a print system (CUPS with the built-in printer, or an in-memory fake).
// Buffers are never written beyond the size the caller gives nor beyond their own end.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>

#include "platform/runtime/object/installed.h"
#include "platform/spool/win/buffer.h"
#include "platform/spool/win/printer_model.h"
#include "platform/spool/win/records.h"

namespace render {
class TextMeasurer;
}

namespace spool::win {

enum class OsFamily : std::uint8_t { Windows9x, WindowsNT, Other };

/// What the environment query answers; `known` false when it cannot tell.
struct OsVersion {
    bool known = true;
    OsFamily family = OsFamily::WindowsNT;
    std::int32_t major = 10, minor = 0;
};

/// The driver's property dialog: the settings the user confirmed, or nothing when cancelled.
using PropertyDialog = std::function<std::optional<DeviceSettings>(std::int32_t owner, const PrinterModel& printer,
                                                                   const DeviceSettings& start)>;

/// Made by the print system's accessor and by ScopedSystem in shared ownership, so that whoever keeps a
/// system across calls (an open printer) can hold it; a System a caller makes itself is that caller's.
class System : public std::enable_shared_from_this<System> {
public:
    explicit System(std::shared_ptr<PrinterBackend> backend);
    ~System();
    System(const System&) = delete;
    System& operator=(const System&) = delete;

    PrinterBackend& backend() { return *backend_; }
    OsVersion os_version() const { return os_; }
    void set_os_version(OsVersion os) { os_ = os; }
    /// WIN.INI: kept in memory, or in this file when one is given.
    void set_profile_file(std::filesystem::path file);
    /// The driver's property dialog; without one the dialog answers as cancelled. The installation's
    /// system shows the spooler's own options dialog.
    void set_property_dialog(PropertyDialog dialog) { dialog_ = std::move(dialog); }

    // --- the spooler ---
    bool EnumPrintersA(std::uint32_t flags, const char* name, std::int32_t level, Buffer* buffer, std::int32_t cbbuf,
                       std::int32_t& cbneeded, std::int32_t& returned);
    bool EnumJobsA(std::int32_t hprinter, std::int32_t firstjob, std::int32_t nojobs, std::int32_t level, Buffer* pjob,
                   std::int32_t cdbuf, std::int32_t& pcbneeded, std::int32_t& pcreturned);
    bool OpenPrinterA(const char* printername, std::int32_t& hprinter, const PrinterDefaults* defaults);
    bool ClosePrinter(std::int32_t hprinter);
    bool GetPrinterA(std::int32_t hprinter, std::int32_t level, Buffer* printerinfo, std::int32_t cbbuf,
                     std::int32_t& cbneeded);
    bool SetPrinterA(std::int32_t hprinter, std::int32_t level, const PrinterInfo2& printer, std::int32_t command);
    /// The default printer's name into `pszbuffer` (pcchbuffer characters, the zero included).
    bool GetDefaultPrinterA(Buffer* pszbuffer, std::int32_t& pcchbuffer);
    bool SetDefaultPrinterA(const char* pszprinter);
    /// The size, read and merge forms: mode 0 answers the size of the driver's record; 2 writes the settings
    /// into `output`; 8 merges `input` first (it may be `output` itself); 4 shows the property dialog.
    std::int32_t DocumentPropertiesA(std::int32_t hwnd, std::int32_t hprinter, const char* devicename, Buffer* output,
                                     const Buffer* input, std::int32_t mode);
    /// The dialog form: the input is a bare record, no output.
    std::int32_t DocumentPropertiesA(std::int32_t hwnd, std::int32_t hprinter, const char* devicename,
                                     const DevMode& input, std::int32_t mode);
    /// Paper and bin codes (16-bit), at most `output.size()`; the count written, or -1.
    std::int32_t DeviceCapabilitiesA(const char* device, const char* port, std::int32_t capability,
                                     std::span<std::int16_t> output);
    /// Paper sizes in tenths of a millimetre.
    std::int32_t DeviceCapabilitiesA(const char* device, const char* port, std::int32_t capability,
                                     std::span<Point> output);
    /// Resolutions as pairs of longs.
    std::int32_t DeviceCapabilitiesA(const char* device, const char* port, std::int32_t capability,
                                     std::span<std::int32_t> output);
    /// Names in slots of 64 (papers) or 24 (bins) bytes; null output answers the count.
    std::int32_t DeviceCapabilitiesA(const char* device, const char* port, std::int32_t capability, Buffer* output);

    // --- the kernel ---
    static void RtlMoveMemory(PrinterInfo2& dest, const Buffer& source, std::int32_t length);
    static void RtlMoveMemory(DevMode& dest, const Buffer& source, std::int32_t length);
    static void RtlMoveMemory(Buffer& dest, const DevMode& source, std::int32_t length);
    /// Reads into `returned` (whose length is the buffer) at most nsize - 1 characters and a zero; the
    /// characters copied.
    std::int32_t GetProfileStringA(const char* appname, const char* keyname, const char* defaultvalue,
                                   std::string& returned, std::int32_t nsize);
    std::int32_t WriteProfileStringA(const char* section, const char* keyname, const char* value);
    /// a × b / c rounded half away from zero; -1 for a zero divisor or a result beyond 16 bits.
    static std::int16_t MulDiv(std::int16_t number, std::int16_t numerator, std::int16_t denominator);

    // --- the user library ---
    std::int32_t SendMessageTimeoutA(std::int32_t hwnd, std::int32_t msg, std::int32_t wparam, std::int32_t lparam,
                                     std::int32_t fuflags, std::int32_t utimeout, std::int32_t lpdwresult);
    std::uint32_t GetDC(std::int32_t hwnd);
    std::int32_t ReleaseDC(std::int32_t hwnd, std::uint32_t hdc);

    // --- GDI ---
    std::int16_t GetDeviceCaps(std::uint32_t hdc, std::int16_t capability);
    std::int32_t CreateFontIndirectA(const LogFont& font);
    std::int32_t SelectObject(std::int32_t hdc, std::int32_t object);
    std::int32_t DeleteObject(std::int32_t object);
    bool GetTextExtentPoint32A(std::uint32_t hdc, const char* text, std::int32_t count, Size& size);

    // What is held now, so that callers can be checked for giving back every handle.
    std::size_t open_printers() const { return printers_.size(); }
    std::size_t live_device_contexts() const { return dcs_.size(); }
    std::size_t live_fonts() const { return fonts_.size(); }
    std::int32_t broadcasts() const { return broadcasts_; }

    /// The size of the driver's record: the 148 public bytes and the private part.
    static constexpr std::int32_t kDriverExtra = 16;
    static constexpr std::int32_t kDevModeSize = static_cast<std::int32_t>(DevMode::kPublicSize) + kDriverExtra;

private:
    struct OpenPrinter {
        rt::String name;
        std::int32_t grows_left = 0;
    };
    struct Font;
    struct DeviceContext {
        std::int32_t font = 0;
    };

    std::optional<PrinterModel> model_of(std::int32_t hprinter);
    std::int32_t write_devmode(std::uint8_t* at, const PrinterModel& printer, const DeviceSettings& settings) const;
    DeviceSettings settings_of(const PrinterModel& printer) const;
    std::optional<PrinterModel> capability_printer(const char* device, const char* port);
    std::map<std::string, std::map<std::string, std::string>> read_profile() const;
    void write_profile(const std::map<std::string, std::map<std::string, std::string>>& ini) const;

    std::shared_ptr<PrinterBackend> backend_;
    OsVersion os_;
    PropertyDialog dialog_;
    std::optional<std::filesystem::path> profile_file_;
    std::map<std::string, std::map<std::string, std::string>> profile_;  // sections and keys folded to lower case
    std::map<std::int32_t, OpenPrinter> printers_;
    std::map<std::uint32_t, DeviceContext> dcs_;
    std::map<std::int32_t, std::unique_ptr<Font>> fonts_;
    std::int32_t next_handle_ = 0x1000;
    std::int32_t enum_grows_left_ = -1;
    std::int32_t broadcasts_ = 0;
    std::unique_ptr<render::TextMeasurer> measurer_;
};

/// The machine's functions (see rt::InstalledSlot): the system installed last, else the process default, one
/// over the print system of the running installation's settings (CUPS and the built-in printer), made on
/// first use and made anew when those settings change. The one it replaces lives on while it is held.
std::shared_ptr<System> shared_system();

/// shared_system() for a call made at once; a caller that keeps the system across calls holds shared_system().
System& system();

/// Puts a system in use for its lifetime (tests, the host); the one before comes back after it, so scopes
/// end in the reverse order of their start.
class ScopedSystem {
public:
    explicit ScopedSystem(std::shared_ptr<PrinterBackend> backend);
    ~ScopedSystem();
    ScopedSystem(const ScopedSystem&) = delete;
    ScopedSystem& operator=(const ScopedSystem&) = delete;
    System& get() { return *system_; }

private:
    std::shared_ptr<System> system_;
    rt::InstalledSlot<System>::Scope installation_;
};

}  // namespace spool::win

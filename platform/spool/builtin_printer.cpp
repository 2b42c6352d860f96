// The built-in printer: PDF files in a folder, written under a hidden name and given their own name only
// when whole, so a failed or cancelled job leaves nothing behind and no file is ever overwritten.
#include "platform/spool/builtin_printer.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <random>
#include <string>
#include <system_error>
#include <vector>

#include <fcntl.h>
#include <unistd.h>

#include "platform/runtime/file/file_name.h"
#include "platform/runtime/file/temporary_file.h"
#include "platform/spool/pdf_job.h"

namespace spool {
namespace {

constexpr BuiltinPaper kPapers[] = {
    {u"A3", 8, 2970, 4200},
    {u"A4", 9, 2100, 2970},
    {u"A5", 11, 1480, 2100},
    {u"B5 (JIS)", 13, 1820, 2570},
    {u"Letter", 1, 2159, 2794},
    {u"Legal", 5, 2159, 3556},
    {u"16K", 93, 1460, 2150},
    {u"32K", 94, 970, 1510},
    {u"241 x 280 mm", 256, 2410, 2800},
    {u"241 x 140 mm", 257, 2410, 1400},
};
constexpr BuiltinBin kBins[] = {{u"自动选择", 7}, {u"手动进纸", 4}};
constexpr BuiltinResolution kResolutions[] = {{300, 300}, {600, 600}};

std::string system_error_text(int code) { return std::generic_category().message(code); }

// Gives `from` the first free name of `stem`.pdf, `stem`-2.pdf, ... in the folder without ever replacing a
// file: the rename refuses an existing name, and a folder that cannot refuse so gets a hard link instead.
bool publish(const std::filesystem::path& from, const std::filesystem::path& folder, const std::string& stem,
             std::filesystem::path& published, std::string& error) {
    for (int n = 1; n <= 10000; ++n) {
        const std::filesystem::path to = folder / (n == 1 ? stem + ".pdf" : stem + "-" + std::to_string(n) + ".pdf");
        if (renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) {
            published = to;
            return true;
        }
        int code = errno;
        if (code == EINVAL || code == ENOSYS) {
            if (link(from.c_str(), to.c_str()) == 0) {
                published = to;
                return true;
            }
            code = errno;
        }
        if (code != EEXIST) {
            error = system_error_text(code);
            return false;
        }
    }
    error = "no free file name";
    return false;
}

// Makes a new hidden file in the folder under a name of its own, marked with this process (".print-X.pdf.part-PID")
// so that one a killed job left behind is found and removed by the next. It is made with the user's umask,
// like any file the user saves, so the finished PDF can be read as the user's other documents are.
int make_part_file(const std::filesystem::path& folder, std::filesystem::path& made) {
    static constexpr char kLetters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    std::random_device device;
    std::mt19937 random(device());
    std::uniform_int_distribution<std::size_t> letter(0, sizeof kLetters - 2);
    for (int attempt = 0; attempt < 100; ++attempt) {
        std::string name = ".print-";
        for (int i = 0; i < 12; ++i) name += kLetters[letter(random)];
        const std::filesystem::path path = rt::temporary_name(folder / (name.substr(1) + ".pdf"));
        const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0) {
            made = path;
            return fd;
        }
        if (errno != EEXIST) return -1;
    }
    errno = EEXIST;
    return -1;
}

class BuiltinJob final : public PdfJob {
public:
    BuiltinJob(const rt::PrintRequest& request, std::filesystem::path temporary, std::filesystem::path folder)
        : PdfJob(request, std::move(temporary), std::clamp(request.copies, 1, kBuiltinMaxCopies)),
          folder_(std::move(folder)),
          stem_(file_stem(request.document_name)) {}

private:
    bool deliver(const std::filesystem::path& file) override {
        std::filesystem::path published;
        std::string why;
        if (publish(file, folder_, stem_, published, why)) return true;
        fail(rt::u8s("The print file cannot be stored in the folder \"" + folder_.string() + "\": " + why + "."));
        return false;
    }

    std::filesystem::path folder_;
    std::string stem_;
};

}  // namespace

std::span<const BuiltinPaper> builtin_papers() { return kPapers; }
std::span<const BuiltinBin> builtin_bins() { return kBins; }
std::span<const BuiltinResolution> builtin_resolutions() { return kResolutions; }

std::string file_stem(const rt::String& document_name) { return rt::file_name_stem(document_name); }

BuiltinPrinter::BuiltinPrinter(std::filesystem::path folder) : folder_(std::move(folder)) {}

std::unique_ptr<rt::PrintJob> BuiltinPrinter::start(const rt::PrintRequest& request, rt::String& error) const {
    std::error_code ec;
    std::filesystem::create_directories(folder_, ec);
    if (ec) {
        error = rt::u8s("The print folder \"" + folder_.string() + "\" cannot be made: " + ec.message() + ".");
        return nullptr;
    }
    rt::remove_stale_temporaries(folder_);
    std::filesystem::path part;
    const int fd = make_part_file(folder_, part);
    if (fd < 0) {
        error = rt::u8s("The print folder \"" + folder_.string() + "\" cannot be written: " + system_error_text(errno) +
                        ".");
        return nullptr;
    }
    close(fd);
    auto job = std::make_unique<BuiltinJob>(request, std::move(part), folder_);
    if (!job->error().empty()) {
        error = job->error();
        return nullptr;
    }
    return job;
}

}  // namespace spool

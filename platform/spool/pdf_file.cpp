// The sheets of a job as a PDF file of a given name, replacing that file only once written whole.
#include "platform/spool/pdf_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <system_error>

#include "platform/runtime/file/temporary_file.h"
#include "platform/spool/pdf_job.h"

namespace spool {
namespace {

class FileJob final : public PdfJob {
public:
    FileJob(const rt::PrintRequest& request, std::filesystem::path temporary, std::filesystem::path target)
        : PdfJob(request, std::move(temporary), 1), target_(std::move(target)) {}

private:
    bool deliver(const std::filesystem::path& file) override {
        const std::string why = rt::publish_temporary(file, target_);
        if (why.empty()) return true;
        fail(rt::u8s(why));
        return false;
    }

    std::filesystem::path target_;
};

}  // namespace

std::unique_ptr<rt::PrintJob> start_pdf_file(const rt::PrintRequest& request, const std::string& path,
                                             rt::String& error) {
    const std::filesystem::path target(path);
    std::error_code ec;
    if (path.empty() || std::filesystem::is_directory(target, ec)) {
        error = rt::u8s(std::make_error_code(std::errc::is_a_directory).message());
        return nullptr;
    }
    rt::remove_stale_temporaries(target.has_parent_path() ? target.parent_path() : ".");
    // made here first, so a folder that cannot take the file is told with the system's reason
    const std::filesystem::path temporary = rt::temporary_name(target);
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (fd < 0) {
        error = rt::u8s(std::generic_category().message(errno));
        return nullptr;
    }
    ::close(fd);
    auto job = std::make_unique<FileJob>(request, temporary, target);
    if (!job->error().empty()) {
        error = job->error();
        return nullptr;
    }
    return job;
}

}  // namespace spool

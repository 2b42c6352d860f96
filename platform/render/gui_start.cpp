// Start-up of the render library: the face mapping is chosen before Qt reads fontconfig, and one
// application object lives until the process ends.
#include "platform/render/gui_start.h"

#include <dlfcn.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <mutex>

#include <QGuiApplication>

namespace render {

namespace {

bool has_env(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr && *value != '\0';
}

std::filesystem::path library_folder() {
    Dl_info info{};
    if (dladdr(reinterpret_cast<void*>(&shipped_font_config), &info) == 0 || info.dli_fname == nullptr) return {};
    std::error_code ec;
    auto path = std::filesystem::weakly_canonical(info.dli_fname, ec);
    return ec ? std::filesystem::path{} : path.parent_path();
}

void start_once() {
    use_shipped_font_config();
    if (QGuiApplication::instance() != nullptr) return;
    if (!has_env("QT_QPA_PLATFORM") && !has_env("DISPLAY") && !has_env("WAYLAND_DISPLAY"))
        setenv("QT_QPA_PLATFORM", "offscreen", 0);
    // The application lives until the process exits; it is made after Qt's own globals, so it goes first.
    static int argc = 1;
    static char name[] = "plandesk";
    static char* argv[] = {name, nullptr};
    static const std::unique_ptr<QGuiApplication> application = std::make_unique<QGuiApplication>(argc, argv);
}

}  // namespace

std::string shipped_font_config() {
    std::error_code ec;
    const std::filesystem::path beside = library_folder() / "fonts" / "plandesk-fonts.conf";
    if (!beside.empty() && std::filesystem::is_regular_file(beside, ec)) return beside.string();
#ifdef PLANDESK_SOURCE_FONT_CONFIG
    const std::filesystem::path source = PLANDESK_SOURCE_FONT_CONFIG;
    if (std::filesystem::is_regular_file(source, ec)) return source.string();
#endif
    return {};
}

void use_shipped_font_config() {
    if (has_env("FONTCONFIG_FILE")) return;
    const std::string conf = shipped_font_config();
    if (!conf.empty()) setenv("FONTCONFIG_FILE", conf.c_str(), 0);
}

void ensure_gui() {
    static std::once_flag once;
    std::call_once(once, start_once);
}

}  // namespace render

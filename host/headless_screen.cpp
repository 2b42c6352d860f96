// The headless screen: the runtime's model presenter, with its failures collected instead of thrown.
#include <cstdlib>
#include <string_view>

#include "host/screen.h"
#include "platform/runtime/headless/headless.h"
#include "platform/runtime/presenter/ui.h"
#include "platform/runtime/window/window.h"

namespace host {

namespace {

bool set_and_not_empty(const char* name) {
    const char* v = std::getenv(name);
    return v && *v;
}

class HeadlessScreen final : public Screen {
public:
    HeadlessScreen() {
        presenter_.set_failure_handler([this](const std::string& what) {
            if (!failures_.empty()) failures_ += "\n";
            failures_ += what;
        });
    }
    rt::Presenter& presenter() override { return presenter_; }
    void settle() override { rt::Ui::current().run_posted(); }
    std::string save_picture(rt::Window&, const std::filesystem::path&) override {
        return "a picture of the window needs the Qt presenter, which this build does not have";
    }
    // Nobody can act on a headless window: what it posted runs, and then it is done.
    void run_until(const std::function<bool()>&) override { settle(); }
    std::string failures() const override { return failures_; }

private:
    rt::HeadlessPresenter presenter_;
    std::string failures_;
};

}  // namespace

bool display_present() { return set_and_not_empty("DISPLAY") || set_and_not_empty("WAYLAND_DISPLAY"); }

std::unique_ptr<Screen> make_headless_screen() { return std::make_unique<HeadlessScreen>(); }

}  // namespace host

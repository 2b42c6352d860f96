// A test fixture for the host on Qt's offscreen screen, in a work folder of its own: the host with the
// libraries plandesk, kest_public and service, the offscreen screen and the demo database.
#pragma once

#include <fstream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>

#include "host/host_app.h"
#include "host/offscreen_run.h"
#include "host/tests/work_folder.h"

class OffscreenHostTest : public WorkFolderTest {
protected:
    using WorkFolderTest::WorkFolderTest;

    /// Loads the libraries, starts the screen and opens the database; the runtime uses the host's registry.
    void start_host() {
        std::ofstream(dir_ / "host.ini") << "[host]\nlibraries=plandesk;kest_public;service\n";
        app_.emplace(HOST_BIN_DIR);
        ASSERT_EQ(app_->load(dir_ / "host.ini"), "");
        std::string why;
        screen_ = host::OffscreenRun::start(why);
        ASSERT_TRUE(screen_) << why;
        std::ostringstream out, err;
        ASSERT_EQ(app_->open_database(out, err, false), host::kSuccess) << err.str();
        rt::runtime().set_registry(&app_->registry());
    }

    void TearDown() override {
        screen_.reset();
        app_.reset();  // last: the widgets point into its libraries
        WorkFolderTest::TearDown();
    }

    std::optional<host::HostApp> app_;
    std::unique_ptr<host::OffscreenRun> screen_;
};

// A private cupsd for tests: its own folders under a fresh temporary root, a free loopback port, queues
// from fixture PPD files that write into files, and every wait bounded. CUPS_SERVER and HOME point at it,
// so the user's lpoptions stay inside the root.
#pragma once

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

// Starts a throwaway CUPS server, points the process at it and clears it away again. start() makes
// the folders, writes both configuration files, launches the server, waits until its port answers,
// and only then sets the environment and adds the queues with lpadmin. The free functions do the
// bounded running of tools and the port work. There is no destructor, so the owner must call
// stop(), also after a failed start, to end the server and remove the folders.
extern char** environ;

namespace spool::win::testing {

using Clock = std::chrono::steady_clock;

// A file that cannot be opened reads as an empty string, so the error paths can append a log
// without checking that it exists.
inline std::string file_text(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

/// Runs a program with its output in `log`; killed when it outlives the bound. The exit status, or -1.
inline int run_bounded(const std::vector<std::string>& args, const std::filesystem::path& log,
                       std::chrono::milliseconds bound = std::chrono::seconds(20)) {
    // The pointers borrow the strings of `args`, which must stay unchanged until the spawn. The
    // first one must be a path, since posix_spawn does not search PATH.
    std::vector<char*> argv;
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    // Opened for appending, so the output of successive tools gathers in one log. Standard error
    // is then made a duplicate of standard output, which has to be open on the log by that time.
    posix_spawn_file_actions_addopen(&files, 1, log.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
    posix_spawn_file_actions_adddup2(&files, 1, 2);
    pid_t pid = -1;
    const int spawned = posix_spawn(&pid, argv[0], &files, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&files);
    if (spawned != 0) return -1;
    const auto end = Clock::now() + bound;
    int status = 0;
    // With WNOHANG the call answers 0 while the child still runs, so the loop looks every 20 ms.
    // After a kill the blocking wait collects the child, which would otherwise stay a zombie.
    while (waitpid(pid, &status, WNOHANG) == 0) {
        if (Clock::now() > end) {
            kill(pid, SIGKILL);
            waitpid(pid, &status, 0);
            return -1;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    // An exit with 3 gives 3; an end by a signal gives -1, the same as a failed launch or a
    // timeout.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Binds to port 0, which lets the kernel pick a free port, and reads the choice back with
// getsockname. The socket is closed before returning so that the server can bind the port itself;
// -1 when no port was obtained.
inline int free_loopback_port() {
    const int s = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t len = sizeof a;
    int port = -1;
    if (bind(s, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0 &&
        getsockname(s, reinterpret_cast<sockaddr*>(&a), &len) == 0)
        port = ntohs(a.sin_port);
    close(s);
    return port;
}

// A completed connection is proof enough that something listens; nothing is sent over it.
inline bool loopback_answers(int port) {
    const int s = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    a.sin_port = htons(static_cast<std::uint16_t>(port));
    const bool ok = connect(s, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0;
    close(s);
    return ok;
}

struct Queue {
    std::string name;
    std::string ppd;  // the fixture PPD file
};

class PrivateCupsd {
public:
    /// Starts the server with its queues and makes `default_queue` the server's default; "" on success,
    /// else why not (a missing tool reads "not installed").
    std::string start(const std::vector<Queue>& queues, const std::string& default_queue) {
        // Checked before anything is created, so on this path root_ stays empty and stop() has
        // nothing to remove. The tests look for the words "not installed" to skip instead of
        // failing.
        for (const char* tool : {"/usr/sbin/cupsd", "/usr/sbin/lpadmin"})
            if (access(tool, X_OK) != 0) return std::string(tool) + " is not installed";
        std::string pattern = (std::filesystem::temp_directory_path() / "plandesk-cupsd-XXXXXX").string();
        // mkdtemp replaces the X characters in place, so the folder's real name is in `pattern`
        // only after the call.
        if (!mkdtemp(pattern.data())) return "no temporary folder";
        root_ = pattern;
        using std::filesystem::perms;
        // The filters run as the server's own user, which must reach the spool folders.
        std::filesystem::permissions(root_, perms::owner_all | perms::group_read | perms::group_exec |
                                                perms::others_read | perms::others_exec);
        for (const char* dir : {"conf", "state", "cache", "spool", "tmp", "log", "out", "home"})
            std::filesystem::create_directories(root_ / dir);
        std::filesystem::permissions(root_ / "out", perms::all);
        // The sticky bit lets users share the folder without removing each other's files.
        std::filesystem::permissions(root_ / "tmp", perms::all | perms::sticky_bit);
        port_ = free_loopback_port();
        // The stream is a temporary, closed at the end of the statement, so the file is complete
        // before the server reads it. No authentication is asked for, which lets the tools run
        // without a password prompt.
        std::ofstream(root_ / "conf" / "cupsd.conf")
            << "Listen 127.0.0.1:" << port_ << "\nLogLevel warn\nBrowsing No\nWebInterface No\n"
            << "DefaultAuthType None\nMaxJobs 0\n<Location />\n  Order allow,deny\n  Allow all\n</Location>\n"
            << "<Policy default>\n  <Limit All>\n    Order deny,allow\n  </Limit>\n</Policy>\n";
        // FileDevice lets queues have file: addresses, which the queues added below depend on.
        std::ofstream(root_ / "conf" / "cups-files.conf")
            << "ServerRoot " << (root_ / "conf").string() << "\nStateDir " << (root_ / "state").string()
            << "\nCacheDir " << (root_ / "cache").string() << "\nRequestRoot " << (root_ / "spool").string()
            << "\nTempDir " << (root_ / "tmp").string() << "\nErrorLog " << (root_ / "log" / "error_log").string()
            << "\nAccessLog " << (root_ / "log" / "access_log").string() << "\nPageLog "
            << (root_ / "log" / "page_log").string() << "\nFileDevice Yes\n";
        const std::string conf = (root_ / "conf" / "cupsd.conf").string();
        const std::string files = (root_ / "conf" / "cups-files.conf").string();
        // -f keeps the server in the foreground, so pid_ stays the server's own process, the one
        // to wait for and to signal.
        std::vector<std::string> args{"/usr/sbin/cupsd", "-f", "-c", conf, "-s", files};
        std::vector<char*> argv;
        for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        if (posix_spawn(&pid_, argv[0], nullptr, nullptr, argv.data(), environ) != 0)
            return "cupsd could not be started";
        const auto end = Clock::now() + std::chrono::seconds(15);
        // Ends early when the server has exited, for instance over a bad configuration, instead of
        // using up the 15 seconds; both cases return the error log.
        while (!loopback_answers(port_)) {
            int status = 0;
            if (waitpid(pid_, &status, WNOHANG) == pid_ || Clock::now() > end)
                return "cupsd did not start listening:\n" + file_text(root_ / "log" / "error_log");
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        server_ = "127.0.0.1:" + std::to_string(port_);
        // Both variables overwrite existing values and hold for the whole process, so CUPS calls
        // made here and tools started later reach this server. stop() does not put the old values
        // back.
        setenv("CUPS_SERVER", server_.c_str(), 1);
        setenv("HOME", (root_ / "home").c_str(), 1);
        for (const Queue& q : queues) {
            // A queue named Bills writes to out/Bills.pdf, the path output() gives. After -p, the
            // option -E enables the queue and lets it accept jobs.
            const std::string uri = "file://" + (root_ / "out" / (q.name + ".pdf")).string();
            if (admin({"/usr/sbin/lpadmin", "-h", server_, "-p", q.name, "-E", "-v", uri, "-P", q.ppd}) != 0)
                return "lpadmin could not add a queue:\n" + file_text(root_ / "log" / "admin");
        }
        if (!default_queue.empty() && admin({"/usr/sbin/lpadmin", "-h", server_, "-d", default_queue}) != 0)
            return "lpadmin could not set the default:\n" + file_text(root_ / "log" / "admin");
        return {};
    }

    void stop() {
        // Skipped when no server was started or a stop has already run. The test also keeps -1
        // away from kill, where it would address every process the user may signal.
        if (pid_ > 0) {
            kill(pid_, SIGTERM);
            // The server gets 10 seconds to end by itself after SIGTERM, then is killed and
            // collected.
            const auto end = Clock::now() + std::chrono::seconds(10);
            int status = 0;
            while (waitpid(pid_, &status, WNOHANG) == 0) {
                if (Clock::now() > end) {
                    kill(pid_, SIGKILL);
                    waitpid(pid_, &status, 0);
                    break;
                }
                std::this_thread::sleep_for(std::chrono::milliseconds(20));
            }
            pid_ = -1;
        }
        // With an error code the removal reports failure without throwing, so a leftover file
        // cannot break the teardown. Clearing root_ makes a second stop() do nothing.
        std::error_code ec;
        if (!root_.empty()) std::filesystem::remove_all(root_, ec);
        root_.clear();
    }

    /// Runs an administration tool against the server: its exit status.
    int admin(const std::vector<std::string>& args) { return run_bounded(args, root_ / "log" / "admin"); }

    const std::filesystem::path& root() const { return root_; }
    const std::string& server() const { return server_; }
    /// The file a queue writes its jobs into.
    std::filesystem::path output(const std::string& queue) const { return root_ / "out" / (queue + ".pdf"); }
    std::string error_log() const { return file_text(root_ / "log" / "error_log"); }

private:
    pid_t pid_ = -1;
    std::filesystem::path root_;
    int port_ = 0;
    // Address and port as the tools' -h option takes them; empty until the server has answered.
    std::string server_;
};

}  // namespace spool::win::testing

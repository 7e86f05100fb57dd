// Child processes through posix_spawn, reading both output pipes until the child closes them.
#include "platform/child_process.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <fmt/format.h>

// Runs a program to its end and returns its exit status with everything it wrote to standard
// output and standard error. Two pipes are made, the child is spawned with its output joined to
// them, and the parent closes its write ends, drains both pipes and only then waits for the child.
// That order matters: waiting first could hang on a child that is blocked on a full pipe.
extern char** environ;

namespace stickwise::platform {
namespace {

// Owns one descriptor and closes it on destruction, so each early return releases the pipes.
// Copying is disabled because two owners would close the same number twice.
class Fd {
public:
    Fd() = default;
    Fd(const Fd&) = delete;
    Fd& operator=(const Fd&) = delete;
    ~Fd() { reset(); }
    int get() const { return fd_; }
    void reset(int fd = -1)
    {
        if (fd_ >= 0) ::close(fd_);
        fd_ = fd;
    }

private:
    int fd_ = -1;
};

bool make_pipe(Fd& read_end, Fd& write_end)
{
    int fds[2];
    // O_CLOEXEC keeps the pipe ends themselves out of the started program; the copies made by dup2
    // do not carry the flag and stay open there.
    if (::pipe2(fds, O_CLOEXEC) != 0) return false;
    read_end.reset(fds[0]);
    write_end.reset(fds[1]);
    return true;
}

std::string errno_text(int err)
{
    return std::strerror(err);
}

// Reads both pipes to their end, so that a chatty child never blocks on a full pipe.
void drain(int out_fd, int err_fd, std::string& out, std::string& err)
{
    std::array<pollfd, 2> fds = {pollfd{out_fd, POLLIN, 0}, pollfd{err_fd, POLLIN, 0}};
    std::array<std::string*, 2> sinks = {&out, &err};
    int open_count = 2;
    char buf[4096];
    while (open_count > 0) {
        if (::poll(fds.data(), fds.size(), -1) < 0) {
            if (errno == EINTR) continue;
            return;
        }
        for (size_t i = 0; i < fds.size(); ++i) {
            // Any event leads to a read, not just POLLIN, since a closed pipe may report only
            // POLLHUP and the read then returns 0.
            if (fds[i].fd < 0 || fds[i].revents == 0) continue;
            const ssize_t n = ::read(fds[i].fd, buf, sizeof buf);
            if (n > 0) {
                sinks[i]->append(buf, static_cast<size_t>(n));
            } else if (n == 0 || errno != EINTR) {
                // poll skips negative descriptors, so the finished pipe is ignored while the other
                // is still read.
                fds[i].fd = -1;
                --open_count;
            }
        }
    }
}

}  // namespace

Result<ProcessOutput> run_program(const std::string& program, const std::vector<std::string>& args)
{
    Fd out_r, out_w, err_r, err_w;
    if (!make_pipe(out_r, out_w) || !make_pipe(err_r, err_w)) return make_error(errno_text(errno));

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The child reads an immediate end of file and cannot wait for input from the parent's
    // terminal.
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, out_w.get(), STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, err_w.get(), STDERR_FILENO);

    std::vector<char*> argv;
    argv.reserve(args.size() + 1);
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    // posix_spawn finds the end of the arguments by this null pointer.
    argv.push_back(nullptr);

    pid_t pid = 0;
    const int spawn_error = ::posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawn_error != 0) return make_error(fmt::format("couldn't start {}: {}", program, errno_text(spawn_error)));

    // While the parent holds a write end, the read ends never reach end of file and drain would
    // not return.
    out_w.reset();
    err_w.reset();
    ProcessOutput result;
    drain(out_r.get(), err_r.get(), result.out, result.err);

    int status = 0;
    while (::waitpid(pid, &status, 0) < 0) {
        if (errno != EINTR) return make_error(errno_text(errno));
    }
    // A child ended by a signal has no exit code and is reported as -1.
    result.exit_status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return result;
}

}  // namespace stickwise::platform

// Runs a piece of a test in a forked child, so that it may lower its limits or drop root's rights
// without touching the test program. POSIX only.
#pragma once

#include <sys/resource.h>
#include <sys/wait.h>
#include <grp.h>
#include <unistd.h>

#include <cstdio>
#include <functional>
#include <string>

namespace stickwise::test {

// The text `body` returns in a child, or "<child failed>" when the child died or exited with an
// error. `prepare` runs in the child first; when it returns false the child exits at once.
inline std::string in_child(const std::function<bool()>& prepare, const std::function<std::string()>& body)
{
    int fds[2];
    if (::pipe(fds) != 0) return "<child failed>";
    const pid_t pid = ::fork();
    if (pid < 0) return "<child failed>";
    if (pid == 0) {
        ::close(fds[0]);
        // The child never returns into the test: that would run the rest of the program twice.
        std::string text;
        try {
            if (!prepare()) ::_exit(2);
            text = body();
        } catch (...) {
            ::_exit(4);
        }
        const char* p = text.data();
        size_t left = text.size();
        while (left > 0) {
            const ssize_t n = ::write(fds[1], p, left);
            if (n <= 0) ::_exit(3);
            p += n;
            left -= static_cast<size_t>(n);
        }
        ::_exit(0);
    }
    ::close(fds[1]);
    std::string text;
    char buf[4096];
    ssize_t n = 0;
    while ((n = ::read(fds[0], buf, sizeof buf)) > 0) text.append(buf, static_cast<size_t>(n));
    ::close(fds[0]);
    int status = 0;
    ::waitpid(pid, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return "<child failed>";
    return text;
}

// Drops root's rights (to the user nobody) so that file permissions apply; a no-op for others.
inline bool without_root()
{
    if (::geteuid() != 0) return true;
    constexpr uid_t kNobody = 65534;
    return ::setgroups(0, nullptr) == 0 && ::setresgid(kNobody, kNobody, kNobody) == 0 &&
           ::setresuid(kNobody, kNobody, kNobody) == 0;
}

// Lets the child map at most `bytes` more than it has mapped now.
inline bool address_space_grows_by_at_most(rlim_t bytes)
{
    long pages = 0;
    if (FILE* statm = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(statm, "%ld", &pages) != 1) pages = 0;
        std::fclose(statm);
    }
    if (pages <= 0) return false;
    const rlim_t now = static_cast<rlim_t>(pages) * static_cast<rlim_t>(::sysconf(_SC_PAGESIZE));
    const rlimit limit{now + bytes, now + bytes};
    return ::setrlimit(RLIMIT_AS, &limit) == 0;
}

}  // namespace stickwise::test

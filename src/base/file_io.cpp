// Whole-file reads and atomic whole-file writes over POSIX calls.
#include "base/file_io.h"

#include <cerrno>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fmt/format.h>

namespace stickwise {
namespace {

Err<std::string> os_error(int code) { return make_error(std::generic_category().message(code)); }

int open_retrying(const char* path, int flags, mode_t mode = 0)
{
    int fd = -1;
    do {
        fd = ::open(path, flags, mode);
    } while (fd < 0 && errno == EINTR);
    return fd;
}

bool write_all(int fd, std::string_view bytes)
{
    const char* p = bytes.data();
    size_t left = bytes.size();
    while (left > 0) {
        const ssize_t n = ::write(fd, p, left);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        p += n;
        left -= static_cast<size_t>(n);
    }
    return true;
}

}  // namespace

Result<std::string> read_file_bytes(const std::filesystem::path& path)
{
    const int fd = open_retrying(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return os_error(errno);
    std::string bytes;
    struct stat st {};
    if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode)) bytes.reserve(static_cast<size_t>(st.st_size));
    char buf[65536];
    for (;;) {
        const ssize_t n = ::read(fd, buf, sizeof buf);
        if (n < 0) {
            if (errno == EINTR) continue;
            const int code = errno;
            ::close(fd);
            return os_error(code);
        }
        if (n == 0) break;
        bytes.append(buf, static_cast<size_t>(n));
    }
    ::close(fd);
    return bytes;
}

Result<Unit> write_file_atomic(const std::filesystem::path& path, std::string_view bytes)
{
    struct stat old {};
    const bool replacing = ::stat(path.c_str(), &old) == 0;

    // O_EXCL makes the name ours alone; a name left by an earlier crash is passed over.
    std::filesystem::path temp;
    int fd = -1;
    for (int attempt = 0; attempt < 1000 && fd < 0; ++attempt) {
        temp = path;
        temp += fmt::format(".tmp{}-{}", static_cast<long>(::getpid()), attempt);
        fd = open_retrying(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0 && errno != EEXIST) break;
    }
    if (fd < 0) return os_error(errno);

    auto fail = [&](int code) {
        if (fd >= 0) ::close(fd);
        ::unlink(temp.c_str());
        return os_error(code);
    };
    if (replacing) (void)::fchmod(fd, old.st_mode & 07777);
    if (!write_all(fd, bytes) || ::fsync(fd) != 0) return fail(errno);
    const int closed = ::close(fd);
    fd = -1;
    if (closed != 0) return fail(errno);
    if (::rename(temp.c_str(), path.c_str()) != 0) return fail(errno);

    // Make the rename itself durable; the data is safe either way, so a failure here is not reported.
    const std::filesystem::path folder = path.has_parent_path() ? path.parent_path() : std::filesystem::path(".");
    const int dir = open_retrying(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        (void)::fsync(dir);
        ::close(dir);
    }
    return Unit{};
}

}  // namespace stickwise

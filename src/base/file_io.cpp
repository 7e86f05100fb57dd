// Whole-file reads and atomic whole-file writes over POSIX calls.
#include "base/file_io.h"

#include <cerrno>
#include <new>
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

// Where a write to `path` lands: `path` with every symbolic link on it followed, also a link whose
// target does not exist yet. Links inside the folders are the system's to follow.
Result<std::filesystem::path> follow_links(std::filesystem::path path)
{
    // As many as the system itself follows before it gives up.
    for (int hops = 0; hops < 40; ++hops) {
        struct stat st {};
        if (::lstat(path.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return path;
        std::string target(static_cast<size_t>(st.st_size > 0 ? st.st_size : 256), '\0');
        ssize_t n = 0;
        // The link may change between the two calls: grow until the whole target fits.
        while ((n = ::readlink(path.c_str(), target.data(), target.size())) >= 0 &&
               static_cast<size_t>(n) == target.size()) {
            target.resize(target.size() * 2);
        }
        if (n < 0) return os_error(errno);
        target.resize(static_cast<size_t>(n));
        const std::filesystem::path next(target);
        path = next.is_absolute() ? next : path.parent_path() / next;
    }
    return os_error(ELOOP);
}

}  // namespace

Result<std::string> read_file_bytes(const std::filesystem::path& path)
{
    // Non-blocking, so that opening a FIFO without a writer returns at once; it is refused below.
    const int fd = open_retrying(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return os_error(errno);
    struct stat st {};
    if (::fstat(fd, &st) != 0) {
        const int code = errno;
        ::close(fd);
        return os_error(code);
    }
    if (!S_ISREG(st.st_mode)) {
        ::close(fd);
        // A FIFO or a device could block the reader, or never end.
        if (S_ISDIR(st.st_mode)) return os_error(EISDIR);
        return make_error(std::string(kNotARegularFile));
    }

    std::string bytes;
    const auto size = static_cast<size_t>(st.st_size);
    bool allocated = size <= bytes.max_size();
    if (allocated) {
        try {
            bytes.resize(size);
        } catch (const std::bad_alloc&) {
            allocated = false;
        }
    }
    if (!allocated) {
        ::close(fd);
        return make_error(std::string(kFileTooLarge));
    }
    // Exactly the size it had when opened: a file that grows meanwhile is read no further.
    size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::read(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            const int code = errno;
            ::close(fd);
            return os_error(code);
        }
        if (n == 0) break;
        done += static_cast<size_t>(n);
    }
    ::close(fd);
    bytes.resize(done);
    return bytes;
}

Result<Unit> write_file_atomic(const std::filesystem::path& link_or_file, std::string_view bytes)
{
    // Through links, so that the link stays and its target gets the new content.
    auto resolved = follow_links(link_or_file);
    if (!resolved.ok()) return Err{resolved.error()};
    const std::filesystem::path& path = resolved.value();

    struct stat old {};
    const bool replacing = ::stat(path.c_str(), &old) == 0;
    // The rename below would replace a file that a plain write may not change.
    if (replacing && ::faccessat(AT_FDCWD, path.c_str(), W_OK, AT_EACCESS) != 0) return os_error(errno);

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

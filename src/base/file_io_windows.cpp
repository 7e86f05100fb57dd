// Whole-file reads and atomic whole-file writes over the Windows file API, with UTF-16 paths.
#include "base/file_io.h"

#include <windows.h>

#include <algorithm>
#include <new>
#include <stdexcept>

#include <fmt/format.h>

#include "base/windows_error.h"

namespace stickwise {
namespace {

Err<std::string> os_error(DWORD code) { return make_error(windows_error_text(code)); }

bool is_folder(const std::filesystem::path& path)
{
    const DWORD attrs = ::GetFileAttributesW(path.c_str());
    return attrs != INVALID_FILE_ATTRIBUTES && (attrs & FILE_ATTRIBUTE_DIRECTORY) != 0;
}

Err<std::string> is_a_folder() { return make_error("Is a directory"); }

class Handle {
public:
    explicit Handle(HANDLE h) : h_(h) {}
    ~Handle() { close(); }
    Handle(const Handle&) = delete;
    Handle& operator=(const Handle&) = delete;
    bool ok() const { return h_ != INVALID_HANDLE_VALUE; }
    HANDLE get() const { return h_; }
    bool close()
    {
        const bool closed = h_ == INVALID_HANDLE_VALUE || ::CloseHandle(h_) != 0;
        h_ = INVALID_HANDLE_VALUE;
        return closed;
    }

private:
    HANDLE h_;
};

// Where a write to `path` lands: `path` with every symbolic link on it followed, also a link whose
// target does not exist yet. A link that cannot be read is replaced by the file, as the move would.
std::filesystem::path follow_links(std::filesystem::path path)
{
    for (int hops = 0; hops < 40; ++hops) {
        std::error_code ec;
        if (!std::filesystem::is_symlink(std::filesystem::symlink_status(path, ec))) return path;
        const std::filesystem::path next = std::filesystem::read_symlink(path, ec);
        if (ec) return path;
        path = next.is_absolute() ? next : path.parent_path() / next;
    }
    return path;
}

bool write_all(HANDLE h, std::string_view bytes)
{
    while (!bytes.empty()) {
        const DWORD chunk = static_cast<DWORD>(std::min<size_t>(bytes.size(), 1u << 30));
        DWORD written = 0;
        if (!::WriteFile(h, bytes.data(), chunk, &written, nullptr)) return false;
        bytes.remove_prefix(written);
    }
    return true;
}

}  // namespace

Result<std::string> read_file_bytes(const std::filesystem::path& path)
{
    Handle file(::CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                              OPEN_EXISTING, FILE_FLAG_SEQUENTIAL_SCAN, nullptr));
    if (!file.ok()) {
        const DWORD code = ::GetLastError();
        if (is_folder(path)) return is_a_folder();
        return os_error(code);
    }
    // A console, a pipe or a device could block the reader, or never end.
    if (::GetFileType(file.get()) != FILE_TYPE_DISK) return make_error(std::string(kNotARegularFile));
    LARGE_INTEGER size{};
    if (!::GetFileSizeEx(file.get(), &size)) return os_error(::GetLastError());

    std::string bytes;
    const auto wanted = static_cast<unsigned long long>(size.QuadPart);
    bool allocated = wanted <= bytes.max_size();
    if (allocated) {
        try {
            bytes.resize(static_cast<size_t>(wanted));
        } catch (const std::bad_alloc&) {
            allocated = false;
        }
    }
    if (!allocated) return make_error(std::string(kFileTooLarge));
    // Exactly the size it had when opened: a file that grows meanwhile is read no further.
    size_t done = 0;
    while (done < bytes.size()) {
        const DWORD chunk = static_cast<DWORD>(std::min<size_t>(bytes.size() - done, 1u << 30));
        DWORD n = 0;
        if (!::ReadFile(file.get(), bytes.data() + done, chunk, &n, nullptr)) return os_error(::GetLastError());
        if (n == 0) break;
        done += n;
    }
    bytes.resize(done);
    return bytes;
}

Result<Unit> write_file_atomic(const std::filesystem::path& link_or_file, std::string_view bytes)
{
    // Through links, so that the link stays and its target gets the new content.
    const std::filesystem::path path = follow_links(link_or_file);
    if (is_folder(path)) return is_a_folder();
    // The move below would replace a file that a plain write may not change.
    const DWORD attrs = ::GetFileAttributesW(path.c_str());
    if (attrs != INVALID_FILE_ATTRIBUTES && (attrs & FILE_ATTRIBUTE_READONLY) != 0) return os_error(ERROR_ACCESS_DENIED);

    // CREATE_NEW makes the name ours alone; a name left by an earlier crash is passed over.
    std::filesystem::path temp;
    HANDLE h = INVALID_HANDLE_VALUE;
    DWORD code = 0;
    for (int attempt = 0; attempt < 1000 && h == INVALID_HANDLE_VALUE; ++attempt) {
        temp = path;
        temp += fmt::format(".tmp{}-{}", ::GetCurrentProcessId(), attempt);
        h = ::CreateFileW(temp.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
        code = ::GetLastError();
        if (h == INVALID_HANDLE_VALUE && code != ERROR_FILE_EXISTS && code != ERROR_ALREADY_EXISTS) break;
    }
    if (h == INVALID_HANDLE_VALUE) return os_error(code);
    Handle file(h);

    auto fail = [&](DWORD failed) {
        file.close();
        ::DeleteFileW(temp.c_str());
        return os_error(failed);
    };
    if (!write_all(file.get(), bytes) || !::FlushFileBuffers(file.get())) return fail(::GetLastError());
    if (!file.close()) return fail(::GetLastError());
    if (!::MoveFileExW(temp.c_str(), path.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
        return fail(::GetLastError());
    }
    return Unit{};
}

}  // namespace stickwise

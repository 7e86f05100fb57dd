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
    std::string bytes;
    LARGE_INTEGER size{};
    try {
        if (::GetFileSizeEx(file.get(), &size) && size.QuadPart > 0) bytes.reserve(static_cast<size_t>(size.QuadPart));
        char buf[65536];
        for (;;) {
            DWORD n = 0;
            if (!::ReadFile(file.get(), buf, sizeof buf, &n, nullptr)) return os_error(::GetLastError());
            if (n == 0) break;
            bytes.append(buf, n);
        }
    } catch (const std::bad_alloc&) {
        return make_error(std::string(kFileTooLarge));
    } catch (const std::length_error&) {
        return make_error(std::string(kFileTooLarge));
    }
    return bytes;
}

Result<Unit> write_file_atomic(const std::filesystem::path& path, std::string_view bytes)
{
    if (is_folder(path)) return is_a_folder();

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

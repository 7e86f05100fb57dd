// The file dialogs of Windows: the shell's IFileOpenDialog and IFileSaveDialog, modal on the GUI thread.
#include "platform/file_dialog.h"

#include <windows.h>
#include <objbase.h>
#include <shobjidl.h>

#include <fmt/format.h>

#include "base/wide_text.h"
#include "base/windows_error.h"

namespace stickwise::platform {
namespace fs = std::filesystem;

namespace {

// Releases a COM interface when it goes out of scope.
template <typename T>
class ComRef {
public:
    ComRef() = default;
    ~ComRef()
    {
        if (p_) p_->Release();
    }
    // A copy would hold the same pointer and release it a second time.
    ComRef(const ComRef&) = delete;
    ComRef& operator=(const ComRef&) = delete;
    // For calls that return an interface through an out parameter. Use it only while the pointer
    // is still null: the old one would be overwritten without a Release.
    T** put() { return &p_; }
    T* operator->() const { return p_; }

private:
    T* p_ = nullptr;
};

// COM for this thread; the GUI thread may already have it, in either model.
class ComScope {
public:
    ComScope() : hr_(::CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED | COINIT_DISABLE_OLE1DDE)) {}
    ~ComScope()
    {
        // Each successful CoInitializeEx, including S_FALSE for a thread already initialized,
        // needs one CoUninitialize. After RPC_E_CHANGED_MODE nothing was added, so nothing may be
        // undone.
        if (SUCCEEDED(hr_)) ::CoUninitialize();
    }
    ComScope(const ComScope&) = delete;
    ComScope& operator=(const ComScope&) = delete;
    bool ok() const { return SUCCEEDED(hr_) || hr_ == RPC_E_CHANGED_MODE; }
    HRESULT result() const { return hr_; }

private:
    HRESULT hr_;
};

// The shell separates patterns with semicolons: {"json", "mid"} gives "*.json;*.mid".
std::wstring patterns(const FileFilter& filter)
{
    std::wstring text;
    for (const std::string& ext : filter.extensions) {
        if (!text.empty()) text += L';';
        text += L"*." + widen(ext);
    }
    return text;
}

DialogResult failed(HRESULT hr)
{
    return make_error(fmt::format("The file dialog failed: {}", windows_error_text(static_cast<unsigned long>(hr))));
}

// Shared by both dialogs; save picks the class, the options and whether a name is proposed. Each
// early return relies on the destructors to release the interfaces and then COM.
DialogResult run_dialog(bool save, const FileFilter& filter, std::string_view proposed_name)
{
    // Declared before the interfaces so that it is destroyed after them: they must be released
    // before COM is shut down.
    ComScope com;
    if (!com.ok()) return failed(com.result());

    ComRef<IFileDialog> dialog;
    // Both the open and the save interface derive from IFileDialog, so either pointer can be held
    // as that base.
    HRESULT hr = ::CoCreateInstance(save ? CLSID_FileSaveDialog : CLSID_FileOpenDialog, nullptr, CLSCTX_INPROC_SERVER,
                                    save ? IID_IFileSaveDialog : IID_IFileOpenDialog,
                                    reinterpret_cast<void**>(dialog.put()));
    if (FAILED(hr)) return failed(hr);

    const std::wstring name = widen(filter.name);
    const std::wstring pattern_list = patterns(filter);
    // The entry only points into name and pattern_list, so both strings must outlive the
    // SetFileTypes call.
    const COMDLG_FILTERSPEC types[] = {{name.c_str(), pattern_list.c_str()}};
    DWORD options = 0;
    // Starts from the dialog's own defaults so that SetOptions adds flags and does not clear them.
    dialog->GetOptions(&options);
    options |= FOS_FORCEFILESYSTEM | FOS_PATHMUSTEXIST | (save ? FOS_OVERWRITEPROMPT : FOS_FILEMUSTEXIST);
    dialog->SetOptions(options);
    dialog->SetFileTypes(1, types);
    // File type indexes count from one, not zero.
    dialog->SetFileTypeIndex(1);
    const std::wstring proposed = widen(proposed_name);
    const std::wstring extension = filter.extensions.empty() ? std::wstring() : widen(filter.extensions.front());
    if (save) {
        dialog->SetFileName(proposed.c_str());
        // The shell appends this when the user types a name without an extension: with "json" in
        // front, "take" becomes "take.json".
        if (!extension.empty()) dialog->SetDefaultExtension(extension.c_str());
    }

    // Owned by our window, so it stays in front of it.
    hr = dialog->Show(::GetActiveWindow());
    // A cancel arrives as a failure code, so it must be tested before FAILED.
    if (hr == HRESULT_FROM_WIN32(ERROR_CANCELLED)) return std::optional<fs::path>{};
    if (FAILED(hr)) return failed(hr);

    ComRef<IShellItem> item;
    hr = dialog->GetResult(item.put());
    if (FAILED(hr)) return failed(hr);
    PWSTR chosen = nullptr;
    hr = item->GetDisplayName(SIGDN_FILESYSPATH, &chosen);
    if (FAILED(hr)) return failed(hr);
    // The path copies the text, which belongs to the COM allocator and is freed next.
    fs::path path(chosen);
    ::CoTaskMemFree(chosen);
    return std::optional<fs::path>{std::move(path)};
}

}  // namespace

DialogResult open_file_dialog(const FileFilter& filter)
{
    return run_dialog(false, filter, {});
}

DialogResult save_file_dialog(const FileFilter& filter, std::string_view proposed_name)
{
    return run_dialog(true, filter, proposed_name);
}

}  // namespace stickwise::platform

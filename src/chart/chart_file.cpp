// Loading chart files from disk: the extension decides the reader; song.ini or the folder names the song.

#include "chart/chart.h"
#include "chart/text.h"
#include "model/file_io.h"

namespace stickwise {
namespace {

std::string path_bytes(const std::filesystem::path& path)
{
    const std::u8string text = path.u8string();
    return std::string(reinterpret_cast<const char*>(text.data()), text.size());
}

bool equals_ignoring_ascii_case(std::string_view a, std::string_view b)
{
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        const auto lower = [](char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; };
        if (lower(a[i]) != lower(b[i])) return false;
    }
    return true;
}

// The name of the folder, or empty when it has none ("", "/", "." and "..").
std::string folder_name(const std::filesystem::path& folder)
{
    const std::filesystem::path name = folder.filename();
    if (name.empty() || name == "." || name == "..") return {};
    return chart_text::utf8_lossy(path_bytes(name));
}

std::string song_name_beside(const std::filesystem::path& chart_path)
{
    const std::filesystem::path folder = chart_path.parent_path();
    const auto ini = read_file_bytes(folder / "song.ini");
    if (ini.ok() && chart_text::valid_utf8(ini.value())) {
        std::string name = song_name_from_ini(ini.value());
        if (!name.empty()) return name;
    }
    return folder_name(folder);
}

}  // namespace

bool is_midi_chart_path(const std::filesystem::path& path)
{
    const std::string name = path_bytes(path.filename());
    const std::size_t dot = name.rfind('.');
    // No extension without a dot, for a name whose only dot leads it, for "..", or for a name that isn't text.
    if (dot == std::string::npos || dot == 0 || name == ".." || !chart_text::valid_utf8(name)) return false;
    const std::string_view extension = std::string_view(name).substr(dot + 1);
    return equals_ignoring_ascii_case(extension, "mid") || equals_ignoring_ascii_case(extension, "midi");
}

std::string song_name_from_ini(std::string_view text)
{
    std::string name;
    while (!text.empty()) {
        const std::size_t newline = text.find('\n');
        std::string_view line = text.substr(0, newline);
        text.remove_prefix(newline == std::string_view::npos ? text.size() : newline + 1);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        const std::size_t equals = line.find('=');
        if (equals == std::string_view::npos) continue;
        if (!equals_ignoring_ascii_case(chart_text::trim(line.substr(0, equals)), "name")) continue;
        name.assign(chart_text::trim(line.substr(equals + 1)));
    }
    return name;
}

Result<Chart> load_chart_file(const std::filesystem::path& path, Difficulty difficulty)
{
    auto bytes = read_file_bytes(path);
    if (!bytes.ok()) return make_error(std::move(bytes).error());
    auto chart = is_midi_chart_path(path) ? parse_midi_chart(bytes.value(), difficulty)
                                          : parse_chart_text(chart_text::utf8_lossy(bytes.value()), difficulty);
    if (chart.ok() && chart.value().name.empty() && path.has_filename())
        chart.value().name = song_name_beside(path);
    return chart;
}

}  // namespace stickwise

// Loading chart files from disk: the extension decides the reader; song.ini or the folder names the song.
#include "chart/chart_file.h"

#include <new>

#include "base/ascii.h"
#include "base/file_io.h"
#include "base/file_name.h"
#include "base/utf8.h"
#include "chart/chart.h"
#include "chart/chart_text.h"
#include "chart/midi_chart.h"
#include "chart/text.h"

namespace stickwise {
namespace {

// The name of the folder, or empty when it has none ("", "/", "." and "..").
std::string folder_name(const std::filesystem::path& folder)
{
    const std::filesystem::path name = folder.filename();
    if (name.empty() || name == "." || name == "..") return {};
    return utf8_lossy(path_text(name));
}

// A song.ini that can't be read, isn't UTF-8 or gives no name is no error: the folder's name takes
// over.
std::string song_name_beside(const std::filesystem::path& chart_path)
{
    const std::filesystem::path folder = chart_path.parent_path();
    const auto ini = read_file_bytes(folder / "song.ini");
    if (ini.ok() && valid_utf8(ini.value())) {
        std::string name = song_name_from_ini(ini.value());
        if (!name.empty()) return name;
    }
    return folder_name(folder);
}

}  // namespace

bool is_midi_chart_path(const std::filesystem::path& path)
{
    const std::string extension = file_extension(path);
    return extension == "mid" || extension == "midi";
}

std::string song_name_from_ini(std::string_view text)
{
    std::string name;
    while (!text.empty()) {
        const std::size_t newline = text.find('\n');
        std::string_view line = text.substr(0, newline);
        // The line is taken off text before any continue below, so each pass shortens text and the
        // loop ends even without a final newline.
        text.remove_prefix(newline == std::string_view::npos ? text.size() : newline + 1);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        // The first "=" splits the line, so "name = a=b" gives "a=b".
        const std::size_t equals = line.find('=');
        if (equals == std::string_view::npos) continue;
        if (!equals_ignoring_ascii_case(chart_text::trim(line.substr(0, equals)), "name")) continue;
        // Each match overwrites the one before, even with nothing: "name = A" followed by "name ="
        // returns an empty name.
        name.assign(chart_text::trim(line.substr(equals + 1)));
    }
    return name;
}

Result<Chart> read_chart_bytes(std::string_view bytes, bool midi, Difficulty difficulty)
{
    // MIDI is binary and must reach its parser unchanged; only text goes through the UTF-8 repair.
    return midi ? parse_midi_chart(bytes, difficulty) : parse_chart_text(utf8_lossy(bytes), difficulty);
}

Result<Chart> load_chart_file(const std::filesystem::path& path, Difficulty difficulty)
{
    auto bytes = read_file_bytes(path);
    if (!bytes.ok()) return make_error(std::move(bytes).error());
    // A chart may need far more memory than its bytes, so running out while parsing or naming it
    // becomes an error result instead of an exception.
    try {
        auto chart = read_chart_bytes(bytes.value(), is_midi_chart_path(path), difficulty);
        // A name given by the chart itself wins; the disk is asked only when it is empty.
        if (chart.ok() && chart.value().name.empty() && path.has_filename())
            chart.value().name = song_name_beside(path);
        return chart;
    } catch (const std::bad_alloc&) {
        return make_error(std::string(kFileTooLarge));
    }
}

}  // namespace stickwise

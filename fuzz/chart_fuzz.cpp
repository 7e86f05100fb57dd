// Fuzzes both chart readers. The first byte picks the reader and the difficulty; a crash, a hang or a
// sanitizer report is a fault, and so is a reading that breaks the chart's promises.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "chart/chart.h"
#include "chart/chart_text.h"
#include "chart/midi_chart.h"
#include "midifile/smf.h"

namespace {

void check(const stickwise::Result<stickwise::Chart>& chart)
{
    if (!chart.ok()) {
        if (chart.error().empty()) std::abort();
        return;
    }
    const auto& notes = chart.value().notes;
    for (std::size_t i = 1; i < notes.size(); ++i)
        if (notes[i].t_ms < notes[i - 1].t_ms) std::abort();
    for (const auto& note : notes)
        if (note.double_kick && note.lane != stickwise::Lane::Kick) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size)
{
    if (size == 0) return 0;
    const auto selector = data[0];
    const std::string_view bytes(reinterpret_cast<const char*>(data + 1), size - 1);
    const auto difficulty = static_cast<stickwise::Difficulty>(selector & 3);
    if (selector & 4) {
        const auto file = stickwise::midifile::parse_file(bytes);
        if (!file.ok() && file.error().rfind("invalid midi: ", 0) != 0 && file.error().rfind("malformed midi: ", 0) != 0)
            std::abort();
        check(stickwise::parse_midi_chart(bytes, difficulty));
    } else {
        check(stickwise::parse_chart_text(bytes, difficulty));
    }
    return 0;
}

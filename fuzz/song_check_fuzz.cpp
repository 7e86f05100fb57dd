// Fuzzes the song check. Eight bytes of settings and range, then four-byte records that are either a
// chart note or a note-on. A crash, a sanitizer report, an unknown error text or a result that breaks
// its own counts is a fault.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <string>

#include "chart/scoring/song_check.h"

namespace {

using namespace stickwise;

// Reads 15 bits, ignoring the top bit of `hi`, which the records use to tell their kind. The two
// highest codes become NaN and infinity; the rest start at -1000 ms. For 0x81, 0x00 and unit 5,
// raw is 256 and the time 280 ms.
double time_of(uint8_t hi, uint8_t lo, double unit)
{
    const int raw = (hi & 0x7f) << 8 | lo;
    if (raw == 0x7fff) return std::numeric_limits<double>::quiet_NaN();
    if (raw == 0x7ffe) return std::numeric_limits<double>::infinity();
    return raw * unit - 1000.0;
}

void check(const Result<SongCheckResult>& got, size_t kept)
{
    // The match is on the whole text, so rewording an error in the song check means changing it
    // here as well.
    static const std::array<std::string, 6> kErrors = {
        "No playable notes on this difficulty.",
        "Start must be earlier than end.",
        "Include at least five bound hits above the velocity threshold. Widen the range or check Bindings.",
        "Invalid time in the chart or recording.",
        "Too few matching notes to align. Check the chart, speed, range and bindings.",
        "No chart notes in this range. Adjust the start and end.",
    };
    if (!got.ok()) {
        if (std::find(kErrors.begin(), kErrors.end(), got.error()) == kErrors.end()) std::abort();
        return;
    }
    const SongCheckResult& r = got.value();
    const size_t hits = r.analysis.hits.size();
    // `kept` is the number of chart notes left after the double-kick setting, and each must have
    // its aligned note.
    if (r.hit_links.size() != hits || r.aligned_notes.size() != kept) std::abort();
    if (r.matched + r.misses.size() != r.notes_in_span || r.notes_in_span == 0) std::abort();
    const auto matched = std::count_if(r.aligned_notes.begin(), r.aligned_notes.end(),
                                       [](const AlignedNote& n) { return n.matched; });
    if (static_cast<size_t>(matched) != r.matched) std::abort();
    const auto linked =
        std::count_if(r.hit_links.begin(), r.hit_links.end(), [](const HitLink& l) { return l.linked; });
    // An upper bound, not an equality: a hit may be neither linked nor extra.
    if (static_cast<size_t>(linked) + r.extras.size() > hits) std::abort();
    // Mistakes may share a hit, so equal neighbours pass; extras below must strictly rise, so no
    // hit is listed twice.
    for (size_t i = 0; i < r.mistakes.size(); ++i)
        if (r.mistakes[i].hit >= hits || (i > 0 && r.mistakes[i].hit < r.mistakes[i - 1].hit)) std::abort();
    for (size_t i = 0; i < r.extras.size(); ++i)
        if (r.extras[i].hit >= hits || (i > 0 && r.extras[i].hit <= r.extras[i - 1].hit)) std::abort();
    // Written as !(x >= 0.0) so that NaN fails too; x < 0.0 would let it through.
    if (!std::isfinite(r.offset_ms) || !std::isfinite(r.timing_mean_ms) || !(r.timing_sd_ms >= 0.0)) std::abort();
    if (!(r.range_start_ms <= r.range_end_ms)) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 8) return 0;
    Settings settings;
    // Speeds run from 0 to 510 percent, so zero is tried as well.
    settings.song_speed_pct = data[0] * 2.0;
    const uint8_t flags = data[3];
    settings.game = static_cast<Game>(flags & 3);
    settings.pro_drums = flags & 4;
    settings.double_kick = flags & 8;
    if (flags & 16) settings.windows[settings.game] = HitWindow{data[1] * 1.0, data[2] * 1.0};
    settings.hit_window_ms = data[1];
    settings.game_vel_threshold = data[4] & 0x7f;
    if (flags & 32) settings.notes[38] = NoteSetup{std::nullopt, std::nullopt, ""};
    std::optional<SongRange> range;
    // The ends share a high byte but differ in unit, so reversed ranges occur: bytes 0, 100 and 10
    // give a start of 0 ms and an end of -800 ms.
    if (flags & 64) range = SongRange{time_of(data[5], data[6], 10.0), time_of(data[5], data[7], 20.0)};

    Chart chart;
    Recording take;
    // One to three bytes left at the end are ignored.
    for (size_t i = 8; i + 4 <= size; i += 4) {
        const uint8_t* r = data + i;
        if (r[0] & 0x80) {
            const auto lane = static_cast<Lane>(r[3] % kLaneCount);
            chart.notes.push_back(ChartNote{time_of(r[0], r[1], 5.0), lane, lane == Lane::Kick && (r[3] & 0x80)});
        } else {
            // Note and velocity are raw bytes, so values above 127 occur, and events keep input
            // order even when their times run backwards.
            take.events.push_back(MidiEv{time_of(r[0], r[1], 2.0), MidiKind::NoteOn, 9, r[2], r[3]});
        }
    }
    take.elapsed_ms = data[7] * 100.0;
    // Charts come sorted from the readers, under the total order of floats.
    std::stable_sort(chart.notes.begin(), chart.notes.end(), [](const ChartNote& a, const ChartNote& b) {
        // NaN sorts after every number. Plain < would break the strict weak ordering that
        // std::stable_sort requires.
        return std::isnan(b.t_ms) ? !std::isnan(a.t_ms) : a.t_ms < b.t_ms;
    });
    const size_t kept = static_cast<size_t>(std::count_if(chart.notes.begin(), chart.notes.end(), [&](const ChartNote& n) {
        return settings.double_kick || !n.double_kick;
    }));
    check(run_song_check(chart, take, settings, range), kept);
    return 0;
}

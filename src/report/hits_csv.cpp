// One CSV row per hit; no value holds a comma, so nothing is quoted.
#include "report/hits_csv.h"

#include <algorithm>
#include <cassert>
#include <fmt/format.h>

namespace stickwise {
namespace {

// Flags name the other hit of a pair by its index; an index past the end gives note 0 instead of
// reading outside the list.
uint8_t note_of(const AnalysisResult& analysis, size_t hit)
{
    return hit < analysis.hits.size() ? analysis.hits[hit].note : 0;
}

// A pair flag prints the other hit's note, not its index. With a gap of 21.3 ms a double reads
// "double(21ms)".
std::string flag_word(const AnalysisResult& analysis, const Flag& flag)
{
    switch (flag.kind) {
        case FlagKind::Double: return fmt::format("double({:.0f}ms)", flag.gap_ms);
        case FlagKind::ZoneDouble:
            return fmt::format("zone_double_of_{}({:.0f}ms)", note_of(analysis, flag.other), flag.gap_ms);
        case FlagKind::Crosstalk:
            return fmt::format("crosstalk_from_{}({:.0f}ms)", note_of(analysis, flag.other), flag.gap_ms);
        case FlagKind::BelowThreshold: return fmt::format("below_thr_{}", flag.threshold);
        case FlagKind::Unbound: return "unbound";
    }
    return {};
}

// Binary search, so the mistakes must be sorted by hit index. With mistakes at hits 2, 5 and 9,
// hit 5 is found, while hit 6 lands on 9, doesn't match and gives null. The pointer is good only
// as long as `song_check` is.
const PossibleMistake* mistake_of(const SongCheckResult& song_check, size_t hit)
{
    const auto& list = song_check.mistakes;
    const auto it = std::lower_bound(list.begin(), list.end(), hit,
                                     [](const PossibleMistake& m, size_t h) { return m.hit < h; });
    return it != list.end() && it->hit == hit ? &*it : nullptr;
}

std::string mistake_word(const PossibleMistake& mistake)
{
    switch (mistake.kind) {
        case MistakeKind::WrongLane:
            // A wrong-lane mistake must carry the lane it was expected in, since the next line
            // dereferences it.
            assert(mistake.expected);
            return fmt::format("possible_mistake_wrong_lane(expected_{})", lane_name(*mistake.expected));
        // The sign is printed for positive values too: 12.34 gives "+12.3ms".
        case MistakeKind::Timing: return fmt::format("possible_mistake_timing({:+.1f}ms)", mistake.delta_ms);
        case MistakeKind::Extra: return fmt::format("possible_mistake_extra({:+.0f}ms)", mistake.delta_ms);
    }
    return {};
}

}  // namespace

std::string hit_flag_words(const AnalysisResult& analysis, size_t hit, const SongCheckResult* song_check)
{
    std::string words;
    // Puts the space before each word but the first, so the result has none at either end; an
    // empty word adds nothing.
    auto add = [&](const std::string& word) {
        if (word.empty()) return;
        if (!words.empty()) words += ' ';
        words += word;
    };
    if (hit < analysis.flags.size())
        for (const Flag& flag : analysis.flags[hit]) add(flag_word(analysis, flag));
    if (song_check)
        if (const PossibleMistake* mistake = mistake_of(*song_check, hit)) add(mistake_word(*mistake));
    return words;
}

std::string export_csv(const AnalysisResult& analysis, const SongCheckResult* song_check)
{
    std::string out = "time_ms,note,name,velocity,channel,flags,chart_delta_ms\n";
    for (size_t i = 0; i < analysis.hits.size(); ++i) {
        const Hit& hit = analysis.hits[i];
        // Stays empty for a hit without a linked chart note, so the row still has its seven
        // columns.
        std::string delta;
        if (song_check && i < song_check->hit_links.size() && song_check->hit_links[i].linked)
            delta = fmt::format("{:.1f}", song_check->hit_links[i].delta_ms);
        // MIDI channels are stored from 0, so a stored 9 is printed as 10.
        out += fmt::format("{:.1f},{},{},{},{},{},{}\n", hit.t_ms, hit.note, drum_note(hit.note).full_name,
                           hit.velocity, hit.channel + 1, hit_flag_words(analysis, i, song_check), delta);
    }
    return out;
}

}  // namespace stickwise

// The marks of the timeline: their colours and shapes, how close marks merge, which one the pointer
// picks, and the hover texts.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "analysis/analysis.h"
#include "app/review/review_tone.h"
#include "chart/scoring/song_check.h"
#include "model/settings.h"

namespace stickwise {

// The rule that colours a hit, most telling first.
enum class HitRule : uint8_t { Mistake = 0, Double, ZoneDouble, Crosstalk, Unbound, TooSoft, Clean };
HitRule hit_rule(std::span<const Flag> flags, bool mistake);
Tone hit_rule_tone(HitRule rule);

// Chart marks: a missed note in the range outranks a matched one, which outranks one outside it.
enum class ChartRule : uint8_t { Missed = 0, Matched, Outside };
ChartRule chart_rule(const AlignedNote& note, double range_start_ms, double range_end_ms);
bool chart_mark_is_circle(Lane lane);

struct LegendEntry {
    Tone tone;
    std::string_view caption;
};
inline constexpr std::array<LegendEntry, 6> kTimelineLegend = {{
    {Tone::Text, "Clean"},
    {Tone::Warning, "Double"},
    {Tone::Accent, "Zone double"},
    {Tone::Crosstalk, "Crosstalk"},
    {Tone::Bad, "Too soft"},
    {Tone::TextMuted, "Unbound"},
}};

// 3 px for the softest hit to 9 px for the loudest.
float hit_half_height(uint8_t velocity);

struct HitMark {
    float x = 0.0f;
    float half_height = 0.0f;
    HitRule rule = HitRule::Clean;
    bool ring = false;  // a possible mistake

    friend bool operator==(const HitMark&, const HitMark&) = default;
};

struct ChartMark {
    float x = 0.0f;
    bool circle = false;
    ChartRule rule = ChartRule::Outside;

    friend bool operator==(const ChartMark&, const ChartMark&) = default;
};

// Marks of one row less than 1 px right of the first of a group are drawn as one. Feed marks in
// time order; `add` gives back the group it closes, `finish` the last one.
class HitMerge {
public:
    std::optional<HitMark> add(const HitMark& mark);
    std::optional<HitMark> finish();

private:
    std::optional<HitMark> open_;
};

// Chart marks merge only with marks of their own shape.
class ChartMerge {
public:
    std::optional<ChartMark> add(const ChartMark& mark);
    // Up to one group per shape.
    std::array<std::optional<ChartMark>, 2> finish();

private:
    std::array<std::optional<ChartMark>, 2> open_;  // square, circle
};

// Missing-hit rings look alike, so a group keeps only its first.
class RingMerge {
public:
    // True when the ring starts a group and is drawn.
    bool add(float x);

private:
    std::optional<float> first_;
};

struct MarkCentre {
    float x = 0.0f;
    float y = 0.0f;
};
inline constexpr float kPickRadius = 8.0f;

// The mark nearest the pointer among those less than 8 px from it; the first met on a tie.
std::optional<size_t> pick_mark(std::span<const MarkCentre> centres, MarkCentre pointer);

// "12.345s chart Yellow cymbal - MISSED".
std::string chart_hover_text(const AlignedNote& note, ChartRule rule);
std::string missing_hover_text(const MissingHit& missing);

// The hover text of hit `index` of `analysis`; `result` is the computed song check (or none) whose
// hit indexes point into `analysis`.
std::string hit_hover_text(size_t index, const AnalysisResult& analysis, const SongCheckResult* result,
                           const Settings& settings);

// The possible mistake of a hit, by binary search in the mistakes (sorted by hit).
const PossibleMistake* mistake_of_hit(const SongCheckResult* result, size_t hit);

}  // namespace stickwise

// What the finding builders share: the analysis, the settings, the brand's words and common texts.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "analysis/analysis.h"
#include "analysis/brand_terms.h"
#include "analysis/grouped_hits.h"
#include "analysis/velocity_histogram.h"

namespace stickwise::findings {

class Context {
public:
    // `flag_bits` holds the flag_bit of every kind each hit carries; `clean_velocities` counts
    // the velocities of the hits without a pair flag.
    Context(const AnalysisResult& analysis, const Settings& settings, const NoteTable& notes,
            std::span<const uint8_t> flag_bits, const NoteHistograms& clean_velocities);

    const AnalysisResult& analysis;
    const Settings& settings;
    const NoteTable& notes;
    const BrandTerms terms;

    // Null for a note without hits.
    const NoteStats* stats_of(uint8_t note) const;

    std::string display(uint8_t note) const { return note_display_name(settings, note); }
    std::string pad_name(uint8_t note) const { return drum_note_name(note); }
    bool bound(uint8_t note) const { return notes.bound(note); }
    uint8_t threshold(uint8_t note) const { return notes[note].threshold; }
    // How many of the note's real strokes are louder than `velocity`.
    size_t clean_louder_than(uint8_t note, uint8_t velocity) const
    {
        return clean_velocities_.of(note).count_above(velocity);
    }
    // A hit that is not a real stroke (double, zone double or crosstalk).
    bool flagged(size_t hit) const { return flagged_[hit] != 0; }
    // Indices of those hits, in time order; of all notes or of one.
    const std::vector<size_t>& flagged_hits() const { return flagged_hits_; }
    std::span<const uint32_t> flagged_hits_of(uint8_t note) const { return flagged_of_note_.of(note); }
    // The largest velocity among the note's flagged hits; none when it has none.
    std::optional<uint8_t> loudest_flagged(uint8_t note) const { return loudest_flagged_[note]; }
    // "Snare head (38) x12, Snare rim (40) x3".
    std::string note_list(const std::vector<std::pair<uint8_t, size_t>>& counts) const;

private:
    const NoteHistograms& clean_velocities_;
    std::vector<uint8_t> flagged_;
    std::vector<size_t> flagged_hits_;
    GroupedHits flagged_of_note_;
    std::array<std::optional<uint8_t>, 256> loudest_flagged_{};
    std::array<int, 256> stats_index_{};
};

// Smallest, largest and median (the upper middle one) of a non-empty list.
struct GapStats {
    double min = 0.0;
    double max = 0.0;
    double median = 0.0;
};
GapStats gap_stats(std::vector<double> gaps);
// The middle value of a non-empty list (the upper one of an even count); reorders the list.
double upper_median(std::vector<double>& values);

// Lanes reduced to the colour a drummer sees; the number orders them in texts.
struct LaneColor {
    int number = 0;
    std::string_view word;
};
LaneColor lane_color(Lane lane);

// By the drum-note table's pads: the hi-hat's zones; those and the crashes' and ride's; the kick's.
bool is_hihat_note(uint8_t note);
bool is_cymbal_note(uint8_t note);
bool is_kick_note(uint8_t note);

std::string join(const std::vector<std::string>& items, std::string_view separator);

// As build_findings, with what the analysis has gathered already (see Context).
std::vector<Finding> build_findings(const AnalysisResult& analysis, const Settings& settings, const NoteTable& notes,
                                    std::span<const uint8_t> flag_bits, const NoteHistograms& clean_velocities);

// Each appends the findings of one kind in the order they are listed to drummers.
void pad_zone_findings(const Context& c, std::vector<Finding>& out);
void pedal_bound_finding(const Context& c, std::vector<Finding>& out);
void double_trigger_findings(const Context& c, std::vector<Finding>& out);
void zone_double_findings(const Context& c, std::vector<Finding>& out);
void crosstalk_findings(const Context& c, std::vector<Finding>& out);
void dropped_by_game_findings(const Context& c, std::vector<Finding>& out);
void loud_and_soft_findings(const Context& c, std::vector<Finding>& out);
void missing_hit_finding(const Context& c, std::vector<Finding>& out);
void info_findings(const Context& c, std::vector<Finding>& out);

}  // namespace stickwise::findings

// Reader of the .chart text format: [Song], [SyncTrack] and one difficulty's drum section.
#include "chart/chart_text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <optional>

#include <fmt/format.h>

#include "base/decimal_range.h"
#include "chart/chart.h"
#include "chart/tempo_cursor.h"
#include "chart/tempo_map.h"
#include "chart/text.h"

namespace stickwise {
namespace {

// Parses .chart text in one pass over its lines, then builds the notes. The pass tracks the
// current section and collects the name, resolution, tempo changes and raw note lines, still in
// ticks. Only after the last line is the tempo map built, because ticks can't become times before
// every tempo is known. The note lines are then read as four-lane or five-lane, with cymbal
// markers looked up by tick, and the finished notes are sorted by time.
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr uint32_t kKickNote = 0, kRedNote = 1, kYellowNote = 2, kBlueNote = 3, kGreenNote = 4, kFifthNote = 5;
constexpr uint32_t kDoubleKickNote = 32;
constexpr uint32_t kYellowMarker = 66, kBlueMarker = 67, kGreenMarker = 68;

// An optional "+" and decimal digits only; no other sign, nothing beyond the type's range.
template <typename T>
std::optional<T> parse_unsigned(std::string_view text)
{
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    if (text.empty()) return std::nullopt;
    T value = 0;
    for (const char c : text) {
        if (c < '0' || c > '9') return std::nullopt;
        const T digit = static_cast<T>(c - '0');
        // Tests before multiplying, so value never wraps. For uint32_t, 429496729 followed by 5
        // gives the maximum 4294967295, while a following 6 makes the limit 429496728 and is
        // refused.
        if (value > (std::numeric_limits<T>::max() - digit) / 10) return std::nullopt;
        value = static_cast<T>(value * 10 + digit);
    }
    return value;
}

// A decimal number, rounded to the nearest float; infinities and NaN count as unreadable, since no
// tempo or resolution can be one.
std::optional<double> parse_finite(std::string_view text)
{
    // from_chars takes no leading "+", so one is dropped here; "+-5" keeps its plus and is refused
    // below.
    if (text.size() > 1 && text.front() == '+' && text[1] != '+' && text[1] != '-') text.remove_prefix(1);
    double value = 0.0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be used up: "120x" stops at the x and is unreadable.
    if (end != text.data() + text.size()) return std::nullopt;
    if (ec == std::errc::result_out_of_range) {
        // Below the smallest float the nearest one is zero; above the largest it is an infinity.
        if (decimal_text_overflows(text)) return std::nullopt;
        return text.front() == '-' ? -0.0 : 0.0;
    }
    if (ec != std::errc() || !std::isfinite(value)) return std::nullopt;
    return value;
}

// Strips every quote at either end, paired or not, and leaves those inside.
std::string_view strip_quotes(std::string_view text)
{
    while (!text.empty() && text.front() == '"') text.remove_prefix(1);
    while (!text.empty() && text.back() == '"') text.remove_suffix(1);
    return text;
}

enum class Section : uint8_t { Other, Song, SyncTrack, Drums };

// Holds marker lines as well as playable notes, since both are written as N events.
struct NoteLine {
    uint64_t tick;
    uint32_t note;
};

// Cymbal markers of one colour, sorted by tick once all are read. Lookups remember where the last
// one ended, so the usual rising ticks cost a step or two each.
class MarkerTicks {
public:
    void add(uint64_t tick) { ticks_.push_back(tick); }
    // Call after the last add and before the first has, whose searches need rising ticks. Repeated
    // ticks do no harm.
    void finish()
    {
        if (!std::is_sorted(ticks_.begin(), ticks_.end())) std::sort(ticks_.begin(), ticks_.end());
    }
    bool has(uint64_t tick)
    {
        // pos_ is where the previous tick would be inserted.
        const auto begin = ticks_.begin();
        // The answer lies at or before pos_, so only that front part is searched. With ticks 10,
        // 20, 30 and pos_ at 2, has(10) sees 20 and searches back to index 0.
        if (pos_ > 0 && ticks_[pos_ - 1] >= tick) {
            pos_ = static_cast<std::size_t>(std::lower_bound(begin, begin + static_cast<std::ptrdiff_t>(pos_), tick) - begin);
        } else {
            // Up to eight single steps forward, then a binary search of what remains, so a long
            // jump stays cheap.
            for (int step = 0; step < 8 && pos_ < ticks_.size() && ticks_[pos_] < tick; ++step) ++pos_;
            if (pos_ < ticks_.size() && ticks_[pos_] < tick)
                pos_ = static_cast<std::size_t>(
                    std::lower_bound(begin + static_cast<std::ptrdiff_t>(pos_), ticks_.end(), tick) - begin);
        }
        return pos_ < ticks_.size() && ticks_[pos_] == tick;
    }

private:
    std::vector<uint64_t> ticks_;
    std::size_t pos_ = 0;
};

// The time stays 0.0 for the caller to fill in. Marker lines and unknown numbers give no note.
std::optional<ChartNote> four_lane_note(const NoteLine& line, MarkerTicks& yellow, MarkerTicks& blue,
                                        MarkerTicks& green)
{
    switch (line.note) {
    case kKickNote: return ChartNote{0.0, Lane::Kick, false};
    case kRedNote: return ChartNote{0.0, Lane::Red, false};
    case kYellowNote: return ChartNote{0.0, yellow.has(line.tick) ? Lane::YellowCym : Lane::YellowTom, false};
    case kBlueNote: return ChartNote{0.0, blue.has(line.tick) ? Lane::BlueCym : Lane::BlueTom, false};
    case kGreenNote: return ChartNote{0.0, green.has(line.tick) ? Lane::GreenCym : Lane::GreenTom, false};
    case kDoubleKickNote: return ChartNote{0.0, Lane::Kick, true};
    default: return std::nullopt;
    }
}

// Needs no markers: here each number fixes its lane, cymbal or tom, and the marker numbers 66 to
// 68 fall to the default.
std::optional<ChartNote> five_lane_note(const NoteLine& line)
{
    switch (line.note) {
    case kKickNote: return ChartNote{0.0, Lane::Kick, false};
    case kRedNote: return ChartNote{0.0, Lane::Red, false};
    case kYellowNote: return ChartNote{0.0, Lane::YellowCym, false};
    case kBlueNote: return ChartNote{0.0, Lane::BlueTom, false};
    case kGreenNote: return ChartNote{0.0, Lane::Orange, false};
    case kFifthNote: return ChartNote{0.0, Lane::GreenTom, false};
    case kDoubleKickNote: return ChartNote{0.0, Lane::Kick, true};
    default: return std::nullopt;
    }
}

}  // namespace

Result<Chart> parse_chart_text(std::string_view text, Difficulty difficulty)
{
    // Section names are compared exactly, so Expert reads only [ExpertDrums].
    const std::string drum_section = fmt::format("{}Drums", difficulty_display(difficulty));
    Chart chart;
    double resolution = 192.0;
    std::vector<TempoChange> tempo_changes;
    std::vector<NoteLine> note_lines;
    note_lines.reserve(text.size() / 16);  // a note line is about that long
    Section section = Section::Other;

    std::string_view rest = text;
    bool more = true;
    // The last line needs no newline: it is still handled once after more turns false.
    while (more) {
        const std::size_t newline = rest.find('\n');
        std::string_view line = rest.substr(0, newline);
        if (newline == std::string_view::npos) {
            more = false;
        } else {
            rest.remove_prefix(newline + 1);
            if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        }
        line = chart_text::trim(line);
        while (line.substr(0, kByteOrderMark.size()) == kByteOrderMark) line.remove_prefix(kByteOrderMark.size());

        // Headings are tested before the Other check, or an unread section could never be left. A
        // section that appears twice adds to the same lists.
        if (line.size() >= 2 && line.front() == '[' && line.back() == ']') {
            const std::string_view name = line.substr(1, line.size() - 2);
            section = name == "Song"         ? Section::Song
                      : name == "SyncTrack"  ? Section::SyncTrack
                      : name == drum_section ? Section::Drums
                                             : Section::Other;
            continue;
        }
        if (section == Section::Other) continue;
        const std::size_t equals = line.find('=');
        if (equals == std::string_view::npos) continue;
        const std::string_view key = chart_text::trim(line.substr(0, equals));
        std::string_view value = chart_text::trim(line.substr(equals + 1));

        if (section == Section::Song) {
            if (key == "Name") {
                chart.name.assign(strip_quotes(value));
            } else if (key == "Resolution") {
                const auto parsed = parse_finite(value);
                if (!parsed) return make_error("bad Resolution");
                resolution = *parsed;
            }
        } else if (section == Section::SyncTrack) {
            // Each next_word call moves value past the word it returns, so "B 120000" gives "B"
            // and then "120000".
            if (chart_text::next_word(value) != "B") continue;
            const auto bpm_thousandths = parse_finite(chart_text::next_word(value));
            if (!bpm_thousandths) return make_error("bad tempo");
            // Skipped before its tick is read, so a bad tick on such a line is no error; it also
            // keeps the division below from a zero.
            if (*bpm_thousandths <= 0.0) continue;
            const auto tick = parse_unsigned<uint64_t>(key);
            if (!tick) return make_error("bad tick");
            // Thousandths of a beat per minute become microseconds per beat: 120000 (120 BPM)
            // gives 500000.
            tempo_changes.push_back({*tick, 60'000'000'000.0 / *bpm_thousandths});
        } else {
            // Other events are skipped, and words after the note number are not read.
            if (chart_text::next_word(value) != "N") continue;
            const auto note = parse_unsigned<uint32_t>(chart_text::next_word(value));
            if (!note) return make_error("bad note");
            const auto tick = parse_unsigned<uint64_t>(key);
            if (!tick) return make_error("bad tick");
            note_lines.push_back({*tick, *note});
        }
    }

    // Counts raw N lines, so a section holding only markers passes and gives a chart without
    // notes.
    if (note_lines.empty()) return make_error(fmt::format("No [{}] section found in this chart.", drum_section));
    // Waits for the end of the text because Resolution or [SyncTrack] may stand after the drum
    // section.
    auto tempo_map = build_tempo_map(resolution, std::move(tempo_changes));
    if (!tempo_map.ok()) return make_error(std::move(tempo_map).error());

    // One note 5 anywhere changes how every line is read, so this is settled before any lane is
    // chosen.
    chart.five_lane = std::any_of(note_lines.begin(), note_lines.end(),
                                  [](const NoteLine& line) { return line.note == kFifthNote; });
    // Markers come from the whole section first: a marker line may stand before or after its note.
    MarkerTicks yellow, blue, green;
    if (!chart.five_lane) {
        for (const NoteLine& line : note_lines) {
            if (line.note == kYellowMarker) yellow.add(line.tick);
            else if (line.note == kBlueMarker) blue.add(line.tick);
            else if (line.note == kGreenMarker) green.add(line.tick);
        }
        yellow.finish();
        blue.finish();
        green.finish();
    }

    chart.notes.reserve(note_lines.size());
    TempoCursor tempo(tempo_map.value());
    for (const NoteLine& line : note_lines) {
        auto note = chart.five_lane ? five_lane_note(line) : four_lane_note(line, yellow, blue, green);
        if (!note) continue;
        // Ticks are taken in file order, which need not rise; the sort below puts the notes in
        // time order.
        note->t_ms = tempo.ms(line.tick);
        chart.notes.push_back(*note);
    }
    chart_text::sort_by_time(chart.notes);
    return chart;
}

}  // namespace stickwise

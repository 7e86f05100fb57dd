// Reader of drum charts kept as a Standard MIDI File with a "PART DRUMS" track.
#include "chart/midi_chart.h"

#include <algorithm>
#include <optional>

#include <fmt/format.h>

#include "base/utf8.h"
#include "chart/chart.h"
#include "chart/tempo_cursor.h"
#include "chart/tempo_map.h"
#include "chart/text.h"
#include "midifile/smf.h"

namespace stickwise {
namespace {

constexpr uint8_t kDoubleKickKey = 95;
constexpr uint8_t kYellowTomMarker = 110, kBlueTomMarker = 111, kGreenTomMarker = 112;

// By MIDI convention a note-on with velocity 0 is a release, so it has to fail here and pass
// `is_note_off`; no event passes both.
bool is_note_on(const midifile::Event& event)
{
    return event.kind == midifile::EventKind::NoteOn && event.data2 > 0;
}

bool is_note_off(const midifile::Event& event)
{
    return event.kind == midifile::EventKind::NoteOff ||
           (event.kind == midifile::EventKind::NoteOn && event.data2 == 0);
}

// Tick spans [start, end) in which one colour's pad is a tom, in order of their end.
class TomSpans {
public:
    // The span stays open until `end` closes it, so `covers` can't see it before then.
    void start(uint64_t tick) { active_start_ = tick; }
    void end(uint64_t tick)
    {
        // A release with no open start is ignored.
        if (!active_start_) return;
        spans_.push_back({*active_start_, tick});
        active_start_.reset();
    }
    bool covers(uint64_t tick) const
    {
        // Spans are added as they close and only one is open at a time, so their ends are in order
        // and a binary search works. It finds the first span ending after `tick`. With [0, 480)
        // and [960, 1440), tick 480 finds the second span, whose start is later, so it isn't
        // covered; tick 960 is.
        const auto span = std::upper_bound(spans_.begin(), spans_.end(), tick,
                                           [](uint64_t t, const Span& s) { return t < s.end; });
        return span != spans_.end() && span->start <= tick;
    }

private:
    struct Span {
        uint64_t start;
        uint64_t end;
    };
    std::vector<Span> spans_;
    std::optional<uint64_t> active_start_;
};

struct KeyOn {
    uint64_t tick;
    uint8_t key;
};

}  // namespace

// Walks all tracks once for the drum track and the tempo changes, then walks the drum track for
// tom markers and key presses. Lanes are chosen only after that second walk, because a marker's
// span isn't stored until its release, which comes after the notes it covers.
Result<Chart> parse_midi_chart(std::string_view bytes, Difficulty difficulty)
{
    auto file = midifile::parse_file(bytes);
    if (!file.ok()) return make_error(fmt::format("Couldn't read MIDI file: {}", file.error()));
    const midifile::File& smf = file.value();
    if (smf.timing.time_code) return make_error("SMPTE-timed MIDI files aren't supported");

    // Points into `file`, which must outlive it. The first track with a matching name wins.
    const midifile::Track* drums = nullptr;
    // Gathered from every track, in track order, so ticks can step back where one track's changes
    // follow another's.
    std::vector<TempoChange> tempo_changes;
    for (const midifile::Track& track : smf.tracks) {
        // 64-bit running ticks: a long file of large delta times must not wrap.
        uint64_t tick = 0;
        for (const midifile::Event& event : track.events) {
            tick += event.delta_ticks;
            if (event.kind == midifile::EventKind::TrackName) {
                if (!drums && chart_text::trim(utf8_lossy(event.text)) == "PART DRUMS") drums = &track;
            } else if (event.kind == midifile::EventKind::Tempo && event.us_per_quarter > 0) {
                // A tempo of 0 would put every later note on one instant; it is ignored as in .chart text.
                tempo_changes.push_back({tick, static_cast<double>(event.us_per_quarter)});
            }
        }
    }
    if (!drums) return make_error("No 'PART DRUMS' track in this MIDI file.");
    auto tempo_map = build_tempo_map(smf.timing.ticks_per_quarter, std::move(tempo_changes));
    if (!tempo_map.ok()) return make_error(std::move(tempo_map).error());

    TomSpans yellow, blue, green;
    const auto spans_of = [&](uint8_t key) -> TomSpans* {
        switch (key) {
        case kYellowTomMarker: return &yellow;
        case kBlueTomMarker: return &blue;
        case kGreenTomMarker: return &green;
        default: return nullptr;
        }
    };
    std::vector<KeyOn> key_ons;
    key_ons.reserve(drums->events.size() / 2);
    uint64_t tick = 0;
    for (const midifile::Event& event : drums->events) {
        // Deltas count from the previous event of any kind, so this must come before events are
        // skipped.
        tick += event.delta_ticks;
        const bool on = is_note_on(event);
        if (!on && !is_note_off(event)) continue;
        // Markers are tested on both press and release, and never reach `key_ons`.
        if (TomSpans* spans = spans_of(event.data1)) {
            if (on) spans->start(tick);
            else spans->end(tick);
        } else if (on) {
            key_ons.push_back({tick, event.data1});
        }
    }

    // Each difficulty has its own octave: value 0 puts the five lanes at keys 96 to 100, value 1
    // at 84 to 88.
    const int base = 96 - 12 * static_cast<int>(difficulty);
    Chart chart;
    chart.notes.reserve(key_ons.size());
    TempoCursor tempo(tempo_map.value());
    for (const KeyOn& key_on : key_ons) {
        ChartNote note;
        if (key_on.key == kDoubleKickKey && difficulty == Difficulty::Expert) {
            // The time is a placeholder; both branches get theirs below.
            note = {0.0, Lane::Kick, true};
        } else {
            switch (key_on.key - base) {
            case 0: note.lane = Lane::Kick; break;
            case 1: note.lane = Lane::Red; break;
            case 2: note.lane = yellow.covers(key_on.tick) ? Lane::YellowTom : Lane::YellowCym; break;
            case 3: note.lane = blue.covers(key_on.tick) ? Lane::BlueTom : Lane::BlueCym; break;
            case 4: note.lane = green.covers(key_on.tick) ? Lane::GreenTom : Lane::GreenCym; break;
            // Drops keys of other difficulties, and the double kick key below Expert.
            default: continue;
            }
        }
        note.t_ms = tempo.ms(key_on.tick);
        chart.notes.push_back(note);
    }
    chart_text::sort_by_time(chart.notes);
    // A chart that is returned has at least one note.
    if (chart.notes.empty())
        return make_error(fmt::format("No {} drum notes in this MIDI file.", difficulty_display(difficulty)));
    return chart;
}

}  // namespace stickwise

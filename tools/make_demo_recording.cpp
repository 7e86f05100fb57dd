// Writes the embedded demo recording (src/app/demo_recording_text.inc): a drummer's take of the
// demo chart on a "TD-17 (demo)" module, flaws included, so that every page has something to show.
//
//   make_demo_recording            prints the file
//   make_demo_recording --check F  exits with 1 when F differs from what it would print
//
// The take, against the chart at 150 BPM (eighths 200 ms apart):
// - the drummer comes in 810 ms after pressing Record and keeps a few ms of spread around the beat;
// - the "and"s without a kick are played lightly on the hi-hat, many of them under the game's
//   threshold of 35;
// - a few soft snare ghost notes sit between the backbeats;
// - some backbeats double trigger the snare about 30 ms later, and many make tom 2 ring a weak
//   crosstalk ghost a few ms after the snare;
// - three of the ten crashes land on the crash's edge zone (note 55), each crash is choked;
// - one backbeat comes 96 ms late, one kick 90 ms early, and one snare pickup is not in the chart;
// - after the last fill the drummer closes on the kick and taps the snare twice.
// Before printing, the take is checked against the chart with the demo's settings; a failed check
// names the fact that broke and prints nothing.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "analysis/analysis.h"
#include "chart/chart.h"
#include "chart/chart_text.h"
#include "chart/demo_chart.h"
#include "chart/scoring/song_check.h"
#include "model/bindings.h"
#include "model/drum.h"
#include "model/settings.h"

namespace {

using namespace stickwise;

constexpr double kStartMs = 810.0;
constexpr double kEighthMs = 200.0;
constexpr uint8_t kChannel = 9;
constexpr uint8_t kKick = 36, kSnare = 38, kHiHat = 42, kTom2 = 45, kTom1 = 48, kCrash = 49, kCrashEdge = 55;

// The story's fixed moments, as (bar, eighth) of the chart.
constexpr int kEdgeCrashBars[] = {12, 24, 32};
constexpr int kLateSnareBar = 18, kLateSnareEighth = 6;
constexpr double kLateSnareMs = 96.0;
constexpr int kEarlyKickBar = 27, kEarlyKickEighth = 5;
constexpr double kEarlyKickMs = -90.0;
constexpr int kPickupBar = 19;  // a snare on the last "and" before the crash of bar 20

constexpr int kSoftHats = 44;
constexpr int kSnareGhosts = 7;
constexpr int kDoubles = 5;
constexpr int kTomGhosts = 26;

// A small deterministic generator, so that the take does not depend on the standard library's
// distributions.
class Dice {
public:
    explicit Dice(uint64_t seed) : state_(seed) {}
    uint32_t next()
    {
        state_ = state_ * 6364136223846793005ULL + 1442695040888963407ULL;
        return static_cast<uint32_t>(state_ >> 33);
    }
    int between(int lo, int hi) { return lo + static_cast<int>(next() % static_cast<uint32_t>(hi - lo + 1)); }
    // Roughly normal with a spread of about 7 ms, never past 18.
    int jitter() { return between(-6, 6) + between(-6, 6) + between(-6, 6); }
    // `count` distinct picks from `pool`, in pool order.
    template <typename T>
    std::vector<T> pick(std::vector<T> pool, int count)
    {
        std::vector<T> chosen;
        for (int k = 0; k < count && !pool.empty(); ++k) {
            const size_t at = next() % pool.size();
            chosen.push_back(pool[at]);
            pool.erase(pool.begin() + static_cast<std::ptrdiff_t>(at));
        }
        std::sort(chosen.begin(), chosen.end());
        return chosen;
    }

private:
    uint64_t state_;
};

struct Slot {
    int bar = 0;
    int eighth = 0;
    friend auto operator<=>(const Slot&, const Slot&) = default;
};

Slot slot_of(double chart_ms)
{
    const int index = static_cast<int>(chart_ms / kEighthMs + 0.5);
    return {index / 8, index % 8};
}

double slot_ms(Slot s) { return kStartMs + (s.bar * 8 + s.eighth) * kEighthMs; }

struct Take {
    std::vector<MidiEv> events;
    void hit(double t, uint8_t note, int velocity)
    {
        events.push_back({t, MidiKind::NoteOn, kChannel, note, static_cast<uint8_t>(std::clamp(velocity, 1, 127))});
    }
    void choke(double t) { events.push_back({t, MidiKind::PolyAt, kChannel, kCrash, 100}); }
};

Take play(const Chart& chart)
{
    Dice dice(20240517);
    std::map<Slot, std::vector<Lane>> slots;
    for (const ChartNote& n : chart.notes) slots[slot_of(n.t_ms)].push_back(n.lane);

    auto has = [&](Slot s, Lane lane) {
        const auto it = slots.find(s);
        return it != slots.end() && std::find(it->second.begin(), it->second.end(), lane) != it->second.end();
    };
    auto story_slot = [](Slot s) {
        return (s.bar == kLateSnareBar && s.eighth == kLateSnareEighth) ||
               (s.bar == kEarlyKickBar && s.eighth >= kEarlyKickEighth - 1 && s.eighth <= kEarlyKickEighth) ||
               (s.bar == kPickupBar && s.eighth == 7);
    };

    // Light hats: "and"s with no kick, away from the breaks in the hat pattern (a crash or a fill),
    // where a lone soft hat would read as crosstalk.
    std::vector<Slot> light_pool, backbeats;
    for (const auto& [s, lanes] : slots) {
        if (s.eighth % 2 == 1 && has(s, Lane::YellowCym) && !has(s, Lane::Kick) && !story_slot(s)) {
            const Slot before{s.bar, s.eighth - 1}, after = s.eighth == 7 ? Slot{s.bar + 1, 0} : Slot{s.bar, s.eighth + 1};
            if (has(before, Lane::YellowCym) && has(after, Lane::YellowCym)) light_pool.push_back(s);
        }
        if (has(s, Lane::Red) && !story_slot(s)) backbeats.push_back(s);
    }
    const std::vector<Slot> soft_hats = dice.pick(light_pool, kSoftHats);

    // Doubles and tom ghosts go on different backbeats; no three tom ghosts on backbeats in a row,
    // which would look like a tom pattern rather than crosstalk.
    const std::vector<Slot> doubles = dice.pick(backbeats, kDoubles);
    std::vector<Slot> ghost_pool;
    for (Slot s : backbeats)
        if (std::find(doubles.begin(), doubles.end(), s) == doubles.end()) ghost_pool.push_back(s);
    std::vector<Slot> tom_ghosts;
    for (int attempt = 0; attempt < 1000 && static_cast<int>(tom_ghosts.size()) < kTomGhosts; ++attempt) {
        tom_ghosts = dice.pick(ghost_pool, kTomGhosts);
        bool run = false;
        for (size_t k = 2; k < tom_ghosts.size(); ++k) {
            const auto index = [&](size_t i) {
                return static_cast<int>(std::find(backbeats.begin(), backbeats.end(), tom_ghosts[i]) - backbeats.begin());
            };
            if (index(k) - index(k - 2) == 2) run = true;
        }
        if (run) tom_ghosts.clear();
    }
    // Snare ghost notes a sixteenth after the backbeat of bars without other business.
    std::vector<Slot> ghost_note_pool;
    for (Slot s : backbeats)
        if (s.bar != kEarlyKickBar && std::find(doubles.begin(), doubles.end(), s) == doubles.end()) ghost_note_pool.push_back(s);
    const std::vector<Slot> snare_ghosts = dice.pick(ghost_note_pool, kSnareGhosts);

    auto in = [](const std::vector<Slot>& list, Slot s) { return std::find(list.begin(), list.end(), s) != list.end(); };

    Take take;
    int crash_count = 0;
    for (const auto& [s, lanes] : slots) {
        const double base = slot_ms(s);
        const bool first = s.bar == 0 && s.eighth == 0;
        // One hand leads the slot; the others follow within a few ms, the hi-hat never after the snare.
        const double lead = first ? base : base + dice.jitter();
        double snare_ms = lead;
        int snare_velocity = 0;
        for (const Lane lane : lanes) {
            switch (lane) {
                case Lane::Kick: {
                    double t = lead + (first ? 0 : dice.between(-2, 2));
                    if (s.bar == kEarlyKickBar && s.eighth == kEarlyKickEighth) t = base + kEarlyKickMs;
                    take.hit(t, kKick, dice.between(88, 118));
                    break;
                }
                case Lane::Red: {
                    snare_ms = lead + dice.between(0, 3);
                    if (s.bar == kLateSnareBar && s.eighth == kLateSnareEighth) snare_ms = base + kLateSnareMs;
                    snare_velocity = dice.between(96, 120);
                    take.hit(snare_ms, kSnare, snare_velocity);
                    break;
                }
                case Lane::YellowCym: {
                    const bool soft = in(soft_hats, s);
                    const int velocity = soft ? dice.between(14, 33)
                                              : (s.eighth % 2 == 0 ? dice.between(66, 94) : dice.between(54, 78));
                    take.hit(lead - (has(s, Lane::Red) ? dice.between(1, 3) : 0), kHiHat, velocity);
                    break;
                }
                case Lane::YellowTom: take.hit(lead + dice.between(-2, 2), kTom1, dice.between(84, 110)); break;
                case Lane::BlueTom: take.hit(lead + dice.between(-2, 2), kTom2, dice.between(86, 112)); break;
                case Lane::GreenCym: {
                    const bool edge = std::find(std::begin(kEdgeCrashBars), std::end(kEdgeCrashBars), s.bar) !=
                                      std::end(kEdgeCrashBars);
                    const double t = lead + (first ? 0 : dice.between(0, 3));
                    take.hit(t, edge ? kCrashEdge : kCrash, crash_count++ == 0 ? 127 : dice.between(104, 124));
                    // The drummer grabs the crash on the next backbeat; the module sends a burst of chokes.
                    const double grab = t + 400 + dice.between(20, 60);
                    for (int k = 0; k < 3; ++k) take.choke(grab + k * dice.between(6, 10));
                    break;
                }
                default: break;
            }
        }
        if (in(doubles, s)) take.hit(snare_ms + dice.between(28, 33), kSnare, snare_velocity * dice.between(30, 45) / 100);
        if (in(tom_ghosts, s))
            take.hit(snare_ms + dice.between(3, 9), kTom2, dice.between(10, std::min(44, snare_velocity * 45 / 100)));
        if (in(snare_ghosts, s)) take.hit(base + 100 + dice.jitter(), kSnare, dice.between(9, 24));
        if (s.bar == kPickupBar && s.eighth == 7) take.hit(lead + dice.between(1, 4), kSnare, dice.between(70, 84));
    }
    // The softest ghost note of the take.
    for (MidiEv& e : take.events)
        if (e.d1 == kSnare && e.d2 < 25) {
            e.d2 = 8;
            break;
        }

    // After the song: the closing kick on the next downbeat, then two taps on the snare.
    const double end = slot_ms({40, 0});
    take.hit(end + dice.jitter(), kKick, 112);
    take.hit(end + 1620, kSnare, 62);
    take.hit(68700.0, kSnare, 48);

    for (MidiEv& e : take.events) e.t_ms = static_cast<double>(static_cast<int64_t>(e.t_ms));
    std::stable_sort(take.events.begin(), take.events.end(),
                     [](const MidiEv& a, const MidiEv& b) { return a.t_ms < b.t_ms; });
    return take;
}

Settings demo_settings()
{
    Settings s;
    s.brand = Brand::Roland;
    s.game_vel_threshold = 35;
    for (uint8_t note : {kKick, kSnare, kHiHat, kTom2, kTom1, kCrash, kCrashEdge}) ensure_note_setup(s, note);
    s.notes[kCrashEdge].lane.reset();
    s.bindings_confirmed = true;
    return s;
}

// The facts the program and its smoke test rely on; empty when all hold.
std::vector<std::string> broken_facts(const Recording& take, const Chart& chart)
{
    std::vector<std::string> broken;
    auto expect = [&](bool ok, const std::string& what) {
        if (!ok) broken.push_back(what);
    };
    const auto& ev = take.events;
    expect(ev.size() == 582, "582 events, not " + std::to_string(ev.size()));
    expect(!ev.empty() && ev.front().t_ms == 810.0 && ev.back().t_ms == 68700.0, "from 810 ms to 68700 ms");
    std::map<uint8_t, int> per_note;
    int notes_on = 0, chokes = 0, low = 127, high = 0;
    for (const MidiEv& e : ev) {
        expect(e.ch == kChannel, "all on channel 9");
        if (e.kind == MidiKind::NoteOn) {
            ++notes_on;
            ++per_note[e.d1];
            low = std::min<int>(low, e.d2);
            high = std::max<int>(high, e.d2);
        } else {
            expect(e.kind == MidiKind::PolyAt && e.d1 == kCrash && e.d2 == 100, "only chokes besides the hits");
            ++chokes;
        }
    }
    expect(notes_on == 552 && chokes == 30, "552 hits and 30 chokes, not " + std::to_string(notes_on) + " and " +
                                                 std::to_string(chokes));
    const std::map<uint8_t, int> wanted = {{36, 116}, {38, 90}, {42, 290}, {45, 36}, {48, 10}, {49, 7}, {55, 3}};
    for (const auto& [note, count] : per_note)
        expect(wanted.count(note) && wanted.at(note) == count,
               "note " + std::to_string(note) + " has " + std::to_string(count) + " hits");
    expect(per_note.size() == wanted.size(), "hits on " + std::to_string(per_note.size()) + " notes, not 7");
    expect(low == 8 && high == 127, "velocities 8 to 127, not " + std::to_string(low) + " to " + std::to_string(high));

    const Settings settings = demo_settings();
    const AnalysisResult analysis = analyze_take(take, settings);
    for (size_t i = 0; i < analysis.hits.size(); ++i)
        for (const Flag& f : analysis.flags[i]) {
            if (f.kind == FlagKind::Crosstalk)
                expect(analysis.hits[i].note == kTom2 && analysis.hits[f.other].note == kSnare,
                       "crosstalk only from the snare to tom 2, not note " + std::to_string(analysis.hits[i].note) + " at " +
                           std::to_string(analysis.hits[i].t_ms) + " from " + std::to_string(analysis.hits[f.other].note));
            if (f.kind == FlagKind::ZoneDouble) expect(false, "no zone doubles");
            if (f.kind == FlagKind::Double) expect(analysis.hits[i].note == kSnare, "doubles only on the snare");
        }
    const auto& stats = analysis.note_stats;
    for (const NoteStats& n : stats)
        if (n.note == kTom2) expect(n.crosstalk == kTomGhosts, "every tom ghost is crosstalk: " + std::to_string(n.crosstalk));
        else if (n.note == kSnare) expect(n.doubles == kDoubles, "every double is found: " + std::to_string(n.doubles));

    const auto check = run_song_check(chart, take, settings, std::nullopt);
    if (!check.ok()) {
        broken.push_back("song check failed: " + check.error());
        return broken;
    }
    const SongCheckResult& r = check.value();
    expect(r.matched == 461 && r.hits_excluded == 3 && r.mistakes.size() == 3,
           "song check gives (" + std::to_string(r.matched) + ", " + std::to_string(r.hits_excluded) + ", " +
               std::to_string(r.mistakes.size()) + ") instead of (461, 3, 3)");
    expect(std::any_of(r.mistakes.begin(), r.mistakes.end(),
                       [](const PossibleMistake& m) { return m.kind == MistakeKind::Timing; }),
           "a timing mistake");
    return broken;
}

std::string event_json(const MidiEv& e)
{
    std::ostringstream out;
    out << "{\"t_ms\":" << static_cast<int64_t>(e.t_ms) << ",\"kind\":\"" << midi_kind_name(e.kind) << "\",\"ch\":"
        << int{e.ch} << ",\"d1\":" << int{e.d1} << ",\"d2\":" << int{e.d2} << "}";
    return out.str();
}

// The recording in its compact file form, with the integer times of the demo and no length.
std::string recording_json(const Recording& take)
{
    std::string out = "{\"device\":\"" + take.device + "\",\"created_unix\":0,\"events\":[";
    for (size_t i = 0; i < take.events.size(); ++i) {
        if (i) out += ',';
        out += event_json(take.events[i]);
    }
    return out + "]}";
}

std::string include_file(const std::string& json)
{
    // Raw string pieces stay well under the compilers' limits on one literal.
    std::string out = "// Generated by tools/make_demo_recording.cpp: edit that and regenerate, not this.\n";
    constexpr size_t kPiece = 4000;
    for (size_t at = 0; at < json.size(); at += kPiece)
        out += "R\"take(" + json.substr(at, kPiece) + ")take\"\n";
    return out;
}

}  // namespace

int main(int argc, char** argv)
{
    const auto chart = parse_chart_text(demo_chart_text(), Difficulty::Expert);
    if (!chart.ok()) {
        std::cerr << "the demo chart does not read: " << chart.error() << "\n";
        return 1;
    }
    Recording take;
    take.device = "TD-17 (demo)";
    take.events = play(chart.value()).events;
    const std::vector<std::string> broken = broken_facts(take, chart.value());
    if (!broken.empty()) {
        for (const std::string& b : broken) std::cerr << "demo take: " << b << "\n";
        return 1;
    }
    const std::string text = include_file(recording_json(take));
    if (argc == 3 && std::string(argv[1]) == "--check") {
        std::ifstream in(argv[2], std::ios::binary);
        std::ostringstream existing;
        existing << in.rdbuf();
        if (in && existing.str() == text) return 0;
        std::cerr << argv[2] << " is not what tools/make_demo_recording.cpp writes; regenerate it\n";
        return 1;
    }
    if (argc != 1) {
        std::cerr << "usage: make_demo_recording [--check FILE]\n";
        return 2;
    }
    std::fwrite(text.data(), 1, text.size(), stdout);
    return 0;
}

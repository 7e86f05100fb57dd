// The whole song check against takes whose every fault was put there on purpose: a generated chart is
// played with a known offset, timing jitter and faults, and the check must find exactly those faults.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <map>
#include <optional>
#include <random>
#include <vector>

#include "chart/scoring/lane_kind.h"
#include "chart/scoring/song_check.h"
#include "chart/scoring/song_fixture.h"

namespace stickwise {
namespace {

// Orange is left out, so no generated chart or ghost binding uses it. The order matters to
// ghost_lane, which steps through this list.
constexpr Lane kPlayLanes[] = {Lane::Kick,   Lane::Red,     Lane::YellowCym, Lane::YellowTom,
                               Lane::BlueCym, Lane::BlueTom, Lane::GreenCym,  Lane::GreenTom};
constexpr uint8_t kUnboundNote = 24;  // outside the drum-note table and never bound
// Pedal strokes are mixed in without any expectation being recorded, so the check must neither
// report them as extras nor blame them for a miss.
constexpr uint8_t kPedal = 44;
constexpr uint8_t kCountIn = 37;      // cross-stick clicks before the song
constexpr uint8_t kFirstGhostNote = 60;
constexpr uint8_t kGhostNoteCount = 68;  // 60..127, each bound to a lane of its own
// Largest timing error of a normal stroke, either way. The tolerances in check_scenario are built
// from it.
constexpr double kJitterMs = 6.0;
constexpr uint8_t kThreshold = 30;

// The other zone of the pad a lane's note belongs to.
uint8_t zone_partner(Lane lane)
{
    switch (lane) {
        case Lane::Kick: return 35;
        case Lane::Red: return 40;
        case Lane::YellowCym: return 46;
        case Lane::YellowTom: return 50;
        case Lane::BlueCym: return 59;
        case Lane::BlueTom: return 47;
        case Lane::GreenCym: return 55;
        case Lane::GreenTom: return 58;
        case Lane::Orange: return 57;
    }
    return 0;
}

// Gives the other pad of the same colour. Kick and red have none, so the Swapped fate is not
// offered for them.
std::optional<Lane> cymbal_tom_partner(Lane lane)
{
    switch (lane) {
        case Lane::YellowCym: return Lane::YellowTom;
        case Lane::YellowTom: return Lane::YellowCym;
        case Lane::BlueCym: return Lane::BlueTom;
        case Lane::BlueTom: return Lane::BlueCym;
        case Lane::GreenCym: return Lane::GreenTom;
        case Lane::GreenTom: return Lane::GreenCym;
        default: return std::nullopt;
    }
}

// Note 60 is a kick, 61 red, and so on, starting over at 68. Each colour therefore has several
// ghost notes to choose from.
Lane ghost_lane(uint8_t note) { return kPlayLanes[(note - kFirstGhostNote) % std::size(kPlayLanes)]; }

struct GhostUse {
    int count = 0;
    // Far enough in the past that the first use of a note passes the one-second gap test.
    double last_ms = -1e9;
};

// What happens to one chart note. Played leaves no miss, and Swapped leaves one only with pro
// drums on; the others each lead to an expected miss.
enum class Fate { Played, Dropped, WrongLane, Swapped, Soft, Unbound, Late, Early };

// The hit's velocity is filled in only for TooSoft, and the lane only for WrongLane, where
// check_scenario reads it without testing for a value.
struct ExpectedMiss {
    MissCause cause;
    uint8_t hit_note = 0;
    uint8_t hit_velocity = 0;
    double delta_ms = 0.0;  // OutsideWindow, against the true offset
    std::optional<Lane> mistake_lane;
};

// A generated chart, take and settings together with the answers the check has to give. Extras are
// stored in take time, not in song time.
struct Scenario {
    Chart chart;
    Recording take;
    Settings settings;
    double offset_ms = 0.0;
    // By index into the chart's playable notes (double kicks dropped when the setting is off).
    std::map<size_t, ExpectedMiss> misses;
    size_t first_considered = 0;  // the considered notes follow one another
    size_t considered = 0;
    // Counts the playable notes of the whole chart, also those the take does not cover.
    size_t kept = 0;
    std::vector<std::pair<double, ExtraCause>> extras;  // hit time, cause
    // Only the extras with cause ExtraStroke count here. Double triggers, zone doubles and
    // crosstalk are extras but not possible mistakes.
    size_t extra_mistakes = 0;
    size_t excluded = 0;
};

// Builds a scenario from a seed and writes down the expected result of each fault as it plants it.
// All random choices draw from one engine, so adding, removing or moving a draw changes everything
// generated after it for every seed.
class Generator {
public:
    explicit Generator(uint64_t seed) : rng_(seed) {}

    // Works in played time throughout: it lays out slots of one or two notes, chooses which slots
    // the take covers, writes the chart, then goes through the slots again to strike them and
    // plant faults. Strokes are shifted to take time and chart notes to song time only when they
    // are stored.
    Scenario make(bool start_thirty_seconds_in)
    {
        Scenario s;
        Settings& set = s.settings;
        set.game = Game::Custom;
        set.windows[Game::Custom] = HitWindow{pick({50.0, 60.0, 70.0, 80.0}), pick({50.0, 60.0, 70.0, 80.0})};
        const HitWindow w = effective_window(set);
        set.pro_drums = chance(0.5);
        set.double_kick = chance(0.5);
        set.game_vel_threshold = kThreshold;
        set.song_speed_pct = pick({50.0, 75.0, 100.0, 125.0, 150.0});
        // Binds the ghost notes ahead of time, so that a crosstalk ghost lands on a bound note and
        // is not taken for an unbound zone.
        for (uint8_t i = 0; i < kGhostNoteCount; ++i) {
            const uint8_t note = static_cast<uint8_t>(kFirstGhostNote + i);
            set.notes[note] = NoteSetup{ghost_lane(note), std::nullopt, ""};
        }

        // Slots in played time, at least 300 ms apart so that one slot's strokes never reach another's window.
        const size_t slot_count = 150 + uniform(250);
        std::vector<double> slot_ms;
        std::vector<std::vector<Lane>> slot_lanes;
        std::vector<bool> slot_double_kick;
        double t = 0.0;
        for (size_t k = 0; k < slot_count; ++k) {
            slot_ms.push_back(t);
            // The first and last slots are never double kicks, so the chart begins and ends with a
            // playable note whatever the setting.
            const bool edge = k == 0 || k + 1 == slot_count;
            const bool dk = !edge && chance(0.05);
            slot_double_kick.push_back(dk);
            std::vector<Lane> lanes = {dk ? Lane::Kick : pick_lane()};
            if (!dk && chance(0.35)) {
                // Drawn again until the colour differs. Two lanes of one colour would be the same
                // kind without pro drums, and their strokes could then be exchanged.
                Lane second = pick_lane();
                while (lane_color_family(second) == lane_color_family(lanes[0])) second = pick_lane();
                lanes.push_back(second);
            }
            slot_lanes.push_back(lanes);
            // The widest window is 80 ms and a late stroke goes at most 40 ms beyond it, so it
            // lands 120 ms after its note. With the smallest gap of 300 ms, the next note's window
            // opens no sooner than 220 ms.
            t += pick({300.0, 350.0, 400.0, 450.0, 500.0});
        }
        const double song_end = slot_ms.back();

        // Which slots the take covers, and where the take starts in the song.
        size_t first = 0;
        size_t last = slot_count - 1;
        double take_start = 0.0;  // played time at take time 0
        double take_length = 0.0;
        bool count_in = false;
        if (start_thirty_seconds_in || chance(0.3)) {
            // The song lasts at least 149 * 300 = 44700 ms, so a slot at or after 30 seconds
            // exists. Slot 0 is at 0 ms, so first is at least 1 here and at least 5 on the other
            // branch, which makes first - 1 valid below.
            first = start_thirty_seconds_in
                        ? static_cast<size_t>(std::lower_bound(slot_ms.begin(), slot_ms.end(), 30'000.0) - slot_ms.begin())
                        : 5 + uniform(slot_count / 3);
            // Halfway between two slots, so at least 150 ms from either one and outside every
            // note's window.
            take_start = (slot_ms[first - 1] + slot_ms[first]) / 2;
            if (chance(0.5)) {
                // The take covers at least 41 slots and last is at most slot_count - 2, which
                // keeps last + 1 valid. The subtraction cannot wrap: the slot at 30 seconds has
                // index 100 at most, and 150 - 100 - 41 is still 9.
                last = first + 40 + uniform(slot_count - first - 41);
                take_length = (slot_ms[last] + slot_ms[last + 1]) / 2 - take_start;
            } else {
                take_length = song_end + 1000 - take_start;
            }
        } else {
            // A lead-in of at least 2500 ms leaves room for the count-in. Its last click comes
            // 1300 ms into the take, at least 1200 ms before the first note.
            take_start = -(2500.0 + uniform(1500));
            take_length = song_end + 1000 - take_start;
            count_in = chance(0.5);
        }
        // A note played at time 0 is heard at take time -take_start. Starting 2500 ms before the
        // song gives an offset of 2500, and starting inside the song gives a negative one.
        s.offset_ms = -take_start;

        // The chart, in the song's own time: played time scaled back by the speed.
        const double to_chart = set.song_speed_pct / 100.0;
        // At 150 percent speed, a slot played at 300 ms is written into the chart at 450 ms.
        for (size_t k = 0; k < slot_count; ++k)
            for (Lane lane : slot_lanes[k])
                s.chart.notes.push_back(ChartNote{slot_ms[k] * to_chart, lane, slot_double_kick[k]});

        test::TakeBuilder take;
        // Takes played time and stores take time. Strokes of one slot are not always added in time
        // order, because each has its own jitter.
        auto strike = [&](double played_ms, uint8_t note, uint8_t velocity) {
            take.hit(played_ms - take_start, note, velocity);
        };
        if (count_in)
            for (int i = 0; i < 4; ++i) strike(take_start + 100 + 400.0 * i, kCountIn, 100);
        s.excluded = count_in ? 4 : 0;

        std::array<GhostUse, kGhostNoteCount> ghost_uses{};
        size_t note_index = 0;  // among the playable notes
        for (size_t k = 0; k < slot_count; ++k) {
            const bool kept = set.double_kick || !slot_double_kick[k];
            const bool in_take = k >= first && k <= last;
            const double c = slot_ms[k];
            if (!kept) {
                // A double-kick note played with the setting off: a real stroke the chart does not have.
                if (in_take && chance(0.5)) {
                    const double at = c + jitter();
                    strike(at, test::note_for_lane(Lane::Kick), velocity());
                    // Uses the same subtraction as strike, so the stored time is the same double
                    // as the stroke's. The extras are later compared for exact equality.
                    s.extras.emplace_back(at - take_start, ExtraCause::ExtraStroke);
                    ++s.extra_mistakes;
                }
                // note_index stays where it is, since these notes are absent from the playable
                // list that the indexes refer to.
                continue;
            }
            const size_t slot_first_note = note_index;
            // Advances before the test for the take's range, so that indexes also count the
            // playable notes before and after the take.
            note_index += slot_lanes[k].size();
            if (!in_take) continue;
            if (s.considered == 0) s.first_considered = slot_first_note;
            s.considered += slot_lanes[k].size();

            const bool timing_ok = k > first && k < last;
            // At most one note of a slot goes wrong, so each miss has a single planted
            // explanation.
            std::optional<size_t> faulty;
            if (chance(0.25)) faulty = uniform(slot_lanes[k].size());
            auto free_lane = [&] {
                // A lane of a colour the slot does not use, so its stroke fits no note here.
                Lane lane = pick_lane();
                // A slot uses at most two of the five colours, so the search always has lanes left
                // to find.
                while (std::any_of(slot_lanes[k].begin(), slot_lanes[k].end(), [&](Lane l) {
                    return lane_color_family(l) == lane_color_family(lane);
                }))
                    lane = pick_lane();
                return lane;
            };

            for (size_t i = 0; i < slot_lanes[k].size(); ++i) {
                const Lane lane = slot_lanes[k][i];
                const size_t index = slot_first_note + i;
                Fate fate = Fate::Played;
                // An empty optional never equals an index, so a slot without a fault leaves every
                // note Played.
                if (faulty == i) {
                    std::vector<Fate> fates = {Fate::Dropped, Fate::WrongLane, Fate::Soft, Fate::Unbound};
                    if (cymbal_tom_partner(lane)) fates.push_back(Fate::Swapped);
                    if (timing_ok) fates.insert(fates.end(), {Fate::Late, Fate::Early});
                    fate = fates[uniform(fates.size())];
                }
                const double at = c + jitter();
                switch (fate) {
                    case Fate::Played: {
                        const uint8_t v = velocity();
                        strike(at, test::note_for_lane(lane), v);
                        add_trigger_fault(s, strike, lane, at, v, take_start, ghost_uses, free_lane);
                        break;
                    }
                    case Fate::Dropped: s.misses[index] = {MissCause::NoStroke}; break;
                    case Fate::WrongLane: {
                        const Lane other = free_lane();
                        strike(at, test::note_for_lane(other), velocity());
                        // The lane stored at the end is the one the chart wanted, not the one
                        // struck, because the mistake must name the expected lane.
                        s.misses[index] = {MissCause::WrongLane, test::note_for_lane(other), 0, 0.0, lane};
                        break;
                    }
                    case Fate::Swapped: {
                        const Lane other = *cymbal_tom_partner(lane);
                        strike(at, test::note_for_lane(other), velocity());
                        // Without pro drums both pads of a colour are one kind, so the stroke
                        // still matches its note and no miss is expected.
                        if (set.pro_drums)
                            s.misses[index] = {MissCause::WrongLane, test::note_for_lane(other), 0, 0.0, lane};
                        break;
                    }
                    case Fate::Soft: {
                        // Velocities 5 to 25, all below the threshold of 30.
                        const uint8_t v = static_cast<uint8_t>(5 + uniform(21));
                        strike(at, test::note_for_lane(lane), v);
                        s.misses[index] = {MissCause::TooSoft, test::note_for_lane(lane), v};
                        break;
                    }
                    case Fate::Unbound:
                        strike(at, kUnboundNote, velocity());
                        s.misses[index] = {MissCause::UnboundZone, kUnboundNote};
                        break;
                    case Fate::Late:
                    case Fate::Early: {
                        // Between 10 and 40 ms past the window's edge. The check may find an
                        // offset up to 6 ms from the true one, and the stroke is then still at
                        // least 4 ms outside. No jitter is added, which would eat into that
                        // margin.
                        const double beyond = (fate == Fate::Late ? w.late : w.early) + 10 + uniform(31);
                        const double delta = fate == Fate::Late ? beyond : -beyond;
                        strike(c + delta, test::note_for_lane(lane), velocity());
                        s.misses[index] = {MissCause::OutsideWindow, 0, 0, delta};
                        break;
                    }
                }
            }
            // Stray strokes go only into slots without a fault, where they cannot pass for the
            // wrong-lane stroke of a missed note.
            if (!faulty && chance(0.04)) {
                const double at = c + jitter();
                strike(at, test::note_for_lane(free_lane()), velocity());
                s.extras.emplace_back(at - take_start, ExtraCause::ExtraStroke);
                ++s.extra_mistakes;
            }
            // Within 30 ms of the slot, close enough to be considered for a miss there.
            if (chance(0.1)) strike(c - 30 + uniform(61), kPedal, static_cast<uint8_t>(60 + uniform(41)));
        }
        s.kept = note_index;
        take.elapsed(take_length);
        s.take = take.build();
        // Faults are recorded note by note, so two extras of one slot can be out of order.
        // check_scenario sorts its own list in the same way.
        std::sort(s.extras.begin(), s.extras.end());
        return s;
    }

private:
    // A double trigger, a zone double or a crosstalk ghost after a clean stroke, now and then.
    template <typename Strike, typename FreeLane>
    void add_trigger_fault(Scenario& s, Strike& strike, Lane lane, double at, uint8_t v, double take_start,
                           std::array<GhostUse, kGhostNoteCount>& ghost_uses, FreeLane& free_lane)
    {
        // One roll picks at most one fault per stroke: 6 percent double trigger, 5 percent zone
        // double and 5 percent crosstalk, the last only for strokes of 100 or more.
        const double roll = unit();
        if (roll < 0.06) {
            const double t = at + 5 + uniform(26);
            // For a stroke of 90 this gives 35 to 69. In general the second trigger is above the
            // threshold and at least 21 weaker than the stroke that caused it.
            strike(t, test::note_for_lane(lane), static_cast<uint8_t>(kThreshold + 5 + uniform(v - kThreshold - 25)));
            s.extras.emplace_back(t - take_start, ExtraCause::DoubleTrigger);
        } else if (roll < 0.11) {
            const double t = at + 1 + uniform(12);
            // Starts at 40 and, like the double trigger, ends 21 below the main stroke. It lands
            // on the pad's other zone 1 to 12 ms later.
            strike(t, zone_partner(lane), static_cast<uint8_t>(kThreshold + 10 + uniform(v - kThreshold - 30)));
            s.extras.emplace_back(t - take_start, ExtraCause::ZoneDoubleHit);
        } else if (roll < 0.16 && v >= 100) {
            // A ghost on a pad of its own whose colour the slot does not use. No ghost note is struck
            // more than three times, too few for the crosstalk check's velocity and pattern guards.
            const Lane target = free_lane();
            std::optional<uint8_t> found;
            for (uint8_t i = 0; i < kGhostNoteCount && !found; ++i) {
                const uint8_t note = static_cast<uint8_t>(kFirstGhostNote + i);
                const GhostUse& use = ghost_uses[i];
                // A ghost note may be used again only after more than a second.
                if (use.count < 3 && at - use.last_ms > 1000 &&
                    lane_color_family(ghost_lane(note)) == lane_color_family(target))
                    found = note;
            }
            // When every suitable ghost note is used up or too recent, the stroke stays clean and
            // nothing is recorded.
            if (!found) return;
            const uint8_t note = *found;
            ghost_uses[note - kFirstGhostNote] = GhostUse{ghost_uses[note - kFirstGhostNote].count + 1, at};
            // Keeps the ghost below 45 percent of the main stroke. For 100 the limit is 45 - 1 =
            // 44, so the ghost gets 30 to 44 and never falls under the threshold.
            const uint8_t most = static_cast<uint8_t>(std::floor(0.45 * v)) - 1;
            const double t = at + 1 + uniform(20);
            strike(t, note, static_cast<uint8_t>(kThreshold + uniform(most - kThreshold + 1)));
            s.extras.emplace_back(t - take_start, ExtraCause::CrosstalkHit);
        }
    }

    double unit() { return std::uniform_real_distribution<double>(0.0, 1.0)(rng_); }
    bool chance(double p) { return unit() < p; }
    // Returns 0 to n - 1. For n of 0 it returns 0 without a draw, since a remainder by zero is
    // undefined.
    size_t uniform(size_t n) { return n == 0 ? 0 : static_cast<size_t>(rng_() % n); }
    double jitter() { return (unit() * 2 - 1) * kJitterMs; }
    uint8_t velocity() { return static_cast<uint8_t>(90 + uniform(31)); }
    Lane pick_lane() { return kPlayLanes[uniform(std::size(kPlayLanes))]; }
    template <typename T>
    T pick(std::initializer_list<T> values) { return values.begin()[uniform(values.size())]; }

    std::mt19937_64 rng_;
};

// Runs the check once and compares each part of the result with what the generator wrote down. A
// failed ASSERT leaves only this function, so the caller has to look for failures itself.
void check_scenario(const Scenario& s)
{
    const auto got = run_song_check(s.chart, s.take, s.settings, std::nullopt);
    ASSERT_TRUE(got.ok()) << got.error();
    const SongCheckResult& r = got.value();
    const HitWindow w = effective_window(s.settings);

    // Stops here if the offset is wrong, because every later comparison of times and matches
    // depends on it.
    ASSERT_NEAR(r.offset_ms, s.offset_ms, kJitterMs);
    EXPECT_EQ(r.notes_in_span, s.considered);
    EXPECT_EQ(r.aligned_notes.size(), s.kept);
    EXPECT_EQ(r.hits_excluded, s.excluded);
    EXPECT_EQ(r.matched, s.considered - s.misses.size());
    EXPECT_EQ(static_cast<size_t>(std::count_if(r.aligned_notes.begin(), r.aligned_notes.end(),
                                                [](const AlignedNote& n) { return n.matched; })),
              r.matched);

    // Misses come in chart order, so the n-th considered note left unmatched is the n-th miss.
    std::vector<size_t> missed_notes;
    std::vector<size_t> expected_missed;
    for (size_t i = s.first_considered; i < s.first_considered + s.considered; ++i)
        if (!r.aligned_notes.at(i).matched) missed_notes.push_back(i);
    // The map is ordered by note index, so this list comes out ascending like the one above.
    for (const auto& [i, miss] : s.misses) expected_missed.push_back(i);
    // The loop below pairs misses by position, which makes sense only if both lists name the same
    // notes.
    ASSERT_EQ(missed_notes, expected_missed);
    ASSERT_EQ(r.misses.size(), s.misses.size());
    std::map<MistakeKind, size_t> mistakes_of_misses;
    std::vector<Lane> wrong_lanes;
    for (size_t m = 0; m < r.misses.size(); ++m) {
        const ExpectedMiss& e = s.misses.at(missed_notes[m]);
        const MissRecord& got_miss = r.misses[m];
        SCOPED_TRACE(testing::Message() << "miss at " << got_miss.note.t_ms << " ms");
        EXPECT_EQ(got_miss.cause, e.cause);
        EXPECT_EQ(got_miss.note.lane, r.aligned_notes[missed_notes[m]].lane);
        // For the other two causes the generator records no hit note or velocity, so there is
        // nothing to compare.
        if (e.cause != MissCause::OutsideWindow && e.cause != MissCause::NoStroke) {
            EXPECT_EQ(got_miss.hit_note, e.hit_note);
            EXPECT_EQ(got_miss.hit_velocity, e.hit_velocity);
        }
        if (e.cause == MissCause::OutsideWindow) {
            EXPECT_NEAR(got_miss.delta_ms, e.delta_ms, 2 * kJitterMs);
            // The measured distance must lie outside the window on the stroke's own side, whatever
            // error the found offset has.
            EXPECT_GT(std::fabs(got_miss.delta_ms), got_miss.delta_ms < 0 ? w.early : w.late);
            ++mistakes_of_misses[MistakeKind::Timing];
        }
        if (e.cause == MissCause::WrongLane) wrong_lanes.push_back(*e.mistake_lane);
    }

    std::vector<std::pair<double, ExtraCause>> extras;
    for (const ExtraHit& x : r.extras) extras.emplace_back(r.analysis.hits[x.hit].t_ms, x.cause);
    std::sort(extras.begin(), extras.end());
    EXPECT_EQ(extras, s.extras);

    std::sort(wrong_lanes.begin(), wrong_lanes.end());
    std::vector<Lane> wrong_lanes_got;
    std::map<MistakeKind, size_t> kinds;
    for (const PossibleMistake& m : r.mistakes) {
        ++kinds[m.kind];
        if (m.kind == MistakeKind::Extra) {
            // Every extra-stroke mistake must point to a hit that is also listed as an extra, with
            // the plain cause and not a trigger fault.
            EXPECT_TRUE(std::count(r.extras.begin(), r.extras.end(), ExtraHit{m.hit, ExtraCause::ExtraStroke}));
        }
        if (m.kind == MistakeKind::WrongLane) {
            ASSERT_TRUE(m.expected.has_value());
            wrong_lanes_got.push_back(*m.expected);
        } else {
            EXPECT_FALSE(m.expected.has_value());
        }
    }
    std::sort(wrong_lanes_got.begin(), wrong_lanes_got.end());
    // Compared as sorted lists, so this checks which lanes were expected and how often, not which
    // mistake belongs to which miss.
    EXPECT_EQ(wrong_lanes_got, wrong_lanes);
    // Looking up a missing kind in the map adds it with 0, so scenarios without such mistakes need
    // no special case.
    EXPECT_EQ(kinds[MistakeKind::Timing], mistakes_of_misses[MistakeKind::Timing]);
    EXPECT_EQ(kinds[MistakeKind::Extra], s.extra_mistakes);
    EXPECT_TRUE(std::is_sorted(r.mistakes.begin(), r.mistakes.end(),
                               [](const PossibleMistake& a, const PossibleMistake& b) { return a.hit < b.hit; }));

    const size_t linked = static_cast<size_t>(
        std::count_if(r.hit_links.begin(), r.hit_links.end(), [](const HitLink& l) { return l.linked; }));
    // Strokes that match a note and strokes that miss only by timing are linked to one; wrong-lane
    // strokes and extras are not.
    EXPECT_EQ(linked, r.matched + mistakes_of_misses[MistakeKind::Timing]);
    // A matched stroke is up to 6 ms from its true time and the offset up to 6 ms off, so no
    // single deviation, and hence no mean, should pass 12 ms.
    EXPECT_LE(std::fabs(r.timing_mean_ms), 2 * kJitterMs);
}

TEST(SongCheckProperty, FindsExactlyWhatWasPutIn)
{
    for (uint64_t seed = 1; seed <= 400; ++seed) {
        SCOPED_TRACE(testing::Message() << "seed " << seed);
        // Every fifth seed starts the take about 30 seconds into the song; the others choose their
        // start at random.
        const Scenario s = Generator(seed).make(seed % 5 == 0);
        check_scenario(s);
        // Ends at the first failing seed, so the output shows one scenario and its seed can be run
        // again by itself.
        if (testing::Test::HasFailure()) break;
    }
}

}  // namespace
}  // namespace stickwise

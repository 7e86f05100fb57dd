// Every kind of finding, with its exact texts, severity and the brand's wording.
#include "analysis/analysis.h"

#include <algorithm>

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <ostream>

#include "analysis/findings_context.h"
#include "support/take_builder.h"

namespace stickwise {

// GoogleTest finds this printer by argument-dependent lookup on Finding, so it has to stay in the
// same namespace as that type. Inside the unnamed namespace below, the lookup would miss it and a
// failed comparison would no longer print the title, detail and fixes as readable text.
void PrintTo(const Finding& f, std::ostream* os)
{
    *os << "\n  [" << severity_word(f.severity) << "] " << f.title << "\n  " << f.detail;
    for (const auto& fix : f.fixes) *os << "\n  - " << fix;
}

namespace {

using test::TakeBuilder;
using ::testing::HasSubstr;

// The expected texts spell these numbers out, as in "Snare head (38)", and the exact comparisons
// depend on them. Changing a constant means changing each text that quotes it.
constexpr uint8_t kKick = 36, kSnare = 38, kSnareRim = 40, kHatClosed = 42, kHatOpen = 46, kPedal = 44,
                  kTom1 = 48, kCrashBow = 49, kCrashEdge = 55;

// The pieces the findings name, listed by note number, are the drum-note table's pads.
TEST(FindingNotes, TheTablesPadsGiveTheListedNotes)
{
    // Notes 22 and 26 stand in both the hi-hat and the cymbal list, since every hi-hat note here
    // also counts as a cymbal. The pedal, 44, is in neither: it is checked by its pad instead.
    const std::vector<int> hihat = {22, 26, 42, 46};
    const std::vector<int> cymbal = {22, 26, 42, 46, 49, 51, 52, 53, 55, 57, 59};
    const std::vector<int> kick = {35, 36};
    const auto listed = [](const std::vector<int>& notes, int n) {
        return std::find(notes.begin(), notes.end(), n) != notes.end();
    };
    // The counter is an int because a uint8_t would wrap from 255 to 0 and the loop would not end.
    // Covering all 256 values also proves that notes outside the lists are rejected, not just that
    // the listed ones are accepted.
    for (int n = 0; n < 256; ++n) {
        SCOPED_TRACE(n);
        const auto note = static_cast<uint8_t>(n);
        EXPECT_EQ(findings::is_hihat_note(note), listed(hihat, n));
        EXPECT_EQ(findings::is_cymbal_note(note), listed(cymbal, n));
        EXPECT_EQ(findings::is_kick_note(note), listed(kick, n));
        // An equality of two conditions, so it checks both directions: the pedal note maps to the
        // pedal pad, and no other byte value does.
        EXPECT_EQ(drum_note(note).pad == Pad::HiHatPedal, n == kHiHatPedalNote);
    }
}

// Runs the whole analysis, not a single step, so a take built for one finding can yield others as
// well. That is why most tests pick their finding by title and only a few compare the complete
// list.
std::vector<Finding> findings_of(const TakeBuilder& take, const Settings& settings = {})
{
    return analyze_take(take.build(), settings).findings;
}

// The finding with this title; an empty finding when there is none.
Finding titled(const std::vector<Finding>& findings, std::string_view title)
{
    // The first match wins. With no match, the empty result differs from any expected finding that
    // has a title, so the comparison fails and prints both sides. Tests that index into the fixes
    // need a size check first, because an empty finding has none.
    for (const Finding& f : findings)
        if (f.title == title) return f;
    return {};
}

// Matches part of a title, which suits checks that a finding is absent. Comparing a full title
// there could pass for the wrong reason, for instance when the title is present but carries a
// different count.
bool any_title_has(const std::vector<Finding>& findings, std::string_view part)
{
    return std::any_of(findings.begin(), findings.end(),
                       [&](const Finding& f) { return f.title.find(part) != std::string::npos; });
}

// Marks the bindings as confirmed by the user, which selects between the zone findings: confirmed
// bindings lead to statements about ignored or split zones, while the default settings lead to the
// advice to check the zones. Notes absent from the map keep whatever the analysis assumes for
// them.
Settings confirmed(std::map<uint8_t, NoteSetup> notes = {})
{
    Settings s;
    s.bindings_confirmed = true;
    s.notes = std::move(notes);
    return s;
}

// An empty lane means the note is explicitly unmapped, which is different from having no entry for
// it in the settings. The second member stays empty here, so the entry sets no velocity threshold
// of its own.
NoteSetup lane(std::optional<Lane> l) { return NoteSetup{l, std::nullopt, ""}; }

// Six head strokes, then two rim strokes.
TakeBuilder snare_head_and_rim() { return TakeBuilder().strokes(kSnare, 0, 500, 6).strokes(kSnareRim, 3000, 500, 2); }

// Two rim strokes out of eight on the pad give the 25% in the text. The two absence checks show
// that an unmapped zone is reported only as ignored: it is not also called a color split, and the
// advice meant for unconfirmed bindings stays away.
TEST(PadZoneFindings, UnboundZoneWhenConfirmed)
{
    const auto findings = findings_of(snare_head_and_rim(), confirmed({{kSnareRim, lane(std::nullopt)}}));
    EXPECT_EQ(titled(findings, "Snare: 2 hits on a zone the game ignores"),
              (Finding{"Snare: 2 hits on a zone the game ignores",
                       "Your bindings leave Snare rim (40) unmapped. These strokes account for 25% of hits on this "
                       "pad and may go uncounted.",
                       {"In your game’s drum bindings, map these notes to the same lane as the pad's other zones. Hit "
                        "the zone itself while the game is listening so it captures the right note."},
                       Severity::LikelyCause}));
    EXPECT_FALSE(any_title_has(findings, "different colors"));
    EXPECT_FALSE(any_title_has(findings, "check they're all bound"));
}

TEST(PadZoneFindings, SplitColoursInColourOrder)
{
    // The text lists the notes by number, head before rim, yet names Orange before Green although
    // the head is the green one. So the colors follow an order of their own and are not paired
    // with the notes in the sentence.
    const auto findings =
        findings_of(snare_head_and_rim(), confirmed({{kSnare, lane(Lane::GreenTom)}, {kSnareRim, lane(Lane::Orange)}}));
    EXPECT_EQ(titled(findings, "Snare: zones are bound to different colors"),
              (Finding{"Snare: zones are bound to different colors",
                       "Snare sends Snare head (38) x6, Snare rim (40) x2, which you've bound to Orange and Green. "
                       "Fine if that's on purpose; otherwise hitting the edge vs the bow lands on a different lane.",
                       {"Bind every zone of one physical pad to the same lane unless you want the split."},
                       Severity::Minor}));
    // A yellow cymbal and a yellow tom are one colour.
    const auto same = findings_of(snare_head_and_rim(),
                                  confirmed({{kSnare, lane(Lane::YellowCym)}, {kSnareRim, lane(Lane::YellowTom)}}));
    EXPECT_FALSE(any_title_has(same, "different colors"));
}

TEST(PadZoneFindings, CheckZonesWhileBindingsAreGuesses)
{
    // Default settings leave the bindings unconfirmed. The take holds three cases: a snare with
    // two notes, a note 60 that the drum-note table does not know, and a kick with one known note.
    // A known pad needs at least two notes to be reported, while the unknown note is reported
    // after a single hit.
    const auto findings = findings_of(snare_head_and_rim().hit(5000, 60).strokes(kKick, 6000, 500, 3));
    const std::string_view why =
        "Multi-zone pads (bow/edge/bell, head/rim, open/closed hi-hat) send a different note per zone. If the game "
        "only has one of them bound, hits on the other zone are silently dropped, which is exactly the 'I hit it and "
        "it didn't count' feeling.";
    const std::vector<std::string> fixes = {
        "Open Bindings, match each note to your game and confirm the lanes. Results update automatically.",
        "In game, bind every one of these notes to the same lane."};
    EXPECT_EQ(titled(findings, "Snare sends 2 different note(s): check they're all bound"),
              (Finding{"Snare sends 2 different note(s): check they're all bound",
                       fmt::format("This recording saw: Snare head (38) x6, Snare rim (40) x2. {}", why), fixes,
                       Severity::Problem}));
    EXPECT_EQ(titled(findings, "Pad sending note 60 sends 1 different note(s): check they're all bound"),
              (Finding{"Pad sending note 60 sends 1 different note(s): check they're all bound",
                       fmt::format("This recording saw: Unknown note (60) x1. {}", why), fixes, Severity::Problem}));
    EXPECT_FALSE(any_title_has(findings, "Kick sends"));  // one note of the table
    EXPECT_FALSE(any_title_has(findings, "ignores"));
}

TEST(PadZoneFindings, PedalHiHat)
{
    // The pedal has a single zone, so what triggers this finding is the lane bound to it, not a
    // mix of notes. The same five strokes are analyzed again with an empty note map, which shows
    // that the pedal counts as unbound unless the settings say otherwise.
    const auto pedal = TakeBuilder().strokes(kPedal, 0, 500, 5);
    EXPECT_EQ(titled(findings_of(pedal, confirmed({{kPedal, lane(Lane::Kick)}})), "Hi-hat pedal chick is bound to Kick"),
              (Finding{"Hi-hat pedal chick is bound to Kick",
                       "Note 44 fired 5 times from your hi-hat foot. If it's really bound in game, every foot chick "
                       "counts as a hit: overhits and broken streaks while you keep time with your foot.",
                       {"Unbind note 44 in the game (or set it to 'not bound' here if it isn't actually bound)."},
                       Severity::LikelyCause}));
    // Unbound is how the pedal should be: no zone finding for it.
    const auto unbound = findings_of(pedal, confirmed());
    EXPECT_FALSE(any_title_has(unbound, "Hi-hat pedal"));
}

// Twenty strokes of 100 and two soft doubles, `first_gap` and `second_gap` after a stroke.
TakeBuilder snare_doubles(double first_gap = 10, double second_gap = 14, uint8_t v1 = 30, uint8_t v2 = 30,
                          int strokes = 20, uint8_t note = kSnare)
{
    // Strokes fall at 0, 500, 1000 and so on, and the two extra hits follow the first and the
    // third stroke. The defaults therefore give 22 hits with doubles at 10 and 1014 ms, that is,
    // gaps of 10 and 14 ms. At least three strokes are needed, or the second extra hit has no
    // stroke before it.
    return TakeBuilder().strokes(note, 0, 500, strokes, 100).hit(first_gap, note, v1).hit(1000 + second_gap, note, v2);
}

// The numbers follow from the default take: 2 of 22 hits is 9.1%, and the median of the gaps 10
// and 14 is given as 14, so an even count takes the upper of the two middle values. The suggested
// threshold of 31 is one above the loudest double, 30, and since every real stroke is at 100 it
// keeps all of them.
TEST(DoubleTriggerFindings, FullTextRolandAndGeneric)
{
    Settings roland;
    roland.brand = Brand::Roland;
    const Finding expected{
        "Double triggering on Snare head (38)",
        "2 of 22 hits (9.1%) were followed by a second trigger on the same note only 14 ms later (median). The second "
        "hit is much weaker than the first, which is the classic signature of the pad still vibrating (or the stick "
        "bouncing) after the strike and the module reading it as a new hit. All of them would reach the game as extra "
        "hits (overhits).",
        {"Raise Retrig Cancel on this pad a couple of steps, and/or set Mask Time to about 20 ms (the doubles here are "
         "10-14 ms apart; real strokes faster than ~40 ms are rare).",
         "If that isn't enough, lower Sensitivity on this pad by 1-2 steps.",
         "Mesh head: tighten the head a little; a loose head bounces and retriggers.",
         "Quick game-side fix: set the velocity threshold for Snare head (38) to 31 in your game’s MIDI bindings if "
         "supported. That filters the suspected false hits here (max velocity 30) and keeps 100% of your real hits."},
        Severity::LikelyCause};
    EXPECT_EQ(titled(findings_of(snare_doubles(), roland), expected.title), expected);

    // Without a brand, only the name of the module setting and the mask advice in the first fix
    // are expected to differ, so that is the one text compared. The size check comes first because
    // it stops the test before an index into a list that is too short.
    const Finding generic = titled(findings_of(snare_doubles()), expected.title);
    ASSERT_EQ(generic.fixes.size(), 4u);
    EXPECT_EQ(generic.fixes[0], "Raise Retrigger / Mask time / Scan time on this pad a couple of steps (the doubles "
                                "here are 10-14 ms apart, median 14 ms). Re-test after each change.");
}

TEST(DoubleTriggerFindings, RolandMaskTime)
{
    // The first gap stays at 10 ms while the second varies. The expected masks fit one rule: take
    // the longer gap, add 5, round up to a multiple of 5 and go no lower than 20. So 15 gives 20,
    // 16 gives 21 and then 25, and 23 gives 28 and then 30. The row with 9 also shows that the
    // printed range is sorted, since there the later double has the shorter gap.
    const struct { double second_gap; const char* fix; } cases[] = {
        {9, "Raise Retrig Cancel on this pad a couple of steps, and/or set Mask Time to about 20 ms (the doubles "
            "here are 9-10 ms apart; real strokes faster than ~40 ms are rare)."},
        {14, "Raise Retrig Cancel on this pad a couple of steps, and/or set Mask Time to about 20 ms (the doubles "
             "here are 10-14 ms apart; real strokes faster than ~40 ms are rare)."},
        {15, "Raise Retrig Cancel on this pad a couple of steps, and/or set Mask Time to about 20 ms (the doubles "
             "here are 10-15 ms apart; real strokes faster than ~40 ms are rare)."},
        {16, "Raise Retrig Cancel on this pad a couple of steps, and/or set Mask Time to about 25 ms (the doubles "
             "here are 10-16 ms apart; real strokes faster than ~40 ms are rare)."},
        {23, "Raise Retrig Cancel on this pad a couple of steps, and/or set Mask Time to about 30 ms (the doubles "
             "here are 10-23 ms apart; real strokes faster than ~40 ms are rare)."},
    };
    Settings roland;
    roland.brand = Brand::Roland;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.second_gap);
        const Finding f = titled(findings_of(snare_doubles(10, c.second_gap), roland), "Double triggering on Snare head (38)");
        ASSERT_FALSE(f.fixes.empty());
        EXPECT_EQ(f.fixes[0], c.fix);
    }
}

// The settings file accepts any double window; a mask past the range of an int is still printed whole.
TEST(DoubleTriggerFindings, RolandMaskTimeOfAHugeWindow)
{
    Settings roland;
    roland.brand = Brand::Roland;
    // The window must be wider than the gap of 3e9 ms, or the second hit would count as a separate
    // stroke and there would be no finding. The mask is then 3000000000 plus 5, already a multiple
    // of 5, and it exceeds 2147483647, the largest 32-bit int. With a single double, both ends of
    // the printed range are equal.
    roland.retrigger_ms = 1e10;
    const Finding f = titled(findings_of(TakeBuilder().at(kSnare, {0, 3e9}), roland),
                             "Double triggering on Snare head (38)");
    ASSERT_FALSE(f.fixes.empty());
    EXPECT_EQ(f.fixes[0], "Raise Retrig Cancel on this pad a couple of steps, and/or set Mask Time to about "
                          "3000000005 ms (the doubles here are 3000000000-3000000000 ms apart; real strokes faster "
                          "than ~40 ms are rare).");
}

TEST(DoubleTriggerFindings, StrengthOverhitsAndSeverity)
{
    // Only these openings are matched, as substrings, because the sentence about weaker doubles
    // goes on after this part. The sentence on what reaches the game closes the detail, so that
    // one is matched at the end.
    const std::string weaker = "The second hit is much weaker than the first";
    const std::string stronger = "The second hit is nearly as strong as the first.";
    // Each row changes one input. A threshold of 50 stops doubles of 30 but not one of 60, so the
    // count of overhits goes from 0 to 1 and the severity from Minor to LikelyCause. With 68
    // strokes, 2 of 70 hits is 2.9% rather than 9.1%, which lowers it to Problem. In the row with
    // 60 and 30, the ratios to the strokes of 100 are 0.3 and 0.6, and the upper one decides the
    // wording.
    const struct { const char* name; uint8_t v1, v2; int strokes; uint8_t threshold; std::string strength, reach;
                   Severity severity; } cases[] = {
        {"all reach the game", 30, 30, 20, 0, weaker, "All of them would reach the game as extra hits (overhits).",
         Severity::LikelyCause},
        {"none reach the game", 30, 30, 20, 50, weaker,
         "0 of these extra triggers were loud enough and bound, so the game saw them as real hits (overhits).",
         Severity::Minor},
        {"one reaches the game", 60, 30, 20, 50, stronger,  // the median of the sorted ratios
         "1 of these extra triggers were loud enough and bound, so the game saw them as real hits (overhits).",
         Severity::LikelyCause},
        {"rare doubles", 30, 30, 68, 0, weaker, "All of them would reach the game as extra hits (overhits).",
         Severity::Problem},
        {"strong doubles", 90, 90, 20, 0, stronger, "All of them would reach the game as extra hits (overhits).",
         Severity::LikelyCause},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Settings s;
        s.game_vel_threshold = c.threshold;
        const Finding f =
            titled(findings_of(snare_doubles(10, 14, c.v1, c.v2, c.strokes), s), "Double triggering on Snare head (38)");
        EXPECT_THAT(f.detail, HasSubstr(c.strength));
        EXPECT_THAT(f.detail, ::testing::EndsWith(c.reach));
        EXPECT_EQ(f.severity, c.severity);
    }
}

TEST(DoubleTriggerFindings, PadCareAndGameSideFix)
{
    // The third fix depends on the kind of pad and the fourth, the game-side threshold, is
    // optional. It is left out in two rows: with 4 strokes there are too few clean hits to judge
    // by, and with a double of 100, as loud as the real strokes, no threshold could filter the
    // double and keep the strokes.
    const struct { uint8_t note; int strokes; uint8_t v2; const char* care; size_t fixes; } cases[] = {
        {kHatClosed, 20, 30,
         "Cymbal: make sure it isn't swinging back into its stopper/arm, and snug the wing nut so it settles faster.",
         4},
        {kKick, 20, 30, "Kick: check the beater isn't buried/bouncing on the pad, and that the tower doesn't wobble.",
         4},
        {kTom1, 4, 30, "Mesh head: tighten the head a little; a loose head bounces and retriggers.", 3},  // 4 clean
        {kTom1, 20, 100, "Mesh head: tighten the head a little; a loose head bounces and retriggers.", 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(int{c.note});
        const auto findings = findings_of(snare_doubles(10, 14, 30, c.v2, c.strokes, c.note));
        // The title is built with the function that names notes, given no custom setup, so the
        // test follows the default names instead of repeating one per row. A title that does not
        // match gives an empty finding, and the size check then stops the test before the third
        // fix is read.
        const Finding f = titled(findings, fmt::format("Double triggering on {}", note_display_name({}, c.note)));
        ASSERT_EQ(f.fixes.size(), c.fixes);
        EXPECT_EQ(f.fixes[2], c.care);
    }
}

TEST(ZoneDoubleFindings, HiHatBothZonesOnOneLane)
{
    // The open notes come 5, 5 and 3 ms after closed strokes, which gives the 5 ms in the text. No
    // bindings are set, so the text about a shared lane relies on the default lanes of the two
    // notes. Three doubles in 13 hits are enough for LikelyCause.
    const auto take = TakeBuilder()
                          .strokes(kHatClosed, 0, 500, 10, 100)
                          .hit(5, kHatOpen, 40)
                          .hit(505, kHatOpen, 40)
                          .hit(1003, kHatOpen, 40);
    EXPECT_EQ(titled(findings_of(take), "One strike on Hi-hat sends two zones"),
              (Finding{"One strike on Hi-hat sends two zones",
                       "3 times, a hit on Hi-hat closed (bow) (42) also fired Hi-hat open (bow) (46) within 5 ms. "
                       "Both are bound to the same lane, so the game likely sees two hits for one strike (overhit).",
                       {"Hi-hat: an open and closed note together usually means the pedal is sitting right at the "
                        "open/closed point. Recalibrate the hi-hat controller (offset / pedal calibration in the "
                        "module) and check the clutch/sensor gap.",
                        "Also check Rim/edge sensitivity for the hi-hat edge."},
                       Severity::LikelyCause}));
}

TEST(ZoneDoubleFindings, CymbalEdgeShareDecidesSeverity)
{
    // Severity rises in two separate ways: by share of the pad's hits or by count. One of 41 is
    // 2.4% and one of 31 is 3.2%, so the second passes the 3% mark. Two of 102 is below it and
    // stays a Problem, while three of 103, at 2.9%, is raised by its count alone.
    const struct { int strokes, edges; Severity severity; } cases[] = {
        {40, 1, Severity::Problem},       // 1 of 41 hits on the pad
        {30, 1, Severity::LikelyCause},   // 1 of 31 is over 3%
        {100, 2, Severity::Problem},      // 2 of 102
        {100, 3, Severity::LikelyCause},  // 3 of 103 is under 3%, but three times is a pattern
    };
    Settings s;
    // The edge gets an explicit lane here, and the expected detail is the cautious form, "If both
    // notes are bound", instead of the claim of a shared lane used in the hi-hat test. Removing
    // this entry could switch the wording.
    s.notes[kCrashEdge] = lane(Lane::BlueCym);
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.strokes << " " << c.edges);
        TakeBuilder take = TakeBuilder().strokes(kCrashBow, 0, 500, c.strokes, 100);
        // Strokes are 500 ms apart, so a step of 1000 puts each edge hit 3 ms after every second
        // bow stroke. The number of strokes must be more than twice the highest index, or an edge
        // hit would land after the last stroke with no partner.
        for (int k = 0; k < c.edges; ++k) take.hit(3 + 1000 * k, kCrashEdge, 40);
        EXPECT_EQ(titled(findings_of(take, s), "One strike on Crash 1 sends two zones"),
                  (Finding{"One strike on Crash 1 sends two zones",
                           fmt::format("{} times, a hit on Crash 1 (bow) (49) also fired Crash 1 (edge) (55) within 3 "
                                       "ms. If both notes are bound, the game sees two hits for one strike.",
                                       c.edges),
                           {"Lower Rim/edge sensitivity on Crash 1 so a bow/head hit doesn't also trip the edge/rim "
                            "zone.",
                            "Some modules have a 'rim adjust' or 'zone detect' setting for 2/3-zone cymbals; nudge it "
                            "away from the side that's misfiring."},
                           c.severity}));
    }
}

// Snare strokes with a soft tom ghost 10 ms after each, and three real tom strokes later on.
TakeBuilder snare_into_tom(int ghosts, uint8_t source = kSnare, uint8_t victim = kTom1)
{
    TakeBuilder take;
    // Source strokes are two seconds apart, so each ghost can only belong to the stroke 10 ms
    // before it. The first ghost is at 18 and the rest at 20, which gives the printed range two
    // different ends as soon as there are two ghosts.
    for (int k = 0; k < ghosts; ++k)
        take.hit(1000 + 2000 * k, source, 100).hit(1010 + 2000 * k, victim, k == 0 ? 18 : 20);
    // These strokes come long after the last source stroke, so they cannot be taken for ghosts.
    // They give the analysis real hits on the victim pad to set against the false ones: without
    // them there would be no usual level of 80 to quote in the threshold advice.
    return take.at(victim, {30000, 30300, 30700}, 80);
}

TEST(CrosstalkFindings, NeedsTwoGhostsAndFourForLikelyCause)
{
    // A single ghost may be a coincidence and is not reported. The counts of 2, 3 and 4 then pin
    // both limits: the finding starts at two, and its severity changes between three and four.
    EXPECT_FALSE(any_title_has(findings_of(snare_into_tom(1)), "Crosstalk"));
    // The advised threshold of 21 is one above the loudest ghost, 20, and well below the real hits
    // at 80, so it would remove the ghosts without touching those strokes.
    const Finding expected{
        "Crosstalk: hitting Snare triggers Tom 1",
        "2 weak ghost hits on Tom 1 head (48) landed 10 ms (median) after a real hit on Snare head (38). Ghost "
        "velocities 18-20. They can count as extra hits if they clear the game’s velocity threshold.",
        {"Raise Crosstalk (Xtalk) on Tom 1 (the pad picking up the false hits) a step or two.",
         "Make sure Snare and Tom 1 aren't touching and aren't on the same arm/clamp if you can avoid it. Tighten "
         "loose clamps.",
         "Or raise Threshold on Tom 1 (or its game velocity threshold) to about 21. The false hits peak at 20, your "
         "real hits on it are usually 80+."},
        Severity::Problem};
    EXPECT_EQ(titled(findings_of(snare_into_tom(2)), expected.title), expected);
    EXPECT_EQ(titled(findings_of(snare_into_tom(3)), expected.title).severity, Severity::Problem);
    EXPECT_EQ(titled(findings_of(snare_into_tom(4)), expected.title).severity, Severity::LikelyCause);
}

TEST(CrosstalkFindings, KickVibration)
{
    // The same pattern with the kick as source. The kick shares no arm or clamp with the snare, so
    // the second fix is about vibration through floor and rack instead. The total of three fixes
    // shows that it replaces the clamp advice and is not added to it.
    const Finding f = titled(findings_of(snare_into_tom(2, kKick, kSnare)), "Crosstalk: hitting Kick triggers Snare");
    ASSERT_EQ(f.fixes.size(), 3u);
    EXPECT_EQ(f.fixes[1], "Kick vibration travels through the floor and rack. Put the kick tower on a rug/isolation "
                          "pad and make sure it isn't touching the rack.");
}

// Ten strokes of 100 and three soft ones, with the game's threshold at 40.
TakeBuilder snare_with_soft_hits(uint8_t soft = 30) { return TakeBuilder().strokes(kSnare, 0, 500, 10, 100).at(kSnare, {5250, 5750, 6250}, soft); }

TEST(DroppedByGameFindings, FullText)
{
    // The take has ten strokes at 100 and three at 30, so 3 of 13 is 23%, and the typical value is
    // the median, 100. The soft ones are placed well after the last stroke, more than 700 ms
    // later, so they count as real hits and not as doubles. The suggested 27 lies just under the
    // softest hit.
    Settings s;
    s.game_vel_threshold = 40;
    EXPECT_EQ(titled(findings_of(snare_with_soft_hits(), s), "Dropped by the game: soft hits on Snare head (38)"),
              (Finding{"Dropped by the game: soft hits on Snare head (38)",
                       "3 of 13 real hits (23%) came in under the game's velocity threshold of 40. The game throws "
                       "these away, so they count as misses even though you hit the pad. Softest hit 30, typical 100.",
                       {"Lower the game velocity threshold for this note to about 27.",
                        "Or raise Sensitivity on this pad 1-2 steps so normal hits read louder.",
                        "Or switch Velocity curve to a 'loud'/log-style curve that lifts soft hits.",
                        "Also check Threshold isn't set so high that light hits never register at all."},
                       Severity::LikelyCause}));
    // With the note unmapped the game would not count these hits at any threshold, so blaming the
    // threshold would be misleading. The finding has to vanish even though the velocities and the
    // threshold are unchanged.
    s.notes[kSnare] = lane(std::nullopt);
    EXPECT_FALSE(any_title_has(findings_of(snare_with_soft_hits(), s), "Dropped by the game"));
}

TEST(DroppedByGameFindings, FirstFixAndSeverity)
{
    // The first fix needs a value above the loudest false hit, not above the softest real one, and
    // below the current threshold. False 10 against real 30 allows 11. False 35 against real 30
    // leaves no such value. With both at 39, one above is 40, the threshold already in force, so
    // lowering is no help. The last row has 1 dropped hit in 30, 3.3%, which gives Problem instead
    // of LikelyCause.
    const struct { const char* name; TakeBuilder take; std::string fix; Severity severity; } cases[] = {
        {"a false hit below every real one", snare_with_soft_hits().hit(10, kSnare, 10),
         "Lower the game velocity threshold for this note to 11 (just above the loudest false hit, 10).",
         Severity::LikelyCause},
        {"a false hit as loud as soft real ones", snare_with_soft_hits().hit(10, kSnare, 35),
         "False hits and your soft real hits overlap in velocity here, so fix the pad at the module rather than with "
         "the game threshold.",
         Severity::LikelyCause},
        {"a false hit just under the threshold", snare_with_soft_hits(39).hit(10, kSnare, 39),
         "False hits and your soft real hits overlap in velocity here, so fix the pad at the module rather than with "
         "the game threshold.",
         Severity::LikelyCause},
        {"a soft hit of 2 never suggests less than 1", TakeBuilder().strokes(kSnare, 0, 500, 29, 100).hit(20000, kSnare, 2),
         "Lower the game velocity threshold for this note to about 1.", Severity::Problem},
    };
    Settings s;
    s.game_vel_threshold = 40;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Finding f = titled(findings_of(c.take, s), "Dropped by the game: soft hits on Snare head (38)");
        ASSERT_FALSE(f.fixes.empty());
        EXPECT_EQ(f.fixes[0], c.fix);
        EXPECT_EQ(f.severity, c.severity);
    }
}

TEST(DroppedByGameFindings, BrandWords)
{
    // Each brand has its own names for three settings: sensitivity, velocity curve and trigger
    // threshold. Yamaha differs in all three, down to "Min Level" for the threshold, while the
    // Roland row also names concrete curves. A name that slips back to the generic wording makes
    // its row fail.
    const struct { Brand brand; std::vector<std::string> fixes; } cases[] = {
        {Brand::Roland,
         {"Or raise Sensitivity on this pad 1-2 steps so normal hits read louder.", "Or switch Curve to LOG1/LOG2 or LOUD1.",
          "Also check Threshold isn't set so high that light hits never register at all."}},
        {Brand::Alesis,
         {"Or raise Sensitivity (Sens) on this pad 1-2 steps so normal hits read louder.",
          "Or switch Curve to a 'loud'/log-style curve.",
          "Also check Threshold isn't set so high that light hits never register at all."}},
        {Brand::Yamaha,
         {"Or raise Gain / Input Gain on this pad 1-2 steps so normal hits read louder.",
          "Or switch Velocity Curve to a 'loud'/log-style curve.",
          "Also check Min Level isn't set so high that light hits never register at all."}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(brand_name(c.brand));
        Settings s;
        s.brand = c.brand;
        s.game_vel_threshold = 40;
        const Finding f = titled(findings_of(snare_with_soft_hits(), s), "Dropped by the game: soft hits on Snare head (38)");
        // The first fix is skipped because it depends on the velocities and is covered by the test
        // above. Comparing the rest as a whole list also catches an extra, missing or reordered
        // fix.
        EXPECT_EQ(std::vector<std::string>(f.fixes.begin() + 1, f.fixes.end()), c.fixes);
    }
}

TEST(LevelFindings, MaxingOutAndSoftPads)
{
    // Eight hits at 127 are reported and seven are not, so eight is the least number the finding
    // needs. The take at 118 shows the second way in: no hit reaches 127, yet the high median
    // alone is enough, and the detail then truthfully says 0%.
    EXPECT_EQ(titled(findings_of(TakeBuilder().strokes(kSnare, 0, 500, 8, 127)), "Snare head (38) is maxing out"),
              (Finding{"Snare head (38) is maxing out",
                       "100% of hits hit velocity 127 (median 127). A pad this hot loses dynamics and tends to double "
                       "trigger and cause crosstalk.",
                       {"Lower Sensitivity on this pad until normal hits sit around 80-110."},
                       Severity::Problem}));
    EXPECT_FALSE(any_title_has(findings_of(TakeBuilder().strokes(kSnare, 0, 500, 7, 127)), "maxing out"));
    EXPECT_EQ(titled(findings_of(TakeBuilder().strokes(kSnare, 0, 500, 8, 118)), "Snare head (38) is maxing out").detail,
              "0% of hits hit velocity 127 (median 118). A pad this hot loses dynamics and tends to double trigger and "
              "cause crosstalk.");

    // The three pads start 100 ms apart, so no stroke comes close enough to another pad's to look
    // like crosstalk. Of the 24 hits, 16 are at 100 and 8 at 30, which keeps the median of the
    // whole kit at 100 even with the soft tom included.
    const auto kit = TakeBuilder()
                         .strokes(kKick, 0, 500, 8, 100)
                         .strokes(kSnare, 100, 500, 8, 100)
                         .strokes(kTom1, 200, 500, 8, 30);
    EXPECT_EQ(titled(findings_of(kit), "Tom 1 head (48) reads soft compared to the rest of the kit"),
              (Finding{"Tom 1 head (48) reads soft compared to the rest of the kit",
                       "Median velocity 30 vs 100 for the kit overall. If you feel like you're hitting it normally, "
                       "soft hits on this pad are at risk of being dropped.",
                       {"Raise Sensitivity on this pad, or check the trigger cable/jack and head tension."},
                       Severity::Minor}));
}

// Ten strokes 250 ms apart with one two-beat gap.
TakeBuilder gap_pattern(uint8_t note, double start)
{
    // The first five strokes end at start + 1000 and the next five begin at start + 1500. That
    // leaves 500 ms, exactly two beats of 250, with one stroke expected at start + 1250. The
    // strokes on either side are what establish the steady beat.
    return TakeBuilder().strokes(note, start, 250, 5).strokes(note, start + 1500, 250, 5);
}

TEST(MissingHitFindings, CountedPerNote)
{
    EXPECT_EQ(titled(findings_of(gap_pattern(kSnare, 0)), "1 possible missing hit(s) in steady patterns"),
              (Finding{"1 possible missing hit(s) in steady patterns",
                       "In parts where you were playing an even rhythm, there's a gap of exactly two beats where one "
                       "hit is expected: Snare head (38) x1. Either that stroke was soft enough that the module didn't "
                       "trigger it, or it was a deliberate rest. Load the song's chart in Song Check to know for sure.",
                       {"If those were real strokes, lower Threshold on that pad (it's ignoring light hits) or raise "
                        "Sensitivity.",
                        "Do a pad test: Record, play ~40 even strokes on one pad from very soft to hard, Stop. Gaps "
                        "there mean the pad's threshold is too high."},
                       Severity::Minor}));
    // The tom is added first, then the kick, then the snare, but the text lists them as 36, 38,
    // 48, so the order of adding must not show. The different starts keep the pads 100 ms apart.
    // Each note is judged by its own rhythm, and three gaps together raise the severity from Minor
    // to Problem.
    const Finding three = titled(
        findings_of(gap_pattern(kTom1, 200).add(gap_pattern(kKick, 0)).add(gap_pattern(kSnare, 100))),
        "3 possible missing hit(s) in steady patterns");
    EXPECT_THAT(three.detail, HasSubstr("expected: Kick (36) x1, Snare head (38) x1, Tom 1 head (48) x1."));
    EXPECT_EQ(three.severity, Severity::Problem);
}

TEST(InfoFindings, ChokesChannelsAndThreshold)
{
    // Channels are stored from 0 and printed from 1, so 9 and 0 become 10 and 1, and they are
    // listed in ascending order although channel 10 played first. Both aftertouch messages are
    // counted, including the release with value 0, so the title gives the number of messages and
    // not of grabs.
    const auto take = TakeBuilder()
                          .hit(0, kKick, 100, 9)
                          .hit(500, kKick, 100, 0)
                          .event(MidiKind::PolyAt, 600, kCrashBow, 127)
                          .event(MidiKind::PolyAt, 700, kCrashBow, 0);
    const auto findings = findings_of(take);
    EXPECT_EQ(titled(findings, "2 cymbal choke (aftertouch) messages"),
              (Finding{"2 cymbal choke (aftertouch) messages",
                       "Your cymbals send choke messages when you grab them. Games ignore these; not a problem.",
                       {},
                       Severity::Info}));
    EXPECT_EQ(titled(findings, "Kit is sending on more than one MIDI channel"),
              (Finding{"Kit is sending on more than one MIDI channel",
                       "Notes arrived on channels 1, 10. Most games accept any channel, but if bindings act strange, "
                       "set the module to send everything on channel 10.",
                       {},
                       Severity::Minor}));

    // A channel byte read from a file may exceed 15; it is printed, not wrapped.
    const auto odd = findings_of(TakeBuilder().hit(0, kKick, 100, 9).hit(500, kKick, 100, 255));
    // 255 + 1 must be computed in a type wider than a byte, since in a uint8_t it would come out
    // as 0. The list then reads 10, 256, in numeric order.
    EXPECT_THAT(titled(odd, "Kit is sending on more than one MIDI channel").detail,
                HasSubstr("Notes arrived on channels 10, 256."));
}

TEST(InfoFindings, CleanTakeSaysSoFirst)
{
    const Finding ok{"No trigger problems found in this recording",
                     "1 hits, no double triggers, crosstalk or dropped-by-threshold hits detected. If your streak "
                     "still breaks, record while playing the song and use Song Check to compare against the chart.",
                     {},
                     Severity::Ok};
    const Finding not_set{"Game velocity threshold not set here",
                          "Enter your game’s velocity threshold in Settings to flag hits that may be too soft to "
                          "register.",
                          {},
                          Severity::Info};
    const auto one_kick = TakeBuilder().hit(0, kKick);
    // The whole list is compared, so this also proves that a single kick causes no other finding
    // and that the all-clear stands before the hint about the threshold, in spite of its severity
    // being the mildest word.
    EXPECT_EQ(findings_of(one_kick), (std::vector<Finding>{ok, not_set}));

    Settings game;
    game.game_vel_threshold = 30;
    EXPECT_EQ(findings_of(one_kick, game), std::vector<Finding>{ok});
    Settings note;
    // A threshold on any one note is enough to drop the hint, even a value of 0 and even for a
    // note that does not occur in the take. What counts is that the optional value is present, not
    // how large it is.
    note.notes[kSnare] = NoteSetup{Lane::Red, uint8_t{0}, ""};
    EXPECT_EQ(findings_of(one_kick, note), std::vector<Finding>{ok});

    // A problem takes the place of the all-clear.
    const auto problem = findings_of(snare_head_and_rim());
    // The default settings leave the bindings unconfirmed, so the two snare notes give the Problem
    // about checking the zones, and the all-clear must not appear next to it.
    EXPECT_FALSE(any_title_has(problem, "No trigger problems"));
}

TEST(BuildFindings, SortedBySeverityKeepingStepOrder)
{
    // The kick on channel 0 differs from the channel the builder uses by default, which brings in
    // the Minor finding. The choke message and the missing threshold are both Info, so their
    // relative order comes from the steps that made them: the sort has to be stable, or these two
    // could swap.
    const auto findings = findings_of(
        snare_head_and_rim().hit(9000, kKick, 100, 0).event(MidiKind::PolyAt, 9500, kCrashBow, 127));
    std::vector<std::string> titles;
    for (const Finding& f : findings) titles.push_back(f.title);
    EXPECT_EQ(titles, (std::vector<std::string>{"Snare sends 2 different note(s): check they're all bound",
                                                "Kit is sending on more than one MIDI channel",
                                                "1 cymbal choke (aftertouch) messages",
                                                "Game velocity threshold not set here"}));
}

TEST(BuildFindings, NoHitsWhateverTheSettings)
{
    // These settings and messages would normally lead to more: a pedal bound to Kick, a threshold
    // and a choke message. With no drum hit in the take, the analysis must return this one finding
    // alone, since aftertouch and controller messages do not count as hits.
    Settings s = confirmed({{kPedal, lane(Lane::Kick)}});
    s.brand = Brand::Roland;
    s.game_vel_threshold = 30;
    const auto findings =
        findings_of(TakeBuilder().event(MidiKind::PolyAt, 10, kCrashBow, 127).event(MidiKind::Cc, 20, 4, 0), s);
    EXPECT_EQ(findings, (std::vector<Finding>{{"No drum hits recorded",
                                               "Pick your kit in the MIDI input list, press Connect, then Record and "
                                               "play.",
                                               {},
                                               Severity::Info}}));
}

TEST(BuildFindings, GenericAndSimmonsShareTheirWords)
{
    // One take combines doubles, crosstalk, a rhythm gap, a hi-hat zone double and soft hits of 20
    // under the threshold of 25, so that many different texts are compared at once. The later
    // groups start at 40000, 50000 and 60000 ms to keep them apart from one another.
    const auto take = snare_doubles()
                          .add(snare_into_tom(2).add(gap_pattern(kKick, 40000)))
                          .strokes(kHatClosed, 50000, 500, 10, 100)
                          .hit(50005, kHatOpen, 40)
                          .at(kSnare, {60000, 60500}, 20);
    Settings s;
    s.game_vel_threshold = 25;
    s.brand = Brand::Generic;
    const auto generic = findings_of(take, s);
    s.brand = Brand::Simmons;
    EXPECT_EQ(findings_of(take, s), generic);
    s.brand = Brand::Roland;
    // Guards the comparison above: if the brand were ignored, Generic and Simmons would match
    // trivially, but so would Roland. The minimum of six findings likewise keeps the test from
    // passing on a take that produces almost nothing.
    EXPECT_NE(findings_of(take, s), generic);
    EXPECT_GE(generic.size(), 6u);
}

// These words are fixed separately because the comparisons of findings use the enum values and
// would not notice a changed word. The printer at the top of the file shows them too.
TEST(BuildFindings, SeverityWords)
{
    EXPECT_EQ(severity_word(Severity::LikelyCause), "LIKELY CAUSE");
    EXPECT_EQ(severity_word(Severity::Problem), "PROBLEM");
    EXPECT_EQ(severity_word(Severity::Minor), "MINOR");
    EXPECT_EQ(severity_word(Severity::Info), "INFO");
    EXPECT_EQ(severity_word(Severity::Ok), "OK");
}

}  // namespace
}  // namespace stickwise

/*
 * Checks how a single hit near a missed note is turned into a reason for the miss, and how a
 * possible mistake is put into words. The first group builds a one-hit analysis with one_hit and
 * asks miss_cause_for_hit about a note at 1000 ms, expecting either no cause or a cause with rank,
 * distance and hit details. The outcome depends on the note's binding, its velocity threshold, the
 * flags on the hit and the pro drums setting. The second group feeds mistake_text a signed
 * distance and an uneven or even window.
 */
#include "chart/scoring/miss_causes.h"

#include <gtest/gtest.h>

namespace stickwise {
namespace {

AnalysisResult one_hit(uint8_t note, uint8_t velocity, std::vector<Flag> flags = {}, double t_ms = 1010.0)
{
    AnalysisResult a;
    a.hits.push_back(Hit{t_ms, note, velocity, 9});
    // The outer list has one entry per hit, so the single hit gets its own flag list even when no
    // flags are given.
    a.flags = {std::move(flags)};
    return a;
}

TEST(MissCauseForHit, ExplainsByLaneThresholdAndFlags)
{
    Settings s;
    // This threshold holds for notes without one of their own, so velocities 20 and 30 are too
    // soft and 90 is not.
    s.game_vel_threshold = 40;
    s.notes[40] = NoteSetup{std::nullopt, std::nullopt, ""};  // snare rim left unbound
    const Flag dbl{FlagKind::Double, 0, 0, 12.0};
    const Flag cross{FlagKind::Crosstalk, 0, 0, 4.0};
    const Flag soft{FlagKind::BelowThreshold, 40, 0, 0.0};

    const struct {
        const char* what;
        bool pro;
        uint8_t note;
        uint8_t velocity;
        std::vector<Flag> flags;
        Lane missed;
        std::optional<MissCause> cause;
        uint8_t rank;
        // The hit's velocity is expected only with TooSoft, where it is the explanation; the other
        // causes leave it 0.
        uint8_t velocity_kept;
    } cases[] = {
        {"pedal chick never explains", true, 44, 100, {}, Lane::YellowCym, std::nullopt, 0, 0},
        {"soft pedal chick neither", true, 44, 10, {}, Lane::Red, std::nullopt, 0, 0},
        {"unbound zone", true, 40, 100, {}, Lane::Red, MissCause::UnboundZone, 1, 0},
        {"unbound zone even when flagged", true, 40, 100, {dbl}, Lane::Kick, MissCause::UnboundZone, 1, 0},
        {"unknown note is unbound", true, 90, 100, {}, Lane::Kick, MissCause::UnboundZone, 1, 0},
        {"right lane too soft", true, 38, 20, {soft}, Lane::Red, MissCause::TooSoft, 0, 20},
        {"right lane loud enough says nothing", true, 38, 90, {}, Lane::Red, std::nullopt, 0, 0},
        {"other lane", true, 38, 90, {}, Lane::Kick, MissCause::WrongLane, 2, 0},
        {"other lane too soft", true, 38, 20, {soft}, Lane::Kick, std::nullopt, 0, 0},
        {"other lane double trigger", true, 38, 90, {dbl}, Lane::Kick, std::nullopt, 0, 0},
        {"other lane crosstalk", true, 38, 90, {cross}, Lane::Kick, std::nullopt, 0, 0},
        {"pro: tom on a cymbal note is another lane", true, 48, 90, {}, Lane::YellowCym, MissCause::WrongLane, 2, 0},
        {"no pro: tom on a cymbal note is the same kind", false, 48, 90, {}, Lane::YellowCym, std::nullopt, 0, 0},
        {"no pro: soft tom on a cymbal note", false, 48, 30, {}, Lane::YellowCym, MissCause::TooSoft, 0, 30},
        {"no pro: other colour", false, 48, 90, {}, Lane::BlueCym, MissCause::WrongLane, 2, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Must be set before the call, since the same settings object serves all cases. The soft
        // tom at velocity 30 has no flag and is still TooSoft, so that verdict comes from
        // comparing velocity with threshold.
        s.pro_drums = c.pro;
        const AnalysisResult a = one_hit(c.note, c.velocity, c.flags);
        const auto got = miss_cause_for_hit(0, c.missed, 1000.0, NoteTable(s), s.pro_drums, a);
        ASSERT_EQ(got.has_value(), c.cause.has_value());
        if (!got) continue;
        EXPECT_EQ(got->cause, *c.cause);
        EXPECT_EQ(got->rank, c.rank);
        // The hit is at 1010 ms and the note at 1000 ms. The next test puts the hit at 990 ms and
        // expects 10 again, so the distance has no sign.
        EXPECT_DOUBLE_EQ(got->distance, 10.0);
        EXPECT_EQ(got->hit, 0u);
        EXPECT_EQ(got->hit_note, c.note);
        EXPECT_EQ(got->hit_velocity, c.velocity_kept);
    }
}

TEST(MissCauseForHit, NoteThresholdOfZeroSwitchesTheCheckOff)
{
    Settings s;
    s.game_vel_threshold = 40;
    // A threshold of 0 is a set value, unlike an empty optional, which falls back to the global
    // 40. Were it taken as empty, velocity 5 would be TooSoft for Red and would say nothing about
    // Kick.
    s.notes[38] = NoteSetup{Lane::Red, uint8_t{0}, ""};
    const AnalysisResult a = one_hit(38, 5, {}, 990.0);
    EXPECT_FALSE(miss_cause_for_hit(0, Lane::Red, 1000.0, NoteTable(s), s.pro_drums, a).has_value());
    const auto other = miss_cause_for_hit(0, Lane::Kick, 1000.0, NoteTable(s), s.pro_drums, a);
    ASSERT_TRUE(other.has_value());
    EXPECT_EQ(other->cause, MissCause::WrongLane);
    EXPECT_DOUBLE_EQ(other->distance, 10.0);
}

TEST(MistakeText, WordsEachKind)
{
    const struct {
        MistakeKind kind;
        Lane expected;
        // Negative means early and selects the early side of the window. For -95.4 with 70 early
        // and 60 late, the stroke is 95.4 - 70 = 25.4 ms outside; the late side would give 35.4.
        // An extra stroke gets a distance in its text only beyond the window, so -70 with an early
        // limit of 70 is still near.
        double delta;
        double early;
        double late;
        const char* text;
    } cases[] = {
        {MistakeKind::WrongLane, Lane::YellowCym, 0.0, 70, 70, "wrong lane, expected Yellow cymbal"},
        {MistakeKind::WrongLane, Lane::Red, 0.0, 70, 70, "wrong lane, expected Red (snare)"},
        {MistakeKind::WrongLane, Lane::Orange, 0.0, 70, 70, "wrong lane, expected Orange (5-lane)"},
        {MistakeKind::Timing, Lane::Kick, -95.4, 70, 60, "95.4 ms early \u00b7 25.4 ms outside window"},
        {MistakeKind::Timing, Lane::Kick, 90.0, 50, 70, "90.0 ms late \u00b7 20.0 ms outside window"},
        {MistakeKind::Extra, Lane::Kick, -30.0, 70, 70, "extra stroke near a chart note"},
        {MistakeKind::Extra, Lane::Kick, -120.0, 70, 70, "extra stroke 120 ms before the closest chart note"},
        {MistakeKind::Extra, Lane::Kick, -70.0, 70, 70, "extra stroke near a chart note"},
        {MistakeKind::Extra, Lane::Kick, 80.0, 100, 70, "extra stroke 80 ms after the closest chart note"},
        {MistakeKind::Extra, Lane::Kick, 80.0, 70, 100, "extra stroke near a chart note"},
        {MistakeKind::Extra, Lane::Kick, 0.0, 70, 70, "extra stroke near a chart note"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(mistake_text(PossibleMistake{3, c.kind, c.expected, c.delta}, c.early, c.late), c.text);
    }
}

}  // namespace
}  // namespace stickwise

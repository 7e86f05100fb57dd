// Timeline marks: colours, shapes, merging of close marks, picking and hover texts.
#include "app/review/timeline/timeline_marks.h"

#include <gtest/gtest.h>

namespace stickwise {
namespace {

// Checks the rules that turn hits and chart notes into timeline marks, without drawing anything.
// Each mark first gets a rule, from its flags or from its match and the song range, and the rule
// decides the colour. Marks less than a pixel apart are then merged from left to right, the merger
// handing back a finished group when the next one begins and the last one on finish(). Picking and
// hover texts work on single marks: the nearest centre wins, and the text is put together from the
// hit, its link, its mistake and its flags.
TEST(TimelineMarks, HitColourByTheFirstRuleThatApplies)
{
    const Flag dbl{FlagKind::Double}, zone{FlagKind::ZoneDouble}, xt{FlagKind::Crosstalk};
    const Flag soft{FlagKind::BelowThreshold, 60}, unbound{FlagKind::Unbound};
    const struct { std::vector<Flag> flags; bool mistake; HitRule rule; Tone tone; } cases[] = {
        {{dbl}, true, HitRule::Mistake, Tone::Accent},
        {{}, true, HitRule::Mistake, Tone::Accent},
        {{xt, dbl}, false, HitRule::Double, Tone::Warning},
        {{xt, zone}, false, HitRule::ZoneDouble, Tone::Accent},
        {{soft, xt}, false, HitRule::Crosstalk, Tone::Crosstalk},
        {{soft, unbound}, false, HitRule::Unbound, Tone::TextMuted},
        {{soft}, false, HitRule::TooSoft, Tone::Bad},
        {{}, false, HitRule::Clean, Tone::Text},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.rule));
        EXPECT_EQ(hit_rule(c.flags, c.mistake), c.rule);
        EXPECT_EQ(hit_rule_tone(c.rule), c.tone);
    }
    // The half height runs from 3 px at velocity 0 to 9 px at 127, so even the softest hit stays
    // visible.
    EXPECT_FLOAT_EQ(hit_half_height(0), 3.0f);
    EXPECT_FLOAT_EQ(hit_half_height(127), 9.0f);
}

TEST(TimelineMarks, ChartMarks)
{
    // Cymbals and the orange lane are circles, kick, snare and toms are not. ChartMerge keeps the
    // two shapes apart.
    const struct { Lane lane; bool circle; } shapes[] = {
        {Lane::Kick, false}, {Lane::Red, false}, {Lane::YellowCym, true}, {Lane::YellowTom, false},
        {Lane::BlueCym, true}, {Lane::BlueTom, false}, {Lane::GreenCym, true}, {Lane::GreenTom, false},
        {Lane::Orange, true},
    };
    for (const auto& s : shapes) EXPECT_EQ(chart_mark_is_circle(s.lane), s.circle) << lane_name(s.lane);
    // The note at 500 lies before the range of 1000 to 2000 and still counts as Matched, so the
    // match is looked at before the range. An unmatched note exactly on the start is inside and
    // therefore Missed.
    EXPECT_EQ(chart_rule(AlignedNote{500, Lane::Red, true}, 1000, 2000), ChartRule::Matched);
    EXPECT_EQ(chart_rule(AlignedNote{1000, Lane::Red, false}, 1000, 2000), ChartRule::Missed);
    EXPECT_EQ(chart_rule(AlignedNote{2000.5, Lane::Red, false}, 1000, 2000), ChartRule::Outside);
    EXPECT_EQ(chart_hover_text(AlignedNote{1234.5, Lane::YellowCym, false}, ChartRule::Missed),
              "1.234s chart Yellow cymbal - MISSED");
    EXPECT_EQ(chart_hover_text(AlignedNote{500, Lane::Kick, true}, ChartRule::Matched), "0.500s chart Kick - hit");
    EXPECT_EQ(chart_hover_text(AlignedNote{500, Lane::Orange, false}, ChartRule::Outside), "0.500s chart Orange (5-lane)");
    EXPECT_EQ(missing_hover_text(MissingHit{38, 2750}), "2.750s possible missing hit (gap in steady pattern)");
}

TEST(TimelineMarks, CloseHitsMergeIntoTheirFirst)
{
    HitMerge merge;
    EXPECT_FALSE(merge.add(HitMark{10.0f, 4.0f, HitRule::Clean, false}));
    EXPECT_FALSE(merge.add(HitMark{10.99f, 8.0f, HitRule::Double, false}));
    EXPECT_FALSE(merge.add(HitMark{10.5f, 5.0f, HitRule::Mistake, true}));
    // The distance is taken from the first mark of the group, not from the latest. 10.99 is 0.99
    // px from 10.0 and joins; 11.0 is a full pixel away and starts anew, although it almost
    // touches 10.99.
    const auto first = merge.add(HitMark{11.0f, 3.0f, HitRule::Clean, false});  // 1.00 px: a new group
    ASSERT_TRUE(first);
    // The group keeps the position of its first mark, the greatest height (8) and the most
    // important rule, here the Mistake of the third mark.
    EXPECT_EQ(*first, (HitMark{10.0f, 8.0f, HitRule::Mistake, true}));
    // The mark that closed the first group opened this one. Without finish() it would be lost, and
    // a second call has nothing left to give.
    EXPECT_EQ(merge.finish(), (HitMark{11.0f, 3.0f, HitRule::Clean, false}));
    EXPECT_FALSE(merge.finish());
}

TEST(TimelineMarks, ChartMarksMergeOnlyWithTheirShape)
{
    // Squares and circles are two groups open at the same time. The circle at 5.2 does not end the
    // square group begun at 5.0, which runs until the square at 6.0.
    ChartMerge merge;
    EXPECT_FALSE(merge.add(ChartMark{5.0f, false, ChartRule::Outside}));
    EXPECT_FALSE(merge.add(ChartMark{5.2f, true, ChartRule::Matched}));
    EXPECT_FALSE(merge.add(ChartMark{5.5f, false, ChartRule::Matched}));
    EXPECT_FALSE(merge.add(ChartMark{5.9f, false, ChartRule::Missed}));
    EXPECT_FALSE(merge.add(ChartMark{5.95f, true, ChartRule::Outside}));
    const auto square = merge.add(ChartMark{6.0f, false, ChartRule::Outside});
    ASSERT_TRUE(square);
    EXPECT_EQ(*square, (ChartMark{5.0f, false, ChartRule::Missed}));  // red over green over grey
    const auto rest = merge.finish();
    // The first slot holds the open square group, the second the circles, where 5.95 joined 5.2
    // and Matched won over Outside.
    EXPECT_EQ(rest[0], (ChartMark{6.0f, false, ChartRule::Outside}));
    EXPECT_EQ(rest[1], (ChartMark{5.2f, true, ChartRule::Matched}));

    RingMerge rings;
    // Rings carry nothing to combine, so add() only tells whether to draw: 3.99 is too close to
    // the ring at 3.0, 4.0 is not.
    EXPECT_TRUE(rings.add(3.0f));
    EXPECT_FALSE(rings.add(3.99f));
    EXPECT_TRUE(rings.add(4.0f));
}

TEST(TimelineMarks, PickTheNearestWithinEightPixels)
{
    const MarkCentre pointer{100.0f, 50.0f};
    // The limit is exclusive and measured in a straight line: 107.99 is picked, 108.0 is not. In
    // the case of three, the distances are about 7.8, 6.4 and 1.4 px, so the last one wins.
    const struct { std::vector<MarkCentre> centres; std::optional<size_t> picked; } cases[] = {
        {{{107.99f, 50.0f}}, 0},
        {{{108.0f, 50.0f}}, std::nullopt},
        {{{100.0f, 58.0f}}, std::nullopt},
        {{{104.0f, 50.0f}, {96.0f, 50.0f}}, 0},          // a tie goes to the first met
        {{{105.0f, 50.0f}, {100.0f, 47.0f}}, 1},
        {{{106.0f, 55.0f}, {95.0f, 46.0f}, {101.0f, 51.0f}}, 2},
        {{}, std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(pick_mark(c.centres, pointer), c.picked);
}

TEST(TimelineMarks, HoverTextOfAHit)
{
    AnalysisResult a;
    a.hits = {Hit{1000, 38, 90, 9}, Hit{1012.4, 40, 70, 9}, Hit{1020, 36, 30, 9}};
    // Flags and hit links are matched to hits by position, so each list needs one entry per hit,
    // even an empty one. The third value of a Flag is the index of the other hit, here 0, which is
    // how the text finds Snare head (38).
    a.flags = {
        {},
        {Flag{FlagKind::Double, 0, 0, 12.4}, Flag{FlagKind::ZoneDouble, 0, 0, 12.4}},
        {Flag{FlagKind::Crosstalk, 0, 0, 20.0}, Flag{FlagKind::BelowThreshold, 40}, Flag{FlagKind::Unbound}},
    };
    Settings s;
    s.game = Game::CloneHero;
    SongCheckResult r;
    r.hit_links = {HitLink{true, -3.26}, HitLink{}, HitLink{true, 4.0}};
    r.mistakes = {PossibleMistake{1, MistakeKind::WrongLane, Lane::BlueTom, 0.0}};

    EXPECT_EQ(hit_hover_text(0, a, &r, s), "1.000s  Snare head (38)  vel 90\nMatched \u00b7 -3.3 ms from aligned note");
    // Without a song check result the match line is left out and the rest of the text stays the
    // same.
    EXPECT_EQ(hit_hover_text(0, a, nullptr, s), "1.000s  Snare head (38)  vel 90");
    // The mistake line comes before the flags, in the hit's flag order.
    EXPECT_EQ(hit_hover_text(1, a, &r, s),
              "1.012s  Snare rim (40)  vel 70\nPossible mistake \u00b7 wrong lane, expected Blue tom"
              "\nDOUBLE TRIGGER: 12 ms after previous\nZONE DOUBLE with Snare head (38) (12 ms)");
    EXPECT_EQ(hit_hover_text(2, a, &r, s),
              "1.020s  Kick (36)  vel 30\nMatched \u00b7 +4.0 ms from aligned note"
              "\nCROSSTALK from Snare head (38) (20 ms)\nbelow game threshold 40\nnot bound in game");
    // The pointer leads into r.mistakes itself and not to a copy, so it holds only as long as that
    // vector is left alone.
    EXPECT_EQ(mistake_of_hit(&r, 1), &r.mistakes[0]);
    EXPECT_EQ(mistake_of_hit(&r, 2), nullptr);
}

}  // namespace
}  // namespace stickwise

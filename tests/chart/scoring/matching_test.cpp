/*
 * Checks which hit is paired with which chart note once both are on the same time line. Each case
 * gives match_notes a list of notes, a list of hits and a window, and expects index pairs of note
 * and hit, ordered by note. The expected choice puts the number of matches first, then fewer
 * flagged hits, then smaller distances. Notes and hits compete only within one kind of lane, and
 * the pro drums argument decides whether a cymbal and a tom of one colour are the same kind.
 */
#include "chart/scoring/matching.h"

#include <gtest/gtest.h>

#include <vector>

namespace stickwise {
namespace {

// The third field marks a hit as too soft. It is false here, so a case that needs a soft or
// unbound hit builds ScoredHit directly.
ScoredHit hit(double t, Lane lane, bool flagged = false) { return ScoredHit{t, lane, false, flagged}; }

TEST(MatchNotes, PicksTheBestChain)
{
    // The case with a later note in need shows why a nearest-first choice is not enough. The hit
    // at 1035 is nearer to note 1000 than the one at 940, but it is also the only hit within 70 ms
    // of note 1100. Giving 940 to the first note yields two matches instead of one.
    const HitWindow w{70, 70};
    const struct {
        const char* what;
        std::vector<PlacedNote> notes;
        std::vector<ScoredHit> hits;
        std::vector<MatchedPair> pairs;
    } cases[] = {
        {"two hits in one window: the nearer", {{1000, Lane::Red}}, {hit(990, Lane::Red), hit(1003, Lane::Red)},
         {{0, 1}}},
        {"an unflagged hit beats a nearer flagged one", {{1000, Lane::Red}},
         {hit(1002, Lane::Red, true), hit(1030, Lane::Red)}, {{0, 1}}},
        {"more matches beat fewer flagged hits", {{1000, Lane::Red}, {1100, Lane::Red}},
         {hit(1040, Lane::Red, true), hit(1065, Lane::Red)}, {{0, 0}, {1, 1}}},
        {"the nearest hit is given up when a later note needs it", {{1000, Lane::Kick}, {1100, Lane::Kick}},
         {hit(940, Lane::Kick), hit(1035, Lane::Kick)}, {{0, 0}, {1, 1}}},
        // Equal chains: the one stored first stays, and the latest candidate is stored first.
        {"one note takes one hit; a tie goes to the later", {{1000, Lane::Kick}},
         {hit(995, Lane::Kick), hit(1005, Lane::Kick)}, {{0, 1}}},
        {"one hit serves one note", {{1000, Lane::Kick}, {1010, Lane::Kick}}, {hit(1005, Lane::Kick)}, {{0, 0}}},
        {"window edges belong to it", {{1000, Lane::Kick}, {2000, Lane::Kick}, {3000, Lane::Kick}},
         {hit(930, Lane::Kick), hit(2070, Lane::Kick), hit(3070.001, Lane::Kick)}, {{0, 0}, {1, 1}}},
        {"lanes of a chord match apart", {{1000, Lane::Kick}, {1000, Lane::YellowCym}},
         {hit(1001, Lane::YellowCym), hit(1003, Lane::Kick)}, {{0, 1}, {1, 0}}},
        {"other lanes, soft and unbound hits never match", {{1000, Lane::Red}},
         {hit(1000, Lane::Kick), ScoredHit{1001, Lane::Red, true, false}, ScoredHit{1002, std::nullopt, false, false}},
         {}},
        {"pro drums: a tom is not a cymbal", {{1000, Lane::YellowCym}}, {hit(1000, Lane::YellowTom)}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(match_notes(c.notes, c.hits, w, true), c.pairs);
    }
}

TEST(MatchNotes, WithoutProDrumsCymbalsAndTomsOfAColourShareATable)
{
    const std::vector<PlacedNote> notes = {{1000, Lane::YellowCym}, {1200, Lane::YellowTom}, {1400, Lane::BlueCym}};
    const std::vector<ScoredHit> hits = {hit(1004, Lane::YellowTom), hit(1198, Lane::YellowCym),
                                         hit(1401, Lane::GreenCym)};
    // The blue note stays unmatched even without pro drums, because a green cymbal differs in
    // colour and not just in kind.
    const std::vector<MatchedPair> expected = {{0, 0}, {1, 1}};
    EXPECT_EQ(match_notes(notes, hits, HitWindow{70, 70}, false), expected);
    EXPECT_TRUE(match_notes(notes, hits, HitWindow{70, 70}, true).empty());
}

TEST(MatchNotes, UnevenWindow)
{
    // 20 ms early, 100 ms late: the late hit fits, the early one does not.
    const std::vector<PlacedNote> notes = {{1000, Lane::Kick}, {2000, Lane::Kick}};
    // The window lists early before late. If the two were swapped, the hit 30 ms early would match
    // and the one 95 ms late would not.
    const std::vector<ScoredHit> hits = {hit(970, Lane::Kick), hit(2095, Lane::Kick)};
    const std::vector<MatchedPair> expected = {{1, 1}};
    EXPECT_EQ(match_notes(notes, hits, HitWindow{20, 100}, true), expected);
}

TEST(MatchNotes, LongDenseStreamMatchesEveryNote)
{
    // Sixteenths at 180 BPM with the whole stream 30 ms late: each hit also fits the next note's window.
    std::vector<PlacedNote> notes;
    std::vector<ScoredHit> hits;
    for (int i = 0; i < 2000; ++i) {
        // Hit i is 30 ms after note i and 53.3 ms before note i + 1, so both are in reach. Note 0
        // can take only hit 0, so a chain shifted by one would lose a match.
        notes.push_back(PlacedNote{i * 83.3, Lane::Red});
        hits.push_back(hit(i * 83.3 + 30, Lane::Red));
    }
    const auto pairs = match_notes(notes, hits, HitWindow{70, 70}, true);
    // The sizes must agree before the loop compares pairs by index.
    ASSERT_EQ(pairs.size(), notes.size());
    for (size_t i = 0; i < pairs.size(); ++i) EXPECT_EQ(pairs[i], (MatchedPair{i, i}));
}

}  // namespace
}  // namespace stickwise

// The rows of the Bindings page and the edits its controls make, without a window.
#include "app/setup/bindings_rows.h"

#include <gtest/gtest.h>

namespace stickwise {

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// BindingRow. Small integers are cast to int because a uint8_t would be printed as a character. A
// missing lane or threshold prints as -1, which keeps it apart from a threshold of 0.
void PrintTo(const BindingRow& r, std::ostream* os)
{
    *os << "{" << int{r.note} << ", " << r.full_name << ", lane " << (r.lane ? int(*r.lane) : -1) << ", \"" << r.label
        << "\", thr " << (r.threshold ? int{*r.threshold} : -1) << ", " << r.hits << " hits, " << int{r.median} << " \""
        << r.median_text << "\", " << (r.forgettable ? "x" : "-") << "}";
}

namespace {

// A kit that sent a kick, a labelled snare, the hi-hat pedal, a crash with its own threshold and a
// note outside the drum-note table; the take hit only the kick and the snare.
struct BindingsFixture : ::testing::Test {
    Settings settings;
    AnalysisResult analysis;

    BindingsFixture()
    {
        settings.game_vel_threshold = 40;
        settings.bindings_confirmed = true;
        // Listed from 60 down to 36, the reverse of the expected rows, so their order cannot
        // simply come from the order of insertion.
        settings.notes = {{60, {std::nullopt, std::nullopt, ""}},
                          {49, {Lane::GreenCym, uint8_t{25}, "Big crash"}},
                          {44, {std::nullopt, std::nullopt, ""}},
                          {38, {Lane::Red, std::nullopt, "Main snare"}},
                          {36, {Lane::Kick, std::nullopt, ""}}};
        NoteStats kick;
        kick.note = 36;
        kick.hits = 12;
        kick.median = 87;
        NoteStats snare;
        snare.note = 38;
        snare.hits = 3;
        snare.median = 101;
        NoteStats tom;  // heard in the take, but no longer listed
        tom.note = 48;
        tom.hits = 5;
        tom.median = 64;
        analysis.note_stats = {kick, snare, tom};
    }

    // Returns just the note numbers of the rows that a search leaves, in the order shown, with the
    // analysis present and a width of 900.
    std::vector<uint8_t> listed(std::string_view search) const
    {
        std::vector<uint8_t> notes;
        // The loop binds to a data member of the returned view, which keeps the whole temporary
        // alive until the loop ends. That would no longer hold if rows became a function returning
        // a reference.
        for (const BindingRow& row : bindings_view(settings, &analysis, search, 900.0f).rows) notes.push_back(row.note);
        return notes;
    }
};

// The settings decide which notes get a row and the analysis only adds numbers, so tom 48 is
// absent despite its 5 hits. A note without hits shows a dash for its median and can be forgotten,
// while its hover text still says 0.
TEST_F(BindingsFixture, RowsInPieceOrderWithTheirStatistics)
{
    const BindingsView view = bindings_view(settings, &analysis, "", 900.0f);
    EXPECT_EQ(view.auto_caption, "Auto (40)");
    const std::vector<BindingRow> expected = {
        {36, "Kick", Lane::Kick, "", std::nullopt, 12, 87, "87", false},
        {38, "Snare head", Lane::Red, "Main snare", std::nullopt, 3, 101, "101", false},
        {44, "Hi-hat pedal chick", std::nullopt, "", std::nullopt, 0, 0, "—", true},
        {49, "Crash 1 (bow)", Lane::GreenCym, "Big crash", uint8_t{25}, 0, 0, "—", true},
        {60, "Unknown note", std::nullopt, "", std::nullopt, 0, 0, "—", true},
    };
    EXPECT_EQ(view.rows, expected);
    EXPECT_EQ(pad_hover_text(view.rows[0]), "12 recorded hits · Median velocity 87");
    EXPECT_EQ(pad_hover_text(view.rows[4]), "0 recorded hits · Median velocity 0");
}

// A null analysis is a valid argument and reads as no hits anywhere, so even the kick and the
// snare become forgettable.
TEST_F(BindingsFixture, WithoutAnalysisEveryNoteHasNoHits)
{
    const BindingsView view = bindings_view(settings, nullptr, "", 900.0f);
    ASSERT_EQ(view.rows.size(), 5u);
    for (const BindingRow& row : view.rows) {
        SCOPED_TRACE(int{row.note});
        EXPECT_EQ(row.hits, 0u);
        EXPECT_EQ(row.median_text, "—");
        EXPECT_TRUE(row.forgettable);
    }
}

TEST_F(BindingsFixture, SearchIsTrimmedAndLowerCased)
{
    // Each search is trimmed and lower-cased, then looked for in the table name with its number
    // and in the label. Only spaces therefore act like no search, and "(44)" matches because the
    // number stands in parentheses.
    const struct { const char* search; std::vector<uint8_t> notes; } cases[] = {
        {"", {36, 38, 44, 49, 60}},
        {"   ", {36, 38, 44, 49, 60}},
        {"  SNARE ", {38}},          // the table name finds a labelled note
        {"Main", {38}},              // so does the label
        {"crash\t", {49}},
        {"(44)", {44}},
        {"6", {36, 60}},             // numbers are part of the names
        {"cowbell", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.search);
        EXPECT_EQ(listed(c.search), c.notes);
    }
}

TEST_F(BindingsFixture, WideAbove815)
{
    // The limit itself still counts as narrow: 815 is not wide, 816 is.
    EXPECT_FALSE(bindings_view(settings, &analysis, "", 815.0f).wide);
    EXPECT_TRUE(bindings_view(settings, &analysis, "", 816.0f).wide);
}

// Choosing the lane a note already has must not withdraw the confirmation; a change must, whether
// it removes a lane or adds one.
TEST_F(BindingsFixture, OnlyAnotherLaneNeedsConfirming)
{
    set_note_lane(settings, 38, Lane::Red);
    EXPECT_TRUE(settings.bindings_confirmed);
    set_note_lane(settings, 38, std::nullopt);
    EXPECT_EQ(settings.notes[38].lane, std::nullopt);
    EXPECT_FALSE(settings.bindings_confirmed);
    // Set again because the change just before cleared it; otherwise the next check would pass
    // without proving anything.
    settings.bindings_confirmed = true;
    set_note_lane(settings, 44, Lane::YellowCym);
    EXPECT_EQ(settings.notes[44].lane, Lane::YellowCym);
    EXPECT_FALSE(settings.bindings_confirmed);
    set_note_lane(settings, 70, Lane::Kick);  // not listed: nothing to bind
    // Looked up with count, since the subscript operator would itself add the note that must not
    // be there.
    EXPECT_EQ(settings.notes.count(70), 0u);
}

// Ticking copies the current game threshold into the note, and 0 counts as a value like any other.
// Unticking removes it, after which the note follows the game again.
TEST_F(BindingsFixture, OwnThresholdStartsAtTheGames)
{
    settings.game_vel_threshold = 0;
    set_own_threshold(settings, 36, true);
    EXPECT_EQ(settings.notes[36].vel_threshold, uint8_t{0});
    set_own_threshold(settings, 36, false);
    EXPECT_EQ(settings.notes[36].vel_threshold, std::nullopt);
    EXPECT_EQ(bindings_view(settings, &analysis, "", 900.0f).auto_caption, "Auto (0)");
    settings.game_vel_threshold = 55;
    // Note 49 already had 25, which is replaced by 55 and not kept.
    set_own_threshold(settings, 49, true);  // ticking again restarts from the game's
    EXPECT_EQ(settings.notes[49].vel_threshold, uint8_t{55});
}

TEST_F(BindingsFixture, ForgetDropsTheNoteEverywhere)
{
    LiveMonitor live;
    // Only three of the five listed notes have live counts, so afterwards the settings list four
    // notes and the live monitor two, each without note 60.
    for (const uint8_t note : {uint8_t{36}, uint8_t{60}, uint8_t{49}})
        note_live_hit(live, LiveEvent{{}, 0.0, 9, note, 90, MidiKind::NoteOn});
    forget_note(settings, live, 60);
    EXPECT_EQ(settings.notes.count(60), 0u);
    EXPECT_EQ(live.notes.count(60), 0u);
    EXPECT_EQ(live.piece_order, (std::vector<uint8_t>{36, 49}));
    EXPECT_EQ(listed(""), (std::vector<uint8_t>{36, 38, 44, 49}));
}

TEST_F(BindingsFixture, ResetLanesKeepsLabelsAndThresholds)
{
    settings.notes[36].lane = Lane::Red;
    settings.notes[44].lane = Lane::YellowCym;
    settings.notes[60].lane = Lane::Orange;
    // The crash loses its lane here while others get a wrong one, so the reset has to fill in a
    // lane, correct one and remove two in a single call.
    settings.notes[49].lane = std::nullopt;
    reset_lanes_to_defaults(settings);
    EXPECT_EQ(settings.notes[36].lane, Lane::Kick);
    EXPECT_EQ(settings.notes[38].lane, Lane::Red);
    EXPECT_EQ(settings.notes[44].lane, std::nullopt);
    EXPECT_EQ(settings.notes[49].lane, Lane::GreenCym);
    EXPECT_EQ(settings.notes[60].lane, std::nullopt);
    EXPECT_EQ(settings.notes[38].label, "Main snare");
    EXPECT_EQ(settings.notes[49].vel_threshold, uint8_t{25});
    EXPECT_FALSE(settings.bindings_confirmed);
}

}  // namespace
}  // namespace stickwise

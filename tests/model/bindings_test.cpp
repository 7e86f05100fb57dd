// Lanes, thresholds, names, search, automatic entries and game windows of the note bindings.
#include "model/bindings.h"

#include <gtest/gtest.h>

namespace stickwise {
namespace {

Settings with_notes(std::map<uint8_t, NoteSetup> notes)
{
    Settings s;
    s.notes = std::move(notes);
    return s;
}

TEST(Bindings, LaneForNote)
{
    const Settings s = with_notes({{38, {std::nullopt, std::nullopt, ""}}, {44, {Lane::Kick, std::nullopt, ""}}});
    const struct { uint8_t note; std::optional<Lane> lane; } cases[] = {
        {36, Lane::Kick},       // no entry: the table's guess
        {38, std::nullopt},     // an entry without a lane is an explicit "unbound"
        {44, Lane::Kick},       // the entry wins over the table's "none"
        {60, std::nullopt},     // outside the table
        {59, Lane::BlueCym},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(int{c.note});
        EXPECT_EQ(lane_for_note(s, c.note), c.lane);
    }
}

TEST(Bindings, ThresholdForNote)
{
    Settings s = with_notes({{38, {Lane::Red, uint8_t{0}, ""}}, {40, {Lane::Red, uint8_t{70}, ""}},
                             {42, {Lane::YellowCym, std::nullopt, ""}}});
    s.game_vel_threshold = 30;
    EXPECT_EQ(threshold_for_note(s, 38), 0);   // an own 0 switches the check off for this note
    EXPECT_EQ(threshold_for_note(s, 40), 70);
    EXPECT_EQ(threshold_for_note(s, 42), 30);  // entry without a threshold
    EXPECT_EQ(threshold_for_note(s, 36), 30);  // no entry
}

TEST(Bindings, DisplayNameAndSearch)
{
    const Settings s = with_notes({{38, {Lane::Red, std::nullopt, "  Ghost snare \t"}},
                                   {40, {Lane::Red, std::nullopt, "   "}}});
    EXPECT_EQ(note_display_name(s, 38), "Ghost snare (38)");
    EXPECT_EQ(note_display_name(s, 40), "Snare rim (40)");  // blanks are no label
    EXPECT_EQ(note_display_name(s, 36), "Kick (36)");
    EXPECT_EQ(note_display_name(s, 60), "Unknown note (60)");

    const struct { uint8_t note; const char* search; bool match; } cases[] = {
        {38, "", true},
        {38, "ghost", true},
        {38, "snare head", true},  // the table name still finds a labelled note
        {38, "Ghost", false},      // the page lower-cases; the search text is used as given
        {38, "(38)", true},
        {60, "unknown", true},
        {60, "6", true},
        {36, "snare", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.search);
        EXPECT_EQ(note_matches_search(s, c.note, c.search), c.match);
    }
}

TEST(Bindings, EnsureNoteSetupAddsGuessesOnce)
{
    Settings s;
    s.bindings_confirmed = true;
    ensure_note_setup(s, 46);
    ASSERT_EQ(s.notes.count(46), 1u);
    EXPECT_EQ(s.notes[46].lane, Lane::YellowCym);
    EXPECT_FALSE(s.notes[46].vel_threshold);
    EXPECT_EQ(s.notes[46].label, "");
    EXPECT_FALSE(s.bindings_confirmed);

    s.bindings_confirmed = true;
    s.notes[46].label = "Open hat";
    ensure_note_setup(s, 46);
    EXPECT_TRUE(s.bindings_confirmed);
    EXPECT_EQ(s.notes[46].label, "Open hat");

    ensure_note_setup(s, 44);  // guessed "unbound" is still a new entry
    EXPECT_FALSE(s.bindings_confirmed);
    EXPECT_EQ(s.notes.at(44).lane, std::nullopt);
    ensure_note_setup(s, 100);
    EXPECT_EQ(s.notes.at(100).lane, std::nullopt);
}

TEST(Bindings, HitWindowForGame)
{
    const struct { Game game; double custom_ms; std::map<Game, HitWindow> windows; double early, late; } cases[] = {
        {Game::Custom, 80.0, {}, 80.0, 80.0},
        {Game::Custom, 5.0, {}, 10.0, 10.0},
        {Game::Custom, 400.0, {}, 250.0, 250.0},
        {Game::CloneHero, 5.0, {}, 70.0, 70.0},
        {Game::StageTour, 80.0, {{Game::Custom, {20.0, 30.0}}}, 70.0, 70.0},
        {Game::Yarg, 80.0, {{Game::Yarg, {300.0, 4.0}}}, 250.0, 10.0},
        {Game::Custom, 80.0, {{Game::Custom, {40.0, 60.0}}}, 40.0, 60.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(game_name(c.game));
        Settings s;
        s.game = c.game;
        s.hit_window_ms = c.custom_ms;
        s.windows = c.windows;
        const HitWindow w = hit_window_for_game(s);
        EXPECT_EQ(w.early, c.early);
        EXPECT_EQ(w.late, c.late);
    }
}

TEST(Bindings, HitsOfRecordingAreNoteOnsInTimeOrder)
{
    Recording take;
    take.events = {
        {20.0, MidiKind::NoteOn, 9, 38, 90},
        {5.0, MidiKind::NoteOn, 9, 36, 0},   // a velocity-0 note-on stored as such stays a hit
        {6.0, MidiKind::NoteOff, 9, 36, 0},
        {7.0, MidiKind::Cc, 9, 4, 64},
        {20.0, MidiKind::NoteOn, 3, 42, 70},  // same time as the first: keeps its place after it
        {1.0, MidiKind::PolyAt, 9, 49, 127},
    };
    const std::vector<Hit> expected = {{5.0, 36, 0, 9}, {20.0, 38, 90, 9}, {20.0, 42, 70, 3}};
    EXPECT_EQ(hits_of_recording(take), expected);
}

}  // namespace
}  // namespace stickwise

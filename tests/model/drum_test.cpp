// The drum-note table, the pad key and the order by drum piece.
#include "model/drum.h"

#include <gtest/gtest.h>

namespace stickwise {
namespace {

TEST(DrumNoteTable, Rows)
{
    // Notes 23 and 54 are gaps between known notes, and 60 and 255 lie above them; all four must
    // give the same "Unknown note" row. Note 44 shows that a known pad can still have no default
    // lane.
    const struct { uint8_t note; const char* name; const char* zone; Pad pad; std::optional<Lane> lane; } cases[] = {
        {22, "Hi-hat closed (edge)", "closed edge", Pad::HiHat, Lane::YellowCym},
        {23, "Unknown note", "", Pad::Other, std::nullopt},
        {38, "Snare head", "head", Pad::Snare, Lane::Red},
        {41, "Floor tom 2 head", "head", Pad::FloorTom2, Lane::GreenTom},
        {44, "Hi-hat pedal chick", "pedal", Pad::HiHatPedal, std::nullopt},
        {54, "Unknown note", "", Pad::Other, std::nullopt},
        {55, "Crash 1 (edge)", "edge", Pad::Crash1, Lane::GreenCym},
        {59, "Ride (edge)", "edge", Pad::Ride, Lane::BlueCym},
        {60, "Unknown note", "", Pad::Other, std::nullopt},
        {255, "Unknown note", "", Pad::Other, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.note));
        const DrumNoteInfo info = drum_note(c.note);
        EXPECT_EQ(info.full_name, c.name);
        EXPECT_EQ(info.zone, c.zone);
        EXPECT_EQ(info.pad, c.pad);
        EXPECT_EQ(info.default_lane, c.lane);
    }
    // Counts the table's rows through the public lookup, so adding or removing a note has to be
    // matched here. The counter is an int because a uint8_t would wrap from 255 to 0 and the loop
    // would not end.
    int rows = 0;
    for (int n = 0; n < 256; ++n) rows += note_in_table(static_cast<uint8_t>(n));
    EXPECT_EQ(rows, 25);
}

// The short name leaves out the zone, so 38 is "Snare" here but "Snare head" in the full name. An
// unknown note carries its number instead, which keeps two such pads apart for the user.
TEST(DrumNoteTable, NamesAndPadKeys)
{
    EXPECT_EQ(drum_note_name(38), "Snare");
    EXPECT_EQ(drum_note_name(42), "Hi-hat");
    EXPECT_EQ(drum_note_name(23), "Pad sending note 23");
    EXPECT_EQ(pad_key(49), pad_key(55));   // two zones of Crash 1
    EXPECT_NE(pad_key(60), pad_key(61));   // every unknown note is a pad of its own
    EXPECT_NE(pad_key(60), pad_key(49));
}

// The lookups from a name match case exactly and give nullopt for an unknown text.
TEST(DrumNoteTable, EnumTexts)
{
    EXPECT_EQ(lane_display(Lane::Orange), "Orange (5-lane)");
    EXPECT_EQ(lane_name(Lane::YellowCym), "YellowCym");
    EXPECT_EQ(game_display(Game::Yarg), "YARG");
    EXPECT_EQ(brand_display(Brand::Alesis), "Alesis (Nitro, Surge, Strike...)");
    EXPECT_EQ(lane_from_name("GreenTom"), Lane::GreenTom);
    EXPECT_EQ(lane_from_name("greentom"), std::nullopt);
    EXPECT_EQ(game_from_name("StageTour"), Game::StageTour);
    EXPECT_EQ(brand_from_name("Simmons"), Brand::Simmons);
    EXPECT_EQ(lane_color_family(Lane::YellowTom), lane_color_family(Lane::YellowCym));
    // Pins the numbers themselves: Orange comes before Green, so reordering the enum fails here.
    EXPECT_EQ(static_cast<int>(lane_color_family(Lane::Orange)), 4);
    EXPECT_EQ(static_cast<int>(lane_color_family(Lane::GreenTom)), 5);
}

// Casting each number below the count works because the values run from 0 without gaps. A value
// added together with its count but without a text shows up as an empty name.
TEST(DrumNoteTable, EveryValueHasAName)
{
    for (int i = 0; i < kMidiKindCount; ++i) EXPECT_FALSE(midi_kind_name(static_cast<MidiKind>(i)).empty()) << i;
    for (int i = 0; i < kLaneCount; ++i) {
        EXPECT_FALSE(lane_name(static_cast<Lane>(i)).empty()) << i;
        EXPECT_FALSE(lane_display(static_cast<Lane>(i)).empty()) << i;
    }
    for (int i = 0; i < kGameCount; ++i) {
        EXPECT_FALSE(game_name(static_cast<Game>(i)).empty()) << i;
        EXPECT_FALSE(game_display(static_cast<Game>(i)).empty()) << i;
    }
    for (int i = 0; i < kBrandCount; ++i) {
        EXPECT_FALSE(brand_name(static_cast<Brand>(i)).empty()) << i;
        EXPECT_FALSE(brand_display(static_cast<Brand>(i)).empty()) << i;
    }
    for (int i = 0; i < kPadCount; ++i) EXPECT_FALSE(pad_display(static_cast<Pad>(i)).empty()) << i;
    for (int i = 0; i < kLaneColorFamilyCount; ++i)
        EXPECT_FALSE(lane_color_family_name(static_cast<LaneColorFamily>(i)).empty()) << i;
}

TEST(NoteOrder, SortsByPieceThenNote)
{
    // Pieces come before note numbers: the hi-hat notes 22, 26 and 42 follow the snare's 38
    // although 22 is the smallest number.
    std::vector<uint8_t> notes = {36, 35, 38, 42, 26, 22, 60, 44, 48};
    sort_notes_by_piece(notes);
    EXPECT_EQ(notes, (std::vector<uint8_t>{35, 36, 38, 22, 26, 42, 44, 48, 60}));

    // Floor tom 1 (43) goes before floor tom 2 (41), against the order of their numbers. Unknown
    // notes go last, sorted by number, so even 0 comes after the ride's 59.
    std::vector<uint8_t> toms = {41, 43, 127, 0, 21, 60, 59};
    sort_notes_by_piece(toms);
    EXPECT_EQ(toms, (std::vector<uint8_t>{43, 41, 59, 0, 21, 60, 127}));
}

TEST(NoteOrder, RecordsKeepOrderOfEqualNotesAndInsertKeepsOrder)
{
    // The tag is the item's place in the input, which makes the order of equal notes visible.
    struct Item { uint8_t note; int tag; };
    std::vector<Item> items = {{38, 0}, {36, 1}, {38, 2}, {36, 3}};
    sort_notes_by_piece(items, [](const Item& i) { return i.note; });
    ASSERT_EQ(items.size(), 4u);
    EXPECT_EQ(items[0].tag, 1);
    EXPECT_EQ(items[1].tag, 3);
    EXPECT_EQ(items[2].tag, 0);
    EXPECT_EQ(items[3].tag, 2);

    std::vector<uint8_t> list;
    // Inserting one by one into an empty list must keep the piece order at each step, whatever
    // order the notes arrive in.
    for (uint8_t n : {60, 48, 36, 43, 41, 22, 38}) insert_note_by_piece(list, n);
    EXPECT_EQ(list, (std::vector<uint8_t>{36, 38, 22, 48, 43, 41, 60}));
}

}  // namespace
}  // namespace stickwise

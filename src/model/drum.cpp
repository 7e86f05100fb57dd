// Texts of the shared enumerations and the built-in drum-note table.
#include "model/drum.h"

#include <array>
#include <fmt/format.h>

namespace stickwise {
namespace {

// Translates between enumeration values, their names and MIDI note numbers, all from constant
// data. Each name array is indexed by the numeric value of its enumeration, and from_name searches
// the serialised ones for the way back. Note lookups go through drum_note, whose row supplies the
// pad, the name and the default lane; the pad keys and the ordering by piece build on it. No state
// changes at run time, so the lookups need no set-up call.
constexpr auto kKindNames = std::to_array<std::string_view>({"NoteOn", "NoteOff", "Cc", "PolyAt", "Other"});
constexpr auto kLaneNames = std::to_array<std::string_view>({
    "Kick", "Red", "YellowCym", "YellowTom", "BlueCym", "BlueTom", "GreenCym", "GreenTom", "Orange"});
constexpr auto kLaneDisplay = std::to_array<std::string_view>({
    "Kick", "Red (snare)", "Yellow cymbal", "Yellow tom", "Blue cymbal",
    "Blue tom", "Green cymbal", "Green tom", "Orange (5-lane)"});
constexpr auto kGameNames = std::to_array<std::string_view>({"Custom", "CloneHero", "Yarg", "StageTour"});
constexpr auto kGameDisplay = std::to_array<std::string_view>({"Custom", "Clone Hero", "YARG", "Stage Tour"});
constexpr auto kBrandNames = std::to_array<std::string_view>({"Generic", "Roland", "Alesis", "Yamaha", "Simmons"});
constexpr auto kBrandDisplay = std::to_array<std::string_view>({
    "Other / not sure", "Roland (TD series)", "Alesis (Nitro, Surge, Strike...)", "Yamaha (DTX)",
    "Simmons / Donner / Millenium"});
constexpr auto kPadDisplay = std::to_array<std::string_view>({
    "Kick", "Snare", "Hi-hat", "Hi-hat pedal", "Tom 1", "Tom 2", "Floor tom", "Floor tom 2",
    "Crash 1", "Crash 2", "Ride", "other"});

// One name for every value of each enumeration.
static_assert(kKindNames.size() == kMidiKindCount);
// These compare counts only. Two names in the wrong order still compile and make the lookups
// return wrong answers, so a new enumerator needs its name at the same position.
static_assert(kLaneNames.size() == kLaneCount && kLaneDisplay.size() == kLaneCount);
static_assert(kGameNames.size() == kGameCount && kGameDisplay.size() == kGameCount);
static_assert(kBrandNames.size() == kBrandCount && kBrandDisplay.size() == kBrandCount);
static_assert(kPadDisplay.size() == kPadCount);

constexpr uint8_t kFirstTableNote = 22;
constexpr uint8_t kLastTableNote = 59;

struct Row {
    bool present = false;
    DrumNoteInfo info;
};

using enum Pad;
constexpr std::optional<Lane> L(Lane lane) { return lane; }

// Index 0 is note 22, so note 38 is at index 16. The result initialises a constexpr variable, so a
// put() outside 22 to 59 does not compile, but a second put() for the same note silently replaces
// the first.
constexpr std::array<Row, kLastTableNote - kFirstTableNote + 1> make_table()
{
    std::array<Row, kLastTableNote - kFirstTableNote + 1> t{};
    auto put = [&](int note, std::string_view name, std::string_view zone, Pad pad, std::optional<Lane> lane) {
        t[static_cast<size_t>(note - kFirstTableNote)] = Row{true, DrumNoteInfo{name, zone, pad, lane}};
    };
    put(22, "Hi-hat closed (edge)", "closed edge", HiHat, L(Lane::YellowCym));
    put(26, "Hi-hat open (edge)", "open edge", HiHat, L(Lane::YellowCym));
    put(35, "Kick (alt)", "head", Pad::Kick, L(Lane::Kick));
    put(36, "Kick", "head", Pad::Kick, L(Lane::Kick));
    put(37, "Snare cross-stick", "cross-stick", Snare, L(Lane::Red));
    put(38, "Snare head", "head", Snare, L(Lane::Red));
    put(39, "Snare (alt / clap)", "alt", Snare, L(Lane::Red));
    put(40, "Snare rim", "rim", Snare, L(Lane::Red));
    put(41, "Floor tom 2 head", "head", FloorTom2, L(Lane::GreenTom));
    put(42, "Hi-hat closed (bow)", "closed bow", HiHat, L(Lane::YellowCym));
    put(43, "Floor tom head", "head", FloorTom, L(Lane::GreenTom));
    // In the table but without a lane: default_lane gives nullopt here as it does for unknown
    // notes, and note_in_table tells the two apart.
    put(44, "Hi-hat pedal chick", "pedal", HiHatPedal, std::nullopt);
    put(45, "Tom 2 head", "head", Tom2, L(Lane::BlueTom));
    put(46, "Hi-hat open (bow)", "open bow", HiHat, L(Lane::YellowCym));
    put(47, "Tom 2 rim", "rim", Tom2, L(Lane::BlueTom));
    put(48, "Tom 1 head", "head", Tom1, L(Lane::YellowTom));
    put(49, "Crash 1 (bow)", "bow", Crash1, L(Lane::GreenCym));
    put(50, "Tom 1 rim", "rim", Tom1, L(Lane::YellowTom));
    put(51, "Ride (bow)", "bow", Ride, L(Lane::BlueCym));
    put(52, "Crash 2 (edge)", "edge", Crash2, L(Lane::GreenCym));
    put(53, "Ride (bell)", "bell", Ride, L(Lane::BlueCym));
    put(55, "Crash 1 (edge)", "edge", Crash1, L(Lane::GreenCym));
    put(57, "Crash 2 (bow)", "bow", Crash2, L(Lane::GreenCym));
    put(58, "Floor tom rim", "rim", FloorTom, L(Lane::GreenTom));
    put(59, "Ride (edge)", "edge", Ride, L(Lane::BlueCym));
    return t;
}

constexpr auto kTable = make_table();
// Answers for gaps in the table as well as notes beyond its ends. No table row uses Pad::Other, so
// that pad marks an unknown note.
constexpr DrumNoteInfo kUnknown{"Unknown note", "", Pad::Other, std::nullopt};

// The match is exact and case-sensitive, and the index found becomes the value: "BlueCym" at index
// 4 gives Lane::BlueCym. An unlisted name gives nullopt, which leaves the fallback to the caller.
template <typename E, size_t N>
std::optional<E> from_name(const std::array<std::string_view, N>& names, std::string_view name)
{
    for (size_t i = 0; i < N; ++i)
        if (names[i] == name) return static_cast<E>(i);
    return std::nullopt;
}

}  // namespace

// In this and the lookups below, at() makes a value outside the enumeration, such as one cast from
// an unchecked number, throw std::out_of_range instead of reading past the array.
std::string_view midi_kind_name(MidiKind kind) { return kKindNames.at(static_cast<size_t>(kind)); }
std::string_view lane_name(Lane lane) { return kLaneNames.at(static_cast<size_t>(lane)); }
std::string_view lane_display(Lane lane) { return kLaneDisplay.at(static_cast<size_t>(lane)); }
std::string_view game_name(Game game) { return kGameNames.at(static_cast<size_t>(game)); }
std::string_view game_display(Game game) { return kGameDisplay.at(static_cast<size_t>(game)); }
std::string_view brand_name(Brand brand) { return kBrandNames.at(static_cast<size_t>(brand)); }
std::string_view brand_display(Brand brand) { return kBrandDisplay.at(static_cast<size_t>(brand)); }
std::string_view pad_display(Pad pad) { return kPadDisplay.at(static_cast<size_t>(pad)); }

// The spans view arrays with static storage, so callers may keep them.
std::span<const std::string_view> midi_kind_names() { return kKindNames; }
std::span<const std::string_view> lane_names() { return kLaneNames; }
std::span<const std::string_view> game_names() { return kGameNames; }
std::span<const std::string_view> brand_names() { return kBrandNames; }

std::optional<Lane> lane_from_name(std::string_view name) { return from_name<Lane>(kLaneNames, name); }
std::optional<Game> game_from_name(std::string_view name) { return from_name<Game>(kGameNames, name); }
std::optional<Brand> brand_from_name(std::string_view name) { return from_name<Brand>(kBrandNames, name); }

LaneColorFamily lane_color_family(Lane lane)
{
    switch (lane) {
    case Lane::Kick: return LaneColorFamily::Kick;
    case Lane::Red: return LaneColorFamily::Red;
    case Lane::YellowCym:
    case Lane::YellowTom: return LaneColorFamily::Yellow;
    case Lane::BlueCym:
    case Lane::BlueTom: return LaneColorFamily::Blue;
    case Lane::GreenCym:
    case Lane::GreenTom: return LaneColorFamily::Green;
    case Lane::Orange: return LaneColorFamily::Orange;
    }
    // Reached only by a value that is no Lane enumerator. The switch has no default, so a compiler
    // can warn when a new lane is left out.
    return LaneColorFamily::Orange;
}

std::string_view lane_color_family_name(LaneColorFamily family)
{
    static constexpr auto kNames = std::to_array<std::string_view>({"Kick", "Red", "Yellow", "Blue", "Orange", "Green"});
    static_assert(kNames.size() == kLaneColorFamilyCount);
    return kNames.at(static_cast<size_t>(family));
}

bool note_in_table(uint8_t note)
{
    // The range tests must come first: note 10 would give index -12. Note 54 passes them with
    // index 32, and present then rejects it.
    return note >= kFirstTableNote && note <= kLastTableNote && kTable[note - kFirstTableNote].present;
}

DrumNoteInfo drum_note(uint8_t note)
{
    return note_in_table(note) ? kTable[note - kFirstTableNote].info : kUnknown;
}

PadKey pad_key(uint8_t note)
{
    // Notes 38 and 40 both give (1, 0), so head and rim count as one snare, while note 23 gives
    // (11, 23).
    if (note_in_table(note)) return PadKey{static_cast<uint8_t>(drum_note(note).pad), 0};
    return PadKey{static_cast<uint8_t>(Pad::Other), note};
}

std::string drum_note_name(uint8_t note)
{
    if (!note_in_table(note)) return fmt::format("Pad sending note {}", note);
    // Names the pad and not the zone, so 37 to 40 are all "Snare".
    return std::string(pad_display(drum_note(note).pad));
}

std::optional<Lane> default_lane(uint8_t note) { return drum_note(note).default_lane; }

void sort_notes_by_piece(std::vector<uint8_t>& notes)
{
    // The key puts the pad before the note: 38 gives 1 << 8 | 38 = 294 and 22 gives 2 << 8 | 22 =
    // 534, so the snare head precedes the hi-hat edge despite its higher number.
    sort_notes_by_piece(notes, [](uint8_t n) { return n; });
}

void insert_note_by_piece(std::vector<uint8_t>& notes, uint8_t note)
{
    // The binary search relies on the list being sorted by this same key. Into 36, 38, 42 (keys
    // 36, 294, 554), note 40 with key 296 goes before 42. A note already listed is inserted again.
    const auto at = std::upper_bound(notes.begin(), notes.end(), note, [](uint8_t a, uint8_t b) {
        return note_piece_key(a) < note_piece_key(b);
    });
    notes.insert(at, note);
}

}  // namespace stickwise

// The records every subsystem shares: MIDI events, takes, lanes, games, brands and the drum-note table.
#pragma once

#include <algorithm>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace stickwise {

enum class MidiKind : uint8_t { NoteOn = 0, NoteOff = 1, Cc = 2, PolyAt = 3, Other = 4 };
inline constexpr int kMidiKindCount = 5;
static_assert(static_cast<int>(MidiKind::Other) + 1 == kMidiKindCount);

// One MIDI event of a take.
struct MidiEv {
    double t_ms = 0.0;  // since the take started
    MidiKind kind = MidiKind::Other;
    uint8_t ch = 0;
    uint8_t d1 = 0;
    uint8_t d2 = 0;

    friend bool operator==(const MidiEv&, const MidiEv&) = default;
};

// One take.
struct Recording {
    std::string device;
    uint64_t created_unix = 0;
    double elapsed_ms = 0.0;  // 0 when unknown
    std::vector<MidiEv> events;

    friend bool operator==(const Recording&, const Recording&) = default;
};

enum class Lane : uint8_t {
    Kick = 0, Red, YellowCym, YellowTom, BlueCym, BlueTom, GreenCym, GreenTom, Orange
};
inline constexpr int kLaneCount = 9;
static_assert(static_cast<int>(Lane::Orange) + 1 == kLaneCount);

enum class Game : uint8_t { Custom = 0, CloneHero, Yarg, StageTour };
inline constexpr int kGameCount = 4;
static_assert(static_cast<int>(Game::StageTour) + 1 == kGameCount);

enum class Brand : uint8_t { Generic = 0, Roland, Alesis, Yamaha, Simmons };
inline constexpr int kBrandCount = 5;
static_assert(static_cast<int>(Brand::Simmons) + 1 == kBrandCount);

enum class Pad : uint8_t {
    Kick = 0, Snare, HiHat, HiHatPedal, Tom1, Tom2, FloorTom, FloorTom2, Crash1, Crash2, Ride, Other
};
inline constexpr int kPadCount = 12;  // Other included
static_assert(static_cast<int>(Pad::Other) + 1 == kPadCount);

std::string_view midi_kind_name(MidiKind kind);
std::string_view lane_name(Lane lane);          // serialised: "YellowCym"
std::string_view lane_display(Lane lane);       // "Yellow cymbal"
std::string_view game_name(Game game);          // serialised: "CloneHero"
std::string_view game_display(Game game);       // "Clone Hero"
std::string_view brand_name(Brand brand);       // serialised: "Roland"
std::string_view brand_display(Brand brand);    // "Roland (TD series)"
std::string_view pad_display(Pad pad);          // "Hi-hat pedal"; "other" for Other

// Serialised names by value, for the file readers and writers.
std::span<const std::string_view> midi_kind_names();
std::span<const std::string_view> lane_names();
std::span<const std::string_view> game_names();
std::span<const std::string_view> brand_names();

std::optional<Lane> lane_from_name(std::string_view name);
std::optional<Game> game_from_name(std::string_view name);
std::optional<Brand> brand_from_name(std::string_view name);

// Lanes of one colour (a yellow cymbal and a yellow tom share yellow). The numbering is fixed:
// orange comes before green, as the pages that group by colour order their rows.
enum class LaneColorFamily : uint8_t { Kick = 0, Red = 1, Yellow = 2, Blue = 3, Orange = 4, Green = 5 };
inline constexpr int kLaneColorFamilyCount = 6;
LaneColorFamily lane_color_family(Lane lane);
std::string_view lane_color_family_name(LaneColorFamily family);  // "Yellow"

// The hi-hat pedal's chick: a note of the kit that no game lane expects.
inline constexpr uint8_t kHiHatPedalNote = 44;

// One row of the drum-note table.
struct DrumNoteInfo {
    std::string_view full_name;
    std::string_view zone;
    Pad pad = Pad::Other;
    std::optional<Lane> default_lane;
};

// The table row of a note; "Unknown note" with pad Other outside the table.
DrumNoteInfo drum_note(uint8_t note);
bool note_in_table(uint8_t note);

// Physical pad a note belongs to: (pad, 0) for table notes, (Other, note) otherwise,
// so that every unknown note counts as a pad of its own.
struct PadKey {
    uint8_t pad = 0;
    uint8_t note = 0;
    friend auto operator<=>(const PadKey&, const PadKey&) = default;
};
PadKey pad_key(uint8_t note);

// "Snare" for 38; "Pad sending note 23" outside the table.
std::string drum_note_name(uint8_t note);

std::optional<Lane> default_lane(uint8_t note);

// Sort key by drum piece: (pad order, note).
inline uint16_t note_piece_key(uint8_t note)
{
    return static_cast<uint16_t>(static_cast<uint16_t>(drum_note(note).pad) << 8 | note);
}

// Stable sort of notes, or of records carrying a note, by drum piece.
void sort_notes_by_piece(std::vector<uint8_t>& notes);

template <typename T, typename NoteOf>
void sort_notes_by_piece(std::vector<T>& items, NoteOf note_of)
{
    std::stable_sort(items.begin(), items.end(), [&](const T& a, const T& b) {
        return note_piece_key(note_of(a)) < note_piece_key(note_of(b));
    });
}

// Inserts a note into a list already in piece order, after any equal notes.
void insert_note_by_piece(std::vector<uint8_t>& notes, uint8_t note);

}  // namespace stickwise

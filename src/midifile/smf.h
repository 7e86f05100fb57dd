// Standard MIDI File reader: the header's timing and every track's events, from a file in memory.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "base/result.h"

namespace stickwise::midifile {

enum class EventKind : uint8_t {
    NoteOff,
    NoteOn,  // velocity 0 is left as it is: the caller decides what it means
    PolyPressure,
    ControlChange,
    ProgramChange,
    ChannelPressure,
    PitchBend,
    TrackName,
    Tempo,
    OtherMeta,
    SysEx,
};

struct Event {
    uint32_t delta_ticks = 0;
    EventKind kind = EventKind::OtherMeta;
    uint8_t channel = 0;  // channel messages
    uint8_t data1 = 0;    // key, controller, program or pressure; pitch bend's low 7 bits
    uint8_t data2 = 0;    // velocity, value; pitch bend's high 7 bits
    uint8_t meta_type = 0;          // OtherMeta
    uint32_t us_per_quarter = 0;    // Tempo
    std::string text;               // TrackName: its bytes as they are
};

struct Track {
    std::vector<Event> events;
};

struct Timing {
    bool time_code = false;          // SMPTE frames instead of quarter notes
    uint16_t ticks_per_quarter = 0;  // metrical timing
    uint8_t frames_per_second = 0;   // time-code timing
    uint8_t ticks_per_frame = 0;     // time-code timing
};

struct File {
    uint16_t format = 0;  // 0, 1 or 2
    Timing timing;
    std::vector<Track> tracks;
};

// Errors begin "invalid midi: " when the bytes are not a MIDI file we know, and "malformed midi: "
// when its structure is broken; both say what is wrong and where. Never reads past `bytes`.
Result<File> parse_file(std::string_view bytes);

}  // namespace stickwise::midifile

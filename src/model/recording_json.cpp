// Reading and writing the recording file.
#include "model/recording_json.h"

#include <array>

#include "json/json_reader.h"
#include "json/json_writer.h"

namespace stickwise {
namespace {

constexpr std::array<std::string_view, 4> kRecordingFields = {"device", "created_unix", "elapsed_ms", "events"};
constexpr std::array<std::string_view, 5> kEventFields = {"t_ms", "kind", "ch", "d1", "d2"};
constexpr std::array<std::string_view, kMidiKindCount> kKindNames = {"NoteOn", "NoteOff", "Cc", "PolyAt", "Other"};

// elapsed_ms (bit 2) alone has a default.
constexpr JsonRecordShape kRecordingShape{"Recording", kRecordingFields, 0b1011, 0b1011};
constexpr JsonRecordShape kEventShape{"MidiEv", kEventFields, 0b11111, 0b11111};

bool read_event(JsonReader& in, MidiEv& ev)
{
    return in.read_record(kEventShape, [&](size_t field) {
        switch (field) {
        case 0: return in.read_f64(ev.t_ms);
        case 1: {
            size_t kind = 0;
            if (!in.read_enum(kKindNames, kind)) return false;
            ev.kind = static_cast<MidiKind>(kind);
            return true;
        }
        case 2: return in.read_u8(ev.ch);
        case 3: return in.read_u8(ev.d1);
        default: return in.read_u8(ev.d2);
        }
    });
}

Result<Recording, JsonError> read_recording(std::string_view input)
{
    JsonReader in(input);
    Recording take;
    const bool ok = in.read_record(kRecordingShape, [&](size_t field) {
        switch (field) {
        case 0: return in.read_string(take.device);
        case 1: return in.read_u64(take.created_unix);
        case 2: return in.read_f64(take.elapsed_ms);
        default:
            take.events.clear();
            return in.read_sequence([&] {
                MidiEv& ev = take.events.emplace_back();
                return read_event(in, ev);
            });
        }
    });
    if (!ok || !in.finish()) return Err{in.error()};
    return take;
}

}  // namespace

Result<Recording, JsonError> read_recording_json(std::string_view bytes) { return read_recording(bytes); }

Result<Recording, JsonError> read_recording_text(std::string_view text) { return read_recording(text); }

void write_recording_json(const Recording& take, std::string& out)
{
    JsonWriter w(out, JsonWriter::Style::Compact);
    w.begin_object();
    w.key("device");
    w.string(take.device);
    w.key("created_unix");
    w.uint(take.created_unix);
    w.key("elapsed_ms");
    w.number(take.elapsed_ms);
    w.key("events");
    w.begin_array();
    for (const MidiEv& ev : take.events) {
        w.begin_object();
        w.key("t_ms");
        w.number(ev.t_ms);
        w.key("kind");
        w.string(midi_kind_name(ev.kind));
        w.key("ch");
        w.uint(ev.ch);
        w.key("d1");
        w.uint(ev.d1);
        w.key("d2");
        w.uint(ev.d2);
        w.end_object();
    }
    w.end_array();
    w.end_object();
}

std::string write_recording_json(const Recording& take)
{
    std::string out;
    write_recording_json(take, out);
    return out;
}

}  // namespace stickwise

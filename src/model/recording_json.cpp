// Reading and writing the recording file.
#include "model/recording_json.h"

#include <array>
#include <cstring>

#include "base/field_count.h"
#include "json/json_reader.h"
#include "json/json_writer.h"

namespace stickwise {
namespace {

// In the order of the records' fields, which the readers' switches and the writer follow.
constexpr auto kRecordingFields = std::to_array<std::string_view>({"device", "created_unix", "elapsed_ms", "events"});
constexpr auto kEventFields = std::to_array<std::string_view>({"t_ms", "kind", "ch", "d1", "d2"});
static_assert(kRecordingFields.size() == field_count<Recording>());
static_assert(kEventFields.size() == field_count<MidiEv>());

// elapsed_ms (bit 2) alone has a default.
constexpr JsonRecordShape kRecordingShape{"Recording", kRecordingFields, 0b1011, 0b1011};
constexpr JsonRecordShape kEventShape{"MidiEv", kEventFields, 0b11111, 0b11111};

// Events as this program writes them: {"t_ms":810.0,"kind":"NoteOn","ch":9,"d1":38,"d2":94}.
bool read_event_as_written(JsonReader& in, MidiEv& ev)
{
    size_t kind = 0;
    if (!(in.read_literal("{\"t_ms\":") && in.read_f64(ev.t_ms) && in.read_literal(",\"kind\":") &&
          in.read_enum(midi_kind_names(), kind) && in.read_literal(",\"ch\":") && in.read_u8(ev.ch) &&
          in.read_literal(",\"d1\":") && in.read_u8(ev.d1) && in.read_literal(",\"d2\":") && in.read_u8(ev.d2) &&
          in.read_literal("}")))
        return false;
    ev.kind = static_cast<MidiKind>(kind);
    return true;
}

bool read_event(JsonReader& in, MidiEv& ev)
{
    // Saved takes are long, so their own layout is read first; any other layout, and every
    // error, goes through the general path from the start of the event (which meets an error
    // at the same byte, so it reports it the same way).
    const JsonReader::Mark start = in.mark();
    if (read_event_as_written(in, ev)) return true;
    in.rewind(start);
    ev = MidiEv{};
    return in.read_record(kEventShape, [&](size_t field) {
        switch (field) {
        case 0: return in.read_f64(ev.t_ms);
        case 1: {
            size_t kind = 0;
            if (!in.read_enum(midi_kind_names(), kind)) return false;
            ev.kind = static_cast<MidiKind>(kind);
            return true;
        }
        case 2: return in.read_u8(ev.ch);
        case 3: return in.read_u8(ev.d1);
        default: return in.read_u8(ev.d2);
        }
    });
}

}  // namespace

Result<Recording, JsonError> read_recording_json(std::string_view input)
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

void write_recording_json(const Recording& take, std::string& out)
{
    static_assert(field_count<Recording>() == 4 && field_count<MidiEv>() == 5, "write every field");
    out += "{\"device\":";
    append_json_string(out, take.device);
    out += ",\"created_unix\":";
    append_json_uint(out, take.created_unix);
    out += ",\"elapsed_ms\":";
    append_json_float(out, take.elapsed_ms);
    out += ",\"events\":[";
    // Takes run to hundreds of thousands of events: each one is put together in a local buffer
    // and appended once.
    char buf[128];
    auto put = [](char* p, std::string_view text) {
        std::memcpy(p, text.data(), text.size());
        return p + text.size();
    };
    auto put_u8 = [](char* p, uint8_t v) {
        if (v >= 100) *p++ = static_cast<char>('0' + v / 100);
        if (v >= 10) *p++ = static_cast<char>('0' + v / 10 % 10);
        *p++ = static_cast<char>('0' + v % 10);
        return p;
    };
    out.reserve(out.size() + take.events.size() * 64 + 2);
    for (size_t i = 0; i < take.events.size(); ++i) {
        const MidiEv& ev = take.events[i];
        char* p = buf;
        if (i > 0) *p++ = ',';
        p = put(p, "{\"t_ms\":");
        p = write_json_float(p, ev.t_ms);
        p = put(p, ",\"kind\":\"");
        p = put(p, midi_kind_names()[static_cast<size_t>(ev.kind)]);
        p = put(p, "\",\"ch\":");
        p = put_u8(p, ev.ch);
        p = put(p, ",\"d1\":");
        p = put_u8(p, ev.d1);
        p = put(p, ",\"d2\":");
        p = put_u8(p, ev.d2);
        *p++ = '}';
        out.append(buf, p);
    }
    out += "]}";
}

std::string write_recording_json(const Recording& take)
{
    std::string out;
    write_recording_json(take, out);
    return out;
}

}  // namespace stickwise

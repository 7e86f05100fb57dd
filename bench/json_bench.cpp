// Reading and writing a 100,000-event recording with our JSON code and, in the same run, with
// simdjson's ondemand reader and RapidJSON (a validating SAX reader that builds the same records,
// and its Writer). The reads run on our compact file and on the same events written with spaces
// after commas and colons, as Python's json.dumps and most editors write them.
#include <array>
#include <cstdio>
#include <map>
#include <random>
#include <string>

#include <benchmark/benchmark.h>
#include <rapidjson/reader.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>
#include <simdjson.h>

#include "model/recording_json.h"
#include "targets.h"

namespace stickwise {
namespace {

// A drummer's take of about half an hour: mostly hits on a kit channel, some note-offs, hi-hat pedal CCs and chokes.
Recording make_take(size_t events)
{
    // The standard fixes the output of mt19937_64 but not that of the distributions, so taking
    // plain remainders gives the same take with every standard library.
    std::mt19937_64 rng(42);
    constexpr uint8_t kNotes[] = {36, 38, 40, 42, 46, 44, 48, 45, 43, 49, 51, 53, 57, 22, 26};
    Recording take;
    // The quotes have to be escaped in JSON, so each reader must also unescape a string correctly
    // to get the same take.
    take.device = "TD-17 (bench) \"kit\"";
    take.created_unix = 1'700'000'000;
    // Times as the capture stamps them: whole microseconds since the take started, in ms.
    uint64_t t_us = 0;
    double t = 0.0;
    for (size_t i = 0; i < events; ++i) {
        // Steps run from 125 to 250,124 microseconds, so times strictly rise and no two events
        // share one.
        t_us += 125 + rng() % 250'000;
        t = static_cast<double>(t_us) / 1000.0;
        MidiEv ev;
        ev.t_ms = t;
        const uint64_t pick = rng() % 20;
        // Out of 20 values, 14 give a NoteOn (70%), 3 a NoteOff, 2 a Cc and 1 a PolyAt.
        ev.kind = pick < 14 ? MidiKind::NoteOn : pick < 17 ? MidiKind::NoteOff : pick < 19 ? MidiKind::Cc : MidiKind::PolyAt;
        ev.ch = 9;
        // Controller 4 is the MIDI foot controller; for the other kinds d1 is a note number.
        ev.d1 = ev.kind == MidiKind::Cc ? 4 : kNotes[rng() % std::size(kNotes)];
        ev.d2 = static_cast<uint8_t>(rng() % 128);
        take.events.push_back(ev);
    }
    take.elapsed_ms = t + 500.0;
    return take;
}

const Recording& bench_take()
{
    // Built on the first call and then kept, so every benchmark and the agreement check in main()
    // work on the very same take.
    static const Recording take = make_take(100'000);
    return take;
}

const std::string& bench_text()
{
    // All readers get text from our own writer, so the check in main() also covers the writer: a
    // value it lost would show up as a different take.
    static const std::string text = write_recording_json(bench_take());
    return text;
}

// The same text with a space after every comma and colon outside strings.
std::string spaced(std::string_view compact)
{
    std::string out;
    // Only a first guess to save regrowth; the string still grows if the spaces need more than a
    // quarter extra.
    out.reserve(compact.size() * 5 / 4);
    bool in_string = false;
    for (size_t i = 0; i < compact.size(); ++i) {
        const char c = compact[i];
        out += c;
        if (in_string) {
            // The escaped character is copied along with its backslash, so the \" in the device
            // name does not end the string. This relies on valid JSON, where a backslash is never
            // the last character.
            if (c == '\\') out += compact[++i];
            else if (c == '"') in_string = false;
        } else if (c == '"') {
            in_string = true;
        } else if (c == ',' || c == ':') {
            out += ' ';
        }
    }
    return out;
}

const std::string& bench_spaced_text()
{
    static const std::string text = spaced(bench_text());
    return text;
}

// Reads the same fields with simdjson's ondemand API, checking types, ranges and required keys.
bool simdjson_read(simdjson::ondemand::parser& parser, const simdjson::padded_string& text, Recording& take)
{
    using namespace simdjson;
    // The caller reuses one Recording for all rounds. Without this reset, events from earlier
    // rounds would pile up and the count check would fail from the second round on.
    take = Recording{};
    ondemand::document doc;
    // get() returns an error code that is zero on success, so a true condition here and below
    // means failure.
    if (parser.iterate(text).get(doc)) return false;
    ondemand::object root;
    if (doc.get_object().get(root)) return false;
    // One bit per required key: 1 device, 2 created_unix, 4 events. elapsed_ms sets none, so a
    // text without it is still accepted and keeps the default.
    unsigned seen = 0;
    // The ondemand API moves forward through the text and parses a value only when asked, so each
    // value has to be read before the loop goes on to the next field. Values of unknown keys are
    // simply passed over.
    for (auto field : root) {
        std::string_view key;
        if (field.unescaped_key().get(key)) return false;
        ondemand::value value = field.value();
        if (key == "device") {
            std::string_view device;
            if (value.get_string().get(device)) return false;
            // The view points into memory owned by the parser, so the name must be copied before
            // the next document is read.
            take.device.assign(device);
            seen |= 1;
        } else if (key == "created_unix") {
            if (value.get_uint64().get(take.created_unix)) return false;
            seen |= 2;
        } else if (key == "elapsed_ms") {
            if (value.get_double().get(take.elapsed_ms)) return false;
        } else if (key == "events") {
            ondemand::array events;
            if (value.get_array().get(events)) return false;
            for (auto element : events) {
                ondemand::object event;
                if (element.get_object().get(event)) return false;
                MidiEv ev;
                // Starts at 0 for each event, with bits 1, 2, 4, 8 and 16 for t_ms, kind, ch, d1
                // and d2. All five add up to 31, which is 0b11111. The order of the keys does not
                // matter.
                unsigned have = 0;
                for (auto f : event) {
                    std::string_view k;
                    if (f.unescaped_key().get(k)) return false;
                    ondemand::value v = f.value();
                    uint64_t byte = 0;
                    if (k == "t_ms") {
                        if (v.get_double().get(ev.t_ms)) return false;
                        have |= 1;
                    } else if (k == "kind") {
                        std::string_view kind;
                        if (v.get_string().get(kind)) return false;
                        const auto names = midi_kind_names();
                        size_t i = 0;
                        while (i < names.size() && names[i] != kind) ++i;
                        if (i == names.size()) return false;
                        // The position in the name list is taken as the enum value, so
                        // midi_kind_names() has to list the names in the order of MidiKind.
                        ev.kind = static_cast<MidiKind>(i);
                        have |= 2;
                    } else if (k == "ch" || k == "d1" || k == "d2") {
                        // Checked before narrowing: 256 would otherwise be stored as 0.
                        if (v.get_uint64().get(byte) || byte > 255) return false;
                        (k == "ch" ? ev.ch : k == "d1" ? ev.d1 : ev.d2) = static_cast<uint8_t>(byte);
                        have |= k == "ch" ? 4 : k == "d1" ? 8 : 16;
                    }
                }
                if (have != 0b11111) return false;
                take.events.push_back(ev);
            }
            seen |= 4;
        }
    }
    return seen == 7;
}

// Builds a Recording from SAX events, checking every type, range, duplicate and missing key.
class RecordingHandler : public rapidjson::BaseReaderHandler<rapidjson::UTF8<>, RecordingHandler> {
public:
    // Filled as the parse goes on, so it is complete only once the parse has succeeded;
    // rapidjson_read() then moves it out.
    Recording take;

    bool Null() { return skipping() ? true : false; }
    bool Bool(bool) { return skipping(); }
    // Signed numbers that are not negative take the same path as unsigned ones; only negative ones
    // need signed_value().
    bool Int(int v) { return v >= 0 ? Uint64(static_cast<uint64_t>(v)) : signed_value(v); }
    bool Int64(int64_t v) { return v >= 0 ? Uint64(static_cast<uint64_t>(v)) : signed_value(static_cast<double>(v)); }
    bool Uint(unsigned v) { return Uint64(v); }
    // Every whole number ends up here, also one meant for a double field: an elapsed_ms written as
    // 500 instead of 500.0 is still valid.
    bool Uint64(uint64_t v)
    {
        if (skipping()) return true;
        switch (state_) {
        case State::Created: take.created_unix = v; return to(State::RecordingKey);
        case State::Elapsed: take.elapsed_ms = static_cast<double>(v); return to(State::RecordingKey);
        case State::EventValue:
            // field_ is the index of the key just read. Whole numbers fit t_ms (0) and the three
            // byte fields (2 to 4); for kind (1), or a byte above 255, the false stops the parse.
            if (field_ == 0) {
                ev_.t_ms = static_cast<double>(v);
            } else if (field_ >= 2 && v <= 255) {
                (field_ == 2 ? ev_.ch : field_ == 3 ? ev_.d1 : ev_.d2) = static_cast<uint8_t>(v);
            } else {
                return false;
            }
            return to(State::EventKey);
        default: return false;
        }
    }
    // Only the two time fields take a fraction, so a channel written as 9.0 is rejected.
    bool Double(double v)
    {
        if (skipping()) return true;
        if (state_ == State::Elapsed) {
            take.elapsed_ms = v;
            return to(State::RecordingKey);
        }
        if (state_ == State::EventValue && field_ == 0) {
            ev_.t_ms = v;
            return to(State::EventKey);
        }
        return false;
    }
    bool String(const char* s, rapidjson::SizeType n, bool)
    {
        if (skipping()) return true;
        // RapidJSON passes the length, and the characters may not outlive this call, so the view
        // is only for comparing and copying.
        const std::string_view text(s, n);
        if (state_ == State::Device) {
            take.device.assign(text);
            return to(State::RecordingKey);
        }
        if (state_ == State::EventValue && field_ == 1) {
            // The index becomes the enum value, so this list must keep the order of MidiKind and
            // match the names midi_kind_name() writes.
            static constexpr std::array<std::string_view, 5> kKinds = {"NoteOn", "NoteOff", "Cc", "PolyAt", "Other"};
            for (size_t i = 0; i < kKinds.size(); ++i) {
                if (kKinds[i] == text) {
                    ev_.kind = static_cast<MidiKind>(i);
                    return to(State::EventKey);
                }
            }
        }
        return false;
    }
    bool Key(const char* s, rapidjson::SizeType n, bool)
    {
        if (skipping()) return true;
        const std::string_view key(s, n);
        if (state_ == State::RecordingKey) {
            static constexpr std::array<std::string_view, 4> kFields = {"device", "created_unix", "elapsed_ms", "events"};
            // Runs parallel to kFields: entry i is the state that waits for the value of key i. A
            // new key needs an entry in both, and its bit in seen_ follows from its position.
            static constexpr State kStates[] = {State::Device, State::Created, State::Elapsed, State::Events};
            for (size_t i = 0; i < kFields.size(); ++i) {
                if (kFields[i] == key) {
                    // A bit that is already set means the key came twice, and the parse stops.
                    // simdjson_read() lets the later value win instead.
                    if (seen_ & (1u << i)) return false;
                    seen_ |= 1u << i;
                    return to(kStates[i]);
                }
            }
            return begin_skip(State::RecordingKey);
        }
        if (state_ == State::EventKey) {
            static constexpr std::array<std::string_view, 5> kFields = {"t_ms", "kind", "ch", "d1", "d2"};
            for (size_t i = 0; i < kFields.size(); ++i) {
                if (kFields[i] == key) {
                    if (ev_seen_ & (1u << i)) return false;
                    ev_seen_ |= 1u << i;
                    // The value callbacks learn from this index which member of the event to fill,
                    // so the order of kFields here is tied to the numbers tested in Uint64(),
                    // Double() and String().
                    field_ = static_cast<int>(i);
                    return to(State::EventValue);
                }
            }
            return begin_skip(State::EventKey);
        }
        return false;
    }
    bool StartObject()
    {
        if (skipping()) return ++skip_depth_, true;
        if (state_ == State::Top) return to(State::RecordingKey);
        if (state_ == State::EventStart) {
            // Both are cleared for each event, so a key missing here cannot be covered by the one
            // before.
            ev_ = MidiEv{};
            ev_seen_ = 0;
            return to(State::EventKey);
        }
        return false;
    }
    bool EndObject(rapidjson::SizeType)
    {
        if (skipping()) return end_skip();
        if (state_ == State::EventKey) {
            // An event is stored only when all five keys were seen. Going back to EventStart then
            // allows either another event or the end of the array.
            if (ev_seen_ != 0b11111) return false;
            take.events.push_back(ev_);
            return to(State::EventStart);
        }
        // Bits 0, 1 and 3 are device, created_unix and events. Bit 2, elapsed_ms, may be missing,
        // as in simdjson_read(): seen_ = 0b1011 passes, 0b0111 fails.
        if (state_ == State::RecordingKey) return (seen_ & 0b1011) == 0b1011 && to(State::Done);
        return false;
    }
    bool StartArray()
    {
        if (skipping()) return ++skip_depth_, true;
        // An array is accepted only as the value of events.
        return state_ == State::Events && to(State::EventStart);
    }
    bool EndArray(rapidjson::SizeType)
    {
        if (skipping()) return end_skip();
        // EventStart is also the state right after the opening bracket, so an empty array is
        // accepted.
        return state_ == State::EventStart && to(State::RecordingKey);
    }

private:
    // Names what the parser may deliver next. A recording moves between RecordingKey and the state
    // of one value; within events the path is EventStart, EventKey, EventValue and back. A
    // callback that does not fit the state returns false, which makes RapidJSON stop with an
    // error.
    enum class State { Top, RecordingKey, Device, Created, Elapsed, Events, EventStart, EventKey, EventValue, Skip, Done };

    // Returns true so that a callback can change state and accept the value in one statement.
    bool to(State s) { state_ = s; return true; }
    bool skipping() const { return state_ == State::Skip; }
    bool begin_skip(State back) { resume_ = back; skip_depth_ = 0; return to(State::Skip); }
    bool end_skip() { return --skip_depth_ == 0 ? to(resume_) : true; }
    bool signed_value(double v)
    {
        if (state_ == State::Elapsed) { take.elapsed_ms = v; return to(State::RecordingKey); }
        if (state_ == State::EventValue && field_ == 0) { ev_.t_ms = v; return to(State::EventKey); }
        return false;  // negative for an unsigned field
    }

    State state_ = State::Top;
    State resume_ = State::Top;
    int skip_depth_ = 0;
    uint32_t seen_ = 0;
    uint32_t ev_seen_ = 0;
    int field_ = 0;
    MidiEv ev_;
};

Recording rapidjson_read(const std::string& text)
{
    RecordingHandler handler;
    rapidjson::Reader reader;
    rapidjson::StringStream in(text.c_str());
    // Without full precision RapidJSON may be off in the last digits of a double, and the
    // comparison with bench_take() in main() needs exact times. The encoding check makes it reject
    // invalid UTF-8, as simdjson does.
    constexpr unsigned kFlags = rapidjson::kParseValidateEncodingFlag | rapidjson::kParseFullPrecisionFlag;
    // A failed parse gives an empty Recording, which callers notice by its event count or by
    // comparing takes.
    if (reader.Parse<kFlags>(in, handler).IsError()) return {};
    return std::move(handler.take);
}

void rapidjson_write(const Recording& take, rapidjson::StringBuffer& buf)
{
    // Drops the text but keeps the memory, so later rounds do not pay for growing the buffer, just
    // as with out.clear() in BM_WriteOurs.
    buf.Clear();
    rapidjson::Writer<rapidjson::StringBuffer> w(buf);
    w.StartObject();
    w.Key("device");
    // Passing the length spares the writer a search for the terminating zero.
    w.String(take.device.data(), static_cast<rapidjson::SizeType>(take.device.size()));
    w.Key("created_unix");
    w.Uint64(take.created_unix);
    w.Key("elapsed_ms");
    w.Double(take.elapsed_ms);
    w.Key("events");
    w.StartArray();
    for (const MidiEv& ev : take.events) {
        w.StartObject();
        w.Key("t_ms");
        w.Double(ev.t_ms);
        w.Key("kind");
        const std::string_view kind = midi_kind_name(ev.kind);
        w.String(kind.data(), static_cast<rapidjson::SizeType>(kind.size()));
        w.Key("ch");
        w.Uint(ev.ch);
        w.Key("d1");
        w.Uint(ev.d1);
        w.Key("d2");
        w.Uint(ev.d2);
        w.EndObject();
    }
    w.EndArray();
    w.EndObject();
}

const std::string& layout_text(int64_t layout) { return layout == 0 ? bench_text() : bench_spaced_text(); }

// Argument 0: our compact layout; 1: the spaced one.
void BM_ReadOurs(benchmark::State& state)
{
    // The text is built, if need be, on this line and so stays outside the timed loop.
    const std::string& text = layout_text(state.range(0));
    for (auto _ : state) {
        auto take = read_recording_json(text);
        if (!take.ok() || take.value().events.size() != 100'000) state.SkipWithError("read failed");
        benchmark::DoNotOptimize(take);
    }
    // Throughput counts the bytes of the layout being read, so the spaced run gets credit for its
    // extra spaces.
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}

void BM_ReadSimdjson(benchmark::State& state)
{
    // simdjson reads in blocks that may run past the end of the text, so it needs padding behind
    // it. The copy is made before the loop and is not timed.
    const simdjson::padded_string text(layout_text(state.range(0)));
    // Kept across rounds, because the parser reuses its internal buffers.
    simdjson::ondemand::parser parser;
    Recording take;
    for (auto _ : state) {
        if (!simdjson_read(parser, text, take) || take.events.size() != 100'000) state.SkipWithError("read failed");
        benchmark::DoNotOptimize(take);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}

void BM_ReadRapidJson(benchmark::State& state)
{
    const std::string& text = layout_text(state.range(0));
    for (auto _ : state) {
        // Handler, reader and take are new in every round, so their allocations are part of the
        // measured time.
        Recording take = rapidjson_read(text);
        if (take.events.size() != 100'000) state.SkipWithError("read failed");
        benchmark::DoNotOptimize(take);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}

void BM_WriteOurs(benchmark::State& state)
{
    const Recording& take = bench_take();
    // Kept outside the loop: clear() leaves the capacity, so in the main only the first round pays
    // for growth.
    std::string out;
    for (auto _ : state) {
        out.clear();
        write_recording_json(take, out);
        benchmark::DoNotOptimize(out.data());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * out.size()));
}

void BM_WriteRapidJson(benchmark::State& state)
{
    const Recording& take = bench_take();
    rapidjson::StringBuffer buf;
    for (auto _ : state) {
        rapidjson_write(take, buf);
        benchmark::DoNotOptimize(buf.GetString());
    }
    // Each writer counts its own output. The two may format a number differently, so their bytes
    // per round need not match.
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * buf.GetSize()));
}

// Repeated, because the ratios should not hang on one disturbed measurement.
BENCHMARK(BM_ReadOurs)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Repetitions(5);
BENCHMARK(BM_ReadSimdjson)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Repetitions(5);
BENCHMARK(BM_ReadRapidJson)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Repetitions(5);
BENCHMARK(BM_WriteOurs)->Unit(benchmark::kMillisecond)->Repetitions(5);
BENCHMARK(BM_WriteRapidJson)->Unit(benchmark::kMillisecond)->Repetitions(5);

}  // namespace
}  // namespace stickwise

int main(int argc, char** argv)
{
    using namespace stickwise;
    // These calls also build the take and both texts before any benchmark runs.
    std::printf("recording text: %zu events, %zu bytes compact, %zu spaced\n", bench_take().events.size(),
                bench_text().size(), bench_spaced_text().size());
    return bench::run_and_check(argc, argv, [](bench::Targets& targets) {
        // The readers must agree before their speeds mean anything.
        simdjson::ondemand::parser parser;
        for (const std::string* text : {&bench_text(), &bench_spaced_text()}) {
            Recording theirs;
            const auto ours = read_recording_json(*text);
            // The order matters: theirs is filled by simdjson_read() and may be compared only
            // after it. Each result is compared with the original take, not just with the others,
            // so a mistake shared by all readers would show too.
            const bool agree = ours.ok() && ours.value() == bench_take() && rapidjson_read(*text) == bench_take() &&
                               simdjson_read(parser, simdjson::padded_string(*text), theirs) &&
                               theirs == bench_take();
            targets.holds(agree, agree ? "same take" : "different takes", "same take",
                          text == &bench_text() ? "readers agree, compact" : "readers agree, spaced");
        }
        // Each layout is compared only with itself, so a gain on compact text cannot hide a loss
        // on spaced text. RapidJSON's reader is measured but has no target.
        targets.as_fast_as("BM_ReadOurs/0", "BM_ReadSimdjson/0", 1.0, "reader vs simdjson, compact");
        targets.as_fast_as("BM_ReadOurs/1", "BM_ReadSimdjson/1", 1.0, "reader vs simdjson, spaced");
        targets.as_fast_as("BM_WriteOurs", "BM_WriteRapidJson", 1.7, "writer vs RapidJSON");
    });
}

// The recording file: compact text, and takes that read back identical.
#include "model/recording_json.h"

#include <cstring>
#include <random>

#include <gtest/gtest.h>

namespace stickwise {
namespace {

// Compares the whole text, so the order of the fields, the missing blanks and the ".0" on whole
// times are all fixed.
TEST(RecordingJson, WritesTheCompactForm)
{
    Recording take;
    take.device = "TD-17 (demo)";
    take.elapsed_ms = 1234.5;
    take.events = {{810.0, MidiKind::NoteOn, 9, 38, 94}, {2670.25, MidiKind::PolyAt, 9, 49, 100}};
    EXPECT_EQ(write_recording_json(take),
              R"j({"device":"TD-17 (demo)","created_unix":0,"elapsed_ms":1234.5,"events":[)j"
              R"j({"t_ms":810.0,"kind":"NoteOn","ch":9,"d1":38,"d2":94},)j"
              R"j({"t_ms":2670.25,"kind":"PolyAt","ch":9,"d1":49,"d2":100}]})j");
}

TEST(RecordingJson, EscapedDeviceNamesReadBackUnchanged)
{
    Recording take;
    take.device = "Kit \"A\" \\ Port\t1 \xc3\xa9";
    const std::string text = write_recording_json(take);
    // The first 36 bytes reach up to the comma after the device name. Quotes, the backslash and
    // the tab are escaped, while the two UTF-8 bytes of the accented letter are written as they
    // are.
    EXPECT_EQ(text.substr(0, 36), R"j({"device":"Kit \"A\" \\ Port\t1 )j" "\xc3\xa9\",");
    auto back = read_recording_json(text);
    ASSERT_TRUE(back.ok()) << back.error().to_text();
    EXPECT_EQ(back.value().device, take.device);
}

TEST(RecordingJson, DemoStyleTextGainsElapsedAndFloatTimes)
{
    // Here the event is an array in field order and elapsed_ms is absent. Both are accepted, but
    // writing the take gives the object form with elapsed_ms as 0.0.
    auto take = read_recording_json(R"j({"device":"TD-17 (demo)","created_unix":0,"events":[[810,"NoteOn",9,38,94]]})j");
    ASSERT_TRUE(take.ok()) << take.error().to_text();
    EXPECT_EQ(take.value().elapsed_ms, 0.0);
    ASSERT_EQ(take.value().events.size(), 1u);
    EXPECT_EQ(take.value().events[0].t_ms, 810.0);
    EXPECT_EQ(write_recording_json(take.value()),
              R"j({"device":"TD-17 (demo)","created_unix":0,"elapsed_ms":0.0,"events":[)j"
              R"j({"t_ms":810.0,"kind":"NoteOn","ch":9,"d1":38,"d2":94}]})j");
}

TEST(RecordingJson, MissingFieldOfAnEventIsPlacedAtItsClosingBrace)
{
    auto take = read_recording_json(
        R"j({"device":"x","created_unix":0,"events":[{"t_ms":1,"kind":"NoteOn","ch":9,"d1":38}]})j");
    ASSERT_FALSE(take.ok());
    // Columns count from 1, and the closing brace of the event is the 82nd character: only there
    // is it certain that d2 will not follow.
    EXPECT_EQ(take.error().to_text(), "missing field `d2` at line 1 column 82");
}

TEST(RecordingJson, WrittenTakesReadBackIdentical)
{
    // A fixed seed makes each run produce the same takes, so a failure can be repeated.
    std::mt19937_64 rng(7);
    for (int round = 0; round < 50; ++round) {
        Recording take;
        take.device = round % 2 ? "Gerät \"7\"" : "";
        take.created_unix = rng();
        // Sixteenths are exact in binary, so this value has no rounding of its own.
        take.elapsed_ms = static_cast<double>(rng() % 10'000'000) / 16.0;
        for (size_t n = rng() % 200; n > 0; --n) {
            MidiEv ev;
            const uint64_t bits = rng();
            // Random bits reach doubles that ordinary numbers would not, such as negative, tiny
            // and huge ones.
            std::memcpy(&ev.t_ms, &bits, sizeof ev.t_ms);
            // JSON has no number for infinity or NaN, and NaN would not equal itself in the
            // comparison below. About half of the finite values are also replaced by times with up
            // to three decimals.
            if (!std::isfinite(ev.t_ms) || rng() % 2) ev.t_ms = static_cast<double>(rng() % 1'000'000) / 1000.0;
            ev.kind = static_cast<MidiKind>(rng() % kMidiKindCount);
            ev.ch = static_cast<uint8_t>(rng());
            ev.d1 = static_cast<uint8_t>(rng());
            ev.d2 = static_cast<uint8_t>(rng());
            take.events.push_back(ev);
        }
        const std::string text = write_recording_json(take);
        auto back = read_recording_json(text);
        ASSERT_TRUE(back.ok()) << back.error().to_text();
        EXPECT_EQ(back.value(), take);
        // Writing the take that was read must give the same text again, byte for byte.
        EXPECT_EQ(write_recording_json(back.value()), text);
    }
}

}  // namespace
}  // namespace stickwise

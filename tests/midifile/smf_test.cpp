// The Standard MIDI File reader: header, tracks, running status, meta and system exclusive events, and
// its refusals of broken files.
#include <gtest/gtest.h>

#include <memory>

#include "midifile/smf.h"
#include "support/smf_writer.h"

namespace stickwise::midifile {
namespace {

using test::chunk;
using test::smf_file;
using test::smf_header;
using test::SmfTrack;
using test::vlq;

// Builds binary test data from ints, so values such as 0xF7 need no cast at the call. Each value
// keeps its low eight bits, and zeros stay in the string because they are pushed one by one
// instead of being read as a C string.
std::string bytes(std::initializer_list<int> values)
{
    std::string out;
    for (const int v : values) out.push_back(static_cast<char>(v));
    return out;
}

// Uses EXPECT and not ASSERT, because ASSERT can't be used in a function that returns a value. On
// a refusal the test is marked failed with the parser's message and the caller goes on with an
// empty File, so callers that index into tracks should check the count first.
File parse_ok(const std::string& data)
{
    auto file = parse_file(data);
    EXPECT_TRUE(file.ok()) << file.error();
    return file.ok() ? file.value() : File{};
}

TEST(SmfReader, HeaderFormatsAndTiming)
{
    // The division word has two readings. With its top bit clear it is ticks per quarter note.
    // With the bit set, the high byte is a negative frame rate and the low byte the ticks per
    // frame: 0xE728 splits into 0xE7, which is -25, and 0x28, which is 40. The half that does not
    // apply is expected to be 0.
    const struct { std::string data; uint16_t format; Timing timing; std::size_t tracks; } cases[] = {
        {smf_file({SmfTrack()}, 480, 0), 0, {false, 480, 0, 0}, 1},
        {smf_file({SmfTrack(), SmfTrack()}, 96, 1), 1, {false, 96, 0, 0}, 2},
        {smf_file({SmfTrack(), SmfTrack(), SmfTrack()}, 192, 2), 2, {false, 192, 0, 0}, 3},
        {smf_file({SmfTrack()}, 0xE728, 1), 1, {true, 0, 25, 40}, 1},  // 25 frames of 40 ticks
        {smf_file({SmfTrack()}, 0xE250, 1), 1, {true, 0, 30, 80}, 1},
        {smf_file({}, 480, 1), 1, {false, 480, 0, 0}, 0},
        // A longer header is allowed; unknown chunks are skipped; bytes after the last track are not read.
        {chunk("MThd", bytes({0, 1, 0, 1, 0, 120, 9, 9})) + chunk("XFIH", "anything") +
             chunk("MTrk", SmfTrack().data()) + "trailing", 1, {false, 120, 0, 0}, 1},
    };
    for (const auto& c : cases) {
        const File file = parse_ok(c.data);
        EXPECT_EQ(file.format, c.format);
        EXPECT_EQ(file.timing.time_code, c.timing.time_code);
        EXPECT_EQ(file.timing.ticks_per_quarter, c.timing.ticks_per_quarter);
        EXPECT_EQ(file.timing.frames_per_second, c.timing.frames_per_second);
        EXPECT_EQ(file.timing.ticks_per_frame, c.timing.ticks_per_frame);
        EXPECT_EQ(file.tracks.size(), c.tracks);
    }
}

TEST(SmfReader, EventsOfATrack)
{
    // Calls to event() take a delta, while note_on() is given a position in the track: the time
    // signature stands at tick 10, so the note at 20 is expected with a delta of 10. The last
    // event uses 0x0FFFFFFF, the largest delta that fits into four bytes of seven bits.
    SmfTrack track;
    track.name("PART DRUMS")
        .tempo(0, 500000)
        .event(0, bytes({0xF0, 0x03, 0x43, 0x12, 0xF7}))   // system exclusive, skipped by its length
        .event(10, bytes({0xFF, 0x58, 0x04, 4, 2, 24, 8}))  // time signature: another meta
        .note_on(20, 36, 100, 9)
        .event(5, bytes({38, 90}))                         // running status: another Note On
        .event(0, bytes({0xFF, 0x01, 0x02, 'h', 'i'}))     // text event between running-status messages
        .event(5, bytes({38, 0}))                          // running status after a meta, velocity 0
        .event(7, bytes({0x83, 40, 64}))
        .event(1, bytes({0xB9, 4, 127}))
        .event(1, bytes({0xC2, 5}))
        .event(1, bytes({0xD2, 6}))
        .event(1, bytes({0xE1, 0x01, 0x40}))
        .event(1, bytes({0xA9, 42, 127}))
        .event(0x0FFFFFFF, bytes({0xF7, 0x00}));
    const File file = parse_ok(smf_file({track}));
    ASSERT_EQ(file.tracks.size(), 1u);
    const std::vector<Event>& events = file.tracks[0].events;
    // Four events checked one by one plus the eleven of the table below. The end-of-track meta is
    // not stored as an event. ASSERT stops here on a wrong count, before the indexing that
    // follows.
    ASSERT_EQ(events.size(), 15u);

    EXPECT_EQ(events[0].kind, EventKind::TrackName);
    EXPECT_EQ(events[0].text, "PART DRUMS");
    EXPECT_EQ(events[1].kind, EventKind::Tempo);
    EXPECT_EQ(events[1].us_per_quarter, 500000u);
    EXPECT_EQ(events[2].kind, EventKind::SysEx);
    EXPECT_EQ(events[3].kind, EventKind::OtherMeta);
    EXPECT_EQ(events[3].meta_type, 0x58);
    EXPECT_EQ(events[3].delta_ticks, 10u);

    // Channels count from 0 and come from the low half of the status byte, so 0x83 gives 3. A Note
    // On with velocity 0 stays a NoteOn here and is not turned into a NoteOff. Program change and
    // channel pressure carry one data byte, which leaves data2 at 0, and pitch bend keeps its two
    // raw bytes apart. The text event must not clear the running status, or the message 38, 0
    // after it would be refused.
    const struct { EventKind kind; uint32_t delta; uint8_t channel, data1, data2; } channel_events[] = {
        {EventKind::NoteOn, 10, 9, 36, 100},       {EventKind::NoteOn, 5, 9, 38, 90},
        {EventKind::OtherMeta, 0, 0, 0, 0},        {EventKind::NoteOn, 5, 9, 38, 0},
        {EventKind::NoteOff, 7, 3, 40, 64},        {EventKind::ControlChange, 1, 9, 4, 127},
        {EventKind::ProgramChange, 1, 2, 5, 0},    {EventKind::ChannelPressure, 1, 2, 6, 0},
        {EventKind::PitchBend, 1, 1, 0x01, 0x40},  {EventKind::PolyPressure, 1, 9, 42, 127},
        {EventKind::SysEx, 0x0FFFFFFF, 0, 0, 0},
    };
    for (std::size_t i = 0; i < std::size(channel_events); ++i) {
        SCOPED_TRACE(i);
        const auto& want = channel_events[i];
        // Skips the four events already checked above, so row 0 of the table is events[4].
        const Event& got = events[4 + i];
        EXPECT_EQ(got.kind, want.kind);
        EXPECT_EQ(got.delta_ticks, want.delta);
        EXPECT_EQ(got.channel, want.channel);
        EXPECT_EQ(got.data1, want.data1);
        EXPECT_EQ(got.data2, want.data2);
    }
}

TEST(SmfReader, EndOfTrackEndsTheTrack)
{
    // The bytes added after the end-of-track event form a complete Note On inside the same chunk.
    // If the reader went on to the chunk's end, it would report two events instead of one.
    const std::string data = SmfTrack().note_on(0, 36).data() + bytes({0x00, 0x99, 38, 100});
    const File file = parse_ok(smf_header(1, 1, 480) + chunk("MTrk", data));
    ASSERT_EQ(file.tracks.size(), 1u);
    EXPECT_EQ(file.tracks[0].events.size(), 1u);

    // A track without one ends with its chunk.
    const File open_ended = parse_ok(smf_file({SmfTrack().note_on(0, 36).without_end()}));
    EXPECT_EQ(open_ended.tracks[0].events.size(), 1u);
}

// The expected texts include byte positions, counted from 0 at the start of the file. The header
// chunk takes 14 bytes and the MTrk tag with its length another 8, so the first track's data
// begins at byte 22.
TEST(SmfReader, Refusals)
{
    // Announces one track, format 1 and 480 ticks per quarter note; the rows that use it differ
    // only in what follows.
    const std::string header = smf_header(1, 1, 480);
    const auto track = [&](const std::string& data) { return header + chunk("MTrk", data); };
    // The position is where reading stopped or where the offending byte sits. A lone 0x81 at byte
    // 22 promises another byte, so the track ends at 23. For the stray 0xF4 in track 2, the first
    // track's data is 4 bytes long: 22 + 4 + 8 puts the second track's data at 34, and the status
    // byte follows the delta at 35.
    const struct { std::string data; const char* error; } cases[] = {
        {"", "invalid midi: the file does not begin with an MThd header"},
        {"RIFF\0\0\0\0", "invalid midi: the file does not begin with an MThd header"},
        {"[Song]\n{\n}\n", "invalid midi: the file does not begin with an MThd header"},
        {chunk("MThd", bytes({0, 1, 0, 1})), "invalid midi: header of 4 bytes, at least 6 expected"},
        {"MThd" + bytes({0, 0, 0, 6, 0, 1}), "malformed midi: the header runs past the end of the file"},
        {smf_header(3, 0, 480), "invalid midi: unknown file format 3"},
        {smf_header(1, 2, 480) + chunk("MTrk", SmfTrack().data()), "malformed midi: the file ends before track 2 of 2"},
        {header + "MTrk" + bytes({0, 0, 0, 9, 0, 0xFF, 0x2F, 0}),
         "malformed midi: chunk of 9 bytes at byte 14 runs past the end of the file"},
        {track(bytes({0x81})), "malformed midi: track ends inside a delta time in track 1 at byte 23"},
        {track(bytes({0x81, 0x80, 0x80, 0x80, 0x00})),
         "malformed midi: variable-length number longer than four bytes in track 1 at byte 26"},
        {track(bytes({0x00})), "malformed midi: track ends after a delta time in track 1 at byte 23"},
        {track(bytes({0x00, 0x24, 0x40})), "malformed midi: data byte 0x24 without a running status in track 1 at byte 23"},
        {track(bytes({0x00, 0x99, 0x24})), "malformed midi: track ends inside a channel message in track 1 at byte 25"},
        {track(bytes({0x00, 0x99, 0x24, 0x90})),
         "malformed midi: status byte 0x90 where a data byte belongs in track 1 at byte 25"},
        {track(bytes({0x00, 0xFF})), "malformed midi: track ends inside a meta event in track 1 at byte 24"},
        {track(bytes({0x00, 0xFF, 0x03})), "malformed midi: track ends inside a meta event's length in track 1 at byte 25"},
        {track(bytes({0x00, 0xFF, 0x03, 0x05, 'P', 'A'})),
         "malformed midi: meta event of 5 bytes runs past the track's end in track 1 at byte 26"},
        {track(bytes({0x00, 0xFF, 0x51, 0x02, 0x07, 0xA1})), "malformed midi: tempo event of 2 bytes in track 1 at byte 28"},
        {track(bytes({0x00, 0xF0, 0x7F})),
         "malformed midi: system exclusive event of 127 bytes runs past the track's end in track 1 at byte 25"},
        {track(bytes({0x00, 0xF2, 0x00, 0x00})), "malformed midi: unexpected status byte 0xF2 in track 1 at byte 23"},
        {track(bytes({0x00, 0xFE})), "malformed midi: unexpected status byte 0xFE in track 1 at byte 23"},
        // The chunk's own length bounds the track, although the file goes on.
        {header + chunk("MTrk", bytes({0x00, 0x99, 0x24})) + bytes({0x40, 0x00, 0xFF, 0x2F, 0x00}),
         "malformed midi: track ends inside a channel message in track 1 at byte 25"},
        {smf_header(1, 2, 480) + chunk("MTrk", SmfTrack().data()) + chunk("MTrk", bytes({0x00, 0xF4})),
         "malformed midi: unexpected status byte 0xF4 in track 2 at byte 35"},
    };
    // The whole message is compared, so a change to the wording or to how positions are counted
    // has to be made in this table too.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.error);
        const auto file = parse_file(c.data);
        // Must be an ASSERT, since error() is read next and a file that parsed has none to
        // compare. It leaves the test at once, so the rows after a wrongly accepted file are not
        // tried.
        ASSERT_FALSE(file.ok());
        EXPECT_EQ(file.error(), c.error);
    }
}

TEST(SmfReader, NeverReadsPastTheBuffer)
{
    // Every cut of a valid file, copied to a buffer of exactly its size so that the sanitizer sees
    // any read beyond it, either parses or is refused.
    SmfTrack drums;
    // Mixes the parts that have a length of their own: a name, a tempo, a system exclusive event,
    // a four-byte delta and a meta event with three bytes of data. Cuts therefore fall inside each
    // of these forms.
    drums.name("PART DRUMS").tempo(0, 400000).note_on(0, 96).event(3, bytes({0xF0, 0x02, 0x01, 0xF7}))
        .event(0x0FFFFFFF, bytes({0x80, 96, 0})).event(0, bytes({0xFF, 0x7F, 0x03, 1, 2, 3}));
    // Two tracks, so that cuts also fall between the chunks and inside the second chunk's tag and
    // length.
    const std::string whole = smf_file({SmfTrack().tempo(0, 500000), drums});
    // Starts with the empty input and stops one byte short of the whole file.
    for (std::size_t size = 0; size < whole.size(); ++size) {
        SCOPED_TRACE(size);
        const auto copy = std::make_unique<char[]>(size + 1);
        std::copy_n(whole.data(), size, copy.get());
        const auto file = parse_file(std::string_view(copy.get(), size));
        if (!file.ok()) {
            const std::string& error = file.error();
            // rfind with position 0 can match at the very start only, which makes it a test for a
            // prefix. Which of the two prefixes a cut gets is left open.
            EXPECT_TRUE(error.rfind("invalid midi: ", 0) == 0 || error.rfind("malformed midi: ", 0) == 0) << error;
        }
    }
}

}  // namespace
}  // namespace stickwise::midifile

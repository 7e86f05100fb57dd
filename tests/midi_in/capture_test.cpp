// The input callback, its clock and the live queue, with synthetic timestamps and instants.
#include "midi_in/capture.h"

#include <gtest/gtest.h>

#include <chrono>
#include <vector>

namespace stickwise {
namespace {

using std::chrono::microseconds;
using std::chrono::milliseconds;

// An hour past the clock's epoch, which leaves room for instants slightly before it.
const SteadyTime kT0 = SteadyTime{} + std::chrono::hours(1);

// Records what the callback forwards.
class RecordingOutput final : public MidiOutput {
public:
    explicit RecordingOutput(std::vector<std::vector<uint8_t>>& sent) : sent_(sent) {}
    // The span only views the caller's bytes, so they are copied to outlive the call.
    void send(std::span<const uint8_t> message) override { sent_.emplace_back(message.begin(), message.end()); }

private:
    // Refers to a vector owned by the test, which has to outlive this output. Declaring that
    // vector before the CaptureShared holding the output ensures it.
    std::vector<std::vector<uint8_t>>& sent_;
};

// timestamp_us is the MIDI service's own clock in microseconds, while arrival is an instant of the
// steady clock. The two are passed separately so that tests can make them disagree.
void feed(CaptureShared& shared, uint64_t timestamp_us, std::vector<uint8_t> bytes, SteadyTime arrival)
{
    midi_input_callback(timestamp_us, bytes, shared, arrival);
}

TEST(DecodeMidiMessage, ClassifiesChannelMessages)
{
    // The high half of the status byte selects the kind and the low half is the channel, so 0x99
    // is a note on channel 9. Data bytes that are not present read as 0.
    const struct {
        std::vector<uint8_t> bytes;
        MidiKind kind;
        uint8_t ch, d1, d2;
    } cases[] = {
        {{0x99, 38, 100}, MidiKind::NoteOn, 9, 38, 100},
        {{0x99, 38, 0}, MidiKind::NoteOff, 9, 38, 0},  // velocity 0 is a release
        {{0x80, 36, 64}, MidiKind::NoteOff, 0, 36, 64},
        {{0xA9, 49, 127}, MidiKind::PolyAt, 9, 49, 127},
        {{0xBF, 4, 90}, MidiKind::Cc, 15, 4, 90},
        {{0xC5, 0x10}, MidiKind::Other, 5, 16, 0},
        {{0xD2, 7}, MidiKind::Other, 2, 7, 0},
        {{0xE0, 1, 64}, MidiKind::Other, 0, 1, 64},
        {{0x90}, MidiKind::NoteOff, 0, 0, 0},  // a status byte alone has no velocity
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.bytes[0]);
        const auto ev = decode_midi_message(12.5, c.bytes);
        ASSERT_TRUE(ev.has_value());
        EXPECT_EQ(*ev, (MidiEv{12.5, c.kind, c.ch, c.d1, c.d2}));
    }
}

TEST(DecodeMidiMessage, DropsWhatIsNoChannelMessage)
{
    // These are an empty message, a data byte with no status byte before it, and system messages,
    // whose status of 0xF0 or above carries no channel.
    const std::vector<std::vector<uint8_t>> cases = {{}, {0x40, 0x10}, {0xF0, 1, 0xF7}, {0xFA}, {0xFC}, {0xF2, 0, 0}};
    for (const auto& bytes : cases) {
        EXPECT_FALSE(decode_midi_message(0.0, bytes).has_value());
    }
}

TEST(MidiInputCallback, ForwardsEveryMessageToThruButRecordsOnlyChannelMessages)
{
    std::vector<std::vector<uint8_t>> sent;
    CaptureShared shared;
    shared.thru.value = std::make_unique<RecordingOutput>(sent);
    start_capture(shared, kT0);

    feed(shared, 0, {0xFA}, kT0 + milliseconds(1));
    feed(shared, 1000, {0x99, 36, 90}, kT0 + milliseconds(2));
    feed(shared, 2000, {0xFC}, kT0 + milliseconds(3));
    feed(shared, 3000, {0x40}, kT0 + milliseconds(4));

    EXPECT_EQ(sent, (std::vector<std::vector<uint8_t>>{{0xFA}, {0x99, 36, 90}, {0xFC}, {0x40}}));
    const auto take = take_captured_events(shared);
    ASSERT_EQ(take.size(), 1u);
    EXPECT_EQ(take[0], (MidiEv{2.0, MidiKind::NoteOn, 9, 36, 90}));  // FA anchored the clock at 1 ms
    // The live queue leaves out the same messages as the take.
    EXPECT_EQ(take_live_events(shared).size(), 1u);
}

TEST(MidiInputCallback, TimesFollowTheServiceClockFromTheFirstArrival)
{
    CaptureShared shared;
    // With no take started, the event still reaches the live queue, with time 0.
    feed(shared, 5'000'000, {0x99, 38, 80}, kT0);  // before any take
    start_capture(shared, kT0 + milliseconds(10));
    // The first message of a take ties its timestamp to its arrival after the start, here 12.345
    // ms. Later times add the timestamp difference: 7'250'000 is 250 ms past the anchor and gives
    // 262.345.
    const SteadyTime first = kT0 + milliseconds(10) + microseconds(12'345);
    feed(shared, 7'000'000, {0x99, 38, 81}, first);
    // The later arrival instants do not matter: the service's timestamps do.
    feed(shared, 7'250'000, {0x99, 38, 82}, first);
    feed(shared, 6'000'000, {0x99, 38, 83}, first + milliseconds(900));  // stepped backwards
    feed(shared, 7'250'001, {0x89, 38, 0}, first);

    const auto live = take_live_events(shared);
    ASSERT_EQ(live.size(), 5u);
    EXPECT_EQ(live[0].t_ms, 0.0);
    EXPECT_EQ(live[0].arrival, kT0);

    const auto take = take_captured_events(shared);
    ASSERT_EQ(take.size(), 4u);
    EXPECT_DOUBLE_EQ(take[0].t_ms, 12.345);
    EXPECT_EQ(take[0].d2, 81);
    // The take comes back ordered by time, so the event that stepped back moves ahead of the one
    // with velocity 82, which arrived before it.
    EXPECT_EQ(take[1].d2, 83);  // clamped to the anchor, after the anchor in arrival order
    EXPECT_DOUBLE_EQ(take[1].t_ms, 12.345);
    EXPECT_DOUBLE_EQ(take[2].t_ms, 262.345);
    EXPECT_DOUBLE_EQ(take[3].t_ms, 262.346);
    // The live queue keeps arrival order.
    EXPECT_EQ(live[2].t_ms, take[2].t_ms);
    EXPECT_EQ(live[3].t_ms, take[1].t_ms);
}

TEST(MidiInputCallback, FirstArrivalBeforeTheStartCountsAsZero)
{
    CaptureShared shared;
    start_capture(shared, kT0);
    // Arriving 3 ms before the start would give a time of -3, so the anchor is held at 0. The next
    // message, 1000 microseconds later on the service clock, then lands at 1.0.
    feed(shared, 100, {0x99, 36, 1}, kT0 - milliseconds(3));
    feed(shared, 1100, {0x99, 36, 2}, kT0);
    const auto take = take_captured_events(shared);
    ASSERT_EQ(take.size(), 2u);
    EXPECT_EQ(take[0].t_ms, 0.0);
    EXPECT_EQ(take[1].t_ms, 1.0);
}

TEST(MidiInputCallback, StoppedTakeKeepsTheClockAndQueuesOnly)
{
    CaptureShared shared;
    start_capture(shared, kT0);
    feed(shared, 0, {0x99, 36, 1}, kT0 + milliseconds(5));
    EXPECT_EQ(take_captured_events(shared).size(), 1u);
    // Taking the events ended the recording but kept the anchor: 5 ms plus 20'000 microseconds
    // gives the 25.0 checked below.
    feed(shared, 20'000, {0x99, 36, 2}, kT0 + milliseconds(25));
    EXPECT_TRUE(take_captured_events(shared).empty());
    const auto live = take_live_events(shared);
    ASSERT_EQ(live.size(), 2u);
    EXPECT_EQ(live[1].t_ms, 25.0);

    // A new take re-anchors.
    start_capture(shared, kT0 + milliseconds(100));
    // The time comes from the arrival, 1 ms after the new start. With the old anchor it would have
    // been 95.
    feed(shared, 90'000, {0x99, 36, 3}, kT0 + milliseconds(101));
    const auto take = take_captured_events(shared);
    ASSERT_EQ(take.size(), 1u);
    EXPECT_EQ(take[0].t_ms, 1.0);
}

TEST(MidiInputCallback, RecordsAllSixteenChannels)
{
    CaptureShared shared;
    start_capture(shared, kT0);
    // Timestamps 1 ms apart keep the channels in order in the take, although the arrivals are
    // equal.
    for (uint8_t ch = 0; ch < 16; ++ch) feed(shared, ch * 1000u, {uint8_t(0x90 | ch), 36, 100}, kT0);
    const auto take = take_captured_events(shared);
    ASSERT_EQ(take.size(), 16u);
    for (uint8_t ch = 0; ch < 16; ++ch) EXPECT_EQ(take[ch].ch, ch);
}

TEST(LiveQueue, KeepsTheNewest400OldestFirstAndDrainsOnce)
{
    CaptureShared shared;
    // One event more than the queue holds: the one at 0 microseconds is dropped, so the front is
    // at 1 and the back at 400. No take is needed for the queue to fill.
    for (int i = 0; i < 401; ++i) feed(shared, 0, {0xB0, 1, uint8_t(i % 128)}, kT0 + microseconds(i));
    const auto live = take_live_events(shared);
    ASSERT_EQ(live.size(), kLiveQueueCapacity);
    EXPECT_EQ(live.front().arrival, kT0 + microseconds(1));
    EXPECT_EQ(live.back().arrival, kT0 + microseconds(400));
    EXPECT_TRUE(take_live_events(shared).empty());

    feed(shared, 0, {0xB0, 1, 2}, kT0);
    EXPECT_EQ(take_live_events(shared).size(), 1u);
}

TEST(TakeCapturedEvents, ReturnsTheTakeThenNothing)
{
    CaptureShared shared;
    start_capture(shared, kT0);
    feed(shared, 0, {0x99, 36, 1}, kT0);
    EXPECT_EQ(take_captured_events(shared).size(), 1u);
    EXPECT_TRUE(take_captured_events(shared).empty());
    // Taking the events also clears the recording flag, which is why the second call finds
    // nothing.
    EXPECT_FALSE(shared.recording.load());
}

TEST(TakeCapturedEvents, LateAppendIsDiscardedByTheNextStart)
{
    CaptureShared shared;
    start_capture(shared, kT0);
    (void)take_captured_events(shared);
    // As if the callback had read the flag just before the take was stopped.
    shared.take.value.push_back(MidiEv{1.0, MidiKind::NoteOn, 0, 36, 1});
    // Starting has to empty the log; otherwise the stray note 36 would lead the new take.
    start_capture(shared, kT0);
    feed(shared, 0, {0x99, 38, 2}, kT0);
    const auto take = take_captured_events(shared);
    ASSERT_EQ(take.size(), 1u);
    EXPECT_EQ(take[0].d1, 38);
}

// The callback allocates only when the take outgrows its log: the log of a stopped take comes back,
// chunks and all, for the next take.
TEST(TakeCapturedEvents, ANextTakeAsLongAsAnEarlierOneReusesItsChunks)
{
    CaptureShared shared;
    // One event past two full chunks, so a take needs a third.
    const std::size_t n = 2 * EventLog::kChunkEvents + 1;
    // The velocity marks which take an event belongs to, so leftovers from an earlier take would
    // show.
    const auto record = [&](uint8_t velocity) {
        start_capture(shared, kT0);
        for (std::size_t i = 0; i < n; ++i) feed(shared, i * 1000, {0x99, 38, velocity}, kT0);
        return take_captured_events(shared);
    };
    const auto first = record(1);
    // The chunks may sit in either log, so only the sum of both capacities tells whether anything
    // was allocated.
    const std::size_t capacity = shared.spare_take.capacity() + shared.take.value.capacity();
    for (uint8_t velocity : {2, 3, 4}) {
        SCOPED_TRACE(int(velocity));
        // This start is only for looking at the log before any event arrives. It already has room
        // for n events, so the callback need not allocate. record then starts the take again.
        start_capture(shared, kT0);
        EXPECT_GE(shared.take.value.capacity(), n);
        const auto take = record(velocity);
        ASSERT_EQ(take.size(), n);
        EXPECT_EQ(take.back().d2, velocity);
        EXPECT_EQ(shared.spare_take.capacity() + shared.take.value.capacity(), capacity);
    }
    // The first result is still complete after its log was reused, so it does not depend on the
    // log's storage.
    EXPECT_EQ(first.size(), n);
}

TEST(EventLog, KeepsOrderAcrossChunksAndReusesThemAfterClear)
{
    EventLog log;
    // Crosses two chunk boundaries and ends in a partly filled chunk.
    const std::size_t n = 2 * EventLog::kChunkEvents + 5;
    for (std::size_t i = 0; i < n; ++i) log.push_back(MidiEv{double(i), MidiKind::NoteOn, 0, uint8_t(i % 128), 1});
    auto events = log.to_vector();
    ASSERT_EQ(events.size(), n);
    // ASSERT stops at the first wrong event instead of reporting each one after it.
    for (std::size_t i = 0; i < n; ++i) ASSERT_EQ(events[i].t_ms, double(i));

    log.clear();
    EXPECT_TRUE(log.to_vector().empty());
    // After clear, writing begins again at the front; only the time is given and the other members
    // take their defaults.
    log.push_back(MidiEv{7.0});
    events = log.to_vector();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].t_ms, 7.0);
}

}  // namespace
}  // namespace stickwise

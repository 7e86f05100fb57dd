// Frame counting, frame times in microseconds and the input filter of the JACK path.
#include "midi_in/jack_frames.h"

#include <gtest/gtest.h>

#include <vector>

#include "midi_in/delta_clock.h"

namespace stickwise {
namespace {

TEST(FrameCounter, CountsOnAcrossThe32BitWrap)
{
    FrameCounter counter;
    EXPECT_EQ(counter.extend(0xFFFF'FC00u), 0u);
    EXPECT_EQ(counter.extend(0xFFFF'FFFFu), 0x3FFu);
    EXPECT_EQ(counter.extend(0x0000'0400u), 0x800u);
}

TEST(FramesToUs, IsExactToTheMicrosecond)
{
    EXPECT_EQ(frames_to_us(96, 48000), 2000u);
    EXPECT_EQ(frames_to_us(1, 48000), 20u);  // 20.83 rounds down
    EXPECT_EQ(frames_to_us(44100, 44100), 1'000'000u);
    // A year of frames at 192 kHz would overflow frames * 10^6.
    EXPECT_EQ(frames_to_us(192000ull * 86400 * 365, 192000), 86400ull * 365 * 1'000'000);
}

TEST(InputFilter, DropsSysexTimeCodeClockAndSensingOnly)
{
    const struct {
        std::vector<uint8_t> bytes;
        bool dropped;
    } cases[] = {
        {{0xF0, 0x41, 0xF7}, true}, {{0xF1, 0x10}, true}, {{0xF8}, true}, {{0xFE}, true},
        {{0xFA}, false},            {{0xFC}, false},      {{0xFB}, false}, {{0xFF}, false},
        {{0x99, 38, 100}, false},   {{}, false},
    };
    for (const auto& c : cases) EXPECT_EQ(input_filter_drops(c.bytes), c.dropped);
}

TEST(DeltaClock, SumsDeltasWithoutAccumulatingRounding)
{
    DeltaClock clock;
    EXPECT_EQ(clock.advance(0.0), 0u);
    uint64_t us = 0;
    for (int i = 0; i < 3000; ++i) us = clock.advance(0.0000004);  // 0.4 us: rounding each step would give 0
    EXPECT_EQ(us, 1200u);
    EXPECT_EQ(clock.advance(-1.0), 1200u);
}

}  // namespace
}  // namespace stickwise

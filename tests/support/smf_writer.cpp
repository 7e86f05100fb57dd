// A tiny Standard MIDI File writer for tests.
#include "support/smf_writer.h"

#include <cassert>

namespace stickwise::test {
namespace {

// Most significant byte first, as the format stores its numbers. Only the low `bytes` bytes are
// kept: be(480, 2) gives 01 E0.
std::string be(uint32_t value, int bytes)
{
    std::string out;
    for (int i = bytes - 1; i >= 0; --i) out.push_back(static_cast<char>(value >> (8 * i) & 0xFF));
    return out;
}

}  // namespace

std::string vlq(uint32_t value)
{
    assert(value < (1u << 28));
    // The low seven bits become the last byte, its top bit clear to end the number. The loop puts
    // the higher groups in front with the top bit set: 480 becomes 83 60, and 0 stays a single 00.
    std::string out(1, static_cast<char>(value & 0x7F));
    while (value >>= 7) out.insert(out.begin(), static_cast<char>(0x80 | (value & 0x7F)));
    return out;
}

SmfTrack& SmfTrack::at(uint64_t tick, std::string_view bytes)
{
    // Ticks are unsigned, so an earlier tick would wrap round to a huge delta instead of going
    // negative.
    assert(tick >= tick_);
    return event(static_cast<uint32_t>(tick - tick_), bytes);
}

SmfTrack& SmfTrack::event(uint32_t delta, std::string_view bytes)
{
    events_ += vlq(delta);
    events_ += bytes;
    // Moved here for raw and named events alike, so the two can be mixed on one track.
    tick_ += delta;
    return *this;
}

SmfTrack& SmfTrack::name(std::string_view text, uint64_t tick)
{
    return at(tick, std::string("\xFF\x03", 2) + vlq(static_cast<uint32_t>(text.size())) + std::string(text));
}

SmfTrack& SmfTrack::tempo(uint64_t tick, uint32_t us_per_quarter)
{
    return at(tick, std::string("\xFF\x51\x03", 3) + be(us_per_quarter, 3));
}

SmfTrack& SmfTrack::note_on(uint64_t tick, uint8_t key, uint8_t velocity, uint8_t channel)
{
    // The channel shares a byte with the status, so it must be 0 to 15; channel 9 gives 0x99.
    const char bytes[] = {static_cast<char>(0x90 | channel), static_cast<char>(key), static_cast<char>(velocity)};
    return at(tick, std::string_view(bytes, 3));
}

SmfTrack& SmfTrack::note_off(uint64_t tick, uint8_t key, uint8_t channel)
{
    const char bytes[] = {static_cast<char>(0x80 | channel), static_cast<char>(key), 0x40};
    return at(tick, std::string_view(bytes, 3));
}

SmfTrack& SmfTrack::without_end()
{
    end_ = false;
    return *this;
}

std::string SmfTrack::data() const
{
    // The explicit length is needed because the literal begins with a zero byte, which would
    // otherwise end it at once. That zero is the delta time: the track ends on its last event's
    // tick.
    return end_ ? events_ + std::string("\x00\xFF\x2F\x00", 4) : events_;
}

std::string chunk(std::string_view id, std::string_view data)
{
    // The length counts the data alone, without the id and the length field.
    return std::string(id) + be(static_cast<uint32_t>(data.size()), 4) + std::string(data);
}

std::string smf_header(uint16_t format, uint16_t track_count, uint16_t division)
{
    return chunk("MThd", be(format, 2) + be(track_count, 2) + be(division, 2));
}

std::string smf_file(const std::vector<SmfTrack>& tracks, uint16_t division, uint16_t format)
{
    std::string out = smf_header(format, static_cast<uint16_t>(tracks.size()), division);
    for (const SmfTrack& track : tracks) out += chunk("MTrk", track.data());
    return out;
}

}  // namespace stickwise::test

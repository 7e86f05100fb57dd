// A tiny Standard MIDI File writer, so that tests can build the files they read.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace stickwise::test {

// The variable-length form of a number below 2^28.
std::string vlq(uint32_t value);

// One track's events. The named events take absolute ticks, which never go back.
class SmfTrack {
public:
    SmfTrack& name(std::string_view text, uint64_t tick = 0);
    SmfTrack& tempo(uint64_t tick, uint32_t us_per_quarter);
    SmfTrack& note_on(uint64_t tick, uint8_t key, uint8_t velocity = 100, uint8_t channel = 9);
    SmfTrack& note_off(uint64_t tick, uint8_t key, uint8_t channel = 9);
    // Any event: its delta time, then its bytes as they are (status included, or not for running status).
    SmfTrack& event(uint32_t delta, std::string_view bytes);
    // Leaves out the end-of-track event that `data` otherwise appends.
    SmfTrack& without_end();

    std::string data() const;
    uint64_t tick() const { return tick_; }

private:
    SmfTrack& at(uint64_t tick, std::string_view bytes);

    std::string events_;
    uint64_t tick_ = 0;
    bool end_ = true;
};

std::string chunk(std::string_view id, std::string_view data);
std::string smf_header(uint16_t format, uint16_t track_count, uint16_t division);
// A whole file of the given format with one MTrk chunk per track.
std::string smf_file(const std::vector<SmfTrack>& tracks, uint16_t division = 480, uint16_t format = 1);

}  // namespace stickwise::test

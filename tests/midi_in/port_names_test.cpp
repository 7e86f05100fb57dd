// Port names without the ALSA sequencer numbers that change on every replug.
#include "midi_in/port_names.h"

#include <gtest/gtest.h>

namespace stickwise {
namespace {

TEST(StablePortName, DropsOnlyATrailingClientPortPair)
{
    const struct {
        const char* reported;
        const char* stable;
    } cases[] = {
        {"TD-17:TD-17 MIDI 1 24:0", "TD-17:TD-17 MIDI 1"},
        {"Midi Through:Midi Through Port-0 14:0", "Midi Through:Midi Through Port-0"},
        {"a 1:2 130:15", "a 1:2"},
        {"TD-17", "TD-17"},
        {"TD-17 24:", "TD-17 24:"},
        {"TD-17 :0", "TD-17 :0"},
        {"TD-1724:0", "TD-1724:0"},
        {"24:0", "24:0"},
        {"", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(stable_port_name(c.reported), c.stable) << c.reported;
    }
}

}  // namespace
}  // namespace stickwise

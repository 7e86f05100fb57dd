// The service of a machine without MIDI: no ports, so connecting fails as for any missing input.
#include "midi_in/midi_service.h"

namespace stickwise {
namespace {

class NoMidiService final : public MidiService {
public:
    std::string_view name() const override { return "none"; }
    std::vector<std::optional<std::string>> input_ports() override { return {}; }
    std::vector<std::optional<std::string>> output_ports() override { return {}; }
    Result<std::unique_ptr<MidiOutput>> open_output(std::size_t, const std::string&) override
    {
        return make_error("invalid port");
    }
    Result<std::unique_ptr<MidiInput>> open_input(std::size_t, const std::string&,
                                                  std::shared_ptr<CaptureShared>) override
    {
        return make_error("invalid port");
    }
};

}  // namespace

std::unique_ptr<MidiService> no_midi_service()
{
    return std::make_unique<NoMidiService>();
}

}  // namespace stickwise

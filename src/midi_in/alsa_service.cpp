// The ALSA sequencer through RtMidi: the MIDI service of a Linux desktop.
#include <rtmidi/RtMidi.h>
#include <unistd.h>

#include "midi_in/delta_clock.h"
#include "midi_in/midi_service.h"
#include "midi_in/port_names.h"

namespace stickwise {
namespace {

// RtMidi reports through this instead of throwing once it is set.
struct ErrorSink {
    std::string text;

    static void record(RtMidiError::Type type, const std::string& text, void* user)
    {
        if (type == RtMidiError::WARNING || type == RtMidiError::DEBUG_WARNING) return;
        static_cast<ErrorSink*>(user)->text = text;
    }
};

std::string error_or(const ErrorSink& sink, const char* fallback)
{
    return sink.text.empty() ? std::string(fallback) : sink.text;
}

class AlsaOutput final : public MidiOutput {
public:
    explicit AlsaOutput(std::unique_ptr<RtMidiOut> out) : out_(std::move(out))
    {
        out_->setErrorCallback(&ErrorSink::record, &sink_);
    }
    ~AlsaOutput() override { out_->closePort(); }

    Result<Unit> open(unsigned index)
    {
        out_->openPort(index, std::string(kThruClientName));
        if (!out_->isPortOpen()) return make_error(error_or(sink_, "could not open the ALSA output port"));
        return Unit{};
    }

    void send(std::span<const uint8_t> message) override { out_->sendMessage(message.data(), message.size()); }

private:
    ErrorSink sink_;  // written only while opening or sending, both on one thread at a time
    std::unique_ptr<RtMidiOut> out_;
};

class AlsaInput final : public MidiInput {
public:
    AlsaInput(std::unique_ptr<RtMidiIn> in, std::shared_ptr<CaptureShared> shared)
        : shared_(std::move(shared)), in_(std::move(in))
    {
        in_->setErrorCallback(&ErrorSink::record, &sink_);
    }
    // RtMidi joins its thread when the port closes, so the callback is done before `shared_` goes.
    ~AlsaInput() override { in_->closePort(); }

    Result<Unit> open(unsigned index)
    {
        in_->ignoreTypes(/*midiSysex=*/true, /*midiTime=*/true, /*midiSense=*/true);
        in_->setCallback(&AlsaInput::on_message, this);
        in_->openPort(index, std::string(kInputClientName));
        if (!in_->isPortOpen()) return make_error(error_or(sink_, "could not open the ALSA input port"));
        return Unit{};
    }

private:
    static void on_message(double delta_s, std::vector<unsigned char>* message, void* user)
    {
        const SteadyTime arrival = std::chrono::steady_clock::now();
        auto* self = static_cast<AlsaInput*>(user);
        const uint64_t timestamp_us = self->clock_.advance(delta_s);
        try {
            midi_input_callback(timestamp_us, *message, *self->shared_, arrival);
        } catch (const std::bad_alloc&) {
            // The take could not grow: this message is lost, the input goes on.
        }
    }

    std::shared_ptr<CaptureShared> shared_;
    DeltaClock clock_;  // only the MIDI thread touches it
    ErrorSink sink_;
    std::unique_ptr<RtMidiIn> in_;
};

template <typename Port>
std::vector<std::optional<std::string>> port_names(Port& port)
{
    std::vector<std::optional<std::string>> names;
    const unsigned count = port.getPortCount();
    for (unsigned i = 0; i < count; ++i) {
        // RtMidi gives an empty name for a port that vanished since it was counted.
        std::string name = port.getPortName(i);
        if (name.empty()) {
            names.emplace_back();
        } else {
            names.emplace_back(stable_port_name(name));
        }
    }
    return names;
}

// Indices shift when a device comes or goes between listing and opening: the name is looked up
// again, and the first port that has it wins.
std::optional<unsigned> find_port(RtMidi& port, const std::string& name)
{
    const unsigned count = port.getPortCount();
    for (unsigned i = 0; i < count; ++i) {
        const std::string reported = port.getPortName(i);
        if (!reported.empty() && stable_port_name(reported) == name) return i;
    }
    return std::nullopt;
}

class AlsaService final : public MidiService {
public:
    AlsaService(std::unique_ptr<RtMidiIn> in, std::unique_ptr<RtMidiOut> out) : in_(std::move(in)), out_(std::move(out))
    {
        in_->setErrorCallback(&ErrorSink::record, &sink_);
        out_->setErrorCallback(&ErrorSink::record, &sink_);
    }

    std::string_view name() const override { return "ALSA"; }
    std::vector<std::optional<std::string>> input_ports() override { return port_names(*in_); }
    std::vector<std::optional<std::string>> output_ports() override { return port_names(*out_); }

    Result<std::unique_ptr<MidiOutput>> open_output(std::size_t, const std::string& name) override
    {
        try {
            auto port = std::make_unique<RtMidiOut>(RtMidi::LINUX_ALSA, std::string(kThruClientName));
            const std::optional<unsigned> index = find_port(*port, name);
            if (!index) return make_error("invalid port");
            auto out = std::make_unique<AlsaOutput>(std::move(port));
            auto opened = out->open(*index);
            if (!opened.ok()) return Err{opened.error()};
            return std::unique_ptr<MidiOutput>(std::move(out));
        } catch (const RtMidiError& e) {
            return make_error(e.getMessage());
        }
    }

    Result<std::unique_ptr<MidiInput>> open_input(std::size_t, const std::string& name,
                                                  std::shared_ptr<CaptureShared> shared) override
    {
        try {
            auto port = std::make_unique<RtMidiIn>(RtMidi::LINUX_ALSA, std::string(kInputClientName));
            const std::optional<unsigned> index = find_port(*port, name);
            if (!index) return make_error("invalid port");
            auto input = std::make_unique<AlsaInput>(std::move(port), std::move(shared));
            auto opened = input->open(*index);
            if (!opened.ok()) return Err{opened.error()};
            return std::unique_ptr<MidiInput>(std::move(input));
        } catch (const RtMidiError& e) {
            return make_error(e.getMessage());
        }
    }

private:
    ErrorSink sink_;
    std::unique_ptr<RtMidiIn> in_;
    std::unique_ptr<RtMidiOut> out_;
};

}  // namespace

std::unique_ptr<MidiService> open_alsa_service()
{
    // Without the sequencer device RtMidi would fail anyway, after printing to stderr.
    if (access("/dev/snd/seq", R_OK | W_OK) != 0) return nullptr;
    try {
        auto in = std::make_unique<RtMidiIn>(RtMidi::LINUX_ALSA, std::string(kInputClientName));
        auto out = std::make_unique<RtMidiOut>(RtMidi::LINUX_ALSA, std::string(kThruClientName));
        return std::make_unique<AlsaService>(std::move(in), std::move(out));
    } catch (const RtMidiError&) {
        // No sequencer (no /dev/snd): the caller tries the next service.
        return nullptr;
    }
}

}  // namespace stickwise

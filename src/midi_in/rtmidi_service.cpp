// The MIDI service over RtMidi: listing by name, opening by a fresh look-up, the input callback.
#include "midi_in/rtmidi_service.h"

#include "midi_in/delta_clock.h"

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

class RtOutput final : public MidiOutput {
public:
    RtOutput(std::unique_ptr<RtMidiOut> out, const RtMidiFlavour& flavour) : flavour_(flavour), out_(std::move(out))
    {
        out_->setErrorCallback(&ErrorSink::record, &sink_);
    }
    ~RtOutput() override { out_->closePort(); }

    Result<Unit> open(unsigned index)
    {
        out_->openPort(index, std::string(kThruClientName));
        if (!out_->isPortOpen()) return make_error(flavour_.open_error(sink_.text, false, index));
        return Unit{};
    }

    void send(std::span<const uint8_t> message) override { out_->sendMessage(message.data(), message.size()); }

private:
    const RtMidiFlavour& flavour_;
    ErrorSink sink_;  // written only while opening or sending, both on one thread at a time
    std::unique_ptr<RtMidiOut> out_;
};

class RtInput final : public MidiInput {
public:
    RtInput(std::unique_ptr<RtMidiIn> in, std::shared_ptr<CaptureShared> shared, const RtMidiFlavour& flavour)
        : flavour_(flavour), shared_(std::move(shared)), in_(std::move(in))
    {
        in_->setErrorCallback(&ErrorSink::record, &sink_);
    }
    // RtMidi joins its thread when the port closes, so the callback is done before `shared_` goes.
    ~RtInput() override { in_->closePort(); }

    Result<Unit> open(unsigned index)
    {
        in_->ignoreTypes(/*midiSysex=*/true, /*midiTime=*/true, /*midiSense=*/true);
        in_->setCallback(&RtInput::on_message, this);
        in_->openPort(index, std::string(kInputClientName));
        if (!in_->isPortOpen()) return make_error(flavour_.open_error(sink_.text, true, index));
        return Unit{};
    }

private:
    static void on_message(double delta_s, std::vector<unsigned char>* message, void* user)
    {
        const SteadyTime arrival = std::chrono::steady_clock::now();
        auto* self = static_cast<RtInput*>(user);
        const uint64_t timestamp_us = self->clock_.advance(delta_s);
        try {
            midi_input_callback(timestamp_us, *message, *self->shared_, arrival);
        } catch (const std::bad_alloc&) {
            // The take could not grow: this message is lost, the input goes on.
        }
    }

    const RtMidiFlavour& flavour_;
    std::shared_ptr<CaptureShared> shared_;
    DeltaClock clock_;  // only the MIDI thread touches it
    ErrorSink sink_;
    std::unique_ptr<RtMidiIn> in_;
};

template <typename Port>
std::vector<std::optional<std::string>> port_names(Port& port, const RtMidiFlavour& flavour)
{
    std::vector<std::optional<std::string>> names;
    const unsigned count = port.getPortCount();
    for (unsigned i = 0; i < count; ++i) {
        // RtMidi gives an empty name for a port that vanished since it was counted.
        std::string name = port.getPortName(i);
        if (name.empty()) {
            names.emplace_back();
        } else {
            names.emplace_back(flavour.port_name(name));
        }
    }
    return names;
}

// Indices shift when a device comes or goes between listing and opening: the name is looked up
// again, and the first port that has it wins.
std::optional<unsigned> find_port(RtMidi& port, const std::string& name, const RtMidiFlavour& flavour)
{
    const unsigned count = port.getPortCount();
    for (unsigned i = 0; i < count; ++i) {
        const std::string reported = port.getPortName(i);
        if (!reported.empty() && flavour.port_name(reported) == name) return i;
    }
    return std::nullopt;
}

class RtService final : public MidiService {
public:
    RtService(std::unique_ptr<RtMidiIn> in, std::unique_ptr<RtMidiOut> out, const RtMidiFlavour& flavour)
        : flavour_(flavour), in_(std::move(in)), out_(std::move(out))
    {
        in_->setErrorCallback(&ErrorSink::record, &sink_);
        out_->setErrorCallback(&ErrorSink::record, &sink_);
    }

    std::string_view name() const override { return flavour_.name; }
    std::vector<std::optional<std::string>> input_ports() override { return port_names(*in_, flavour_); }
    std::vector<std::optional<std::string>> output_ports() override { return port_names(*out_, flavour_); }

    Result<std::unique_ptr<MidiOutput>> open_output(std::size_t, const std::string& name) override
    {
        try {
            auto port = std::make_unique<RtMidiOut>(flavour_.api, std::string(kThruClientName));
            const std::optional<unsigned> index = find_port(*port, name, flavour_);
            if (!index) return make_error("invalid port");
            auto out = std::make_unique<RtOutput>(std::move(port), flavour_);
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
            auto port = std::make_unique<RtMidiIn>(flavour_.api, std::string(kInputClientName));
            const std::optional<unsigned> index = find_port(*port, name, flavour_);
            if (!index) return make_error("invalid port");
            auto input = std::make_unique<RtInput>(std::move(port), std::move(shared), flavour_);
            auto opened = input->open(*index);
            if (!opened.ok()) return Err{opened.error()};
            return std::unique_ptr<MidiInput>(std::move(input));
        } catch (const RtMidiError& e) {
            return make_error(e.getMessage());
        }
    }

private:
    const RtMidiFlavour& flavour_;
    ErrorSink sink_;
    std::unique_ptr<RtMidiIn> in_;
    std::unique_ptr<RtMidiOut> out_;
};

}  // namespace

std::unique_ptr<MidiService> open_rtmidi_service(const RtMidiFlavour& flavour)
{
    try {
        auto in = std::make_unique<RtMidiIn>(flavour.api, std::string(kInputClientName));
        auto out = std::make_unique<RtMidiOut>(flavour.api, std::string(kThruClientName));
        return std::make_unique<RtService>(std::move(in), std::move(out), flavour);
    } catch (const RtMidiError&) {
        return nullptr;
    }
}

}  // namespace stickwise

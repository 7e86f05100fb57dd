// Feeds any bytes to the settings and recording readers; whatever reads must write back and read
// again to the same value.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "model/recording_json.h"
#include "model/settings_json.h"

using namespace stickwise;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);

    if (auto take = read_recording_json(bytes); take.ok()) {
        const std::string text = write_recording_json(take.value());
        auto again = read_recording_json(text);
        if (!again.ok() || write_recording_json(again.value()) != text) std::abort();
    } else if (!take.error().position) {
        std::abort();
    }

    if (auto settings = read_settings_json(bytes); settings.ok()) {
        const std::string text = write_settings_json(settings.value());
        auto again = read_settings_json(text);
        if (!again.ok() || write_settings_json(again.value()) != text) std::abort();
    } else if (!settings.error().position) {
        std::abort();
    }
    return 0;
}

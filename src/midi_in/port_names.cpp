// Port names that stay the same when a device is plugged in again.
#include "midi_in/port_names.h"

namespace stickwise {
namespace {

// Length of the run of digits that ends at `end` (exclusive).
std::size_t digits_before(std::string_view s, std::size_t end)
{
    std::size_t n = 0;
    while (n < end && s[end - 1 - n] >= '0' && s[end - 1 - n] <= '9') ++n;
    return n;
}

}  // namespace

std::string stable_port_name(std::string_view alsa_name)
{
    const std::size_t port_digits = digits_before(alsa_name, alsa_name.size());
    if (port_digits == 0) return std::string(alsa_name);
    std::size_t pos = alsa_name.size() - port_digits;
    if (pos == 0 || alsa_name[pos - 1] != ':') return std::string(alsa_name);
    --pos;
    const std::size_t client_digits = digits_before(alsa_name, pos);
    if (client_digits == 0) return std::string(alsa_name);
    pos -= client_digits;
    if (pos == 0 || alsa_name[pos - 1] != ' ') return std::string(alsa_name);
    return std::string(alsa_name.substr(0, pos - 1));
}

}  // namespace stickwise

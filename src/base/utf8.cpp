// The UTF-8 check and repair over the lead-byte table.
#include "base/utf8.h"

namespace stickwise {
namespace {

const unsigned char* bytes_of(std::string_view text) { return reinterpret_cast<const unsigned char*>(text.data()); }

}  // namespace

bool valid_utf8(std::string_view bytes)
{
    const unsigned char* p = bytes_of(bytes);
    const unsigned char* const end = p + bytes.size();
    while (p < end) {
        const Utf8Prefix prefix = utf8_prefix(p, end);
        if (!prefix.valid) return false;
        p += prefix.length;
    }
    return true;
}

std::string utf8_lossy(std::string_view bytes)
{
    if (valid_utf8(bytes)) return std::string(bytes);
    std::string out;
    out.reserve(bytes.size() + 16);
    const unsigned char* const begin = bytes_of(bytes);
    const unsigned char* const end = begin + bytes.size();
    for (const unsigned char* p = begin; p < end;) {
        const Utf8Prefix prefix = utf8_prefix(p, end);
        if (prefix.valid) out.append(bytes.substr(static_cast<std::size_t>(p - begin), prefix.length));
        else out.append("\xEF\xBF\xBD");
        p += prefix.length;
    }
    return out;
}

}  // namespace stickwise

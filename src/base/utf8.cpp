// The UTF-8 check and repair over the lead-byte table.
#include "base/utf8.h"

#include <cstring>

namespace stickwise {
namespace {

const unsigned char* bytes_of(std::string_view text) { return reinterpret_cast<const unsigned char*>(text.data()); }

// Past the run of ASCII bytes at `p`, eight at a time, so that the table is asked only where a
// byte has its high bit set.
const unsigned char* skip_ascii(const unsigned char* p, const unsigned char* end)
{
    constexpr uint64_t kHighBits = 0x8080808080808080ull;
    while (end - p >= 16) {
        uint64_t a = 0;
        uint64_t b = 0;
        std::memcpy(&a, p, 8);
        std::memcpy(&b, p + 8, 8);
        if (((a | b) & kHighBits) != 0) break;
        p += 16;
    }
    while (end - p >= 8) {
        uint64_t a = 0;
        std::memcpy(&a, p, 8);
        if ((a & kHighBits) != 0) break;
        p += 8;
    }
    while (p < end && *p < 0x80) ++p;
    return p;
}

}  // namespace

bool valid_utf8(std::string_view bytes)
{
    const unsigned char* p = bytes_of(bytes);
    const unsigned char* const end = p + bytes.size();
    while ((p = skip_ascii(p, end)) < end) {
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
        const unsigned char* const run = p;
        p = skip_ascii(p, end);
        out.append(bytes.substr(static_cast<std::size_t>(run - begin), static_cast<std::size_t>(p - run)));
        if (p == end) break;
        const Utf8Prefix prefix = utf8_prefix(p, end);
        if (prefix.valid) out.append(bytes.substr(static_cast<std::size_t>(p - begin), prefix.length));
        else out.append("\xEF\xBF\xBD");
        p += prefix.length;
    }
    return out;
}

}  // namespace stickwise

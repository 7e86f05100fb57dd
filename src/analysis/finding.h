// One problem of the kit or its bindings, explained with the take's numbers, with suggested fixes.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace stickwise {

// Most urgent first; the order of findings follows it.
enum class Severity : uint8_t { LikelyCause = 0, Problem = 1, Minor = 2, Info = 3, Ok = 4 };
inline constexpr int kSeverityCount = 5;
static_assert(static_cast<int>(Severity::Ok) + 1 == kSeverityCount);

// "LIKELY CAUSE", "PROBLEM", "MINOR", "INFO", "OK".
std::string_view severity_word(Severity severity);

struct Finding {
    std::string title;
    std::string detail;
    std::vector<std::string> fixes;
    Severity severity = Severity::Info;

    friend bool operator==(const Finding&, const Finding&) = default;
};

}  // namespace stickwise

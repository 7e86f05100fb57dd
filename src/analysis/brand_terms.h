// The names each drum-module brand gives to the trigger settings that the fixes mention.
#pragma once

#include <optional>
#include <string_view>

#include "model/drum.h"

namespace stickwise {

struct BrandTerms {
    std::string_view sensitivity;
    std::string_view threshold;
    std::string_view retrigger;
    std::optional<std::string_view> mask;  // only modules with a separate mask time
    std::string_view crosstalk;
    std::string_view rim;
    std::string_view curve;
    std::string_view loud_curve;
};

BrandTerms brand_terms(Brand brand);

}  // namespace stickwise

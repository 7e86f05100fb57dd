// Trigger-setting names per brand; modules we can't tell apart get the common words.
#include "analysis/brand_terms.h"

namespace stickwise {

// Gives the words one brand uses for each trigger setting, so that advice to the player can name
// what their module shows. Each call builds a new BrandTerms whose views point at string literals,
// which live as long as the program, so the result can be copied and kept freely.
BrandTerms brand_terms(Brand brand)
{
    switch (brand) {
    case Brand::Roland:
        return BrandTerms{
            .sensitivity = "Sensitivity",
            .threshold = "Threshold",
            .retrigger = "Retrig Cancel",
            .mask = "Mask Time",
            .crosstalk = "Xtalk Cancel",
            .rim = "Rim Gain / Rim Sens",
            .curve = "Curve",
            .loud_curve = "LOG1/LOG2 or LOUD1",
        };
    // From here on `mask` is empty: only the Roland entry names a separate mask time, so a caller
    // must test the optional before quoting it.
    case Brand::Alesis:
        return BrandTerms{
            .sensitivity = "Sensitivity (Sens)",
            .threshold = "Threshold",
            .retrigger = "Retrigger (Rtrg)",
            .mask = std::nullopt,
            .crosstalk = "Crosstalk (Xtalk)",
            .rim = "Rim Sensitivity",
            .curve = "Curve",
            .loud_curve = "a 'loud'/log-style curve",
        };
    case Brand::Yamaha:
        return BrandTerms{
            .sensitivity = "Gain / Input Gain",
            .threshold = "Min Level",
            .retrigger = "Self Rejection / Rejection Time",
            .mask = std::nullopt,
            .crosstalk = "Rejection (crosstalk rejection from other pads)",
            .rim = "Rim Gain",
            .curve = "Velocity Curve",
            .loud_curve = "a 'loud'/log-style curve",
        };
    // Listed by name instead of under a default label, so a compiler that warns about unhandled
    // enumerators can point out a newly added brand.
    case Brand::Generic:
    case Brand::Simmons:
        break;
    }
    // Also reached by a Brand value outside the enumerators, so every path returns a full set of
    // words.
    return BrandTerms{
        .sensitivity = "Sensitivity",
        .threshold = "Threshold",
        .retrigger = "Retrigger / Mask time / Scan time",
        .mask = std::nullopt,
        .crosstalk = "Crosstalk (Xtalk)",
        .rim = "Rim/edge sensitivity",
        .curve = "Velocity curve",
        .loud_curve = "a 'loud'/log-style curve that lifts soft hits",
    };
}

}  // namespace stickwise

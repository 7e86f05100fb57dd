// The embedded demo chart, written by tools/make_demo_chart.cpp.
#include "chart/demo_chart.h"

#include "chart/chart.h"

namespace stickwise {
namespace {

constexpr std::string_view kDemoChartText =
#include "chart/demo_chart_text.inc"
    ;

}  // namespace

std::string_view demo_chart_text() { return kDemoChartText; }

}  // namespace stickwise

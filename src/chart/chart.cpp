// Difficulties, chart sources and reading a chart from its source.
#include "chart/chart.h"

#include <array>
#include <cassert>

#include "chart/chart_file.h"
#include "chart/chart_text.h"
#include "chart/demo_chart.h"

namespace stickwise {
namespace {

constexpr auto kDifficultyTexts = std::to_array<std::string_view>({"Expert", "Hard", "Medium", "Easy"});
static_assert(kDifficultyTexts.size() == kDifficultyCount);

}  // namespace

std::string_view difficulty_display(Difficulty difficulty)
{
    const auto index = static_cast<std::size_t>(difficulty);
    assert(index < kDifficultyTexts.size());
    return kDifficultyTexts[index];
}

Difficulty difficulty_from_byte(uint8_t value)
{
    return value < kDifficultyCount ? static_cast<Difficulty>(value) : Difficulty::Expert;
}

Result<Chart> load_chart(const ChartSource& source, Difficulty difficulty)
{
    if (source.is_demo()) return parse_chart_text(demo_chart_text(), difficulty);
    return load_chart_file(*source.file, difficulty);
}

bool chart_source_changes_song(const std::optional<ChartSource>& current, const ChartSource& next)
{
    if (next.is_demo()) return current.has_value() && !current->is_demo();
    if (!current.has_value() || current->is_demo()) return true;
    // path equality compares component by component, so "a//b" and "a/b" are one file.
    return *current->file != *next.file;
}

}  // namespace stickwise

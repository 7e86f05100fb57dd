// The number of fields of an aggregate, so that every table of its fields can be checked against it.
#pragma once

#include <cstddef>

namespace stickwise {
namespace field_count_detail {

struct AnyField {
    template <typename T>
    constexpr operator T() const noexcept
    {
        return T{};
    }
};

}  // namespace field_count_detail

// Counts how many initialisers the aggregate takes; a field added to the struct changes it.
template <typename T, typename... Fields>
constexpr std::size_t field_count()
{
    if constexpr (requires { T{Fields{}..., field_count_detail::AnyField{}}; })
        return field_count<T, Fields..., field_count_detail::AnyField>();
    else
        return sizeof...(Fields);
}

}  // namespace stickwise

// A value or an error, returned by everything that can fail; no exception crosses a module.
#pragma once

#include <cassert>
#include <string>
#include <utility>
#include <variant>

namespace stickwise {

template <typename E>
struct Err {
    E error;
};

template <typename E>
Err(E) -> Err<E>;

inline Err<std::string> make_error(std::string message) { return Err<std::string>{std::move(message)}; }

template <typename T, typename E = std::string>
class [[nodiscard]] Result {
public:
    Result(T value) : data_(std::in_place_index<0>, std::move(value)) {}
    template <typename F>
    Result(Err<F> err) : data_(std::in_place_index<1>, E(std::move(err.error))) {}

    bool ok() const { return data_.index() == 0; }
    explicit operator bool() const { return ok(); }

    T& value() & { assert(ok()); return std::get<0>(data_); }
    const T& value() const& { assert(ok()); return std::get<0>(data_); }
    T&& value() && { assert(ok()); return std::get<0>(std::move(data_)); }

    const E& error() const& { assert(!ok()); return std::get<1>(data_); }
    E&& error() && { assert(!ok()); return std::get<1>(std::move(data_)); }

private:
    std::variant<T, E> data_;
};

// For operations whose success carries no value.
struct Unit {};

}  // namespace stickwise

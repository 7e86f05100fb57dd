// Sets an environment variable for the length of a test and puts the old value back.
#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>

#include "base/environment.h"
#include "base/file_name.h"

namespace stickwise::test {

// A null value removes the variable. Texts are UTF-8.
void set_env(const char* name, const char* value);

// A lookup over a fixed set of variables, for the functions that take the environment as a parameter.
inline std::function<std::optional<std::string>(const char*)> fake_env(std::map<std::string, std::string> vars)
{
    return [vars = std::move(vars)](const char* name) -> std::optional<std::string> {
        const auto it = vars.find(name);
        if (it == vars.end()) return std::nullopt;
        return it->second;
    };
}

class ScopedEnv {
public:
    ScopedEnv(const char* name, const char* value) : name_(name), old_(env_var(name)) { set_env(name, value); }
    ScopedEnv(const char* name, const std::filesystem::path& value) : ScopedEnv(name, path_text(value).c_str()) {}
    ~ScopedEnv() { set_env(name_.c_str(), old_ ? old_->c_str() : nullptr); }
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

private:
    std::string name_;
    std::optional<std::string> old_;
};

}  // namespace stickwise::test

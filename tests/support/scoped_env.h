// Sets an environment variable for the length of a test and puts the old value back.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "base/environment.h"
#include "base/file_name.h"

namespace stickwise::test {

// A null value removes the variable. Texts are UTF-8.
void set_env(const char* name, const char* value);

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

// Runs a helper program with an argument vector (no shell) and collects what it prints.
#pragma once

#include <string>
#include <vector>

#include "base/result.h"

namespace stickwise::platform {

struct ProcessOutput {
    int exit_status = -1;  // -1 when the program did not exit normally
    std::string out;
    std::string err;
};

// Starts `program` (a path) with `args` as argv (args[0] included), its standard input empty, and
// waits for it. Fails only when the program could not be started.
Result<ProcessOutput> run_program(const std::string& program, const std::vector<std::string>& args);

}  // namespace stickwise::platform

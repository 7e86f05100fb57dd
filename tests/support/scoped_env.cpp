// The environment through POSIX calls.
#include "support/scoped_env.h"

#include <cstdlib>

namespace stickwise::test {

void set_env(const char* name, const char* value)
{
    if (value) {
        ::setenv(name, value, 1);
    } else {
        ::unsetenv(name);
    }
}

}  // namespace stickwise::test

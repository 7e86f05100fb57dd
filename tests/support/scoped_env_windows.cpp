// The environment through the C runtime's wide calls, which keep the narrow copy in step.
#include "support/scoped_env.h"

#include <cstdlib>

#include "base/wide_text.h"

namespace stickwise::test {

void set_env(const char* name, const char* value)
{
    // An empty value removes a variable here, so unsetting and setting to "" are the same.
    ::_wputenv_s(widen(name).c_str(), value ? widen(value).c_str() : L"");
}

}  // namespace stickwise::test

// The toolkit's own dark or light theme, the base the program's style is laid over.
#pragma once

namespace stickwise::platform {

void select_toolkit_theme(bool dark);

}  // namespace stickwise::platform

// Repaint requests: the earliest one of a frame wins.
#include "platform/frame.h"

#include <algorithm>
#include <imgui.h>

namespace stickwise::platform {

// Negative delays count as 0. Requests of 500, 100 and 200 leave 100.
void Frame::request_repaint_after(double ms)
{
    ms = std::max(ms, 0.0);
    repaint_after_ms = repaint_after_ms ? std::min(*repaint_after_ms, ms) : ms;
}

// Only the pointer is stored, so the frame must outlive its use or be replaced by null.
void attach_frame(Frame* frame)
{
    ImGui::GetIO().UserData = frame;
}

void request_repaint()
{
    request_repaint_after(0.0);
}

void request_repaint_after(double ms)
{
    // GetIO needs a current context.
    if (ImGui::GetCurrentContext() == nullptr) return;
    if (auto* frame = static_cast<Frame*>(ImGui::GetIO().UserData)) frame->request_repaint_after(ms);
}

}  // namespace stickwise::platform

// The headless context: the atlas is built but never uploaded; draw data is produced and dropped.
#include "support/ui/imgui_harness.h"

#include "platform/fonts.h"

namespace stickwise::test {

namespace {

const platform::FontDefinitions& harness_fonts()
{
    // Read once: every test gets the same fonts, and reading them again would only cost time.
    static const platform::FontDefinitions fonts = platform::load_system_fonts();
    return fonts;
}

}  // namespace

ImGuiHarness::ImGuiHarness(ImVec2 display_size)
{
    previous_ = ImGui::GetCurrentContext();
    context_ = ImGui::CreateContext();
    ImGui::SetCurrentContext(context_);
    ImGuiIO& io = ImGui::GetIO();
    io.IniFilename = nullptr;
    io.LogFilename = nullptr;
    io.DisplaySize = display_size;
    io.DeltaTime = delta_time_;
    io.ConfigFlags |= ImGuiConfigFlags_NavEnableKeyboard;
    // As the OpenGL 3 backend: draw lists past 65,535 vertices keep working with 16-bit indices.
    io.BackendFlags |= ImGuiBackendFlags_RendererHasVtxOffset;
    for (int key = 0; key < ImGuiKey_COUNT; ++key) io.KeyMap[key] = key;
    platform::install_fonts(harness_fonts());
    unsigned char* pixels = nullptr;
    int w = 0, h = 0;
    io.Fonts->GetTexDataAsRGBA32(&pixels, &w, &h);
    io.Fonts->SetTexID(reinterpret_cast<ImTextureID>(static_cast<intptr_t>(1)));
}

ImGuiHarness::~ImGuiHarness()
{
    ImGui::DestroyContext(context_);
    ImGui::SetCurrentContext(previous_ == context_ ? nullptr : previous_);
}

void ImGuiHarness::frame(const std::function<void()>& body)
{
    platform::Frame f;
    f.number = frame_count_;
    f.now = now_;
    frame(f, body);
}

void ImGuiHarness::frame(platform::Frame& f, const std::function<void()>& body)
{
    ImGui::SetCurrentContext(context_);
    ImGui::GetIO().DeltaTime = delta_time_;
    ImGui::NewFrame();
    platform::attach_frame(&f);
    body();
    platform::attach_frame(nullptr);
    ImGui::Render();
    ++frame_count_;
    now_ += std::chrono::duration_cast<std::chrono::steady_clock::duration>(std::chrono::duration<double>(delta_time_));
    last_frame_ = f;
}

void ImGuiHarness::mouse_move(ImVec2 pos)
{
    ImGui::SetCurrentContext(context_);
    ImGui::GetIO().MousePos = pos;
}

void ImGuiHarness::mouse_down(ImGuiMouseButton button)
{
    ImGui::SetCurrentContext(context_);
    ImGui::GetIO().MouseDown[button] = true;
}

void ImGuiHarness::mouse_up(ImGuiMouseButton button)
{
    ImGui::SetCurrentContext(context_);
    ImGui::GetIO().MouseDown[button] = false;
}

void ImGuiHarness::key_down(ImGuiKey key)
{
    ImGui::SetCurrentContext(context_);
    ImGui::GetIO().KeysDown[key] = true;
}

void ImGuiHarness::key_up(ImGuiKey key)
{
    ImGui::SetCurrentContext(context_);
    ImGui::GetIO().KeysDown[key] = false;
}

void ImGuiHarness::type_text(const char* utf8)
{
    ImGui::SetCurrentContext(context_);
    ImGui::GetIO().AddInputCharactersUTF8(utf8);
}

void ImGuiHarness::click(ImVec2 pos, const std::function<void()>& body)
{
    mouse_move(pos);
    frame(body);
    mouse_down();
    frame(body);
    mouse_up();
    frame(body);
}

double ImGuiHarness::time()
{
    ImGui::SetCurrentContext(context_);
    return ImGui::GetTime();
}

}  // namespace stickwise::test

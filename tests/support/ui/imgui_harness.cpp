// The headless context: the atlas is built but never uploaded; draw data is produced and dropped.
#include "support/ui/imgui_harness.h"

#include "design/style.h"
#include "platform/fonts.h"

namespace stickwise::test {

namespace {

// Built once and shared by every context: every test gets the same fonts, and baking them again
// would only cost time.
ImFontAtlas& harness_atlas()
{
    // Never deleted, so the atlas outlives every harness. A context that is handed an atlas does
    // not own it, and destroying the context leaves the atlas alone.
    static ImFontAtlas* atlas = [] {
        auto* a = new ImFontAtlas;
        // The fonts must be in place before the pixels are asked for, since that request is what
        // builds the atlas.
        platform::add_baked_fonts(*a, platform::load_system_fonts());
        unsigned char* pixels = nullptr;
        int w = 0, h = 0;
        a->GetTexDataAsRGBA32(&pixels, &w, &h);
        a->SetTexID(reinterpret_cast<ImTextureID>(static_cast<intptr_t>(1)));
        return a;
    }();
    return *atlas;
}

}  // namespace

ImGuiHarness::ImGuiHarness(ImVec2 display_size)
{
    // Remembered so that the destructor can make it current again. That context must still exist
    // by then, so overlapping harnesses have to end in reverse order.
    previous_ = ImGui::GetCurrentContext();
    context_ = ImGui::CreateContext(&harness_atlas());
    ImGui::SetCurrentContext(context_);
    ImGuiIO& io = ImGui::GetIO();
    // Without a file name the toolkit neither loads nor saves window settings, so no layout
    // carries over from one test to another.
    io.IniFilename = nullptr;
    io.LogFilename = nullptr;
    io.DisplaySize = display_size;
    io.DeltaTime = delta_time_;
    io.ConfigFlags |= ImGuiConfigFlags_NavEnableKeyboard;
    // As the OpenGL 3 backend: draw lists past 65,535 vertices keep working with 16-bit indices.
    io.BackendFlags |= ImGuiBackendFlags_RendererHasVtxOffset;
    // KeyMap names the slot of KeysDown that holds each key. Mapping every key to itself lets
    // `key_down` and `key_up` index by ImGuiKey directly.
    for (int key = 0; key < ImGuiKey_COUNT; ++key) io.KeyMap[key] = key;
    io.FontDefault = platform::baked_font(*io.Fonts, platform::kProportionalFamily, platform::kBodyFontSize);
    ui::apply_theme(*context_, false, false);
}

void ImGuiHarness::set_theme(bool dark, bool reduce_motion)
{
    // Kept because `frame` also needs it, to set the animation time of each frame record.
    reduce_motion_ = reduce_motion;
    ui::apply_theme(*context_, dark, reduce_motion);
}

ImGuiHarness::~ImGuiHarness()
{
    ImGui::DestroyContext(context_);
    ImGui::SetCurrentContext(previous_ == context_ ? nullptr : previous_);
}

namespace {

std::chrono::steady_clock::duration step(float seconds)
{
    return std::chrono::duration_cast<std::chrono::steady_clock::duration>(std::chrono::duration<double>(seconds));
}

}  // namespace

void ImGuiHarness::set_delta_time(float seconds)
{
    delta_time_ = seconds;
    // The next instant was already worked out with the old delta, so it is redone from the last
    // frame. This discards any `set_now` or `advance` made since that frame; call those
    // afterwards.
    if (last_now_) now_ = *last_now_ + step(seconds);
}

void ImGuiHarness::frame(const std::function<void()>& body)
{
    platform::Frame f;
    f.number = frame_count_;
    frame(f, body);
}

// The record is filled in place. One that is reused for a second frame keeps the first frame's
// instant and pointers unless the test resets them.
void ImGuiHarness::frame(platform::Frame& f, const std::function<void()>& body)
{
    ImGui::SetCurrentContext(context_);
    ImGui::GetIO().DeltaTime = delta_time_;
    // A frame record made by the test without an instant gets the harness's.
    if (f.now == std::chrono::steady_clock::time_point{}) f.now = now_;
    // A test may bring its own animations or item list. With its own list, `items_` stays empty
    // and `item_rect` finds nothing.
    if (f.animations == nullptr) f.animations = &animations_;
    if (f.recorded_items == nullptr) f.recorded_items = &items_;
    if (reduce_motion_) f.animation_s = platform::animation_seconds(true);
    items_.clear();
    animations_.begin_frame();
    ImGui::NewFrame();
    platform::attach_frame(&f);
    body();
    // Detached before returning, because the record may be a local of the other overload.
    platform::attach_frame(nullptr);
    ImGui::Render();
    ++frame_count_;
    // Taken from the record, so an instant chosen by the test also becomes the base for the
    // following frames.
    last_now_ = f.now;
    now_ = f.now + step(delta_time_);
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
    // This is a held state, not an event: the button stays down until `mouse_up`. Pressing and
    // releasing with no frame between them goes unnoticed.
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
    // A frame with the pointer in place but no button down lets the widget become hovered before
    // the press. The body runs three times in all, and an ordinary button reports its click in the
    // last.
    frame(body);
    mouse_down();
    frame(body);
    mouse_up();
    frame(body);
}

std::optional<ItemRect> ImGuiHarness::item_rect(std::string_view label) const
{
    for (const platform::RecordedItem& item : items_) {
        // Without a "##", find gives npos and the whole label is kept. "Save##top" is found as
        // "Save" or in full; if several widgets match, the first one drawn wins.
        const std::string_view shown = std::string_view(item.label).substr(0, item.label.find("##"));
        if (item.label == label || shown == label) {
            return ItemRect{{item.min_x, item.min_y}, {item.max_x, item.max_y}, item.enabled};
        }
    }
    return std::nullopt;
}

bool ImGuiHarness::click_item(std::string_view label, const std::function<void()>& body)
{
    // Also draws when earlier frames lacked the label, so a widget that has just appeared can be
    // found.
    if (!item_rect(label)) frame(body);
    const auto rect = item_rect(label);
    if (!rect) return false;
    // True means that the widget was found and clicked at, even if it is disabled.
    click(rect->center(), body);
    return true;
}

std::function<void()> in_window(std::function<void()> body)
{
    return [body = std::move(body)] {
        ImGui::SetNextWindowPos({0, 0});
        ImGui::SetNextWindowSize(ImGui::GetIO().DisplaySize);
        ImGui::Begin("page", nullptr, ImGuiWindowFlags_NoDecoration);
        body();
        ImGui::End();
    };
}

double ImGuiHarness::time()
{
    // The toolkit's clock adds up the delta times of its frames; `set_now` and `advance` do not
    // move it.
    ImGui::SetCurrentContext(context_);
    return ImGui::GetTime();
}

}  // namespace stickwise::test

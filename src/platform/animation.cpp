// Linear animations keyed by identity, advanced by the instant of the attached frame.
#include "platform/animation.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <imgui.h>

#include "platform/frame.h"

namespace stickwise::platform {

// Keeps one entry per key and moves its value toward a target with each call, using the instant
// the caller passes in. The free functions at the end find the frame attached to the GUI context,
// build the key and call the Animations object with the frame's time. begin_frame must run once
// per frame, before the values are asked for: it clears the running flag that unfinished values
// set again, and that flag decides whether a repaint is requested.
Animations::Entry& Animations::entry(uint64_t key, float target, double now_s, bool& inserted)
{
    latest_s_ = std::max(latest_s_, now_s);
    // try_emplace leaves an existing entry alone; a new one starts at rest on its target, so
    // nothing animates on first sight.
    auto [it, added] = entries_.try_emplace(key, Entry{target, target, target, now_s, now_s});
    inserted = added;
    return it->second;
}

void Animations::begin_frame()
{
    running_ = false;
    // Sweeps the map at most once per second of animation time, not on each frame.
    if (latest_s_ - pruned_s_ < 1.0) return;
    pruned_s_ = latest_s_;
    std::erase_if(entries_, [&](const auto& kv) { return latest_s_ - kv.second.last_s > kForgetAfterS; });
}

float Animations::animate_bool(uint64_t key, bool on, double duration_s, double now_s)
{
    const float target = on ? 1.0f : 0.0f;
    bool inserted = false;
    Entry& e = entry(key, target, now_s, inserted);
    if (inserted) return target;
    // The lower bound of 0 keeps an instant earlier than the last one from moving the value
    // backward.
    const double dt = std::clamp(now_s - e.last_s, 0.0, kMaxStepS);
    e.last_s = now_s;
    if (!(duration_s > 0.0)) {
        e.value = target;
    } else {
        // With a duration of 0.1 s, 16 ms since the last call move the value by 0.16. The min and
        // max end exactly on the target, which the comparison below relies on.
        const float step = static_cast<float>(dt / duration_s);
        e.value = on ? std::min(e.value + step, 1.0f) : std::max(e.value - step, 0.0f);
    }
    if (e.value != target) running_ = true;
    return e.value;
}

float Animations::animate_value(uint64_t key, float target, double duration_s, double now_s)
{
    bool inserted = false;
    Entry& e = entry(key, target, now_s, inserted);
    if (inserted) return target;
    // A new target restarts the clock from the current value. If 0 to 10 over 0.2 s has reached
    // 2.5 after 0.05 s and the target returns to 0, the way back from 2.5 takes a full 0.2 s.
    if (target != e.to) {
        e.from = e.value;
        e.to = target;
        e.start_s = now_s;
    }
    e.last_s = now_s;
    const double t = duration_s > 0.0 ? std::clamp((now_s - e.start_s) / duration_s, 0.0, 1.0) : 1.0;
    // Returning e.to itself at the end avoids a rounding remainder that would keep the animation
    // running.
    e.value = t >= 1.0 ? e.to : e.from + (e.to - e.from) * static_cast<float>(t);
    if (e.value != e.to) running_ = true;
    return e.value;
}

uint64_t animation_key(uint32_t id, std::string_view salt)
{
    uint32_t h = 2166136261u;  // FNV-1a of the salt
    for (char c : salt) h = (h ^ static_cast<unsigned char>(c)) * 16777619u;
    // The id fills the upper 32 bits and the salt's hash the lower, so different ids never share a
    // key.
    return static_cast<uint64_t>(id) << 32 | h;
}

namespace {

Frame* attached_frame()
{
    if (ImGui::GetCurrentContext() == nullptr) return nullptr;
    return static_cast<Frame*>(ImGui::GetIO().UserData);
}

template <typename Animate>
float animate(Animate&& animate_with, float target)
{
    Frame* frame = attached_frame();
    if (frame == nullptr || frame->animations == nullptr) return target;
    Animations& animations = *frame->animations;
    // One repaint request per frame is enough, so only the call that first sets the flag makes it.
    const bool was_running = animations.running();
    // The frame's instant, not the toolkit's clock, so that a test's stepped time drives the fades.
    const double now_s = std::chrono::duration<double>(frame->now.time_since_epoch()).count();
    const float value = animate_with(animations, now_s);
    if (animations.running() && !was_running) frame->request_repaint();
    return value;
}

}  // namespace

double frame_animation_seconds()
{
    const Frame* frame = attached_frame();
    return frame != nullptr ? frame->animation_s : kAnimationSeconds;
}

float animate_bool(uint32_t id, std::string_view salt, bool on)
{
    return animate_bool(id, salt, on, frame_animation_seconds());
}

float animate_bool(uint32_t id, std::string_view salt, bool on, double duration_s)
{
    return animate(
        [&](Animations& a, double now) { return a.animate_bool(animation_key(id, salt), on, duration_s, now); },
        on ? 1.0f : 0.0f);
}

float animate_value(uint32_t id, std::string_view salt, float target, double duration_s)
{
    return animate(
        [&](Animations& a, double now) { return a.animate_value(animation_key(id, salt), target, duration_s, now); },
        target);
}

}  // namespace stickwise::platform

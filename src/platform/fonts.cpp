// DejaVu by default: the families and the atlas built from them.
#include "platform/fonts.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>

#include <imgui.h>

#include "platform/paths.h"

namespace stickwise::platform {

namespace {

constexpr ImWchar kGlyphRanges[] = {
    0x0020, 0x017F,  // Basic Latin, Latin-1 and Latin Extended-A
    0x2010, 0x2027,  // dashes, quotation marks, bullet, ellipsis
    0,
};

}  // namespace

const FontData* FontDefinitions::find(std::string_view name) const
{
    for (const FontData& f : fonts) {
        if (f.name == name) return &f;
    }
    return nullptr;
}

FontDefinitions default_font_definitions()
{
    FontDefinitions defs;
    defs.families[std::string(kProportionalFamily)] = {std::string(kBuiltinFont)};
    defs.families[std::string(kMonospaceFamily)] = {std::string(kBuiltinFont)};
    return defs;
}

bool add_font_file(FontDefinitions& defs, std::string_view family, const std::string& path)
{
    const std::string name = path.substr(path.find_last_of('/') + 1);
    if (defs.find(name) == nullptr) {
        std::ifstream in(path, std::ios::binary);
        if (!in) return false;
        std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        if (in.bad() || bytes.empty()) return false;
        defs.fonts.push_back({name, std::move(bytes)});
    }
    auto& list = defs.families[std::string(family)];
    list.insert(list.begin(), name);
    return true;
}

FontDefinitions load_system_fonts()
{
    FontDefinitions defs = default_font_definitions();
    const auto dirs = font_dirs(std::getenv("XDG_DATA_HOME"), std::getenv("HOME"), std::getenv("XDG_DATA_DIRS"));
    const struct { std::string_view family; std::string_view file; } wanted[] = {
        {kProportionalFamily, "DejaVuSans.ttf"},
        {kMonospaceFamily, "DejaVuSansMono.ttf"},
    };
    for (const auto& w : wanted) {
        if (auto path = find_file_below(dirs, w.file)) add_font_file(defs, w.family, path->string());
    }
    return defs;
}

const unsigned short* text_glyph_ranges()
{
    return kGlyphRanges;
}

ImFont* add_family(ImFontAtlas& atlas, const FontDefinitions& defs, std::string_view family, float size_px)
{
    ImFont* base = nullptr;
    const auto it = defs.families.find(family);
    if (it != defs.families.end()) {
        for (const std::string& name : it->second) {
            ImFontConfig config;
            config.MergeMode = base != nullptr;
            config.SizePixels = size_px;
            config.GlyphRanges = kGlyphRanges;
            ImFont* font = nullptr;
            if (name == kBuiltinFont) {
                font = atlas.AddFontDefault(&config);
            } else if (const FontData* data = defs.find(name)) {
                // The atlas frees what it is given, so it gets its own copy.
                void* copy = IM_ALLOC(data->bytes.size());
                std::memcpy(copy, data->bytes.data(), data->bytes.size());
                std::snprintf(config.Name, sizeof config.Name, "%s, %.1fpx", name.c_str(), size_px);
                font = atlas.AddFontFromMemoryTTF(copy, static_cast<int>(data->bytes.size()), size_px, &config, kGlyphRanges);
            }
            if (base == nullptr) base = font;
        }
    }
    if (base == nullptr) {
        ImFontConfig config;
        config.SizePixels = size_px;
        base = atlas.AddFontDefault(&config);
    }
    return base;
}

void install_fonts(const FontDefinitions& defs)
{
    ImGuiIO& io = ImGui::GetIO();
    io.Fonts->Clear();
    io.FontDefault = add_family(*io.Fonts, defs, kProportionalFamily, kBodyFontSize);
    add_family(*io.Fonts, defs, kMonospaceFamily, kMonospaceFontSize);
    io.Fonts->Build();
}

}  // namespace stickwise::platform

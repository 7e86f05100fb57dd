// The font families and the atlas built from them.
#include "platform/fonts.h"

#include <array>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>

#include <imgui.h>

#include "base/file_name.h"
#include "platform/font_sources.h"
#include "platform/paths.h"

namespace stickwise::platform {

namespace {

// Pairs of first and last character, ended by a zero. The atlas keeps the pointer and reads it
// when it is built, so the array must have static lifetime.
constexpr ImWchar kGlyphRanges[] = {
    0x0020, 0x017F,  // Basic Latin, Latin-1 and Latin Extended-A
    0x2010, 0x2027,  // dashes, quotation marks, bullet, ellipsis
    0xFFFD, 0xFFFD,  // shown for bytes that are not UTF-8
    0,
};

// The order matters: entry i becomes font i of the atlas, and baked_font uses the same index for
// both. Sizes within a family may stand in any order, since baked_font compares them all.
constexpr BakedFont kBaked[] = {
    {kProportionalFamily, 12.0f}, {kProportionalFamily, 13.0f}, {kProportionalFamily, 13.5f},
    {kProportionalFamily, 14.0f}, {kProportionalFamily, 14.5f},
    {kMonospaceFamily, 10.0f},    {kMonospaceFamily, 13.0f},    {kMonospaceFamily, 14.0f},
    {kSemiboldFamily, 11.0f},     {kSemiboldFamily, 12.5f},     {kSemiboldFamily, 13.0f},
    {kSemiboldFamily, 14.0f},     {kSemiboldFamily, 15.0f},     {kSemiboldFamily, 16.0f},
    {kSemiboldFamily, 17.0f},
    {kBoldFamily, 23.0f},         {kBoldFamily, 24.0f},         {kBoldFamily, 25.0f},
    {kBoldFamily, 28.0f},
};

// An unreadable or empty file gives nullopt, so FontData made from it always has bytes to hand to
// the atlas.
std::optional<std::vector<unsigned char>> read_file(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad() || bytes.empty()) return std::nullopt;
    return bytes;
}

// One face of a family: the proportional list with the face in front, when the face can be had.
void add_face(FontDefinitions& defs, std::string_view family, std::string_view file_name,
              const std::optional<std::filesystem::path>& path)
{
    // A copy, so the face goes in front of the regular fonts without changing the proportional
    // list, unless that is the family being set.
    std::vector<std::string> list = defs.families[std::string(kProportionalFamily)];
    const std::string name(file_name);
    // Bytes already loaded under this name are reused and the path is not read.
    if (defs.find(name) != nullptr) {
        list.insert(list.begin(), name);
    } else if (path) {
        if (auto bytes = read_file(*path)) {
            defs.fonts.push_back({name, std::move(*bytes)});
            list.insert(list.begin(), name);
        }
    }
    // Stored even when the face was not found; the family then equals the proportional list.
    defs.families[std::string(family)] = std::move(list);
}

}  // namespace

// Matches the name exactly, including case. The pointer goes into the fonts vector, so adding
// another font can invalidate it.
const FontData* FontDefinitions::find(std::string_view name) const
{
    for (const FontData& f : fonts) {
        if (f.name == name) return &f;
    }
    return nullptr;
}

// Semibold and bold get no entry here. Until add_face creates one, add_family falls back to the
// built-in font for them.
FontDefinitions default_font_definitions()
{
    FontDefinitions defs;
    defs.families[std::string(kProportionalFamily)] = {std::string(kBuiltinFont)};
    defs.families[std::string(kMonospaceFamily)] = {std::string(kBuiltinFont)};
    return defs;
}

bool add_font_file(FontDefinitions& defs, std::string_view family, const std::string& path)
{
    // The file name by the path's own rules: on Windows a backslash ends the folders too.
    const std::filesystem::path file = text_path(path);
    const std::string name = path_text(file.filename());
    // The bare file name is the key, so a font used by several families is read and stored once.
    if (defs.find(name) == nullptr) {
        auto bytes = read_file(file);
        if (!bytes) return false;
        defs.fonts.push_back({name, std::move(*bytes)});
    }
    // Creates the list when the family is new. Inserting in front makes the last font added the
    // preferred one.
    auto& list = defs.families[std::string(family)];
    list.insert(list.begin(), name);
    return true;
}

// Works from the least to the most preferred font, because each step inserts in front. With all
// the open fonts installed and no windir, proportional ends as OpenSans-Regular, DejaVuSans,
// builtin, and semibold as OpenSans-Semibold followed by those three.
FontDefinitions load_system_fonts_from(const FontSources& sources)
{
    FontDefinitions defs = default_font_definitions();
    const struct { std::string_view family; std::string_view file; } dejavu[] = {
        {kProportionalFamily, "DejaVuSans.ttf"},
        {kMonospaceFamily, "DejaVuSansMono.ttf"},
    };
    for (const auto& d : dejavu) {
        if (auto path = find_file_below(sources.font_dirs, d.file)) add_font_file(defs, d.family, path_text(*path));
    }
    // Proportional must come first: add_face copies its list for semibold and bold, which thereby
    // get the regular face as their first fallback.
    const struct { std::string_view family; std::string_view windows_file; std::string_view open_file; } faces[] = {
        {kProportionalFamily, "segoeui.ttf", "OpenSans-Regular.ttf"},
        {kSemiboldFamily, "seguisb.ttf", "OpenSans-Semibold.ttf"},
        {kBoldFamily, "segoeuib.ttf", "OpenSans-Bold.ttf"},
    };
    for (const auto& f : faces) {
        // Once windir is set, the open faces are not looked for, even if the Windows files are
        // missing.
        if (sources.windir) {
            add_face(defs, f.family, f.windows_file, *sources.windir / "Fonts" / f.windows_file);
        } else {
            add_face(defs, f.family, f.open_file, find_file_below(sources.font_dirs, f.open_file));
        }
    }
    return defs;
}

FontDefinitions load_system_fonts()
{
    return load_system_fonts_from(system_font_sources());
}

const unsigned short* text_glyph_ranges()
{
    return kGlyphRanges;
}

std::span<const BakedFont> baked_fonts()
{
    return kBaked;
}

// Must finish one family before the next begins, since the toolkit merges into the font added
// last. Names that are neither built-in nor loaded are skipped.
ImFont* add_family(ImFontAtlas& atlas, const FontDefinitions& defs, std::string_view family, float size_px)
{
    ImFont* base = nullptr;
    const auto it = defs.families.find(family);
    if (it != defs.families.end()) {
        for (const std::string& name : it->second) {
            ImFontConfig config;
            // False until a base exists, so if the first font cannot be added the next one becomes
            // the base.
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
    // Reached for an unknown family or a list that gave no font. Adding the built-in one keeps the
    // atlas at one font per call, which the indexes in baked_font depend on.
    if (base == nullptr) {
        ImFontConfig config;
        config.SizePixels = size_px;
        base = atlas.AddFontDefault(&config);
    }
    return base;
}

void add_baked_fonts(ImFontAtlas& atlas, const FontDefinitions& defs)
{
    for (const BakedFont& b : kBaked) add_family(atlas, defs, b.family, b.size_px);
}

// Example: proportional at 13.2 picks 13.5, the smallest size not below it; semibold at 30 has
// none and gets 17, its largest. An unknown family gives null.
ImFont* baked_font(const ImFontAtlas& atlas, std::string_view family, float size_px)
{
    // Merged fonts add no entry of their own, so a fully baked atlas has exactly as many fonts as
    // the table. The count is the only check made.
    if (atlas.Fonts.Size != static_cast<int>(std::size(kBaked))) return nullptr;
    int best = -1;
    int largest = -1;
    for (int i = 0; i < atlas.Fonts.Size; ++i) {
        if (kBaked[i].family != family) continue;
        if (largest < 0 || kBaked[i].size_px > kBaked[largest].size_px) largest = i;
        if (kBaked[i].size_px >= size_px && (best < 0 || kBaked[i].size_px < kBaked[best].size_px)) best = i;
    }
    if (best < 0) best = largest;
    return best < 0 ? nullptr : atlas.Fonts[best];
}

// Needs a current GUI context. Clear destroys the old fonts, so ImFont pointers obtained earlier
// must not be used afterwards.
void install_fonts(const FontDefinitions& defs)
{
    ImGuiIO& io = ImGui::GetIO();
    io.Fonts->Clear();
    add_baked_fonts(*io.Fonts, defs);
    // The old default died with Clear. The body size is in the table, so this is an exact match.
    io.FontDefault = baked_font(*io.Fonts, kProportionalFamily, kBodyFontSize);
    io.Fonts->Build();
}

}  // namespace stickwise::platform

// Font files read on a worker thread, and the font atlas built from them on the GUI thread.
#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

struct ImFontAtlas;
struct ImFont;

namespace stickwise::platform {

inline constexpr std::string_view kProportionalFamily = "proportional";
inline constexpr std::string_view kMonospaceFamily = "monospace";
inline constexpr std::string_view kSemiboldFamily = "semibold";
inline constexpr std::string_view kBoldFamily = "bold";

// A name of a font list that means the toolkit's built-in font.
inline constexpr std::string_view kBuiltinFont = "builtin";

struct FontData {
    std::string name;  // the file name
    std::vector<unsigned char> bytes;
};

// Font files by name and, per family, its fonts in order of preference (later ones fill in glyphs).
struct FontDefinitions {
    std::vector<FontData> fonts;
    std::map<std::string, std::vector<std::string>, std::less<>> families;

    const FontData* find(std::string_view name) const;
};

// The toolkit's defaults: both families hold only its built-in font.
FontDefinitions default_font_definitions();

// Adds a font file ahead of a family's list; returns false when the file could not be read.
bool add_font_file(FontDefinitions& defs, std::string_view family, const std::string& path);

// Where the fonts come from: the Windows folder (WINDIR) when there is one, else the font folders.
struct FontSources {
    std::optional<std::filesystem::path> windir;
    std::vector<std::filesystem::path> font_dirs;
};

// The defaults with DejaVu Sans and DejaVu Sans Mono placed first when they are installed, then the
// proportional, semibold and bold faces ahead of them: Segoe UI from WINDIR\Fonts, or without WINDIR
// Open Sans from the font folders. A face that is missing is skipped silently, so its family falls
// back to the regular list. Reads files only, so it may run on any thread.
FontDefinitions load_system_fonts_from(const FontSources& sources);

// The same with the process's environment.
FontDefinitions load_system_fonts();

inline constexpr float kBodyFontSize = 14.5f;
inline constexpr float kMonospaceFontSize = 13.0f;

// The faces baked into the atlas, in atlas order: every size a widget or page asks for.
struct BakedFont {
    std::string_view family;
    float size_px = 0.0f;
};
std::span<const BakedFont> baked_fonts();

// Adds a family at a size to the atlas: its first font as the base and the others merged behind it.
ImFont* add_family(ImFontAtlas& atlas, const FontDefinitions& defs, std::string_view family, float size_px);

// Adds every baked face to an empty atlas, in the order of `baked_fonts`.
void add_baked_fonts(ImFontAtlas& atlas, const FontDefinitions& defs);

// The baked face of a family at or above the size (the largest one when none is), or null when the
// atlas was not built by `add_baked_fonts`.
ImFont* baked_font(const ImFontAtlas& atlas, std::string_view family, float size_px);

// Replaces the fonts of the current GUI context with the baked faces; regular 14.5 px is the default.
void install_fonts(const FontDefinitions& defs);

// Characters our texts need beyond Latin-1: – — ’ “ ” • … and the replacement character
// (· × ± are in Latin-1).
const unsigned short* text_glyph_ranges();

}  // namespace stickwise::platform

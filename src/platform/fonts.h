// Font files read on a worker thread, and the font atlas built from them on the GUI thread.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

struct ImFontAtlas;
struct ImFont;

namespace stickwise::platform {

inline constexpr std::string_view kProportionalFamily = "proportional";
inline constexpr std::string_view kMonospaceFamily = "monospace";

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

// The defaults with DejaVu Sans and DejaVu Sans Mono placed first when they are installed.
// Reads files only, so it may run on any thread.
FontDefinitions load_system_fonts();

inline constexpr float kBodyFontSize = 14.5f;
inline constexpr float kMonospaceFontSize = 13.0f;

// Adds a family at a size to the atlas: its first font as the base and the others merged behind it.
ImFont* add_family(ImFontAtlas& atlas, const FontDefinitions& defs, std::string_view family, float size_px);

// Replaces the fonts of the current GUI context: the body font (the default) and the monospace font.
void install_fonts(const FontDefinitions& defs);

// Characters our texts need beyond Latin-1: – — ’ “ ” • … (· × ± are in Latin-1).
const unsigned short* text_glyph_ranges();

}  // namespace stickwise::platform

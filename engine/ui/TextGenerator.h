#pragma once
// Lays UTF-8 text out in a rectangle: line breaks at spaces (a word wider
// than the line breaks between letters), alignment, vertical truncation and
// best fit (the largest size in a range that fits). Metrics come from the
// font at the pixel size the text shows at (size x pixels per unit), then
// return to local units, so what is measured is what is drawn.
#include "engine/ui/Rect.h"
#include "engine/ui/TextAnchor.h"

#include <cstdint>
#include <string_view>
#include <vector>

namespace engine {

class Font;

struct TextGenerationSettings {
    Font* font = nullptr;
    int fontSize = 14;
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool wrap = true;              ///< break lines at the rectangle's width
    bool truncateVertical = true;  ///< drop lines below the rectangle
    float lineSpacing = 1;
    bool bestFit = false;
    int minSize = 10, maxSize = 40;
    /// Screen pixels per local unit (the canvas scale).
    float pixelsPerUnit = 1;
    /// Rasterise glyphs and place quads (off: measure only).
    bool buildGlyphs = true;
};

struct TextLayout {
    struct Line {
        size_t startByte = 0, endByte = 0; ///< [start, end) of the text, without the break
        float x = 0;                       ///< left end, local units
        float baseline = 0;
        float width = 0;
    };
    struct Caret {
        size_t byte = 0;
        int line = 0;
        float x = 0;
    };
    struct Quad {
        Rect rect;
        Rect uv;
    };
    std::vector<Line> lines;     ///< shown lines (truncated ones dropped)
    std::vector<Caret> carets;   ///< a stop before every character of the shown lines and at each line end
    std::vector<Quad> quads;
    int fontSize = 0;            ///< the size used (best fit changes it)
    int lineCount = 0;           ///< lines before truncation
    float lineHeight = 0;        ///< local units
    float ascent = 0, descent = 0;
    float width = 0;             ///< widest line
    float height = 0;            ///< every line's height, truncated ones included
    bool fits = true;            ///< everything inside the rectangle
};

class TextGenerator {
public:
    static TextLayout Generate(std::string_view text, const TextGenerationSettings& settings, const Rect& rect);
    /// Width of the text on one line (no wrapping), local units.
    static float MeasureWidth(std::string_view text, Font& font, int fontSize, float pixelsPerUnit);
    /// Decodes UTF-8; malformed bytes read as U+FFFD. Pairs of codepoint and byte offset.
    static std::vector<std::pair<uint32_t, size_t>> Decode(std::string_view text);
};

} // namespace engine

/*
 * Turns UTF-8 into codepoints tagged with byte offsets, breaks them into lines and places them in
 * a rectangle as quads and caret stops. Generate decodes once, then runs Layout over the same
 * characters: measuring only for each best-fit trial, and once more with placement at the chosen
 * size. MeasureWidth takes the measuring path with wrapping off. Lines are held as indices into
 * the decoded characters and turn back into byte offsets only when they are placed.
 */
#include "engine/ui/TextGenerator.h"

#include "engine/ui/Font.h"

#include <algorithm>
#include <cmath>

namespace engine {

std::vector<std::pair<uint32_t, size_t>> TextGenerator::Decode(std::string_view s) {
    std::vector<std::pair<uint32_t, size_t>> out;
    // A character takes at least one byte, so the byte count is always room enough.
    out.reserve(s.size());
    size_t i = 0;
    while (i < s.size()) {
        unsigned char c = static_cast<unsigned char>(s[i]);
        uint32_t cp = 0xFFFD;
        size_t len = 1;
        if (c < 0x80) cp = c;
        else if ((c >> 5) == 0x6) len = 2, cp = c & 0x1F;
        else if ((c >> 4) == 0xE) len = 3, cp = c & 0x0F;
        else if ((c >> 3) == 0x1E) len = 4, cp = c & 0x07;
        else len = 0;
        // A sequence cut short by the end of the text fails here, before the loop could read past
        // it. For 0xC3 0xA9 the lead byte leaves 0x03 and the next adds 0x29, giving 0xE9.
        bool ok = len > 0 && i + len <= s.size();
        for (size_t k = 1; ok && k < len; ++k) {
            unsigned char cc = static_cast<unsigned char>(s[i + k]);
            if ((cc & 0xC0) != 0x80) ok = false;
            else cp = (cp << 6) | (cc & 0x3F);
        }
        // Only the lead byte is consumed on failure, so the byte after it is decoded afresh: 0xE2
        // followed by 'A' gives U+FFFD, then 'A'.
        if (!ok) {
            cp = 0xFFFD;
            len = 1;
        }
        out.emplace_back(cp, i);
        i += len;
    }
    return out;
}

namespace {

int PixelSize(int fontSize, float ppu) { return std::max(1, static_cast<int>(std::lround(fontSize * ppu))); }

struct Breaker {
    Font& font;
    int px;
    float ppu;
    float Advance(uint32_t prev, uint32_t cp) const { return (font.Advance(cp, px) + font.Kerning(prev, cp, px)) / ppu; }
};

struct RawLine {
    size_t first, last; // character indices [first, last)
    float width;
};

// Greedy breaking that returns at least one line, so empty text gives one empty line. With
// advances of 10, no kerning and maxWidth 50, "ab cdef" overflows at 'e' and becomes [0, 2) of
// width 20 and [3, 7) of width 40.
std::vector<RawLine> BreakLines(const std::vector<std::pair<uint32_t, size_t>>& chars, const Breaker& b, bool wrap, float maxWidth) {
    std::vector<RawLine> lines;
    size_t start = 0;
    float x = 0;
    long lastSpace = -1;
    float widthAtSpace = 0;
    for (size_t i = 0; i < chars.size(); ++i) {
        uint32_t cp = chars[i].first;
        if (cp == '\n') {
            lines.push_back({start, i, x});
            start = i + 1;
            x = 0;
            lastSpace = -1;
            continue;
        }
        uint32_t prev = i > start ? chars[i - 1].first : 0;
        float advance = b.Advance(prev, cp);
        // A space never starts a wrap; it may hang past the edge. Requiring i > start leaves at
        // least one character on each wrapped line, even one wider than maxWidth.
        if (wrap && cp != ' ' && i > start && x + advance > maxWidth + 1e-3f) {
            if (lastSpace >= static_cast<long>(start)) {
                lines.push_back({start, static_cast<size_t>(lastSpace), widthAtSpace});
                start = static_cast<size_t>(lastSpace) + 1;
            } else {
                lines.push_back({start, i, x});
                start = i;
            }
            lastSpace = -1;
            x = 0;
            // The characters between the break and i were measured on the old line, so their width
            // is summed again from the new start. After a break inside a word, start equals i and
            // nothing is summed.
            for (size_t k = start; k < i; ++k) x += b.Advance(k > start ? chars[k - 1].first : 0, chars[k].first);
            advance = b.Advance(i > start ? chars[i - 1].first : 0, cp);
        }
        if (cp == ' ') {
            // Taken before the space's own advance is added, so a line broken here doesn't count
            // that space in its width.
            lastSpace = static_cast<long>(i);
            widthAtSpace = x;
        }
        x += advance;
    }
    lines.push_back({start, chars.size(), x});
    return lines;
}

TextLayout Layout(const std::vector<std::pair<uint32_t, size_t>>& chars, size_t textSize, const TextGenerationSettings& s,
                  int fontSize, const Rect& rect, bool place) {
    TextLayout out;
    out.fontSize = fontSize;
    Font& font = *s.font;
    float ppu = s.pixelsPerUnit > 0 ? s.pixelsPerUnit : 1.0f;
    int px = PixelSize(fontSize, ppu);
    Breaker breaker{font, px, ppu};
    std::vector<RawLine> raw = BreakLines(chars, breaker, s.wrap, rect.width);
    out.ascent = font.Ascent(px) / ppu;
    out.descent = font.Descent(px) / ppu;
    float fontHeight = out.ascent - out.descent;
    out.lineHeight = font.LineHeight(px) / ppu * s.lineSpacing;
    out.lineCount = static_cast<int>(raw.size());
    out.height = out.lineHeight * raw.size();
    for (const RawLine& l : raw) out.width = std::max(out.width, l.width);
    // With wrapping on only the height decides, so a single character wider than the rectangle
    // doesn't fail the fit.
    out.fits = out.height <= rect.height + 1e-3f && (s.wrap || out.width <= rect.width + 1e-3f);
    if (!place) return out;

    size_t shown = raw.size();
    // The tolerance keeps a last line that rounding leaves a hair short. At line height 20, a
    // height of 60 shows 3 lines and 59 shows 2.
    if (s.truncateVertical && out.lineHeight > 0)
        shown = std::min(shown, static_cast<size_t>(std::floor(rect.height / out.lineHeight + 1e-3f)));
    float blockHeight = out.lineHeight * shown;
    float v = VerticalAlignment(s.alignment), h = HorizontalAlignment(s.alignment);
    float top = rect.YMax() - (rect.height - blockHeight) * v;
    for (size_t li = 0; li < shown; ++li) {
        const RawLine& r = raw[li];
        TextLayout::Line line;
        // Empty text, or a line after a final newline, starts past the last character, so there is
        // no entry to take the offset from.
        line.startByte = r.first < chars.size() ? chars[r.first].second : textSize;
        line.endByte = r.last < chars.size() ? chars[r.last].second : textSize;
        line.width = r.width;
        line.x = rect.x + (rect.width - r.width) * h;
        // Extra line spacing is split evenly above and below the glyphs. With ascent 12, descent
        // -4 and line height 20, the baseline is 2 + 12 = 14 below the line's top.
        line.baseline = top - li * out.lineHeight - (out.lineHeight - fontHeight) * 0.5f - out.ascent;
        float pen = line.x;
        for (size_t i = r.first; i < r.last; ++i) {
            uint32_t cp = chars[i].first;
            pen += (i > r.first ? font.Kerning(chars[i - 1].first, cp, px) / ppu : 0.0f);
            out.carets.push_back({chars[i].second, static_cast<int>(li), pen});
            if (s.buildGlyphs) {
                Font::Glyph g = font.GetGlyph(cp, px); // a copy: a later glyph may clear the atlas
                if (g.visible) {
                    // Snap the bitmap to whole screen pixels so it samples one texel per pixel.
                    float gx = std::round(pen * ppu + g.offset.x) / ppu;
                    float gy = std::round(line.baseline * ppu + g.offset.y) / ppu;
                    out.quads.push_back({Rect(gx, gy, g.size.x / ppu, g.size.y / ppu), g.uv});
                }
            }
            pen += font.Advance(cp, px) / ppu;
        }
        // After a break inside a word this stop has the same byte as the first stop of the next
        // line; only line and x tell them apart.
        out.carets.push_back({line.endByte, static_cast<int>(li), pen});
        out.lines.push_back(line);
    }
    return out;
}

} // namespace

TextLayout TextGenerator::Generate(std::string_view text, const TextGenerationSettings& s, const Rect& rect) {
    if (!s.font) return {};
    auto chars = Decode(text);
    int size = s.fontSize;
    if (s.bestFit) {
        // A reversed range collapses to its smaller end: minSize 40 with maxSize 10 tries size 10
        // only.
        int lo = std::max(1, std::min(s.minSize, s.maxSize)), hi = std::max(lo, s.maxSize);
        size = lo;
        // The binary search relies on larger sizes not fitting once a smaller one fails. For 10 to
        // 40 it tries 25, then 17 or 33. If nothing fits, size stays at the lower end.
        while (lo <= hi) { // the largest size that fits
            int mid = (lo + hi) / 2;
            if (Layout(chars, text.size(), s, mid, rect, false).fits) {
                size = mid;
                lo = mid + 1;
            } else {
                hi = mid - 1;
            }
        }
    }
    return Layout(chars, text.size(), s, size, rect, true);
}

float TextGenerator::MeasureWidth(std::string_view text, Font& font, int fontSize, float ppu) {
    TextGenerationSettings s;
    s.font = &font;
    s.fontSize = fontSize;
    s.wrap = false;
    s.pixelsPerUnit = ppu;
    auto chars = Decode(text);
    // Newlines still break the text, in which case the widest line is returned.
    return Layout(chars, text.size(), s, fontSize, Rect(0, 0, 1e9f, 1e9f), false).width;
}

} // namespace engine

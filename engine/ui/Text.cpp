/*
 * Lays out a string in the object's rectangle, answers size queries from layout groups, and fills
 * the mesh with glyph quads and an optional caret. The setters go through Changed(), which drops
 * the cached layout and marks mesh and parent layout dirty. Measuring and drawing share
 * Settings(), but measuring skips the glyphs: GetLayout() caches a layout without quads, while
 * PopulateMesh() generates a full one on each build. The font's atlas generation ties a built mesh
 * to the glyphs it refers to.
 */
#include "engine/ui/Text.h"

#include "engine/render/Texture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Font.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>

namespace engine {

ENGINE_REGISTER(Text)

void Text::Reflect(Reflector<Text>& r) {
    r.Field("_text", &Text::_text)
        .Field("_font", &Text::_font)
        .Field("_fontSize", &Text::_fontSize)
        .Field("_alignment", &Text::_alignment)
        .Field("_horizontalOverflow", &Text::_horizontalOverflow)
        .Field("_verticalOverflow", &Text::_verticalOverflow)
        .Field("_lineSpacing", &Text::_lineSpacing)
        .Field("_resizeTextForBestFit", &Text::_resizeTextForBestFit)
        .Field("_resizeTextMinSize", &Text::_resizeTextMinSize)
        .Field("_resizeTextMaxSize", &Text::_resizeTextMaxSize);
}

// Code that writes the public fields directly must arrange this itself, since GetLayout() compares
// only the rectangle and the scale.
void Text::Changed() {
    _layoutValid = false;
    SetVerticesDirty();
    SetLayoutDirty();
}

void Text::SetText(std::string text) {
    if (text == _text) return;
    _text = std::move(text);
    Changed();
}
std::shared_ptr<Font> Text::GetFont() const { return _font ? _font : Font::Default(); }
void Text::SetFont(std::shared_ptr<Font> font) {
    _font = std::move(font);
    Changed();
}
void Text::SetFontSize(int size) {
    if (size == _fontSize) return;
    _fontSize = std::max(1, size);
    Changed();
}
void Text::SetAlignment(TextAnchor alignment) {
    _alignment = alignment;
    Changed();
}
void Text::SetHorizontalOverflow(HorizontalWrapMode mode) {
    _horizontalOverflow = mode;
    Changed();
}
void Text::SetVerticalOverflow(VerticalWrapMode mode) {
    _verticalOverflow = mode;
    Changed();
}
void Text::SetBestFit(bool enabled, int minSize, int maxSize) {
    _resizeTextForBestFit = enabled;
    _resizeTextMinSize = minSize;
    _resizeTextMaxSize = maxSize;
    Changed();
}

float Text::PixelsPerUnit() const { return GetCanvas() ? GetCanvas()->GetScaleFactor() : 1.0f; }

TextGenerationSettings Text::Settings(float ppu) const {
    TextGenerationSettings s;
    s.fontSize = _fontSize;
    s.alignment = _alignment;
    s.wrap = _horizontalOverflow == HorizontalWrapMode::Wrap;
    s.truncateVertical = _verticalOverflow == VerticalWrapMode::Truncate;
    s.lineSpacing = _lineSpacing;
    s.bestFit = _resizeTextForBestFit;
    s.minSize = _resizeTextMinSize;
    s.maxSize = _resizeTextMaxSize;
    s.pixelsPerUnit = ppu;
    return s;
}

const TextLayout& Text::GetLayout() {
    RectTransform* rt = GetRectTransform();
    // Without a RectTransform the rectangle is made so large that wrapping and truncation
    // practically never apply.
    Rect rect = rt ? rt->GetRect() : Rect(0, 0, 1e6f, 1e6f);
    float ppu = PixelsPerUnit();
    // Resizing the rectangle or rescaling the canvas doesn't pass through Changed(), so both are
    // compared with the values the cached layout was made for.
    if (!_layoutValid || rect != _layoutRect || ppu != _layoutScale) {
        auto font = GetFont();
        TextGenerationSettings s = Settings(ppu);
        s.font = font.get();
        s.buildGlyphs = false;
        _layout = TextGenerator::Generate(_text, s, rect);
        _layoutValid = true;
        _layoutRect = rect;
        _layoutScale = ppu;
    }
    return _layout;
}

float Text::GetPreferredWidth() const {
    auto font = GetFont();
    if (!font) return 0;
    // With best fit the maximum size is measured, so the preferred width doesn't depend on the
    // size that happens to fit the current rectangle.
    int size = _resizeTextForBestFit ? _resizeTextMaxSize : _fontSize;
    return TextGenerator::MeasureWidth(_text, *font, size, PixelsPerUnit());
}

float Text::GetPreferredHeight() const {
    auto font = GetFont();
    if (!font) return 0;
    RectTransform* rt = GetRectTransform();
    TextGenerationSettings s = Settings(PixelsPerUnit());
    s.font = font.get();
    // Best fit and truncation are turned off and the height is practically unlimited, so the
    // result is the full wrapped height rather than what fits now. Only the current width matters,
    // which means the width must be settled before this is asked.
    s.bestFit = false;
    if (_resizeTextForBestFit) s.fontSize = _resizeTextMaxSize;
    s.buildGlyphs = false;
    s.truncateVertical = false;
    float width = rt ? rt->GetRect().width : 1e6f;
    return TextGenerator::Generate(_text, s, Rect(0, 0, width, 1e6f)).height;
}

void Text::SetCaret(int byteIndex, float width) {
    if (byteIndex == _caret && width == _caretWidth) return;
    _caret = byteIndex;
    _caretWidth = width;
    // The caret takes no room in the text, so only the mesh is rebuilt and the cached layout stays
    // valid.
    SetVerticesDirty();
}

Rect Text::GetCaretRect() {
    if (_caret < 0) return {};
    const TextLayout& layout = GetLayout();
    float ascent = layout.ascent, descent = layout.descent;
    // Takes the first caret stop at or after the wanted byte, so an index inside a multi-byte
    // character moves on to the next stop.
    for (const auto& c : layout.carets)
        if (c.byte >= static_cast<size_t>(_caret)) {
            float baseline = layout.lines[c.line].baseline;
            // Descent is negative below the baseline: ascent 12 and descent -4 give a caret that
            // starts 4 under the baseline and is 16 high.
            return Rect(c.x, baseline + descent, _caretWidth, ascent - descent);
        }
    // Empty text: at the alignment's left end of where the first line would be.
    RectTransform* rt = GetRectTransform();
    Rect rect = rt ? rt->GetRect() : Rect{};
    float h = layout.lineHeight > 0 ? layout.lineHeight : static_cast<float>(_fontSize);
    // The alignment shares out the height left over by one line. With a rectangle 100 high, a line
    // of 20 and middle alignment, the line's top is 80 * 0.5 = 40 below the rectangle's top.
    float top = rect.YMax() - (rect.height - h) * VerticalAlignment(_alignment);
    float x = rect.x + rect.width * HorizontalAlignment(_alignment);
    // Centres the caret in the line: a line of 20 with a caret of 16 leaves 2 below and 2 above.
    return Rect(x, top - h + (h - (ascent - descent)) * 0.5f, _caretWidth, ascent - descent);
}

std::shared_ptr<Texture> Text::GetMainTexture() const {
    auto font = GetFont();
    return font ? font->AtlasTexture() : nullptr;
}

bool Text::MeshIsStale() const {
    auto font = GetFont();
    // A changed generation means the quads' texture coordinates may point at glyphs that are no
    // longer there.
    return font && font->AtlasGeneration() != _builtGeneration;
}

void Text::PopulateMesh(UiMesh& mesh, const Rect& rect, float ppu) {
    auto font = GetFont();
    if (!font) return;
    TextGenerationSettings s = Settings(ppu);
    s.font = font.get();
    // The generation from before: if the atlas fills up while this text is
    // built, its first glyphs are gone and the mesh must be built again.
    _builtGeneration = font->AtlasGeneration();
    // Kept local instead of going into `_layout`, because this one has glyph quads and uses the
    // rectangle and scale passed in.
    TextLayout layout = TextGenerator::Generate(_text, s, rect);
    for (const auto& q : layout.quads) mesh.AddQuad(q.rect, q.uv);
    if (_caret >= 0) {
        Rect caret = GetCaretRect();
        glm::vec2 white = font->WhiteUv();
        // A texture rectangle of zero size samples one white point of the atlas across the whole
        // caret, so it draws as a solid bar with the same texture as the glyphs.
        mesh.AddQuad(caret, Rect(white.x, white.y, 0, 0));
    }
}

} // namespace engine

/*
 * Rasterizes TrueType glyphs on demand into one texture per font and supplies the metrics for
 * laying out text. GetGlyph packs bitmaps left to right in rows called shelves; when the texture
 * is full it is wiped and filled afresh, so UVs taken earlier no longer hold. Changed pixels are
 * only flagged at first, and FlushAtlases later marks the changed textures. Load caches fonts by
 * path, while a list of weak references lets the static functions reach the live ones.
 */
#include "engine/ui/Font.h"

#include "engine/data/Resources.h"
#include "engine/log/Log.h"
#include "engine/render/Image.h"
#include "engine/render/Texture.h"

#include <stb/stb_truetype.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>
#include <map>

namespace engine {

namespace {
constexpr int kAtlasSize = 1024;
constexpr int kPadding = 1;
// Counts wipes of a full atlas across all fonts; the ResetAtlas in FromMemory isn't counted.
unsigned g_atlasResets = 0;
// Weak, so that this list doesn't keep a font alive; FlushAtlases removes expired entries.
std::vector<std::weak_ptr<Font>>& LiveFonts() {
    static std::vector<std::weak_ptr<Font>> fonts;
    return fonts;
}
} // namespace

struct Font::Impl {
    // `info` points into these bytes, so they must stay unchanged for as long as the font is used.
    std::vector<unsigned char> data;
    stbtt_fontinfo info{};
    int ascent = 0, descent = 0, lineGap = 0;
    // Scales the em square to `pixelSize`: with 2048 units per em, 16 pixels give 1/128.
    float ScaleFor(int pixelSize) const { return stbtt_ScaleForMappingEmToPixels(&info, static_cast<float>(pixelSize)); }
};

Font::~Font() = default;

std::shared_ptr<Font> Font::FromMemory(std::vector<unsigned char> ttf, std::string name) {
    auto impl = std::make_unique<Impl>();
    impl->data = std::move(ttf);
    // An empty buffer has no first byte to read, so it takes the same failure path as data that
    // isn't a font.
    int offset = impl->data.empty() ? -1 : stbtt_GetFontOffsetForIndex(impl->data.data(), 0);
    if (offset < 0 || !stbtt_InitFont(&impl->info, impl->data.data(), offset)) return nullptr;
    stbtt_GetFontVMetrics(&impl->info, &impl->ascent, &impl->descent, &impl->lineGap);
    std::shared_ptr<Font> font(new Font());
    font->_impl = std::move(impl);
    font->_path = std::move(name);
    // No texture exists yet, so this just sets the packing cursor; EnsureAtlas makes the texture
    // when first needed.
    font->ResetAtlas();
    LiveFonts().push_back(font);
    return font;
}

std::shared_ptr<Font> Font::Load(std::string_view path) {
    static std::map<std::string, std::shared_ptr<Font>, std::less<>> cache;
    // The cache holds strong references, so a loaded font stays. An unreadable or invalid file is
    // remembered as null and not tried again, while a path that doesn't resolve is looked up anew
    // on the next call.
    if (auto it = cache.find(path); it != cache.end()) return it->second;
    auto file = Resources::DataFilePath(path);
    if (!file) return nullptr;
    std::ifstream in(*file, std::ios::binary);
    if (!in) {
        Log::Error("Can't read the font " + *file);
        cache[std::string(path)] = nullptr;
        return nullptr;
    }
    // Read at its size: grown byte by byte the buffer would keep up to twice that.
    in.seekg(0, std::ios::end);
    // -1 on failure, which leaves the buffer empty; a short read empties it too, and FromMemory
    // then returns null.
    std::streamoff size = in.tellg();
    in.seekg(0, std::ios::beg);
    std::vector<unsigned char> bytes(size > 0 ? static_cast<size_t>(size) : 0);
    if (!bytes.empty() && !in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()))) bytes.clear();
    auto font = FromMemory(std::move(bytes), std::string(path));
    if (!font) Log::Error("The font " + *file + " is not a TrueType font");
    cache[std::string(path)] = font;
    return font;
}

std::shared_ptr<Font> Font::Default() { return Load(kDefaultPath); }

float Font::Ascent(int px) const { return _impl->ascent * _impl->ScaleFor(px); }
float Font::Descent(int px) const { return _impl->descent * _impl->ScaleFor(px); }
// Descent is normally negative, so subtracting it adds: 1900, -500 and gap 0 at scale 1/128 give
// 18.75.
float Font::LineHeight(int px) const { return (_impl->ascent - _impl->descent + _impl->lineGap) * _impl->ScaleFor(px); }

int Font::GlyphIndex(uint32_t cp) const {
    auto it = _glyphIndex.find(cp);
    if (it != _glyphIndex.end()) return it->second;
    int index = stbtt_FindGlyphIndex(&_impl->info, static_cast<int>(cp));
    _glyphIndex.emplace(cp, index);
    return index;
}

bool Font::HasGlyph(uint32_t cp) const { return GlyphIndex(cp) != 0; }

float Font::Advance(uint32_t cp, int px) const {
    int advance = 0, bearing = 0;
    stbtt_GetGlyphHMetrics(&_impl->info, GlyphIndex(cp), &advance, &bearing);
    return advance * _impl->ScaleFor(px);
}

float Font::Kerning(uint32_t left, uint32_t right, int px) const {
    if (!left) return 0;
    return stbtt_GetGlyphKernAdvance(&_impl->info, GlyphIndex(left), GlyphIndex(right)) * _impl->ScaleFor(px);
}

// The point where the four texels of the white 2x2 block meet, so even filtered sampling finds
// nothing but opaque white.
glm::vec2 Font::WhiteUv() { return {1.0f / kAtlasSize, 1.0f / kAtlasSize}; }

const std::shared_ptr<Texture>& Font::AtlasTexture() const {
    EnsureAtlas();
    return _atlasTexture;
}

void Font::EnsureAtlas() const {
    if (_atlasTexture) return;
    _atlasTexture = std::make_shared<Texture>(Image(kAtlasSize, kAtlasSize), "FontAtlas " + _path);
    _atlas = &_atlasTexture->EditImage();
    _atlasTexture->wrap = TextureWrap::Clamp;
    ClearAtlasPixels();
}

void Font::ClearAtlasPixels() const {
    if (!_atlas) return;
    std::fill(_atlas->pixels.begin(), _atlas->pixels.end(), 0);
    // White everywhere with zero alpha: glyphs write their coverage to alpha alone, and blended
    // edges don't darken.
    for (size_t i = 0; i < _atlas->pixels.size(); i += 4) _atlas->pixels[i] = _atlas->pixels[i + 1] = _atlas->pixels[i + 2] = 255;
    // A 2x2 opaque block at the corner for solid quads (the caret).
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 2; ++x) _atlas->Set(x, y, {255, 255, 255, 255});
    _atlasDirty = true;
}

void Font::ResetAtlas() {
    ClearAtlasPixels();
    // Cached glyphs hold UVs into the pixels just wiped. The cursor then starts right of the white
    // block, and the row height of 2 puts the next shelf below it.
    _glyphs.clear();
    _cursorX = 2 + kPadding;
    _cursorY = 0;
    _rowHeight = 2;
    _atlasDirty = true;
}

const Font::Glyph& Font::GetGlyph(uint32_t cp, int px) {
    // Keeps the size within the key's low 12 bits: glyph 5 at 16 pixels gives 5 * 4096 + 16 =
    // 20496. Characters the font lacks share index 0 and thus one entry per size.
    px = std::clamp(px, 1, 4095);
    int index = GlyphIndex(cp);
    uint64_t key = (static_cast<uint64_t>(index) << 12) | static_cast<uint64_t>(px);
    if (auto it = _glyphs.find(key); it != _glyphs.end()) return it->second;
    float scale = _impl->ScaleFor(px);
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    stbtt_GetGlyphBitmapBox(&_impl->info, index, scale, scale, &x0, &y0, &x1, &y1);
    int w = x1 - x0, h = y1 - y0;
    Glyph glyph;
    // Blank glyphs such as a space, and those too big for the atlas, take no room but are still
    // cached below.
    if (w > 0 && h > 0 && w < kAtlasSize && h < kAtlasSize) {
        EnsureAtlas();
        if (_cursorX + w + kPadding > kAtlasSize) { // next shelf
            _cursorX = 0;
            _cursorY += _rowHeight + kPadding;
            _rowHeight = 0;
        }
        // Out of height: all glyphs of this font are dropped and this one goes in first. The two
        // counters let users of old UVs notice.
        if (_cursorY + h + kPadding > kAtlasSize) {
            ResetAtlas();
            ++_generation;
            ++g_atlasResets;
        }
        std::vector<unsigned char> bitmap(static_cast<size_t>(w) * h);
        stbtt_MakeGlyphBitmap(&_impl->info, bitmap.data(), w, h, w, scale, scale, index);
        // stb rows run top down; the atlas is stored bottom row first.
        for (int row = 0; row < h; ++row)
            for (int col = 0; col < w; ++col)
                _atlas->pixels[(static_cast<size_t>(_cursorY + h - 1 - row) * kAtlasSize + _cursorX + col) * 4 + 3] =
                    bitmap[static_cast<size_t>(row) * w + col];
        // stb's y grows downward and the offset's upward: a box from -12 to 3 gets a bottom offset
        // of -3 and a height of 15.
        glyph.offset = {static_cast<float>(x0), static_cast<float>(-y1)};
        glyph.size = {static_cast<float>(w), static_cast<float>(h)};
        glyph.uv = Rect(static_cast<float>(_cursorX) / kAtlasSize, static_cast<float>(_cursorY) / kAtlasSize,
                        static_cast<float>(w) / kAtlasSize, static_cast<float>(h) / kAtlasSize);
        glyph.visible = true;
        _cursorX += w + kPadding;
        _rowHeight = std::max(_rowHeight, h);
        _atlasDirty = true;
    }
    return _glyphs.emplace(key, glyph).first->second;
}

void Font::FlushAtlas() {
    // However many glyphs were added since the last flush, the texture is marked once.
    if (!_atlasDirty || !_atlasTexture) return;
    _atlasTexture->MarkChanged();
    _atlasDirty = false;
}

unsigned Font::AtlasResetCount() { return g_atlasResets; }

bool Font::IsAtlas(const Texture* texture) {
    if (!texture) return false;
    for (auto& weak : LiveFonts())
        if (auto f = weak.lock(); f && f->_atlasTexture.get() == texture) return true;
    return false;
}

void Font::FlushAtlases() {
    auto& fonts = LiveFonts();
    fonts.erase(std::remove_if(fonts.begin(), fonts.end(), [](const std::weak_ptr<Font>& f) { return f.expired(); }), fonts.end());
    for (auto& weak : fonts)
        if (auto f = weak.lock()) f->FlushAtlas();
}

bool FieldCodec<std::shared_ptr<Font>>::Read(const nlohmann::json& v, std::shared_ptr<Font>& out, ReadContext& ctx) {
    // Cleared first, so a failed read leaves no font. Null is valid and means none.
    out.reset();
    if (v.is_null()) return true;
    if (!v.is_string()) {
        ctx.Error("expected a font path \"Fonts/name.ttf\"");
        return false;
    }
    out = Font::Load(v.get<std::string>());
    if (!out) {
        ctx.Error("can't load the font \"" + v.get<std::string>() + "\"");
        return false;
    }
    return true;
}

nlohmann::json FieldCodec<std::shared_ptr<Font>>::Write(const std::shared_ptr<Font>& v, WriteContext&) {
    if (!v) return nullptr;
    return v->Path();
}

} // namespace engine

#pragma once
// A TrueType font read from the data folder ("Fonts/DejaVuSans.ttf"), with
// an atlas texture of the glyphs drawn so far. Glyphs are rasterised at the
// pixel size they show on screen (font size x canvas scale), so text stays
// sharp on any screen. When the atlas (1024x1024) is full it is cleared and
// every text rebuilds on the next draw.
#include "engine/data/Reflect.h"
#include "engine/ui/Rect.h"

#include <glm/glm.hpp>

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace engine {

class Texture;
struct Image;

class Font {
public:
    static constexpr const char* kDefaultPath = "Fonts/DejaVuSans.ttf";

    /// Loads (or returns the loaded) font at a data-relative path; nullptr
    /// with an error naming the file when it is missing or not a font.
    static std::shared_ptr<Font> Load(std::string_view dataRelativePath);
    /// The game's UI font (kDefaultPath); nullptr with an error when missing.
    static std::shared_ptr<Font> Default();
    /// A font from TrueType bytes; nullptr when they are not a font.
    static std::shared_ptr<Font> FromMemory(std::vector<unsigned char> ttf, std::string name);

    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    const std::string& Path() const { return _path; }

    // Metrics in pixels for an em of `pixelSize` pixels (the font size).
    float Ascent(int pixelSize) const;
    /// Below the baseline, negative.
    float Descent(int pixelSize) const;
    float LineHeight(int pixelSize) const;
    float Advance(uint32_t codepoint, int pixelSize) const;
    float Kerning(uint32_t left, uint32_t right, int pixelSize) const;
    bool HasGlyph(uint32_t codepoint) const;

    struct Glyph {
        /// Lower-left corner of the bitmap from the pen on the baseline, pixels (y up).
        glm::vec2 offset{0};
        glm::vec2 size{0};
        Rect uv;
        bool visible = false; ///< false for spaces
    };
    /// The glyph, rasterised into the atlas on first use.
    const Glyph& GetGlyph(uint32_t codepoint, int pixelSize);
    /// Texture coordinates of an opaque white texel in the atlas (carets, underlines).
    static glm::vec2 WhiteUv();

    /// Made on first use: runs that draw nothing (headless) never hold its 4 MB.
    const std::shared_ptr<Texture>& AtlasTexture() const;
    /// Whether the atlas has been made (a font only measured has none).
    bool HasAtlas() const { return _atlasTexture != nullptr; }
    /// Changes when the atlas is cleared; meshes built before then are stale.
    unsigned AtlasGeneration() const { return _generation; }
    /// Copies new glyphs into the atlas texture (the UI system does it before drawing).
    void FlushAtlas();

    /// Sum of atlas clearings of every font (the UI system rebuilds when it moves).
    static unsigned AtlasResetCount();
    /// True when `texture` is a live font's atlas (all atlases have a white texel at WhiteUv()).
    static bool IsAtlas(const Texture* texture);
    static void FlushAtlases();

    struct Impl;

private:
    Font() = default;
    int GlyphIndex(uint32_t codepoint) const;
    void ResetAtlas();
    void EnsureAtlas() const;
    void ClearAtlasPixels() const;

    std::unique_ptr<Impl> _impl;
    std::string _path;
    std::unordered_map<uint64_t, Glyph> _glyphs;
    mutable std::unordered_map<uint32_t, int> _glyphIndex;
    mutable Image* _atlas = nullptr; // the atlas texture's own pixels (one copy, 4 MB)
    mutable std::shared_ptr<Texture> _atlasTexture;
    int _cursorX = 0, _cursorY = 0, _rowHeight = 0;
    mutable bool _atlasDirty = false;
    unsigned _generation = 0;
};

template <> struct FieldCodec<std::shared_ptr<Font>> {
    static bool Read(const nlohmann::json& v, std::shared_ptr<Font>& out, ReadContext& ctx);
    static nlohmann::json Write(const std::shared_ptr<Font>& v, WriteContext& ctx);
};

} // namespace engine

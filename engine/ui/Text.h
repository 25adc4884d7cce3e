#pragma once
// UTF-8 text drawn with a TrueType font (the game font when none is set).
// Lines wrap at the rectangle's width unless horizontal overflow is on;
// lines below the rectangle are dropped unless vertical overflow is on; best
// fit picks the largest size between min and max at which all of it fits.
// As a layout element its preferred width is the unwrapped width and its
// preferred height the wrapped height at the current width.
#include "engine/data/Reflect.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutInterfaces.h"
#include "engine/ui/TextAnchor.h"
#include "engine/ui/TextGenerator.h"

#include <memory>
#include <string>

namespace engine {

class Font;

enum class HorizontalWrapMode { Wrap, Overflow };
enum class VerticalWrapMode { Truncate, Overflow };

class Text : public Graphic, public ILayoutElement {
    ENGINE_TYPE(Text, Graphic)
public:
    std::string _text;
    std::shared_ptr<Font> _font;
    /// Canvas units (pixels at scale 1); 14 is small print, 40 a title.
    int _fontSize = 14;
    TextAnchor _alignment = TextAnchor::UpperLeft;
    HorizontalWrapMode _horizontalOverflow = HorizontalWrapMode::Wrap;
    VerticalWrapMode _verticalOverflow = VerticalWrapMode::Truncate;
    /// Multiplies the font's line height.
    float _lineSpacing = 1;
    bool _resizeTextForBestFit = false;
    int _resizeTextMinSize = 10;
    int _resizeTextMaxSize = 40;
    static void Reflect(Reflector<Text>& r);

    const std::string& GetText() const { return _text; }
    void SetText(std::string text);
    /// The font drawn with: `_font`, else the game font (may be nullptr when it is missing).
    std::shared_ptr<Font> GetFont() const;
    void SetFont(std::shared_ptr<Font> font);
    int GetFontSize() const { return _fontSize; }
    void SetFontSize(int size);
    TextAnchor GetAlignment() const { return _alignment; }
    void SetAlignment(TextAnchor alignment);
    void SetHorizontalOverflow(HorizontalWrapMode mode);
    void SetVerticalOverflow(VerticalWrapMode mode);
    void SetBestFit(bool enabled, int minSize, int maxSize);

    /// The layout for the current rectangle (measured, not rasterised).
    const TextLayout& GetLayout();
    int GetLineCount() { return static_cast<int>(GetLayout().lines.size()); }
    /// The size drawn at (differs from `_fontSize` with best fit).
    int GetAppliedFontSize() { return GetLayout().fontSize; }

    /// A caret before byte `byteIndex` of the text (input fields); -1 hides it.
    void SetCaret(int byteIndex, float width = 2);
    int GetCaret() const { return _caret; }
    /// The caret's rectangle in local units (empty when hidden).
    Rect GetCaretRect();

    std::shared_ptr<Texture> GetMainTexture() const override;

    void CalculateLayoutInputHorizontal() override {}
    float GetPreferredWidth() const override;
    float GetPreferredHeight() const override;

protected:
    void PopulateMesh(UiMesh& mesh, const Rect& rect, float pixelsPerUnit) override;
    bool MeshIsStale() const override;

private:
    TextGenerationSettings Settings(float pixelsPerUnit) const;
    float PixelsPerUnit() const;
    void Changed();

    TextLayout _layout;
    bool _layoutValid = false;
    Rect _layoutRect;
    float _layoutScale = 0;
    unsigned _builtGeneration = 0;
    int _caret = -1;
    float _caretWidth = 2;
};

} // namespace engine

ENGINE_ENUM(engine::HorizontalWrapMode, Wrap, Overflow)
ENGINE_ENUM(engine::VerticalWrapMode, Truncate, Overflow)

#pragma once
// A sprite (or a plain colour) drawn in the object's rectangle. Named
// UiImage because engine::Image is the pixel buffer of the renderer.
//   Simple  the sprite stretched over the rectangle (or fitted, preserveAspect)
//   Sliced  nine-slice: the sprite's borders keep their size, the middle stretches
//   Filled  a part of the sprite by `_fillAmount` (0..1): a bar growing from
//           one side (Horizontal, Vertical) or a clock wipe (Radial360)
#include "engine/data/Reflect.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutInterfaces.h"
#include "engine/ui/Sprite.h"

#include <memory>

namespace engine {

enum class ImageType { Simple, Sliced, Filled };
enum class FillMethod { Horizontal, Vertical, Radial360 };

class UiImage : public Graphic, public ILayoutElement {
    ENGINE_TYPE(UiImage, Graphic)
public:
    std::shared_ptr<Sprite> _sprite;
    ImageType _type = ImageType::Simple;
    /// Simple and Filled: keep the sprite's aspect inside the rectangle.
    bool _preserveAspect = false;
    FillMethod _fillMethod = FillMethod::Radial360;
    /// Horizontal: 0 left, 1 right. Vertical: 0 bottom, 1 top.
    /// Radial360: where the wipe starts, 0 bottom, 1 right, 2 top, 3 left.
    int _fillOrigin = 0;
    float _fillAmount = 1;
    /// Radial360: the wipe turns clockwise.
    bool _fillClockwise = true;
    /// Sliced: draw the middle part (off leaves a frame).
    bool _fillCenter = true;
    static void Reflect(Reflector<UiImage>& r);

    const std::shared_ptr<Sprite>& GetSprite() const { return _sprite; }
    void SetSprite(std::shared_ptr<Sprite> sprite);
    ImageType GetType() const { return _type; }
    void SetType(ImageType type);
    float GetFillAmount() const { return _fillAmount; }
    /// Clamped to 0..1.
    void SetFillAmount(float amount);
    FillMethod GetFillMethod() const { return _fillMethod; }
    void SetFillMethod(FillMethod method);
    void SetFillOrigin(int origin);
    void SetFillClockwise(bool clockwise);
    bool GetPreserveAspect() const { return _preserveAspect; }
    void SetPreserveAspect(bool preserve);

    /// Makes the rectangle the sprite's pixel size (anchors collapse to the
    /// lower-left anchor so the size is exact).
    void SetNativeSize();

    std::shared_ptr<Texture> GetMainTexture() const override;

    float GetPreferredWidth() const override;
    float GetPreferredHeight() const override;

protected:
    void PopulateMesh(UiMesh& mesh, const Rect& rect, float pixelsPerUnit) override;

private:
    Rect DrawingRect(const Rect& rect) const;
    void AddSliced(UiMesh& mesh, const Rect& rect, const Rect& uv) const;
    void AddFilled(UiMesh& mesh, const Rect& rect, const Rect& uv) const;
};

} // namespace engine

ENGINE_ENUM(engine::ImageType, Simple, Sliced, Filled)
ENGINE_ENUM(engine::FillMethod, Horizontal, Vertical, Radial360)

/*
 * Builds the triangles of a sprite image: a single quad, a nine-part stretch that keeps the
 * borders' size, or a partly filled shape. The property setters store a value and mark the
 * vertices dirty; a new sprite also dirties the layout, since the preferred size is its pixel
 * size. PopulateMesh chooses the shape by _type and passes on the sprite's part of the texture, or
 * the full 0..1 range without a sprite. Fills cut position and uv in the same proportion, so the
 * picture is revealed rather than squeezed.
 */
#include "engine/ui/UiImage.h"

#include "engine/render/Texture.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/constants.hpp>

namespace engine {

ENGINE_REGISTER(UiImage)

void UiImage::Reflect(Reflector<UiImage>& r) {
    r.Field("_sprite", &UiImage::_sprite)
        .Field("_type", &UiImage::_type)
        .Field("_preserveAspect", &UiImage::_preserveAspect)
        .Field("_fillMethod", &UiImage::_fillMethod)
        .Field("_fillOrigin", &UiImage::_fillOrigin)
        .Field("_fillAmount", &UiImage::_fillAmount)
        .Field("_fillClockwise", &UiImage::_fillClockwise)
        .Field("_fillCenter", &UiImage::_fillCenter);
}

void UiImage::SetSprite(std::shared_ptr<Sprite> sprite) {
    if (sprite == _sprite) return;
    _sprite = std::move(sprite);
    SetVerticesDirty();
    SetLayoutDirty();
}
void UiImage::SetType(ImageType type) {
    _type = type;
    SetVerticesDirty();
}
void UiImage::SetFillAmount(float amount) {
    // Clamped before comparing, so setting 1.5 on a full image changes nothing and causes no
    // rebuild.
    amount = std::clamp(amount, 0.0f, 1.0f);
    if (amount == _fillAmount) return;
    _fillAmount = amount;
    SetVerticesDirty();
}
void UiImage::SetFillMethod(FillMethod method) {
    _fillMethod = method;
    SetVerticesDirty();
}
void UiImage::SetFillOrigin(int origin) {
    _fillOrigin = origin;
    SetVerticesDirty();
}
void UiImage::SetFillClockwise(bool clockwise) {
    _fillClockwise = clockwise;
    SetVerticesDirty();
}
void UiImage::SetPreserveAspect(bool preserve) {
    _preserveAspect = preserve;
    SetVerticesDirty();
}

std::shared_ptr<Texture> UiImage::GetMainTexture() const { return _sprite ? _sprite->GetTexture() : nullptr; }

float UiImage::GetPreferredWidth() const { return _sprite ? _sprite->PixelSize().x : 0.0f; }
float UiImage::GetPreferredHeight() const { return _sprite ? _sprite->PixelSize().y : 0.0f; }

void UiImage::SetNativeSize() {
    RectTransform* rt = GetRectTransform();
    if (!rt || !_sprite) return;
    rt->SetAnchorMax(rt->GetAnchorMin());
    rt->SetSizeDelta(_sprite->PixelSize());
}

// The pivot is the local origin, so -Min / Size gives it as a fraction of the rectangle. A 200x100
// sprite in a 100x100 rectangle gets height 50, and with the pivot at the middle it moves up by
// 25.
Rect UiImage::DrawingRect(const Rect& rect) const {
    if (!_preserveAspect || !_sprite || _type == ImageType::Sliced) return rect;
    glm::vec2 size = _sprite->PixelSize();
    // Keeps the divisions below from meeting a zero size.
    if (size.x <= 0 || size.y <= 0 || rect.width <= 0 || rect.height <= 0) return rect;
    float spriteAspect = size.x / size.y, rectAspect = rect.width / rect.height;
    // Shrink one side, keeping the pivot where it was.
    glm::vec2 pivot = -rect.Min() / rect.Size();
    Rect r = rect;
    if (spriteAspect > rectAspect) {
        r.height = rect.width / spriteAspect;
        r.y = rect.y + (rect.height - r.height) * pivot.y;
    } else {
        r.width = rect.height * spriteAspect;
        r.x = rect.x + (rect.width - r.width) * pivot.x;
    }
    return r;
}

void UiImage::PopulateMesh(UiMesh& mesh, const Rect& rect, float) {
    // An empty or inverted rectangle adds nothing, which also keeps AddFilled from dividing by a
    // zero size.
    if (rect.width <= 0 || rect.height <= 0) return;
    Rect uv = _sprite ? _sprite->GetUvRect() : Rect(0, 0, 1, 1);
    switch (_type) {
    case ImageType::Simple: mesh.AddQuad(DrawingRect(rect), uv); break;
    case ImageType::Sliced:
        // AddSliced reads the sprite without checking it, so the test here must come first.
        // Without borders one quad does the same job.
        if (_sprite && _sprite->GetBorder() != glm::vec4(0)) AddSliced(mesh, rect, uv);
        else mesh.AddQuad(rect, uv);
        break;
    case ImageType::Filled: AddFilled(mesh, DrawingRect(rect), uv); break;
    }
}

void UiImage::AddSliced(UiMesh& mesh, const Rect& rect, const Rect& uv) const {
    glm::vec4 b = _sprite->GetBorder(); // l, b, r, t pixels
    glm::vec2 px = _sprite->PixelSize();
    // Borders bigger than the rectangle shrink in proportion.
    float sx = b.x + b.z > rect.width ? rect.width / (b.x + b.z) : 1.0f;
    // For instance, borders of 30 + 30 in a length of 40 scale by 2/3 to 20 each, leaving the
    // middle empty.
    float sy = b.y + b.w > rect.height ? rect.height / (b.y + b.w) : 1.0f;
    float xs[4] = {rect.XMin(), rect.XMin() + b.x * sx, rect.XMax() - b.z * sx, rect.XMax()};
    float ys[4] = {rect.YMin(), rect.YMin() + b.y * sy, rect.YMax() - b.w * sy, rect.YMax()};
    // The texture cuts use the unscaled borders, so a shrunken border still shows all of its
    // picture, only smaller.
    float us[4] = {uv.XMin(), uv.XMin() + uv.width * b.x / px.x, uv.XMax() - uv.width * b.z / px.x, uv.XMax()};
    float vs[4] = {uv.YMin(), uv.YMin() + uv.height * b.y / px.y, uv.YMax() - uv.height * b.w / px.y, uv.YMax()};
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 3; ++x) {
            if (x == 1 && y == 1 && !_fillCenter) continue;
            Rect r = Rect::MinMax({xs[x], ys[y]}, {xs[x + 1], ys[y + 1]});
            // Drops the cells of a zero border, or of a middle squeezed to nothing.
            if (r.width <= 0 || r.height <= 0) continue;
            mesh.AddQuad(r, Rect::MinMax({us[x], vs[y]}, {us[x + 1], vs[y + 1]}));
        }
}

void UiImage::AddFilled(UiMesh& mesh, const Rect& rect, const Rect& uv) const {
    // Reflect exposes _fillAmount, so a value may arrive without passing SetFillAmount's clamp.
    float fill = std::clamp(_fillAmount, 0.0f, 1.0f);
    if (fill <= 0) return;
    if (_fillMethod == FillMethod::Horizontal || _fillMethod == FillMethod::Vertical) {
        int axis = _fillMethod == FillMethod::Horizontal ? 0 : 1;
        Rect r = rect, u = uv;
        float* rPos = axis == 0 ? &r.x : &r.y;
        float* rLen = axis == 0 ? &r.width : &r.height;
        float* uPos = axis == 0 ? &u.x : &u.y;
        float* uLen = axis == 0 ? &u.width : &u.height;
        // Moving the start by the unfilled part keeps the far edge fixed: a fill of 0.25 over
        // width 100 starts at 75 and is 25 long. Any other origin grows from the left or bottom.
        if (_fillOrigin == 1) { // from the far side
            *rPos += *rLen * (1 - fill);
            *uPos += *uLen * (1 - fill);
        }
        *rLen *= fill;
        *uLen *= fill;
        mesh.AddQuad(r, u);
        return;
    }
    // In a full turn the fan's first and last outline points would coincide; a plain quad covers
    // the same area.
    if (fill >= 1) {
        mesh.AddQuad(rect, uv);
        return;
    }
    // Radial: a fan from the centre over the rectangle's outline, from the
    // start direction through the corners inside the swept angle.
    const float twoPi = glm::two_pi<float>();
    glm::vec2 centre = rect.Center(), half = rect.Size() * 0.5f;
    float start = 0;
    // The mask brings any origin into 0..3, so one of the cases always applies.
    switch (_fillOrigin & 3) {
    case 0: start = -glm::half_pi<float>(); break; // bottom
    case 1: start = 0; break;                       // right
    case 2: start = glm::half_pi<float>(); break;  // top
    case 3: start = glm::pi<float>(); break;       // left
    }
    float dir = _fillClockwise ? -1.0f : 1.0f;
    float sweep = fill * twoPi;
    // Follows a ray from the centre to the nearer of the side it meets in x and the one in y; 1e30
    // rules out a side the ray runs parallel to. With half sizes 50 and 20, angle 0 gives 50 to
    // the right.
    auto outline = [&](float angle) {
        glm::vec2 d(std::cos(angle), std::sin(angle));
        float tx = std::abs(d.x) > 1e-6f ? half.x / std::abs(d.x) : 1e30f;
        float ty = std::abs(d.y) > 1e-6f ? half.y / std::abs(d.y) : 1e30f;
        return centre + d * std::min(tx, ty);
    };
    // The first value is the angle swept since start, not the absolute angle, so sorting by it
    // follows the sweep in either direction.
    std::vector<std::pair<float, glm::vec2>> points{{0.0f, outline(start)}};
    for (glm::vec2 corner : {rect.Min(), glm::vec2(rect.XMax(), rect.YMin()), rect.Max(), glm::vec2(rect.XMin(), rect.YMax())}) {
        glm::vec2 d = corner - centre;
        // fmod keeps the sign, so negative results are moved up by a full turn. Starting at the
        // bottom of a square, the lower right corner lies at pi/4 counter-clockwise and 7pi/4
        // clockwise.
        float s = std::fmod((std::atan2(d.y, d.x) - start) * dir, twoPi);
        if (s < 0) s += twoPi;
        // Strict limits leave out a corner that falls on the first or last point, which would add
        // a triangle without area.
        if (s > 0 && s < sweep) points.push_back({s, corner});
    }
    points.push_back({sweep, outline(start + dir * sweep)});
    // The corners were tested in a fixed order that needn't match the sweep. The two end points
    // stay first and last, as each corner lies strictly between them.
    std::sort(points.begin(), points.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    auto uvOf = [&](glm::vec2 p) { return uv.Min() + (p - rect.Min()) / rect.Size() * uv.Size(); };
    uint32_t c = mesh.AddVertex(centre, uvOf(centre));
    uint32_t prev = mesh.AddVertex(points[0].second, uvOf(points[0].second));
    // Each further point closes one triangle with the centre and the point before it. A quarter
    // fill of a square from the bottom has three points, the middle one a corner, and so two
    // triangles.
    for (size_t i = 1; i < points.size(); ++i) {
        uint32_t next = mesh.AddVertex(points[i].second, uvOf(points[i].second));
        // The winding follows the sweep and flips with _fillClockwise, so the mesh has to be drawn
        // without face culling, as UiGlRenderer does.
        mesh.AddTriangle(c, prev, next);
        prev = next;
    }
}

} // namespace engine

#pragma once
// Base of the look descriptions a skin carries; a look controller acts only
// on the kind it knows (RendererSkinInfo, ObjectSkinInfo).
struct SkinInfo {
    virtual ~SkinInfo() = default;
};

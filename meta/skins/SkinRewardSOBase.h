#pragma once
// A skin reward whose look is of kind SI (the family's look description).
#include "meta/skins/SkinRewardSO.h"

#include <string>

template <class U, class SI>
class SkinRewardSOBase : public SkinRewardSO<U> {
public:
    SI _skinInfo;

    const ::SkinInfo* SkinInfo() const override { return &_skinInfo; }
    const SI& Look() const { return _skinInfo; }
    /// The family's skin-type text (SkinTypes).
    virtual std::string SkinType() const = 0;

protected:
    template <class R>
    static void ReflectSkinBase(R& r) {
        SkinRewardSO<U>::ReflectSkin(r);
        r.Field("_skinInfo", &SkinRewardSOBase::_skinInfo);
    }
};

/*
 * Interface through which a screen receives its show data and is shown or hidden.
 */
#pragma once
#include <memory>

class ScreenBaseShowInfo;
class ScreenBaseHideInfo;

class IScreen {
public:
    virtual ~IScreen() = default;
    virtual void Initialize(std::shared_ptr<const ScreenBaseShowInfo> data) = 0;
    virtual bool Show() = 0;
    virtual bool Hide(const ScreenBaseHideInfo* data) = 0;
};

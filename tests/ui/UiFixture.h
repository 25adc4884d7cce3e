#pragma once
// A headless runtime on a 1280x720 screen with helpers that build UI in code.
#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SafeArea.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiSystem.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

class UiTest : public ::testing::Test {
public:
    void SetUp() override {
        engine::Screen::SetSize(1280, 720);
        engine::SafeArea::Reset();
        runtime = std::make_unique<engine::Runtime>();
    }
    void TearDown() override {
        runtime.reset();
        engine::Screen::SetSize(1280, 720);
        engine::SafeArea::Reset();
    }

    /// A root overlay canvas with a raycaster; its rectangle is the screen.
    engine::Canvas* MakeCanvas(const std::string& name = "Canvas", int sortingOrder = 0) {
        auto* rt = engine::RectTransform::Create(name);
        auto* canvas = rt->GetSceneObject()->AddComponent<engine::Canvas>();
        canvas->SetSortingOrder(sortingOrder);
        rt->GetSceneObject()->AddComponent<engine::GraphicRaycaster>();
        engine::UiSystem::UpdateCanvases();
        return canvas;
    }
    static engine::RectTransform* Root(engine::Canvas* canvas) { return canvas->GetRectTransform(); }

    /// A rectangle under `parent` with the given anchors, position and size delta.
    static engine::RectTransform* Box(engine::RectTransform* parent, const std::string& name, glm::vec2 anchorMin,
                                      glm::vec2 anchorMax, glm::vec2 position, glm::vec2 sizeDelta,
                                      glm::vec2 pivot = {0.5f, 0.5f}) {
        auto* rt = engine::RectTransform::Create(name, parent);
        rt->SetPivot(pivot);
        rt->SetAnchors(anchorMin, anchorMax);
        rt->SetAnchoredPosition(position);
        rt->SetSizeDelta(sizeDelta);
        return rt;
    }
    /// A centred box of `size` at `position` from the parent's centre, with an image.
    static engine::UiImage* ImageBox(engine::RectTransform* parent, const std::string& name, glm::vec2 position, glm::vec2 size) {
        auto* rt = Box(parent, name, {0.5f, 0.5f}, {0.5f, 0.5f}, position, size);
        return rt->GetSceneObject()->AddComponent<engine::UiImage>();
    }

    void Frames(int n = 1) { runtime->Run(n, 1.0 / 60.0); }

    std::unique_ptr<engine::Runtime> runtime;
};

inline void ExpectRect(const engine::Rect& r, float x, float y, float w, float h, float eps = 0.01f) {
    EXPECT_NEAR(r.x, x, eps);
    EXPECT_NEAR(r.y, y, eps);
    EXPECT_NEAR(r.width, w, eps);
    EXPECT_NEAR(r.height, h, eps);
}

#pragma once
// Registers the UI's animatable values with the animator (done once when the
// library loads; calling it again re-registers the same accessors):
//   CanvasGroup    alpha
//   UiImage        color.r/g/b/a, fillAmount
//   Text           color.r/g/b/a
//   RectTransform  anchoredPosition.x/y, sizeDelta.x/y
// plus Transform localScale.x/y/z from the animation library itself.
namespace engine {

void RegisterUiAnimatableProperties();

} // namespace engine

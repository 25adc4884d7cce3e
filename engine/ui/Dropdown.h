#pragma once
// A button that opens a list of options and shows the chosen one. `_value`
// is the chosen option's index; choosing raises onValueChanged(index).
//
// The list is built from `_template`, an inactive child laid out for one
// option: it holds an item with a Toggle whose label is `_itemText`. Opening
// copies the template, repeats the item once per option below the first,
// ticks the chosen one, and gives the copy its own canvas on top of every
// other UI (sorting order 30000) above a full-screen blocker that closes the
// list when tapped elsewhere.
#include "engine/core/ObjectRef.h"
#include "engine/core/Signal.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Sprite.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {

class RectTransform;
class SceneObject;
class Text;
class UiImage;

struct DropdownOption {
    std::string text;
    std::shared_ptr<Sprite> image;
    static void Reflect(Reflector<DropdownOption>& r) {
        r.Field("text", &DropdownOption::text).Field("image", &DropdownOption::image);
    }
};

class Dropdown : public Selectable, public IPointerClickHandler {
    ENGINE_TYPE(Dropdown, Selectable)
public:
    static constexpr int kListSortingOrder = 30000;

    RectTransform* _template = nullptr;
    /// Shows the chosen option's text.
    Text* _captionText = nullptr;
    /// Shows the chosen option's image.
    UiImage* _captionImage = nullptr;
    /// The label of the item inside the template.
    Text* _itemText = nullptr;
    UiImage* _itemImage = nullptr;
    std::vector<DropdownOption> _options;
    int _value = 0;
    static void Reflect(Reflector<Dropdown>& r);

    Signal<int> onValueChanged;

    int GetValue() const { return _value; }
    /// Clamped to the options; raises onValueChanged when it changes.
    void SetValue(int value);
    void SetValueWithoutNotify(int value);
    const std::vector<DropdownOption>& GetOptions() const { return _options; }
    void SetOptions(std::vector<DropdownOption> options);
    void AddOptions(const std::vector<std::string>& texts);
    void ClearOptions();
    /// Shows the chosen option in the caption.
    void RefreshShownValue();

    /// Opens the list (interactable, with a template and options).
    void Show();
    void Hide();
    bool IsExpanded() const { return static_cast<bool>(_list); }
    /// The open list's object (nullptr when closed).
    SceneObject* GetListObject() const { return _list.Get(); }

    void OnPointerClick(PointerEventData& data) override;
    void Start() override { RefreshShownValue(); }
    void OnDisable() override;

private:
    void Set(int value, bool notify);
    void OnSelectItem(int index);

    ObjectRef<SceneObject> _list;
    ObjectRef<SceneObject> _blocker;
};

} // namespace engine

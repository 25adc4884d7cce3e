/*
 * Keeps a chosen index within a list of options, mirrors it in a caption and builds a pop-up list
 * on demand. A click runs Show, which copies the template, fills one item per option and puts a
 * blocker behind the list. A tapped item comes back through OnSelectItem, which calls SetValue and
 * then Hide. `_list` doubles as the open flag, so Show does nothing until Hide has cleared it.
 */
#include "engine/ui/Dropdown.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/data/Template.h"
#include "engine/log/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiImage.h"

#include <algorithm>

namespace engine {

ENGINE_REGISTER(Dropdown)

void Dropdown::Reflect(Reflector<Dropdown>& r) {
    r.Field("_template", &Dropdown::_template)
        .Field("_captionText", &Dropdown::_captionText)
        .Field("_captionImage", &Dropdown::_captionImage)
        .Field("_itemText", &Dropdown::_itemText)
        .Field("_itemImage", &Dropdown::_itemImage)
        .Field("_options", &Dropdown::_options)
        .Field("_value", &Dropdown::_value);
}

namespace {
// The path of names from `root` down to `t` ("Item/Label"); false when `t` is not under `root`.
bool PathBelow(const Transform* root, const Transform* t, std::string& path) {
    std::vector<std::string> names;
    // Names are collected from the leaf up, hence the reversed join below. When `t` is `root`
    // itself the path is empty and the result true; Show relies on this for a label on the
    // Toggle's own object.
    for (; t && t != root; t = t->GetParent()) names.push_back(t->GetSceneObject()->GetName());
    if (t != root) return false;
    path.clear();
    for (auto it = names.rbegin(); it != names.rend(); ++it) path += (path.empty() ? "" : "/") + *it;
    return true;
}

// The nearest Toggle at or above `t`, not above `root`, active or not.
Transform* ItemOf(Transform* root, Transform* t) {
    // Stops before testing `root`, so a Toggle on the template itself doesn't count as the item.
    for (; t && t != root; t = t->GetParent())
        if (t->GetSceneObject()->GetComponent<Toggle>()) return t;
    return nullptr;
}
} // namespace

void Dropdown::Set(int value, bool notify) {
    int count = static_cast<int>(_options.size());
    // With 3 options, 7 becomes 2 and -1 becomes 0; without options the index rests at 0.
    value = count == 0 ? 0 : std::clamp(value, 0, count - 1);
    if (value == _value) return;
    _value = value;
    RefreshShownValue();
    if (notify) onValueChanged.Invoke(_value);
}

void Dropdown::SetValue(int value) { Set(value, true); }
void Dropdown::SetValueWithoutNotify(int value) { Set(value, false); }

void Dropdown::SetOptions(std::vector<DropdownOption> options) {
    _options = std::move(options);
    // An index past the new end is pulled back without an event: 4 becomes 2 with three options.
    // Set returns early when the index still fits, yet the text behind it may differ, hence the
    // second refresh.
    SetValueWithoutNotify(_value);
    RefreshShownValue();
}

void Dropdown::AddOptions(const std::vector<std::string>& texts) {
    for (const auto& t : texts) _options.push_back({t, nullptr});
    RefreshShownValue();
}

void Dropdown::ClearOptions() {
    _options.clear();
    _value = 0;
    RefreshShownValue();
}

void Dropdown::RefreshShownValue() {
    // `_value` is a public, reflected field and can hold an index outside the options; the caption
    // is then blank.
    const DropdownOption* option = _value >= 0 && _value < static_cast<int>(_options.size()) ? &_options[_value] : nullptr;
    if (Object::IsAlive(_captionText)) _captionText->SetText(option ? option->text : "");
    if (Object::IsAlive(_captionImage)) {
        _captionImage->SetSprite(option ? option->image : nullptr);
        _captionImage->SetEnabled(option && option->image);
    }
}

void Dropdown::OnPointerClick(PointerEventData&) {
    if (IsExpanded()) Hide();
    else Show();
}

void Dropdown::OnDisable() {
    // The blocker hangs under the root canvas, not under this object, so it would go on catching
    // taps if it weren't removed here.
    Hide();
    Selectable::OnDisable();
}

void Dropdown::Show() {
    if (IsExpanded() || !IsInteractable() || !IsActiveAndEnabled() || _options.empty()) return;
    if (!Object::IsAlive(_template) || !Object::IsAlive(_itemText)) {
        Log::Warning("Dropdown " + GetName() + " has no list template with an item text");
        return;
    }
    Transform* templ = _template->GetTransform();
    Transform* item = ItemOf(templ, _itemText->GetTransform());
    // `_itemText` and `_itemImage` point into the template, not the copy, so their places are kept
    // as name paths and looked up again in each copied item.
    std::string itemPath, labelPath, imagePath;
    if (!item || !PathBelow(templ, item, itemPath) || !PathBelow(item, _itemText->GetTransform(), labelPath)) {
        Log::Warning("Dropdown " + GetName() + ": the item text must sit in a Toggle inside the template");
        return;
    }
    bool hasImage = Object::IsAlive(_itemImage) && PathBelow(item, _itemImage->GetTransform(), imagePath);
    Canvas* canvas = GetComponentInParent<Canvas>();
    Canvas* root = canvas ? canvas->GetRootCanvas() : nullptr;

    SceneObject* list = Instantiate(*templ->GetSceneObject(), templ->GetParent());
    if (!list) return;
    list->SetName("Dropdown List");
    Transform* itemCopy = list->GetTransform()->Find(itemPath);
    auto* itemRect = itemCopy ? itemCopy->GetSceneObject()->GetComponent<RectTransform>() : nullptr;
    auto* listRect = list->GetComponent<RectTransform>();
    if (!itemRect || !listRect) {
        DestroyImmediate(list);
        return;
    }
    listRect->Recalculate(); // the copy is inactive: nothing has sized it yet
    float itemHeight = itemRect->GetRect().height;
    glm::vec2 itemPosition = itemRect->GetAnchoredPosition();
    ObjectRef<Dropdown> self(this);
    for (int i = 0; i < static_cast<int>(_options.size()); ++i) {
        // Option 0 takes the copied item itself. The rest are cloned from it after it was filled,
        // so each pass sets name, text, sprite and tick anew.
        Transform* it = i == 0 ? itemCopy : Instantiate(*itemCopy->GetSceneObject(), itemCopy->GetParent())->GetTransform();
        it->GetSceneObject()->SetName("Item " + std::to_string(i) + ": " + _options[i].text);
        // With an item 30 high at y -15, option 2 lands at y -75.
        if (auto* rt = it->GetSceneObject()->GetComponent<RectTransform>())
            rt->SetAnchoredPosition(itemPosition - glm::vec2(0, itemHeight * i));
        if (Transform* label = labelPath.empty() ? it : it->Find(labelPath))
            if (auto* text = label->GetSceneObject()->GetComponent<Text>()) text->SetText(_options[i].text);
        if (hasImage)
            if (Transform* image = imagePath.empty() ? it : it->Find(imagePath))
                if (auto* img = image->GetSceneObject()->GetComponent<UiImage>()) img->SetSprite(_options[i].image);
        if (auto* toggle = it->GetSceneObject()->GetComponent<Toggle>()) {
            toggle->SetGroup(nullptr);
            toggle->SetIsOnWithoutNotify(i == _value);
            // The new state is ignored: tapping the ticked option turns it off but still closes
            // the list, and Set raises no event for an unchanged index. The ObjectRef covers a
            // dropdown destroyed before its list.
            toggle->onValueChanged.AddListener([self, i](bool) {
                if (Dropdown* d = self.Get()) d->OnSelectItem(i);
            });
        }
    }
    // The template already has room for one item, so three options 30 high add 60.
    listRect->SetSizeDelta(listRect->GetSizeDelta() + glm::vec2(0, itemHeight * (static_cast<float>(_options.size()) - 1)));
    auto* listCanvas = list->AddComponent<Canvas>();
    listCanvas->SetOverrideSorting(true);
    listCanvas->SetSortingOrder(kListSortingOrder);
    list->AddComponent<GraphicRaycaster>();
    _list = list;

    if (root && root->GetRectTransform()) {
        RectTransform* blocker = RectTransform::Create("Blocker", root->GetRectTransform());
        blocker->Stretch();
        auto* blockerCanvas = blocker->GetSceneObject()->AddComponent<Canvas>();
        blockerCanvas->SetOverrideSorting(true);
        blockerCanvas->SetSortingOrder(kListSortingOrder - 1);
        blocker->GetSceneObject()->AddComponent<GraphicRaycaster>();
        blocker->GetSceneObject()->AddComponent<UiImage>()->SetColor(Color::clear);
        auto* button = blocker->GetSceneObject()->AddComponent<Button>();
        button->_transition = SelectableTransition::None;
        button->onClick.AddListener([self] {
            if (Dropdown* d = self.Get()) d->Hide();
        });
        _blocker = blocker->GetSceneObject();
    }
    list->SetActive(true);
}

void Dropdown::Hide() {
    // Can run inside a listener of an object it closes. SetActive(false) hides that object at
    // once, and clearing the ref makes IsExpanded false. On a closed dropdown nothing happens.
    for (ObjectRef<SceneObject>* ref : {&_list, &_blocker})
        if (SceneObject* o = ref->Get()) {
            o->SetActive(false);
            Destroy(o);
            *ref = nullptr;
        }
}

void Dropdown::OnSelectItem(int index) {
    SetValue(index);
    Hide();
}

} // namespace engine

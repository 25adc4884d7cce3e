#!/usr/bin/env python3
"""Writes the economy's UI data: the universal screen (coins and keys above
the game and result screens), the flying coin and key icons and their fly
settings; and adds to the shipped screens what the economy needs (the win
screen's reward spot, the menu's settings button and panel) and to the main
scene the universal screen's wiring. Run it again after changing a layout;
the JSON it writes is committed. Existing files are edited in place, keeping
their formatting, so that it can be run on top of other people's changes."""
import json
import os

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
RES = os.path.join(ROOT, "data", "Resources")
FONT_COLOR = "#FFFFFF"


def rect(anchor_min, anchor_max, pivot, pos, size):
    return {"type": "RectTransform", "fields": {"_anchorMin": anchor_min, "_anchorMax": anchor_max, "_pivot": pivot,
                                                 "_anchoredPosition": pos, "_sizeDelta": size}}


def stretch():
    return rect([0, 0], [1, 1], [0.5, 0.5], [0, 0], [0, 0])


def image(color, sprite=None, raycast=False, sliced_border=None, aspect=False):
    f = {"_color": color, "_raycastTarget": raycast}
    if sprite and sliced_border:
        f["_sprite"] = {"path": sprite, "border": sliced_border}
        f["_type"] = "Sliced"
    elif sprite:
        f["_sprite"] = sprite
    if aspect:
        f["_preserveAspect"] = True
    return {"type": "UiImage", "fields": f}


def text(words, size, color=FONT_COLOR, align="MiddleCenter"):
    return {"type": "Text", "fields": {"_text": words, "_fontSize": size, "_color": color, "_alignment": align,
                                       "_raycastTarget": False}}


def node(name, *components, children=None):
    n = {"name": name, "components": list(components)}
    if children:
        n["children"] = children
    return n


def write(path, data, indent):
    full = os.path.join(ROOT, path)
    with open(full, "w", encoding="utf-8") as f:
        f.write(json.dumps(data, indent=indent, ensure_ascii=False) + "\n")


def load(path):
    with open(os.path.join(ROOT, path), encoding="utf-8") as f:
        return json.load(f)


def child(parent, name):
    for c in parent.get("children", []):
        if c["name"] == name:
            return c
    raise KeyError(name)


def put_child(parent, new):
    """Adds or replaces the child of that name."""
    kids = parent.setdefault("children", [])
    for i, c in enumerate(kids):
        if c["name"] == new["name"]:
            kids[i] = new
            return
    kids.append(new)


def component(n, kind):
    for c in n["components"]:
        if c["type"] == kind:
            return c
    raise KeyError(kind)


def guid_of(project_path):
    with open(os.path.join(ROOT, "data", "guids.json"), encoding="utf-8") as f:
        return json.load(f)[project_path]


# ---------------------------------------------------------------- the universal screen

# The counters stack in the top-right corner, clear of the duel HUD below them
# (the fighters' names start 150 units down) and, on a 720-wide portrait
# screen, of the 300-wide level badge in the middle (up to x 510 of 720).
PILL_SIZE = (180, 52)
PILL_TOP = (-16, -74)


def currency_pill(name, y, sprite, digits):
    return node(name, rect([1, 1], [1, 1], [1, 1], [-16, y], list(PILL_SIZE)), children=[
        node("Pill", stretch(), image("#10131EC8", "Sprites/button.png", sliced_border=[14, 14, 14, 14])),
        node("Icon", rect([0, 0.5], [0, 0.5], [0.5, 0.5], [30, 0], [42, 42]), image("#FFFFFF", sprite, aspect=True)),
        node("Count", rect([0, 0], [1, 1], [0.5, 0.5], [24, 0], [-72, 0]), text(digits, 30, align="MiddleRight")),
    ])


def universal_screen():
    coins = currency_pill("Coins", PILL_TOP[0], "Sprites/coin.png", "0")
    keys = currency_pill("Keys", PILL_TOP[1], "Sprites/key.png", "0")
    coins["components"].append({"type": "CurrencyAnimationController", "fields": {
        "spawnCurrencyRoot": {"ref": "Safe/FlyRoot"}, "targetCurrencyPoint": {"ref": "Safe/Coins/Icon"},
        "_collideSound": "coin", "_collideHaptic": "Light"}})
    keys["components"].append({"type": "CurrencyAnimationController", "fields": {
        "spawnCurrencyRoot": {"ref": "Safe/FlyRoot"}, "targetCurrencyPoint": {"ref": "Safe/Keys/Icon"},
        "_collideSound": "coin", "_collideHaptic": "Medium"}})
    return node("CommonUniversalScreen",
                stretch(),
                {"type": "Canvas", "fields": {"_sortingOrder": 0}},
                {"type": "CanvasScaler", "fields": {"_uiScaleMode": "ScaleWithScreenSize", "_referenceResolution": [1280, 720],
                                                    "_matchWidthOrHeight": 0.5}},
                {"type": "CommonUniversalScreen", "fields": {
                    "screenCanvas": {"ref": "."},
                    "durationOfAccrual": 0.5,
                    "currencyAnimateInfos": [
                        {"Type": "Main", "AnimationInfo": "Economy/CoinsFly",
                         "CurrencyAnimationController": {"ref": "Safe/Coins"}, "CurrencyText": {"ref": "Safe/Coins/Count"}},
                        {"Type": "Key", "AnimationInfo": "Economy/KeysFly",
                         "CurrencyAnimationController": {"ref": "Safe/Keys"}, "CurrencyText": {"ref": "Safe/Keys/Count"}}]}},
                children=[node("Safe", stretch(), {"type": "SafeAreaFitter"}, children=[
                    coins, keys, node("FlyRoot", stretch())])])


def icon(name, sprite, size):
    return node(name, rect([0.5, 0.5], [0.5, 0.5], [0.5, 0.5], [0, 0], [size, size]),
                image("#FFFFFF", sprite, aspect=True), {"type": "CurrencyUiObject"})


def curve(*points):
    return {"keys": [{"time": t, "value": v, "inTangent": i, "outTangent": o} for t, v, i, o in points]}


def fly_settings(template, count):
    return {"type": "CurrencyAnimationSettings", "fields": {
        "CurrencyTemplate": template,
        "DelayBetweenPushObjects": 0.05,
        "CurrencyObjectsCount": count,
        "StartScale": [1, 1, 1],
        "SpreadOutRotation": 35,
        "SpreadOutRadius": 110,
        "SpreadOutDuration": 0.3,
        "SpreadOutCurve": curve((0, 0, 0, 2), (1, 1, 0, 0)),
        "DelayBeforePush": 0.15,
        "PushDuration": 0.55,
        "PushObjectRotation": 90,
        "XTransformCurve": curve((0, 0, 0, 0.6), (1, 1, 1.6, 0)),
        "YTransformCurve": curve((0, 0, 0, 2.2), (1, 1, 0.2, 0)),
        "ScaleCurve": curve((0, 0, 0, 0), (0.7, 0.25, 0.8, 0.8), (1, 0.6, 2, 0)),
        "TargetInteractScale": 1.25,
        "TargetInteractDuration": 0.15,
        "TargetInteractCurve": curve((0, 0, 0, 0), (0.5, 1, 0, 0), (1, 0, 0, 0))}}


# ---------------------------------------------------------------- edits of shipped data

def win_screen():
    path = "data/Resources/Screens/FinishWinScreen.json"
    d = load(path)
    safe = child(d, "Safe")
    put_child(safe, node("Reward", rect([0.5, 0], [0.5, 0], [0.5, 0.5], [0, 208], [420, 56]), children=[
        node("Pill", stretch(), image("#10131EB0", "Sprites/button.png", sliced_border=[14, 14, 14, 14])),
        node("Icon", rect([0, 0.5], [0, 0.5], [0.5, 0.5], [40, 0], [44, 44]), image("#FFFFFF", "Sprites/coin.png", aspect=True)),
        node("Text", rect([0, 0], [1, 1], [0.5, 0.5], [22, 0], [-64, 0]), text("+0", 34, "#FFE08A"))]))
    # The reward row sits where the next button's top used to breathe: keep it above.
    f = component(d, "FinishWinScreen")["fields"]
    f["_rewardSpot"] = {"ref": "Safe/Reward/Icon"}
    f["_rewardText"] = {"ref": "Safe/Reward/Text"}
    f["_rewardFlyDelay"] = 0.25
    write(path, d, 1)


def switch_button(path, y, sprite):
    """A round switch at `path` (references are from the screen's root): green when on, grey when off."""
    name = path.rsplit("/", 1)[1]
    return node(name, rect([0.5, 1], [0.5, 1], [0.5, 0.5], [0, y], [72, 72]),
                image("#3AA05A", "Sprites/circle.png", raycast=True),
                {"type": "Button", "fields": {"_colors": {"highlightedColor": "#F0F0F0", "pressedColor": "#B0B0B0"}}},
                {"type": "SwitchableUiImageElement", "fields": {"_image": {"ref": path}, "_type": 1,
                                                                "_enableColor": "#3AA05A", "_disableColor": "#5A5F6E"}},
                {"type": "SwitchableUiImage", "fields": {"_button": {"ref": path}, "_switchableUiElement": {"ref": path}}},
                children=[node("Icon", rect([0.5, 0.5], [0.5, 0.5], [0.5, 0.5], [0, 0], [44, 44]),
                               image("#FFFFFF", sprite, aspect=True))])


def game_screen():
    path = "data/Resources/Screens/GameScreen.json"
    d = load(path)
    menu = child(child(d, "Safe"), "MenuGroup")
    base = "Safe/MenuGroup/Settings"
    switches = [switch_button(base + "/Panel/Music", -46, "Sprites/music.png"),
                switch_button(base + "/Panel/Sound", -130, "Sprites/sound.png"),
                switch_button(base + "/Panel/Haptics", -214, "Sprites/vibration.png")]
    put_child(menu, node("Settings", rect([0, 1], [0, 1], [0, 1], [24, -20], [88, 88]),
                         {"type": "AnimatedSettingsComponent", "fields": {
                             "_buttonsRoot": {"ref": base + "/Panel"},
                             "_settingsButtons": [{"ref": base + "/Gear"}],
                             "_trackButton": {"ref": base + "/Panel/Music"},
                             "_sfxButton": {"ref": base + "/Panel/Sound"},
                             "_hapticButton": {"ref": base + "/Panel/Haptics"},
                             "_animatedShowButtons": [{"ref": base + "/Panel/Music"}, {"ref": base + "/Panel/Sound"},
                                                      {"ref": base + "/Panel/Haptics"}],
                             "_background": {"ref": base + "/Panel/Background"},
                             "_scalingDuration": 0.2,
                             "_delayBetweenShowButtons": 0.06}},
                         children=[
                             node("Panel", rect([0.5, 0], [0.5, 0], [0.5, 1], [0, -8], [88, 260]), children=[
                                 node("Background", stretch(),
                                      {"type": "UiImage", "fields": {"_color": "#10131EC8", "_raycastTarget": False,
                                                                     "_sprite": "Sprites/white.png", "_type": "Filled",
                                                                     "_fillMethod": "Vertical", "_fillOrigin": 1,
                                                                     "_fillAmount": 0}})] + switches),
                             node("Gear", stretch(), image("#10131EC8", "Sprites/circle.png", raycast=True),
                                  {"type": "Button", "fields": {"_colors": {"highlightedColor": "#F0F0F0", "pressedColor": "#B0B0B0"}}},
                                  {"type": "SwitchableUiImageElement", "fields": {"_image": {"ref": base + "/Gear/Icon"}, "_type": 1,
                                                                                  "_enableColor": "#FFD45A", "_disableColor": "#FFFFFF"}},
                                  {"type": "SwitchableUiImage", "fields": {"_button": {"ref": base + "/Gear"},
                                                                           "_switchableUiElement": {"ref": base + "/Gear"}}},
                                  children=[node("Icon", rect([0.5, 0.5], [0.5, 0.5], [0.5, 0.5], [0, 0], [56, 56]),
                                                 image("#FFFFFF", "Sprites/gear.png", aspect=True))])]))
    write(path, d, 1)


# ---------------------------------------------------------------- the marketing menu (developer mode)

def button(name, rect_, color, label, size=26):
    return node(name, rect_, image(color, "Sprites/button.png", raycast=True, sliced_border=[14, 14, 14, 14]),
                {"type": "Button", "fields": {"_colors": {"highlightedColor": "#F0F0F0", "pressedColor": "#B0B0B0"}}},
                children=[node("Label", stretch(), text(label, size))])


def layout_height(h):
    return {"type": "LayoutElement", "fields": {"_preferredHeight": h}}


def toggle_widget():
    return node("ToggleWidget", rect([0.5, 0.5], [0.5, 0.5], [0.5, 0.5], [0, 0], [460, 44]), layout_height(44),
                {"type": "Toggle", "fields": {"_isOn": True, "_graphic": {"ref": "Box/Check"}, "_targetGraphic": {"ref": "Box"}}},
                {"type": "ToggleUiElement", "fields": {"_label": {"ref": "Label"}, "_toggle": {"ref": "."}}},
                children=[
                    node("Box", rect([0, 0.5], [0, 0.5], [0, 0.5], [0, 0], [40, 40]),
                         image("#FFFFFF", "Sprites/toggle_box.png", raycast=True),
                         children=[node("Check", rect([0, 0], [1, 1], [0.5, 0.5], [0, 0], [-12, -12]),
                                        image("#2E9E5B", "Sprites/checkmark.png"))]),
                    node("Label", rect([0, 0], [1, 1], [0, 0.5], [54, 0], [-54, 0]), text("Toggle", 24, align="MiddleLeft"))])


def field_widget(name, kind):
    return node(name, rect([0.5, 0.5], [0.5, 0.5], [0.5, 0.5], [0, 0], [460, 48]), layout_height(48),
                {"type": kind, "fields": {"_label": {"ref": "Label"}, "_inputField": {"ref": "Field"},
                                          "_applyButton": {"ref": "Apply"}}},
                children=[
                    node("Label", rect([0, 0], [0, 1], [0, 0.5], [0, 0], [190, 0]), text("Field", 24, align="MiddleLeft")),
                    node("Field", rect([0, 0.5], [0, 0.5], [0, 0.5], [196, 0], [160, 44]),
                         image("#FFFFFF", "Sprites/field.png", raycast=True, sliced_border=[8, 8, 8, 8]),
                         {"type": "InputField", "fields": {"_characterLimit": 12, "_textComponent": {"ref": "Field/Text"}}},
                         children=[node("Text", rect([0, 0], [1, 1], [0.5, 0.5], [0, 0], [-20, -8]),
                                        {"type": "Text", "fields": {"_text": "", "_fontSize": 24, "_color": "#1E2A3A",
                                                                    "_alignment": "MiddleLeft", "_raycastTarget": False,
                                                                    "_horizontalOverflow": "Overflow"}})]),
                    button("Apply", rect([1, 0.5], [1, 0.5], [1, 0.5], [0, 0], [94, 44]), "#3A7BD5", "Apply", 22)])


def enum_widget():
    return node("EnumWidget", rect([0.5, 0.5], [0.5, 0.5], [0.5, 0.5], [0, 0], [460, 48]), layout_height(48),
                {"type": "EnumUiElement", "fields": {"_label": {"ref": "Label"}, "_dropdown": {"ref": "Choice"},
                                                     "_applyButton": {"ref": "Apply"}}},
                children=[
                    node("Label", rect([0, 0], [0, 1], [0, 0.5], [0, 0], [190, 0]), text("Choice", 24, align="MiddleLeft")),
                    node("Choice", rect([0, 0.5], [0, 0.5], [0, 0.5], [196, 0], [160, 44]),
                         image("#FFFFFF", "Sprites/field.png", raycast=True, sliced_border=[8, 8, 8, 8]),
                         {"type": "Dropdown", "fields": {"_template": {"ref": "Choice/Template"}, "_captionText": {"ref": "Choice/Label"},
                                                         "_itemText": {"ref": "Choice/Template/Item/Item Label"}}},
                         children=[
                             node("Label", rect([0, 0], [1, 1], [0.5, 0.5], [-10, 0], [-40, -8]),
                                  {"type": "Text", "fields": {"_text": "", "_fontSize": 22, "_color": "#1E2A3A",
                                                              "_alignment": "MiddleLeft", "_raycastTarget": False}}),
                             dict(node("Template", rect([0, 0], [1, 0], [0.5, 1], [0, -4], [0, 48]),
                                       image("#FFFFFF", "Sprites/panel.png", raycast=True, sliced_border=[16, 16, 16, 16]),
                                       children=[node("Item", rect([0, 1], [1, 1], [0.5, 1], [0, -4], [-8, 40]),
                                                      image("#FFFFFF", raycast=True),
                                                      {"type": "Toggle", "fields": {"_colors": {"highlightedColor": "#CFE0FF"}}},
                                                      children=[node("Item Label", rect([0, 0], [1, 1], [0.5, 0.5], [3, 0], [-22, 0]),
                                                                     {"type": "Text", "fields": {"_text": "Option", "_fontSize": 22,
                                                                                                 "_color": "#1E2A3A",
                                                                                                 "_alignment": "MiddleLeft",
                                                                                                 "_raycastTarget": False}})])]),
                                  active=False)]),
                    button("Apply", rect([1, 0.5], [1, 0.5], [1, 0.5], [0, 0], [94, 44]), "#3A7BD5", "Apply", 22)])


def overlay_canvas(order):
    return [stretch(), {"type": "Canvas", "fields": {"_sortingOrder": order}},
            {"type": "CanvasScaler", "fields": {"_uiScaleMode": "ScaleWithScreenSize", "_referenceResolution": [1280, 720],
                                                "_matchWidthOrHeight": 0.5}},
            {"type": "GraphicRaycaster"}]


def marketing_manager():
    menu = node("MenuCanvas", *overlay_canvas(150), {"type": "CanvasGroup"}, children=[
        node("Button", rect([1, 0], [1, 0], [0.5, 0.5], [-70, 250], [84, 84]), image("#D8343A", "Sprites/circle.png", raycast=True),
             {"type": "Button", "fields": {"_colors": {"highlightedColor": "#F0F0F0", "pressedColor": "#B0B0B0"}}},
             {"type": "MarketingMenuElement", "fields": {"_canvas": {"ref": "MenuCanvas"}, "_canvasGroup": {"ref": "MenuCanvas"},
                                                         "_rectTransform": {"ref": "MenuCanvas/Button"},
                                                         "_button": {"ref": "MenuCanvas/Button"}}},
             children=[node("Label", stretch(), text("REC", 24))])])
    settings = node("Settings", *overlay_canvas(151),
                    {"type": "MarketingSettingsElement", "fields": {"_canvas": {"ref": "Settings"},
                                                                    "_closeButton": {"ref": "Settings/Panel/Close"}}},
                    children=[node("Panel", rect([0.5, 0.5], [0.5, 0.5], [0.5, 0.5], [0, 0], [520, 400]),
                                   image("#10131EE8", "Sprites/button.png", raycast=True, sliced_border=[14, 14, 14, 14]),
                                   children=[
                                       node("Title", rect([0, 1], [1, 1], [0.5, 1], [0, -14], [-40, 40]), text("Marketing", 30, "#FFD45A")),
                                       node("Elements", rect([0, 0], [1, 1], [0.5, 1], [0, -66], [-40, -150]),
                                            {"type": "VerticalLayoutGroup", "fields": {
                                                "_spacing": 12, "_childAlignment": "UpperLeft", "_childControlWidth": True,
                                                "_childControlHeight": True, "_childForceExpandWidth": True,
                                                "_childForceExpandHeight": False}}),
                                       button("Close", rect([0.5, 0], [0.5, 0], [0.5, 0], [0, 18], [200, 56]), "#E0533A", "Close")])])
    return node("MarketingManager", {"type": "MarketingManager", "fields": {
        "_marketingSettingsElement": {"ref": "Settings"}, "_elementsRoot": {"ref": "Settings/Panel/Elements"},
        "_uiElementsContainer": "Marketing/UiElements", "_marketingMenuElement": {"ref": "MenuCanvas/Button"}}},
                children=[menu, settings])


def ui_elements():
    return {"type": "UiElementsContainer", "fields": {"_elementInfos": [
        {"Type": "Toggle", "UiElement": "Marketing/ToggleWidget"},
        {"Type": "IntField", "UiElement": "Marketing/IntFieldWidget"},
        {"Type": "FloatField", "UiElement": "Marketing/FloatFieldWidget"},
        {"Type": "StringField", "UiElement": "Marketing/StringFieldWidget"},
        {"Type": "Enum", "UiElement": "Marketing/EnumWidget"}]}}


def main_scene():
    path = "data/Scenes/Main.json"
    d = load(path)
    for o in d["objects"]:
        if o["name"] != "ScreensManager":
            continue
        f = component(o, "ScreensManager")["fields"]
        f["universalScreenTemplate"] = "Screens/CommonUniversalScreen"
        # The whole interface's opacity (the marketing menu's "Ui visibility").
        screens = child(o, "Screens")
        if not any(c["type"] == "CanvasGroup" for c in screens.get("components", [])):
            screens.setdefault("components", []).append({"type": "CanvasGroup"})
        f["mainCanvasGroup"] = {"ref": "ScreensManager/Screens"}
        f["screensAssetsWithUniversalScreen"] = [
            {"AssetGuid": guid_of("data/Resources/Screens/GameScreen.json")},
            {"AssetGuid": guid_of("data/Resources/Screens/FinishWinScreen.json")},
            {"AssetGuid": guid_of("data/Resources/Screens/FinishLoseScreen.json")}]
    write(path, d, 2)


def main():
    write("data/Resources/Screens/CommonUniversalScreen.json", universal_screen(), 1)
    write("data/Resources/Economy/CoinIcon.json", icon("CoinIcon", "Sprites/coin.png", 44), 1)
    write("data/Resources/Economy/KeyIcon.json", icon("KeyIcon", "Sprites/key.png", 52), 1)
    write("data/Resources/Economy/CoinsFly.json", fly_settings("Economy/CoinIcon", 10), 1)
    write("data/Resources/Economy/KeysFly.json", fly_settings("Economy/KeyIcon", 3), 1)
    os.makedirs(os.path.join(RES, "Marketing"), exist_ok=True)
    write("data/Resources/Marketing/ToggleWidget.json", toggle_widget(), 1)
    write("data/Resources/Marketing/IntFieldWidget.json", field_widget("IntFieldWidget", "FieldUiElement"), 1)
    write("data/Resources/Marketing/FloatFieldWidget.json", field_widget("FloatFieldWidget", "FieldUiElement"), 1)
    write("data/Resources/Marketing/StringFieldWidget.json", field_widget("StringFieldWidget", "FieldUiElement"), 1)
    write("data/Resources/Marketing/EnumWidget.json", enum_widget(), 1)
    write("data/Resources/Marketing/UiElements.json", ui_elements(), 1)
    write("data/Resources/Templates/MarketingManager.json", marketing_manager(), 1)
    win_screen()
    game_screen()
    main_scene()


if __name__ == "__main__":
    main()

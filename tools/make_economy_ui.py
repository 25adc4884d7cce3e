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

def currency_pill(name, y, sprite, digits):
    return node(name, rect([1, 1], [1, 1], [1, 1], [-24, y], [210, 60]), children=[
        node("Pill", stretch(), image("#10131EC8", "Sprites/button.png", sliced_border=[14, 14, 14, 14])),
        node("Icon", rect([0, 0.5], [0, 0.5], [0.5, 0.5], [34, 0], [48, 48]), image("#FFFFFF", sprite, aspect=True)),
        node("Count", rect([0, 0], [1, 1], [0.5, 0.5], [26, 0], [-76, 0]), text(digits, 34, align="MiddleRight")),
    ])


def universal_screen():
    coins = currency_pill("Coins", -20, "Sprites/coin.png", "0")
    keys = currency_pill("Keys", -88, "Sprites/key.png", "0")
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
    put_child(safe, node("Reward", rect([0.5, 0], [0.5, 0], [0.5, 0.5], [0, 196], [420, 56]), children=[
        node("Pill", stretch(), image("#10131EB0", "Sprites/button.png", sliced_border=[14, 14, 14, 14])),
        node("Icon", rect([0, 0.5], [0, 0.5], [0.5, 0.5], [40, 0], [44, 44]), image("#FFFFFF", "Sprites/coin.png", aspect=True)),
        node("Text", rect([0, 0], [1, 1], [0.5, 0.5], [22, 0], [-64, 0]), text("+0", 34, "#FFE08A"))]))
    # The reward row sits where the next button's top used to breathe: keep it above.
    f = component(d, "FinishWinScreen")["fields"]
    f["_rewardSpot"] = {"ref": "Safe/Reward/Icon"}
    f["_rewardText"] = {"ref": "Safe/Reward/Text"}
    f["_rewardFlyDelay"] = 0.4
    write(path, d, 1)


def main_scene():
    path = "data/Scenes/Main.json"
    d = load(path)
    for o in d["objects"]:
        if o["name"] != "ScreensManager":
            continue
        f = component(o, "ScreensManager")["fields"]
        f["universalScreenTemplate"] = "Screens/CommonUniversalScreen"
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
    win_screen()
    main_scene()


if __name__ == "__main__":
    main()

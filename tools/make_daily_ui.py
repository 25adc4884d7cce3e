#!/usr/bin/env python3
"""Writes the daily features' designer data: the daily reward list and its
popup (a page of 9 days and a claim button), the daily mission catalogue and
the missions screen, the two managers' templates; and adds to the shipped
data what they need (the menu's missions button, the two screens in the main
scene's screen list). Run it again after changing a layout; existing files
are edited in place so that it runs on top of other people's changes.

  tools/make_daily_ui.py
"""
import hashlib
import json
import os

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))


def rect(anchor_min, anchor_max, pivot=(0.5, 0.5), pos=(0, 0), size=(0, 0)):
    return {"type": "RectTransform", "fields": {"_anchorMin": list(anchor_min), "_anchorMax": list(anchor_max),
                                                 "_pivot": list(pivot), "_anchoredPosition": list(pos),
                                                 "_sizeDelta": list(size)}}


def fill(inset=0):
    return rect((0, 0), (1, 1), size=(-2 * inset, -2 * inset))


def image(color, sprite=None, sliced=False, raycast=False, aspect=False, extra=None):
    fields = {"_color": color, "_raycastTarget": raycast}
    if sprite:
        fields["_sprite"] = {"path": sprite, "border": [12, 12, 12, 12]} if sliced else sprite
        if sliced:
            fields["_type"] = "Sliced"
    if aspect:
        fields["_preserveAspect"] = True
    fields.update(extra or {})
    return {"type": "UiImage", "fields": fields}


def text(value, size, color="#FFFFFF", align="MiddleCenter"):
    return {"type": "Text", "fields": {"_text": value, "_fontSize": size, "_color": color, "_alignment": align,
                                       "_raycastTarget": False}}


def node(name, *components, children=()):
    out = {"name": name, "components": list(components)}
    if children:
        out["children"] = list(children)
    return out


def button(name, value, color, anchor, pos, size, font=34, pivot=(0.5, 0.5)):
    return node(name, rect(anchor, anchor, pivot=pivot, pos=pos, size=size),
                image(color, "Sprites/button.png", sliced=True, raycast=True),
                {"type": "Button", "fields": {"_colors": {"highlightedColor": "#F2F2F2", "pressedColor": "#B8B8B8"}}},
                children=[node("Label", fill(), text(value, font))])


def screen_root(name, type_fields):
    return [
        rect((0, 0), (1, 1)),
        {"type": "Canvas", "fields": {"_sortingOrder": 10}},
        {"type": "CanvasScaler", "fields": {"_uiScaleMode": "ScaleWithScreenSize", "_referenceResolution": [1280, 720],
                                            "_matchWidthOrHeight": 0.5}},
        {"type": "GraphicRaycaster"},
        {"type": "Animator", "fields": {"controller": "Animation/Controllers/Screen"}},
        {"type": name, "fields": dict({"screenCanvas": {"ref": "."}, "raycaster": {"ref": "."},
                                       "animators": [{"ref": "."}]}, **type_fields)},
    ]


def write(rel, doc, indent=1):
    path = os.path.join(ROOT, rel)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as f:
        json.dump(doc, f, indent=indent, ensure_ascii=False)
        f.write("\n")


def load(rel):
    with open(os.path.join(ROOT, rel), encoding="utf-8") as f:
        return json.load(f)


def child(parent, name):
    for c in parent.get("children", []):
        if c["name"] == name:
            return c
    raise KeyError(name)


def put_child(parent, new):
    kids = parent.setdefault("children", [])
    for i, c in enumerate(kids):
        if c["name"] == new["name"]:
            kids[i] = new
            return
    kids.append(new)


# ---------------------------------------------------------------- daily rewards

def coins(amount):
    return {"type": "MainCurrencyRewardSO", "fields": {"amountToAdd": amount}}


def daily_rewards():
    # Two pages: coins rising through each page, a skin on its last day.
    first = [coins(a) for a in (25, 40, 55, 70, 85, 100, 120, 150)] + ["Skins/Cowboy"]
    second = [coins(a) for a in (60, 80, 100, 120, 140, 160, 180, 220)] + ["Skins/Pirate"]
    return {"type": "DailyRewardGameDataSO", "fields": {"rewards": first + second}}


def day_element():
    return {"name": "DailyRewardDay", "comment": "One day of the daily reward page.",
            "components": [rect((0.5, 0.5), (0.5, 0.5), size=(150, 150)),
                           image("#FFFFFF", "Sprites/day_locked.png", sliced=True),
                           {"type": "LayoutElement", "fields": {"_preferredWidth": 150, "_preferredHeight": 150}},
                           {"type": "DailyRewardScreenElement", "fields": {
                               "receivedBackgroundSprite": {"path": "Sprites/day_received.png", "border": [12, 12, 12, 12]},
                               "currentReceiveBackgroundSprite": {"path": "Sprites/day_current.png", "border": [12, 12, 12, 12]},
                               "notReceivedBackgroundSprite": {"path": "Sprites/day_locked.png", "border": [12, 12, 12, 12]},
                               "backgroundImage": {"ref": "."},
                               "rewardImage": {"ref": "Icon"},
                               "topText": {"ref": "Day"},
                               "bottomText": {"ref": "Amount"}}}],
            "children": [node("Day", rect((0, 1), (1, 1), pivot=(0.5, 1), pos=(0, -6), size=(0, 34)), text("1", 26)),
                         node("Icon", rect((0.5, 0.5), (0.5, 0.5), pos=(0, 4), size=(64, 64)),
                              image("#FFFFFF", "Sprites/coin.png", aspect=True)),
                         node("Amount", rect((0, 0), (1, 0), pivot=(0.5, 0), pos=(0, 8), size=(-8, 32)), text("0", 24))]}


def daily_reward_screen():
    grid = node("Days", rect((0.5, 0.5), (0.5, 0.5), pos=(0, 10), size=(830, 320)),
                {"type": "GridLayoutGroup", "fields": {"_cellSize": [150, 150], "_spacing": [14, 14],
                                                       "_childAlignment": "MiddleCenter", "_constraint": "FixedColumnCount",
                                                       "_constraintCount": 5}})
    panel = node("Panel", rect((0.5, 0.5), (0.5, 0.5), size=(900, 600)),
                 image("#1B2133F0", "Sprites/button.png", sliced=True, raycast=True),
                 children=[node("Title", rect((0, 1), (1, 1), pivot=(0.5, 1), pos=(0, -22), size=(-60, 56)),
                                text("DAILY REWARD", 44, "#FFD45A")),
                           node("Subtitle", rect((0, 1), (1, 1), pivot=(0.5, 1), pos=(0, -80), size=(-60, 34)),
                                text("Come back every day for a bigger reward", 24, "#C8CEE0")),
                           grid,
                           button("ClaimButton", "CLAIM", "#2E9E5B", (0.5, 0), (0, 64), (300, 84), font=40)])
    safe = node("Safe", fill(), {"type": "SafeAreaFitter"},
                children=[node("Dim", fill(), image("#000000A8", raycast=True)), panel])
    return {"name": "DailyRewardScreen", "comment": "The daily reward popup: a page of 9 days and the claim button.",
            "components": screen_root("DailyRewardScreen", {
                "rewardElementTemplate": "Screens/Widgets/DailyRewardDay",
                "rewardElementsRoot": {"ref": "Safe/Panel/Days"},
                "claimButton": {"ref": "Safe/Panel/ClaimButton"}}),
            "children": [safe]}


# ---------------------------------------------------------------- daily missions

MISSIONS = [
    # file, key, text, min, max (excluded), coins
    ("WinLevels", "Game/WinLevels", "Win levels", 3, 6, 60),
    ("PerfectBossFinishes", "Game/PerfectBossFinishes", "Finish a boss with a Perfect", 1, 2, 80),
    ("KnifeKills", "Game/KnifeKills", "Defeat enemies holding a knife", 1, 3, 50),
    ("ShotgunKills", "Game/ShotgunKills", "Defeat enemies holding a shotgun", 1, 3, 50),
    ("RingOuts", "Game/RingOuts", "Push enemies out of the arena", 1, 3, 50),
    ("EarnCoins", "Game/EarnCoins", "Earn coins", 100, 251, 40),
]


def mission(key, words, low, high, reward):
    return {"type": "DailyMissionSettings", "fields": {"DailyMissionType": key, "DailyMissionTarget": words,
                                                       "MinValue": low, "MaxValue": high, "Reward": coins(reward)}}


def mission_element():
    base = "."
    return {"name": "DailyMissionElement", "comment": "One mission of the missions screen.",
            "components": [rect((0.5, 1), (0.5, 1), pivot=(0.5, 1), size=(820, 110)),
                           image("#2A3148F0", "Sprites/button.png", sliced=True),
                           {"type": "LayoutElement", "fields": {"_preferredWidth": 820, "_preferredHeight": 110}},
                           {"type": "DailyMissionExampleUiElement", "fields": {
                               "_completeSwitcher": {"enabledSceneObjects": [{"ref": "Claim"}], "disabledSceneObjects": []},
                               "_progressBar": {"ref": "Bar/Fill"},
                               "_progressText": {"ref": "Bar/Count"},
                               "_titleText": {"ref": "Title"},
                               "_rewardElement": {"ref": "Reward"},
                               "_claimButton": {"ref": "Claim"},
                               "_skipButton": {"ref": "Skip"}}}],
            "children": [
                node("Title", rect((0, 1), (0, 1), pivot=(0, 1), pos=(24, -12), size=(470, 40)), text("Mission", 28, align="MiddleLeft")),
                node("Bar", rect((0, 0), (0, 0), pivot=(0, 0), pos=(24, 16), size=(470, 36)),
                     image("#141826", "Sprites/button.png", sliced=True),
                     children=[node("Fill", fill(4), image("#3AA05A", "Sprites/white.png", extra={
                         "_type": "Filled", "_fillMethod": "Horizontal", "_fillOrigin": 0, "_fillAmount": 0})),
                               node("Count", fill(), text("0/0", 24))]),
                node("Reward", rect((0, 0.5), (0, 0.5), pivot=(0, 0.5), pos=(512, 0), size=(110, 60)),
                     {"type": "RewardUIElement", "fields": {"rewardText": {"ref": "Reward/Text"}, "rewardImage": {"ref": "Reward/Icon"}}},
                     children=[
                    node("Icon", rect((0, 0.5), (0, 0.5), pos=(24, 0), size=(44, 44)), image("#FFFFFF", "Sprites/coin.png", aspect=True)),
                    node("Text", rect((0, 0), (1, 1), pos=(30, 0), size=(-50, 0)), text("0", 28, "#FFE08A"))]),
                button("Claim", "CLAIM", "#2E9E5B", (1, 0.5), (-20, 0), (170, 70), font=30, pivot=(1, 0.5)),
                button("Skip", "SKIP \u25B6", "#3A7BD5", (1, 0.5), (-20, 0), (170, 70), font=28, pivot=(1, 0.5))]}


def missions_screen():
    close = node("Close", rect((1, 1), (1, 1), pos=(-34, -34), size=(56, 56)),
                 image("#D0D0D8", "Sprites/circle.png", raycast=True),
                 {"type": "Button", "fields": {"_colors": {"highlightedColor": "#F2F2F2", "pressedColor": "#A0A0A8"}}},
                 children=[node("X", fill(), text("X", 30, "#4A4A55"))])
    listing = node("Missions", rect((0.5, 1), (0.5, 1), pivot=(0.5, 1), pos=(0, -110), size=(820, 400)),
                   {"type": "VerticalLayoutGroup", "fields": {"_spacing": 14, "_childAlignment": "UpperCenter",
                                                              "_childControlWidth": False, "_childControlHeight": False,
                                                              "_childForceExpandWidth": False, "_childForceExpandHeight": False}})
    panel = node("Panel", rect((0.5, 0.5), (0.5, 0.5), size=(900, 560)),
                 image("#1B2133F0", "Sprites/button.png", sliced=True, raycast=True),
                 children=[node("Title", rect((0, 1), (1, 1), pivot=(0.5, 1), pos=(0, -22), size=(-60, 56)),
                                text("DAILY MISSIONS", 44, "#FFD45A")),
                           node("Subtitle", rect((0, 1), (1, 1), pivot=(0.5, 1), pos=(0, -74), size=(-60, 30)),
                                text("New missions every day", 22, "#C8CEE0")),
                           listing, close])
    safe = node("Safe", fill(), {"type": "SafeAreaFitter"},
                children=[node("Dim", fill(), image("#000000A8", raycast=True)), panel])
    return {"name": "DailyMissionExampleUi", "comment": "The daily missions screen: one row per mission, a close button.",
            "components": screen_root("DailyMissionExampleUi", {
                "closeButtons": [{"ref": "Safe/Panel/Close"}],
                "_elementTemplate": "Screens/Widgets/DailyMissionElement",
                "_missionsRoot": {"ref": "Safe/Panel/Missions"}}),
            "children": [safe]}


# ---------------------------------------------------------------- edits of shipped data

def game_screen():
    path = "data/Resources/Screens/GameScreen.json"
    d = load(path)
    menu = child(child(d, "Safe"), "MenuGroup")
    missions = button("MissionsButton", "MISSIONS", "#D08A2E", (0, 0), (128, 412), (200, 60), font=28, pivot=(0, 0))
    missions["components"].append({"type": "OpenMissionsButton", "fields": {"_button": {"ref": "Safe/MenuGroup/MissionsButton"}}})
    put_child(menu, missions)
    write(path, d, 1)


def main_scene():
    stored = load("data/guids.json")
    path = "data/Scenes/Main.json"
    d = load(path)
    for o in d["objects"]:
        if o["name"] != "ScreensManager":
            continue
        for c in o["components"]:
            if c["type"] != "ScreensManager":
                continue
            links = c["fields"].setdefault("screensAssets", [])
            for screen in ("DailyRewardScreen", "DailyMissionExampleUi"):
                asset = "data/Resources/Screens/" + screen + ".json"
                # An asset without a stored guid has the md5 of its path (tools/guids.py).
                guid = stored.get(asset) or hashlib.md5(asset.encode("utf-8")).hexdigest()
                if not any(l.get("AssetGuid") == guid for l in links):
                    links.append({"AssetGuid": guid})
    write(path, d, 2)


def main():
    write("data/Resources/Meta/DailyRewards.json", daily_rewards())
    write("data/Resources/Screens/Widgets/DailyRewardDay.json", day_element())
    write("data/Resources/Screens/DailyRewardScreen.json", daily_reward_screen())
    write("data/Resources/Templates/DailyRewardManager.json",
          {"name": "DailyRewardManager", "components": [{"type": "DailyRewardManager", "fields": {"gameData": "Meta/DailyRewards"}}]})
    for name, key, words, low, high, reward in MISSIONS:
        write("data/Resources/Meta/Missions/" + name + ".json", mission(key, words, low, high, reward))
    write("data/Resources/Screens/Widgets/DailyMissionElement.json", mission_element())
    write("data/Resources/Screens/DailyMissionExampleUi.json", missions_screen())
    write("data/Resources/Templates/DailyMissionManager.json",
          {"name": "DailyMissionManager", "components": [{"type": "DailyMissionManager", "fields": {
              "dailyMissionsCount": 3,
              "availableMissionsSettings": ["Meta/Missions/" + m[0] for m in MISSIONS]}}]})
    game_screen()
    main_scene()


if __name__ == "__main__":
    main()

#!/usr/bin/env python3
"""Writes the reward popups' and the chest room's data:

  data/Resources/Screens/RewardPopupChooseReward.json   the choice: more coins for an advert, or the plain coins
  data/Resources/Screens/ExampleChestRoomScreen.json    the chest room popup (3x3 grid, best prize, keys, buttons)
  data/Resources/Meta/Chest3d.json                      one 3D chest (box, lid on a hinge, gold bands)
  data/Resources/Meta/ChestRoomBackdrop.json            the room's wall behind the chests
  data/Resources/Animation/Controllers/Chest.json, Clips/ChestShow.json, Clips/ChestOpen.json
  data/Resources/Meta/ChestRoomSettings.json, Meta/Prizes/*.json   rules and prizes
  data/Resources/Economy/RewardUiSettings.json          icons by reward type

and adds the chest room button to the menu (GameScreen), the advert coins
to the level rewards, and both popups to the main scene's screens manager.
Existing files are edited in place, so it can run on top of others' changes.
"""
import os
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, os.path.join(ROOT, "tools"))
from make_economy_ui import child, component, image, load, node, put_child, rect, stretch, text, write  # noqa: E402
from make_shop_ui import guid_of  # noqa: E402

PANEL = "Sprites/button.png"
BORDER = [14, 14, 14, 14]
# Coins a won level pays, and what a watched advert makes of it instead.
ADVERT_COINS = {"Default": 60, "Bonus": 100, "Boss": 180}
DEFAULT_ADVERT_COINS = 60
PRIZE_COINS = [25, 50, 75, 100]
BEST_COINS = 500


def button(name, label, color, size, pos, anchor=(0.5, 0.5), pivot=(0.5, 0.5), font=30, extra=()):
    return node(name, rect(list(anchor), list(anchor), list(pivot), pos, size),
                image(color, PANEL, raycast=True, sliced_border=BORDER),
                {"type": "Button", "fields": {"_colors": {"highlightedColor": "#F2F2F2", "pressedColor": "#B8B8B8"}}},
                *extra, children=[node("Label", stretch(), text(label, font))])


def popup_root(kind, fields, sorting=10):
    return [stretch(),
            # Above the screens, below the UI blocker.
            {"type": "Canvas", "fields": {"_sortingOrder": sorting}},
            {"type": "CanvasScaler", "fields": {"_uiScaleMode": "ScaleWithScreenSize", "_referenceResolution": [1280, 720],
                                                "_matchWidthOrHeight": 0.5}},
            {"type": "GraphicRaycaster"},
            {"type": "Animator", "fields": {"controller": "Animation/Controllers/Screen"}},
            {"type": kind, "fields": dict({"screenCanvas": {"ref": "."}, "raycaster": {"ref": "."},
                                           "animators": [{"ref": "."}]}, **fields)}]


# ---------------------------------------------------------------- the choose-reward popup

def claim(name, label, color, pos, delay, ad=False):
    b = button(name, label, color, [300, 86], pos, anchor=(0.5, 0), pivot=(0.5, 0), font=32,
               extra=({"type": "CanvasGroup", "fields": {"_alpha": 0, "_interactable": False, "_blocksRaycasts": False}},
                      {"type": "ClaimRewardButton", "fields": {"delayToShowButton": delay, "buttonShowDuration": 0.3,
                                                               "text": {"ref": "Safe/Panel/%s/Label" % name}}}))
    if ad:
        b["children"].insert(0, node("Ad", rect([0, 0.5], [0, 0.5], [0.5, 0.5], [36, 0], [40, 40]),
                                     image("#FFFFFF", "Sprites/Skins/ad.png", aspect=True)))
        child(b, "Label")["components"][0] = rect([0, 0], [1, 1], [0.5, 0.5], [22, 0], [-50, 0])
    return b


def choose_reward_popup():
    base = "Safe/Panel/"
    panel = node("Panel", rect([0.5, 0.5], [0.5, 0.5], [0.5, 0.5], [0, 0], [720, 470]),
                 image("#1B2233FF", PANEL, raycast=True, sliced_border=BORDER),
                 {"type": "ChooseRewardCurrencyPanel", "fields": {
                     "specialClaim": {"ref": base + "Special"}, "defaultClaim": {"ref": base + "Default"},
                     "specialText": "GET {0}", "defaultText": "TAKE {0}", "isFormatSpecial": True, "isFormatDefault": True,
                     "rewardElement": {"ref": base + "Plain"}}},
                 children=[
                     node("Title", rect([0, 1], [1, 1], [0.5, 1], [0, -26], [-60, 60]), text("BONUS COINS!", 44, "#FFE08A")),
                     node("Icon", rect([0.5, 1], [0.5, 1], [0.5, 1], [-70, -104], [120, 120]), image("#FFFFFF", "Sprites/coin.png", aspect=True)),
                     node("Amount", rect([0.5, 1], [0.5, 1], [0, 1], [10, -120], [260, 90]), text("", 64, "#FFFFFF", "MiddleLeft")),
                     node("Hint", rect([0, 1], [1, 1], [0.5, 1], [0, -240], [-60, 40]), text("Watch a video for more coins", 26, "#C8D4FF")),
                     node("Plain", rect([0.5, 0], [0.5, 0], [0.5, 0], [0, 140], [300, 40]),
                          {"type": "RewardUIElement", "fields": {"rewardText": {"ref": base + "Plain/Text"},
                                                                 "rewardImage": {"ref": base + "Plain/Icon"},
                                                                 "uiSettings": "Economy/RewardUiSettings"}},
                          children=[node("Icon", rect([0, 0.5], [0, 0.5], [0.5, 0.5], [100, 0], [34, 34]), image("#FFFFFF", None, aspect=True)),
                                    node("Text", rect([0, 0], [1, 1], [0, 0.5], [124, 0], [-124, 0]), text("", 26, "#C8D4FF", "MiddleLeft"))]),
                     claim("Special", "GET", "#2FA85A", [-165, 30], 0.2, ad=True),
                     claim("Default", "TAKE", "#55607A", [165, 30], 1.2),
                 ])
    safe = node("Safe", stretch(), {"type": "SafeAreaFitter"},
                children=[node("Dim", stretch(), image("#000000A8", raycast=True)), panel])
    return {"name": "RewardPopupChooseReward",
            "comment": "A choice of two rewards: the larger for a rewarded advert, the plain one without.",
            "components": popup_root("RewardPopupChooseReward", {
                "chooseRewardPanelBase": {"ref": "Safe/Panel"},
                "mainRewardImage": {"ref": "Safe/Panel/Icon"},
                "mainRewardTexts": [{"ref": "Safe/Panel/Amount"}],
                "headerText": {"ref": "Safe/Panel/Title"},
                "mainRewardText": "{0}", "shouldFormatMainRewardText": True}),
            "children": [safe]}


# ---------------------------------------------------------------- the chest room

GRID = 3
CELL = (190, 150)


def chest_cell(i):
    col, row = i % GRID, i // GRID
    x = (col - 1) * CELL[0]
    y = (1 - row) * CELL[1] - 55
    path = "Safe/Grid/Chest%d/" % i
    return node("Chest%d" % i, rect([0.5, 0.5], [0.5, 0.5], [0.5, 0.5], [x, y], [CELL[0] - 20, CELL[1] - 10]),
                image("#FFFFFF00", raycast=True),
                {"type": "Button", "fields": {"_colors": {"highlightedColor": "#FFFFFF", "pressedColor": "#FFFFFF"}}},
                {"type": "ChestRoomElement3d", "fields": {
                    "_button": {"ref": path[:-1]}, "_text": {"ref": path + "Opened/Amount/Text"},
                    "_images": [{"ref": path + "Opened/Icon"}],
                    "_openedElementsSwitcher": {"enabledSceneObjects": [{"ref": path + "Opened"}], "disabledSceneObjects": []},
                    "_currencyRewardSwitcher": {"enabledSceneObjects": [{"ref": path + "Opened/Amount"}], "disabledSceneObjects": []},
                    "_rewardTypeInfos": [{"RewardType": "Main", "OpenSound": "coin"}, {"RewardType": "Skin", "OpenSound": "coin"}],
                    "_openSound": "button_click",
                    "_chestTemplate": "Meta/Chest3d", "_distance": 2.4,
                    "_delayToHideAnimator": 0.45, "_showDelay": 0.06}},
                children=[node("Opened", stretch(), children=[
                    node("Icon", rect([0.5, 0.5], [0.5, 0.5], [0.5, 0.5], [0, 28], [84, 84]), image("#FFFFFF", None, aspect=True)),
                    node("Amount", rect([0, 0], [1, 0], [0.5, 0], [0, 0], [0, 40]),
                         children=[node("Pill", rect([0.5, 0.5], [0.5, 0.5], [0.5, 0.5], [0, 0], [110, 38]),
                                        image("#10131ED8", PANEL, sliced_border=BORDER)),
                                   node("Text", stretch(), text("", 28, "#FFE08A"))]),
                ])])


def key_slot(i):
    return node("Key%d" % i, rect([0, 0.5], [0, 0.5], [0.5, 0.5], [30 + 52 * i, 0], [44, 44]),
                image("#FFFFFF", "Sprites/key.png", aspect=True),
                {"type": "SwitchableUiImageElement", "fields": {"_image": {"ref": "Safe/Header/Keys/Key%d" % i}, "_type": 1,
                                                                "_enableColor": "#FFFFFFFF", "_disableColor": "#FFFFFF30"}})


def chest_room_screen():
    keys = node("Keys", rect([0, 0.5], [0, 0.5], [0, 0.5], [24, -6], [200, 60]),
                {"type": "KeysRow", "fields": {"_switchableKeysElements": [{"ref": "Safe/Header/Keys/Key%d" % i} for i in range(3)]}},
                children=[key_slot(i) for i in range(3)])
    # Leaves the top right to the universal screen's coin and key counters.
    header = node("Header", rect([0, 1], [1, 1], [0, 1], [20, -10], [-290, 110]),
                  image("#10131EC8", PANEL, sliced_border=BORDER),
                  children=[keys,
                            node("Title", rect([0.5, 0.5], [0.5, 0.5], [0.5, 0.5], [-40, 0], [420, 70]), text("CHEST ROOM", 46, "#FFE08A")),
                            node("BestLabel", rect([1, 0.5], [1, 0.5], [1, 0.5], [-120, 0], [200, 40]), text("BEST PRIZE", 24, "#C8D4FF", "MiddleRight")),
                            node("Best", rect([1, 0.5], [1, 0.5], [1, 0.5], [-18, 0], [92, 92]), image("#FFFFFF", None, aspect=True))])
    grid = node("Grid", stretch(), children=[chest_cell(i) for i in range(GRID * GRID)])
    hint = node("Hint", rect([0.5, 0], [0.5, 0], [0.5, 0], [0, 40], [600, 50]), text("Tap a chest to open it", 30, "#FFFFFF"))
    rewarded = button("MoreKeys", "", "#2FA85A", [300, 84], [-170, 24], anchor=(0.5, 0), pivot=(0.5, 0), font=32)
    rewarded["children"] = [node("Ad", rect([0, 0.5], [0, 0.5], [0.5, 0.5], [40, 0], [40, 40]), image("#FFFFFF", "Sprites/Skins/ad.png", aspect=True)),
                            node("Key", rect([0, 0.5], [0, 0.5], [0.5, 0.5], [90, 0], [44, 44]), image("#FFFFFF", "Sprites/key.png", aspect=True)),
                            node("Label", rect([0, 0], [1, 1], [0.5, 0.5], [50, 0], [-100, 0]), text("+3", 36))]
    no_thanks = button("NoThanks", "NO, THANKS", "#55607A", [300, 84], [170, 24], anchor=(0.5, 0), pivot=(0.5, 0), font=30,
                       extra=({"type": "CanvasGroup", "fields": {"_alpha": 0}},
                              {"type": "DelayedShowUiElement", "fields": {"_isAutomaticControl": False, "_delayToShowButton": 1.2,
                                                                          "_durationToShowButton": 0.3,
                                                                          "_canvasGroup": {"ref": "Safe/NoThanks"}}}))
    cont = button("Continue", "CONTINUE", "#2FA85A", [320, 84], [0, 24], anchor=(0.5, 0), pivot=(0.5, 0), font=32)
    safe = node("Safe", stretch(), {"type": "SafeAreaFitter"},
                children=[node("Shade", stretch(), image("#00000030", raycast=True)), header, grid, hint, rewarded, no_thanks, cont])
    return {"name": "ExampleChestRoomScreen",
            "comment": "The chest room: keys open 3D chests on a 3x3 grid; an advert adds more openings.",
            "components": popup_root("ExampleChestRoomScreen", {
                "_bestRewardImage": {"ref": "Safe/Header/Best"},
                "_rewardedKeysButton": {"ref": "Safe/MoreKeys"},
                "_noThanksButton": {"ref": "Safe/NoThanks"},
                "_continueButton": {"ref": "Safe/Continue"},
                "_noThanksShowUiElement": {"ref": "Safe/NoThanks"},
                "_chestRoomElements": [{"ref": "Safe/Grid/Chest%d" % i} for i in range(GRID * GRID)],
                "_hasRewardContinueElementsSwitcher": {"enabledSceneObjects": [{"ref": "Safe/MoreKeys"}, {"ref": "Safe/NoThanks"}],
                                                       "disabledSceneObjects": []},
                "_noRewardContinueElementsSwitcher": {"enabledSceneObjects": [{"ref": "Safe/Continue"}], "disabledSceneObjects": []},
                "_canSpendKeysSwitcher": {"enabledSceneObjects": [{"ref": "Safe/Hint"}], "disabledSceneObjects": []},
                "_addKeysText": {"ref": "Safe/MoreKeys/Label"}, "_addKeysTextFormat": "+{0}",
                "_keys": {"ref": "Safe/Header/Keys"}}),
            "children": [node("Backdrop", {"type": "ChestRoomBackdrop", "fields": {"_template": "Meta/ChestRoomBackdrop", "_distance": 3.1,
                                                                                  "_hideScreenBelow": True}}),
                         safe]}


def box(name, size, material, pos=(0, 0, 0), children=None):
    n = {"name": name, "position": list(pos),
         "components": [{"type": "MeshFilter", "fields": {"_mesh": {"type": "Mesh", "fields": {"_shape": "Box", "_size": list(size)}}}},
                        {"type": "MeshRenderer", "fields": {"_materials": [material]}}]}
    if children:
        n["children"] = children
    return n


def chest_3d():
    w, h, d = 0.9, 0.5, 0.62
    body = box("Body", (w, h, d), "Meta/Materials/ChestWood", (0, h / 2, 0), children=[
        box("Inside", (w - 0.08, 0.06, d - 0.08), "Meta/Materials/ChestGold", (0, h / 2 - 0.02, 0)),
        box("BandLeft", (0.08, h + 0.02, d + 0.02), "Meta/Materials/ChestGold", (-w / 2 + 0.14, 0, 0)),
        box("BandRight", (0.08, h + 0.02, d + 0.02), "Meta/Materials/ChestGold", (w / 2 - 0.14, 0, 0)),
        box("Lock", (0.14, 0.16, 0.04), "Meta/Materials/ChestGold", (0, h / 2 - 0.1, d / 2 + 0.02)),
    ])
    lid_h = 0.2
    lid = {"name": "Lid", "position": [0, h, -d / 2], "components": [], "children": [
        box("LidBoard", (w + 0.02, lid_h, d + 0.02), "Meta/Materials/ChestWoodDark", (0, lid_h / 2, d / 2), children=[
            box("LidBandLeft", (0.08, lid_h + 0.02, d + 0.04), "Meta/Materials/ChestGold", (-w / 2 + 0.14, 0, 0)),
            box("LidBandRight", (0.08, lid_h + 0.02, d + 0.04), "Meta/Materials/ChestGold", (w / 2 - 0.14, 0, 0)),
        ])]}
    return {"name": "Chest3d", "comment": "One chest of the chest room: a box, and a lid hinged at its back edge.",
            "components": [{"type": "Animator", "fields": {"controller": "Animation/Controllers/Chest"}}],
            # Half size, close to the camera: nearer than the arena's floor wherever the camera looks.
            "children": [{"name": "Model", "scale": [0.5, 0.5, 0.5], "components": [], "children": [body, lid]}]}


def backdrop():
    return {"name": "ChestRoomBackdrop", "comment": "The wall and floor behind the chest room's chests.",
            "components": [], "children": [box("Wall", (20, 12, 0.1), "Meta/Materials/ChestRoomWall", (0, 0, 0)),
                                           box("Glow", (4.5, 2.5, 0.05), "Meta/Materials/ChestRoomGlow", (0, 0.1, -0.1)),
                                           # Under the chests, reaching back to the camera (the arena stays out of view).
                                           box("Floor", (20, 0.1, 4), "Meta/Materials/ChestRoomFloor", (0, -0.98, -1.6))]}


def curve(keys):
    return {"keys": [{"time": t, "value": v} for t, v in keys]}


def chest_animation():
    show = {"type": "AnimationClip", "fields": {"length": 0.3, "curves": [
        {"path": "", "type": "Transform", "property": "localScale." + axis,
         "curve": curve([(0, 0.2), (0.2, 1.12), (0.3, 1)])} for axis in "xyz"]}}
    opened = {"type": "AnimationClip", "fields": {"length": 0.45, "curves": [
        {"path": "Model/Lid", "type": "Transform", "property": "localEulerAngles.x", "curve": curve([(0, 0), (0.3, -118), (0.45, -105)])},
        {"path": "", "type": "Transform", "property": "localScale.y", "curve": curve([(0, 1), (0.1, 0.9), (0.25, 1.06), (0.45, 1)])}]}}
    controller = {"type": "AnimatorController", "fields": {
        "parameters": [{"name": "Show", "type": "Trigger"}, {"name": "Open", "type": "Trigger"}],
        "layers": [{"name": "Base Layer", "defaultState": "Closed", "states": [
            {"name": "Closed"},
            {"name": "Show", "clip": "Animation/Clips/ChestShow",
             "transitions": [{"to": "Closed", "hasExitTime": True, "exitTime": 1}]},
            {"name": "Open", "clip": "Animation/Clips/ChestOpen",
             "transitions": [{"to": "Opened", "hasExitTime": True, "exitTime": 1}]},
            {"name": "Opened", "writeDefaults": False}],
            "anyStateTransitions": [
                {"to": "Show", "conditions": [{"parameter": "Show", "mode": "If"}], "canTransitionToSelf": False},
                {"to": "Open", "conditions": [{"parameter": "Open", "mode": "If"}], "canTransitionToSelf": False}]}]}}
    return show, opened, controller


def prizes():
    out = {}
    for c in PRIZE_COINS:
        out["Meta/Prizes/Coins%d" % c] = {"type": "MainCurrencyRewardSO", "fields": {"amountToAdd": c}}
    out["Meta/Prizes/Coins%d" % BEST_COINS] = {"type": "MainCurrencyRewardSO", "fields": {"amountToAdd": BEST_COINS}}
    settings = {"type": "ChestRoomSettings", "fields": {
        "BaseRewards": ["Meta/Prizes/Coins%d" % c for c in PRIZE_COINS],
        "FirstPriorityBestRewards": ["Skins/Viking"],
        "InfinityCollectionBestRewards": ["Meta/Prizes/Coins%d" % BEST_COINS],
        "ShouldSpendAllCurrency": True, "CurrencyForOpenRoom": 3, "StartOpenSlotsCount": 3, "OpenSlotsCountPerAttempt": 3,
        "UnlockAttempts": 2, "BestRewardAttemptIndexMin": 2, "ShouldControlBanner": True, "ShouldUseNewSkin": True}}
    return out, settings


def menu_button():
    path = "data/Resources/Screens/GameScreen.json"
    d = load(path)
    group = child(child(d, "Safe"), "MenuGroup")
    base = "Safe/MenuGroup/ChestRoom/"
    b = node("Button", rect([0, 0], [1, 1], [0.5, 0.5], [0, 0], [0, 0]), image("#C07A1E", PANEL, raycast=True, sliced_border=BORDER),
             {"type": "Button", "fields": {"_colors": {"highlightedColor": "#FFF2EC", "pressedColor": "#C8B4AE"}}},
             children=[node("Key", rect([0, 0.5], [0, 0.5], [0.5, 0.5], [34, 0], [44, 44]), image("#FFFFFF", "Sprites/key.png", aspect=True)),
                       node("Label", rect([0, 0], [1, 1], [0.5, 0.5], [24, 0], [-60, 0]), text("CHESTS", 32))])
    # Level with the feature buttons, clear of PLAY and the tutorial hint on a portrait phone.
    holder = node("ChestRoom", rect([1, 0], [1, 0], [1, 0], [-24, 276], [220, 60]),
                  {"type": "OpenChestRoomButton", "fields": {"_button": {"ref": base + "Button"}, "_root": {"ref": base + "Button"}}},
                  children=[b])
    put_child(group, holder)
    write(path, d, 1)


def level_rewards():
    path = "data/Resources/Economy/LevelRewards.json"
    d = load(path)
    for entry in d["fields"]["_coinsByLevelType"]:
        entry["AdvertCoins"] = ADVERT_COINS.get(entry["Type"], DEFAULT_ADVERT_COINS)
    d["fields"]["_defaultAdvertCoins"] = DEFAULT_ADVERT_COINS
    write(path, d, 2)


def main_scene():
    path = "data/Scenes/Main.json"
    d = load(path)
    for o in d["objects"]:
        if o["name"] != "ScreensManager":
            continue
        f = component(o, "ScreensManager")["fields"]
        for screen, with_universal in (("RewardPopupChooseReward", True), ("ExampleChestRoomScreen", False)):
            link = {"AssetGuid": guid_of("data/Resources/Screens/%s.json" % screen)}
            for key in ("screensAssets",) + (("screensAssetsWithUniversalScreen",) if with_universal else ()):
                if link not in f.setdefault(key, []):
                    f[key].append(link)
    write(path, d, 2)


def materials():
    return {"Meta/Materials/ChestWood": {"type": "Material", "fields": {"_color": "#8A4B22", "_smoothness": 0.25}},
            "Meta/Materials/ChestWoodDark": {"type": "Material", "fields": {"_color": "#6B3516", "_smoothness": 0.25}},
            "Meta/Materials/ChestGold": {"type": "Material", "fields": {"_color": "#F2C230", "_smoothness": 0.8}},
            "Meta/Materials/ChestRoomWall": {"type": "Material", "fields": {"_color": "#2A1F3D", "_smoothness": 0.1}},
            "Meta/Materials/ChestRoomGlow": {"type": "Material", "fields": {"_color": "#4A3470", "_smoothness": 0.1}},
            "Meta/Materials/ChestRoomFloor": {"type": "Material", "fields": {"_color": "#3B2B22", "_smoothness": 0.2}}}


def main():
    for folder in ("Meta/Prizes", "Meta/Materials"):
        os.makedirs(os.path.join(ROOT, "data", "Resources", folder), exist_ok=True)
    write("data/Resources/Screens/RewardPopupChooseReward.json", choose_reward_popup(), 1)
    write("data/Resources/Screens/ExampleChestRoomScreen.json", chest_room_screen(), 1)
    write("data/Resources/Meta/Chest3d.json", chest_3d(), 1)
    write("data/Resources/Meta/ChestRoomBackdrop.json", backdrop(), 1)
    show, opened, controller = chest_animation()
    write("data/Resources/Animation/Clips/ChestShow.json", show, 1)
    write("data/Resources/Animation/Clips/ChestOpen.json", opened, 1)
    write("data/Resources/Animation/Controllers/Chest.json", controller, 1)
    for path, asset in materials().items():
        write("data/Resources/%s.json" % path, asset, 1)
    assets, settings = prizes()
    for path, asset in assets.items():
        write("data/Resources/%s.json" % path, asset, 1)
    write("data/Resources/Meta/ChestRoomSettings.json", settings, 1)
    write("data/Resources/Economy/RewardUiSettings.json", {"type": "RewardUiSettings", "fields": {"rewardUiInfos": [
        {"RewardType": "Main", "RewardSprite": "Sprites/coin.png"}, {"RewardType": "Key", "RewardSprite": "Sprites/key.png"}]}}, 1)
    menu_button()
    level_rewards()
    main_scene()


if __name__ == "__main__":
    main()

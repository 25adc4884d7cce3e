#!/usr/bin/env python3
"""Writes the skin shop's UI data:

  data/Resources/Screens/HorizontalShopScreen.json   the shop (right part of the screen: the
                                                      menu's fighter stays in view and wears the choice)
  data/Resources/Screens/Widgets/ShopSkinButton.json one skin: picture, state or price, selection
  data/Resources/Screens/Widgets/ShopSubsection.json a titled grid of skin buttons
  data/Resources/Economy/UnlockRandomSpend.json      the random unlock's rising coin price
  data/Resources/Meta/ProgressSkinSettings.json      the progress skin's step and texts

and adds the shop button to the menu (GameScreen), the progress-skin bar to
the win screen (FinishWinScreen) and the shop to the screens manager of the
main scene (with the coins shown above it). Run it after tools/make_skins.py;
existing files are edited in place, so it can run on top of others' changes.
"""
import hashlib
import json
import os
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, os.path.join(ROOT, "tools"))
from make_economy_ui import child, component, image, load, node, put_child, rect, stretch, text, write  # noqa: E402

PANEL = "Sprites/button.png"
BORDER = [14, 14, 14, 14]
CELL = [100, 136]

# Sections: key, title, skins (the shop order: defaults, coins, premium, adverts, levels, chest, progress, links).
SECTIONS = [
    ("fighters", "Fighter skins", ["Brawler", "Rookie", "Boxer", "Knight", "Ninja", "Clown", "Robot", "Cowboy",
                                   "Pirate", "Viking", "Zombie", "Golden", "Astronaut"]),
]
RANDOM_PRICE = (250, 150)  # first random unlock, step per paid unlock
SEARCH = {"SearchesCount": 10, "TimeBetweenSwitch": 0.08, "IncreaseTimeDelta": 0.03}


def guid_of(project_path):
    with open(os.path.join(ROOT, "data", "guids.json"), encoding="utf-8") as f:
        store = json.load(f)
    return store.get(project_path) or hashlib.md5(project_path.encode("utf-8")).hexdigest()


def button(name, label, color, size, pos, anchor=(0.5, 0.5), pivot=(0.5, 0.5), font=30):
    return node(name, rect(list(anchor), list(anchor), list(pivot), pos, size),
                image(color, PANEL, raycast=True, sliced_border=BORDER),
                {"type": "Button", "fields": {"_colors": {"highlightedColor": "#FFF2EC", "pressedColor": "#C8B4AE"}}},
                children=[node("Label", stretch(), text(label, font))])


def skin_button():
    bottom = node("Bottom", rect([0, 0], [1, 0], [0.5, 0], [0, 5], [-10, 34]),
                  image("#2FA85A", PANEL, raycast=True, sliced_border=BORDER),
                  {"type": "Button", "fields": {"_colors": {"highlightedColor": "#E8FFE8", "pressedColor": "#A8C8A8"}}},
                  {"type": "ShopButtonInfoPanelBase", "fields": {
                      "_textInfo": {"ref": "Root/Bottom/Info"}, "_textPrice": {"ref": "Root/Bottom/Price"},
                      "_imagePrice": {"ref": "Root/Bottom/PriceIcon"},
                      "_button": {"ref": "Root/Bottom"}, "_buttonImage": {"ref": "Root/Bottom"},
                      "_adsSprite": "Sprites/Skins/ad.png", "_mainCurrencySprite": "Sprites/coin.png",
                      "_premiumCurrencySprite": "Sprites/Skins/gem.png"}},
                  children=[
                      node("Info", rect([0, 0], [1, 1], [0.5, 0.5], [0, 0], [-6, 0]), text("", 16)),
                      node("PriceIcon", rect([0, 0.5], [0, 0.5], [0.5, 0.5], [17, 0], [22, 22]), image("#FFFFFF", "Sprites/coin.png", aspect=True)),
                      node("Price", rect([0, 0], [1, 1], [0.5, 0.5], [12, 0], [-26, 0]), text("", 21))])
    root = node("Root", stretch(), children=[
        node("Frame", rect([0, 0], [1, 1], [0.5, 0.5], [0, 0], [8, 8]), image("#6CFF8A", PANEL, sliced_border=BORDER)),
        node("Back", stretch(), image("#1B2233E6", PANEL, raycast=True, sliced_border=BORDER),
             {"type": "Button", "fields": {"_colors": {"highlightedColor": "#E6ECFF", "pressedColor": "#B0B8D0"}}}),
        node("Icon", rect([0.5, 1], [0.5, 1], [0.5, 1], [0, -6], [86, 86]), image("#FFFFFF", None, aspect=True)),
        node("Find", stretch(), image("#FFF6A0A0", PANEL, sliced_border=BORDER), {"type": "CanvasGroup", "fields": {"_alpha": 0, "_blocksRaycasts": False}}),
        bottom])
    return node("ShopSkinButton", rect([0, 1], [0, 1], [0, 1], [0, 0], CELL),
                {"type": "ExampleSkinShopButton", "fields": {
                    "_rootTransform": {"ref": "Root"}, "_skinImage": {"ref": "Root/Icon"},
                    "_selectButton": {"ref": "Root/Back"}, "_actionButton": {"ref": "Root/Bottom"},
                    "_infoPanel": {"ref": "Root/Bottom"}, "_buttomRoot": {"ref": "Root/Bottom"},
                    "_findAnimationInfo": {"Duration": 0.12, "Value": 1.0}, "_findCanvasGroup": {"ref": "Root/Find"},
                    "_selectionOffset": [0, 6, 0],
                    "_selectionSwither": {"enabledSceneObjects": [{"ref": "Root/Frame"}], "disabledSceneObjects": []},
                    "_selectImpact": "Light", "_selectSound": "button_click", "_openImpact": "Medium", "_openSound": "coin"}},
                children=[root])


def subsection():
    return node("ShopSubsection", rect([0, 1], [1, 1], [0.5, 1], [0, 0], [0, 470]),
                {"type": "ShopSubsectionBase", "fields": {"_sectionText": {"ref": "Title"}, "_gridLayout": {"ref": "Grid"},
                                                          "_shopElementsRoot": {"ref": "Grid"}, "_rootRectTransform": {"ref": "."}}},
                children=[
                    node("Title", rect([0, 1], [1, 1], [0.5, 1], [0, 0], [0, 34]), text("", 26, "#C8D4FF", "MiddleLeft")),
                    node("Grid", rect([0, 0], [1, 1], [0.5, 0.5], [0, -20], [0, -40]),
                         {"type": "GridLayoutGroup", "fields": {"_cellSize": CELL, "_spacing": [10, 10],
                                                                "_constraint": "FixedColumnCount", "_constraintCount": 5,
                                                                "_childAlignment": "UpperCenter"}})])


def shop_screen():
    sections = []
    for key, title, skins in SECTIONS:
        sections.append(node("Section_" + key, stretch(),
                             {"type": "ExampleSkinShopSection", "fields": {
                                 "_sectionKey": key,
                                 "_shopSubsections": [{"SubsectionName": title, "SubsectionSkins": ["Skins/" + s for s in skins],
                                                       "Height": 470}],
                                 "_shopButtonTemplate": "Screens/Widgets/ShopSkinButton",
                                 "_shopSubsectionTemplate": "Screens/Widgets/ShopSubsection",
                                 "_rootSectionObject": {"ref": "Safe/Panel/Section_%s/Content" % key},
                                 "_subsectionsRoot": {"ref": "Safe/Panel/Section_%s/Content" % key},
                                 "_finishUnlockImpact": "Medium", "_finishUnlockSound": "coin",
                                 "_defaultDeepLinkSkin": None,
                                 "_searchRandomButtonInfo": SEARCH,
                                 "_findRandomImpact": "Light", "_findRandomSound": "button_click"}},
                             children=[node("Content", rect([0, 0], [1, 1], [0.5, 0.5], [0, -30], [-20, -180]))]))
    panel = node("Panel", rect([0.38, 0], [0.815, 1], [0.5, 0.5], [0, 0], [-12, -16]),
                 image("#0B1020D8", PANEL, raycast=True, sliced_border=BORDER),
                 children=[
                     node("Header", rect([0, 1], [1, 1], [0.5, 1], [70, -14], [-170, 52]), text("SKINS", 36, "#FFFFFF")),
                     button("Close", "BACK", "#3A4660", [130, 52], [16, -14], anchor=(0, 1), pivot=(0, 1), font=26),
                     *sections,
                     button("UnlockRandom", "Unlock random", "#E09A2A", [400, 60], [0, 18], anchor=(0.5, 0), pivot=(0.5, 0), font=26),
                 ])
    unlock = child(panel, "UnlockRandom")
    unlock["components"].append({"type": "UnlockRandomElementButton", "fields": {
        "_button": {"ref": "Safe/Panel/UnlockRandom"}, "_section": {"ref": "Safe/Panel/Section_" + SECTIONS[0][0]},
        "_unlockRandomText": {"ref": "Safe/Panel/UnlockRandom/Label"}, "_spendSettings": "Economy/UnlockRandomSpend"}})
    return node("HorizontalShopScreen",
                stretch(),
                {"type": "Canvas", "fields": {"_sortingOrder": 0}},
                {"type": "CanvasScaler", "fields": {"_uiScaleMode": "ScaleWithScreenSize", "_referenceResolution": [1280, 720],
                                                    "_matchWidthOrHeight": 0.5}},
                {"type": "GraphicRaycaster"},
                {"type": "HorizontalShopScreen", "fields": {
                    "screenCanvas": {"ref": "."}, "raycaster": {"ref": "."},
                    "_sections": [{"ref": "Safe/Panel/Section_" + k} for k, _, _ in SECTIONS],
                    "_startSectionIndex": 0,
                    "_closeButton": {"ref": "Safe/Panel/Close"},
                    "_currentSectionHeader": {"ref": "Safe/Panel/Header"}}},
                children=[node("Safe", stretch(), {"type": "SafeAreaFitter"}, children=[panel])])


def menu_button():
    path = "data/Resources/Screens/GameScreen.json"
    d = load(path)
    group = child(child(d, "Safe"), "MenuGroup")
    # The menu's column of feature buttons starts above the tutorial hint (a portrait
    # phone's hint spans the width) and clears the opened settings panel beside it.
    shop = button("ShopButton", "SKINS", "#7A4FD0", [200, 60], [128, 276], anchor=(0, 0), pivot=(0, 0), font=30)
    shop["components"].append({"type": "OpenShopButton", "fields": {"_button": {"ref": "Safe/MenuGroup/ShopButton"}}})
    put_child(group, shop)
    write(path, d, 1)


def win_screen_progress():
    """The win screen's progress-skin bar: one step per won level, the skin offered when full."""
    path = "data/Resources/Screens/FinishWinScreen.json"
    d = load(path)
    safe = child(d, "Safe")
    base = "Safe/ProgressSkin/Panel/"
    get = button("Get", "GET", "#2FA85A", [130, 56], [-16, 0], anchor=(1, 0.5), pivot=(1, 0.5), font=28)
    get["children"].insert(0, node("Ad", rect([0, 0.5], [0, 0.5], [0.5, 0.5], [22, 0], [30, 30]),
                                   image("#FFFFFF", "Sprites/Skins/ad.png", aspect=True)))
    child(get, "Label")["components"][0] = rect([0, 0], [1, 1], [0.5, 0.5], [14, 0], [-30, 0])
    panel = node("Panel", stretch(), children=[
        node("Pill", stretch(), image("#10131EC0", PANEL, sliced_border=BORDER)),
        node("Icon", rect([0, 0.5], [0, 0.5], [0.5, 0.5], [56, 0], [88, 88]), image("#FFFFFF", None, aspect=True)),
        node("Label", rect([0, 1], [1, 1], [0, 1], [112, -10], [-260, 30]), text("NEW SKIN", 24, "#FFE08A", "MiddleLeft")),
        node("Bar", rect([0, 0], [1, 0], [0, 0], [112, 18], [-270, 34]), image("#2A3046", PANEL, sliced_border=BORDER), children=[
            node("Fill", rect([0, 0], [1, 1], [0.5, 0.5], [0, 0], [-6, -6]),
                 {"type": "UiImage", "fields": {"_color": "#5CCB5A", "_sprite": "Sprites/white.png", "_type": "Filled",
                                                "_fillMethod": "Horizontal", "_fillOrigin": 0, "_fillAmount": 0,
                                                "_raycastTarget": False}}),
            node("Percent", stretch(), text("0%", 24))]),
        get])
    spot = node("ProgressSkin", rect([0.5, 0], [0.5, 0], [0.5, 0], [0, 236], [560, 104]),
                {"type": "ProgressSkinUiController", "fields": {
                    "_progressImage": {"ref": base + "Bar/Fill"}, "_rewardImage": {"ref": base + "Icon"},
                    "_progressText": {"ref": base + "Bar/Percent"},
                    "_completedProgressSwitcher": {"enabledSceneObjects": [{"ref": base + "Get"}], "disabledSceneObjects": []},
                    "_emptyRewardSwitcher": {"enabledSceneObjects": [], "disabledSceneObjects": [{"ref": "Safe/ProgressSkin/Panel"}]},
                    "_addSkinButton": {"ref": base + "Get"},
                    "_isAutomaticControl": True, "_useFamilyProgressSkin": True,
                    "_animationDelayToFill": 0.6, "_animationFillTime": 0.8,
                    "_skinSettings": "Meta/ProgressSkinSettings"}},
                children=[panel])
    put_child(safe, spot)
    write(path, d, 1)


def main_scene():
    path = "data/Scenes/Main.json"
    d = load(path)
    shop = {"AssetGuid": guid_of("data/Resources/Screens/HorizontalShopScreen.json")}
    for o in d["objects"]:
        if o["name"] != "ScreensManager":
            continue
        f = component(o, "ScreensManager")["fields"]
        for key in ("screensAssets", "screensAssetsWithUniversalScreen"):
            if shop not in f.setdefault(key, []):
                f[key].append(shop)
    write(path, d, 2)


def main():
    write("data/Resources/Screens/HorizontalShopScreen.json", shop_screen(), 1)
    write("data/Resources/Screens/Widgets/ShopSkinButton.json", skin_button(), 1)
    write("data/Resources/Screens/Widgets/ShopSubsection.json", subsection(), 1)
    write("data/Resources/Economy/UnlockRandomSpend.json", {"type": "SpendMainCurrencySettings", "fields": {
        "_mainCurrencyValue": RANDOM_PRICE[0], "_increaseDeltaValue": RANDOM_PRICE[1],
        "_offsetSaveKey": "shop_random_unlock_spend_offset"}}, 1)
    os.makedirs(os.path.join(ROOT, "data", "Resources", "Meta"), exist_ok=True)
    write("data/Resources/Meta/ProgressSkinSettings.json", {"type": "ProgressSkinSettings", "fields": {
        "ProgressForAdd": 20, "ProgressTextFormat": "{0}%", "AddProgressAdPlacement": "add_skin_progress_screen",
        "AddSkinAdPlacement": "add_skin_screen"}}, 1)
    menu_button()
    win_screen_progress()
    main_scene()


if __name__ == "__main__":
    main()

#!/usr/bin/env python3
"""Writes the meta features' UI and data:

  data/Resources/Screens/MonetizationUiScreen.json   the hub: one tile per feature, BACK to the menu
  data/Resources/Screens/IdleMainExampleUi.json      idle income: the upgrade cards
  data/Resources/Screens/IdlePopUp.json              the income popup (x3 for an advert, or plain)
  data/Resources/Screens/FortuneWheelScreen.json     the wheel, its spin button and the prize
  data/Resources/Screens/Widgets/FortuneWheelSlice.json  one wedge of the wheel
  data/Resources/Screens/ExamplePrivacyPolicyUI.json the privacy screen
  data/Resources/Meta/IdleSettings.json              the card catalogue
  data/Resources/Meta/FortuneWheelConfiguration.json the wheel's slices and spin
  data/Resources/Templates/IdleController.json       the controller with its catalogue
  data/Resources/Templates/MonetizationController.json

and adds the hub button to the menu (GameScreen), the screens to the main
scene's screens manager (coins shown above the hub, idle and wheel screens)
and the controller to the main scene. Existing files are edited in place, so
it can run on top of others' changes.
"""
import os
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, os.path.join(ROOT, "tools"))
from make_economy_ui import child, component, image, load, node, put_child, rect, stretch, text, write  # noqa: E402
from make_shop_ui import BORDER, PANEL, button, guid_of  # noqa: E402

# Idle cards: type, header, icon, start price, price step, start coins per unit, step, last level.
IDLE_CARDS = [
    ("Moneys", "Income", "idle_income", 150, 100, 5.0, 5.0, 10),
]
# Wheel slices: prize type, amount, skin, coins instead of an owned skin, colour, big prize.
WHEEL_SLICES = [
    ("Main", 50, "", 0, "#3A7BD5", False),
    ("Key", 1, "", 0, "#E0A030", False),
    ("Main", 100, "", 0, "#2FA85A", False),
    ("Main", 25, "", 0, "#8A56D0", False),
    ("Skin", 0, "clown", 300, "#E0503C", True),
    ("Main", 50, "", 0, "#3A7BD5", False),
    ("Key", 3, "", 0, "#E0A030", True),
    ("Main", 150, "", 0, "#2FA85A", False),
]
SCREENS = ["MonetizationUiScreen", "IdleMainExampleUi", "IdlePopUp", "FortuneWheelScreen", "ExamplePrivacyPolicyUI"]
WITH_COINS = ["MonetizationUiScreen", "IdleMainExampleUi", "IdlePopUp", "FortuneWheelScreen"]


def root(name, fields, children, order=0, extra=()):
    return node(name, stretch(), *extra,
                {"type": "Canvas", "fields": {"_sortingOrder": order}},
                {"type": "CanvasScaler", "fields": {"_uiScaleMode": "ScaleWithScreenSize", "_referenceResolution": [1280, 720],
                                                    "_matchWidthOrHeight": 0.5}},
                {"type": "GraphicRaycaster"},
                {"type": name, "fields": dict({"screenCanvas": {"ref": "."}, "raycaster": {"ref": "."}}, **fields)},
                children=[node("Safe", stretch(), {"type": "SafeAreaFitter"}, children=children)])


def panel(children, anchors=((0.17, 0.04), (0.805, 0.96))):
    return node("Panel", rect(list(anchors[0]), list(anchors[1]), [0.5, 0.5], [0, 0], [0, 0]),
                image("#0B1020E0", PANEL, raycast=True, sliced_border=BORDER), children=children)


def header(words):
    return node("Header", rect([0, 1], [1, 1], [0.5, 1], [0, -14], [-340, 56]), text(words, 38, "#FFFFFF"))


def back():
    return button("Close", "BACK", "#3A4660", [130, 52], [16, -14], anchor=(0, 1), pivot=(0, 1), font=26)


# ---------------------------------------------------------------- hub

def tile(name, label, icon, color):
    t = button(name, "", color, [230, 150], [0, 0], font=26)
    t["children"] = [
        node("Icon", rect([0.5, 1], [0.5, 1], [0.5, 1], [0, -14], [72, 72]), image("#FFFFFF", icon, aspect=True)),
        node("Label", rect([0, 0], [1, 0], [0.5, 0], [0, 12], [-12, 44]), text(label, 25)),
    ]
    return t


HUB_TILES = [
    ("idleButton", "Idle", "IDLE INCOME", "Sprites/idle_income.png", "#2F6FB0"),
    ("wheelButton", "Wheel", "LUCKY WHEEL", "Sprites/hub_wheel.png", "#C0502F"),
    ("dailyRewardsButton", "Daily", "DAILY REWARD", "Sprites/hub_daily.png", "#D08A2A"),
    ("dailyMissionsButton", "Missions", "MISSIONS", "Sprites/hub_missions.png", "#2F8F8F"),
    ("chestRoomButton", "Chests", "CHEST ROOM", "Sprites/key.png", "#8A6A2F"),
    ("shopButton", "Skins", "SKINS", "Sprites/Skins/brawler.png", "#7A4FD0"),
    ("policyButton", "Privacy", "PRIVACY", "Sprites/checkmark.png", "#3A8A6A"),
]


def hub():
    tiles = [tile(n, label, icon, color) for _, n, label, icon, color in HUB_TILES]
    grid = node("Tiles", rect([0, 0], [1, 1], [0.5, 0.5], [0, -34], [-40, -120]),
                {"type": "GridLayoutGroup", "fields": {"_cellSize": [230, 150], "_spacing": [18, 18],
                                                       "_constraint": "FixedColumnCount", "_constraintCount": 3,
                                                       "_childAlignment": "MiddleCenter"}},
                children=tiles)
    body = panel([header("MORE TO DO"), back(), grid])
    fields = {n: {"ref": "Safe/Panel/Tiles/" + t} for n, t, _, _, _ in HUB_TILES}
    fields["closeButton"] = {"ref": "Safe/Panel/Close"}
    return root("MonetizationUiScreen", fields, [body])


# ---------------------------------------------------------------- idle

def idle_card(i):
    base = "Safe/Panel/Cards/Card%d/" % i
    price = node("Price", rect([0, 0], [1, 0], [0.5, 0], [0, 12], [-24, 50]),
                 image("#2FA85A", PANEL, sliced_border=BORDER), children=[
                     node("CoinIcon", rect([0, 0.5], [0, 0.5], [0.5, 0.5], [26, 0], [30, 30]), image("#FFFFFF", "Sprites/coin.png", aspect=True)),
                     node("AdIcon", rect([0, 0.5], [0, 0.5], [0.5, 0.5], [26, 0], [32, 32]), image("#FFFFFF", "Sprites/Skins/ad.png", aspect=True)),
                     node("Text", rect([0, 0], [1, 1], [0.5, 0.5], [14, 0], [-40, 0]), text("", 26))])
    card = node("Card%d" % i, rect([0, 0], [0, 0], [0.5, 0.5], [0, 0], [280, 340]),
                {"type": "UiImage", "fields": {"_color": "#FFFFFF", "_raycastTarget": True, "_type": "Sliced"}},
                {"type": "Button", "fields": {"_colors": {"highlightedColor": "#F2F2FF", "pressedColor": "#C0C4D8"}}},
                {"type": "IdleCardUi", "fields": {
                    "button": {"ref": base[:-1]}, "backgroundImage": {"ref": base[:-1]},
                    "headerText": {"ref": base + "Header"}, "levelInfoText": {"ref": base + "Level"},
                    "priceText": {"ref": base + "Price/Text"}, "iconImage": {"ref": base + "Icon"},
                    "effectText": {"ref": base + "Effect"},
                    "coinPriceSwitcher": {"enabledSceneObjects": [{"ref": base + "Price/CoinIcon"}],
                                          "disabledSceneObjects": [{"ref": base + "Price/AdIcon"}]}}},
                children=[
                    node("Header", rect([0, 1], [1, 1], [0.5, 1], [0, -14], [-20, 40]), text("", 30)),
                    node("Icon", rect([0.5, 1], [0.5, 1], [0.5, 1], [0, -60], [120, 120]), image("#FFFFFF", None, aspect=True)),
                    node("Effect", rect([0, 0], [1, 0], [0.5, 0], [0, 104], [-16, 30]), text("", 21, "#FFE08A")),
                    node("Level", rect([0, 0], [1, 0], [0.5, 0], [0, 70], [-20, 34]), text("", 24, "#C8D4FF")),
                    price])
    return card


def idle_screen():
    n = len(IDLE_CARDS)
    cards = node("Cards", rect([0, 0], [1, 1], [0.5, 0.5], [0, -20], [-40, -150]),
                 {"type": "HorizontalLayoutGroup", "fields": {"_spacing": 24, "_childAlignment": "MiddleCenter",
                                                              "_childControlWidth": False, "_childControlHeight": False,
                                                              "_childForceExpandWidth": False, "_childForceExpandHeight": False}},
                 children=[idle_card(i) for i in range(n)])
    hint = node("Hint", rect([0, 0], [1, 0], [0.5, 0], [0, 18], [-40, 60]),
                text("Coins pile up while you are away: one share after 3 minutes, then one an hour, up to 24 hours.",
                     21, "#C8D4FF"))
    body = panel([header("IDLE INCOME"), back(), cards, hint])
    cards_ui = {"type": "IdleUi", "fields": {"idleCards": [{"ref": "Safe/Panel/Cards/Card%d" % i} for i in range(n)]}}
    return root("IdleMainExampleUi", {"closeButton": {"ref": "Safe/Panel/Close"}}, [body], extra=[cards_ui])


def idle_popup():
    box = node("Panel", rect([0.5, 0.5], [0.5, 0.5], [0.5, 0.5], [0, 0], [560, 440]),
               image("#141A2EF2", PANEL, raycast=True, sliced_border=BORDER), children=[
                   node("Title", rect([0, 1], [1, 1], [0.5, 1], [0, -20], [-40, 54]), text("WELCOME BACK!", 38, "#FFE08A")),
                   node("Sub", rect([0, 1], [1, 1], [0.5, 1], [0, -78], [-40, 34]), text("Your coins while you were away", 24, "#C8D4FF")),
                   node("Coin", rect([0.5, 1], [0.5, 1], [0.5, 0.5], [-110, -160], [64, 64]), image("#FFFFFF", "Sprites/coin.png", aspect=True)),
                   node("Income", rect([0.5, 1], [0.5, 1], [0, 0.5], [-70, -160], [260, 70]), text("+ 0", 52, "#FFFFFF", "MiddleLeft")),
                   button("CollectIncrease", "COLLECT x3", "#2FA85A", [340, 72], [0, 112], anchor=(0.5, 0), font=32),
                   node("NoThanks", rect([0.5, 0], [0.5, 0], [0.5, 0], [0, 22], [260, 56]),
                        {"type": "CanvasGroup", "fields": {"_alpha": 0}},
                        children=[button("Collect", "Collect", "#3A4660", [260, 56], [0, 0], anchor=(0.5, 0.5), font=26)]),
               ])
    ad = child(box, "CollectIncrease")
    ad["children"].insert(0, node("Ad", rect([0, 0.5], [0, 0.5], [0.5, 0.5], [34, 0], [38, 38]), image("#FFFFFF", "Sprites/Skins/ad.png", aspect=True)))
    child(ad, "Label")["components"][0] = rect([0, 0], [1, 1], [0.5, 0.5], [18, 0], [-40, 0])
    return root("IdlePopUp", {
        "collectButton": {"ref": "Safe/Panel/NoThanks/Collect"},
        "noThanksButtonCanvasGroup": {"ref": "Safe/Panel/NoThanks"},
        "collectIncreaseButton": {"ref": "Safe/Panel/CollectIncrease"},
        "incomeText": {"ref": "Safe/Panel/Income"},
        "beforeShowTime": 2, "showTime": 1}, [node("Dim", stretch(), image("#000000A0", raycast=True)), box], order=10)


# ---------------------------------------------------------------- wheel

def wheel_slice():
    return node("FortuneWheelSlice", stretch(),
                {"type": "FortuneWheelSlice", "fields": {
                    "_wedge": {"ref": "Wedge"}, "_content": {"ref": "Content"}, "_icon": {"ref": "Content/Icon"},
                    "_label": {"ref": "Content/Label"}, "_coinSprite": "Sprites/coin.png", "_keySprite": "Sprites/key.png"}},
                children=[
                    node("Wedge", stretch(), {"type": "UiImage", "fields": {
                        "_color": "#FFFFFF", "_sprite": "Sprites/circle.png", "_type": "Filled", "_fillMethod": "Radial360",
                        "_fillOrigin": 1, "_fillClockwise": False, "_fillAmount": 0.125, "_raycastTarget": False}}),
                    node("Content", stretch(), children=[
                        node("Icon", rect([0.5, 0.5], [0.5, 0.5], [0.5, 0.5], [0, 150], [52, 52]), image("#FFFFFF", None, aspect=True)),
                        node("Label", rect([0.5, 0.5], [0.5, 0.5], [0.5, 0.5], [0, 104], [110, 36]), text("", 28)),
                    ]),
                ])


def wheel_screen():
    wheel_area = node("WheelArea", rect([0, 0.5], [0, 0.5], [0.5, 0.5], [270, -6], [460, 460]), children=[
        node("Shadow", rect([0, 0], [1, 1], [0.5, 0.5], [6, -8], [16, 16]), image("#00000070", "Sprites/circle.png")),
        node("Wheel", stretch(), {"type": "FortuneWheel", "fields": {
            "wheelSliceTemplate": "Screens/Widgets/FortuneWheelSlice",
            "wheelConfiguration": "Meta/FortuneWheelConfiguration"}}),
        node("Rim", rect([0, 0], [1, 1], [0.5, 0.5], [0, 0], [24, 24]), image("#FFFFFF", "Sprites/wheel_rim.png")),
        node("Hub", rect([0.5, 0.5], [0.5, 0.5], [0.5, 0.5], [0, 0], [70, 70]), image("#2A1C44", "Sprites/circle.png")),
        node("Pointer", rect([0.5, 1], [0.5, 1], [0.5, 0], [0, -34], [56, 56]), image("#FFE08A", "Sprites/wheel_pointer.png")),
    ])
    spin = button("Spin", "SPIN", "#E0503C", [380, 80], [-40, 40], anchor=(1, 0.5), pivot=(1, 0.5), font=32)
    body = panel([
        header("LUCKY WHEEL"), back(), wheel_area,
        node("Info", rect([1, 0.5], [1, 0.5], [1, 0.5], [-40, 150], [380, 110]),
             text("One free spin a day,\nand one more for an advert.", 24, "#C8D4FF")),
        spin,
        node("Result", rect([1, 0.5], [1, 0.5], [1, 0.5], [-40, -70], [380, 90]), text("", 30, "#FFE08A")),
    ], anchors=((0.08, 0.04), (0.81, 0.96)))
    return root("FortuneWheelScreen", {
        "closeButton": {"ref": "Safe/Panel/Close"}, "_wheel": {"ref": "Safe/Panel/WheelArea/Wheel"},
        "_spinButton": {"ref": "Safe/Panel/Spin"}, "_spinLabel": {"ref": "Safe/Panel/Spin/Label"},
        "_resultText": {"ref": "Safe/Panel/Result"}}, [body])


# ---------------------------------------------------------------- privacy

def privacy_screen():
    body = panel([
        header("PRIVACY"), back(),
        node("Text", rect([0, 1], [1, 1], [0.5, 1], [0, -100], [-80, 150]),
             text("Ragdoll Duel keeps your progress on this device only. Read the policy again, "
                  "or delete everything the game has saved.", 24, "#C8D4FF")),
        button("ShowPolicy", "READ THE POLICY", "#3A7BD5", [420, 76], [0, 150], anchor=(0.5, 0), font=30),
        button("RemoveData", "DELETE MY DATA", "#A03A3A", [420, 66], [0, 50], anchor=(0.5, 0), font=26),
    ])
    return root("ExamplePrivacyPolicyUI", {
        "closeButton": {"ref": "Safe/Panel/Close"}, "showPopupAndCloseButton": {"ref": "Safe/Panel/ShowPolicy"},
        "removeDataButton": {"ref": "Safe/Panel/RemoveData"}, "removeDataLabel": {"ref": "Safe/Panel/RemoveData/Label"}}, [body])


# ---------------------------------------------------------------- data

def idle_settings():
    configs = []
    for i, (kind, name, icon, price, step, mod, mod_step, last) in enumerate(IDLE_CARDS):
        configs.append({"idleType": kind, "name": name, "positionIndex": i,
                        "cardBackground": {"path": "Sprites/idle_card.png", "border": BORDER},
                        "disabledCardBackground": {"path": "Sprites/idle_card_locked.png", "border": BORDER},
                        "cardIcon": "Sprites/%s.png" % icon, "disabledCardIcon": "Sprites/%s_locked.png" % icon,
                        "startPrice": price, "priceChangeValue": step, "startModificator": mod,
                        "modificatorChangeValue": mod_step, "maxLevel": last})
    return {"type": "IdleSettings", "fields": {
        "idleCardConfigs": configs, "levelUpImpact": "Medium", "failLevelUpImpact": "None",
        "levelUpCardSound": "coin", "failLevelUpCardSound": "button_click",
        "LevelFormatText": "Level {0}", "TimeBetweenFreeCards": 30}}


def wheel_configuration():
    slices = [{"prizeType": t, "amount": a, "skinId": s, "ownedSkinCoins": c, "color": col, "exceptionalReward": big}
              for t, a, s, c, col, big in WHEEL_SLICES]
    return {"type": "FortuneWheelConfiguration", "fields": {
        "slicesCount": len(slices), "sliceConfigurations": slices,
        "rotationStartSpeed": 24, "timesToRotate": 3,
        "curve": {"keys": [{"time": 0, "value": 0, "outTangent": 0.95}, {"time": 1, "value": 0.95, "inTangent": 0.95}]},
        "useMinLoseStreakForExceptional": True, "minLoseStreak": 3,
        "advertPlacement": "fortune_wheel_spin"}}


def menu_button():
    path = "data/Resources/Screens/GameScreen.json"
    d = load(path)
    group = child(child(d, "Safe"), "MenuGroup")
    more = button("MoreButton", "MORE", "#2F6FB0", [200, 60], [128, 344], anchor=(0, 0), pivot=(0, 0), font=30)
    more["components"].append({"type": "OpenMonetizationButton", "fields": {"_button": {"ref": "Safe/MenuGroup/MoreButton"}}})
    put_child(group, more)
    write(path, d, 1)


def main_scene():
    path = "data/Scenes/Main.json"
    d = load(path)
    for o in d["objects"]:
        if o["name"] != "ScreensManager":
            continue
        f = component(o, "ScreensManager")["fields"]
        for key, names in (("screensAssets", SCREENS), ("screensAssetsWithUniversalScreen", WITH_COINS)):
            for name in names:
                link = {"AssetGuid": guid_of("data/Resources/Screens/%s.json" % name)}
                if link not in f.setdefault(key, []):
                    f[key].append(link)
    if not any(o["name"] == "MonetizationController" for o in d["objects"]):
        d["objects"].append({"name": "MonetizationController", "components": [{"type": "MonetizationController"}]})
    write(path, d, 2)


def main():
    write("data/Resources/Screens/MonetizationUiScreen.json", hub(), 1)
    write("data/Resources/Screens/IdleMainExampleUi.json", idle_screen(), 1)
    write("data/Resources/Screens/IdlePopUp.json", idle_popup(), 1)
    write("data/Resources/Screens/FortuneWheelScreen.json", wheel_screen(), 1)
    write("data/Resources/Screens/Widgets/FortuneWheelSlice.json", wheel_slice(), 1)
    write("data/Resources/Screens/ExamplePrivacyPolicyUI.json", privacy_screen(), 1)
    write("data/Resources/Meta/IdleSettings.json", idle_settings(), 1)
    write("data/Resources/Meta/FortuneWheelConfiguration.json", wheel_configuration(), 1)
    write("data/Resources/Templates/IdleController.json",
          {"name": "IdleController", "components": [{"type": "IdleController", "fields": {"gameData": "Meta/IdleSettings"}}]}, 1)
    menu_button()
    main_scene()


if __name__ == "__main__":
    main()

#!/usr/bin/env python3
"""Lays out the duel's HUD on the game screen (data/Resources/Screens/GameScreen.json):
adds a pause button at the top between the health bars and the pause menu
(its own canvas over the game, blocking touches: PAUSED, resume, quit, and
the menu's settings panel in its top-left corner, copied from the menu's),
driven by a DuelPause on the screen, and sets the tutorial hints' place
and width (narrow enough for a portrait phone). Edits the file in place, replacing what an earlier run added and
keeping the rest, so it can be run on top of other changes:

    python3 tools/make_duel_hud.py
"""
import copy
import json
import os
import subprocess
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
SCREEN = os.path.join(ROOT, "data", "Resources", "Screens", "GameScreen.json")
NAMES = ("PauseButton", "PauseMenu")
# Reference units from the screen's bottom edge to the tutorial hints: just over
# the PLAY button (64 + 100), which shows with them on the menu.
HINT_Y = 176
HINT_WIDTH = 680


def rect(anchor_min, anchor_max, pivot, pos, size):
    return {"type": "RectTransform", "fields": {"_anchorMin": anchor_min, "_anchorMax": anchor_max, "_pivot": pivot,
                                                "_anchoredPosition": pos, "_sizeDelta": size}}


def fill(pos=(0, 0)):
    return rect([0, 0], [1, 1], [0.5, 0.5], list(pos), [0, 0])


def image(colour, raycast=False, sliced=True):
    f = {"_color": colour, "_raycastTarget": raycast}
    if sliced:
        f["_sprite"] = {"path": "Sprites/button.png", "border": [14, 14, 14, 14]}
        f["_type"] = "Sliced"
    else:
        f["_sprite"] = "Sprites/white.png"
    return {"type": "UiImage", "fields": f}


def text(words, size, colour):
    return {"type": "Text", "fields": {"_text": words, "_fontSize": size, "_color": colour,
                                       "_alignment": "MiddleCenter", "_raycastTarget": False}}


def button(name, words, colour, pos, size=(360, 96)):
    return {"name": name,
            "components": [rect([0.5, 0.5], [0.5, 0.5], [0.5, 0.5], list(pos), list(size)), image(colour, raycast=True),
                           {"type": "Button", "fields": {"_colors": {"highlightedColor": "#FFF2EC",
                                                                      "pressedColor": "#C8B4AE"}}}],
            "children": [{"name": "Shadow", "components": [fill((0, -3)), text(words, 40, "#00000060")]},
                         {"name": "Label", "components": [fill(), text(words, 40, "#FFFFFF")]}]}


def pause_button():
    # Two white strokes on a dark round-cornered square, in the row of the health bars.
    bar = lambda name, x: {"name": name, "components": [rect([0.5, 0.5], [0.5, 0.5], [0.5, 0.5], [x, 0], [10, 30]),
                                                         image("#FFFFFF", sliced=False)]}
    return {"name": "PauseButton",
            "components": [rect([0.5, 1], [0.5, 1], [0.5, 1], [0, -171], [64, 64]), image("#10131EC8", raycast=True),
                           {"type": "Button", "fields": {"_colors": {"highlightedColor": "#DDE4FF",
                                                                      "pressedColor": "#9AA4C8"}}}],
            "children": [bar("StrokeLeft", -9), bar("StrokeRight", 9)]}


def settings_copy(screen):
    """The menu's settings panel (gear, music, sounds, vibration), re-pointed into the pause menu."""
    safe = next(c for c in screen["children"] if c["name"] == "Safe")
    menu = next(c for c in safe["children"] if c["name"] == "MenuGroup")
    settings = copy.deepcopy(next(c for c in menu["children"] if c["name"] == "Settings"))
    text = json.dumps(settings).replace('"Safe/MenuGroup/Settings', '"PauseMenu/Settings')
    return json.loads(text)


def pause_menu(settings):
    return {"name": "PauseMenu", "active": False,
            "components": [fill(), {"type": "Canvas", "fields": {"_sortingOrder": 40}},
                           {"type": "CanvasScaler", "fields": {"_uiScaleMode": "ScaleWithScreenSize",
                                                                "_referenceResolution": [1280, 720],
                                                                "_matchWidthOrHeight": 0.5}},
                           {"type": "GraphicRaycaster"}],
            "children": [
                # Takes every touch, so nothing reaches the duel's touch area while paused.
                {"name": "Dim", "components": [fill(), image("#0A0C16B0", raycast=True, sliced=False)]},
                {"name": "Title", "components": [rect([0.5, 0.5], [0.5, 0.5], [0.5, 0.5], [0, 170], [720, 110]),
                                                 text("PAUSED", 84, "#FFFFFF")]},
                button("ResumeButton", "RESUME", "#3A9A56", (0, 30)),
                button("QuitButton", "QUIT", "#5A6078", (0, -100)),
                settings,
            ]}


def main():
    with open(SCREEN, encoding="utf-8") as f:
        screen = json.load(f)
    safe = next(c for c in screen["children"] if c["name"] == "Safe")
    tutorial = next(c for c in safe["children"] if c["name"] == "Tutorial")
    for hint in tutorial["children"]:
        for component in hint["components"]:
            if component["type"] == "RectTransform":
                component["fields"]["_anchoredPosition"][1] = HINT_Y
                # Narrow enough for a portrait phone (720 units across).
                component["fields"]["_sizeDelta"][0] = HINT_WIDTH
    safe["children"] = [c for c in safe["children"] if c["name"] not in NAMES] + [pause_button()]
    screen["children"] = [c for c in screen["children"] if c["name"] not in NAMES] + [pause_menu(settings_copy(screen))]
    screen["components"] = [c for c in screen["components"] if c["type"] != "DuelPause"] + [
        {"type": "DuelPause", "fields": {"_pauseButton": {"ref": "Safe/PauseButton"}, "_menu": {"ref": "PauseMenu"},
                                         "_resumeButton": {"ref": "PauseMenu/ResumeButton"},
                                         "_quitButton": {"ref": "PauseMenu/QuitButton"},
                                         "_settings": {"ref": "PauseMenu/Settings"}}}]
    with open(SCREEN, "w", encoding="utf-8") as f:
        json.dump(screen, f, indent=1, ensure_ascii=False)
        f.write("\n")
    # The new labels' words go through the localization tables.
    subprocess.run([sys.executable, os.path.join(ROOT, "tools", "localize_screens.py")], check=True)


if __name__ == "__main__":
    main()

#!/usr/bin/env python3
"""Adds the hits' screen effects to the game screen
(data/Resources/Screens/GameScreen.json): a dark frame round the screen that
fades in with a strong hit's slow motion (SlowMotionVignette, behind the HUD)
and the bold word that pops up on a knock-out blow (ImpactWord). Edits the
file in place, replacing what an earlier run added and keeping the rest, then
puts the new words through the localization tables:

    python3 tools/make_hit_feel_ui.py
"""
import json
import os
import subprocess
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
SCREEN = os.path.join(ROOT, "data", "Resources", "Screens", "GameScreen.json")
NAMES = ("SlowMotionVignette", "ImpactWord")
# Localization keys of the knock-out words, shown in turn (tools/localize_screens.py has their texts).
WORD_KEYS = ["ui_impact_wham", "ui_impact_pow", "ui_impact_smash"]


def rect(anchor_min, anchor_max, pivot, pos, size):
    return {"type": "RectTransform", "fields": {"_anchorMin": anchor_min, "_anchorMax": anchor_max, "_pivot": pivot,
                                                "_anchoredPosition": pos, "_sizeDelta": size}}


def label(name, pos, colour):
    return {"name": name, "components": [rect([0, 0], [1, 1], [0.5, 0.5], pos, [0, 0]),
                                         {"type": "Text", "fields": {"_text": "WHAM!", "_fontSize": 110, "_color": colour,
                                                                     "_alignment": "MiddleCenter", "_raycastTarget": False}}]}


def vignette():
    return {"name": "SlowMotionVignette", "active": False,
            "components": [rect([0, 0], [1, 1], [0.5, 0.5], [0, 0], [0, 0]),
                           {"type": "UiImage", "fields": {"_color": "#00000000", "_raycastTarget": False,
                                                          "_sprite": "Sprites/vignette.png"}}]}


def impact_word():
    # Over the fighters' heads, below the pause button; narrow enough for a portrait phone.
    return {"name": "ImpactWord", "active": False,
            "components": [rect([0.5, 0.5], [0.5, 0.5], [0.5, 0.5], [0, 80], [680, 150])],
            "children": [label("Shadow", [5, -6], "#3A0A00"), label("Word", [0, 0], "#FFD23F")]}


def main():
    with open(SCREEN, encoding="utf-8") as f:
        screen = json.load(f)
    kids = [c for c in screen["children"] if c["name"] not in NAMES]
    # The frame first (drawn under everything), the word after the safe area's HUD.
    screen["children"] = [vignette()] + kids
    safe = next(c for c in screen["children"] if c["name"] == "Safe")
    safe["children"] = [c for c in safe["children"] if c["name"] not in NAMES] + [impact_word()]
    screen["components"] = [c for c in screen["components"] if c["type"] not in NAMES] + [
        {"type": "SlowMotionVignette", "fields": {"_image": {"ref": "SlowMotionVignette"}, "_maxAlpha": 0.92,
                                                  "_fullAtScale": 0.3, "_fadeSpeed": 10}},
        {"type": "ImpactWord", "fields": {"_word": {"ref": "Safe/ImpactWord"}, "_wordKeys": WORD_KEYS,
                                          "_showSeconds": 0.8, "_popScale": 1.8, "_popShare": 0.18}}]
    with open(SCREEN, "w", encoding="utf-8") as f:
        json.dump(screen, f, indent=1, ensure_ascii=False)
        f.write("\n")
    subprocess.run([sys.executable, os.path.join(ROOT, "tools", "localize_screens.py")], check=True)


if __name__ == "__main__":
    main()

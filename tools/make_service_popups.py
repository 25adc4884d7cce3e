#!/usr/bin/env python3
"""Writes the templates of the privacy-consent popup, the rate-us popup and
its star (data/Resources/Screens/...). Run it after changing the layout here;
the JSON it writes is the designer data the game loads.

  tools/make_service_popups.py [--data data]
"""
import argparse
import json
import os


def rect(anchor_min, anchor_max, pivot=(0.5, 0.5), pos=(0, 0), size=(0, 0)):
    return {"type": "RectTransform", "fields": {"_anchorMin": list(anchor_min), "_anchorMax": list(anchor_max),
                                                 "_pivot": list(pivot), "_anchoredPosition": list(pos),
                                                 "_sizeDelta": list(size)}}


def fill(inset=0):
    return rect((0, 0), (1, 1), size=(-2 * inset, -2 * inset))


def image(color, sprite=None, sliced=False, raycast=False):
    fields = {"_color": color, "_raycastTarget": raycast}
    if sprite:
        fields["_sprite"] = {"path": sprite, "border": [14, 14, 14, 14]} if sliced else sprite
        if sliced:
            fields["_type"] = "Sliced"
    return {"type": "UiImage", "fields": fields}


def text(value, size, color="#FFFFFF", align="MiddleCenter", raycast=False):
    return {"type": "Text", "fields": {"_text": value, "_fontSize": size, "_color": color, "_alignment": align,
                                       "_raycastTarget": raycast}}


def node(name, *components, children=()):
    out = {"name": name, "components": list(components)}
    if children:
        out["children"] = list(children)
    return out


def label(name, value, size, color="#FFFFFF", shadow=True):
    kids = []
    if shadow:
        kids.append(node("Shadow", rect((0, 0), (1, 1), pos=(0, -3)), text(value, size, "#00000060")))
    kids.append(node(name, fill(), text(value, size, color)))
    return kids


def button(name, value, color, anchor, pos, size, font=40):
    return node(name, rect(anchor, anchor, pos=pos, size=size), image(color, "Sprites/button.png", sliced=True, raycast=True),
                {"type": "Button", "fields": {"_colors": {"highlightedColor": "#F2F2F2", "pressedColor": "#B8B8B8"}}},
                children=label("Label", value, font))


def screen_root(name, type_fields):
    return [
        rect((0, 0), (1, 1)),
        # Above the screens (a screen shown after the popup must not cover it), below the UI blocker.
        {"type": "Canvas", "fields": {"_sortingOrder": 10}},
        {"type": "CanvasScaler", "fields": {"_uiScaleMode": "ScaleWithScreenSize", "_referenceResolution": [1280, 720],
                                            "_matchWidthOrHeight": 0.5}},
        {"type": "GraphicRaycaster"},
        {"type": "Animator", "fields": {"controller": "Animation/Controllers/Screen"}},
        {"type": name, "fields": dict({"screenCanvas": {"ref": "."}, "raycaster": {"ref": "."},
                                       "animators": [{"ref": "."}]}, **type_fields)},
    ]


def privacy_popup():
    paragraphs = [node(f"Text{i}", rect((0, 1), (1, 1), pivot=(0.5, 1)), text("", 22, "#2B2B30", "UpperLeft"))
                  for i in range(3)]
    toggle = node("Accept", rect((0, 0), (1, 0), pos=(0, 160), size=(-80, 48)),
                  {"type": "Toggle", "fields": {"_isOn": False, "_graphic": {"ref": "Safe/Panel/Accept/Box/Check"},
                                                "_targetGraphic": {"ref": "Safe/Panel/Accept/Box"}}},
                  children=[
                      node("Box", rect((0, 0.5), (0, 0.5), pos=(24, 0), size=(44, 44)),
                           image("#FFFFFF", "Sprites/toggle_box.png", raycast=True),
                           children=[node("Check", fill(6), image("#2E9E5B", "Sprites/checkmark.png"))]),
                      node("Label", rect((0, 0), (1, 1), pos=(36, 0), size=(-72, 0)),
                           text("I accept the privacy policy", 22, "#2B2B30", "MiddleLeft", raycast=True)),
                  ])
    panel = node("Panel", rect((0.08, 0.06), (0.92, 0.94)),
                 image("#FFFFFF", "Sprites/panel.png", sliced=True, raycast=True),
                 children=[
                     node("Title", rect((0, 1), (1, 1), pivot=(0.5, 1), pos=(0, -24), size=(-60, 60)),
                          text("PRIVACY POLICY", 40, "#3A7BD5")),
                     node("Texts", rect((0, 0), (1, 1), pos=(0, 40), size=(-80, -260)),
                          {"type": "VerticalLayoutGroup", "fields": {"_spacing": 18, "_childAlignment": "UpperLeft",
                                                                     "_childControlWidth": True, "_childControlHeight": True,
                                                                     "_childForceExpandWidth": True,
                                                                     "_childForceExpandHeight": False}},
                          children=paragraphs),
                     toggle,
                     button("AcceptButton", "ACCEPT", "#2E9E5B", (0.5, 0), (0, 60), (320, 84)),
                 ])
    safe = node("Safe", fill(), {"type": "SafeAreaFitter"},
                children=[node("Dim", fill(), image("#000000B0", raycast=True)), panel])
    return {"name": "PrivacyPolicyPopup",
            "comment": "Consent popup: the policy paragraphs, a box to tick and an accept button (no close button).",
            "components": screen_root("PrivacyPolicyPopup", {
                "acceptToggle": {"ref": "Safe/Panel/Accept"},
                "acceptButton": {"ref": "Safe/Panel/AcceptButton"},
                "policyTexts": [{"ref": f"Safe/Panel/Texts/Text{i}"} for i in range(3)],
            }),
            "children": [safe]}


def rate_star():
    return {"name": "RateStar", "comment": "One star of the rate-us popup.",
            "components": [rect((0.5, 0.5), (0.5, 0.5), size=(84, 84)),
                           image("#FFC83A", "Sprites/star_outline.png", raycast=True),
                           {"type": "Button", "fields": {"_colors": {"highlightedColor": "#FFF6DA", "pressedColor": "#D9B85A"}}},
                           {"type": "LayoutElement", "fields": {"_preferredWidth": 84, "_preferredHeight": 84}},
                           {"type": "RateStarUiElement", "fields": {"_startButton": {"ref": "."},
                                                                    "_enableStarSprite": "Sprites/star.png",
                                                                    "_disableStarSprite": "Sprites/star_outline.png"}}]}


def rate_popup():
    stars = node("Stars", rect((0.5, 0.5), (0.5, 0.5), pos=(0, 10), size=(520, 96)),
                 {"type": "HorizontalLayoutGroup", "fields": {"_spacing": 16, "_childAlignment": "MiddleCenter",
                                                              "_childControlWidth": False, "_childControlHeight": False,
                                                              "_childForceExpandWidth": False,
                                                              "_childForceExpandHeight": False}})
    not_rated = node("NotRated", rect((0, 0), (1, 0), pivot=(0.5, 0), pos=(0, 150), size=(-60, 40)),
                     {"type": "CanvasGroup", "fields": {"_alpha": 0}},
                     children=[node("Text", fill(), text("No problem - maybe next time!", 24, "#6B6B78"))])
    close = node("Close", rect((1, 1), (1, 1), pos=(-34, -34), size=(56, 56)),
                 image("#D0D0D8", "Sprites/circle.png", raycast=True),
                 {"type": "Button", "fields": {"_colors": {"highlightedColor": "#F2F2F2", "pressedColor": "#A0A0A8"}}},
                 children=[node("X", fill(), text("X", 30, "#4A4A55"))])
    panel = node("Panel", rect((0.5, 0.5), (0.5, 0.5), size=(640, 520)),
                 image("#FFFFFF", "Sprites/panel.png", sliced=True, raycast=True),
                 children=[
                     node("Title", rect((0, 1), (1, 1), pivot=(0.5, 1), pos=(0, -40), size=(-80, 60)),
                          text("ENJOYING THE FIGHT?", 40, "#3A7BD5")),
                     node("Subtitle", rect((0, 1), (1, 1), pivot=(0.5, 1), pos=(0, -104), size=(-80, 40)),
                          text("Tap a star to rate us", 26, "#4A4A55")),
                     stars, not_rated,
                     button("RateButton", "RATE", "#2E9E5B", (0.5, 0), (150, 40), (260, 84)),
                     button("NotRateButton", "NOT NOW", "#8A8A96", (0.5, 0), (-150, 40), (260, 84)),
                     close,
                 ])
    safe = node("Safe", fill(), {"type": "SafeAreaFitter"},
                children=[node("Dim", fill(), image("#000000A0", raycast=True)), panel])
    return {"name": "RatePopup", "comment": "Rate-us popup: five stars, rate and not-now buttons, a close button.",
            "components": screen_root("RatePopup", {
                "closeButtons": [{"ref": "Safe/Panel/Close"}],
                "_rateButton": {"ref": "Safe/Panel/RateButton"},
                "_notRateButton": {"ref": "Safe/Panel/NotRateButton"},
                "_starTemplate": "Screens/Widgets/RateStar",
                "_starRoot": {"ref": "Safe/Panel/Stars"},
                "_starsCount": 5,
                "_minStarsCountToCompleteRate": 5,
                "_rateSwitcher": {"enabledSceneObjects": [{"ref": "Safe/Panel/RateButton"}], "disabledSceneObjects": []},
                "_notRatedCanvasGroup": {"ref": "Safe/Panel/NotRated"},
                "_timeToShowNotRated": 0.3,
            }),
            "children": [safe]}


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--data", default=os.path.join(os.path.dirname(__file__), "..", "data"))
    args = parser.parse_args()
    screens = os.path.join(args.data, "Resources", "Screens")
    for path, doc in (("PrivacyPolicyPopup.json", privacy_popup()), ("RatePopup.json", rate_popup()),
                      ("Widgets/RateStar.json", rate_star())):
        with open(os.path.join(screens, path), "w", encoding="utf-8") as f:
            json.dump(doc, f, indent=1, ensure_ascii=False)
            f.write("\n")


if __name__ == "__main__":
    main()

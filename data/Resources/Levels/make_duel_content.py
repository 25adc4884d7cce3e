#!/usr/bin/env python3
"""Writes the duel levels and the match-finish content:

  Levels/<Name>.json                 the eight duel arenas of the catalogue
  Finish/FatalityGrades.json         the grade bands of the fatality indicator
  Finish/FatalitySequence.json       the finishing sequence (two figures, one clip)
  Finish/FatalitySequenceClip.json   its animation, ending on "FatalityFinish"
  Finish/FatalitySequenceController.json
  Screens/FatalityStartScreen.json   the grading screen

The arenas share their fighters, camera rig, finish and slow motion; what
makes a level its own is listed in LEVELS. Edit the values here and run it
again from the repository root:  python3 data/Resources/Levels/make_duel_content.py
"""
import copy
import json
import os
import subprocess
import sys

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")

# ---------------------------------------------------------------- tuning

# Hit strength (Force x ForceMultiplier) that slows time and knocks out. A
# fist's ordinary punch stays under it, a strong one or a weapon reaches it.
MIN_FORCE = 50
# Slow motion after a strong hit: scale, easing in (real s), hold (real s).
HIT_SLOWMO = {"TimeScale": 0.25, "SwitchDuration": 0.12}
HIT_SLOWMO_HOLD = 0.45
# Real seconds a strong hit freezes the fight before its slow motion (3 frames
# at 60 per second): game time stands still, so no physics step is taken and
# the bodies keep their state.
HIT_STOP = 0.05
# Camera shake of a knock-out blow (m, real s); weaker hits shake less.
HIT_SHAKE = (0.12, 0.25)

WIN_INFO = {"FinishTime": {"TimeScale": 0.3, "SwitchDuration": 0.25}, "Duration": 1.6, "SoundName": "win"}
LOSE_INFO = {"FinishTime": {"TimeScale": 0.3, "SwitchDuration": 0.25}, "Duration": 1.6, "SoundName": "lose"}
FATALITY_FINISH_TIME = {"TimeScale": 0.05, "SwitchDuration": 0.35}
FATALITY_END_TIME = {"TimeScale": 1, "SwitchDuration": 0.4}
DELAY_AFTER_GRADE = 0.7
# The sequence sends its event at 2.3 s; this only catches a broken sequence.
FATALITY_TIMEOUT = 8

# Grade bands of the indicator, ascending, covering 0..1: the green middle is Perfect.
GRADES = [("Bad", 0.28, 1), ("Medium", 0.42, 2), ("Perfect", 0.58, 3), ("Medium", 0.72, 2), ("Bad", 1.0, 1)]
GRADE_COLOURS = {"Bad": "#D8342A", "Medium": "#F2B632", "Perfect": "#3CCB5A"}
# Grade, English text, colour and localization key (tools/localize_screens.py has the texts).
GRADE_TEXTS = [("Perfect", "PERFECT!", "#5CFF7A", "ui_grade_perfect"), ("Medium", "GOOD", "#FFD45A", "ui_grade_good"),
               ("Bad", "MISSED", "#FF6B5A", "ui_grade_missed")]
# Real seconds of one full sweep of the indicator.
INDICATOR_SWEEP = 0.9

# The duel camera frames both fighters inside a safe part of the screen (viewport
# x0, y0, x1, y1 from the bottom-left): under the health bars, over the hints;
# on the result screens between the title and the buttons.
CAMERA_FRAMING = {"_frameFighters": True, "_safeFrame": [0.1, 0.18, 0.9, 0.69], "_outOfShotHeight": -1.2, "_resultSafeFrame": [0.15, 0.22, 0.85, 0.75],
                  # The boss's grading dial: between its meter under the title and its hint over STRIKE.
                  "_dialSafeFrame": [0.2, 0.36, 0.8, 0.71],
                  "_framingMargin": 0.06, "_minPullBack": -1.5, "_maxPullBack": 25, "_pullOutSpeed": 12, "_pullInSpeed": 1.2, "_orbitSpeed": 2.5,
                  "_orbitDeadZone": 25,
                  # A strong hit's slow motion closes the shot in (metres, fully at this time scale).
                  "_slowMotionPullIn": 0.7, "_slowMotionFullAtScale": 0.3}

# A level with a tutorial hint keeps the fighters above it: the hint stands
# over the bottom third of the screen (176..268 of 720 units, tools/make_duel_hud.py).
HINT_SAFE_FRAME = [0.1, 0.33, 0.9, 0.69]

FIGHTER_X = 1.6  # each fighter starts this far from the arena's centre
# The arena: a raised floor along the duel line (x) with death zones beyond its edges.
FLOOR = (16.0, 6.0)
# The first level teaches walking at the enemy: a wider floor, so holding
# "towards" never pushes anyone off it (the level's bot is the easy one).
WIDE_FLOOR = (24.0, 9.0)
PLAYER_COMBAT = "Arenas/PlayerCombat"
ENEMY_COMBAT = "Arenas/EnemyCombat"
BOTS = {"easy": "Arenas/EasyBot", "hard": "Arenas/HardBot", None: None}
WEAPONS = ["Weapons/Knife", "Weapons/Shotgun"]
WEAPON_PICKUP = "Weapons/WeaponPickup"
WEAPON_SPAWN_DELAY = 6

LOCATIONS = {
    "Tutorial": {
        "sun": {"_color": "#FFF4E0", "_intensity": 1.1, "rotation": [50, -35, 0]},
        "floor": "#6E7F5A",
        "floor_texture": "Textures/floor_grass.png",
        "mat": "#B8A27A",
        "ground": "#55653F",
    },
    "City": {
        "sun": {"_color": "#FFC89A", "_intensity": 0.85, "rotation": [28, -50, 0]},
        "floor": "#4A4E58",
        "floor_texture": "Textures/floor_concrete.png",
        "mat": "#2E323C",
        "ground": "#2A2C32",
    },
    "Desert": {
        "sun": {"_color": "#FFE2B0", "_intensity": 1.25, "rotation": [62, 20, 0]},
        "floor": "#C8A874",
        "floor_texture": "Textures/floor_sand.png",
        "mat": "#A8845A",
        "ground": "#D2B27E",
    },
}

# name, location, level type, tutorial hint, enemy's bot (None: its kit's), pick-ups, props (kind, x, z)
LEVELS = [
    # The first level's hint is the walk at the enemy (EightInput), the second's backing off (TapInput).
    ("TutorialLevel1", "Tutorial", "Default", "EightInput", "easy", 0, [("Crate", -9.0, 1.6), ("Crate", 9.0, 1.6)]),
    ("TutorialLevel2", "Tutorial", "Default", "TapInput", "easy", 1,
     [("Crate", -5.0, 1.0), ("Vase", 4.8, 1.0), ("Vase", 5.6, -1.0)]),
    ("CityLevel1", "City", "Default", "None", None, 1, [("Crate", -4.6, 1.0), ("Crate", 4.8, -1.0), ("Vase", 5.6, 1.0)]),
    ("CityLevel2", "City", "Bonus", "None", None, 2,
     [("Crate", -4.2, 1.0), ("Crate", -4.2, -1.0), ("Vase", -5.2, 0.9), ("Crate", 4.4, 1.0), ("Vase", 4.4, -1.0), ("Vase", 5.4, 1.0)]),
    ("CityLevel3", "City", "Boss", "None", "hard", 2, [("Vase", -5.0, 1.0), ("Vase", 5.0, 1.0), ("Crate", 6.0, -1.0)]),
    ("DesertLevel1", "Desert", "Default", "None", None, 1, [("Vase", -4.8, 1.0), ("Crate", 5.0, 1.0)]),
    ("DesertLevel2", "Desert", "Default", "None", None, 2,
     [("Crate", -5.2, -1.0), ("Vase", -4.4, 1.0), ("Vase", 4.6, 1.0), ("Crate", 5.6, -1.0)]),
    ("DesertLevel3", "Desert", "Boss", "None", "hard", 2, [("Crate", -5.4, 1.0), ("Vase", 5.2, -1.0), ("Vase", 5.2, 1.0)]),
]

PROP_HEIGHT = {"Crate": 0.4, "Vase": 0.31}

# The enemy's look in each location, and on every boss level (tools/make_skins.py makes them).
ENEMY_SKINS = {"Tutorial": "Skins/Enemies/Sparring", "City": "Skins/Enemies/Thug", "Desert": "Skins/Enemies/Bandit"}
BOSS_SKIN = "Skins/Enemies/Champion"

# ---------------------------------------------------------------- helpers


def write(rel, doc):
    path = os.path.join(ROOT, rel)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as f:
        json.dump(doc, f, indent=1)
        f.write("\n")


def ref(path):
    return {"ref": path}


def look(shape, colour, shadows=True, texture=None, tiles=(1, 1)):
    material = {"_color": colour, "_smoothness": 0.1}
    if texture:
        material.update({"_texture": texture, "_textureScale": list(tiles)})
    return [
        {"type": "MeshFilter", "fields": {"_mesh": {"type": "Mesh", "fields": shape}}},
        {"type": "MeshRenderer",
         "fields": {"_materials": [{"type": "Material", "fields": material}], "_castShadows": shadows}},
    ]


def block(name, position, size, colour, rotation=None, shadows=True):
    o = {"name": name, "position": position, "components": look({"_shape": "Box", "_size": size}, colour, shadows)}
    if rotation:
        o["rotation"] = rotation
    return o


def curve(*keys):
    """Keys (time, value); flat tangents, so each move eases in and out."""
    return {"keys": [{"time": t, "value": v, "inTangent": 0, "outTangent": 0} for t, v in keys]}


def rect(anchor_min, anchor_max, pivot, pos, size):
    return {"type": "RectTransform",
            "fields": {"_anchorMin": anchor_min, "_anchorMax": anchor_max, "_pivot": pivot,
                       "_anchoredPosition": pos, "_sizeDelta": size}}


def fill():
    return rect([0, 0], [1, 1], [0.5, 0.5], [0, 0], [0, 0])


def text(value, size, colour, raycast=False):
    return {"type": "Text", "fields": {"_text": value, "_fontSize": size, "_color": colour,
                                       "_alignment": "MiddleCenter", "_raycastTarget": raycast}}


def image(colour, raycast=False, sliced=True):
    f = {"_color": colour, "_raycastTarget": raycast}
    if sliced:
        f["_sprite"] = {"path": "Sprites/button.png", "border": [14, 14, 14, 14]}
        f["_type"] = "Sliced"
    return {"type": "UiImage", "fields": f}


# ---------------------------------------------------------------- grades


def grades():
    return {"type": "SuccessfulActionSettings",
            "fields": {"actions": [{"ActionType": t, "MaxRatio": m, "ResultValue": v} for t, m, v in GRADES]}}


# ---------------------------------------------------------------- finishing sequence


def fighter_parts():
    """The looks of the fighter template's parts by name: (shape, materials, children)."""
    with open(os.path.join(ROOT, "Fighters", "PlayerFighter.json"), encoding="utf-8") as f:
        fighter = json.load(f)
    parts = {}
    for child in fighter["children"]:
        looks = [c for c in child.get("components", []) if c["type"] == "BodyPartLook"]
        if looks:
            parts[child["name"]] = (child["position"], looks[0], child.get("children", []))
    return parts


def figure(name, team, position, yaw, with_fall_pivot):
    """A posable copy of the fighter's looks: hips pivot (Body) with the torso,
    head and two shoulder pivots (ArmR, ArmL); legs stand on the root."""
    parts = fighter_parts()

    def part(part_name, at):
        _, look_component, children = parts[part_name]
        o = {"name": part_name, "position": at, "components": [copy.deepcopy(look_component)]}
        if children:
            o["children"] = [{k: v for k, v in copy.deepcopy(c).items() if k != "layer"} for c in children]
        return o

    def local(part_name, origin):
        p = parts[part_name][0]
        return [round(p[0] - origin[0], 4), round(p[1] - origin[1], 4), round(p[2] - origin[2], 4)]

    hips = [0, 0.95, 0]
    shoulder_r = [0.26, 1.5, 0]
    shoulder_l = [-0.26, 1.5, 0]
    arm_r = {"name": "ArmR", "position": local("UpperArmR", hips),
             "children": [part(n, local(n, shoulder_r)) for n in ("UpperArmR", "LowerArmR", "HandR")]}
    arm_l = {"name": "ArmL", "position": local("UpperArmL", hips),
             "children": [part(n, local(n, shoulder_l)) for n in ("UpperArmL", "LowerArmL", "HandL")]}
    body = {"name": "Body", "position": hips,
            "children": [part(n, local(n, hips)) for n in ("Torso", "Pelvis", "Head")] + [arm_r, arm_l]}
    legs = [part(n, parts[n][0]) for n in ("UpperLegR", "LowerLegR", "FootR", "UpperLegL", "LowerLegL", "FootL")]
    pose = [body] + legs
    root = {"name": name, "position": position, "rotation": [0, yaw, 0],
            "components": [{"type": "FatalityCharacter", "fields": {"_team": team}}]}
    root["children"] = [{"name": "Fall", "children": pose}] if with_fall_pivot else pose
    return root


def euler(path, t_values):
    """Curves for all three euler angles of a pivot (the unnamed ones stay 0), so
    no angle is ever read back from the rotation."""
    out = []
    for axis in "xyz":
        keys = [(t, v.get(axis, 0)) for t, v in t_values]
        out.append({"path": path, "type": "Transform", "property": "localEulerAngles." + axis, "curve": curve(*keys)})
    return out


def sequence_clip():
    player_start, player_hit = -1.0, -0.2
    enemy_start = 0.6
    curves = [
        {"path": "Player", "type": "Transform", "property": "localPosition.x",
         "curve": curve((0, player_start), (0.45, player_hit), (1.6, player_hit), (2.4, player_hit))},
        *euler("Player/Body", [(0, {}), (0.45, {"x": -6}), (0.62, {"x": 16}), (1.2, {"x": 0}), (2.4, {})]),
        *euler("Player/Body/ArmR", [(0, {}), (0.45, {"x": 35}), (0.62, {"x": -85}), (1.4, {"x": -85}),
                                    (1.9, {"z": 150}), (2.4, {"z": 150})]),
        *euler("Player/Body/ArmL", [(0, {}), (0.45, {"x": -40}), (1.4, {"x": -20}),
                                    (1.9, {"z": -150}), (2.4, {"z": -150})]),
        {"path": "Enemy", "type": "Transform", "property": "localPosition.x",
         "curve": curve((0, enemy_start), (0.6, enemy_start), (1.3, 1.9), (1.6, 2.2), (2.4, 2.2))},
        {"path": "Enemy", "type": "Transform", "property": "localPosition.y",
         "curve": curve((0, 0), (0.6, 0), (0.9, 0.65), (1.3, 0.05), (2.4, 0.05))},
        *euler("Enemy/Fall", [(0, {}), (0.6, {}), (1.35, {"x": -82}), (2.4, {"x": -82})]),
        *euler("Enemy/Fall/Body/Head", [(0, {}), (0.6, {}), (0.75, {"x": -35}), (2.4, {"x": -20})]),
        *euler("Enemy/Fall/Body/ArmR", [(0, {}), (0.6, {}), (1.0, {"z": 70}), (2.4, {"z": 60})]),
        *euler("Enemy/Fall/Body/ArmL", [(0, {}), (0.6, {}), (1.0, {"z": -70}), (2.4, {"z": -60})]),
    ]
    return {"type": "AnimationClip", "fields": {
        "length": 2.4, "loop": False, "curves": curves,
        "events": [{"time": 0.62, "functionName": "OnEvent", "stringParameter": "Impact"},
                   {"time": 2.3, "functionName": "OnEvent", "stringParameter": "FatalityFinish"}]}}


def sequence():
    return {
        "name": "FatalitySequence",
        "comment": "The finishing sequence after a Perfect grade: the player's figure uppercuts the enemy's off its "
                   "feet, raises its arms, and the clip's last event sends FatalityFinish.",
        "components": [
            {"type": "Animator", "fields": {"controller": "Finish/FatalitySequenceController"}},
            {"type": "AnimationKeysEventHandler",
             "fields": {"_infos": [{"Key": "FatalityFinish", "EventKey": "FatalityFinish"}]}},
            {"type": "AnimationSoundsEventHandler",
             "fields": {"_eventInfos": [{"Key": "Impact", "Sound": "hit_3"}]}},
        ],
        "children": [figure("Player", "Player", [-1.0, 0, 0], 90, False),
                     figure("Enemy", "Enemy", [0.6, 0, 0], -90, True)],
    }


def sequence_controller():
    return {"type": "AnimatorController", "fields": {"layers": [
        {"name": "Base Layer", "defaultState": "Finish",
         "states": [{"name": "Finish", "clip": "Finish/FatalitySequenceClip"}]}]}}


# ---------------------------------------------------------------- grading screen


def fatality_screen():
    bar_width = 800
    zones = []
    low = 0.0
    for i, (grade, high, _) in enumerate(GRADES):
        zones.append({"name": f"Zone{i}{grade}",
                      "components": [rect([low, 0.18], [high, 0.82], [0.5, 0.5], [0, 0], [0, 0]),
                                     image(GRADE_COLOURS[grade], sliced=False)]})
        low = high
    meter = {
        "name": "Meter",
        "components": [
            # High on the screen, under the title: the fighters stand in the band
            # between it and the hint over STRIKE (the camera's _dialSafeFrame).
            rect([0.5, 1], [0.5, 1], [0.5, 1], [0, -128], [bar_width, 64]),
            {"type": "AnchoredPositionSuccessfulActionUiController",
             "fields": {"_movingTransform": ref("Safe/Meter/Arrow"), "_arrowRootRect": ref("Safe/Meter"),
                        "_settings": "Finish/FatalityGrades", "_runSpeed": INDICATOR_SWEEP, "_runEase": "Linear",
                        "_startRatio": 0.75, "_useRatioForResult": True}},
        ],
        "children": [
            {"name": "Frame", "components": [rect([0, 0], [1, 1], [0.5, 0.5], [0, 0], [16, 16]), image("#10131EE6")]},
            {"name": "Zones", "components": [fill()], "children": zones},
            {"name": "Arrow", "components": [rect([0, 0.5], [0, 0.5], [0.5, 0.5], [bar_width * 0.75, 0], [14, 104]),
                                              image("#FFFFFF", sliced=False)],
             "children": [{"name": "Tip", "components": [rect([0.5, 1], [0.5, 1], [0.5, 0], [0, 0], [34, 22]),
                                                          image("#FFFFFF")]}]},
        ],
    }

    def shadowed(name, value, size, colour, r):
        return {"name": name, "components": [r], "children": [
            {"name": "Shadow", "components": [rect([0, 0], [1, 1], [0.5, 0.5], [4, -5], [0, 0]),
                                              text(value, size, "#000000A0")]},
            {"name": "Text", "components": [fill(), text(value, size, colour)]}]}

    stop = {"name": "StopButton",
            "components": [rect([0.5, 0], [0.5, 0], [0.5, 0], [0, 70], [440, 124]), image("#D8342A", raycast=True),
                           {"type": "Button", "fields": {"_colors": {"highlightedColor": "#FFF2EC",
                                                                      "pressedColor": "#C8B4AE"}}}],
            "children": [
                {"name": "Shadow", "components": [rect([0, 0], [1, 1], [0.5, 0.5], [0, -3], [0, 0]),
                                                  text("STRIKE!", 56, "#00000060")]},
                {"name": "Label", "components": [fill(), text("STRIKE!", 56, "#FFFFFF")]}]}
    # The grade takes STRIKE's place once it is pressed.
    result = {"name": "Result", "components": [rect([0.5, 0], [0.5, 0], [0.5, 0], [0, 80], [720, 110])],
              "children": [{"name": "Text", "components": [fill(), text("", 80, "#FFFFFF")]}]}
    return {
        "name": "FatalityStartScreen",
        "components": [
            fill(),
            {"type": "Canvas", "fields": {"_sortingOrder": 0}},
            {"type": "CanvasScaler", "fields": {"_uiScaleMode": "ScaleWithScreenSize",
                                                 "_referenceResolution": [1280, 720], "_matchWidthOrHeight": 0.5}},
            {"type": "GraphicRaycaster"},
            {"type": "Animator", "fields": {"controller": "Animation/Controllers/Screen"}},
            {"type": "FatalityStartScreen", "fields": {
                "screenCanvas": ref("."), "raycaster": ref("."), "animators": [ref(".")],
                "_successfulAction": ref("Safe/Meter"),
                "_successActionTextInfos": [{"Type": t, "Text": s, "Color": c, "Key": k} for t, s, c, k in GRADE_TEXTS],
                "_stopButton": ref("Safe/StopButton"),
                "_actionText": ref("Safe/Result/Text"),
                "_completeActionSwitcher": {"enabledSceneObjects": [ref("Safe/Result")],
                                            "disabledSceneObjects": [ref("Safe/StopButton"), ref("Safe/Hint")]}}},
        ],
        "children": [{
            "name": "Safe", "components": [fill(), {"type": "SafeAreaFitter"}],
            "children": [
                {"name": "Dim", "components": [fill(), image("#3A000050", sliced=False)]},
                shadowed("Title", "FINISH HIM!", 76, "#FF3B2F", rect([0, 1], [1, 1], [0.5, 1], [0, -14], [-40, 92])),
                shadowed("Hint", "Stop the arrow in the green", 32, "#FFFFFF",
                         rect([0, 0], [1, 0], [0.5, 0], [0, 202], [-40, 46])),
                meter,
                result,
                stop,
            ]}],
    }


# ---------------------------------------------------------------- levels


def camera_rig():
    return {"name": "CameraRig", "position": [0, 2.8, -8], "rotation": [14, 0, 0],
            "components": [
                {"type": "CameraController", "fields": {
                    "defaultCameraType": "Menu",
                    "cameraModeSettings": ["Camera/Menu", "Camera/Game", "Camera/Finish"]}},
                {"type": "Camera", "fields": {"_fieldOfView": 50, "_nearClipPlane": 0.1, "_farClipPlane": 200}},
            ]}


def turned(item, quarter, suffix, outward=1.0):
    """A copy of a backdrop piece turned about the arena's centre by quarter x
    90 degrees, `outward` times as far from it."""
    x, y, z = item["position"]
    x, z = x * outward, z * outward
    at = {0: (x, z), 1: (z, -x), 2: (-x, -z), 3: (-z, x)}[quarter]
    copy_ = json.loads(json.dumps(item))
    copy_["name"] = item["name"] + suffix
    copy_["position"] = [at[0], y, at[1]]
    if quarter % 2:
        # A box's size is along its own axes: swap length and depth instead of turning it.
        for c in copy_.get("components", []):
            mesh = c.get("fields", {}).get("_mesh", {}).get("fields", {})
            if "_size" in mesh:
                sx, sy, sz = mesh["_size"]
                mesh["_size"] = [sz, sy, sx]
        if "scale" in copy_:
            sx, sy, sz = copy_["scale"]
            copy_["scale"] = [sz, sy, sx]
    return copy_


# Metres from the arena's centre beyond which the camera never comes, however
# it orbits or pulls back (a portrait screen's widest shot): what stands on
# the other sides stands past it, so it never comes between camera and fight.
CAMERA_REACH = 22


def surroundings(location, backdrop, length):
    """The backdrop on every side: the camera orbits round the fight and must
    never look at bare ground. The far pieces (buildings, dunes) go round the
    other three sides, pushed out past the camera's reach; the tutorial field
    gets a fence round it out there."""
    out = []
    far = [b for b in backdrop if b["name"].startswith(("Building", "Dune"))]
    if far:
        nearest = min(abs(b["position"][2]) for b in far)
        outward = max(1.0, CAMERA_REACH / nearest)
        for quarter, suffix in ((1, "E"), (2, "S"), (3, "W")):
            out += [turned(b, quarter, suffix, outward) for b in far]
    if location == "Tutorial":
        for side, (x, z, along) in (("E", (CAMERA_REACH, 0, "z")), ("W", (-CAMERA_REACH, 0, "z")),
                                    ("S", (0, -CAMERA_REACH, "x"))):
            for i, d in enumerate(range(-21, 22, 3)):
                post = [x, 0.6, d] if along == "z" else [d, 0.6, z]
                out.append(block(f"FencePost{side}{i}", post, [0.14, 1.2, 0.14], "#7A5A3A"))
            rail = [0.06, 0.08, 44] if along == "z" else [44, 0.08, 0.06]
            out.append(block(f"FenceRail{side}", [x, 0.9, z], rail, "#8A6A48"))
            out.append(block(f"FenceRailLow{side}", [x, 0.45, z], rail, "#8A6A48"))
    return out


def arena(location, floor_size=FLOOR):
    env = LOCATIONS[location]
    length, width = floor_size
    floor = {"name": "Floor", "layer": "Ground", "position": [0, -0.5, 0],
             "components": [{"type": "BoxCollider", "fields": {"size": [length, 1, width]}}]
                           # One texture tile per two metres (tools/make_textures.py draws them).
                           + look({"_shape": "Box", "_size": [length, 1, width]}, "#FFFFFF", shadows=False,
                                  texture=env["floor_texture"], tiles=(length / 2, width / 2))}
    mat = block("Mat", [0, 0.005, 0], [9, 0.01, 2.4], env["mat"], shadows=False)
    # The edge one falls from: a warning lip along the floor's border and a dark
    # drop below it, whatever the ground's colour.
    lip, drop = 0.3, 1.2
    edges = [block(f"EdgeLip{i}", [x, 0.012, z], size, "#F2C230", shadows=False)
             for i, (x, z, size) in enumerate(((0, width / 2 - lip / 2, [length, 0.024, lip]),
                                               (0, -(width / 2 - lip / 2), [length, 0.024, lip]),
                                               (length / 2 - lip / 2, 0, [lip, 0.024, width - 2 * lip]),
                                               (-(length / 2 - lip / 2), 0, [lip, 0.024, width - 2 * lip])))]
    edges += [block(f"EdgeDrop{i}", [x, -drop / 2, z], size, "#3A2418", shadows=False)
              for i, (x, z, size) in enumerate(((0, width / 2 + 0.01, [length + 0.04, drop, 0.02]),
                                                (0, -(width / 2 + 0.01), [length + 0.04, drop, 0.02]),
                                                (length / 2 + 0.01, 0, [0.02, drop, width]),
                                                (-(length / 2 + 0.01), 0, [0.02, drop, width])))]
    # The land around the raised floor: seen, never stood on (the death zones come first).
    ground = block("Ground", [0, -1.3, 0], [90, 0.2, 70], env["ground"], shadows=False)
    zones = []
    for name, x, z, sx, sz in (("DeathZoneRight", length / 2 + 1.65, 0, 3, width + 0.3),
                               ("DeathZoneLeft", -(length / 2 + 1.65), 0, 3, width + 0.3),
                               ("DeathZoneFront", 0, width / 2 + 1.65, length + 0.3, 3),
                               ("DeathZoneBack", 0, -(width / 2 + 1.65), length + 0.3, 3)):
        zones.append({"name": name, "template": "Weapons/DeathZone", "position": [x, 0, z], "scale": [sx, 8, sz]})
    backdrop = []
    if location == "Tutorial":
        for i, x in enumerate(range(-12, 13, 3)):
            backdrop.append(block(f"FencePost{i}", [x, 0.6, 5.5], [0.14, 1.2, 0.14], "#7A5A3A"))
        backdrop.append(block("FenceRail", [0, 0.9, 5.5], [25, 0.08, 0.06], "#8A6A48"))
        backdrop.append(block("FenceRailLow", [0, 0.45, 5.5], [25, 0.08, 0.06], "#8A6A48"))
        backdrop.append(block("Dummy", [-7.5, 0.9, 3.2], [0.45, 1.8, 0.45], "#C8B08A"))
    elif location == "City":
        heights = [7, 11, 5, 14, 8, 10, 6, 12]
        for i, h in enumerate(heights):
            x = -16 + i * 4.6
            backdrop.append(block(f"Building{i}", [x, h / 2, 14 + (i % 3)], [3.8, h, 3.5],
                                  ["#3C3F4C", "#464A5A", "#343744"][i % 3]))
        for i, x in enumerate((-9, 9)):
            backdrop.append(block(f"Lamp{i}", [x, 1.6, 3.2], [0.1, 3.2, 0.1], "#2A2C33"))
            backdrop.append(block(f"LampHead{i}", [x, 3.2, 3.0], [0.4, 0.12, 0.5], "#FFE2A0"))
    else:
        for i, (x, z, s) in enumerate(((-14, 16, 9), (-3, 20, 12), (9, 17, 10), (18, 22, 14))):
            backdrop.append({"name": f"Dune{i}", "position": [x, -s * 0.35, z], "scale": [s * 1.6, s * 0.5, s * 0.8],
                             "components": look({"_shape": "Sphere", "_radius": 0.5, "_segments": 24}, "#D8B882",
                                                shadows=False)})
        for i, (x, z) in enumerate(((-8.5, 3.5), (7.8, 4.2))):
            backdrop.append(block(f"Cactus{i}", [x, 0.9, z], [0.35, 1.8, 0.35], "#5A7A3A"))
            backdrop.append(block(f"CactusArm{i}", [x + 0.3, 1.2, z], [0.5, 0.2, 0.2], "#5A7A3A"))
    backdrop += surroundings(location, backdrop, length)
    sun = {"name": "Sun", "position": [0, 10, 0], "rotation": env["sun"]["rotation"],
           "components": [{"type": "Light", "fields": {"_color": env["sun"]["_color"],
                                                        "_intensity": env["sun"]["_intensity"], "_shadows": "Soft",
                                                        "_shadowStrength": 0.7, "_shadowDistance": 25}}]}
    return [sun, floor, mat, *edges, ground, *zones, {"name": "Backdrop", "position": [0, -1.2, 0], "children": backdrop}]


def level(name, location, level_type, tutorial, bot, pickups, props):
    finish = {
        "name": "Finish",
        "components": [{"type": "LevelFinishController", "fields": {
            "_level": ref("."),
            "_winInfo": WIN_INFO,
            "_loseInfo": LOSE_INFO,
            "_fatalityFinishTime": FATALITY_FINISH_TIME,
            "_fatalityEndTime": FATALITY_END_TIME,
            "_fatalitySwitcher": {"enabledSceneObjects": [ref("Fatality")],
                                  "disabledSceneObjects": [ref("Player"), ref("Enemy")]},
            "_delayAfterSuccessfulAction": DELAY_AFTER_GRADE,
            "_fatalityFinishTimeout": FATALITY_TIMEOUT,
            "FatalityStartSound": "fatality_start",
            "FatalityFinishSound": "fatality_finish",
        }}],
    }
    # The finishing sequence stands where the camera looks when it starts.
    fatality = {"name": "Fatality", "active": False,
                "components": [{"type": "AttachedSceneObject", "fields": {"_target": ref("CameraTarget")}}],
                "children": [{"template": "Finish/FatalitySequence"}]}
    # Pick-ups lie on the duel line, where the fighters walk over them.
    spawn_points = [{"name": f"Point{i}", "position": [x, 0, 0]} for i, x in enumerate((-1.1, 0.0, 1.1))]
    weapons = {"name": "Weapons",
               "components": [{"type": "SelectionWeaponController", "fields": {
                   "_spawnDelay": WEAPON_SPAWN_DELAY, "_spawnWeaponsCount": pickups, "_isRepeatWeapons": False,
                   "_spawnPoints": [ref(f"Weapons/{p['name']}") for p in spawn_points],
                   "_weapons": WEAPONS, "_selectionWeaponTriggerTemplate": WEAPON_PICKUP}}],
               "children": spawn_points}
    prop_objects = [{"template": f"Props/{kind}", "name": f"{kind}{i}", "position": [x, PROP_HEIGHT[kind], z]}
                    for i, (kind, x, z) in enumerate(props)]
    return {
        "name": name,
        "comment": f"A duel in the {location} location ({level_type}). Generated by "
                   "data/Resources/Levels/make_duel_content.py: edit the values there and run it again.",
        "components": [
            {"type": "Level", "fields": {
                "_levelType": level_type,
                "_tutorialType": tutorial,
                "_cameraController": ref("CameraRig"),
                "_spawnObjectsRoot": ref("SpawnRoot"),
                "_levelImplementation": ref("."),
                "_playerCharacter": ref("Player"),
                "_cameraTargetController": ref("CameraTarget"),
                "_levelFinishController": ref("Finish"),
                "_selectionWeaponController": ref("Weapons"),
                "_playerCombat": PLAYER_COMBAT,
                "_enemyCombat": ENEMY_COMBAT,
                "_enemyBot": BOTS[bot],
                "_enemySkin": BOSS_SKIN if level_type == "Boss" else ENEMY_SKINS[location],
                "_timeScale": HIT_SLOWMO,
                "_duration": HIT_SLOWMO_HOLD,
                "_minForce": MIN_FORCE,
                "_hitStop": HIT_STOP,
                "_hitShakeAmount": HIT_SHAKE[0],
                "_hitShakeDuration": HIT_SHAKE[1],
            }},
            {"type": "DummyLevelImplementation"},
        ],
        "children": [
            camera_rig(),
            *arena(location, WIDE_FLOOR if name == "TutorialLevel1" else FLOOR),
            {"template": "Fighters/PlayerFighter", "name": "Player", "position": [-FIGHTER_X, 0, 0], "rotation": [0, 90, 0]},
            # A boss is a larger, tougher fighter (tools/fighter_lab_templates.py).
            # The first level's sparring partner gives up sooner: walking at it wins.
            {"template": "Fighters/BossFighter" if level_type == "Boss" else
             "Fighters/SparringFighter" if name == "TutorialLevel1" else "Fighters/EnemyFighter", "name": "Enemy",
             "position": [FIGHTER_X, 0, 0], "rotation": [0, -90, 0]},
            {"name": "CameraTarget", "components": [{"type": "CameraTargetController", "fields": {
                "_minDistance": 2, "_cameraPositionOffset": 0.15, "_cameraPositionSpeed": 1.5,
                "_startCameraPositionOffset": 4, "_startMovementDuration": 1,
                **CAMERA_FRAMING, **({"_safeFrame": HINT_SAFE_FRAME} if tutorial != "None" else {})}}]},
            finish,
            fatality,
            weapons,
            {"name": "Props", "children": prop_objects},
            {"name": "SpawnRoot"},
        ],
    }


def main():
    write("Finish/FatalityGrades.json", grades())
    write("Finish/FatalitySequence.json", sequence())
    write("Finish/FatalitySequenceClip.json", sequence_clip())
    write("Finish/FatalitySequenceController.json", sequence_controller())
    write("Screens/FatalityStartScreen.json", fatality_screen())
    for name, location, level_type, tutorial, bot, pickups, props in LEVELS:
        write(f"Levels/{name}.json", level(name, location, level_type, tutorial, bot, pickups, props))
    # The grading screen's words go through the localization tables.
    subprocess.run([sys.executable, os.path.join(ROOT, "..", "..", "tools", "localize_screens.py")], check=True)


if __name__ == "__main__":
    main()

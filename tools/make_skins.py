#!/usr/bin/env python3
"""Writes the fighter skins and everything they are made of:

  data/Resources/Skins/<Id>.json              the skin rewards (shop and progress skins)
  data/Resources/Skins/Enemies/<Id>.json      the looks the levels give their enemies
  data/Resources/Skins/Materials/*.json       a material per skin and body slot
  data/Resources/Skins/Accessories/*.json     hats, helmets, masks, pads, gloves (object templates)
  data/Resources/Skins/Faces/*.json           face sets (tinted expressions)
  data/Resources/Skins/DeepLinks/*.json       deep links that grant a skin
  data/Resources/Templates/ExampleSkinResourceHandler.json   the family's lists
  data/Resources/Templates/DeepLinkHandler.json              the deep-link definitions
  data/Textures/Skins/*.png                   cloth patterns (grey, tinted by the material)
  data/Sprites/Skins/<id>.png, <id>_locked.png   shop icons (owned, locked)

A skin is a list of body slots dressed with a material (colour, pattern,
gloss, glow), accessories hung from parts and an optional face set; edit
SKINS below and run it again from the repository root:
    python3 tools/make_skins.py
Standard library only; the output is deterministic.
"""
import json
import math
import os
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
RES = os.path.join(ROOT, "data", "Resources")
sys.path.insert(0, os.path.join(ROOT, "data", "Sprites"))
from make_sprites import write_png  # noqa: E402  (the sprite scripts' one PNG writer)

# ---------------------------------------------------------------- the skins

# Slots a skin dresses, and the fighter parts each one covers (the fighter
# templates list the same, tools/fighter_lab_templates.py).
SLOTS = ["Torso", "Legs", "Foot", "Gloves", "FullBody"]

SKIN = "#D9A066"
BASE = {"Torso": "#2F6FD6", "Legs": "#2B3245", "Foot": "#1E1E22", "Gloves": SKIN, "FullBody": SKIN}


def look(**slots):
    """Slot -> material fields; unspecified slots take BASE colours."""
    out = {}
    for slot in SLOTS:
        v = slots.get(slot, BASE[slot])
        out[slot] = {"_color": v} if isinstance(v, str) else v
    return out


def mat(color, pattern=None, scale=1.0, gloss=0.2, glow=None):
    m = {"_color": color, "_smoothness": gloss}
    if pattern:
        m["_texture"] = "Textures/Skins/" + pattern + ".png"
        m["_textureScale"] = [scale, scale]
    if glow:
        m["_emission"] = glow
    return m


# id, name, [requirements], in shop list, look, accessories {slot: accessory}, face set, icon background
SKINS = [
    ("brawler", "Brawler", [("None", 0)], "default", look(), {}, None, "#3A6FD0"),
    ("rookie", "Rookie", [("None", 0)], "default",
     look(Torso="#3FA34D", Legs="#5A5F66"), {"Hat": "Headband"}, None, "#3FA34D"),
    ("boxer", "Boxer", [("MainCurrency", 200)], "shop",
     look(Torso=SKIN, Legs=mat("#D8342A", "stripes", 2.0, 0.5), Foot="#F2F2F2"),
     {"GloveRight": "BoxingGlove", "GloveLeft": "BoxingGlove"}, None, "#D8342A"),
    ("knight", "Knight", [("MainCurrency", 400)], "shop",
     look(Torso=mat("#C9CED6", "scales", 2.0, 0.85), Legs=mat("#9AA0AA", "scales", 2.0, 0.8),
          Foot="#5A5F66", Gloves=mat("#9AA0AA", None, 1, 0.8)),
     {"Hat": "KnightHelmet", "Cape": "ShoulderPads"}, None, "#8A93A3"),
    ("ninja", "Ninja", [("MainCurrency", 600)], "shop",
     look(Torso="#1B1B20", Legs="#1B1B20", Foot="#111114", Gloves="#1B1B20"),
     {"Hat": "RedHeadband", "Mouth": "NinjaMask"}, None, "#2A2A33"),
    ("clown", "Clown", [("MainCurrency", 800)], "shop",
     look(Torso=mat("#F2C232", "checks", 3.0), Legs=mat("#D8342A", "dots", 3.0), Foot="#D8342A",
          Gloves="#F2F2F2", FullBody="#F4E4D8"),
     {"Mouth": "ClownNose", "Hat": "ClownHat"}, None, "#F2C232"),
    ("robot", "Robot", [("PremiumCurrency", 50)], "shop",
     look(Torso=mat("#7C8794", "panels", 1.0, 0.9, "#0E3A48"), Legs=mat("#5D6773", "panels", 1.0, 0.9),
          Foot="#3A414A", Gloves=mat("#7C8794", None, 1, 0.9), FullBody=mat("#A7B2BF", None, 1, 0.9)),
     {"Hat": "Antenna"}, "Robot", "#2F8FB0"),
    ("cowboy", "Cowboy", [("Ads", 3)], "shop",
     look(Torso=mat("#B5562E", "checks", 2.0), Legs=mat("#3C5A8C", "denim", 2.0), Foot="#6B4426"),
     {"Hat": "CowboyHat"}, None, "#B5562E"),
    ("pirate", "Pirate", [("Level", 10)], "shop",
     look(Torso=mat("#F2F2F2", "stripes", 3.0), Legs="#20222A", Foot="#3A2A1E"),
     {"Hat": "Bandana", "Eyes": "EyePatch"}, None, "#7A2430"),
    ("viking", "Viking", [("ChestRoom", 1)], "shop",
     look(Torso=mat("#8A5A34", "fur", 2.0), Legs="#4A3A2A", Foot="#3A2A1E"),
     {"Hat": "HornedHelmet"}, None, "#8A5A34"),
    ("zombie", "Zombie", [("PercentProgress", 100)], "progress",
     look(Torso=mat("#6B6E5C", "torn", 1.0), Legs="#4A4D40", Foot="#2A2B24", Gloves="#8DB36A", FullBody="#8DB36A"),
     {}, "Zombie", "#5C7A45"),
    ("golden", "Golden", [("PercentProgress", 100)], "progress",
     look(Torso=mat("#E8B830", None, 1, 0.95, "#3A2A00"), Legs=mat("#D9A520", None, 1, 0.95, "#2A1E00"),
          Foot="#B8860B", Gloves=mat("#E8B830", None, 1, 0.95), FullBody=mat("#E8C060", None, 1, 0.9)),
     {"Hat": "Crown"}, None, "#E8B830"),
    ("astronaut", "Astronaut", [("None", 0)], "shop",
     look(Torso=mat("#EDEFF2", "panels", 1.0, 0.5), Legs="#DADDE2", Foot="#9AA0AA", Gloves="#DADDE2"),
     {"Hat": "SpaceHelmet"}, None, "#1C2450"),
]

# Enemies' looks by level kind: every location looks its own.
ENEMY_SKINS = [
    ("sparring", "Sparring partner", look(Torso="#8A8F98", Legs="#3A3F48"), {"Hat": "Headgear"}),
    ("thug", "City thug", look(Torso="#D6402F", Legs="#2B3245"), {"Hat": "Cap"}),
    ("bandit", "Desert bandit", look(Torso=mat("#C8A874", "stripes", 2.0), Legs="#6B4E2E", Foot="#3A2A1E"),
     {"Hat": "HeadWrap", "Mouth": "Scarf"}),
    # The bosses': a crown, gold pads and a red cape, apart from every other look.
    ("champion", "Champion", look(Torso="#15151A", Legs=mat("#15151A", "stripes", 2.0), Foot="#E8B830",
                                  Gloves=mat("#E8B830", None, 1, 0.9)),
     {"Hat": "Crown", "Cape": "ChampionMantle", "GloveRight": "BoxingGloveBlack", "GloveLeft": "BoxingGloveBlack"}),
]

# Deep links: key (the link's exact value), the skin they grant.
DEEP_LINKS = [("astronaut_launch", "astronaut")]

# ---------------------------------------------------------------- accessories

def mesh(shape, **kw):
    fields = {"_shape": shape}
    for k, v in kw.items():
        fields["_" + k] = v
    return {"type": "Mesh", "fields": fields}


def piece(name, m, material, position=(0, 0, 0), rotation=None):
    o = {"name": name, "position": list(position),
         "components": [{"type": "MeshFilter", "fields": {"_mesh": m}},
                        {"type": "MeshRenderer", "fields": {"_materials": [material], "_castShadows": True}}]}
    if rotation:
        o["rotation"] = list(rotation)
    return o


ACC_MATERIALS = {
    "Gold": mat("#E8B830", None, 1, 0.95, "#3A2A00"),
    "Silver": mat("#C9CED6", None, 1, 0.9),
    "Red": mat("#C8282A", None, 1, 0.4),
    "White": mat("#F2F2F2", None, 1, 0.3),
    "Black": mat("#15151A", None, 1, 0.3),
    "Brown": mat("#6B4426", None, 1, 0.2),
    "Leather": mat("#8A5A34", None, 1, 0.3),
    "Bone": mat("#EDE3C8", None, 1, 0.3),
    "Grey": mat("#5A5F66", None, 1, 0.3),
    "Sand": mat("#D9C9A0", "stripes", 2.0, 0.1),
    "Glow": mat("#60E0FF", None, 1, 0.5, "#40C8F0"),
    "Glass": {"_color": "#CFE8FF60", "_renderMode": "Transparent", "_smoothness": 0.95},
    "RedNose": mat("#E0201C", None, 1, 0.8),
}

# Head accessories sit around the head sphere (radius 0.12, centre at the
# part's origin, the face towards +z); gloves around the hand (centre 0.05
# below the wrist); pads on the shoulders (0.2 above the torso's centre).
ACCESSORIES = {
    "Headband": [piece("Band", mesh("Cylinder", radius=0.125, height=0.035), "White", (0, 0.06, 0))],
    "RedHeadband": [piece("Band", mesh("Cylinder", radius=0.125, height=0.035), "Red", (0, 0.06, 0)),
                    piece("Tail", mesh("Box", size=[0.03, 0.09, 0.012]), "Red", (0.03, 0.02, -0.13), (0, 0, 25))],
    "NinjaMask": [piece("Mask", mesh("Cylinder", radius=0.126, height=0.075), "Black", (0, -0.055, 0))],
    "BoxingGlove": [piece("Glove", mesh("Sphere", radius=0.085), "Red", (0, -0.06, 0.01))],
    "BoxingGloveBlack": [piece("Glove", mesh("Sphere", radius=0.085), "Black", (0, -0.06, 0.01))],
    "KnightHelmet": [piece("Dome", mesh("Sphere", radius=0.128), "Silver", (0, 0.035, -0.01)),
                     piece("Crest", mesh("Box", size=[0.025, 0.09, 0.2]), "Red", (0, 0.16, -0.01))],
    "ShoulderPads": [piece("PadR", mesh("Sphere", radius=0.085), "Silver", (0.2, 0.2, 0)),
                     piece("PadL", mesh("Sphere", radius=0.085), "Silver", (-0.2, 0.2, 0))],
    # Hung from the torso (its box is 0.36 x 0.5 x 0.2): the cape behind it, down to the thighs.
    "ChampionMantle": [piece("PadR", mesh("Sphere", radius=0.095), "Gold", (0.2, 0.21, 0)),
                       piece("PadL", mesh("Sphere", radius=0.095), "Gold", (-0.2, 0.21, 0)),
                       piece("Cape", mesh("Box", size=[0.4, 0.72, 0.025]), "Red", (0, -0.1, -0.118), (-4, 0, 0))],
    "ClownNose": [piece("Nose", mesh("Sphere", radius=0.035), "RedNose", (0, -0.01, 0.125))],
    "ClownHat": [piece("Cone", mesh("Cylinder", radius=0.05, height=0.16), "Red", (0.02, 0.19, 0), (0, 0, -12)),
                 piece("Pompom", mesh("Sphere", radius=0.03), "White", (0.04, 0.28, 0))],
    "Antenna": [piece("Rod", mesh("Cylinder", radius=0.01, height=0.14), "Grey", (0, 0.17, 0)),
                piece("Tip", mesh("Sphere", radius=0.03), "Glow", (0, 0.25, 0))],
    "CowboyHat": [piece("Brim", mesh("Cylinder", radius=0.21, height=0.015), "Brown", (0, 0.09, 0)),
                  piece("Crown", mesh("Cylinder", radius=0.1, height=0.11), "Brown", (0, 0.15, 0))],
    "Bandana": [piece("Cloth", mesh("Sphere", radius=0.124), "Red", (0, 0.045, -0.012))],
    "EyePatch": [piece("Patch", mesh("Box", size=[0.05, 0.04, 0.02]), "Black", (-0.04, 0.02, 0.115)),
                 piece("Strap", mesh("Cylinder", radius=0.124, height=0.012), "Black", (0, 0.03, 0), (8, 0, -10))],
    "HornedHelmet": [piece("Dome", mesh("Sphere", radius=0.128), "Grey", (0, 0.04, -0.01)),
                     piece("HornR", mesh("Capsule", radius=0.022, height=0.16), "Bone", (0.13, 0.12, 0), (0, 0, -50)),
                     piece("HornL", mesh("Capsule", radius=0.022, height=0.16), "Bone", (-0.13, 0.12, 0), (0, 0, 50))],
    "Crown": [piece("Ring", mesh("Cylinder", radius=0.095, height=0.06), "Gold", (0, 0.13, 0))] +
             [piece("Point%d" % i, mesh("Sphere", radius=0.02), "Gold",
                    (round(0.09 * math.sin(i * math.pi / 3), 3), 0.175, round(0.09 * math.cos(i * math.pi / 3), 3)))
              for i in range(6)],
    "SpaceHelmet": [piece("Bubble", mesh("Sphere", radius=0.175, segments=32), "Glass", (0, 0.01, 0.01)),
                    piece("Collar", mesh("Cylinder", radius=0.12, height=0.04), "Grey", (0, -0.15, 0))],
    "Headgear": [piece("Pad", mesh("Sphere", radius=0.127), "Red", (0, 0.05, -0.015))],
    "Cap": [piece("Top", mesh("Sphere", radius=0.125), "Black", (0, 0.05, -0.01)),
            piece("Peak", mesh("Box", size=[0.17, 0.012, 0.1]), "Black", (0, 0.07, 0.13))],
    "HeadWrap": [piece("Wrap", mesh("Sphere", radius=0.127), "Sand", (0, 0.05, -0.012))],
    "Scarf": [piece("Scarf", mesh("Cylinder", radius=0.127, height=0.07), "Sand", (0, -0.06, 0))],
}

# ---------------------------------------------------------------- face sets

FACES = ["Idle", "Stun", "Hit", "Attack", "Death", "Win"]
FACE_FILES = {"Idle": "face_idle", "Stun": "face_stun", "Hit": "face_hit", "Attack": "face_attack",
              "Death": "face_dead", "Win": "face_win"}
FACE_SETS = {
    # name: colour, emission (the ink of the features glows)
    "Robot": ("#60E0FF", "#30B8E8"),
    "Zombie": ("#402010", "#501010"),
}

# ---------------------------------------------------------------- textures

def pattern(name):
    size = 64

    def px(x, y):
        u, v = x / size, y / size
        g = 235
        if name == "stripes":
            g = 250 if (y // 8) % 2 == 0 else 150
        elif name == "checks":
            g = 250 if ((x // 16) + (y // 16)) % 2 == 0 else 150
        elif name == "dots":
            cx, cy = (x % 16) - 7.5, (y % 16) - 7.5
            g = 120 if cx * cx + cy * cy < 16 else 250
        elif name == "scales":
            row = y // 8
            cx = (x + (8 if row % 2 else 0)) % 16 - 7.5
            cy = y % 8
            g = 255 - int(14 * cy) if cx * cx + (cy - 8) ** 2 < 90 else 170
        elif name == "panels":
            g = 150 if (x % 32 in (0, 1) or y % 32 in (0, 1)) else 240
            if (x % 32 - 26) ** 2 + (y % 32 - 6) ** 2 < 5:
                g = 120
        elif name == "denim":
            g = 200 + int(40 * ((x + y) % 4 < 2)) - int(25 * ((x * 7 + y * 13) % 5 == 0))
        elif name == "fur":
            g = 170 + int(70 * (0.5 + 0.5 * math.sin(x * 1.7 + math.sin(y * 0.9) * 3)))
        elif name == "torn":
            hole = math.sin(u * 19) * math.sin(v * 23) + math.sin(u * 7 + v * 11)
            g = 110 if hole > 1.2 else 235 - int(30 * ((x * 3 + y * 5) % 7 == 0))
        return (g, g, g, 255)

    os.makedirs(os.path.join(ROOT, "data", "Textures", "Skins"), exist_ok=True)
    write_png("../Textures/Skins/%s.png" % name, size, size, px)


# ---------------------------------------------------------------- icons

def hex_rgb(h):
    h = h.lstrip("#")
    return tuple(int(h[i:i + 2], 16) for i in (0, 2, 4))


def slot_colour(slot_look):
    return hex_rgb(slot_look["_color"])


def icon(skin_id, skin_look, accessories, background, locked):
    """A front view of the fighter in the skin: the shop tells skins apart by it."""
    size = 96
    bg = hex_rgb(background)
    torso, legs, foot = slot_colour(skin_look["Torso"]), slot_colour(skin_look["Legs"]), slot_colour(skin_look["Foot"])
    gloves, body = slot_colour(skin_look["Gloves"]), slot_colour(skin_look["FullBody"])
    hat = accessories.get("Hat")
    hat_colour = {"Crown": (232, 184, 48), "KnightHelmet": (201, 206, 214), "CowboyHat": (107, 68, 38),
                  "Bandana": (200, 40, 42), "HornedHelmet": (90, 95, 102), "Antenna": (96, 224, 255),
                  "Headband": (242, 242, 242), "RedHeadband": (200, 40, 42), "SpaceHelmet": (207, 232, 255),
                  "ClownHat": (200, 40, 42), "Headgear": (200, 40, 42), "Cap": (21, 21, 26),
                  "HeadWrap": (217, 201, 160)}.get(hat)

    def rect(x, y, x0, y0, x1, y1):
        return x0 <= x < x1 and y0 <= y < y1

    def px(x, y):
        # background: a rounded tile with a soft vertical gradient
        d = max(abs(x - 47.5) - 40, abs(y - 47.5) - 40)
        if d > 6:
            return (0, 0, 0, 0)
        t = y / size
        c = tuple(int(b * (1.15 - 0.35 * t)) for b in bg)
        cx, cy = x - 48, y - 22
        shape = None
        if cx * cx + cy * cy <= 12 * 12:
            shape = body
            if hat and cy < -3 and hat not in ("Antenna",):
                shape = hat_colour
            if accessories.get("Mouth") in ("NinjaMask", "Scarf") and cy > 3:
                shape = (21, 21, 26) if accessories["Mouth"] == "NinjaMask" else (217, 201, 160)
            if (cx + 5) ** 2 + (cy - 1) ** 2 <= 4 or (cx - 5) ** 2 + (cy - 1) ** 2 <= 4:
                shape = (30, 24, 24)
            if accessories.get("Eyes") == "EyePatch" and (cx + 5) ** 2 + (cy - 1) ** 2 <= 10:
                shape = (10, 10, 10)
            if accessories.get("Mouth") == "ClownNose" and cx * cx + (cy - 5) ** 2 <= 9:
                shape = (224, 32, 28)
        elif hat == "CowboyHat" and rect(x, y, 28, 10, 68, 14):
            shape = hat_colour
        elif hat == "CowboyHat" and rect(x, y, 38, 2, 58, 10):
            shape = hat_colour
        elif hat in ("Crown",) and rect(x, y, 38, 4, 58, 11) and (x % 6 < 3 or y > 7):
            shape = hat_colour
        elif hat == "Antenna" and (rect(x, y, 47, 2, 49, 10) or (x - 48) ** 2 + (y - 3) ** 2 <= 6):
            shape = hat_colour
        elif hat == "HornedHelmet" and ((x - 33) ** 2 + (y - 12) ** 2 <= 12 or (x - 63) ** 2 + (y - 12) ** 2 <= 12):
            shape = (237, 227, 200)
        elif hat == "SpaceHelmet" and cx * cx + cy * cy <= 17 * 17:
            shape = tuple(int(0.55 * a + 0.45 * b) for a, b in zip(c, (207, 232, 255)))
        elif rect(x, y, 34, 35, 62, 62):
            shape = torso
        elif rect(x, y, 24, 36, 33, 58) or rect(x, y, 63, 36, 72, 58):
            shape = torso if y < 46 else body
        elif (x - 28) ** 2 + (y - 62) ** 2 <= (36 if "GloveRight" in accessories else 16) or \
                (x - 67) ** 2 + (y - 62) ** 2 <= (36 if "GloveLeft" in accessories else 16):
            shape = (200, 40, 42) if "GloveRight" in accessories else gloves
        elif rect(x, y, 36, 62, 47, 84) or rect(x, y, 49, 62, 60, 84):
            shape = legs
        elif rect(x, y, 34, 84, 47, 89) or rect(x, y, 49, 84, 62, 89):
            shape = foot
        if accessories.get("Cape") == "ShoulderPads" and ((x - 31) ** 2 + (y - 37) ** 2 <= 40 or (x - 65) ** 2 + (y - 37) ** 2 <= 40):
            shape = (201, 206, 214)
        if shape:
            c = shape
        if locked:
            g = int(0.3 * c[0] + 0.59 * c[1] + 0.11 * c[2])
            g = int(g * 0.45 + 40)
            c = (g, g, g)
            # a padlock in the corner
            lx, ly = x - 74, y - 74
            if rect(lx, ly, -8, -2, 9, 11):
                c = (235, 200, 80)
            elif -6 <= lx <= 7 and -10 <= ly < -2 and (abs(lx - 0.5) >= 3.5):
                c = (235, 200, 80)
            elif -6 <= lx <= 7 and -12 <= ly < -9:
                c = (235, 200, 80)
        alpha = 255 if d <= 5 else int(255 * (6 - d))
        return (c[0], c[1], c[2], alpha)

    os.makedirs(os.path.join(ROOT, "data", "Sprites", "Skins"), exist_ok=True)
    write_png("Skins/%s%s.png" % (skin_id, "_locked" if locked else ""), size, size, px)


def price_icons():
    """The shop's price marks: a gem (premium currency) and a play sign (a rewarded advert)."""
    def gem(x, y):
        cx, cy = x - 31.5, y - 31.5
        d = abs(cx) / 26 + abs(cy) / 28
        if d > 1:
            return (0, 0, 0, 0)
        shade = 255 if cx + cy < 0 else 200
        return (int(0.35 * shade), int(0.85 * shade), shade, 255)

    def ad(x, y):
        d = max(abs(x - 31.5) - 26, abs(y - 31.5) - 20)
        if d > 0:
            return (0, 0, 0, 0)
        px, py = x - 26, y - 31.5
        if 0 <= px <= 16 and abs(py) <= (16 - px) * 0.7:
            return (255, 255, 255, 255)
        return (230, 70, 60, 255)

    write_png("Skins/gem.png", 64, 64, gem)
    write_png("Skins/ad.png", 64, 64, ad)


# ---------------------------------------------------------------- writing

def write(rel, obj):
    path = os.path.join(RES, rel)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w") as f:
        json.dump(obj, f, indent=1)
        f.write("\n")


def cap(skin_id):
    return skin_id[0].upper() + skin_id[1:]


def skin_info(skin_id, skin_look, accessories, face_set):
    elements = []
    for slot in SLOTS:
        name = "%s%s" % (cap(skin_id), slot)
        m = dict(skin_look[slot])
        write("Skins/Materials/%s.json" % name, {"type": "Material", "fields": m})
        elements.append({"Type": slot, "Materials": ["Skins/Materials/" + name]})
    # Every accessory slot is named, empty or not, so a skin takes off what
    # the one before hung there.
    objects = [{"Type": slot, "SkinTemplate": ("Skins/Accessories/" + accessories[slot]) if slot in accessories else None}
               for slot in ACCESSORY_SLOTS]
    info = {"SkinElements": elements, "Objects": {"SkinElements": objects}}
    if face_set:
        info["FaceSet"] = "Skins/Faces/" + face_set
    return info


ACCESSORY_SLOTS = ["Hat", "Eyes", "Mouth", "Cape", "GloveRight", "GloveLeft"]


def main():
    os.makedirs(os.path.join(ROOT, "data", "Sprites", "Skins"), exist_ok=True)
    price_icons()
    for p in ("stripes", "checks", "dots", "scales", "panels", "denim", "fur", "torn"):
        pattern(p)
    for name, m in ACC_MATERIALS.items():
        write("Skins/Materials/Accessory%s.json" % name, {"type": "Material", "fields": m})
    for name, pieces in ACCESSORIES.items():
        for pc in pieces:
            comp = pc["components"][1]["fields"]
            comp["_materials"] = ["Skins/Materials/Accessory" + comp["_materials"][0]]
        write("Skins/Accessories/%s.json" % name, {"name": name, "components": [], "children": pieces})
    for name, (colour, glow) in FACE_SETS.items():
        infos = []
        for face in FACES:
            write("Skins/Materials/Face%s%s.json" % (name, face), {"type": "Material", "fields": {
                "_renderMode": "Cutout", "_texture": "Textures/%s.png" % FACE_FILES[face], "_color": colour,
                "_emission": glow, "_smoothness": 0.2}})
            infos.append({"FaceType": face, "Face": "Skins/Materials/Face%s%s" % (name, face)})
        write("Skins/Faces/%s.json" % name, {"type": "FaceSettings", "fields": {"_faceInfos": infos}})

    lists = {"default": [], "shop": [], "progress": []}
    for skin_id, name, requirements, where, skin_look, accessories, face_set, background in SKINS:
        write("Skins/%s.json" % cap(skin_id), {"type": "ExampleSkinReward", "fields": {
            "_skin": {"SkinId": skin_id},
            "_skinName": name,
            "_weight": 1,
            "_sprite": "Sprites/Skins/%s.png" % skin_id,
            "_inactiveSprite": "Sprites/Skins/%s_locked.png" % skin_id,
            "_skinGetInfos": [{"Type": t, "Value": v} for t, v in requirements],
            "_skinInfo": skin_info(skin_id, skin_look, accessories, face_set),
        }})
        lists[where].append("Skins/" + cap(skin_id))
        icon(skin_id, skin_look, accessories, background, False)
        icon(skin_id, skin_look, accessories, background, True)
    for skin_id, name, skin_look, accessories in ENEMY_SKINS:
        write("Skins/Enemies/%s.json" % cap(skin_id), {"type": "ExampleSkinReward", "fields": {
            "_skin": {"SkinId": "enemy_" + skin_id},
            "_skinName": name,
            "_skinGetInfos": [{"Type": "None", "Value": 0}],
            "_skinInfo": skin_info("enemy" + cap(skin_id), skin_look, accessories, None),
        }})

    # The shop lists the defaults first, then the others in price order.
    write("Templates/ExampleSkinResourceHandler.json", {
        "name": "ExampleSkinResourceHandler",
        "comment": "Generated by tools/make_skins.py: edit the skins there and run it again.",
        "components": [{"type": "ExampleSkinResourceHandler", "fields": {
            "_defaultSkins": lists["default"],
            "_availableSkins": lists["default"] + lists["shop"] + lists["progress"],
            "_availableProgressSkins": lists["progress"],
        }}]})
    links = []
    for key, skin_id in DEEP_LINKS:
        write("Skins/DeepLinks/%s.json" % cap(key.split("_")[0]), {"type": "ResourceDeepLinkImplementation", "fields": {
            "_key": key, "_reward": "Skins/" + cap(skin_id), "_shouldUse": True}})
        links.append("Skins/DeepLinks/" + cap(key.split("_")[0]))
    write("Templates/DeepLinkHandler.json", {
        "name": "DeepLinkHandler",
        "comment": "Generated by tools/make_skins.py.",
        "components": [{"type": "DeepLinkHandler", "fields": {"_implementations": links}}]})


if __name__ == "__main__":
    main()

#!/usr/bin/env python3
"""Writes the fighter templates (player and enemy) from one body description.

The two fighters share their body, joints and tuning and differ in looks,
team and behaviour, so the body is written once here and both templates are
generated from it:

    tools/fighter_lab_templates.py                 # writes data/Resources/Fighters/*.json
    tools/fighter_lab_templates.py --set TUNING.json --out /tmp/try   # a tuning candidate

--set takes a JSON object of overrides of the values in TUNING below (the
designer values the lab tunes); --out writes the templates into another
folder (the lab loads one with --fighter-file).
"""
import argparse
import copy
import json
import os
import sys

# Designer values of the balance and of the body (tuned with the fighter lab).
TUNING = {
    # CharacterRagdollController
    "yDownVelocity": 0.444,    # m/s
    "timeStep": 0.35,          # s per leg step
    "fallFactor": 0.341,       # m (past 0.4 a fighter lying down no longer counts as falling and the stand-up push barely lifts it)
    "idleForce": 202.523,      # N of steering
    "standUpForce": 5.0,       # N*s per push while fallen
    "fallDuration": 1.0,       # s of a knock-out
    "speedOfRotateToNormal": 6.0,
    "turnAroundDelay": 0.3,    # s the opponent may stay behind before the fighter turns round; < 0 never
    "clinchDistance": 0.45,    # m between the roots: torsos pressed together
    "clinchSeconds": 1.0,      # s of a clinch before both shove off
    "clinchPushApart": 50.0,   # N*s of the shove
    "armSwing": 0.2,           # raw x the upper arms swing with the steps
    "headLookRate": 6.0,       # 1/s the head nods towards the opponent's
    # drives: [spring, damper]
    "rootDrive": [2493.4, 173.359],
    "bodyDrive": [1000.0, 0.0],
    "bodyDriveYZ": [300.0, 100.0],
    "hipDrive": [1676.018, 58.149],
    "kneeDrive": [2368.217, 112.452],
    "ankleDrive": [250.0, 24.0],
    "shoulderDrive": [300.0, 30.0],
    "elbowDrive": [300.0, 30.0],
    "wristDrive": [100.0, 10.0],
    "neckDrive": [300.0, 30.0],
    # rest pose: raw x of the joint target rotations (0 = straight)
    "kneeRestX": 0.081,
    "hipRestX": 0.0,
    # fighting stance: raw x of the hip targets that put the left foot ahead
    # and the right one behind (the feet's spread in depth is the room the
    # centre of mass sways in without a step), and of the ankles that keep the
    # soles flat
    "stanceX": 0.043,
    "stanceAnkleX": 0.024,
    "elbowRestX": 0.0,
    # bodies
    "angularDrag": 0.05,
    "drag": 0.901,
    "footFriction": 1.2,
    # yaw and roll frozen, and the sideways slide: the fighters stay on the
    # line they face each other along (off it they could not reach each other)
    "constraints": ["FreezeRotationY", "FreezeRotationZ", "FreezePositionX"],
}

# Parts in the index order of the ragdoll's _jointParts, then head and hands.
# name, part type, position of the joint (the part's origin) in the fighter,
# collider, mass, connected part, joint kind.
BODY = [
    ("Torso", "Root", [0, 1.30, 0], {"type": "BoxCollider", "size": [0.36, 0.50, 0.20]}, 15.0, None, "root"),
    ("Pelvis", "Body", [0, 0.95, 0], {"type": "BoxCollider", "size": [0.30, 0.20, 0.18]}, 10.0, "Torso", "waist"),
    ("UpperArmR", "UpArmR", [0.26, 1.50, 0], {"type": "CapsuleCollider", "radius": 0.05, "height": 0.30, "center": [0, -0.15, 0]}, 2.5, "Torso", "shoulder"),
    ("UpperArmL", "UpArmL", [-0.26, 1.50, 0], {"type": "CapsuleCollider", "radius": 0.05, "height": 0.30, "center": [0, -0.15, 0]}, 2.5, "Torso", "shoulder"),
    ("UpperLegR", "UpLegR", [0.10, 0.86, 0], {"type": "CapsuleCollider", "radius": 0.075, "height": 0.44, "center": [0, -0.22, 0]}, 7.0, "Pelvis", "hip"),
    ("LowerLegR", "LowLegR", [0.10, 0.45, 0], {"type": "CapsuleCollider", "radius": 0.06, "height": 0.40, "center": [0, -0.20, 0]}, 3.5, "UpperLegR", "knee"),
    ("FootR", "FootR", [0.10, 0.08, 0], {"type": "BoxCollider", "size": [0.10, 0.07, 0.24], "center": [0, -0.045, 0.05]}, 1.2, "LowerLegR", "ankle"),
    ("UpperLegL", "UpLegL", [-0.10, 0.86, 0], {"type": "CapsuleCollider", "radius": 0.075, "height": 0.44, "center": [0, -0.22, 0]}, 7.0, "Pelvis", "hip"),
    ("LowerLegL", "LowLegL", [-0.10, 0.45, 0], {"type": "CapsuleCollider", "radius": 0.06, "height": 0.40, "center": [0, -0.20, 0]}, 3.5, "UpperLegL", "knee"),
    ("FootL", "FootL", [-0.10, 0.08, 0], {"type": "BoxCollider", "size": [0.10, 0.07, 0.24], "center": [0, -0.045, 0.05]}, 1.2, "LowerLegL", "ankle"),
    ("LowerArmR", "LowArmR", [0.26, 1.20, 0], {"type": "CapsuleCollider", "radius": 0.045, "height": 0.26, "center": [0, -0.13, 0]}, 1.5, "UpperArmR", "elbow"),
    ("LowerArmL", "LowArmL", [-0.26, 1.20, 0], {"type": "CapsuleCollider", "radius": 0.045, "height": 0.26, "center": [0, -0.13, 0]}, 1.5, "UpperArmL", "elbow"),
    ("Head", "Head", [0, 1.70, 0], {"type": "SphereCollider", "radius": 0.12}, 4.0, "Torso", "neck"),
    ("HandR", "HandR", [0.26, 0.94, 0], {"type": "SphereCollider", "radius": 0.05, "center": [0, -0.05, 0]}, 0.5, "LowerArmR", "wrist"),
    ("HandL", "HandL", [-0.26, 0.94, 0], {"type": "SphereCollider", "radius": 0.05, "center": [0, -0.05, 0]}, 0.5, "LowerArmL", "wrist"),
]

# Joint limits in degrees of the body's own turn about the joint's x axis
# (negative swings a hanging limb forwards), and the two swing cones.
LIMITS = {
    "waist": (-40, 40, 20, 20),
    "shoulder": (-150, 60, 60, 80),
    "elbow": (-140, 2, 10, 10),
    "wrist": (-30, 30, 20, 20),
    "neck": (-40, 40, 30, 30),
    "hip": (-100, 30, 20, 30),
    "knee": (-2, 130, 5, 5),
    "ankle": (-30, 30, 10, 10),
}
DRIVES = {
    "waist": ("bodyDrive", "bodyDriveYZ"),
    "shoulder": ("shoulderDrive", "shoulderDrive"),
    "elbow": ("elbowDrive", "elbowDrive"),
    "wrist": ("wristDrive", "wristDrive"),
    "neck": ("neckDrive", "neckDrive"),
    "hip": ("hipDrive", "hipDrive"),
    "knee": ("kneeDrive", "kneeDrive"),
    "ankle": ("ankleDrive", "ankleDrive"),
}
REST_X = {"knee": "kneeRestX", "hip": "hipRestX", "elbow": "elbowRestX"}

LOOKS = {
    "player": {"shirt": "Materials/ShirtBlue", "pants": "Materials/Pants"},
    "enemy": {"shirt": "Materials/ShirtRed", "pants": "Materials/Pants"},
}


# Skin slots: which look slot dresses each part's renderer (parts not named
# here show bare skin, FullBody), and the parts each accessory slot hangs from.
SKIN_SLOTS = {"Torso": "Torso", "UpperArmR": "Torso", "UpperArmL": "Torso",
              "Pelvis": "Legs", "UpperLegR": "Legs", "UpperLegL": "Legs", "LowerLegR": "Legs", "LowerLegL": "Legs",
              "FootR": "Foot", "FootL": "Foot", "HandR": "Gloves", "HandL": "Gloves"}
ACCESSORY_POINTS = [("Hat", ["Head"]), ("Eyes", ["Head"]), ("Mouth", ["Head"]), ("Cape", ["Torso"]),
                    ("GloveRight", ["HandR"]), ("GloveLeft", ["HandL"])]


# Bare-skin looks hung on parts (no bodies of their own): the neck that joins
# head and torso, ears and a nose so the head reads from the side.
SKIN_EXTRAS = ["Torso/Neck", "Head/EarR", "Head/EarL", "Head/Nose"]


def skin_components(parts):
    containers = [{"SkinType": SKIN_SLOTS.get(n, "FullBody"), "Renderer": {"ref": n}} for n in parts]
    containers += [{"SkinType": "FullBody", "Renderer": {"ref": n}} for n in SKIN_EXTRAS]
    points = [{"SkinType": slot, "SkinPoint": [{"ref": n} for n in names]} for slot, names in ACCESSORY_POINTS]
    return [
        {"type": "CharacterSkinController", "fields": {"_skeletonRoot": {"ref": "."}, "_skinContainers": containers,
                                                       "_faceController": {"ref": "."}}},
        {"type": "CharacterObjectsSkinController", "fields": {"_skinContainers": points}},
    ]


def drive(pair):
    return {"positionSpring": pair[0], "positionDamper": pair[1]}


def look(collider, material):
    shape = {"shape": collider["type"].replace("Collider", "")}
    for key in ("size", "radius", "height", "center"):
        if key in collider:
            shape[key] = collider[key]
    return {"type": "BodyPartLook", "fields": {"_shape": shape, "_materials": [material]}}


def material_of(name, looks):
    if name.startswith(("UpperLeg", "LowerLeg", "Pelvis")):
        return looks["pants"]
    if name.startswith("Foot"):
        return "Materials/Shoes"
    if name in ("Torso",) or name.startswith("UpperArm"):
        return looks["shirt"]
    return "Materials/Skin"


def part_object(name, kind, position, collider, mass, connected, joint, t, looks):
    fields = {k: v for k, v in collider.items() if k != "type"}
    if name.startswith("Foot"):
        fields["material"] = {"type": "PhysicsMaterial", "fields": {"dynamicFriction": t["footFriction"], "staticFriction": t["footFriction"]}}
    components = [
        {"type": collider["type"], "fields": fields},
        {"type": "Rigidbody", "fields": {"mass": mass, "drag": t["drag"], "angularDrag": t["angularDrag"], "sleepThreshold": 0}},
    ]
    if joint == "root":
        j = {
            "xMotion": "Free", "yMotion": "Free", "zMotion": "Free",
            "angularXMotion": "Free", "angularYMotion": "Free", "angularZMotion": "Free",
            "angularXDrive": drive(t["rootDrive"]), "angularYZDrive": drive(t["rootDrive"]),
        }
    else:
        low, high, swingY, swingZ = LIMITS[joint]
        x, yz = DRIVES[joint]
        parent_pos = next(p[2] for p in BODY if p[0] == connected)
        anchor = [0, 0, 0]
        if joint == "waist":
            anchor = [0, 0.10, 0]
        elif joint == "neck":
            anchor = [0, -0.12, 0]
        j = {
            "connectedBody": {"ref": connected},
            "anchor": anchor,
            "xMotion": "Locked", "yMotion": "Locked", "zMotion": "Locked",
            "angularXMotion": "Limited", "angularYMotion": "Limited", "angularZMotion": "Limited",
            "lowAngularXLimit": {"limit": low}, "highAngularXLimit": {"limit": high},
            "angularYLimit": {"limit": swingY}, "angularZLimit": {"limit": swingZ},
            "angularXDrive": drive(t[x]), "angularYZDrive": drive(t[yz]),
        }
        rest_x = t[REST_X[joint]] if joint in REST_X else 0.0
        side = 1 if name.endswith("L") else -1
        if joint == "hip":
            rest_x += side * t["stanceX"]
        elif joint == "ankle":
            rest_x += side * t["stanceAnkleX"]
        if rest_x != 0:
            j["targetRotation"] = {"x": rest_x, "y": 0, "z": 0, "w": 1}
    components.append({"type": "ConfigurableJoint", "fields": j})
    components.append({"type": "CharacterPartEntity", "fields": {"_partType": kind}})
    components.append(look(collider, material_of(name, looks)))
    obj = {"name": name, "layer": "Ragdoll", "position": position, "components": components}

    def extra(extra_name, at, shape):
        return {"name": extra_name, "layer": "Ragdoll", "position": at,
                "components": [{"type": "BodyPartLook", "fields": {"_shape": shape, "_materials": ["Materials/Skin"]}}]}

    if name == "Torso":
        # From inside the shoulders to inside the head: no gap when the neck bends.
        obj["children"] = [extra("Neck", [0, 0.30, 0], {"shape": "Capsule", "radius": 0.055, "height": 0.2})]
    if name == "Head":
        obj["children"] = [extra("EarR", [0.118, 0.0, -0.01], {"shape": "Sphere", "radius": 0.032}),
                           extra("EarL", [-0.118, 0.0, -0.01], {"shape": "Sphere", "radius": 0.032}),
                           extra("Nose", [0, -0.012, 0.118], {"shape": "Sphere", "radius": 0.026})]
        obj["children"] += [{
            "name": "Face",
            "layer": "Ragdoll",
            "components": [
                {"type": "MeshFilter", "fields": {"_mesh": {"type": "Mesh", "fields": {"_shape": "Sphere", "_radius": 0.1235, "_segments": 32}}}},
                {"type": "MeshRenderer", "fields": {"_materials": ["Materials/FaceIdle"], "_castShadows": False}},
            ],
        }]
    return obj


def fighter(variant, t):
    looks = LOOKS[variant]
    player = variant == "player"
    children = [part_object(*p, t, looks) for p in BODY]
    children.append({"name": "CenterOfMass", "position": [0, 1.0, 0]})
    for name, effect, life in (("HitEffect", "HitSparks", 1.0), ("BloodEffect", "BloodSplash", 1.5), ("DrippingBloodEffect", "DrippingBlood", 5.0)):
        children.append({"name": name, "components": [{"type": "EffectSpawner", "fields": {"info": {
            "SourceEffectTemplate": "Fighters/Effects/" + effect, "UseSourceTransform": name == "DrippingBloodEffect",
            "ShouldAutoDestroy": True, "LifeTime": life}}}]})
    if player:
        # A mark on the floor under the player's fighter.
        children.append({"name": "GroundMarker",
                         "components": [{"type": "GroundMarker", "fields": {"_target": {"ref": "Torso"}}}],
                         "children": [{"name": "Mark", "components": [{"type": "BodyPartLook", "fields": {
                             "_shape": {"shape": "Cylinder", "radius": 0.42, "height": 0.01},
                             "_materials": ["Materials/PlayerMarker"], "_castShadows": False}}]}]})
    # The fighter's health bar and name (its own canvas, fixed to a top corner of the screen).
    children.append({"name": "HealthBar", "template": "Screens/Widgets/" + ("PlayerHealthBar" if player else "EnemyHealthBar")})
    implementation = (
        {"type": "PlayerImplementation", "fields": {"_character": {"ref": "."}, "_cameraTarget": {"ref": "Torso"},
                                                   "_playerInputController": {"ref": "."}}}
        if player else
        {"type": "EnemyImplementation", "fields": {"_character": {"ref": "."}, "_enemySettings": "Fighters/EnemySettings"}}
    )
    parts = [p[0] for p in BODY]
    components = [
        {"type": "CharacterBase", "fields": {
            "_characterTeam": "Player" if player else "Enemy",
            "_characterImplementation": {"ref": "."},
            "_characterRagdoll": {"ref": "."},
            "_autoDamageController": {"ref": "."},
            "_healthComponent": {"ref": "."},
            "_infoController": {"ref": "."},
            "_faceController": {"ref": "."},
            "_hitEffect": {"ref": "HitEffect"},
            "_bloodEffect": {"ref": "BloodEffect"},
            "_drippingBloodEffect": {"ref": "DrippingBloodEffect"},
            "_skinController": {"ref": "."},
            "_objectsSkinController": {"ref": "."},
            # The fighter's name is written under its health bar.
            "_coutryUi": {"ref": "HealthBar"},
        }},
        implementation,
        {"type": "CharacterRagdollController", "fields": {
            "_constraints": t["constraints"],
            "_character": {"ref": "."},
            "_yDownVelocity": t["yDownVelocity"],
            "_comPoint": {"ref": "CenterOfMass"},
            "_jointParts": [{"ref": n} for n in parts],
            "_rifleParts": [{"ref": "UpperArmR"}, {"ref": "LowerArmR"}],
            "_timeStep": t["timeStep"],
            "_fallFactor": t["fallFactor"],
            "_speedOfRotateToNormal": t["speedOfRotateToNormal"],
            "_idleForce": t["idleForce"],
            "_standUpForce": t["standUpForce"],
            "_fallDuration": t["fallDuration"],
            "_turnAroundDelay": t["turnAroundDelay"],
            "_clinchDistance": t["clinchDistance"],
            "_clinchSeconds": t["clinchSeconds"],
            "_clinchPushApart": t["clinchPushApart"],
            "_armSwing": t["armSwing"],
            "_headLookRate": t["headLookRate"],
        }},
        {"type": "AutoDamageController", "fields": {"_character": {"ref": "."}}},
        {"type": "HealthComponent", "fields": {"_startHealth": 10, "_character": {"ref": "."}, "_damageDuration": 0.5,
                                               "_drippingBloodEffectEnablePercentage": 20,
                                               "_hitFeedBack": "Medium"}},
        {"type": "CharacterInfoController", "fields": {"_character": {"ref": "."}, "_characterInfoHealth": {"ref": "HealthBar"}}},
        {"type": "FaceController", "fields": {"_face": {"ref": "Head/Face"}, "_faceSettings": "Fighters/FaceSettings"}},
    ] + skin_components(parts)
    if player:
        components += [
            {"type": "CommonInputReader", "fields": {"_downEventKey": "GameDefaultInputDown", "_upEventKey": "GameDefaultInputUp"}},
            {"type": "PlayerInputController", "fields": {"_character": {"ref": "."}, "_inputReader": {"ref": "."}}},
        ]
    return {
        "name": "PlayerFighter" if player else "EnemyFighter",
        "comment": "Generated by tools/fighter_lab_templates.py: edit the values there and run it again.",
        "components": components,
        "children": children,
    }


# The bosses' fighter: the enemy's body built larger. Every part, joint and
# reach grows with the scale; masses grow with its square and the joints'
# drives with its cube, so the larger body is no puppet: it walks at the
# standard fighter's pace (with masses and drives kept the autoplay bot beat
# it in 35% of boss duels, 47% against a standard-sized boss; scaled so, 43%).
BOSS = {"scale": 1.25, "massPower": 2, "drivePower": 3, "startHealth": 10}


def boss_of(enemy):
    s = BOSS["scale"]
    mass, drives = s ** BOSS["massPower"], s ** BOSS["drivePower"]
    boss = {"name": "BossFighter", "comment": enemy["comment"], "scale": [s] * 3,
            "components": copy.deepcopy(enemy["components"]), "children": copy.deepcopy(enemy["children"])}

    def grow(components):
        for c in components:
            f = c["fields"]
            if c["type"] == "Rigidbody":
                f["mass"] = round(f["mass"] * mass, 4)
            elif c["type"] == "ConfigurableJoint":
                for key in ("angularXDrive", "angularYZDrive"):
                    f[key] = {k: round(v * drives, 3) for k, v in f[key].items()}
            elif c["type"] == "CharacterRagdollController":
                for key in ("_idleForce", "_standUpForce"):
                    f[key] = round(f[key] * mass, 3)
            elif c["type"] == "HealthComponent":
                f["_startHealth"] = BOSS["startHealth"]

    grow(boss["components"])
    for child in boss["children"]:
        grow(child.get("components", []))
    return boss


# The first tutorial level's opponent: the enemy's body with less health, so a
# new player who just walks at it wins (the level teaches walking, not fighting).
SPARRING = {"startHealth": 6}


def sparring_of(enemy):
    sparring = copy.deepcopy(enemy)
    sparring["name"] = "SparringFighter"
    for c in sparring["components"]:
        if c["type"] == "HealthComponent":
            c["fields"]["_startHealth"] = SPARRING["startHealth"]
    return sparring


def main():
    root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("--set", help="JSON file (or inline JSON) of TUNING overrides")
    ap.add_argument("--out", default=os.path.join(root, "data", "Resources", "Fighters"))
    ap.add_argument("--print-tuning", action="store_true", help="print the tuning values and exit")
    args = ap.parse_args()
    t = copy.deepcopy(TUNING)
    if args.set:
        text = open(args.set).read() if os.path.exists(args.set) else args.set
        extra = json.loads(text)
        unknown = set(extra) - set(t)
        if unknown:
            sys.exit("unknown tuning values: " + ", ".join(sorted(unknown)))
        t.update(extra)
    if args.print_tuning:
        print(json.dumps(t, indent=2))
        return
    os.makedirs(args.out, exist_ok=True)
    templates = {"PlayerFighter": fighter("player", t), "EnemyFighter": fighter("enemy", t)}
    templates["BossFighter"] = boss_of(templates["EnemyFighter"])
    templates["SparringFighter"] = sparring_of(templates["EnemyFighter"])
    for name, template in templates.items():
        with open(os.path.join(args.out, name + ".json"), "w") as f:
            json.dump(template, f, indent=1)
            f.write("\n")


if __name__ == "__main__":
    main()

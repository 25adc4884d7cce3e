#!/usr/bin/env python3
"""Puts the fixed words of the game's screens through the localization tables:
every label below whose template text is listed in TEXTS gets a LocalizedText
with its key, and the key's English and Russian texts are written into
data/Localization/English.tsv and Russian.tsv (existing keys keep their
place, their text is updated). Editing a text in English.tsv then changes the
screen. Labels that code fills (level numbers, rewards, grades) are not listed.

Run it after the scripts that write these screens (make_duel_content.py,
make_economy_ui.py, make_duel_hud.py, make_hit_feel_ui.py):   python3 tools/localize_screens.py
"""
import json
import os

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
SCREENS = ["GameScreen", "FinishWinScreen", "FinishLoseScreen", "FatalityStartScreen"]

# template text: (key, English, Russian)
TEXTS = {
    "PLAY": ("ui_play", "PLAY", "ИГРАТЬ"),
    "BOSS FIGHT": ("ui_boss_fight", "BOSS FIGHT", "БИТВА С БОССОМ"),
    "BONUS LEVEL": ("ui_bonus_level", "BONUS LEVEL", "БОНУСНЫЙ УРОВЕНЬ"),
    "Touch and hold to walk at your opponent:\nyou strike by yourself when close":
        ("ui_hint_walk", "Touch and hold to walk at your opponent:\nyou strike by yourself when close",
         "Коснись и держи, чтобы идти на соперника:\nудар получится сам, когда подойдёшь"),
    "Hold and slide left to back off,\nslide up to get back on your feet":
        ("ui_hint_back_off", "Hold and slide left to back off,\nslide up to get back on your feet",
         "Держи и веди влево, чтобы отступить,\nвверх — чтобы подняться"),
    "PAUSED": ("ui_paused", "PAUSED", "ПАУЗА"),
    "RESUME": ("ui_resume", "RESUME", "ПРОДОЛЖИТЬ"),
    "QUIT": ("ui_quit", "QUIT", "ВЫЙТИ"),
    "VICTORY!": ("ui_victory", "VICTORY!", "ПОБЕДА!"),
    "Bonus level complete": ("ui_bonus_complete", "Bonus level complete", "Бонусный уровень пройден"),
    "BOSS DEFEATED": ("ui_boss_defeated", "BOSS DEFEATED", "БОСС ПОВЕРЖЕН"),
    "FATALITY!": ("ui_fatality", "FATALITY!", "ДОБИВАНИЕ!"),
    "Perfect finish": ("ui_perfect_finish", "Perfect finish", "Идеальное добивание"),
    "NEXT": ("ui_next", "NEXT", "ДАЛЕЕ"),
    "DEFEAT": ("ui_defeat", "DEFEAT", "ПОРАЖЕНИЕ"),
    "Get back up and try again!": ("ui_try_again_hint", "Get back up and try again!", "Вставай и попробуй ещё раз!"),
    "TRY AGAIN": ("ui_try_again", "TRY AGAIN", "ЕЩЁ РАЗ"),
    "FINISH HIM!": ("ui_finish_him", "FINISH HIM!", "ДОБЕЙ ЕГО!"),
    "Stop the arrow in the green": ("ui_fatality_hint", "Stop the arrow in the green", "Останови стрелку на зелёном"),
    "STRIKE!": ("ui_strike", "STRIKE!", "УДАР!"),
    # The fatality's grades (FatalityStartScreen's _successActionTextInfos keys).
    "PERFECT!": ("ui_grade_perfect", "PERFECT!", "ИДЕАЛЬНО!"),
    "GOOD": ("ui_grade_good", "GOOD", "ХОРОШО"),
    "MISSED": ("ui_grade_missed", "MISSED", "ПРОМАХ"),
    # The knock-out words (tools/make_hit_feel_ui.py), shown in turn.
    "WHAM!": ("ui_impact_wham", "WHAM!", "БАХ!"),
    "POW!": ("ui_impact_pow", "POW!", "БАМ!"),
    "SMASH!": ("ui_impact_smash", "SMASH!", "ХРЯСЬ!"),
}


def localize(node):
    types = [c["type"] for c in node.get("components", [])]
    text = next((c for c in node.get("components", []) if c["type"] == "Text"), None)
    if text and text["fields"].get("_text") in TEXTS and "UiLevelNumber" not in types:
        key = TEXTS[text["fields"]["_text"]][0]
        node["components"] = [c for c in node["components"] if c["type"] != "LocalizedText"]
        node["components"].append({"type": "LocalizedText", "fields": {"_key": key}})
    for child in node.get("children", []):
        localize(child)


def write_table(path, column):
    lines = open(path, encoding="utf-8").read().splitlines() if os.path.exists(path) else []
    wanted = {key: texts[column].replace("\n", "\\n") for key, *texts in TEXTS.values()}
    out, seen = [], set()
    for line in lines:
        key = line.split("\t", 1)[0]
        if key in wanted:
            line = key + "\t" + wanted[key]
            seen.add(key)
        out.append(line)
    out += [key + "\t" + text for key, text in wanted.items() if key not in seen]
    with open(path, "w", encoding="utf-8") as f:
        f.write("\n".join(out) + "\n")


def main():
    for name in SCREENS:
        path = os.path.join(ROOT, "data", "Resources", "Screens", name + ".json")
        with open(path, encoding="utf-8") as f:
            screen = json.load(f)
        localize(screen)
        with open(path, "w", encoding="utf-8") as f:
            json.dump(screen, f, indent=1, ensure_ascii=False)
            f.write("\n")
    write_table(os.path.join(ROOT, "data", "Localization", "English.tsv"), 0)
    write_table(os.path.join(ROOT, "data", "Localization", "Russian.tsv"), 1)


if __name__ == "__main__":
    main()

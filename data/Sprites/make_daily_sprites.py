#!/usr/bin/env python3
"""Writes the daily reward page's day backgrounds: claimed (green), today's
(gold) and later days (slate), rounded boxes in their own colours."""
from make_sprites import rounded, write_png


def main():
    write_png("day_received.png", 48, 48, rounded(48, 48, 12, border=3, fill=(86, 160, 104), edge=(60, 120, 76)))
    write_png("day_current.png", 48, 48, rounded(48, 48, 12, border=4, fill=(255, 200, 70), edge=(255, 244, 190)))
    write_png("day_locked.png", 48, 48, rounded(48, 48, 12, border=3, fill=(58, 66, 92), edge=(40, 46, 66)))


if __name__ == "__main__":
    main()

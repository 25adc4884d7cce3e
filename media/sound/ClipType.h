/*
 * Chooses which clip list and unit pool a sound uses.
 */
#pragma once
enum class ClipType { AudioTrack = 0, Sfx = 1 };

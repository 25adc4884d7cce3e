/*
 * Turns the command line into an Options value and holds the usage text that describes it. Parsing
 * is one pass from left to right: an argument is matched against the known options, and an option
 * with a value also consumes the argument after it. Values are checked as they are read, while
 * rules between two options wait until the pass is over. The first failure ends parsing with a
 * message in error; options read before it are already written, so the caller must drop the
 * struct, as main does by exiting with code 2.
 */
#include "Options.h"

#include "engine/calendar/DateTime.h"
#include "engine/calendar/SystemTimeZone.h"

#include <cerrno>
#include <cstdlib>
#include <string>
#include <string_view>

// One string literal, so the pointer stays valid for the whole run and the caller frees nothing.
// Nothing ties the text to ParseOptions: a new option, limit or default has to be changed in both
// places.
const char* HelpText() {
    return "Usage: ragdoll [options]\n"
           "  --headless          run without a window or sound device\n"
           "  --frames N          run N frames (60 per second of game time) and exit\n"
           "  --seed N            seed of the game's random source (default: from the clock, logged)\n"
           "  --data-dir DIR      folder of the save files (default: ~/.local/share/RagdollDuel)\n"
           "  --content-dir DIR   folder of the designer data (default: the game's data/ folder);\n"
           "                      its guids.json is its guid map\n"
           "  --report FILE       write a JSON summary of the run at exit\n"
           "  --screenshot FILE   after the run (see --frames), write a PNG of the last frame\n"
           "  --shots DIR         in the window, write DIR/<moment>.png the first time each moment\n"
           "                      comes: menu, duel, clinch, strong-hit, slow-motion, ring-out, boss, fatality-dial,\n"
           "                      fatality, win, coins-fly, lose, pause (Escape pauses), advert, privacy, rate-us,\n"
           "                      choose-reward, chest-room\n"
           "  --size WxH          window (or headless screen) size in pixels, e.g. 720x1280 for portrait;\n"
           "                      default 1280x720\n"
           "  --render-scale S    in the window, draw the 3D scene at S (0.25..1) of the window's width\n"
           "                      and height and stretch it over the window (the UI stays sharp);\n"
           "                      default 1\n"
           "  --dev               developer mode (test keys; the marketing menu's floating REC button;\n"
           "                      RAGDOLL_KILL_AT_RENAME=N[:after] kills the game at its Nth\n"
           "                      save-file rename, for kill tests); records every run into\n"
           "                      <data dir>/Replays/ (the last 20 are kept); hot-reloads designer data\n"
           "  --scenario NAME     run the fighter-lab scenario data/Scenarios/NAME.json headless\n"
           "                      (with --seed and --report; the per-frame CSV goes beside the report)\n"
           "  --autoplay          a bot plays the player's side through the pointer\n"
           "  --shopper           with --autoplay, the bot also buys skins in the shop between levels\n"
           "  --levels N          stop after N levels have ended\n"
           "  --duel              run bot-against-bot duels in the test arena headless (with --seed, --report)\n"
           "  --duels N           how many duels (seeds seed, seed+1, ...); default 1\n"
           "  --jobs N            worker processes for --duel (default: one per core); same results as 1\n"
           "  --player-bot PATH   bot settings of the player's side in --duel (default Arenas/HardBot)\n"
           "  --enemy-bot PATH    bot settings of the enemy's side in --duel (default Arenas/EasyBot)\n"
           "  --record FILE       record the run (seed, content and build hashes, every input event,\n"
           "                      frame lengths, a state hash every 60 frames) into a replay file\n"
           "  --replay FILE       play a replay file back (headless or in the window at real speed);\n"
           "                      stops with an error at the first state hash that differs\n"
           "  --deep-link VALUE   apply a marketing deep link at start (VALUE or ragdollduel://VALUE;\n"
           "                      tools/install_desktop.sh makes the desktop open ragdollduel:// links so)\n"
           "  --offline           no network: the country lookup and remote settings fail at once\n"
           "                      (headless runs reach loopback addresses only; the window reaches https)\n"
           "  --clock-start TIME  the calendar (daily rewards, missions, cooldowns) starts at TIME, a UTC\n"
           "                      instant like 2027-01-01T09:00:00Z, and runs on with the run's real time\n"
           "  --time-zone TZ      the player's local time zone: a zone name (Europe/Berlin) or a POSIX\n"
           "                      rule (CET-1CEST,M3.5.0,M10.5.0/3); default: the machine's (TZ respected)\n"
           "  --help              show this text\n";
}

namespace {
// Accepts text only if strtoll consumes it to the end: "12" gives 12, "12abc" stops at 'a' and is
// refused. A minus sign passes, so callers do their own range checks. On failure out keeps its old
// value.
bool ParseNumber(const char* text, long long& out) {
    if (!text || !*text) return false;
    char* end = nullptr;
    // strtoll reports overflow only through errno and never clears it, so an error left by an
    // earlier call would make a good number fail.
    errno = 0;
    long long v = std::strtoll(text, &end, 10);
    if (errno != 0 || *end != '\0') return false;
    out = v;
    return true;
}
} // namespace

// A repeated option overwrites its earlier value, so the last one wins. --help doesn't end the
// pass: a bad option after it still makes the call fail.
bool ParseOptions(int argc, char** argv, Options& o, std::string& error) {
    for (int i = 1; i < argc; ++i) {
        std::string_view a = argv[i];
        // Moves the loop's own index onto the value, so the next round starts after it. The next
        // argument is taken even if it begins with a dash, which lets "--frames -5" reach the
        // range check and get its message. The pointer refers to argv itself; nothing is copied
        // until an option stores it.
        auto value = [&](const char*& out) {
            if (i + 1 >= argc) {
                error = std::string(a) + " needs a value";
                return false;
            }
            out = argv[++i];
            // "" would quietly mean the default (a save folder, no report): refuse it.
            if (!*out) {
                error = std::string(a) + " needs a value, not an empty one";
                return false;
            }
            return true;
        };
        const char* v = nullptr;
        long long n = 0;
        // Names must match in full, so "--frames=100" is an unknown option; the value has to be a
        // separate argument.
        if (a == "--headless") o.headless = true;
        else if (a == "--dev") o.dev = true;
        else if (a == "--offline") o.offline = true;
        else if (a == "--duel") o.duel = true;
        else if (a == "--autoplay") o.autoplay = true;
        else if (a == "--shopper") o.shopper = true;
        else if (a == "--help" || a == "-h") o.help = true;
        else if (a == "--frames") {
            if (!value(v)) return false;
            // 0 is a real request, distinct from the default -1: main treats any count from 0 up
            // as a fixed-length run with fixed steps.
            if (!ParseNumber(v, n) || n < 0) { error = "--frames needs a whole number >= 0"; return false; }
            o.frames = n;
        } else if (a == "--seed") {
            if (!value(v)) return false;
            if (!ParseNumber(v, n) || n < 0) { error = "--seed needs a whole number >= 0"; return false; }
            // The number was read as signed, so the largest seed is 9223372036854775807 and the
            // cast can't change it. Seed 0 counts as given, because the field is an optional.
            o.seed = static_cast<uint64_t>(n);
        } else if (a == "--data-dir") {
            if (!value(v)) return false;
            o.dataDir = v;
        } else if (a == "--content-dir") {
            if (!value(v)) return false;
            // Stored as text like the other paths; main checks that the folder exists before it is
            // used.
            o.contentDir = v;
        } else if (a == "--screenshot") {
            if (!value(v)) return false;
            o.screenshotFile = v;
        } else if (a == "--shots") {
            if (!value(v)) return false;
            o.shotsDir = v;
        } else if (a == "--levels") {
            if (!value(v)) return false;
            // The upper bound keeps the cast to int in range, as it does for --duels and --jobs. 0
            // is refused although it is the field's default, so "no limit" is had by leaving the
            // option out.
            if (!ParseNumber(v, n) || n < 1 || n > 10000000) { error = "--levels needs a whole number >= 1"; return false; }
            o.levels = static_cast<int>(n);
        } else if (a == "--duels") {
            if (!value(v)) return false;
            if (!ParseNumber(v, n) || n < 1 || n > 1000000) { error = "--duels needs a whole number >= 1"; return false; }
            o.duels = static_cast<int>(n);
        } else if (a == "--jobs") {
            if (!value(v)) return false;
            if (!ParseNumber(v, n) || n < 1 || n > 4096) { error = "--jobs needs a whole number from 1 to 4096"; return false; }
            o.jobs = static_cast<int>(n);
        } else if (a == "--player-bot") {
            if (!value(v)) return false;
            o.playerBot = v;
        } else if (a == "--enemy-bot") {
            if (!value(v)) return false;
            o.enemyBot = v;
        } else if (a == "--record") {
            if (!value(v)) return false;
            o.recordFile = v;
        } else if (a == "--replay") {
            if (!value(v)) return false;
            o.replayFile = v;
        } else if (a == "--scenario") {
            if (!value(v)) return false;
            o.scenario = v;
        } else if (a == "--clock-start") {
            if (!value(v)) return false;
            // Only the check matters here and the parsed value is dropped. main parses the same
            // text again and dereferences the result without testing it, so text that fails must
            // not get past this point.
            if (!engine::DateTime::Parse(v)) { error = "--clock-start needs a date and time like 2027-01-01T09:00:00Z"; return false; }
            o.clockStart = v;
        } else if (a == "--time-zone") {
            if (!value(v)) return false;
            // Checked here because main puts the text straight into TZ, and the C library gives no
            // error for a zone it can't use.
            if (!engine::SystemTimeZone::IsKnown(v)) {
                error = std::string("--time-zone ") + v + ": not a zone name of the zone database nor a POSIX TZ rule";
                return false;
            }
            o.timeZone = v;
        } else if (a == "--deep-link") {
            if (!value(v)) return false;
            // Outside input: short printable text only; it is matched, never used as a path or key.
            std::string_view link(v);
            bool printable = !link.empty() && link.size() <= 256;
            // Leaves codes 33 to 126. Bytes of 128 and up fail whether char is signed (negative,
            // so not above the space) or unsigned (not below 127).
            for (char c : link) printable = printable && c > ' ' && c < 127;
            if (!printable) { error = "--deep-link needs 1 to 256 printable characters without spaces"; return false; }
            o.deepLink = v;
        } else if (a == "--size") {
            if (!value(v)) return false;
            std::string_view text(v);
            size_t x = text.find('x');
            long long w = 0, h = 0;
            // "720x1280" splits at index 3 into "720" and "1280". "720x" leaves an empty half and
            // "720x1280x2" leaves "1280x2"; ParseNumber refuses both. The pieces are copied into
            // strings because a string_view has no terminating zero for strtoll to stop at.
            if (x == std::string_view::npos || !ParseNumber(std::string(text.substr(0, x)).c_str(), w) ||
                !ParseNumber(std::string(text.substr(x + 1)).c_str(), h) || w < 64 || h < 64 || w > 16384 || h > 16384) {
                error = "--size needs WIDTHxHEIGHT, each 64..16384 (e.g. 720x1280)";
                return false;
            }
            o.width = static_cast<int>(w);
            o.height = static_cast<int>(h);
        } else if (a == "--render-scale") {
            if (!value(v)) return false;
            char* end = nullptr;
            double scale = std::strtod(v, &end);
            // The range test is negated as a whole so that "nan", which strtod accepts, fails too:
            // its comparisons are false. Overflow gives infinity and fails the same test, so errno
            // isn't needed.
            if (end == v || *end != '\0' || !(scale >= 0.25 && scale <= 1.0)) {
                error = "--render-scale needs a number from 0.25 to 1 (e.g. 0.75)";
                return false;
            }
            o.renderScale = static_cast<float>(scale);
        } else if (a == "--report") {
            if (!value(v)) return false;
            o.reportFile = v;
        } else {
            // Arguments without a dash end here too: a replay file, for example, has to come after
            // --replay.
            error = "unknown option " + std::string(a);
            return false;
        }
    }
    // Tested after the loop so that the order of the two options doesn't matter. Only an explicit
    // --record counts; the recording that --dev starts by default is skipped by main during a
    // replay.
    if (!o.recordFile.empty() && !o.replayFile.empty()) {
        error = "--record and --replay can't be used together";
        return false;
    }
    // A recorded bot run needs no --autoplay: main turns the bot on from the replay's header.
    if (!o.replayFile.empty() && o.autoplay) {
        error = "--replay plays the recorded input; it can't be used with --autoplay";
        return false;
    }
    return true;
}

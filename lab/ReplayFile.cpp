/*
 * Reads replay files back and makes the pieces they are written from. Replay::Read goes line by
 * line: the first non-empty line goes to ReplayHeader::FromJson, each input event of the later
 * ones to EventFromJson, and an end line stops it. ToJson and EventToJson produce the shapes those
 * two accept, so each pair has to change together. The hashes of the content folder and the build
 * share one running hash, and the save folder is carried as a map from relative path to bytes.
 */
#include "lab/ReplayFile.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <elf.h>
#include <filesystem>
#include <fstream>
#include <link.h>
#include <unistd.h>

namespace {
// A running 64-bit hash: each byte is xored in, then multiplied, with overflow wrapping round. The
// order of the bytes counts, so callers sort their input first. Another start value or multiplier
// would make the hashes in existing replays stop matching.
struct Fnv {
    uint64_t h = 1469598103934665603ULL;
    void Bytes(const void* p, size_t n) {
        const auto* b = static_cast<const unsigned char*>(p);
        for (size_t i = 0; i < n; ++i) h = (h ^ b[i]) * 1099511628211ULL;
    }
    // The terminating zero is hashed too, so that "ab" then "c" differs from "a" then "bc".
    void Text(const std::string& s) { Bytes(s.data(), s.size() + 1); }
};

// Padded with zeros to 16 digits, plus one char for the terminator: 255 gives 00000000000000ff.
std::string Hex(uint64_t h) {
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(h));
    return text;
}

// These names go into the file, and EventFromJson compares against the same spellings. The
// fallback "?" is not one it accepts.
const char* KindName(engine::InputEvent::Kind k) {
    using K = engine::InputEvent::Kind;
    switch (k) {
        case K::MouseMove: return "MouseMove";
        case K::MouseButton: return "MouseButton";
        case K::MouseWheel: return "MouseWheel";
        case K::Touch: return "Touch";
        case K::Key: return "Key";
        case K::Text: return "Text";
        case K::FocusLost: return "FocusLost";
    }
    return "?";
}

const char* kBase64 = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// Every three bytes become four digits of 6 bits. The casts to uint8_t keep bytes above 127 from
// spreading sign bits over their neighbours where char is signed.
std::string Base64(const std::string& in) {
    std::string out;
    size_t i = 0;
    // Written as i + 2 < size because size - 2 would wrap round for inputs shorter than two bytes.
    for (; i + 2 < in.size(); i += 3) {
        uint32_t v = (uint8_t(in[i]) << 16) | (uint8_t(in[i + 1]) << 8) | uint8_t(in[i + 2]);
        for (int k = 3; k >= 0; --k) out += kBase64[(v >> (6 * k)) & 63];
    }
    // One byte left over fills two digits and two bytes fill three, with = making up the four: "M"
    // gives "TQ==".
    if (i + 1 == in.size()) {
        uint32_t v = uint8_t(in[i]) << 16;
        out += kBase64[(v >> 18) & 63], out += kBase64[(v >> 12) & 63], out += "==";
    } else if (i + 2 == in.size()) {
        uint32_t v = (uint8_t(in[i]) << 16) | (uint8_t(in[i + 1]) << 8);
        out += kBase64[(v >> 18) & 63], out += kBase64[(v >> 12) & 63], out += kBase64[(v >> 6) & 63], out += '=';
    }
    return out;
}

// Collects 6 bits per digit and emits a byte whenever 8 are there. For "TQ==" the digits 19 and 16
// make 1232; shifted right by the 4 spare bits that is 77, "M", and the spare bits are dropped.
// Decoding ends at the first =.
std::optional<std::string> FromBase64(const std::string& in) {
    std::string out;
    uint32_t v = 0;
    int bits = 0;
    for (char c : in) {
        if (c == '=') break;
        const char* at = std::strchr(kBase64, c);
        // strchr also finds the string's terminator, so a zero char needs its own test. Line
        // breaks and spaces are refused as well.
        if (!at || !c) return std::nullopt;
        v = (v << 6) | static_cast<uint32_t>(at - kBase64);
        bits += 6;
        if (bits >= 8) {
            bits -= 8;
            out += static_cast<char>((v >> bits) & 0xFF);
        }
    }
    return out;
}

/// The GNU build id note of a loaded object, if it has one.
std::string NoteBuildId(const dl_phdr_info* info) {
    for (int i = 0; i < info->dlpi_phnum; ++i) {
        const ElfW(Phdr)& ph = info->dlpi_phdr[i];
        if (ph.p_type != PT_NOTE) continue;
        // Segment addresses are relative to where the object was loaded, hence the added base.
        const char* p = reinterpret_cast<const char*>(info->dlpi_addr + ph.p_vaddr);
        const char* end = p + ph.p_memsz;
        // Notes lie one after another: a header, the name, then the description, the last two each
        // padded to a multiple of 4. A name of 5 bytes takes up 8.
        while (p + sizeof(ElfW(Nhdr)) <= end) {
            const auto* note = reinterpret_cast<const ElfW(Nhdr)*>(p);
            const char* name = p + sizeof(ElfW(Nhdr));
            const char* desc = name + ((note->n_namesz + 3) & ~3u);
            // The name's size includes its terminator, so "GNU" counts as 4. The id returned is
            // raw bytes, not hex text.
            if (note->n_type == NT_GNU_BUILD_ID && note->n_namesz == 4 && std::memcmp(name, "GNU", 4) == 0)
                return std::string(desc, note->n_descsz);
            p = desc + ((note->n_descsz + 3) & ~3u);
        }
    }
    // An empty result makes BuildId fall back on the file's path and size.
    return {};
}
} // namespace

nlohmann::json ReplayHeader::ToJson() const {
    nlohmann::json saves = nlohmann::json::object();
    // Save files can hold arbitrary bytes, while JSON strings have to be UTF-8, hence the base64.
    for (const auto& [name, bytes] : Saves) saves[name] = Base64(bytes);
    return {{"replay", kVersion}, {"seed", Seed},           {"content", Content},     {"build", Build},
            {"clock", Clock},     {"screen", {ScreenWidth, ScreenHeight}}, {"frameSeconds", FrameSeconds},
            {"dev", Dev},         {"autoplay", Autoplay}, {"shopper", Shopper}, {"offline", Offline}, {"levels", Levels},       {"saves", saves}};
}

// Fields read with at() are required, and their absence throws and ends as an error text; those
// read with value() may be missing and then take the default given here.
std::optional<ReplayHeader> ReplayHeader::FromJson(const nlohmann::json& j, std::string& error) {
    if (!j.is_object() || !j.contains("replay")) {
        error = "the first line is not a replay header";
        return std::nullopt;
    }
    // Compared before any other field, so that a file of another format is reported as such and
    // not as a missing or mistyped field.
    if (j["replay"] != kVersion) {
        error = "replay format " + j["replay"].dump() + " is not the game's (" + std::to_string(kVersion) + ")";
        return std::nullopt;
    }
    try {
        ReplayHeader h;
        h.Seed = j.at("seed").get<uint64_t>();
        h.Content = j.at("content").get<std::string>();
        h.Build = j.at("build").get<std::string>();
        h.Clock = j.at("clock").get<int64_t>();
        h.ScreenWidth = j.at("screen").at(0).get<int>();
        h.ScreenHeight = j.at("screen").at(1).get<int>();
        h.FrameSeconds = j.at("frameSeconds").get<double>();
        h.Dev = j.value("dev", false);
        h.Levels = j.value("levels", 0);
        h.Autoplay = j.value("autoplay", false);
        h.Offline = j.value("offline", false);
        h.Shopper = j.value("shopper", false);
        if (j.contains("saves"))
            for (const auto& [name, text] : j["saves"].items()) {
                auto bytes = FromBase64(text.get<std::string>());
                // A name must stay inside the replay's save folder.
                std::filesystem::path path(name);
                // Absolute paths, empty names and any ".." part are refused, even where the path
                // would come back inside: "a/b.sav" passes, "../b.sav" and "a/../b.sav" do not.
                // One bad entry rejects the whole header.
                bool inside = !path.is_absolute() && !name.empty();
                for (const auto& part : path) inside = inside && part != "..";
                if (!bytes || !inside) {
                    error = "the saved file \"" + name + "\" of the header can't be read back";
                    return std::nullopt;
                }
                h.Saves[name] = *bytes;
            }
        return h;
    } catch (const nlohmann::json::exception& e) {
        error = std::string("the header: ") + e.what();
        return std::nullopt;
    }
}

std::optional<Replay> Replay::Read(const std::string& file, std::string& error) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        error = "can't open " + file;
        return std::nullopt;
    }
    Replay replay;
    std::string line;
    // Counts empty lines too, so that the number in an error matches the file.
    long long number = 0;
    bool header = false;
    while (std::getline(in, line)) {
        ++number;
        if (line.empty()) continue;
        nlohmann::json j = nlohmann::json::parse(line, nullptr, false);
        std::string where = file + ":" + std::to_string(number) + ": ";
        if (j.is_discarded() || !j.is_object()) {
            // A run killed mid-write leaves half a last line; anything else is damage.
            if (in.peek() == EOF) break;
            error = where + "not a JSON object";
            return std::nullopt;
        }
        if (!header) {
            auto h = ReplayHeader::FromJson(j, error);
            if (!h) {
                error = where + error;
                return std::nullopt;
            }
            replay.Header = *h;
            header = true;
            continue;
        }
        try {
            // Nothing after the end line is read. Its frame number may lie beyond the last frame
            // line, since a frame without a line of its own is allowed.
            if (j.contains("end")) {
                replay.LastFrame = j["end"].get<long long>();
                replay.Ended = true;
                if (j.contains("hash")) replay.EndHash = j["hash"].get<std::string>();
                break;
            }
            // A key the line lacks leaves its optional empty, which tells "not given in this
            // frame" apart from a real value.
            ReplayFrame f;
            f.Frame = j.at("f").get<long long>();
            if (j.contains("dt")) f.Dt = j["dt"].get<double>();
            if (j.contains("screen")) f.Screen = std::make_pair(j["screen"].at(0).get<int>(), j["screen"].at(1).get<int>());
            if (j.contains("hash")) f.Hash = j["hash"].get<std::string>();
            if (j.contains("e"))
                for (const nlohmann::json& e : j["e"]) {
                    auto event = ReplayChecks::EventFromJson(e);
                    if (!event) {
                        error = where + "an input event it can't read: " + e.dump();
                        return std::nullopt;
                    }
                    f.Events.push_back(*event);
                }
            // Frame numbers must rise strictly but may skip: after frame 5, frame 9 is fine while
            // 5 or 3 is an error. LastFrame starts at 0, so the first frame is at least 1.
            if (f.Frame <= replay.LastFrame) {
                error = where + "frame " + std::to_string(f.Frame) + " comes after frame " + std::to_string(replay.LastFrame);
                return std::nullopt;
            }
            replay.LastFrame = f.Frame;
            replay.Frames[f.Frame] = std::move(f);
        } catch (const nlohmann::json::exception& e) {
            error = where + e.what();
            return std::nullopt;
        }
    }
    if (!header) {
        error = file + ": empty, no replay header";
        return std::nullopt;
    }
    return replay;
}

namespace ReplayChecks {

// Each file adds its relative path and then its bytes, so a rename changes the hash while moving
// the whole folder does not.
std::string ContentHash(const std::string& folder) {
    namespace fs = std::filesystem;
    std::vector<std::string> files;
    std::error_code ec;
    for (fs::recursive_directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec))
        if (it->is_regular_file(ec)) files.push_back(fs::relative(it->path(), folder, ec).generic_string());
    // Directory iteration has no defined order; unsorted, the same files could hash differently on
    // another machine.
    std::sort(files.begin(), files.end());
    Fnv f;
    std::vector<char> buffer(1 << 16);
    for (const std::string& name : files) {
        f.Text(name);
        std::ifstream in(fs::path(folder) / name, std::ios::binary);
        // The last read comes up short and ends the loop, but gcount still tells how much it got:
        // 70000 bytes are hashed as 65536 and then 4464.
        while (in) {
            in.read(buffer.data(), static_cast<std::streamsize>(buffer.size()));
            f.Bytes(buffer.data(), static_cast<size_t>(in.gcount()));
        }
    }
    return Hex(f.h);
}

std::map<std::string, std::string> SnapshotSaves(const std::string& folder) {
    namespace fs = std::filesystem;
    std::map<std::string, std::string> saves;
    std::error_code ec;
    for (fs::recursive_directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        std::string name = fs::relative(it->path(), folder, ec).generic_string();
        // The first part of the path, or all of it when there is no slash. Only folders directly
        // under the save folder are left out; a "Replays" deeper down is kept.
        std::string top = name.substr(0, name.find('/'));
        if (it->is_directory(ec) && (top == "Replays" || top == "Screenshots" || top == "analytics")) {
            // Keeps the iterator from descending, so nothing below the folder is visited.
            it.disable_recursion_pending();
            continue;
        }
        if (!it->is_regular_file(ec)) continue;
        std::ifstream in(it->path(), std::ios::binary);
        saves[name] = std::string(std::istreambuf_iterator<char>(in), {});
    }
    return saves;
}

// Overwrites files of the same name and leaves others alone. It stops at the first failure, with
// the files written until then still in place.
bool RestoreSaves(const std::string& folder, const std::map<std::string, std::string>& saves) {
    namespace fs = std::filesystem;
    for (const auto& [name, bytes] : saves) {
        fs::path path = fs::path(folder) / name;
        std::error_code ec;
        // The error code is not looked at, because a missing folder shows up when the file below
        // fails to open.
        fs::create_directories(path.parent_path(), ec);
        std::ofstream out(path, std::ios::binary);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        if (!out) return false;
    }
    return true;
}

// Walks the loaded objects, keeps the executable and the libraries under the build tree, and
// hashes one line for each. Where the executable's path can't be read, the root is empty and only
// the executable counts.
std::string BuildId() {
    struct Walk {
        std::string root;
        std::vector<std::string> ids;
    } walk;
    std::error_code ec;
    std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    // The build tree: the executable's folder's parent (build/app/ragdoll -> build/).
    walk.root = exe.parent_path().parent_path().string();
    dl_iterate_phdr(
        [](dl_phdr_info* info, size_t, void* data) {
            auto* w = static_cast<Walk*>(data);
            std::string path = info->dlpi_name ? info->dlpi_name : "";
            bool self = path.empty(); // the executable itself
            // Libraries from elsewhere, such as the system's, don't count. The added slash keeps a
            // root of /x/build from matching /x/build2. Returning 0 makes the walk go on; another
            // value would end it.
            if (!self && (w->root.empty() || path.rfind(w->root + "/", 0) != 0)) return 0;
            std::string id = NoteBuildId(info);
            if (id.empty()) {
                std::error_code ec;
                std::string file = self ? std::string("/proc/self/exe") : path;
                id = path + ":" + std::to_string(std::filesystem::file_size(file, ec));
            }
            // The file name without its folder goes in with the id; for the executable the name is
            // empty and the entry starts with "=".
            w->ids.push_back(std::filesystem::path(path).filename().string() + "=" + id);
            return 0;
        },
        &walk);
    // Makes the result independent of the order in which the libraries were loaded.
    std::sort(walk.ids.begin(), walk.ids.end());
    Fnv f;
    for (const std::string& id : walk.ids) f.Text(id);
    return Hex(f.h);
}

// Writes only the fields that the event's kind uses; FocusLost has none beyond its kind.
nlohmann::json EventToJson(const engine::InputEvent& e) {
    using K = engine::InputEvent::Kind;
    nlohmann::json j = {{"k", KindName(e.kind)}};
    switch (e.kind) {
        case K::MouseMove: j["p"] = {e.position.x, e.position.y}; break;
        case K::MouseButton: j["b"] = e.button, j["d"] = e.down, j["p"] = {e.position.x, e.position.y}; break;
        case K::MouseWheel: j["w"] = {e.delta.x, e.delta.y}; break;
        case K::Touch: j["id"] = e.touchId, j["ph"] = e.touchPhase, j["p"] = {e.position.x, e.position.y}; break;
        // Keys are stored by name, so the file does not depend on the numbers behind KeyCode.
        case K::Key: j["key"] = std::string(engine::KeyName(e.key)), j["d"] = e.down, j["r"] = e.repeat; break;
        case K::Text: j["t"] = e.text; break;
        case K::FocusLost: break;
    }
    return j;
}

// An unknown kind, a missing field and a value of the wrong type all end as nullopt, which Read
// turns into an error that quotes the event.
std::optional<engine::InputEvent> EventFromJson(const nlohmann::json& j) {
    using K = engine::InputEvent::Kind;
    try {
        std::string kind = j.at("k").get<std::string>();
        auto point = [&](const char* key) { return glm::vec2(j.at(key).at(0).get<float>(), j.at(key).at(1).get<float>()); };
        if (kind == "MouseMove") return engine::InputEvent::MouseMove(point("p"));
        if (kind == "MouseButton") return engine::InputEvent::MouseButton(j.at("b").get<int>(), j.at("d").get<bool>(), point("p"));
        if (kind == "MouseWheel") return engine::InputEvent::Wheel(point("w"));
        if (kind == "Touch") return engine::InputEvent::TouchEvent(j.at("id").get<int64_t>(), j.at("ph").get<int>(), point("p"));
        if (kind == "Key") {
            engine::KeyCode key = engine::KeyFromName(j.at("key").get<std::string>());
            // A name that maps to no key rejects the event instead of replaying it as an empty key
            // press.
            if (key == engine::KeyCode::None) return std::nullopt;
            return engine::InputEvent::KeyEvent(key, j.at("d").get<bool>(), j.value("r", false));
        }
        if (kind == "Text") return engine::InputEvent::TextEvent(j.at("t").get<std::string>());
        if (kind == "FocusLost") return engine::InputEvent::Focus();
        (void)K::MouseMove;
    } catch (const nlohmann::json::exception&) {
    }
    return std::nullopt;
}

} // namespace ReplayChecks

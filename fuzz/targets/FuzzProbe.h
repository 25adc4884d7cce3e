/*
 * Declares a component and an asset that carry data fields and no behaviour, each describing its
 * fields through a static Reflect. The component reaches the asset through a shared pointer and
 * holds a list of plain records, so reading one FuzzProbe can lead on into nested structures. The
 * strings given to Field repeat the member names, and a member left out of Reflect is not
 * described to the reader.
 */
#pragma once
// Types with a field of every kind the data layer reads, so that fuzzed
// templates and assets reach every field reader without the game's types.
#include "engine/data/Reflect.h"
#include "engine/data/Template.h"

#include <array>

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace fuzz {

enum class ProbeMode { Off, Slow, Fast };

// Neither component nor asset: it is reached through FuzzProbe::_records, which gives a list of
// strings inside a record inside a list.
struct ProbeRecord {
    int _count = 0;
    float _weight = 1;
    std::vector<std::string> _tags;
    static void Reflect(engine::Reflector<ProbeRecord>& r) {
        r.Field("_count", &ProbeRecord::_count).Field("_weight", &ProbeRecord::_weight).Field("_tags", &ProbeRecord::_tags);
    }
};

class FuzzProbeAsset : public engine::Asset {
    ENGINE_TYPE(FuzzProbeAsset, engine::Asset)
public:
    double _scale = 1;
    // Points to its own type, so one asset can lead to another of the same kind.
    std::shared_ptr<FuzzProbeAsset> _next;
    std::shared_ptr<engine::Template> _template;
    static void Reflect(engine::Reflector<FuzzProbeAsset>& r) {
        r.Field("_scale", &FuzzProbeAsset::_scale, {-1000.0, 1000.0})
            .Field("_next", &FuzzProbeAsset::_next)
            .Field("_template", &FuzzProbeAsset::_template);
    }
};

class FuzzProbe : public engine::Component {
    ENGINE_TYPE(FuzzProbe, engine::Component)
public:
    bool _on = false;
    int _int = 0;
    unsigned char _byte = 0;
    long long _long = 0;
    float _float = 0;
    glm::vec2 _v2{0};
    glm::vec3 _v3{0};
    glm::vec4 _v4{0};
    // glm takes w first, so this is the identity rotation and not a zero quaternion.
    glm::quat _rotation{1, 0, 0, 0};
    std::string _text;
    ProbeMode _mode = ProbeMode::Off;
    std::array<int, 3> _triple{};
    std::vector<ProbeRecord> _records;
    std::map<std::string, float> _table;
    std::optional<int> _maybe;
    engine::Transform* _target = nullptr;
    engine::SceneObject* _object = nullptr;
    FuzzProbe* _peer = nullptr;
    std::vector<FuzzProbe*> _peers;
    std::shared_ptr<FuzzProbeAsset> _asset;
    static void Reflect(engine::Reflector<FuzzProbe>& r) {
        r.Field("_on", &FuzzProbe::_on)
            .Field("_int", &FuzzProbe::_int)
            .Field("_byte", &FuzzProbe::_byte)
            .Field("_long", &FuzzProbe::_long)
            .Field("_float", &FuzzProbe::_float, {-1e6, 1e6})
            .Field("_v2", &FuzzProbe::_v2)
            .Field("_v3", &FuzzProbe::_v3, {-100.0, 100.0})
            .Field("_v4", &FuzzProbe::_v4)
            .Field("_rotation", &FuzzProbe::_rotation)
            .Field("_text", &FuzzProbe::_text)
            .Field("_mode", &FuzzProbe::_mode)
            .Field("_triple", &FuzzProbe::_triple)
            .Field("_records", &FuzzProbe::_records)
            .Field("_table", &FuzzProbe::_table)
            .Field("_maybe", &FuzzProbe::_maybe)
            .Field("_target", &FuzzProbe::_target)
            .Field("_object", &FuzzProbe::_object)
            .Field("_peer", &FuzzProbe::_peer)
            .Field("_peers", &FuzzProbe::_peers)
            .Field("_asset", &FuzzProbe::_asset);
    }
};

} // namespace fuzz

// Stands outside the namespace with the qualified enum name. The enumerators are listed by hand,
// so a mode added to ProbeMode has to be added here too.
ENGINE_ENUM(fuzz::ProbeMode, Off, Slow, Fast)

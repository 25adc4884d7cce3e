/*
 * Reads the world's settings from JSON and turns pairs of layer names into collision masks. Errors
 * are reported through a ReadContext that tracks the file and position, and a bad pair is skipped
 * while the rest still count.
 */
#include "engine/physics/PhysicsSettings.h"

#include "engine/core/Layers.h"
#include "engine/data/Resources.h"

namespace engine {

std::optional<PhysicsSettings> LoadPhysicsSettings(const std::string& fileIn) {
    std::string file = fileIn.empty() ? Resources::DataRoot() + "/PhysicsSettings.json" : fileIn;
    auto doc = Resources::ReadJsonFile(file);
    if (!doc) return std::nullopt;
    ReadContext ctx(file);
    // Taken out first, so that the reflected read does not meet a key that is no field of
    // PhysicsSettings.
    if (doc->is_object()) doc->erase("comment");
    PhysicsSettings settings;
    ReadReflected(*doc, settings, ctx); // bad fields are logged; the good ones still apply
    ReadScope scope(ctx, "ignore");
    for (size_t i = 0; i < settings.ignore.size(); ++i) {
        ReadScope item(ctx, i);
        const auto& pair = settings.ignore[i];
        if (pair.size() != 2) {
            ctx.Error("expected a pair of layer names");
            continue;
        }
        int layers[2];
        bool ok = true;
        for (size_t k = 0; k < 2; ++k) {
            layers[k] = Layers::NameToLayer(pair[k]);
            if (layers[k] < 0) {
                ReadScope name(ctx, k);
                ctx.Error("unknown layer \"" + pair[k] + "\"");
                ok = false;
            }
        }
        if (!ok) continue;
        // Both directions are cleared to keep the masks symmetric: for layers 8 and 4, mask 8
        // loses bit 4 and mask 4 loses bit 8.
        settings.collisionMasks[static_cast<size_t>(layers[0])] &= ~(1u << layers[1]);
        settings.collisionMasks[static_cast<size_t>(layers[1])] &= ~(1u << layers[0]);
    }
    return settings;
}

} // namespace engine

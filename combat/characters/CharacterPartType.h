#pragma once
// Body part flags. Each physical part carries one; an attack names the parts
// that strike with several or-ed together. Designers write one name
// ("HandR"), a list (["HandR", "LowArmR"]) or the number.
#include "engine/data/Reflect.h"

#include <cstdint>
#include <string>

enum class CharacterPartType : int32_t {
    None = 0,
    Root = 1,
    Body = 2,
    Head = 4,
    UpArmR = 8,
    LowArmR = 16,
    HandR = 32,
    UpArmL = 64,
    LowArmL = 128,
    HandL = 256,
    UpLegR = 512,
    LowLegR = 1024,
    FootR = 2048,
    UpLegL = 4096,
    LowLegL = 8192,
    FootL = 16384,
};

constexpr CharacterPartType operator|(CharacterPartType a, CharacterPartType b) {
    return static_cast<CharacterPartType>(static_cast<int32_t>(a) | static_cast<int32_t>(b));
}
constexpr CharacterPartType operator&(CharacterPartType a, CharacterPartType b) {
    return static_cast<CharacterPartType>(static_cast<int32_t>(a) & static_cast<int32_t>(b));
}
/// True when the two share at least one part.
constexpr bool HasAnyPart(CharacterPartType value, CharacterPartType parts) {
    return (static_cast<int32_t>(value) & static_cast<int32_t>(parts)) != 0;
}

/// "UpArmR|LowArmR" for logs and reports; "None" for no part.
std::string ToString(CharacterPartType type);

template <> struct engine::FieldCodec<CharacterPartType> {
    static bool Read(const nlohmann::json& v, CharacterPartType& out, ReadContext& ctx);
    static nlohmann::json Write(const CharacterPartType& v, WriteContext& ctx);
};

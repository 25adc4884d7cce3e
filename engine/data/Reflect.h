/*
 * Turns C++ members into JSON readers and writers. Reflector::Field wraps a member pointer in two
 * type-erased functions, and the FieldCodec picked by the member's type does the conversion,
 * calling itself for elements, nested structs and the like. Scalars, structs and assets are read
 * at once, while pointers to scene objects are cleared and filled in by a deferred fixup, so the
 * object being read must stay at its address until ReadContext::RunDeferred. The type information
 * is built once, on first use, from each type's static Reflect.
 */
#pragma once
// Serialized fields: a type lists its fields once in a static Reflect, and
// ENGINE_REGISTER makes it known to the data loader.
//
//   class Spinner : public engine::Component {
//       ENGINE_TYPE(Spinner, engine::Component)
//   public:
//       float _speed = 90;                 // degrees per second
//       engine::Transform* _pivot = nullptr;
//       std::shared_ptr<SpinSettings> _settings;
//       static void Reflect(engine::Reflector<Spinner>& r) {
//           r.Field("_speed", &Spinner::_speed).Field("_pivot", &Spinner::_pivot)
//            .Field("_settings", &Spinner::_settings);
//       }
//   };
//   ENGINE_REGISTER(Spinner)              // in Spinner.cpp
//
// Plain structs with a static Reflect (taking Reflector<T>&) are read as JSON
// objects. Enums are read by name when EnumNames<E> is specialised
// (ENGINE_ENUM), else as integers.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeInfo.h"
#include "engine/data/Asset.h"
#include "engine/data/ReadContext.h"

#include <nlohmann/json.hpp>

#include <array>
#include <cstdint>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <vector>

namespace engine {

// Declared early because the Reflectable concept below names it before its definition.
template <class T> class Reflector;

// The primary template has no definition, so listing a field of an unsupported type fails to
// compile. Enable lets a specialisation apply to a whole family of types.
template <class T, class Enable = void> struct FieldCodec; // specialised below

/// Names of an enum's values, for reading and writing enums by name.
template <class E> struct EnumNames {
    // The enum codec tests this at compile time and handles enums without names as plain integers.
    static constexpr bool defined = false;
};

namespace detail {
// These two are ordinary functions defined in Reflect.cpp, which keeps the Resources header out of
// this one.
std::shared_ptr<Asset> LoadAssetForField(const nlohmann::json& value, const TypeInfo& want, ReadContext& ctx);
nlohmann::json WriteAssetRef(const Asset* asset, WriteContext& ctx);
// Asks for a Reflect that takes exactly this type's Reflector. A class that merely inherits
// Reflect from its base doesn't match, so the base's fields are not listed a second time under the
// derived type.
template <class T> concept Reflectable = requires(Reflector<T>& r) { T::Reflect(r); };
template <class T> concept IsObject = std::is_base_of_v<Object, T>;
} // namespace detail

// ---------------------------------------------------------------- scalars

template <> struct FieldCodec<bool> {
    // Strict on purpose of type: 0 and 1 are numbers in JSON and are refused here.
    static bool Read(const nlohmann::json& v, bool& out, ReadContext& ctx) {
        if (!v.is_boolean()) { ctx.Error("expected true or false"); return false; }
        out = v.get<bool>();
        return true;
    }
    static nlohmann::json Write(const bool& v, WriteContext&) { return v; }
};

// Covers the integer types except bool, which has its own codec above and would otherwise match
// both.
template <class T>
struct FieldCodec<T, std::enable_if_t<std::is_integral_v<T> && !std::is_same_v<T, bool>>> {
    static bool Read(const nlohmann::json& v, T& out, ReadContext& ctx) {
        if (v.is_number_integer() || v.is_number_unsigned()) {
            long long x = v.is_number_unsigned() ? static_cast<long long>(v.get<unsigned long long>()) : v.get<long long>();
            // The lower bound is compared as signed and the upper one as unsigned. The x > 0 test
            // keeps negative values out of the unsigned comparison, where -5 would become huge and
            // be refused for an int. For an 8-bit unsigned field, 300 fails the upper bound and -1
            // the lower.
            if (x < static_cast<long long>(std::numeric_limits<T>::min()) ||
                (x > 0 && static_cast<unsigned long long>(x) > static_cast<unsigned long long>(std::numeric_limits<T>::max()))) {
                ctx.Error("integer out of range");
                return false;
            }
            out = static_cast<T>(x);
            return true;
        }
        if (v.is_number_float()) {
            double d = v.get<double>();
            if (d == static_cast<double>(static_cast<long long>(d))) { out = static_cast<T>(d); return true; }
        }
        ctx.Error("expected an integer");
        return false;
    }
    static nlohmann::json Write(const T& v, WriteContext&) { return v; }
};

template <class T> struct FieldCodec<T, std::enable_if_t<std::is_floating_point_v<T>>> {
    static bool Read(const nlohmann::json& v, T& out, ReadContext& ctx) {
        // Whole numbers pass as well, so 90 and 90.0 both fill a float.
        if (!v.is_number()) { ctx.Error("expected a number"); return false; }
        out = v.get<T>();
        return true;
    }
    static nlohmann::json Write(const T& v, WriteContext&) { return v; }
};

template <> struct FieldCodec<std::string> {
    static bool Read(const nlohmann::json& v, std::string& out, ReadContext& ctx) {
        if (!v.is_string()) { ctx.Error("expected a string"); return false; }
        out = v.get<std::string>();
        return true;
    }
    static nlohmann::json Write(const std::string& v, WriteContext&) { return v; }
};

// Accepts a name when the enum has names, and an integer in either case. Without names a string
// ends up in the integer codec and gets its error.
template <class E> struct FieldCodec<E, std::enable_if_t<std::is_enum_v<E>>> {
    using U = std::underlying_type_t<E>;
    static bool Read(const nlohmann::json& v, E& out, ReadContext& ctx) {
        if constexpr (EnumNames<E>::defined) {
            if (v.is_string()) {
                for (const auto& [name, value] : EnumNames<E>::Values())
                    if (v.get<std::string>() == name) { out = static_cast<E>(value); return true; }
                std::string names;
                // Lists the accepted names in the message, so a misspelt value can be corrected
                // from the log alone.
                for (const auto& [name, value] : EnumNames<E>::Values()) names += (names.empty() ? "" : ", ") + std::string(name);
                ctx.Error("unknown value \"" + v.get<std::string>() + "\" (expected one of " + names + ")");
                return false;
            }
        }
        U raw{};
        // Reading through the underlying type applies its range check before the cast to the enum.
        if (!FieldCodec<U>::Read(v, raw, ctx)) return false;
        out = static_cast<E>(raw);
        return true;
    }
    static nlohmann::json Write(const E& v, WriteContext& ctx) {
        if constexpr (EnumNames<E>::defined) {
            // The first name with an equal value wins, so of two names sharing a value the earlier
            // one is written. A value without a name is written as a number, which Read accepts
            // too.
            for (const auto& [name, value] : EnumNames<E>::Values())
                if (static_cast<long long>(value) == static_cast<long long>(v)) return name;
        }
        return static_cast<U>(v);
    }
};

// ---------------------------------------------------------------- glm

namespace detail {
// Fills N consecutive floats, relying on the components of a glm vector lying next to each other.
// An array needs exactly N numbers, while an object may give just some keys: reading {"y": 2} into
// (1, 1, 1) gives (1, 2, 1). After an error, components read before it have already been stored.
template <int N> bool ReadFloats(const nlohmann::json& v, float* out, ReadContext& ctx, const char* keys) {
    if (v.is_array() && v.size() == N) {
        for (int i = 0; i < N; ++i) {
            if (!v[i].is_number()) { ctx.Error("expected " + std::to_string(N) + " numbers"); return false; }
            out[i] = v[i].get<float>();
        }
        return true;
    }
    if (v.is_object()) {
        for (int i = 0; i < N; ++i) {
            std::string k(1, keys[i]);
            if (v.contains(k)) {
                if (!v[k].is_number()) { ctx.Error("expected a number at \"" + k + "\""); return false; }
                out[i] = v[k].get<float>();
            }
        }
        return true;
    }
    ctx.Error("expected an array of " + std::to_string(N) + " numbers");
    return false;
}
} // namespace detail

// The vector codecs pass the address of the first component and the key letters in the same order
// as the components.
template <> struct FieldCodec<glm::vec2> {
    static bool Read(const nlohmann::json& v, glm::vec2& o, ReadContext& c) { return detail::ReadFloats<2>(v, &o.x, c, "xy"); }
    static nlohmann::json Write(const glm::vec2& v, WriteContext&) { return {v.x, v.y}; }
};
template <> struct FieldCodec<glm::vec3> {
    static bool Read(const nlohmann::json& v, glm::vec3& o, ReadContext& c) { return detail::ReadFloats<3>(v, &o.x, c, "xyz"); }
    static nlohmann::json Write(const glm::vec3& v, WriteContext&) { return {v.x, v.y, v.z}; }
};
template <> struct FieldCodec<glm::vec4> {
    static bool Read(const nlohmann::json& v, glm::vec4& o, ReadContext& c) { return detail::ReadFloats<4>(v, &o.x, c, "xyzw"); }
    static nlohmann::json Write(const glm::vec4& v, WriteContext&) { return {v.x, v.y, v.z, v.w}; }
};
/// Quaternions are written as Euler degrees [x, y, z]; {"x","y","z","w"} is read too.
template <> struct FieldCodec<glm::quat> {
    static bool Read(const nlohmann::json& v, glm::quat& o, ReadContext& c) {
        // The "w" key tells a quaternion from Euler angles, as both may be objects with x, y and
        // z.
        if (v.is_object() && v.contains("w")) {
            // Starts from the identity, so omitted components are 0. With {"y": 1, "w": 1} the
            // array is (0, 1, 0, 1), which normalises to about (0, 0.707, 0, 0.707), a quarter
            // turn about y.
            float q[4] = {0, 0, 0, 1};
            if (!detail::ReadFloats<4>(v, q, c, "xyzw")) return false;
            // The glm constructor takes w first, while the array holds it last. Normalising lets
            // the file give a quaternion of another length.
            o = glm::normalize(glm::quat(q[3], q[0], q[1], q[2]));
            return true;
        }
        // Angles start at zero instead of the current rotation, so {"y": 90} means no turn about x
        // and z.
        glm::vec3 e(0);
        if (!detail::ReadFloats<3>(v, &e.x, c, "xyz")) return false;
        o = EulerToQuat(e);
        return true;
    }
    // Written as a three-number array, the form that Read passes on to EulerToQuat.
    static nlohmann::json Write(const glm::quat& q, WriteContext&) {
        glm::vec3 e = QuatToEuler(q);
        return {e.x, e.y, e.z};
    }
};

// ---------------------------------------------------------------- containers

template <class T> struct FieldCodec<std::vector<T>> {
    static bool Read(const nlohmann::json& v, std::vector<T>& out, ReadContext& ctx) {
        if (!v.is_array()) { ctx.Error("expected an array"); return false; }
        // Clearing before the resize gives fresh elements. Without it, a struct element that omits
        // some fields would keep values from the old list.
        out.clear();
        out.resize(v.size()); // elements stay put: references fill them in later
        bool ok = true;
        for (size_t i = 0; i < v.size(); ++i) {
            ReadScope scope(ctx, i);
            // A bad element is reported under its index and the loop goes on; the list keeps its
            // full size, so later elements don't shift.
            ok = FieldCodec<T>::Read(v[i], out[i], ctx) && ok;
        }
        return ok;
    }
    static nlohmann::json Write(const std::vector<T>& v, WriteContext& ctx) {
        nlohmann::json a = nlohmann::json::array();
        for (const T& x : v) a.push_back(FieldCodec<T>::Write(x, ctx));
        return a;
    }
};

// The length must match N exactly. Elements are read over their present values, so a struct
// element keeps what its JSON leaves out.
template <class T, size_t N> struct FieldCodec<std::array<T, N>> {
    static bool Read(const nlohmann::json& v, std::array<T, N>& out, ReadContext& ctx) {
        if (!v.is_array() || v.size() != N) { ctx.Error("expected an array of " + std::to_string(N)); return false; }
        bool ok = true;
        for (size_t i = 0; i < N; ++i) {
            ReadScope scope(ctx, i);
            ok = FieldCodec<T>::Read(v[i], out[i], ctx) && ok;
        }
        return ok;
    }
    static nlohmann::json Write(const std::array<T, N>& v, WriteContext& ctx) {
        nlohmann::json a = nlohmann::json::array();
        for (const T& x : v) a.push_back(FieldCodec<T>::Write(x, ctx));
        return a;
    }
};

template <class T> struct FieldCodec<std::map<std::string, T>> {
    static bool Read(const nlohmann::json& v, std::map<std::string, T>& out, ReadContext& ctx) {
        if (!v.is_object()) { ctx.Error("expected an object"); return false; }
        out.clear();
        bool ok = true;
        for (auto it = v.begin(); it != v.end(); ++it) {
            ReadScope scope(ctx, it.key());
            // The subscript creates the entry before it is read, so a key whose value fails still
            // exists in the map. Nodes of a std::map don't move when more keys are added, so
            // references waiting to be resolved keep valid addresses.
            ok = FieldCodec<T>::Read(it.value(), out[it.key()], ctx) && ok;
        }
        return ok;
    }
    static nlohmann::json Write(const std::map<std::string, T>& v, WriteContext& ctx) {
        nlohmann::json o = nlohmann::json::object();
        for (const auto& [k, x] : v) o[k] = FieldCodec<T>::Write(x, ctx);
        return o;
    }
};

template <class T> struct FieldCodec<std::optional<T>> {
    static bool Read(const nlohmann::json& v, std::optional<T>& out, ReadContext& ctx) {
        // Null empties the optional, whereas a value that fails to read leaves the earlier content
        // in place.
        if (v.is_null()) { out.reset(); return true; }
        T value{};
        if (!FieldCodec<T>::Read(v, value, ctx)) return false;
        out = std::move(value);
        return true;
    }
    // An empty optional becomes null, which Read turns back into an empty one.
    static nlohmann::json Write(const std::optional<T>& v, WriteContext& ctx) {
        return v ? FieldCodec<T>::Write(*v, ctx) : nlohmann::json();
    }
};

// ---------------------------------------------------------------- references

/// A reference to a scene object or component: {"ref": "Path/From/Root"}
/// (the template root itself is "" or "."), or null. The field's type picks
/// the component on the object found.
template <class T> struct FieldCodec<T*, std::enable_if_t<std::is_base_of_v<Object, T> && !std::is_base_of_v<Asset, T>>> {
    static bool Read(const nlohmann::json& v, T*& out, ReadContext& ctx) {
        // Cleared at once, so the pointer is null until the fixup runs and stays null if nothing
        // is found.
        out = nullptr;
        if (v.is_null()) return true;
        if (!v.is_object() || !(v.contains("ref") || v.contains("instance"))) {
            ctx.Error("expected a reference {\"ref\": \"path\"} or null");
            return false;
        }
        // The path is saved now because the scopes that built it have been popped by the time the
        // fixup runs.
        std::string where = ctx.Path();
        T** slot = &out;
        ReadContext* context = &ctx;
        // The target may not exist yet, so the lookup waits for RunDeferred. The JSON value is
        // copied into the closure, but the slot and the context are held by address, so both must
        // still be in place when it runs.
        ctx.Defer([slot, v, where, context] {
            SceneObject* o = context->ResolveObject(v);
            if (!o) {
                context->Error(where + ": nothing found at " + v.dump());
                return;
            }
            // A file names an object, and the field's type decides what is taken from it: the
            // object itself, its transform or a component of type T.
            if constexpr (std::is_same_v<T, SceneObject>) *slot = o;
            else if constexpr (std::is_same_v<T, Transform>) *slot = o->GetTransform();
            else {
                *slot = o->GetComponent<T>();
                if (!*slot) context->Error(where + ": object '" + o->GetName() + "' has no " + ClassName<T>());
            }
        });
        // True says only that the reference is well formed. A missing object or component is
        // logged later by the fixup and can't change this result.
        return true;
    }
    static nlohmann::json Write(T* const& v, WriteContext& ctx) {
        // A destroyed target is written as null, just like an unset pointer.
        if (!v || v->IsDestroyed()) return nullptr;
        const Transform* t = nullptr;
        if constexpr (std::is_same_v<T, SceneObject>) t = v->GetTransform();
        else t = v->GetTransform();
        std::string path;
        // A target inside the written tree becomes a relative path, so a copy made from the JSON
        // refers to its own objects. One outside becomes an id and still refers to the same live
        // object.
        if (ctx.PathTo(t, path)) return {{"ref", path}};
        // The id is that of the scene object, even for a component field, because the reader looks
        // the component up again by the field's type.
        return {{"instance", t->GetSceneObject()->GetInstanceID()}};
    }
};

/// A settings asset: its resource path ("Settings/Texts"), {"guid": "..."},
/// an inline {"type": ..., "fields": {...}}, or null.
template <class T> struct FieldCodec<std::shared_ptr<T>, std::enable_if_t<std::is_base_of_v<Asset, T>>> {
    static bool Read(const nlohmann::json& v, std::shared_ptr<T>& out, ReadContext& ctx) {
        // Dropped first, so a failed load leaves the field empty instead of holding the old asset.
        out.reset();
        if (v.is_null()) return true;
        // Assets are loaded right here and not deferred, so this may read further files before it
        // returns.
        auto asset = detail::LoadAssetForField(v, T::StaticType(), ctx);
        if (!asset) return false;
        // The loader returns a plain Asset pointer; the cast shares ownership with it and gives
        // null for another type.
        out = std::dynamic_pointer_cast<T>(asset);
        if (!out) { ctx.Error("asset is not a " + T::StaticType().name); return false; }
        return true;
    }
    static nlohmann::json Write(const std::shared_ptr<T>& v, WriteContext& ctx) { return detail::WriteAssetRef(v.get(), ctx); }
};

// ---------------------------------------------------------------- reflected structs

template <class T> bool ReadReflected(const nlohmann::json& v, T& out, ReadContext& ctx);
// Declared ahead because the codec below calls them, while their definitions need Reflector and
// StructType.
template <class T> nlohmann::json WriteReflected(const T& v, WriteContext& ctx);

// Handles structs stored by value, which may nest. Types derived from Object are excluded, since
// fields refer to those by pointer.
template <class T> struct FieldCodec<T, std::enable_if_t<detail::Reflectable<T> && !std::is_base_of_v<Object, T>>> {
    static bool Read(const nlohmann::json& v, T& out, ReadContext& ctx) { return ReadReflected(v, out, ctx); }
    static nlohmann::json Write(const T& v, WriteContext& ctx) { return WriteReflected(v, ctx); }
};

// ---------------------------------------------------------------- Reflector

template <class T> class Reflector {
public:
    // Keeps a reference to the type information being built, so it is meant to live only for the
    // call to Reflect.
    explicit Reflector(TypeInfo& info) : _info(info) {}

    // Owner is deduced apart from T because a pointer to an inherited member has the base's type:
    // &Derived::x is an F Base::* when x is declared in Base. This lets a class list members of a
    // base that has no Reflect.
    template <class F, class Owner>
    Reflector& Field(std::string name, F Owner::*member) {
        static_assert(std::is_base_of_v<Owner, T>, "field of another class");
        FieldInfo f;
        f.name = std::move(name);
        // The member pointer is captured by value and the object arrives untyped. The static_cast
        // is valid only if the address was made from a T*, which is why ReadFieldsImpl casts to
        // the listing class first.
        f.read = [member](void* object, const nlohmann::json& v, ReadContext& ctx) {
            return FieldCodec<F>::Read(v, static_cast<T*>(object)->*member, ctx);
        };
        f.write = [member](const void* object, WriteContext& ctx) {
            return FieldCodec<F>::Write(static_cast<const T*>(object)->*member, ctx);
        };
        _info.fields.push_back(std::move(f));
        // Returning itself allows the chained calls in a Reflect function.
        return *this;
    }

private:
    TypeInfo& _info;
};

/// Reads {"field": value, ...} into `object` of registered `type`; unknown
/// fields are errors (a misspelt field should not pass silently).
bool ReadFields(Object* object, const TypeInfo& type, const nlohmann::json& fields, ReadContext& ctx);
// Includes the fields of base types, whereas the Raw pair handles just the given type.
nlohmann::json WriteFields(const Object* object, const TypeInfo& type, WriteContext& ctx);
// The pointer must be the address of the very struct that the type describes, as nothing here can
// check it.
bool ReadFieldsRaw(void* object, const TypeInfo& type, const nlohmann::json& fields, ReadContext& ctx);
nlohmann::json WriteFieldsRaw(const void* object, const TypeInfo& type, WriteContext& ctx);

// Built once per struct, on first use, with no base, cast or create set. Reflect only stores
// member pointers, so a struct that holds a vector of its own type doesn't enter this
// initialisation again.
template <class T> const TypeInfo& StructType() {
    static const TypeInfo info = [] {
        TypeInfo t;
        t.name = ClassName<T>();
        Reflector<T> r(t);
        T::Reflect(r);
        return t;
    }();
    return info;
}

// Fields missing from the JSON keep the values already in the struct, so its member initialisers
// act as defaults.
template <class T> bool ReadReflected(const nlohmann::json& v, T& out, ReadContext& ctx) {
    return ReadFieldsRaw(&out, StructType<T>(), v, ctx);
}
template <class T> nlohmann::json WriteReflected(const T& v, WriteContext& ctx) {
    return WriteFieldsRaw(&v, StructType<T>(), ctx);
}

// Builds the description of an Object type, used once by the static in ENGINE_REGISTER. Only the
// type's own fields are listed; inherited ones are found through the base pointer.
template <class T> TypeInfo BuildType() {
    TypeInfo t;
    t.name = ClassName<T>();
    // Asking the base for its type builds that one first, up the whole chain, so registration
    // order between source files doesn't matter.
    const TypeInfo* base = &T::Super::StaticType();
    t.base = base;
    // For an abstract class, or one without a default constructor, create stays unset, and
    // BuildAsset tests for that before making an object.
    if constexpr (std::is_default_constructible_v<T> && !std::is_abstract_v<T>)
        t.create = [] { return std::unique_ptr<Object>(new T()); };
    // The conversion to void* happens after the dynamic_cast, so the result is the address of the
    // T part, or null if the object is not a T.
    t.cast = [](Object* o) -> void* { return dynamic_cast<T*>(o); };
    if constexpr (detail::Reflectable<T>) {
        Reflector<T> r(t);
        T::Reflect(r);
    }
    return t;
}

// A static instance of this registers the type before main runs. The registry gets the address of
// a function-local static, which stays valid for the rest of the run.
template <class T> struct TypeRegistrar {
    TypeRegistrar() { TypeRegistry::Add(&T::StaticType()); }
};

} // namespace engine

// Two steps are needed because ## doesn't expand its operands: the outer macro first turns
// __LINE__ into a number, giving a name such as engine_registrar_12.
#define ENGINE_CONCAT_INNER(a, b) a##b
#define ENGINE_CONCAT(a, b) ENGINE_CONCAT_INNER(a, b)

/// Defines Type::StaticType() and registers the type by its simple class name.
#define ENGINE_REGISTER(Type)                                                     \
    const ::engine::TypeInfo& Type::StaticType() {                                \
        static const ::engine::TypeInfo info = ::engine::BuildType<Type>();       \
        return info;                                                              \
    }                                                                             \
    static ::engine::TypeRegistrar<Type> ENGINE_CONCAT(engine_registrar_, __LINE__);

/// Registers an enum's value names: ENGINE_ENUM(GameState, None, Menu, Game)
/// gives None = 0, Menu = 1, ... Use at global scope with the qualified name.
#define ENGINE_ENUM(E, ...)                                                                 \
    template <> struct engine::EnumNames<E> {                                               \
        static constexpr bool defined = true;                                               \
        static const std::vector<std::pair<std::string, long long>>& Values() {            \
            static const auto values = ::engine::detail::SequentialNames(#__VA_ARGS__);     \
            return values;                                                                  \
        }                                                                                   \
    };

namespace engine::detail {
// Receives the enumerator list as text, exactly as written in ENGINE_ENUM. Each enum parses it
// once, because Values() keeps the result in a static.
std::vector<std::pair<std::string, long long>> SequentialNames(const char* commaSeparated);
}

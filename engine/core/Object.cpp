#include "engine/core/Object.h"

#include <cxxabi.h>

#include <atomic>
#include <cstdlib>
#include <memory>
#include <unordered_map>

namespace engine {
namespace {
std::atomic<int> g_lastId{0};
// Never destroyed: objects held by other statics (cached assets) unregister
// during exit, in whatever order the statics go.
std::unordered_map<int, Object*>& Alive() {
    static auto* alive = new std::unordered_map<int, Object*>();
    return *alive;
}
} // namespace

Object::Object() : _instanceId(++g_lastId) { Alive()[_instanceId] = this; }

Object::~Object() { Alive().erase(_instanceId); }

Object* Object::FindByInstanceID(int id) {
    auto it = Alive().find(id);
    if (it == Alive().end() || it->second->_destroyed) return nullptr;
    return it->second;
}

std::string DemangledSimpleName(const char* mangled) {
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> text(abi::__cxa_demangle(mangled, nullptr, nullptr, &status), std::free);
    std::string name = status == 0 && text ? text.get() : mangled;
    // Drop template arguments, then namespaces: "CustomUpdate::Timer" -> "Timer".
    int depth = 0;
    std::string outer;
    for (char ch : name) {
        if (ch == '<') ++depth;
        if (depth == 0) outer += ch;
        if (ch == '>') --depth;
    }
    auto pos = outer.rfind("::");
    return pos == std::string::npos ? outer : outer.substr(pos + 2);
}

} // namespace engine

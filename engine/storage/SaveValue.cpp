/*
 * Turns a value's kind into its short tag; since the tags are written to disk, changing one
 * changes the file format.
 */
#include "engine/storage/SaveValue.h"

namespace engine {

const char* SaveValueKindName(SaveValueKind kind) {
    switch (kind) {
    case SaveValueKind::Int: return "int";
    case SaveValueKind::Bool: return "bool";
    case SaveValueKind::Float: return "float";
    case SaveValueKind::String: return "string";
    case SaveValueKind::DateTime: return "date";
    case SaveValueKind::StringList: return "strings";
    case SaveValueKind::Json: return "json";
    }
    // Reached for a number outside the enum, as KindOf gives for a valueless variant.
    return "unknown";
}

} // namespace engine

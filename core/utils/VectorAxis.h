#pragma once
// A set of vector axes, combined with |: VectorAxis::X | VectorAxis::Z.
enum class VectorAxis : int { X = 1, Y = 2, Z = 4, All = -1 };

constexpr VectorAxis operator|(VectorAxis a, VectorAxis b) {
    return static_cast<VectorAxis>(static_cast<int>(a) | static_cast<int>(b));
}
constexpr VectorAxis operator&(VectorAxis a, VectorAxis b) {
    return static_cast<VectorAxis>(static_cast<int>(a) & static_cast<int>(b));
}
/// True when every axis of `flags` is in `axes`.
constexpr bool HasAxis(VectorAxis axes, VectorAxis flags) { return (axes & flags) == flags; }

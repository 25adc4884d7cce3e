#pragma once
// Card type keys of idle income. Only "Moneys" pays; the others are levelled
// and shown the same way.
struct IdleTypes {
    static constexpr const char* IdleMoneys = "Moneys";
    static constexpr const char* Force = "Force";
    static constexpr const char* Speed = "Speed";
};

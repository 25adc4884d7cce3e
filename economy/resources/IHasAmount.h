#pragma once
#include <cstdint>

/// A reward that shows an amount (coins of a currency reward).
class IHasAmount {
public:
    virtual ~IHasAmount() = default;
    virtual int32_t Amount() const = 0;
};

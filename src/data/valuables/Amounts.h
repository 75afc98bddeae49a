#pragma once

#include "data/Prelude.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace Vasker::Data
{
constexpr int LargestAmount = std::numeric_limits<int>::max();

/// The nearest number that a player can own. Work a sum out in 64 bits, then bring it back with this.
constexpr int ClampAmount(std::int64_t amount)
{
    return static_cast<int>(std::clamp<std::int64_t>(amount, 0, LargestAmount));
}

class AValuableAmount
{
public:
    virtual ~AValuableAmount() = default;

    int Value() const { return _value; }

protected:
    explicit AValuableAmount(int value) : _value{value} {}

private:
    int _value;
};
}

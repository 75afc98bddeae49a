#pragma once

#include "data/Prelude.h"

#include <string>
#include <string_view>

namespace Vasker::Engine
{
class Random;
}

namespace Vasker::Data
{
class Guid
{
public:
    /// All zeros.
    Guid() = default;

    /// Throws for anything but hexadecimal digits grouped 8-4-4-4-12, in either case.
    static Guid Parse(std::string_view text);
    static Guid NewGuid(Random& random);

    /// In lower case.
    const std::string& ToString() const { return _text; }

    bool operator==(const Guid&) const = default;

private:
    std::string _text = "00000000-0000-0000-0000-000000000000";
};
}

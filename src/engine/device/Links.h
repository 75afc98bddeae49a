#pragma once

#include <string>

namespace Vasker::Engine
{
class ILinks
{
public:
    virtual ~ILinks() = default;

    /// Hands a web, mail or store link to whichever application the player has for it.
    virtual void Open(const std::string& url) = 0;
};
}

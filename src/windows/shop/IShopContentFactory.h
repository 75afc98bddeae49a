#pragma once

#include "engine/scene/Node.h"
#include "windows/Prelude.h"

namespace Vasker::Windows
{
class IShopContentFactory
{
public:
    virtual ~IShopContentFactory() = default;

    /// Builds the Shop screen, which lives as long as `root`.
    virtual void Create(Node& root) = 0;
};
}

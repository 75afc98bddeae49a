#pragma once

#include "data/Prelude.h"

#include <functional>
#include <optional>
#include <string>

namespace Vasker::Engine
{
class Catalogue;
}

namespace Vasker::Data
{
/// Gives the text of a resource by its path without extension, or nothing when there is no such resource.
using TextResources = std::function<std::optional<std::string>(const std::string& name)>;

/// The built-in ones. The catalogue must outlive every lazy table that is read through them.
TextResources TextResourcesOf(Catalogue& catalogue);
}

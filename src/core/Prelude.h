#pragma once

namespace Vasker::Engine
{
class Container;
}

/// Every header of a library includes its prelude, and so names the libraries above it without qualifiers.
namespace Vasker::Core
{
using namespace Engine;
}

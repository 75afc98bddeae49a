#pragma once

namespace Vasker::Engine
{
}

/// Every header of the shell includes this one, and so names the libraries above it without qualifiers.
namespace Vasker::Shell
{
using namespace Engine;
}

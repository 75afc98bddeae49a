#pragma once

namespace Vasker::Engine
{
class Container;
class Engine;

/// Binds the engine, the systems that a game calls and the parts of the device, so that services can ask for them.
void InstallEngine(Container& container, Engine& engine);
}

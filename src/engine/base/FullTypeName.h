#pragma once

#include <string>
#include <typeinfo>

namespace Vasker::Engine
{
/// The name of a type with its namespaces and outer classes: "Vasker::Engine::Sprite".
std::string FullTypeName(const std::type_info& type);
}

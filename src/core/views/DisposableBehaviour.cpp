/*
 * Registers the component type, whose behaviour is inline in the header.
 */
#include "core/views/DisposableBehaviour.h"

#include "engine/scene/TypeRegistry.h"

namespace Vasker::Core
{
namespace
{
const Registered<DisposableBehaviour> Registration;
}
}

/*
 * Registers EpisodeView with the type registry through one static object.
 */
#include "episode/start/EpisodeView.h"

#include "engine/scene/TypeRegistry.h"

namespace Vasker::Episode
{
namespace
{
const Registered<EpisodeView> Registration;
}
}

/*
 * An empty tag type, which gives this library's messages a logger type of their own.
 */
#pragma once

#include "assets/Prelude.h"
#include "core/logging/Logger.h"

namespace Vasker::Assets
{
class AssetsManagementCategory final : public ILoggerCategory
{
};

using AssetsLogger = Logger<AssetsManagementCategory>;
}

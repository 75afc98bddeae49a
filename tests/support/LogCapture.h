#pragma once

#include "engine/base/Log.h"

#include <utility>

namespace Vasker::Engine
{
/// Keeps the lines that are logged at one level while it exists.
class LogCapture
{
public:
    explicit LogCapture(LogLevel wanted)
        : _listening{Log::Listen([this, wanted](LogLevel level, std::string_view line) {
              if (level == wanted)
                  _lines.emplace_back(line);
          })}
    {
    }

    /// Those since the last call.
    std::vector<std::string> Take() { return std::exchange(_lines, {}); }

private:
    std::vector<std::string> _lines;
    Subscription _listening;
};
}

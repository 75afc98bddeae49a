/*
 * Appends each address passed to Open to a list, in call order and with duplicates, for Opened to
 * return.
 */
#pragma once

#include "engine/device/Links.h"

#include <vector>

namespace Vasker::Engine
{
/// Remembers the links and opens none.
class SimulatedLinks final : public ILinks
{
public:
    void Open(const std::string& url) override { _opened.push_back(url); }
    const std::vector<std::string>& Opened() const { return _opened; }

private:
    std::vector<std::string> _opened;
};
}

/*
 * Lets the game open links through SDL on the desktop.
 */
#pragma once

#include "engine/device/Links.h"

namespace Vasker::Engine
{
class SdlLinks final : public ILinks
{
public:
    void Open(const std::string& url) override;
};
}

#pragma once

#include "windows/Prelude.h"

#include <memory>

namespace Vasker::Windows
{
struct WindowAssetsModel;

/// A payload that names what an awaited opening loads beside the window's template.
class IWindowAssetsPayload
{
public:
    virtual ~IWindowAssetsPayload() = default;

    /// Null for nothing more.
    virtual std::shared_ptr<WindowAssetsModel> AssetsModel() const = 0;
};

class DefaultWindowAssetsPayload final : public IWindowAssetsPayload
{
public:
    std::shared_ptr<WindowAssetsModel> AssetsModel() const override { return nullptr; }
};
}

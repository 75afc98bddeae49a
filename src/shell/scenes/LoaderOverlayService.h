#pragma once

#include "engine/di/Container.h"
#include "shell/Prelude.h"

namespace Vasker::Engine
{
class Catalogue;
}

namespace Vasker::Shell
{
class ILoaderView
{
public:
    virtual ~ILoaderView() = default;

    virtual Node& HostObject() const = 0;
};

class LoaderView final : public Component, public ILoaderView
{
public:
    Node& HostObject() const override { return Component::HostObject(); }
};

/// The picture that covers the screen, and takes its taps, between scenes and episodes. The calls are not counted.
class ILoaderOverlayService
{
public:
    virtual ~ILoaderOverlayService() = default;

    /// A failure is logged, and the game goes on without the picture.
    virtual void Show() noexcept = 0;
    virtual void Hide() = 0;
};

class LoaderOverlayService final : public ILoaderOverlayService
{
public:
    LoaderOverlayService(Catalogue& catalogue, Container& container) : _catalogue{catalogue}, _container{container} {}

    void Show() noexcept override;
    void Hide() override;

private:
    Catalogue& _catalogue;
    Container& _container;
    Ref<ILoaderView> _view;
};
}

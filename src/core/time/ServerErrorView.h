#pragma once

#include "core/Prelude.h"
#include "engine/ui/Button.h"

namespace Vasker::Engine
{
class Catalogue;
}

namespace Vasker::Core
{
/// Says that the back end can't be reached. Its one button closes it.
class ServerErrorView final : public Component
{
public:
    /// `action`, unless it is empty, runs when the button is clicked.
    void AddListener(std::function<void()> action);

private:
    void DeclareFields(FieldList& fields) override;
    void Start() override;

    Ref<Button> _retryButton;
};

/// The view is built in and stands outside the stack of windows, so it can open before anything has been loaded.
class ServerErrorViewController
{
public:
    static constexpr std::string_view ResourcePath = "ServerErrorView";

    ServerErrorViewController(Container& container, Catalogue& catalogue) : _container{container}, _catalogue{catalogue}
    {
    }

    void OpenServersConnectionErrorWindow(std::function<void()> onRetry = {});

private:
    Container& _container;
    Catalogue& _catalogue;
};
}

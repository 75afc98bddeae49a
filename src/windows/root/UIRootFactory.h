#pragma once

#include "engine/ui/Canvas.h"
#include "windows/Prelude.h"

namespace Vasker::Engine
{
class Catalogue;
class SceneManager;
}

namespace Vasker::Windows
{
/// On the canvas that holds the windows, the tooltip and the waiting screen.
class UIRoot final : public Component
{
public:
    Ref<Node> ValuableAmountPoint;
    Ref<Vasker::Engine::Canvas> Canvas;

private:
    void DeclareFields(FieldList& fields) override;
};

/// The UI root outlives the scenes. The windows service has it made; until then both nodes are empty.
class IUIRootFactory
{
public:
    virtual ~IUIRootFactory() = default;

    virtual void CreateUIRoot() = 0;
    virtual Ref<Node> UIRoot() const = 0;
    virtual Ref<Node> ValuableAmountPoint() const = 0;
};

class UIRootFactory final : public IUIRootFactory
{
public:
    static constexpr std::string_view UIRootPrefabPath = "UIManagement/UIRoot";

    UIRootFactory(Catalogue& catalogue, SceneManager& scenes) : _catalogue{catalogue}, _scenes{scenes} {}

    void CreateUIRoot() override;
    Ref<Node> UIRoot() const override { return _root; }
    Ref<Node> ValuableAmountPoint() const override { return _valuableAmountPoint; }

private:
    Catalogue& _catalogue;
    SceneManager& _scenes;
    Ref<Node> _root;
    Ref<Node> _valuableAmountPoint;
};
}

#pragma once

#include "engine/scene/RectTransform.h"
#include "engine/ui/ILayoutElement.h"

#include <utility>

namespace Vasker::Engine
{
/// Base of the components that steer a rectangle's layout, which is done again whenever one of them comes, goes or
/// changes.
class LayoutComponent : public Component
{
protected:
    RectTransform& Rectangle() const { return *Transform().Rectangle(); }

    virtual void MarkDirty() { MarkLayoutDirty(*this); }

    /// Game code may set the same value in every frame at no cost.
    template <class T>
    void Change(T& setting, const T& value)
    {
        if (std::exchange(setting, value) != value)
            MarkDirty();
    }

private:
    void AddRequiredComponents() override { HostObject().GetOrAddComponent<RectTransform>(); }
    void OnFieldsChanged() override { MarkDirty(); }
    void OnEnable() override { MarkDirty(); }
    void OnDisable() override { MarkDirty(); }
    void OnParentChanged() override { MarkLayoutDirty(*this); }
    void OnRectChanged() override { MarkLayoutDirty(*this); }
};
}

#pragma once

#include "engine/scene/Node.h"

#include <algorithm>

namespace Vasker::Engine
{
/// Keeps views that are not needed now, switched off, for the next time. Their scene still owns them, so one may be
/// destroyed while it waits here; it is then forgotten.
template <std::derived_from<Component> T>
class ComponentPool
{
public:
    /// `create` makes a new live view when none is waiting.
    explicit ComponentPool(std::function<Ref<T>()> create) : _create{std::move(create)} {}
    ComponentPool(const ComponentPool&) = delete;
    ComponentPool& operator=(const ComponentPool&) = delete;
    ~ComponentPool() { Clear(); }

    /// The view that has waited longest, or a new one, switched on. Empty when none can be made.
    Ref<T> Rent()
    {
        std::erase_if(_waiting, [](const Ref<T>& view) { return !view; });
        const Ref<T> view = _waiting.empty() ? _create() : TakeFirst();
        if (view)
            view->HostObject().SetActive(true);
        return view;
    }

    /// Switches it off where it stands. A view that is destroyed or already waiting is ignored.
    void Return(Ref<T> view)
    {
        if (!view)
            return;
        // Switched off first: its OnDisable may rent, and must not be handed the view itself.
        view->HostObject().SetActive(false);
        if (std::find(_waiting.begin(), _waiting.end(), view) == _waiting.end())
            _waiting.push_back(std::move(view));
    }

    /// Destroys the waiting views at the end of the frame.
    void Clear()
    {
        for (const Ref<T>& view : _waiting)
        {
            if (view)
                view->HostObject().Destroy();
        }
        _waiting.clear();
    }

private:
    Ref<T> TakeFirst()
    {
        Ref<T> first = std::move(_waiting.front());
        _waiting.erase(_waiting.begin());
        return first;
    }

    std::function<Ref<T>()> _create;
    std::vector<Ref<T>> _waiting;
};
}

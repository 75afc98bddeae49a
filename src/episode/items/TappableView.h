#pragma once

#include "engine/render/BoxCollider2D.h"
#include "engine/render/SortingGroup.h"
#include "engine/scene/Node.h"
#include "episode/items/TapsHandler.h"

namespace Vasker::Episode
{
/// Base of everything in an episode that answers a tap. Its node gets a collider, a sprite renderer, a TapsHandler and
/// a sorting group where the template has none.
class TappableView : public Component
{
public:
    TappableView();
    ~TappableView() override;

    const std::string& ID() const { return _id; }
    void SetID(std::string id) { _id = std::move(id); }

    Episode::TapsHandler& TapsHandler() { return Part(_tapsHandler); }
    Vasker::Engine::SortingGroup& SortingGroup() { return Part(_sortingGroup); }
    BoxCollider2D& Collider() { return Part(_collider); }

    /// Also comes for a view that was never shown.
    Observable<> Destroyed() const { return _destroyed.AsObservable(); }

    /// The scope of what is bound to the view. It ends right after Destroyed.
    CompositeDisposable& Disposable() { return _disposable; }

protected:
    /// "ID". An override calls it too.
    void DeclareFields(FieldList& fields) override;

private:
    template <class T>
    T& Part(Ref<T>& known)
    {
        if (!known)
            known = HostObject().template GetOrAddComponent<T>();
        return *known;
    }

    void AddRequiredComponents() final;

    std::string _id;
    Ref<Episode::TapsHandler> _tapsHandler;
    Ref<Vasker::Engine::SortingGroup> _sortingGroup;
    Ref<BoxCollider2D> _collider;
    Subject<> _destroyed;
    CompositeDisposable _disposable;
};

/// Takes a tap and does nothing with it, so that the tap is no wrong one.
class Tappable final : public TappableView
{
};
}

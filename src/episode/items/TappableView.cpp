#include "episode/items/TappableView.h"

#include "engine/base/ScopeExit.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Fields.h"
#include "engine/scene/TypeRegistry.h"

namespace Vasker::Episode
{
namespace
{
const Registered<TappableView> Registration;
const Registered<Tappable> TappableRegistration;
}

TappableView::TappableView()
{
    // Not in OnDestroy, which an item that stays hidden in its producer never gets.
    Lifetime().Add(Subscription::OnDispose([this] {
        const ScopeExit unbind{[this] { _disposable.Dispose(); }};
        _destroyed.OnNext();
    }));
}

TappableView::~TappableView()
{
    // A template's view is freed without having been destroyed.
    Lifetime().Dispose();
}

void TappableView::DeclareFields(FieldList& fields)
{
    fields.Add("ID", _id);
}

void TappableView::AddRequiredComponents()
{
    HostObject().GetOrAddComponent<SpriteRenderer>();
    Collider();
    TapsHandler();
    SortingGroup();
}
}

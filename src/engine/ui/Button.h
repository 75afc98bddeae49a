#pragma once

#include "engine/reactive/Subject.h"
#include "engine/ui/Pressable.h"

namespace Vasker::Engine
{
/// A control that reports its clicks.
///
///     <Node name="Play" size="420 160">
///       <Image sprite="button_base" sliced="true"/>
///       <Button face="Face"/>
///       <Node name="Face" inset="0 12 0 0"><Image sprite="button_green" sliced="true"/></Node>
///     </Node>
class Button : public Pressable
{
public:
    Observable<> Clicked() const { return _clicked->AsObservable(); }

    /// Ends every subscription to Clicked, whoever owns it.
    void RemoveClickHandlers() { _clicked = std::make_unique<Subject<>>(); }

private:
    void OnClicked() override;

    std::unique_ptr<Subject<>> _clicked = std::make_unique<Subject<>>();
};
}

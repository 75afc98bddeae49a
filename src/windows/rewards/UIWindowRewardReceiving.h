/*
 * Splits what the presenter needs, a rewards view and a rectangle, from the window that provides
 * both.
 */
#pragma once

#include "data/views/AmountableRewardsView.h"
#include "engine/scene/RectTransform.h"
#include "windows/bases/Window.h"

namespace Vasker::Windows
{
class IUIRewardReceivingView
{
public:
    virtual ~IUIRewardReceivingView() = default;

    /// Shows one reward at a time.
    virtual Data::AmountableRewardsView& AmountableRewardsView() const = 0;

    /// Fills the screen.
    virtual Vasker::Engine::RectTransform& RectTransform() const = 0;
};

class UIWindowRewardReceiving final : public Window, public IUIRewardReceivingView
{
public:
    Data::AmountableRewardsView& AmountableRewardsView() const override { return *_rewardsView; }
    // The window's node must have a rectangle, as the result is a reference.
    Vasker::Engine::RectTransform& RectTransform() const override { return *HostObject().Rectangle(); }

private:
    void DeclareFields(FieldList& fields) override;

    // Filled through DeclareFields. This must have happened before AmountableRewardsView() is
    // called.
    Ref<Data::AmountableRewardsView> _rewardsView;
};
}

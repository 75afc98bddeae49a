/*
 * Gives the binder and the entry point access to a chapter panel's parts through an interface,
 * apart from the component that holds them. The component hands out references to the parts
 * declared in its field list.
 */
#pragma once

#include "core/views/DisposableBehaviour.h"
#include "core/views/TextView.h"
#include "lobby/Prelude.h"
#include "lobby/chapters/SeasonPlayButtonView.h"

namespace Vasker::Lobby
{
class ISeasonLobbyPanelView
{
public:
    virtual ~ISeasonLobbyPanelView() = default;

    // Must match a season's id, or the entry point leaves the panel unbound.
    virtual const std::string& SeasonId() const = 0;
    virtual SeasonPlayButtonView& ButtonView() const = 0;
    virtual ITextView& TextLevelProgress() const = 0;
    virtual RectTransform& BadgeNewJourney() const = 0;
    // The panel's own rectangle, used to scroll to it and to measure it.
    virtual RectTransform& RectTransformPanel() const = 0;
    virtual Node& SceneObject() const = 0;
    // Holds the subscriptions made when the panel is bound.
    virtual CompositeDisposable& Disposable() = 0;
};

/// A chapter's part of the map.
class SeasonLobbyPanelView final : public DisposableBehaviour, public ISeasonLobbyPanelView
{
public:
    const std::string& SeasonId() const override { return _seasonId; }
    // This getter and the next two dereference their fields, which must be filled before the call.
    SeasonPlayButtonView& ButtonView() const override { return *_buttonView; }
    ITextView& TextLevelProgress() const override { return *_textLevelProgress; }
    RectTransform& BadgeNewJourney() const override { return *_badgeNewJourney; }
    RectTransform& RectTransformPanel() const override { return *Transform().Rectangle(); }
    Node& SceneObject() const override { return HostObject(); }
    // The base is named because a plain call would come back to this override without end.
    CompositeDisposable& Disposable() override { return DisposableBehaviour::Disposable(); }

private:
    void DeclareFields(FieldList& fields) override;

    std::string _seasonId;
    Ref<SeasonPlayButtonView> _buttonView;
    Ref<TextView> _textLevelProgress;
    Ref<RectTransform> _badgeNewJourney;
};
}

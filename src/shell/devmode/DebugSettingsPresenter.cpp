/*
 * Shows the developer's panel and applies its choice when the button is pressed. The factory makes
 * the panel from its prefab and hands its view to a presenter, which writes the settings,
 * announces Applied and destroys the panel.
 */
#include "shell/devmode/DebugSettingsPresenter.h"

#include "engine/catalogue/Catalogue.h"
#include "engine/di/Container.h"
#include "engine/scene/Fields.h"
#include "engine/scene/TypeRegistry.h"

namespace Vasker::Shell
{
namespace
{
const Registered<DebugSettingsView> Registration;

/// Written for whoever looks at the preferences. The game does not read it.
constexpr std::string_view UnlockSeasonsOfferKey = "debug.games.vasker.unlock_seasons_offer";
}

void DebugSettingsView::DeclareFields(FieldList& fields)
{
    fields.Add("FreeBoostersToggle", FreeBoostersToggle).Add("ButtonApplyAndPlay", ButtonApplyAndPlay);
}

DebugSettingsPresenter::DebugSettingsPresenter(Ref<DebugSettingsView> view, IDevModeSettingsApplier& settings,
                                               IPreferences& preferences)
    : _view{std::move(view)}, _settings{settings}
{
    preferences.SetInt(UnlockSeasonsOfferKey, 1);
    _pressed = _view->ButtonApplyAndPlay->Clicked().Subscribe([this] { Apply(); });
}

void DebugSettingsPresenter::Apply()
{
    // Removed first, so that a second press cannot apply and announce again.
    _view->ButtonApplyAndPlay->RemoveClickHandlers();
    // Stored before Applied is announced, so that whoever waits for it already finds the new
    // setting. The toggle must also be read before the panel is destroyed.
    _settings.SetWithFreeBoosters(_view->FreeBoostersToggle->IsOn());
    _applied.OnNext();
    _view->HostObject().Destroy();
}

std::unique_ptr<DebugSettingsPresenter> DebugSettingsPresenterFactory::Create() const
{
    const Ref<Node> panel = _container.Instantiate(_catalogue.RequiredPrefab("DebugSettingsView"));
    // The view is passed by hand, and the container supplies the settings and the preferences.
    return _container.Create<DebugSettingsPresenter>(panel->GetComponent<DebugSettingsView>());
}
}

/*
 * Declares the panel's view, its presenter and the factory that makes both. The presenter has to
 * be kept until Applied has come, because the handler of the button captures it.
 */
#pragma once

#include "engine/device/Preferences.h"
#include "engine/ui/Button.h"
#include "engine/ui/Toggle.h"
#include "shell/devmode/DevModeModeSettingsProvider.h"

namespace Vasker::Shell
{
/// The developer's panel, which comes before the game's start.
class DebugSettingsView final : public Component
{
public:
    // These two are filled by name through DeclareFields, and the presenter uses both without
    // checking for empty ones.
    Ref<Toggle> FreeBoostersToggle;
    Ref<Button> ButtonApplyAndPlay;

private:
    void DeclareFields(FieldList& fields) override;
};

class DebugSettingsPresenter
{
public:
    DebugSettingsPresenter(Ref<DebugSettingsView> view, IDevModeSettingsApplier& settings, IPreferences& preferences);

    /// Comes once, and then the panel goes.
    Observable<> Applied() const { return _applied.AsObservable(); }

private:
    void Apply();

    Ref<DebugSettingsView> _view;
    IDevModeSettingsApplier& _settings;
    Subject<> _applied;
    // Declared last, so it is destroyed first, before the subject and the view that its handler
    // uses.
    Subscription _pressed;
};

class DebugSettingsPresenterFactory
{
public:
    DebugSettingsPresenterFactory(Container& container, Catalogue& catalogue)
        : _container{container}, _catalogue{catalogue}
    {
    }

    /// Shows the panel.
    std::unique_ptr<DebugSettingsPresenter> Create() const;

private:
    Container& _container;
    Catalogue& _catalogue;
};
}

#pragma once

#include "engine/reactive/Observable.h"
#include "shell/Prelude.h"

namespace Vasker::Shell
{
/// The developer's panel, which is on the screen for as long as this exists.
class IDebugSettingsPresenter
{
public:
    virtual ~IDebugSettingsPresenter() = default;

    virtual Observable<> Applied() const = 0;
};

class IDebugSettingsPresenterFactory
{
public:
    virtual ~IDebugSettingsPresenterFactory() = default;

    virtual std::unique_ptr<IDebugSettingsPresenter> Create() = 0;
};
}

#pragma once

#include "core/messages/MessageInstaller.h"
#include "data/saving/ISaveTriggerProvider.h"
#include "data/saving/IUserDataProvider.h"
#include "data/saving/UserDataInstaller.h"
#include "engine/device/Preferences.h"
#include "engine/di/Container.h"
#include "engine/di/EngineInstaller.h"
#include "support/EngineTest.h"

namespace Vasker::Data
{
/// The saved document's services, on preferences that last from one start to the next.
class SavingTest : public EngineTest
{
protected:
    /// Ends the run before, if there is one, and loads what is stored.
    void Start()
    {
        Services.reset();
        Services = std::make_unique<Container>();
        InstallEngine(*Services, *TheEngine);
        UserDataInstaller::InstallBindings(*Services);
        MessageInstaller::InstallBindings(*Services);
        Services->Initialize();
    }

    void StartWith(std::string document)
    {
        Services.reset();
        Device.Preferences().SetString("UserData", std::move(document));
        Start();
    }

    template <class T>
    T& Model()
    {
        return *Services->Resolve<IUserDataProvider<T>>().Data();
    }

    std::string Stored() { return Device.Preferences().GetString("UserData"); }
    void RequestSave() { Services->Resolve<ISaveTriggerProvider>().RequestSave(); }

    /// Gives the text that was written.
    std::string Save()
    {
        RequestSave();
        RunFrames(2);
        return Stored();
    }

    std::unique_ptr<Container> Services;
};
}

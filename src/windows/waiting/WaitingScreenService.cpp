/*
 * Creates the waiting screen under the UI root and passes a request to close on to it.
 */
#include "windows/waiting/WaitingScreenService.h"

#include "engine/catalogue/Catalogue.h"
#include "engine/scene/Scene.h"

namespace Vasker::Windows
{
Ref<WaitingScreen> WaitingScreenFactory::CreateWaitingScreen(Node& root)
{
    return Instantiate(_catalogue.RequiredPrefab(PrefabPath), root)->GetComponent<WaitingScreen>();
}

void WaitingScreenService::Open(const WaitingScreenConfiguration& configuration)
{
    // A closed screen still counts until it is destroyed, so opening another in the same frame
    // does nothing.
    if (IsOpen())
        return;
    _currentScreen = _factory.CreateWaitingScreen(*_uiRootFactory.UIRoot());
    _currentScreen->Construct(configuration);
}

void WaitingScreenService::Close()
{
    if (IsOpen())
        _currentScreen->Close();
}
}

#include "assets/content/CancellationTokenProvider.h"

namespace Vasker::Assets
{
void CancellationTokenProvider::Initialize()
{
    _watching = _network.IsConnected().Subscribe([this](bool isConnected) { OnConnectionChanged(isConnected); });
}

void CancellationTokenProvider::Dispose()
{
    _watching.Dispose();
    _source.Cancel();
}

void CancellationTokenProvider::OnConnectionChanged(bool isConnected)
{
    // Replaced first, so that whoever starts again on hearing of the cancellation gets a token that holds.
    if (isConnected)
        std::exchange(_source, {}).Cancel();
    else
        _source.Cancel();
}
}

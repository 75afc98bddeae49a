/*
 * Binds the downloader together with the status provider that its constructor takes, each under
 * the interface its users ask for.
 */
#include "assets/content/ContentDownloaderInstaller.h"

#include "assets/catalogue/IAssetCatalogWrapper.h"
#include "assets/content/ContentDownloader.h"
#include "engine/di/Container.h"

namespace Vasker::Assets
{
void ContentDownloaderInstaller::InstallBindings(Container& container)
{
    container.Bind<ContentDownloader, IContentDownloader>();
    container.Bind<ContentStatusProvider, IContentStatusProvider>();
}
}

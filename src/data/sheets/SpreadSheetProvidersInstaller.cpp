/*
 * Loads a profile's tables and binds them in the container. The database is bound first, then each
 * loaded table through the SheetType of its row class. Any SheetType left without a table gets a
 * binding that carries the reason. The scene component does the same with the settings it declares
 * as fields.
 */
#include "data/sheets/SpreadSheetProvidersInstaller.h"

#include "data/sheets/SheetType.h"
#include "data/sheets/SpreadSheetsDatabaseProvider.h"
#include "engine/catalogue/Catalogue.h"
#include "engine/di/Container.h"
#include "engine/scene/Fields.h"
#include "engine/scene/TypeRegistry.h"

namespace Vasker::Data
{
namespace
{
const Registered<SpreadSheetProvidersSceneInstaller> Registration;
}

void SpreadSheetProvidersInstaller::InstallBindings(Container& container, const LoadSetting& setting)
{
    const auto database = SpreadSheetsDatabaseProvider{TextResourcesOf(container.Resolve<Catalogue>())}.Load(setting);
    container.BindInstance<ISpreadSheetsDatabase>(database);

    // The cast is to a reference, so a row class that is registered as something other than a
    // SheetType throws std::bad_cast and stops the installation.
    for (const auto& table : database->Containers())
        dynamic_cast<const SheetType&>(*KnownType::Of(table->SheetDataType())).BindProvider(container, table);

    for (const SheetType* sheet : SheetType::All())
    {
        if (!database->FindContainer(sheet->Info()))
            sheet->BindMissingProvider(container, "the profile " + setting.ProfileName + " does not list it.");
    }
}

void SpreadSheetProvidersSceneInstaller::InstallBindings(Container& container)
{
    SpreadSheetProvidersInstaller::InstallBindings(container, _setting);
}

void SpreadSheetProvidersSceneInstaller::DeclareFields(FieldList& fields)
{
    fields.Add("profileName", _setting.ProfileName).Add("lazyDeserialization", _setting.LazyDeserialization);
}
}

#pragma once

#include "data/sheets/LoadSetting.h"
#include "engine/di/InstallerComponent.h"

namespace Vasker::Data
{
/// Loads a profile from the catalogue's resources, and binds its ISpreadSheetsDatabase and the provider of each table.
struct SpreadSheetProvidersInstaller
{
    static void InstallBindings(Container& container, const LoadSetting& setting);
};

/// The same as a component of the project context.
class SpreadSheetProvidersSceneInstaller final : public InstallerComponent
{
public:
    void InstallBindings(Container& container) override;

private:
    void DeclareFields(FieldList& fields) override;

    LoadSetting _setting;
};
}

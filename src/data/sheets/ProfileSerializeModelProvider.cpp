/*
 * Loads the profile list from a text resource and hands out shared profiles by name. Without a
 * list the provider starts empty, so asking by name throws until a profile has been created.
 * Profiles created on demand join the list in memory, and nothing here writes them back.
 */
#include "data/sheets/ProfileSerializeModelProvider.h"

#include "core/errors/Errors.h"
#include "engine/base/Log.h"
#include "engine/json/JsonMapping.h"

namespace Vasker::Data
{
ProfileSerializeModels ProfileSerializeModelLoadService::Load(const TextResources& resources)
{
    const std::optional<std::string> text = resources(ProfileSerializeModelsPath);
    if (!text)
    {
        Log::Error("ProfileSerializeModels not found");
        return {};
    }

    try
    {
        auto models = FromJson<ProfileSerializeModels>(Json::Parse(*text));
        // Done inside the try, so that a malformed GUID is also reported as a JsonError that names
        // the resource.
        models.OnDeserialized();
        return models;
    }
    catch (const std::exception& failure)
    {
        throw JsonError{fmt::format("{} can't be read: {}", ProfileSerializeModelsPath, failure.what())};
    }
}

ProfileSerializeModelProvider::ProfileSerializeModelProvider(const TextResources& resources)
    : _models{ProfileSerializeModelLoadService::Load(resources)}
{
}

std::shared_ptr<ProfileSerializeModel> ProfileSerializeModelProvider::GetProfileSerializeModel(
    const std::string& profileName) const
{
    if (auto profile = _models.GetProfileSerializeModel(profileName))
        return profile;
    throw KeyNotFound{"Profile " + profileName + " not found"};
}

std::shared_ptr<ProfileSerializeModel> ProfileSerializeModelProvider::GetProfileSerializeModel(
    std::shared_ptr<ProfileModel> profileModel, bool createIfNotExist)
{
    const std::string& name = profileModel->Name.Value();
    // A profile of the same name is returned even if its GUID differs from the one in
    // `profileModel`. When creation is not allowed, the lookup by name does the throwing.
    if (!createIfNotExist || _models.GetProfileSerializeModel(name))
        return GetProfileSerializeModel(name);

    const auto created = std::make_shared<ProfileSerializeModel>(std::move(profileModel));
    _models.Add(created);
    return created;
}

void ProfileSerializeModelProvider::RemoveRedundantProfileSerializedModels(std::shared_ptr<ProfileModel> profileModel,
                                                                           std::span<const SerializableType> types)
{
    // Passing true means that a profile not listed yet starts without tables and then gets exactly
    // `types`, in their order.
    GetProfileSerializeModel(std::move(profileModel), true)->CleanRedundantOrAddNewContainerModel(types);
}
}

#pragma once

#include "data/sheets/ProfileSerializeModels.h"

namespace Vasker::Data
{
struct ProfileSerializeModelLoadService
{
    static constexpr const char* ProfileSerializeModelsPath = "Profiles/ProfileSerializeModels";

    /// A missing list is logged and gives an empty one. Throws for a damaged one.
    static ProfileSerializeModels Load(const TextResources& resources);
};

class IProfileSerializeModelProvider
{
public:
    virtual ~IProfileSerializeModelProvider() = default;

    virtual Data::ProfileSerializeModels& ProfileSerializeModels() = 0;

    // Both go by the name, and throw KeyNotFound when there is no such profile and none is to be created.
    virtual std::shared_ptr<ProfileSerializeModel> GetProfileSerializeModel(const std::string& profileName) const = 0;
    virtual std::shared_ptr<ProfileSerializeModel> GetProfileSerializeModel(std::shared_ptr<ProfileModel> profileModel,
                                                                            bool createIfNotExist) = 0;

    /// Has that profile list just those tables, and creates it if need be.
    virtual void RemoveRedundantProfileSerializedModels(std::shared_ptr<ProfileModel> profileModel,
                                                        std::span<const SerializableType> types) = 0;
};

class ProfileSerializeModelProvider final : public IProfileSerializeModelProvider
{
public:
    /// Reads the list, once.
    explicit ProfileSerializeModelProvider(const TextResources& resources);

    Data::ProfileSerializeModels& ProfileSerializeModels() override { return _models; }
    std::shared_ptr<ProfileSerializeModel> GetProfileSerializeModel(const std::string& profileName) const override;
    std::shared_ptr<ProfileSerializeModel> GetProfileSerializeModel(std::shared_ptr<ProfileModel> profileModel,
                                                                    bool createIfNotExist) override;
    void RemoveRedundantProfileSerializedModels(std::shared_ptr<ProfileModel> profileModel,
                                                std::span<const SerializableType> types) override;

private:
    Data::ProfileSerializeModels _models;
};
}

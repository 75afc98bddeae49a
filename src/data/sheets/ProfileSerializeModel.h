#pragma once

#include "data/sheets/ContainerSerializeModel.h"
#include "data/sheets/ProfileModel.h"
#include "data/sheets/ReadWriteStrategy.h"
#include "data/sheets/SerializationStrategy.h"

#include <span>

namespace Vasker::Data
{
/// A profile: which tables there are, where their files lie and how those are read.
class ProfileSerializeModel
{
public:
    /// To be read into.
    ProfileSerializeModel();

    /// Without tables or a folder, for JSON files among the resources.
    explicit ProfileSerializeModel(std::shared_ptr<Data::ProfileModel> profileModel);

    const Data::ProfileModel& ProfileModel() const { return *_profileModel; }
    const std::string& Name() const { return _profileModel->Name.Value(); }

    /// Throws when the profile has no folder.
    std::string GetFilePath(const std::string& fileName) const;

    // Strategies

    const IReadWriteStrategy& ReadWriteStrategy() const { return *_readWriteStrategy; }
    const ISerializationStrategy& SerializationStrategy() const { return *_serializationStrategy; }

    // Null, or a class that is no such strategy, gives the default one and leaves the profile naming what it did.
    void SetReadWriteStrategy(const KnownType* type);
    void SetSerializationStrategy(const KnownType* type);

    /// Its class must be a known one.
    void SetSerializationStrategy(std::shared_ptr<ISerializationStrategy> strategy);

    // Tables, in the order they are loaded. A pointer or reference to one is good until the list changes.

    const std::vector<ContainerSerializeModel>& ContainerSerializeModels() const { return _containerSerializeModels; }
    ContainerSerializeModel* TryGetContainerSerializeModel(const SerializableType& type);
    ContainerSerializeModel& GetOrCreateContainerSerializeModel(const SerializableType& type);

    /// Lists just those tables. The ones that are listed already keep their order, and the others follow.
    void CleanRedundantOrAddNewContainerModel(std::span<const SerializableType> types);

    // Reading

    void DeclareMembers(JsonMembers& members);

    /// Whether it names a known class to read its files with.
    bool IsValid() const { return _readWriteStrategyType.Type() != nullptr; }
    void OnDeserialized();

    Data::SavePathModel SavePathModel;

private:
    std::shared_ptr<Data::ProfileModel> _profileModel;
    std::vector<ContainerSerializeModel> _containerSerializeModels;
    SerializableType _readWriteStrategyType;
    SerializableType _serializationStrategyType;
    std::shared_ptr<IReadWriteStrategy> _readWriteStrategy = std::make_shared<ResourcesReadWriteStrategy>();
    std::shared_ptr<ISerializationStrategy> _serializationStrategy = std::make_shared<JsonSerializationStrategy>();
};
}

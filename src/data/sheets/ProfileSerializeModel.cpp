/*
 * Holds one profile's tables and its two strategies, each strategy kept both as a live object and
 * as the class name that goes into JSON. Reading fills in only the names, and OnDeserialized then
 * creates the objects from them, so it has to run before the profile is used to find or read
 * files. The setters change name and object together, except when they fall back to a default.
 */
#include "data/sheets/ProfileSerializeModel.h"

#include "engine/json/JsonMapping.h"

#include <algorithm>

namespace Vasker::Data
{
namespace
{
/// A new strategy of that class, which is noted in `name`; or else a Default.
template <class Interface, class Default>
std::shared_ptr<Interface> CreateStrategy(const KnownType* type, SerializableType& name)
{
    const auto* strategy = dynamic_cast<const StrategyType<Interface>*>(type);
    // A null `type` fails the cast just as a class of another kind does, so both get the default
    // and leave `name` untouched.
    if (!strategy)
        return std::make_shared<Default>();
    name = SerializableType{strategy->Info()};
    return strategy->Create();
}
}

ProfileSerializeModel::ProfileSerializeModel() : _profileModel{std::make_shared<Data::ProfileModel>()} {}

// The strategy objects come from the member initializers in the header, and the two names set here
// have to match them.
ProfileSerializeModel::ProfileSerializeModel(std::shared_ptr<Data::ProfileModel> profileModel)
    : _profileModel{std::move(profileModel)}, _readWriteStrategyType{typeid(ResourcesReadWriteStrategy)},
      _serializationStrategyType{typeid(JsonSerializationStrategy)}
{
}

std::string ProfileSerializeModel::GetFilePath(const std::string& fileName) const
{
    if (!SavePathModel.IsValid())
        throw std::logic_error{"Profile " + Name() + " save path is not valid."};
    // With the path "Assets/Resources/Data", the file name "Items" and the JSON strategy this
    // gives "Assets/Resources/Data/Items.json".
    return SavePathModel.GetFilePathWithoutExtension(fileName) + _serializationStrategy->GetFileExtension();
}

void ProfileSerializeModel::SetReadWriteStrategy(const KnownType* type)
{
    _readWriteStrategy = CreateStrategy<IReadWriteStrategy, ResourcesReadWriteStrategy>(type, _readWriteStrategyType);
}

void ProfileSerializeModel::SetSerializationStrategy(const KnownType* type)
{
    _serializationStrategy =
        CreateStrategy<ISerializationStrategy, JsonSerializationStrategy>(type, _serializationStrategyType);
}

void ProfileSerializeModel::SetSerializationStrategy(std::shared_ptr<ISerializationStrategy> strategy)
{
    // Through a reference to the object, typeid gives its actual class rather than the interface.
    // The name is looked up before anything is assigned, so the throw for an unregistered class
    // leaves the old strategy in place.
    const ISerializationStrategy& instance = *strategy;
    _serializationStrategyType = SerializableType{typeid(instance)};
    _serializationStrategy = std::move(strategy);
}

ContainerSerializeModel* ProfileSerializeModel::TryGetContainerSerializeModel(const SerializableType& type)
{
    const auto found = std::ranges::find(_containerSerializeModels, type, &ContainerSerializeModel::SerializableType);
    return found != _containerSerializeModels.end() ? &*found : nullptr;
}

ContainerSerializeModel& ProfileSerializeModel::GetOrCreateContainerSerializeModel(const SerializableType& type)
{
    ContainerSerializeModel* existing = TryGetContainerSerializeModel(type);
    // A new entry goes to the end, which can move the whole vector and so invalidates pointers
    // handed out earlier.
    return existing ? *existing : _containerSerializeModels.emplace_back(type, true);
}

void ProfileSerializeModel::CleanRedundantOrAddNewContainerModel(std::span<const SerializableType> types)
{
    // With A, B, C listed and C, D, A asked for, B is erased and D appended, which gives A, C, D.
    // A type that occurs twice in `types` is added once, since the second time finds the first
    // one's entry.
    std::erase_if(_containerSerializeModels, [types](const ContainerSerializeModel& table) {
        return std::ranges::find(types, table.SerializableType) == types.end();
    });
    for (const SerializableType& type : types)
        GetOrCreateContainerSerializeModel(type);
}

void ProfileSerializeModel::DeclareMembers(JsonMembers& members)
{
    members.AddRequired("ProfileModel", _profileModel)
        .Add("SavePathModel", SavePathModel)
        .Add("_containerSerializeModels", _containerSerializeModels)
        .Add("readWriteStrategySerializableType", _readWriteStrategyType)
        .Add("serializationStrategySerializableType", _serializationStrategyType);
}

void ProfileSerializeModel::OnDeserialized()
{
    // The GUID comes first, so a bad one throws before any strategy is created.
    _profileModel->OnDeserialized();
    SetReadWriteStrategy(_readWriteStrategyType.Type());
    SetSerializationStrategy(_serializationStrategyType.Type());
}
}

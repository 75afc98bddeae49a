#pragma once

#include "data/saving/UserDataSerializationService.h"

namespace Vasker::Engine
{
class IDevice;
class IPreferences;
}

namespace Vasker::Data
{
/// The store of the saved document. An empty path means its usual place.
class IDataSerializationService
{
public:
    virtual ~IDataSerializationService() = default;

    virtual void Serialize(const IDataContainersProvider& root, const std::string& path) = 0;

    /// A root that writes to this store; empty when nothing is stored. Of a damaged text it holds what could be
    /// read, and the text itself is kept aside.
    virtual std::shared_ptr<DataContainersProvider> Deserialize(const std::string& path) = 0;
};

/// Base of a store that has texts in named places.
class DataSerializationService : public IDataSerializationService
{
public:
    /// Damaged texts are kept in "<place>.damaged-1" and on. Once all are taken, the newest replaces the last.
    static constexpr int MaxKeptTexts = 10;

    void Serialize(const IDataContainersProvider& root, const std::string& path) final;
    std::shared_ptr<DataContainersProvider> Deserialize(const std::string& path) final;

protected:
    explicit DataSerializationService(IUserDataSerializationService& json) : _json{json} {}

private:
    virtual std::string PlaceOf(const std::string& path) const = 0;
    virtual std::optional<std::string> Read(const std::string& place) const = 0;
    virtual void Write(const std::string& place, std::string text) = 0;

    /// Gives the place that holds the text now.
    std::string KeepAside(const std::string& place, const std::string& text);

    IUserDataSerializationService& _json;
};

/// The preference "UserData", whatever the path.
class PrefsDataSerializationService final : public DataSerializationService
{
public:
    PrefsDataSerializationService(IUserDataSerializationService& json, IPreferences& preferences)
        : DataSerializationService{json}, _preferences{preferences}
    {
    }

private:
    std::string PlaceOf(const std::string&) const override { return "UserData"; }
    std::optional<std::string> Read(const std::string& key) const override;
    void Write(const std::string& key, std::string text) override;

    IPreferences& _preferences;
};

/// A file, usually ".data.json" in the data folder. It waits for the disk, and throws when that fails.
class JSONDataSerializationService final : public DataSerializationService
{
public:
    JSONDataSerializationService(IUserDataSerializationService& json, const IDevice& device)
        : DataSerializationService{json}, _device{device}
    {
    }

private:
    std::string PlaceOf(const std::string& path) const override;
    std::optional<std::string> Read(const std::string& file) const override;
    void Write(const std::string& file, std::string text) override;

    const IDevice& _device;
};
}

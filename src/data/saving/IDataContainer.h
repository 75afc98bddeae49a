#pragma once

#include "data/Prelude.h"
#include "engine/json/Json.h"
#include "engine/reactive/Observable.h"

#include <any>

namespace Vasker::Data
{
/// One entry of the saved document: a key and a model.
class IDataContainer
{
public:
    virtual ~IDataContainer() = default;

    virtual std::string_view UniqKey() const = 0;

    /// The shared_ptr to the model; empty while there is none.
    virtual std::any DataObject() const = 0;

    /// Installs what a DataObject gave, or a fresh model for nothing. Throws InvalidCast for another class of model.
    virtual void CreateData(const std::any& data) = 0;

    /// Takes over the model of `other`. Throws InvalidCast for another class of container.
    virtual void Override(const IDataContainer& other) = 0;

    virtual Observable<> OnDataChanged() const = 0;
    virtual Observable<> OnDataOverride() const = 0;

    /// Reads all of the model that fits, and gives what was wrong with the rest.
    [[nodiscard]] virtual std::vector<std::string> ReadEntry(const Json& entry) = 0;

    /// For an entry that nobody will use: it is written back just as it is.
    virtual void KeepUnread(Json entry) = 0;

    virtual Json WriteEntry() const = 0;
    std::string SerializedData() const { return WriteEntry().Text(); }
};

class IDefaultProvider
{
public:
    virtual ~IDefaultProvider() = default;

    /// A new container of the same class, with a fresh model.
    virtual std::shared_ptr<IDataContainer> GetDefault() const = 0;
};

/// A class of container, as a value.
struct DataContainerClass
{
    std::string_view Key;

    /// One without a model.
    std::shared_ptr<IDataContainer> (*Create)();

    /// Binds an instance of the class under all its interfaces.
    void (*Bind)(Container& services, const std::shared_ptr<IDataContainer>& instance);
};
}

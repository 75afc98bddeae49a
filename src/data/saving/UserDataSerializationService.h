/*
 * Carries the saved document between text and objects, marked as local or cloud. Both directions
 * end in an event, so a listener such as the migrations need not know who asked for the load. One
 * message template serves both: it holds the root after a load and the text after a write.
 */
#pragma once

#include "data/saving/DataContainersConverter.h"

namespace Vasker::Data
{
enum class ProgressSourceType
{
    // Starts at 1, so a zero-initialised value is neither source.
    Local = 1,
    Cloud = 2
};

template <class T>
struct ProgressSource
{
    T Container;
    ProgressSourceType SourceType;
};

using LoadedProgress = ProgressSource<std::shared_ptr<IDataContainersProvider>>;
using WrittenProgress = ProgressSource<std::string>;

/// Turns the saved document into text and back, and tells of each time.
class IUserDataSerializationService
{
public:
    virtual ~IUserDataSerializationService() = default;

    // OnSerialized fires within this call, before the caller has the text and can store it.
    virtual std::string Serialize(const IDataContainersProvider& root, ProgressSourceType sourceType) = 0;
    // Fires OnDeserialized by itself. A caller that also calls OnDeserialize for the same document
    // makes the listeners run twice.
    virtual ParsedDocument Deserialize(std::string_view content, ProgressSourceType sourceType) = 0;

    /// Tells of a document that was not read from a text.
    virtual void OnDeserialize(std::shared_ptr<IDataContainersProvider> root, ProgressSourceType sourceType) = 0;

    virtual Observable<WrittenProgress> OnSerialized() const = 0;
    virtual Observable<LoadedProgress> OnDeserialized() const = 0;
};

class UserDataSerializationService final : public IUserDataSerializationService
{
public:
    explicit UserDataSerializationService(const IConverterRules& rules) : _converter{rules} {}

    std::string Serialize(const IDataContainersProvider& root, ProgressSourceType sourceType) override;
    ParsedDocument Deserialize(std::string_view content, ProgressSourceType sourceType) override;
    void OnDeserialize(std::shared_ptr<IDataContainersProvider> root, ProgressSourceType sourceType) override;
    Observable<WrittenProgress> OnSerialized() const override { return _onSerialized.AsObservable(); }
    Observable<LoadedProgress> OnDeserialized() const override { return _onDeserialized.AsObservable(); }

private:
    DataContainersConverter _converter;
    Subject<WrittenProgress> _onSerialized;
    Subject<LoadedProgress> _onDeserialized;
};
}

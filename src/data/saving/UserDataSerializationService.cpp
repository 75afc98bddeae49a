/*
 * Converts the document to text and back, and tells the listeners before the caller gets the
 * result.
 */
#include "data/saving/UserDataSerializationService.h"

namespace Vasker::Data
{
std::string UserDataSerializationService::Serialize(const IDataContainersProvider& root, ProgressSourceType sourceType)
{
    WrittenProgress written{DataContainersConverter::Write(root), sourceType};
    _onSerialized.OnNext(written);
    // The move has to come after OnNext, which hands the same text to the listeners.
    return std::move(written.Container);
}

ParsedDocument UserDataSerializationService::Deserialize(std::string_view content, ProgressSourceType sourceType)
{
    ParsedDocument document = _converter.Read(content);
    // Shares the root and does not copy it, so what a listener changes is in the returned
    // document.
    OnDeserialize(document.Root, sourceType);
    return document;
}

void UserDataSerializationService::OnDeserialize(std::shared_ptr<IDataContainersProvider> root,
                                                 ProgressSourceType sourceType)
{
    _onDeserialized.OnNext({std::move(root), sourceType});
}
}

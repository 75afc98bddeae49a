#pragma once

#include "data/saving/ISaveTriggerProvider.h"
#include "data/saving/IUserDataProvider.h"

#include <utility>

// For testing a feature without the saved document.
namespace Vasker::Data
{
template <class Model>
class UnsavedModel final : public IUserDataProvider<Model>
{
public:
    const std::shared_ptr<Model>& Data() const override { return _model; }
    const std::shared_ptr<Model>& GetData() override { return _model; }

private:
    std::shared_ptr<Model> _model = std::make_shared<Model>();
};

class SaveRequestCounter final : public ISaveTriggerProvider
{
public:
    void RequestSave() override { ++_count; }
    void RequestSaveLocal() override { ++_count; }

    /// How many there were since the last call.
    int Take() { return std::exchange(_count, 0); }

private:
    int _count = 0;
};
}

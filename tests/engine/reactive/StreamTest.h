#pragma once

#include "engine/reactive/Observable.h"
#include "support/EngineTest.h"

namespace Vasker::Engine
{
class StreamTest : public EngineTest
{
protected:
    /// The values that the stream has from now on. The list lasts as long as the test.
    template <class T>
    const std::vector<T>& Record(const Observable<T>& stream)
    {
        const auto values = std::make_shared<std::vector<T>>();
        _records.push_back(values);
        stream.Subscribe([values](const T& value) { values->push_back(value); }).AddTo(Scope);
        return *values;
    }

private:
    std::vector<std::shared_ptr<void>> _records;
};
}

#pragma once

#include "episode/Prelude.h"

#include <algorithm>
#include <memory>
#include <vector>

namespace Vasker::Episode
{
/// Keeps the view-models of one episode for the next. A T has Unbind, which ends all that it does for its model.
template <class T>
class ViewModelPool
{
public:
    /// One that is not in use, or else what `create` gives. The caller binds it.
    template <class Create>
    std::shared_ptr<T> Take(Create create)
    {
        if (_idle.empty())
            return _inUse.emplace_back(create());
        _inUse.push_back(std::move(_idle.back()));
        _idle.pop_back();
        return _inUse.back();
    }

    /// Ignores one that is not in use.
    void Return(T& viewModel)
    {
        const auto found = std::ranges::find(_inUse, &viewModel, &std::shared_ptr<T>::get);
        if (found == _inUse.end())
            return;
        _idle.push_back(std::move(*found));
        _inUse.erase(found);
        viewModel.Unbind();
    }

    void ReturnAll()
    {
        while (!_inUse.empty())
            Return(*_inUse.back());
    }

private:
    std::vector<std::shared_ptr<T>> _inUse;
    std::vector<std::shared_ptr<T>> _idle;
};
}

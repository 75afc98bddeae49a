#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace Vasker::Engine
{
/// Notes which objects of one kind have changed, for those who keep what follows from them. It keeps the latest notes
/// only, in memory taken once, and a reader who has fallen further behind learns that it has missed some.
template <class T>
class ChangeJournal
{
public:
    static constexpr std::size_t Room = std::size_t{1} << 13;

    void Note(const T& changed)
    {
        if (_notes.size() == _notes.capacity())
        {
            _forgotten += _notes.size();
            _notes.clear();
            _notes.reserve(Room);
        }
        _notes.push_back(&changed);
    }

    /// How many notes were ever made: where a reader who has read them all stands.
    std::uint64_t End() const { return _forgotten + _notes.size(); }

    /// Those made since a reader stood at `mark`; nothing if some of them are forgotten. An object named here may have
    /// been destroyed since.
    std::optional<std::span<const T* const>> Since(std::uint64_t mark) const
    {
        if (mark < _forgotten || mark > End())
            return std::nullopt;
        return std::span<const T* const>{_notes}.subspan(mark - _forgotten);
    }

private:
    std::vector<const T*> _notes;
    std::uint64_t _forgotten = 0;
};
}

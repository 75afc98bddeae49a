#pragma once

#include <memory>
#include <string>
#include <vector>

namespace Vasker::Engine
{
class DataFolder;

/// A file that grows by lines. When it is full it becomes `<name>.old`, in place of the one before.
class LineLog
{
public:
    /// Bounds the file, and likewise the lines that wait for it.
    static constexpr std::size_t MaxBytes = 512 * 1024;

    /// Without a folder the lines wait for ever.
    LineLog(DataFolder* folder, std::string fileName);

    void Add(std::string line);

    /// The lines that have not reached the file, oldest first.
    std::vector<std::string> Waiting() const;

private:
    class Queue;

    DataFolder* _folder;
    std::string _fileName;
    std::shared_ptr<Queue> _queue;
};
}

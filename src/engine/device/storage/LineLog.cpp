/*
 * Keeps log lines in memory until the writing thread has put them in the file. Add queues a line
 * and hands the folder a task that shares the queue, so the queue outlives the log while a task
 * still holds it. A line leaves the queue only after it is written, so a failed write leaves it
 * for the next task.
 */
#include "engine/device/storage/LineLog.h"

#include "engine/device/storage/DataFolder.h"
#include "engine/device/storage/Files.h"

#include <deque>

namespace Vasker::Engine
{
/// The lines on their way from the frame thread to the writing thread.
class LineLog::Queue
{
public:
    void Push(std::string line)
    {
        const std::scoped_lock lock{_lock};
        _bytes += line.size() + 1;
        _lines.push_back(std::move(line));
        // A single line over the limit drops itself as well, and leaves the queue empty.
        while (_bytes > MaxBytes)
            DropOldest();
    }

    std::vector<std::string> Lines() const
    {
        const std::scoped_lock lock{_lock};
        return {_lines.begin(), _lines.end()};
    }

    void WriteTo(const std::filesystem::path& file)
    {
        std::unique_lock lock{_lock};
        // Counts from the first line ever queued, because Push may drop lines during the write.
        // With 3 dropped and 5 waiting this is 8; if Push drops 2 meanwhile, the loop below
        // removes only the other 3.
        const std::size_t end = _droppedCount + _lines.size();
        std::string text;
        for (const std::string& line : _lines)
            text.append(line).push_back('\n');
        // Add must not wait for the disk.
        lock.unlock();

        if (std::filesystem::exists(file) && std::filesystem::file_size(file) + text.size() > MaxBytes)
            std::filesystem::rename(file, file.string() + ".old");
        Files::AppendLines(file, text);

        lock.lock();
        while (_droppedCount < end)
            DropOldest();
    }

private:
    void DropOldest()
    {
        _bytes -= _lines.front().size() + 1;
        _lines.pop_front();
        ++_droppedCount;
    }

    mutable std::mutex _lock;
    std::deque<std::string> _lines;
    std::size_t _bytes = 0;
    std::size_t _droppedCount = 0;
};

LineLog::LineLog(DataFolder* folder, std::string fileName)
    : _folder{folder}, _fileName{std::move(fileName)}, _queue{std::make_shared<Queue>()}
{
}

void LineLog::Add(std::string line)
{
    _queue->Push(std::move(line));
    if (_folder)
        _folder->Write(_fileName, [queue = _queue](const auto& file) { queue->WriteTo(file); });
}

std::vector<std::string> LineLog::Waiting() const
{
    return _queue->Lines();
}
}

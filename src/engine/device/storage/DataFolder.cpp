/*
 * Saves files on a background thread, in rounds. Write and Flush each ask for a round by raising a
 * counter; the thread takes all waiting jobs, runs them without the lock, syncs the folder if
 * names have changed, and puts failed jobs back. One mutex guards the queue and counters, and one
 * condition variable serves both directions.
 */
#include "engine/device/storage/DataFolder.h"

#include "engine/base/Log.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <system_error>
#include <utility>

namespace Vasker::Engine
{
namespace
{
constexpr std::chrono::milliseconds RetryPause{500};
}

std::unique_ptr<DataFolder> DataFolder::Open(const std::string& path)
{
    std::error_code creation;
    std::filesystem::create_directories(path, creation);

    // The lock is on the folder itself, which works where nothing can be written and ends with the process.
    const int folder = open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder < 0)
    {
        const std::error_code reason = creation ? creation : std::error_code{errno, std::generic_category()};
        Log::Error("Nothing will be saved, because the data folder {} cannot be opened: {}", path, reason.message());
        return nullptr;
    }
    // Only EWOULDBLOCK means that someone else holds the lock. Where locking fails for another
    // reason, the game goes on without it.
    if (flock(folder, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK)
    {
        close(folder);
        throw std::runtime_error{fmt::format("The game is already running with the data folder {}", path)};
    }
    return std::unique_ptr<DataFolder>{new DataFolder{std::filesystem::absolute(path), folder}};
}

// The thread starts here, so it must stay the last member: Run uses all the others.
DataFolder::DataFolder(std::filesystem::path path, int lockedFolder)
    : _path{std::move(path)}, _lockedFolder{lockedFolder}, _thread{[this] { Run(); }}
{
}

DataFolder::~DataFolder()
{
    {
        const std::scoped_lock lock{_lock};
        _isEnding = true;
    }
    _changed.notify_all();
    _thread.join();
    // The last round may still sync through this descriptor, so it is closed after the join.
    // Closing it also releases the folder's lock.
    close(_lockedFolder);
}

void DataFolder::Write(const std::string& fileName, Job job)
{
    const std::scoped_lock lock{_lock};
    _jobs[fileName] = std::move(job);
    ++_roundsAsked;
    _changed.notify_all();
}

void DataFolder::Flush()
{
    std::unique_lock lock{_lock};
    ++_roundsAsked;
    _changed.notify_all();
    _changed.wait(lock, [this] { return _roundsDone == _roundsAsked; });
}

void DataFolder::Run()
{
    const auto isAsked = [this] { return _roundsDone != _roundsAsked || _isEnding; };
    std::unique_lock lock{_lock};
    for (bool isLastRound = false; !isLastRound;)
    {
        // An empty queue sleeps until asked. With failed jobs waiting, it wakes after the pause to
        // try them again.
        if (_jobs.empty())
            _changed.wait(lock, isAsked);
        else
            _changed.wait_for(lock, RetryPause, isAsked);

        // Read before the jobs are taken, so an ending that comes during a round still gets one
        // more.
        isLastRound = _isEnding;
        // Requests made while the jobs run belong to a later round. If 3 were asked here and a
        // Write makes it 4, this round reports 3, and a Flush keeps waiting.
        const std::uint64_t round = _roundsAsked;
        auto jobs = std::exchange(_jobs, {});
        lock.unlock();
        const std::size_t jobCount = jobs.size();
        std::erase_if(jobs, [this](const auto& job) { return Try(job.first, job.second); });
        // Fewer jobs left means that at least one succeeded, so the folder may have names to sync.
        _isFolderBehind = _isFolderBehind || jobs.size() < jobCount;
        lock.lock();
        if (_isFolderBehind && (_jobs.empty() || _isEnding))
        {
            lock.unlock();
            SyncFolder();
            lock.lock();
        }

        // What has failed returns to the queue, unless something newer is there.
        _jobs.merge(jobs);
        _roundsDone = round;
        _changed.notify_all();
    }
}

void DataFolder::SyncFolder()
{
    // EINVAL counts as success: such a file system cannot sync a folder.
    if (fsync(_lockedFolder) != 0 && errno != EINVAL)
    {
        if (!std::exchange(_isFolderFailing, true))
            Log::Error("Cannot sync the data folder {}, and will keep trying: {}", _path.string(),
                       std::error_code{errno, std::generic_category()}.message());
        return;
    }
    _isFolderBehind = false;
    if (std::exchange(_isFolderFailing, false))
        Log::Info("The data folder {} has been synced after all", _path.string());
}

bool DataFolder::Try(const std::string& fileName, const Job& job)
{
    try
    {
        job(_path / fileName);
    }
    catch (const std::exception& failure)
    {
        // The set holds files whose last try failed, so insertion succeeds only for the first
        // failure in a row.
        if (_failingFiles.insert(fileName).second)
            Log::Error("Cannot write {}, and will keep trying: {}", fileName, failure.what());
        return false;
    }
    if (_failingFiles.erase(fileName))
        Log::Info("{} has been written after all", fileName);
    return true;
}
}

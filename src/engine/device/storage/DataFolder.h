#pragma once

#include <condition_variable>
#include <filesystem>
#include <functional>
#include <map>
#include <mutex>
#include <set>
#include <thread>

namespace Vasker::Engine
{
/// The folder that one running game has to itself, and the thread that writes into it.
class DataFolder
{
public:
    /// Runs on the writing thread, so it owns what it uses. It is given the file's path, and throws when it fails. It
    /// may leave the folder to sync its names (`Files::FolderSync::Later`): that happens once no newer job waits, so a
    /// series of saves on a slow disk waits for one sync of the folder instead of one each.
    using Job = std::function<void(const std::filesystem::path&)>;

    /// Makes the folder if need be. Null, with an error logged, when there is no way into it. Throws when another
    /// instance has it.
    static std::unique_ptr<DataFolder> Open(const std::string& path);

    /// Tries once more to write what is left.
    ~DataFolder();

    const std::filesystem::path& Path() const { return _path; }

    /// Runs `job` at once, and again until it succeeds or a newer one for that file takes its place. Of a series of
    /// failures only the first is logged.
    void Write(const std::string& fileName, Job job);

    /// Waits until every job has been tried since this call.
    void Flush();

private:
    DataFolder(std::filesystem::path path, int lockedFolder);

    void Run();
    bool Try(const std::string& fileName, const Job& job);
    void SyncFolder();

    std::filesystem::path _path;
    int _lockedFolder;

    std::mutex _lock;
    std::condition_variable _changed;
    std::map<std::string, Job> _jobs;
    std::uint64_t _roundsAsked = 0;
    std::uint64_t _roundsDone = 0;
    bool _isEnding = false;

    /// The writing thread's own.
    std::set<std::string> _failingFiles;
    bool _isFolderBehind = false;
    bool _isFolderFailing = false;
    std::thread _thread;
};
}

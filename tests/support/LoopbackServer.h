#pragma once

#include <map>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

namespace Vasker::Engine
{
/// An HTTP server on a free port of 127.0.0.1 that answers as well or as badly as a test asks. Unknown paths get a 404.
class LoopbackServer
{
public:
    enum class Manner
    {
        Well,
        /// Sends half of the body, and the rest after Release.
        Slowly,
        /// Sends the body without announcing its length.
        WithoutLength,
        /// Hangs up after half of the body.
        BreakingOff,
        /// Hangs up without a word.
        HangingUp,
        /// Sends the body alone, which is no HTTP.
        Garbled,
        /// Says nothing until the client gives up.
        Never
    };

    struct Reply
    {
        std::string Body;
        int Code = 200;
        Manner How = Manner::Well;
        /// Where a redirect leads.
        std::string Location;
    };

    LoopbackServer();
    ~LoopbackServer();

    /// `path` begins with "/".
    std::string Url(const std::string& path = "") const;
    void Serve(const std::string& path, Reply reply);

    /// Lets the slow replies finish, now and from now on.
    void Release();

    int RequestCount(const std::string& path) const;
    int OpenConnections() const;

private:
    void Accept();
    void Answer(int connection);
    Reply TakeRequest(int connection);
    bool IsReleased() const;

    int _listener = -1;
    int _port = 0;
    mutable std::mutex _lock;
    std::map<std::string, Reply> _replies;
    std::vector<std::string> _requests;
    std::set<int> _open;
    std::vector<std::thread> _answering;
    bool _isReleased = false;
    std::thread _acceptor;
};
}

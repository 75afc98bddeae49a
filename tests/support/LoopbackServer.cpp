/*
 * Accepts connections on one thread and answers each on a thread of its own, one request per
 * connection. The reply stored for the path decides how the answer goes well or wrong. Replies,
 * request notes, open connections and the release flag are shared with the test's thread under one
 * lock, which is not held while a reply is being sent.
 */
#include "support/LoopbackServer.h"

#include <fmt/core.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <sstream>
#include <system_error>

namespace Vasker::Engine
{
namespace
{
void Send(int connection, std::string_view text)
{
    // The client may be gone already. Without the flag, writing to it would raise SIGPIPE and end
    // the test process.
    send(connection, text.data(), text.size(), MSG_NOSIGNAL);
}

/// After its request a client has nothing to send, so anything to read means that either side has hung up.
bool HangsUpSoon(int connection)
{
    pollfd watched{connection, POLLIN};
    return poll(&watched, 1, 2) > 0;
}

std::string HeadOf(const LoopbackServer::Reply& reply)
{
    // Closing is announced because, without a length, the end of the connection is what marks the
    // end of the body.
    std::string head = fmt::format("HTTP/1.1 {} Reply\r\nConnection: close\r\n", reply.Code);
    if (reply.How != LoopbackServer::Manner::WithoutLength)
        head += fmt::format("Content-Length: {}\r\n", reply.Body.size());
    if (!reply.Location.empty())
        head += fmt::format("Location: {}\r\n", reply.Location);
    return head + "\r\n";
}
}

LoopbackServer::LoopbackServer() : _listener{socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)}
{
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t size = sizeof address;
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    // The port was left at zero, so the system picks a free one, and getsockname then tells which.
    if (bind(_listener, generic, size) != 0 || listen(_listener, 64) != 0 ||
        getsockname(_listener, generic, &size) != 0)
        throw std::system_error{errno, std::generic_category(), "Cannot listen on the loopback interface"};
    _port = ntohs(address.sin_port);
    _acceptor = std::thread{[this] { Accept(); }};
}

LoopbackServer::~LoopbackServer()
{
    // Shutting the listener down wakes the blocked accept, whose failure ends the loop. After the
    // join no connection can be added, so the rest can be shut down to wake their threads. The
    // lock is released before joining them, since each needs it to remove its connection.
    shutdown(_listener, SHUT_RDWR);
    _acceptor.join();
    close(_listener);
    {
        const std::scoped_lock lock{_lock};
        for (const int connection : _open)
            shutdown(connection, SHUT_RDWR);
    }
    for (std::thread& thread : _answering)
        thread.join();
}

std::string LoopbackServer::Url(const std::string& path) const
{
    return fmt::format("http://127.0.0.1:{}{}", _port, path);
}

void LoopbackServer::Serve(const std::string& path, Reply reply)
{
    const std::scoped_lock lock{_lock};
    _replies[path] = std::move(reply);
}

void LoopbackServer::Release()
{
    const std::scoped_lock lock{_lock};
    _isReleased = true;
}

bool LoopbackServer::IsReleased() const
{
    const std::scoped_lock lock{_lock};
    return _isReleased;
}

int LoopbackServer::RequestCount(const std::string& path) const
{
    const std::scoped_lock lock{_lock};
    return static_cast<int>(std::ranges::count(_requests, path));
}

int LoopbackServer::OpenConnections() const
{
    const std::scoped_lock lock{_lock};
    return static_cast<int>(_open.size());
}

void LoopbackServer::Accept()
{
    for (int connection = 0; (connection = accept4(_listener, nullptr, nullptr, SOCK_CLOEXEC)) >= 0;)
    {
        const std::scoped_lock lock{_lock};
        _open.insert(connection);
        _answering.emplace_back([this, connection] {
            Answer(connection);
            // Removal and closing share one lock, so the destructor never shuts down a number that
            // has been closed and perhaps reused.
            const std::scoped_lock closing{_lock};
            _open.erase(connection);
            close(connection);
        });
    }
}

void LoopbackServer::Answer(int connection)
{
    const Reply reply = TakeRequest(connection);
    // An odd body is split with the smaller part first: 5 bytes go as 2 and then 3.
    const std::size_t half = reply.Body.size() / 2;
    switch (reply.How)
    {
    case Manner::Well:
    case Manner::WithoutLength:
        return Send(connection, HeadOf(reply) + reply.Body);
    case Manner::Slowly:
        Send(connection, HeadOf(reply) + reply.Body.substr(0, half));
        while (!IsReleased() && !HangsUpSoon(connection))
            continue;
        // The wait also ends when the client hangs up, and then the second half is dropped.
        return IsReleased() ? Send(connection, reply.Body.substr(half)) : void();
    case Manner::BreakingOff:
        return Send(connection, HeadOf(reply) + reply.Body.substr(0, half));
    case Manner::HangingUp:
        return;
    case Manner::Garbled:
        return Send(connection, reply.Body);
    case Manner::Never:
        while (!HangsUpSoon(connection))
            continue;
    }
}

LoopbackServer::Reply LoopbackServer::TakeRequest(int connection)
{
    constexpr std::size_t MaxRequestSize = 8192;
    std::string request;
    // Reading byte by byte stops exactly at the blank line that ends the head. A request refused
    // here is not counted.
    for (char next = 0; !request.ends_with("\r\n\r\n"); request += next)
    {
        // Anything but a GET, such as the opening of a secure connection, is refused at its first byte.
        if (request.size() > MaxRequestSize || recv(connection, &next, 1, 0) != 1 || (request.empty() && next != 'G'))
            return {.Code = 400};
    }

    std::string method;
    std::string path;
    std::istringstream{request} >> method >> path;

    const std::scoped_lock lock{_lock};
    // Noted before the lookup, so requests for unknown paths count too.
    _requests.push_back(path);
    const auto found = _replies.find(path);
    return found != _replies.end() ? found->second : Reply{.Code = 404};
}
}

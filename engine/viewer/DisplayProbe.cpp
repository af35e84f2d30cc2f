#include "engine/viewer/DisplayProbe.h"

#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstddef>
#include <cstdio>
#include <cstring>
#include <optional>
#include <vector>

namespace engine {
namespace {

using Clock = std::chrono::steady_clock;

struct DisplayAddress {
    // A local server: its socket paths, tried in order ("@" starts an abstract socket name).
    std::vector<std::string> socketPaths;
    // A server over TCP.
    std::string host;
    int port = 0;
};

std::optional<DisplayAddress> ParseDisplay(const std::string& display) {
    std::string text = display;
    std::string protocol;
    if (!text.empty() && text.front() != '/') {
        const size_t slash = text.find('/');
        if (slash != std::string::npos && slash < text.rfind(':')) {
            protocol = text.substr(0, slash);
            text = text.substr(slash + 1);
        }
    }
    const size_t colon = text.rfind(':');
    if (colon == std::string::npos)
        return std::nullopt;
    std::string host = text.substr(0, colon);
    std::string number = text.substr(colon + 1);
    if (const size_t dot = number.find('.'); dot != std::string::npos)
        number.resize(dot);
    if (number.empty() || number.size() > 5 || number.find_first_not_of("0123456789") != std::string::npos)
        return std::nullopt;
    const int n = std::stoi(number);

    DisplayAddress address;
    if (!host.empty() && host.front() == '/') {
        address.socketPaths = {host};
    } else if (host.empty() || host == "unix" || protocol == "unix" || protocol == "local") {
        const std::string path = "/tmp/.X11-unix/X" + std::to_string(n);
        address.socketPaths = {"@" + path, path};
    } else {
        if (host.size() > 2 && host.front() == '[' && host.back() == ']')
            host = host.substr(1, host.size() - 2);
        address.host = host;
        address.port = 6000 + n;
        if (address.port > 65535)
            return std::nullopt;
    }
    return address;
}

int RemainingMs(Clock::time_point deadline) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
    return left > 0 ? static_cast<int>(left) : 0;
}

// Waits for `events` on the socket until the deadline; false on timeout.
bool WaitFor(int fd, short events, Clock::time_point deadline) {
    pollfd p{fd, events, 0};
    for (;;) {
        const int ready = poll(&p, 1, RemainingMs(deadline));
        if (ready > 0)
            return true;
        if (ready == 0 || errno != EINTR)
            return false;
    }
}

class Socket {
public:
    explicit Socket(int fd) : fd_(fd) {}
    ~Socket() {
        if (fd_ >= 0)
            close(fd_);
    }
    Socket(const Socket&) = delete;
    Socket& operator=(const Socket&) = delete;
    int fd() const { return fd_; }

private:
    int fd_;
};

// How a server met the probe, and the system's words for a failure (empty when it timed out).
struct Attempt {
    enum Outcome { Answered, Silent, Closed, Unreachable } outcome;
    std::string detail;
};

// Connects, sends the X connection setup with no authorization (byte order, protocol 11.0, empty name and
// data) and waits for the first byte of the reply.
Attempt Probe(int fd, const sockaddr* address, socklen_t length, Clock::time_point deadline) {
    if (connect(fd, address, length) != 0) {
        if (errno != EINPROGRESS && errno != EAGAIN)
            return {Attempt::Unreachable, std::strerror(errno)};
        if (!WaitFor(fd, POLLOUT, deadline))
            return {Attempt::Unreachable, ""};
        int error = 0;
        socklen_t size = sizeof error;
        getsockopt(fd, SOL_SOCKET, SO_ERROR, &error, &size);
        if (error != 0)
            return {Attempt::Unreachable, std::strerror(error)};
    }
    const unsigned char setup[12] = {'l', 0, 11, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    if (send(fd, setup, sizeof setup, MSG_NOSIGNAL) != static_cast<ssize_t>(sizeof setup))
        return {Attempt::Closed, std::strerror(errno)};
    if (!WaitFor(fd, POLLIN, deadline))
        return {Attempt::Silent, ""};
    unsigned char reply = 0;
    const ssize_t got = recv(fd, &reply, 1, 0);
    if (got <= 0)
        return {Attempt::Closed, got == 0 ? "" : std::strerror(errno)};
    return {Attempt::Answered, ""};
}

std::string Describe(const Attempt& attempt, const std::string& waited) {
    const std::string detail = attempt.detail.empty() ? "" : ": " + attempt.detail;
    switch (attempt.outcome) {
        case Attempt::Answered:
            return "answers";
        case Attempt::Silent:
            return "does not answer" + waited;
        case Attempt::Closed:
            return "closed the connection without answering" + detail;
        case Attempt::Unreachable:
            return "cannot be reached" + (attempt.detail.empty() ? waited : detail);
    }
    return "";
}

}  // namespace

bool XDisplayAnswers(const std::string& display, std::chrono::milliseconds timeout, std::string& error) {
    const auto address = ParseDisplay(display);
    if (!address) {
        error = "the X display name '" + display + "' is not of the form [host]:N";
        return false;
    }
    const Clock::time_point deadline = Clock::now() + timeout;
    char waited[48];
    std::snprintf(waited, sizeof waited, " within %.1f s", static_cast<double>(timeout.count()) / 1000.0);
    Attempt last{Attempt::Unreachable, "no address to try"};

    for (const std::string& path : address->socketPaths) {
        sockaddr_un sa{};
        sa.sun_family = AF_UNIX;
        if (path.size() >= sizeof sa.sun_path)
            continue;
        std::memcpy(sa.sun_path, path.data(), path.size());
        if (path.front() == '@')
            sa.sun_path[0] = '\0';  // an abstract socket name
        const auto length = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + path.size());
        Socket socket(::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0));
        if (socket.fd() < 0)
            continue;
        last = Probe(socket.fd(), reinterpret_cast<const sockaddr*>(&sa), length, deadline);
        // A server that was reached and did not answer is stale: its other socket is the same server.
        if (last.outcome != Attempt::Unreachable || RemainingMs(deadline) == 0)
            break;
    }
    if (!address->host.empty()) {
        addrinfo hints{};
        hints.ai_socktype = SOCK_STREAM;
        addrinfo* found = nullptr;
        const int lookup =
            getaddrinfo(address->host.c_str(), std::to_string(address->port).c_str(), &hints, &found);
        if (lookup != 0) {
            error =
                "the X display '" + display + "' names a host that cannot be found: " + gai_strerror(lookup);
            return false;
        }
        for (addrinfo* a = found; a && RemainingMs(deadline) > 0; a = a->ai_next) {
            Socket socket(
                ::socket(a->ai_family, a->ai_socktype | SOCK_NONBLOCK | SOCK_CLOEXEC, a->ai_protocol));
            if (socket.fd() < 0)
                continue;
            last = Probe(socket.fd(), a->ai_addr, a->ai_addrlen, deadline);
            if (last.outcome != Attempt::Unreachable)
                break;
        }
        freeaddrinfo(found);
    }
    if (last.outcome == Attempt::Answered)
        return true;
    error = "the X display '" + display + "' " + Describe(last, waited);
    return false;
}

}  // namespace engine

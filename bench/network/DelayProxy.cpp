#include "bench/network/DelayProxy.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <deque>
#include <stdexcept>

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kPollMs = 50; // how soon a stop is noticed

struct Packet {
    Clock::time_point due;
    std::string bytes;
};

// One direction of a connection: bytes read, held until due, then written.
struct Direction {
    int from;
    int to;
    std::deque<Packet> held;
    bool open = true;
};

void closeQuietly(int fd)
{
    if (fd >= 0)
        ::close(fd);
}

int connectToTarget(int port)
{
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (fd < 0 || ::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
        closeQuietly(fd);
        return -1;
    }
    const int one = 1;
    ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
    return fd;
}

bool writeAll(int fd, const std::string& bytes)
{
    std::size_t written = 0;
    while (written < bytes.size()) {
        const ssize_t n = ::send(fd, bytes.data() + written, bytes.size() - written, MSG_NOSIGNAL);
        if (n <= 0)
            return false;
        written += static_cast<std::size_t>(n);
    }
    return true;
}

// With ZELTA_BENCH_TRACE set, each packet a client sends is printed as the protocol's
// message letters, statement texts cut short: which statements share a round trip.
bool tracing()
{
    static const bool on = std::getenv("ZELTA_BENCH_TRACE") != nullptr;
    return on;
}

std::string describeClientPacket(const std::string& bytes)
{
    std::string out;
    std::size_t at = 0;
    if (!bytes.empty() && bytes[0] == '\0')
        return "startup";
    while (at + 5 <= bytes.size()) {
        const char type = bytes[at];
        const auto* length = reinterpret_cast<const unsigned char*>(bytes.data() + at + 1);
        const std::size_t size = (std::size_t(length[0]) << 24) | (length[1] << 16) | (length[2] << 8) | length[3];
        out += type;
        if (type == 'P' || type == 'Q') {
            std::size_t text = at + 5;
            if (type == 'P')
                text = bytes.find('\0', text) + 1; // after the statement's name
            if (text > at && text < bytes.size())
                out += "[" + bytes.substr(text, std::min<std::size_t>(90, bytes.find('\0', text) - text)) + "]";
        }
        if (type == 'B' && at + 5 < bytes.size()) { // portal, then the statement's name
            const std::size_t name = bytes.find('\0', at + 5) + 1;
            if (name > at && name < bytes.size())
                out += "(" + bytes.substr(name, bytes.find('\0', name) - name) + ")";
        }
        if (type == 'P' && at + 5 < bytes.size())
            out += "(" + bytes.substr(at + 5, bytes.find('\0', at + 5) - at - 5) + ")";
        out += ' ';
        at += 1 + size;
    }
    return out;
}

} // namespace

DelayProxy::DelayProxy(int targetPort, std::chrono::seconds limit)
    : targetPort_(targetPort), deadline_(Clock::now() + limit)
{
    listener_ = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = 0;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t size = sizeof address;
    if (listener_ < 0 || ::bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0
        || ::listen(listener_, 16) != 0 || ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &size) != 0) {
        closeQuietly(listener_);
        throw std::runtime_error("the proxy cannot listen on 127.0.0.1");
    }
    port_ = ntohs(address.sin_port);
    acceptor_ = std::thread([this] { accept(); });
}

DelayProxy::~DelayProxy()
{
    stopping_ = true;
    acceptor_.join();
    closeQuietly(listener_);
    std::lock_guard lock(relaysMutex_);
    for (std::thread& relay : relays_)
        relay.join();
}

void DelayProxy::accept()
{
    while (!stopping_ && Clock::now() < deadline_) {
        pollfd waiting{listener_, POLLIN, 0};
        if (::poll(&waiting, 1, kPollMs) <= 0)
            continue;
        const int client = ::accept(listener_, nullptr, nullptr);
        if (client < 0)
            continue;
        const int one = 1;
        ::setsockopt(client, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
        std::lock_guard lock(relaysMutex_);
        relays_.emplace_back([this, client] { relay(client); });
    }
}

// Until either side closes, or the proxy stops: read what arrives, hold it, pass it on.
void DelayProxy::relay(int client)
{
    const int server = connectToTarget(targetPort_);
    if (server < 0) {
        closeQuietly(client);
        return;
    }
    Direction up{client, server};
    Direction down{server, client};
    bool serverSpokeLast = true; // the client's first words are a round trip too
    char buffer[65536];
    while (!stopping_ && Clock::now() < deadline_ && (up.open || !up.held.empty()) && (down.open || !down.held.empty())) {
        const auto now = Clock::now();
        for (Direction* d : {&up, &down}) {
            while (!d->held.empty() && d->held.front().due <= now) {
                if (!writeAll(d->to, d->held.front().bytes))
                    d->open = false;
                d->held.pop_front();
            }
        }
        int timeout = kPollMs;
        for (Direction* d : {&up, &down})
            if (!d->held.empty())
                timeout = std::min(timeout, static_cast<int>(std::chrono::duration_cast<std::chrono::milliseconds>(
                                                               d->held.front().due - now).count()) + 1);
        pollfd fds[2] = {{client, static_cast<short>(up.open ? POLLIN : 0), 0},
                         {server, static_cast<short>(down.open ? POLLIN : 0), 0}};
        if (::poll(fds, 2, std::max(timeout, 0)) <= 0)
            continue;
        for (int i = 0; i < 2; ++i) {
            Direction& d = i == 0 ? up : down;
            if (!(fds[i].revents & (POLLIN | POLLHUP | POLLERR)))
                continue;
            const ssize_t n = ::recv(d.from, buffer, sizeof buffer, 0);
            if (n <= 0) {
                d.open = false;
                continue;
            }
            if (i == 0 && serverSpokeLast)
                ++roundTrips_;
            if (i == 0 && tracing())
                std::fprintf(stderr, "%s%lld: %s\n", serverSpokeLast ? "" : "   +", roundTrips_.load(),
                             describeClientPacket(std::string(buffer, static_cast<std::size_t>(n))).c_str());
            serverSpokeLast = i == 1;
            d.held.push_back({Clock::now() + std::chrono::microseconds(halfDelayUs_.load()),
                              std::string(buffer, static_cast<std::size_t>(n))});
        }
    }
    closeQuietly(client);
    closeQuietly(server);
}

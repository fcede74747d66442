#pragma once

#include <atomic>
#include <chrono>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

// A TCP proxy on 127.0.0.1 that holds every packet for half a round trip in each
// direction before passing it on, as a network between an office and its server
// would, and counts round trips: each time a client speaks after its server did.
// It serves until it is destroyed or its time limit passes, whichever comes first.
class DelayProxy {
public:
    DelayProxy(int targetPort, std::chrono::seconds limit);
    ~DelayProxy();
    DelayProxy(const DelayProxy&) = delete;
    DelayProxy& operator=(const DelayProxy&) = delete;

    int port() const { return port_; }
    void setRoundTrip(std::chrono::milliseconds delay) { halfDelayUs_ = delay.count() * 500; }
    long long roundTrips() const { return roundTrips_; }

private:
    void accept();
    void relay(int client);

    int targetPort_;
    int listener_ = -1;
    int port_ = 0;
    std::chrono::steady_clock::time_point deadline_;
    std::atomic<long long> halfDelayUs_{0};
    std::atomic<long long> roundTrips_{0};
    std::atomic<bool> stopping_{false};
    std::thread acceptor_;
    std::mutex relaysMutex_;
    std::vector<std::thread> relays_;
};

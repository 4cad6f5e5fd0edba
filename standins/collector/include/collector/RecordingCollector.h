// A recording collector on loopback: listens on 127.0.0.1 at a port the
// system picks, records every request and answers as told.
#pragma once

#include <condition_variable>
#include <cstdint>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace mqt::standins {

struct RecordedRequest {
    std::string method;
    std::string path;                           // without the query
    std::string query;                          // after the question mark
    std::map<std::string, std::string> headers; // names in lower case
    std::string body;
};

class RecordingCollector {
public:
    // Starts listening; throws std::runtime_error when the socket cannot be made.
    RecordingCollector();
    // Stops listening and closes every open connection.
    ~RecordingCollector();
    RecordingCollector(const RecordingCollector&) = delete;
    RecordingCollector& operator=(const RecordingCollector&) = delete;

    std::uint16_t port() const { return port_; }
    // "http://127.0.0.1:<port>/".
    std::string baseAddress() const;

    // How the next requests are answered: this status (204 at the start),
    // after `delaySeconds`; or the connection is closed without an answer.
    void answer(int status, double delaySeconds = 0);
    void dropConnections();
    // Requests for `path` (without the query) are answered with this status
    // and body, after `delaySeconds`, whatever answer() and dropConnections()
    // say; a later call for the same path replaces the answer.
    void serve(const std::string& path, int status, std::string body, double delaySeconds = 0);

    std::vector<RecordedRequest> requests() const;
    // Waits until at least `count` requests are recorded; false on time-out.
    bool waitForRequests(std::size_t count, double timeoutSeconds) const;

private:
    void acceptLoop();
    void handle(int fd);

    struct PathAnswer {
        int status = 200;
        std::string body;
        double delay = 0;
    };

    int listenFd_ = -1;
    int stopFd_ = -1;
    std::uint16_t port_ = 0;
    mutable std::mutex mutex_;
    mutable std::condition_variable changed_;
    std::vector<RecordedRequest> requests_;
    int status_ = 204;
    double delay_ = 0;
    bool drop_ = false;
    std::map<std::string, PathAnswer> pathAnswers_;
    bool stopping_ = false;
    std::vector<std::thread> connections_;
    std::thread acceptThread_;
};

} // namespace mqt::standins

// A recording collector on loopback.
#include <collector/RecordingCollector.h>

#include <arpa/inet.h>
#include <cctype>
#include <chrono>
#include <netinet/in.h>
#include <poll.h>
#include <stdexcept>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>
#include <utility>

namespace mqt::standins {

namespace {

// Runs a small HTTP server whose accept thread hands each connection to a thread of its own, which
// reads one request, records it, chooses the answer and closes the connection. The recorded
// requests and the answer settings are shared under mutex_. The condition variable changed_ wakes
// both callers waiting for requests and handlers sitting out a delay. Shutdown raises stopping_
// and signals stopFd_, then joins the accept thread before the connection threads.
constexpr std::size_t kMaxRequestBytes = 1 << 20;

std::string lower(std::string text) {
    // The cast matters: std::tolower is undefined for negative values other than EOF, which a
    // plain char may hold.
    for (char& c : text)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

std::string trim(const std::string& text) {
    const auto start = text.find_first_not_of(" \t");
    // The carriage return counts only at the end. For " 42 " start is 1 and end is 2, so two
    // characters are kept.
    const auto end = text.find_last_not_of(" \t\r");
    return start == std::string::npos ? std::string() : text.substr(start, end - start + 1);
}

// Reads until the header block and the body of Content-Length are in.
bool readRequest(int fd, RecordedRequest& request) {
    std::string data;
    std::size_t headerEnd = std::string::npos;
    std::size_t bodyLength = 0;
    char buffer[8192];
    for (;;) {
        // The 4 is the blank-line marker: with headerEnd at 60 and a body of 10, reading stops
        // once 74 bytes are in.
        if (headerEnd != std::string::npos && data.size() >= headerEnd + 4 + bodyLength)
            break;
        pollfd p{fd, POLLIN, 0};
        // The five seconds apply to each wait for data, not to the whole request.
        if (::poll(&p, 1, 5000) <= 0)
            return false;
        const ssize_t n = ::recv(fd, buffer, sizeof buffer, 0);
        if (n <= 0)
            return false;
        data.append(buffer, static_cast<std::size_t>(n));
        // The limit covers headers and body together.
        if (data.size() > kMaxRequestBytes)
            return false;
        if (headerEnd == std::string::npos) {
            // Searches from the start again, since the marker may be split between two reads.
            headerEnd = data.find("\r\n\r\n");
            if (headerEnd == std::string::npos)
                continue;
            std::size_t lineStart = 0;
            bool first = true;
            while (lineStart < headerEnd) {
                // Always finds an end, because the marker at headerEnd itself begins with a line
                // break.
                std::size_t lineEnd = data.find("\r\n", lineStart);
                const std::string line = data.substr(lineStart, lineEnd - lineStart);
                lineStart = lineEnd + 2;
                if (first) {
                    first = false;
                    const auto sp1 = line.find(' ');
                    // For "GET /a?x=1 HTTP/1.1" the spaces are at 3 and 10, so the target is the 6
                    // characters "/a?x=1", split into path "/a" and query "x=1".
                    const auto sp2 = line.find(' ', sp1 + 1);
                    request.method = line.substr(0, sp1);
                    const std::string target = line.substr(sp1 + 1, sp2 - sp1 - 1);
                    const auto q = target.find('?');
                    request.path = target.substr(0, q);
                    request.query = q == std::string::npos ? std::string() : target.substr(q + 1);
                    continue;
                }
                const auto colon = line.find(':');
                if (colon == std::string::npos)
                    continue;
                // Lower-case names let the content-length lookup work however the client spells
                // it; a repeated header keeps its last value.
                request.headers[lower(line.substr(0, colon))] = trim(line.substr(colon + 1));
            }
            const auto length = request.headers.find("content-length");
            if (length != request.headers.end())
                bodyLength = std::stoul(length->second);
        }
    }
    // Without a Content-Length the body is empty, and bytes beyond the stated length are left out.
    request.body = data.substr(headerEnd + 4, bodyLength);
    return true;
}

void sendAll(int fd, const std::string& text) {
    std::size_t done = 0;
    while (done < text.size()) {
        // send may take only part of the text, hence the loop. MSG_NOSIGNAL turns a connection
        // closed by the peer into an error return instead of a SIGPIPE that would end the process.
        const ssize_t n = ::send(fd, text.data() + done, text.size() - done, MSG_NOSIGNAL);
        if (n <= 0)
            return;
        done += static_cast<std::size_t>(n);
    }
}

} // namespace

RecordingCollector::RecordingCollector() {
    listenFd_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (listenFd_ < 0)
        throw std::runtime_error("collector: no socket");
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 lets the system choose; getsockname then writes the chosen port back into address.
    address.sin_port = 0;
    socklen_t length = sizeof address;
    // A failure closes the socket here because the destructor does not run when a constructor
    // throws.
    if (::bind(listenFd_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        ::listen(listenFd_, 16) != 0 ||
        ::getsockname(listenFd_, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
        ::close(listenFd_);
        throw std::runtime_error("collector: cannot listen on 127.0.0.1");
    }
    port_ = ntohs(address.sin_port);
    stopFd_ = ::eventfd(0, EFD_CLOEXEC);
    // Started last, since the loop uses both descriptors at once.
    acceptThread_ = std::thread([this] { acceptLoop(); });
}

RecordingCollector::~RecordingCollector() {
    {
        // Setting the flag under the lock keeps a handler from missing the wake-up between testing
        // stopping_ and going to sleep.
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    changed_.notify_all();
    const std::uint64_t one = 1;
    [[maybe_unused]] const ssize_t n = ::write(stopFd_, &one, sizeof one);
    // Once this thread has ended, connections_ can no longer grow and is walked without the lock.
    // Holding mutex_ here would block handlers that still need it to finish.
    acceptThread_.join();
    for (std::thread& connection : connections_)
        connection.join();
    ::close(listenFd_);
    ::close(stopFd_);
}

std::string RecordingCollector::baseAddress() const {
    return "http://127.0.0.1:" + std::to_string(port_) + "/";
}

void RecordingCollector::answer(int status, double delaySeconds) {
    std::lock_guard lock(mutex_);
    status_ = status;
    delay_ = delaySeconds;
    drop_ = false;
}

void RecordingCollector::dropConnections() {
    std::lock_guard lock(mutex_);
    // Requests are still read and recorded while this is set; the next answer() clears it.
    drop_ = true;
}

std::vector<RecordedRequest> RecordingCollector::requests() const {
    std::lock_guard lock(mutex_);
    return requests_;
}

bool RecordingCollector::waitForRequests(std::size_t count, double timeoutSeconds) const {
    std::unique_lock lock(mutex_);
    // The condition is tested before sleeping, so a count already reached returns true at once.
    return changed_.wait_for(lock, std::chrono::duration<double>(timeoutSeconds),
                             [&] { return requests_.size() >= count; });
}

void RecordingCollector::acceptLoop() {
    for (;;) {
        pollfd fds[2] = {{listenFd_, POLLIN, 0}, {stopFd_, POLLIN, 0}};
        if (::poll(fds, 2, -1) < 0)
            continue;
        // Looked at before accepting, so a stop request wins over a waiting connection.
        if (fds[1].revents)
            return;
        const int fd = ::accept4(listenFd_, nullptr, nullptr, SOCK_CLOEXEC);
        if (fd < 0)
            continue;
        std::lock_guard lock(mutex_);
        // The new thread owns fd, and handle() closes it on every normal way out.
        connections_.emplace_back([this, fd] { handle(fd); });
    }
}

void RecordingCollector::serve(const std::string& path, int status, std::string body,
                               double delaySeconds) {
    std::lock_guard lock(mutex_);
    pathAnswers_[path] = PathAnswer{status, std::move(body), delaySeconds};
}

void RecordingCollector::handle(int fd) {
    RecordedRequest request;
    if (readRequest(fd, request)) {
        int status = 0;
        double delay = 0;
        bool drop = false;
        std::string body;
        {
            std::unique_lock lock(mutex_);
            // Recorded before the delay and the answer, so a client that has its answer can rely
            // on the request being in the list.
            requests_.push_back(request);
            changed_.notify_all();
            // Copied under the lock, so a later answer() does not alter a request already being
            // delayed.
            status = status_;
            delay = delay_;
            drop = drop_;
            if (const auto it = pathAnswers_.find(request.path); it != pathAnswers_.end()) {
                status = it->second.status;
                delay = it->second.delay;
                body = it->second.body;
                drop = false;
            }
            // The wait releases the lock, letting other connections proceed. Stopping cuts the
            // delay short, and the answer is still sent.
            if (delay > 0)
                changed_.wait_for(lock, std::chrono::duration<double>(delay),
                                  [this] { return stopping_; });
        }
        if (!drop)
            sendAll(fd, "HTTP/1.1 " + std::to_string(status) + " Answer\r\nContent-Type: " +
                            (body.empty() ? "text/plain" : "application/json") +
                            "\r\nContent-Length: " + std::to_string(body.size()) +
                            "\r\nConnection: close\r\n\r\n" + body);
    }
    ::shutdown(fd, SHUT_RDWR);
    ::close(fd);
}

} // namespace mqt::standins

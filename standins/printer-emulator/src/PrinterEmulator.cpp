#include "printeremu/PrinterEmulator.h"

#include "EmulatorImpl.h"
#include "JobStreamReader.h"
#include "MediaBlocks.h"
#include "SocketIo.h"
#include "Xml.h"

#include "dp/RavoNamespace.h"
#include "printeremu/LinkProtocol.h"

#include <algorithm>
#include <arpa/inet.h>
#include <atomic>
#include <cerrno>
#include <condition_variable>
#include <cstdio>
#include <cstring>
#include <list>
#include <mutex>
#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

namespace printeremu {

namespace {

std::mutex gPortLock;
uint16_t gProcessPort = 0;

// Holds the process's port for the process's life: a socket bound to it on
// every IPv4 address, never listening, so that between one emulator's stop
// and the next one's start no other program gets the port (as the local end
// of a connection, say) while the emulators, which bind with SO_REUSEADDR at
// their own addresses, still can. 0 when no port could be reserved.
uint16_t reserveProcessPort(std::string* why) {
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) {
        *why = std::string("socket: ") + std::strerror(errno);
        return 0;
    }
    const int one = 1;
    ::setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
    sockaddr_in any{};
    any.sin_family = AF_INET;
    any.sin_addr.s_addr = htonl(INADDR_ANY);
    socklen_t size = sizeof any;
    if (::bind(fd, reinterpret_cast<sockaddr*>(&any), sizeof any) != 0 ||
        ::getsockname(fd, reinterpret_cast<sockaddr*>(&any), &size) != 0) {
        *why = std::string("cannot reserve a port: ") + std::strerror(errno);
        ::close(fd);
        return 0;
    }
    // The socket stays open until the process ends.
    return ntohs(any.sin_port);
}

std::string eightDigits(uint32_t id) {
    char text[16];
    std::snprintf(text, sizeof text, "%08u", id);
    return text;
}

std::string element(const std::string& name, const std::string& text) {
    return "<" + name + ">" + escapeXml(text) + "</" + name + ">";
}

std::string channelName(Channel channel) {
    switch (channel) {
    case Channel::DeviceId:
        return link::kDeviceIdChannel;
    case Channel::Command:
        return link::kCommandChannel;
    case Channel::Job:
        return link::kJobChannel;
    case Channel::Usb:
        return kUsbChannel;
    }
    return {};
}

bool isFinished(JobState state) {
    return state == JobState::Completed || state == JobState::Cancelled ||
           state == JobState::Aborted;
}

} // namespace

// ---------------------------------------------------------------- server

bool PrinterEmulator::Impl::start(std::string* error) {
    auto fail = [&](const std::string& message) {
        if (error != nullptr)
            *error = message;
        if (listenFd >= 0)
            ::close(listenFd);
        listenFd = -1;
        return false;
    };
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    hints.ai_flags = AI_NUMERICHOST | AI_PASSIVE;
    addrinfo* found = nullptr;
    if (getaddrinfo(address.c_str(), nullptr, &hints, &found) != 0 || found == nullptr)
        return fail("not a numeric address: " + address);
    sockaddr_storage where{};
    std::memcpy(&where, found->ai_addr, found->ai_addrlen);
    const socklen_t whereSize = found->ai_addrlen;
    const int family = found->ai_family;
    freeaddrinfo(found);

    std::lock_guard portGuard(gPortLock);
    if (requestedPort == 0 && gProcessPort == 0) {
        std::string why;
        gProcessPort = reserveProcessPort(&why);
        if (gProcessPort == 0)
            return fail(why);
    }
    uint16_t wanted = requestedPort != 0 ? requestedPort : gProcessPort;
    if (family == AF_INET)
        reinterpret_cast<sockaddr_in*>(&where)->sin_port = htons(wanted);
    else
        reinterpret_cast<sockaddr_in6*>(&where)->sin6_port = htons(wanted);

    listenFd = ::socket(family, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (listenFd < 0)
        return fail(std::string("socket: ") + std::strerror(errno));
    const int one = 1;
    ::setsockopt(listenFd, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
    if (family == AF_INET6)
        ::setsockopt(listenFd, IPPROTO_IPV6, IPV6_V6ONLY, &one, sizeof one);
    if (::bind(listenFd, reinterpret_cast<sockaddr*>(&where), whereSize) != 0)
        return fail("cannot bind " + address + ":" + std::to_string(wanted) + ": " +
                    std::strerror(errno));
    if (::listen(listenFd, 64) != 0)
        return fail(std::string("listen: ") + std::strerror(errno));
    sockaddr_storage bound{};
    socklen_t boundSize = sizeof bound;
    ::getsockname(listenFd, reinterpret_cast<sockaddr*>(&bound), &boundSize);
    port = ntohs(family == AF_INET ? reinterpret_cast<sockaddr_in*>(&bound)->sin_port
                                   : reinterpret_cast<sockaddr_in6*>(&bound)->sin6_port);

    wakeFd = ::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
    if (wakeFd < 0)
        return fail(std::string("eventfd: ") + std::strerror(errno));
    stopping = false;
    acceptor = std::thread([this] { acceptLoop(); });
    return true;
}

void PrinterEmulator::Impl::stop() {
    if (!acceptor.joinable())
        return;
    {
        std::lock_guard guard(mutex);
        stopping = true;
        changed.notify_all();
    }
    const uint64_t one = 1;
    [[maybe_unused]] ssize_t written = ::write(wakeFd, &one, sizeof one);
    acceptor.join();
    ::close(listenFd);
    listenFd = -1;
    std::list<std::unique_ptr<Connection>> all;
    {
        std::lock_guard guard(connectionsLock);
        all.swap(connections);
    }
    for (auto& connection : all)
        ::shutdown(connection->fd, SHUT_RDWR);
    for (auto& connection : all) {
        connection->thread.join();
        ::close(connection->fd);
    }
    ::close(wakeFd);
    wakeFd = -1;
}

void PrinterEmulator::Impl::acceptLoop() {
    while (!stopping) {
        pollfd fds[2] = {{listenFd, POLLIN, 0}, {wakeFd, POLLIN, 0}};
        if (::poll(fds, 2, -1) < 0) {
            if (errno == EINTR)
                continue;
            return;
        }
        if (fds[1].revents != 0)
            return;
        if ((fds[0].revents & POLLIN) == 0)
            continue;
        const int fd = ::accept4(listenFd, nullptr, nullptr, SOCK_CLOEXEC);
        if (fd < 0)
            continue;
        bool refuse = false;
        uint64_t id = 0;
        {
            std::lock_guard guard(mutex);
            refuse = refuseConnections;
            if (refuse) {
                ++record.refusedConnections;
                changed.notify_all();
            } else {
                id = nextConnectionId++;
            }
        }
        if (refuse) {
            // Reset rather than close, so the client sees a refusal.
            const linger reset{1, 0};
            ::setsockopt(fd, SOL_SOCKET, SO_LINGER, &reset, sizeof reset);
            ::close(fd);
            continue;
        }
        const int one = 1;
        ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
        std::lock_guard guard(connectionsLock);
        for (auto it = connections.begin(); it != connections.end();) {
            if ((*it)->done) {
                (*it)->thread.join();
                ::close((*it)->fd);
                it = connections.erase(it);
            } else {
                ++it;
            }
        }
        auto connection = std::make_unique<Connection>();
        connection->id = id;
        connection->fd = fd;
        Connection* raw = connection.get();
        connections.push_back(std::move(connection));
        raw->thread = std::thread([this, raw] {
            serve(raw);
            ::shutdown(raw->fd, SHUT_RDWR);
            raw->done = true;
        });
    }
}

bool PrinterEmulator::Impl::readFrame(int fd, uint8_t* mark, std::vector<uint8_t>* payload) {
    auto readAll = [&](uint8_t* out, size_t size) { return readAllOrStop(fd, wakeFd, out, size); };
    uint8_t header[link::kHeaderSize];
    if (!readAll(header, sizeof header))
        return false;
    const uint32_t size = link::decodeLength(header);
    if (size > link::kMaxFrame || !link::isMark(header[0]))
        return false;
    *mark = header[0];
    payload->assign(size, 0);
    return size == 0 || readAll(payload->data(), size);
}

bool PrinterEmulator::Impl::writeFrame(int fd, uint8_t mark, const uint8_t* data, size_t size) {
    uint8_t header[link::kHeaderSize];
    link::encodeHeader(header, static_cast<link::Mark>(mark), static_cast<uint32_t>(size));
    return sendAll(fd, header, sizeof header) && (size == 0 || sendAll(fd, data, size));
}

bool PrinterEmulator::Impl::deliver(int fd, std::vector<uint8_t> bytes, size_t responseIndex) {
    bool quiet, endlessNow;
    std::chrono::milliseconds wait;
    unsigned refusals;
    Refusal refusal;
    std::optional<size_t> dropAfter;
    size_t frame;
    {
        std::lock_guard guard(mutex);
        quiet = silent;
        wait = delay;
        refusals = std::exchange(readRefusals, 0);
        refusal = readRefusal;
        dropAfter = std::exchange(dropAnswerAfter, std::nullopt);
        endlessNow = endless;
        frame = split == 0 ? link::kMaxFrame : std::min<size_t>(split, link::kMaxFrame);
        if (quiet || dropAfter) {
            record.responses[responseIndex].delivered = false;
            changed.notify_all();
        }
    }
    if (quiet)
        return true;
    if (wait.count() > 0) {
        std::unique_lock lock(mutex);
        changed.wait_for(lock, wait, [this] { return stopping.load(); });
        if (stopping)
            return false;
    }
    for (unsigned i = 0; i < refusals; ++i)
        if (!writeFrame(fd, refusal == Refusal::Retry ? link::kRetry : link::kBusy, nullptr, 0))
            return false;
    if (endlessNow) {
        // Data frames until the client gives up and the link goes.
        size_t offset = 0;
        while (!stopping) {
            const size_t piece = std::min<size_t>(4096, bytes.size() - offset);
            if (!writeFrame(fd, link::kData, bytes.data() + offset, piece))
                return false;
            offset = (offset + piece) % bytes.size();
        }
        return false;
    }
    if (dropAfter) {
        const size_t piece = std::min(*dropAfter, bytes.size());
        writeFrame(fd, link::kData, bytes.data(), piece);
        return false;
    }
    size_t offset = 0;
    do {
        const size_t piece = std::min(frame, bytes.size() - offset);
        const bool last = offset + piece == bytes.size();
        if (!writeFrame(fd, last ? link::kLastData : link::kData, bytes.data() + offset, piece))
            return false;
        offset += piece;
    } while (offset < bytes.size());
    return true;
}

void PrinterEmulator::Impl::serve(Connection* connection) {
    const int fd = connection->fd;
    uint8_t mark = 0;
    std::vector<uint8_t> payload;
    if (!readFrame(fd, &mark, &payload))
        return;
    const std::string path(payload.begin(), payload.end());
    Channel channel;
    if (path == link::kDeviceIdChannel)
        channel = Channel::DeviceId;
    else if (path == link::kCommandChannel)
        channel = Channel::Command;
    else if (path == link::kJobChannel)
        channel = Channel::Job;
    else
        return; // a channel this printer does not serve: the link closes
    if (!writeFrame(fd, link::kAccept, nullptr, 0))
        return;

    sockaddr_storage peer{};
    socklen_t peerSize = sizeof peer;
    char peerText[INET6_ADDRSTRLEN] = "";
    if (::getpeername(fd, reinterpret_cast<sockaddr*>(&peer), &peerSize) == 0) {
        if (peer.ss_family == AF_INET)
            inet_ntop(AF_INET, &reinterpret_cast<sockaddr_in*>(&peer)->sin_addr, peerText,
                      sizeof peerText);
        else
            inet_ntop(AF_INET6, &reinterpret_cast<sockaddr_in6*>(&peer)->sin6_addr, peerText,
                      sizeof peerText);
    }
    {
        std::lock_guard guard(mutex);
        record.connections.push_back({connection->id, path, peerText});
        addEvent(EventKind::Connection, record.connections.size() - 1);
    }

    if (channel == Channel::DeviceId) {
        const std::string& id = profile.identity.deviceId;
        if (!writeFrame(fd, link::kLastData, reinterpret_cast<const uint8_t*>(id.data()),
                        id.size()))
            return;
        while (readFrame(fd, &mark, &payload))
            if (!writeFrame(fd, link::kAccept, nullptr, 0))
                return;
        return;
    }

    CommandStream stream;
    std::optional<size_t> currentJob;
    uint64_t received = 0;
    std::vector<CommandStream::Item> items;

    // Handles the items the stream cut; false when the link is to end.
    auto handle = [&](std::vector<CommandStream::Item>& ready) {
        for (auto& item : ready) {
            if (item.kind == CommandStream::Item::KeepAlive) {
                std::lock_guard guard(mutex);
                ++record.keepAlives;
                addEvent(EventKind::KeepAlive, record.keepAlives - 1);
                continue;
            }
            if (item.kind == CommandStream::Item::Stray) {
                std::lock_guard guard(mutex);
                if (currentJob)
                    record.jobs[*currentJob].bytes.insert(record.jobs[*currentJob].bytes.end(),
                                                          item.bytes.begin(), item.bytes.end());
                changed.notify_all();
                continue;
            }
            std::vector<uint8_t> answerBytes;
            size_t responseIndex = 0;
            {
                std::lock_guard guard(mutex);
                record.commands.push_back({connection->id, item.command});
                addEvent(EventKind::Command, record.commands.size() - 1);
                if (channel == Channel::Job) {
                    trackJob(item.command, item.bytes, connection->id, channel, &currentJob);
                    continue;
                }
                const Answer a = answer(item.command, connection->id, &currentJob, item.bytes);
                const std::string text = document(a, item.command.service);
                answerBytes.assign(text.begin(), text.end());
                answerBytes.insert(answerBytes.end(), a.data.begin(), a.data.end());
                record.responses.push_back(
                    {connection->id, a.operation, a.ng, a.detail, text, a.data.size(), true});
                responseIndex = record.responses.size() - 1;
                addEvent(EventKind::Response, responseIndex);
            }
            if (!deliver(fd, std::move(answerBytes), responseIndex))
                return false;
        }
        ready.clear();
        return true;
    };

    bool open = true;
    while (open && readFrame(fd, &mark, &payload)) {
        std::optional<Refusal> refused;
        std::optional<size_t> dropAt;
        {
            std::lock_guard guard(mutex);
            if (sendRefusals > 0 && (sendRefusalChannel.empty() || sendRefusalChannel == path)) {
                --sendRefusals;
                refused = sendRefusal;
            } else if (channel == Channel::Job && dropJobAfter &&
                       received + payload.size() >= *dropJobAfter) {
                dropAt = *dropJobAfter - received;
                dropJobAfter.reset();
            }
        }
        if (refused) {
            if (!writeFrame(fd, *refused == Refusal::Retry ? link::kRetry : link::kBusy, nullptr,
                            0))
                break;
            continue;
        }
        if (dropAt) {
            // Take the bytes up to the drop, then go without answering.
            stream.feed(payload.data(), *dropAt, &items);
            handle(items);
            break;
        }
        // A job frame is recorded before it is accepted, as a printer does, so
        // a status asked for after the accept already tells what the frame held;
        // a command frame is accepted first, as its answers follow the accept.
        received += payload.size();
        stream.feed(payload.data(), payload.size(), &items);
        if (channel == Channel::Job)
            open = handle(items);
        if (!writeFrame(fd, link::kAccept, nullptr, 0))
            break;
        if (channel != Channel::Job)
            open = handle(items);
    }
    stream.finish(&items);
    if (channel == Channel::Job)
        handle(items);
    std::lock_guard guard(mutex);
    if (currentJob && record.jobs[*currentJob].state == JobState::Receiving) {
        record.jobs[*currentJob].state = JobState::Aborted;
        record.jobs[*currentJob].completion = "error";
        changed.notify_all();
    }
}

// ---------------------------------------------------------------- jobs

bool isJobOperation(const std::string& operation) {
    static const std::vector<std::string> kJobOperations = {"StartJob",
                                                            "SetJobConfiguration",
                                                            "SetConfiguration",
                                                            "VendorCmd",
                                                            "SendData",
                                                            "UpdateData",
                                                            "EndJob"};
    return std::find(kJobOperations.begin(), kJobOperations.end(), operation) !=
           kJobOperations.end();
}

std::string PrinterEmulator::Impl::currentState() const {
    if (!state.empty())
        return state;
    for (const auto& job : record.jobs)
        if (job.service == "print" &&
            (job.state == JobState::Receiving || job.state == JobState::Processing))
            return "processing";
    return "idle";
}

void PrinterEmulator::Impl::endJob(JobRecord& job) {
    if (withhold) {
        job.state = JobState::Processing;
        return;
    }
    job.state = JobState::Completed;
    job.completion = completionText;
}

bool PrinterEmulator::Impl::jobIdTaken(const std::string& id) const {
    return reservedJobIds.count(id) != 0 ||
           std::any_of(record.jobs.begin(), record.jobs.end(),
                       [&id](const JobRecord& job) { return job.jobId == id; });
}

std::string PrinterEmulator::Impl::newPrinterJobId() {
    std::string id;
    do {
        id = eightDigits(nextPrinterJobId++);
    } while (jobIdTaken(id));
    return id;
}

std::optional<size_t> PrinterEmulator::Impl::trackJob(const Command& command,
                                                      const std::vector<uint8_t>& bytes,
                                                      uint64_t connection, Channel channel,
                                                      std::optional<size_t>* current) {
    const std::string& op = command.operation;
    if (!isJobOperation(op))
        return std::nullopt;
    const std::string service = command.service.empty() ? "print" : command.service;
    const std::string hostId = command.value("ravo:jobID");

    std::optional<size_t> index;
    if (op == "StartJob") {
        if (*current && record.jobs[**current].state == JobState::Receiving) {
            record.jobs[**current].state = JobState::Aborted;
            record.jobs[**current].completion = "error";
        }
        JobRecord job;
        job.connection = connection;
        job.channel = channelName(channel);
        job.service = service;
        // Over the command channel the printer names the job; the job
        // channel and the USB port carry no answer, so the host's id stands
        // unless another job holds it already (a host that sends the same
        // id with every job): then the printer names this one too, so that
        // no two jobs share an id.
        job.jobId = (channel == Channel::Command || hostId.empty() || jobIdTaken(hostId))
                        ? newPrinterJobId()
                        : hostId;
        job.name = command.value("ravo:jobname");
        job.description = command.value("ravo:job_description");
        job.startSeen = true;
        record.jobs.push_back(std::move(job));
        index = record.jobs.size() - 1;
        addEvent(EventKind::Job, *index);
    } else {
        // The job of that id still receiving, else this connection's job.
        if (!hostId.empty())
            for (size_t i = record.jobs.size(); i-- > 0 && !index;)
                if (record.jobs[i].jobId == hostId && record.jobs[i].state == JobState::Receiving)
                    index = i;
        if (!index && *current && record.jobs[**current].state == JobState::Receiving)
            index = *current;
        if (!index) {
            // Job data without its start: kept as a job of its own.
            JobRecord job;
            job.connection = connection;
            job.channel = channelName(channel);
            job.service = service;
            job.jobId = hostId;
            record.jobs.push_back(std::move(job));
            index = record.jobs.size() - 1;
            addEvent(EventKind::Job, *index);
        }
    }
    *current = index;
    JobRecord& job = record.jobs[*index];
    job.bytes.insert(job.bytes.end(), bytes.begin(), bytes.end());
    job.operations.push_back(op);
    if (op == "SendData") {
        job.packets.push_back({command.declaredDataSize, command.appData.size()});
        job.formats.push_back(command.value("ravo:format"));
    } else if (op == "SetJobConfiguration") {
        const std::string copies = command.value("ravo:jobcopies");
        if (!copies.empty() && copies.find_first_not_of("0123456789") == std::string::npos &&
            copies.size() < 10)
            job.copies = static_cast<uint32_t>(std::stoul(copies));
    } else if (op == "EndJob") {
        const std::string impressions = command.value("ravo:impression_num");
        if (!impressions.empty() &&
            impressions.find_first_not_of("0123456789") == std::string::npos &&
            impressions.size() < 10)
            job.impressions = static_cast<uint32_t>(std::stoul(impressions));
        const std::string size = command.value("ravo:job_datasize");
        if (!size.empty() && size.find_first_not_of("0123456789") == std::string::npos &&
            size.size() < 20)
            job.declaredDataSize = std::stoull(size);
        if (job.service == "print" && job.startSeen)
            job.stream = readJobStream(job.bytes);
        endJob(job);
        *current = std::nullopt;
    }
    changed.notify_all();
    return index;
}

// ---------------------------------------------------------------- answers

std::vector<std::pair<std::string, std::string>>
PrinterEmulator::Impl::items(const std::string& name) const {
    std::vector<std::pair<std::string, std::string>> out;
    const auto found = documents.find(name);
    if (found != documents.end())
        answerItems(found->second, &out);
    return out;
}

std::string PrinterEmulator::Impl::document(const Answer& a, const std::string& service) const {
    std::string text = "<?xml version=\"1.0\" encoding=\"utf-8\"?><cmd xmlns:ravo=\"";
    text += dp::kRavoCommonNamespace;
    text += "\" xmlns:vqz=\"";
    text += dp::kRavoVendorNamespace;
    text += "\"><ravo:contents><ravo:operation>" + escapeXml(a.operation) +
            "</ravo:operation><ravo:param_set servicetype=\"" + escapeXml(service) + "\">";
    text += element("ravo:response", a.ng ? "NG" : "OK");
    if (a.ng)
        text += element("ravo:response_detail", a.detail);
    for (const auto& item : a.items)
        text += item;
    text += "</ravo:param_set></ravo:contents>";
    if (answerSize > text.size() + 6)
        text.append(answerSize - text.size() - 6, ' ');
    text += "</cmd>";
    return text;
}

Answer PrinterEmulator::Impl::answer(const Command& command, uint64_t connection,
                                     std::optional<size_t>* current,
                                     const std::vector<uint8_t>& bytes) {
    Answer a;
    a.operation = command.operation + "Response";
    auto ng = [&](std::string detail) {
        a.ng = true;
        a.detail = std::move(detail);
        return a;
    };
    if (!command.parsed)
        return ng("ParameterError");
    if (ngOn && (ngOperation.empty() || ngOperation == command.operation))
        return ng(ngDetail);
    const auto& services = profile.identity.services;
    if (command.service != "device" &&
        std::find(services.begin(), services.end(), command.service) == services.end())
        return ng("NotSupportService");

    // Job commands over the command channel: firmware and media jobs.
    const std::optional<size_t> job =
        trackJob(command, bytes, connection, Channel::Command, current);
    if (job) {
        a.items.push_back(element("ravo:jobID", record.jobs[*job].jobId));
        return a;
    }
    if (command.service == "print")
        return printAnswer(command);
    if (command.service == "media")
        return mediaAnswer(command);
    return deviceAnswer(command);
}

std::vector<std::string> PrinterEmulator::Impl::statusItems(const Command& command) {
    const auto profileItems = items("status");
    const std::string stateElement = element("ravo:status", currentState());
    auto jobInfo = [](const JobRecord& job) {
        return "<ravo:jobinfo jobID=\"" + escapeXml(job.jobId) + "\">" +
               element("ravo:job_description", job.description) +
               element("ravo:jobname", job.name) + "</ravo:jobinfo>";
    };
    // The last job names its id and outcome only, so that a finished job is
    // not taken for one the printer still holds.
    auto lastJobInfo = [](const JobRecord& job) {
        return "<ravo:lastjobinfo jobID=\"" + escapeXml(job.jobId) + "\">" +
               element("ravo:jobcompletion_status", job.completion) + "</ravo:lastjobinfo>";
    };
    auto completionInfo = [](const JobRecord& job) {
        return "<ravo:jobcompletion_info jobID=\"" + escapeXml(job.jobId) + "\">" +
               element("ravo:job_description", job.description) +
               element("ravo:jobcompletion_status", job.completion) + "</ravo:jobcompletion_info>";
    };
    auto held = [](const JobRecord& job) {
        return job.service == "print" &&
               (job.state == JobState::Receiving || job.state == JobState::Processing);
    };
    std::vector<std::string> out;
    std::vector<const Element*> asked;
    // The host's description of the exchange and its bidirectional setting
    // ask for no item.
    for (const auto& param : command.params)
        if (param.name != "ravo:response" && param.name != "ravo:response_detail" &&
            param.name != "ravo:job_description" && param.name != "ravo:bidi")
            asked.push_back(&param);
    if (asked.empty()) {
        bool stateWritten = false;
        for (const auto& [name, text] : profileItems) {
            if (name == "ravo:status") {
                out.push_back(stateElement);
                stateWritten = true;
            } else {
                out.push_back(text);
            }
        }
        if (!stateWritten)
            out.insert(out.begin(), stateElement);
        const JobRecord* last = nullptr;
        for (const auto& job : record.jobs) {
            if (held(job))
                out.push_back(jobInfo(job));
            else if (job.service == "print" && isFinished(job.state))
                last = &job;
        }
        if (last != nullptr)
            out.push_back(lastJobInfo(*last));
        return out;
    }
    for (const Element* param : asked) {
        const auto id = param->attributes.find("jobID");
        if (param->name == "ravo:status") {
            out.push_back(stateElement);
        } else if (param->name == "ravo:jobinfo") {
            for (const auto& job : record.jobs)
                if (held(job) && (id == param->attributes.end() || id->second == job.jobId))
                    out.push_back(jobInfo(job));
        } else if (param->name == "ravo:jobcompletion_info") {
            for (const auto& job : record.jobs)
                if (job.service == "print" && isFinished(job.state) &&
                    (id == param->attributes.end() || id->second == job.jobId))
                    out.push_back(completionInfo(job));
        } else {
            for (const auto& [name, text] : profileItems)
                if (name == param->name)
                    out.push_back(text);
        }
    }
    return out;
}

Answer PrinterEmulator::Impl::printAnswer(const Command& command) {
    Answer a;
    a.operation = command.operation + "Response";
    const std::string& op = command.operation;
    if (op == "GetCapability") {
        for (const auto& [name, text] : items("capability"))
            if (name != "ravo:job_queue")
                a.items.push_back(text);
        if (jobQueue)
            a.items.push_back(element("ravo:job_queue", "ON"));
    } else if (op == "GetStatus") {
        a.items = statusItems(command);
    } else if (op == "GetJobIDList") {
        for (const auto& job : record.jobs)
            if (job.service == "print" &&
                (job.state == JobState::Receiving || job.state == JobState::Processing))
                a.items.push_back("<ravo:jobinfo jobID=\"" + escapeXml(job.jobId) +
                                  "\"></ravo:jobinfo>");
    } else if (op == "CancelJob") {
        const std::string id = command.value("ravo:jobID");
        for (auto& job : record.jobs) {
            if (job.jobId == id && !id.empty() &&
                (job.state == JobState::Receiving || job.state == JobState::Processing)) {
                job.state = JobState::Cancelled;
                job.completion = "cancelled";
                a.items.push_back(element("ravo:jobID", id));
                changed.notify_all();
                return a;
            }
        }
        a.ng = true;
        a.detail = "IllegalJobID";
    } else {
        a.ng = true;
        a.detail = "NotSupportOperation";
    }
    return a;
}

const Media* PrinterEmulator::Impl::mediaFor(const Command& command) const {
    std::string id = command.value("ravo:custom_papertype");
    if (id.empty())
        id = command.value("ravo:papertype");
    for (const auto& media : profile.media)
        if (media.id == id)
            return &media;
    return nullptr;
}

Answer PrinterEmulator::Impl::mediaAnswer(const Command& command) {
    Answer a;
    a.operation = command.operation + "Response";
    auto notFound = [&] {
        a.ng = true;
        a.detail = "NotFoundFile";
        a.items.clear();
        return a;
    };
    const std::string& op = command.operation;
    const std::string format = command.value("ravo:format");
    if (op == "GetCapability") {
        if (format == "pop_header") {
            if (documents.count("popheader") == 0)
                return notFound();
            for (const auto& item : items("popheader"))
                a.items.push_back(item.second);
        } else {
            for (const auto& [name, text] : items("media_capability"))
                if (format != "media_info" || name == "ravo:media_info")
                    a.items.push_back(text);
        }
    } else if (op == "GetStatus") {
        if (command.param("ravo:calibration_info") != nullptr) {
            for (const auto& item : items("calibration"))
                a.items.push_back(item.second);
        } else {
            a.items.push_back(element("ravo:status", currentState()));
            for (const auto& job : record.jobs)
                if (job.service == "media" && isFinished(job.state))
                    a.items.push_back("<ravo:jobcompletion_info jobID=\"" + escapeXml(job.jobId) +
                                      "\">" + element("ravo:job_description", job.description) +
                                      element("ravo:jobcompletion_status", job.completion) +
                                      "</ravo:jobcompletion_info>");
        }
    } else if (op == "StartResource" || op == "EndResource") {
        const std::string id = command.value("ravo:jobID");
        a.items.push_back(
            element("ravo:jobID", op == "StartResource" || id.empty() ? newPrinterJobId() : id));
    } else if (op == "ReceiveData") {
        const Media* media = mediaFor(command);
        const std::vector<uint8_t>* file = nullptr;
        std::vector<uint8_t> built;
        if (format.size() > 3 && format.compare(0, 3, "hmi") == 0 &&
            format.find_first_not_of("0123456789", 3) == std::string::npos) {
            if (media != nullptr) {
                const auto found = media->files.find("HMI" + format.substr(3) + ".xml");
                if (found != media->files.end())
                    file = &found->second;
            }
        } else if (format == "media_name" || format == "mit") {
            const char* name = format == "mit" ? "MIT.bin" : "HMN.xml";
            if (media != nullptr && media->files.count(name) != 0)
                file = &media->files.at(name);
        } else if (format == "icc_profile") {
            const auto found = profile.iccProfiles.find(command.value("ravo:icc_name"));
            if (found != profile.iccProfiles.end())
                file = &found->second;
        } else if (format == "media_block_header_all") {
            built = mediaQualityContainer(profile);
            if (!built.empty())
                file = &built;
        } else if (format == "media_unique_block") {
            if (media != nullptr) {
                built = miniPopArchive(*media);
                file = &built;
            }
        }
        if (file == nullptr)
            return notFound();
        if (const std::string id = command.value("ravo:jobID"); !id.empty())
            a.items.push_back(element("ravo:jobID", id));
        a.items.push_back(element("ravo:format", format));
        a.items.push_back(element("ravo:datasize", std::to_string(file->size())));
        a.data = *file;
    } else {
        a.ng = true;
        a.detail = "NotSupportOperation";
    }
    return a;
}

Answer PrinterEmulator::Impl::deviceAnswer(const Command& command) {
    Answer a;
    a.operation = command.operation + "Response";
    const Identity& identity = profile.identity;
    if (command.operation == "GetCapability") {
        std::string services;
        for (const auto& service : identity.services)
            services += (services.empty() ? "" : ",") + service;
        a.items.push_back(element("ravo:support_service", services));
        std::string macs = "<ravo:mac_address_list>";
        for (size_t i = 0; i < identity.macs.size(); ++i)
            macs += "<ravo:item interfaceset=\"" + std::to_string(i + 1) + "\">" +
                    escapeXml(identity.macs[i]) + "</ravo:item>";
        macs += "</ravo:mac_address_list>";
        a.items.push_back(macs);
        if (!identity.ipv6Mac.empty())
            a.items.push_back(element("ravo:ipv6_mac_address", identity.ipv6Mac));
    } else if (command.operation == "GetStatus") {
        const auto found = identity.all.find("adjustcalibration");
        a.items.push_back(
            element("ravo:adjust_calibration",
                    found != identity.all.end() && found->second == "on" ? "ON" : "OFF"));
    } else {
        a.ng = true;
        a.detail = "NotSupportOperation";
    }
    return a;
}

// ---------------------------------------------------------------- facade

PrinterEmulator::PrinterEmulator(Profile profile, std::string address, uint16_t port)
    : impl_(std::make_unique<Impl>(std::move(profile), std::move(address), port)) {}

PrinterEmulator::~PrinterEmulator() {
    stop();
}

bool PrinterEmulator::start(std::string* error) {
    if (impl_->acceptor.joinable())
        return true;
    return impl_->start(error);
}

void PrinterEmulator::stop() {
    impl_->stop();
    std::list<std::unique_ptr<Impl::UsbPort>> ports;
    {
        std::lock_guard guard(impl_->usbLock);
        ports.swap(impl_->usbPorts);
    }
    for (auto& port : ports)
        impl_->closeUsbPort(*port);
}
bool PrinterEmulator::running() const {
    return impl_->acceptor.joinable();
}
uint16_t PrinterEmulator::port() const {
    return impl_->port;
}
const std::string& PrinterEmulator::address() const {
    return impl_->address;
}
const Profile& PrinterEmulator::profile() const {
    return impl_->profile;
}

uint16_t PrinterEmulator::processPort() {
    std::lock_guard guard(gPortLock);
    return gProcessPort;
}

#define MQT_EMULATOR_SWITCH(body)                                                                  \
    do {                                                                                           \
        std::lock_guard guard(impl_->mutex);                                                       \
        body;                                                                                      \
        impl_->changed.notify_all();                                                               \
    } while (false)

void PrinterEmulator::setDocument(const std::string& name, std::string xml) {
    MQT_EMULATOR_SWITCH(impl_->documents[name] = std::move(xml));
}
void PrinterEmulator::setState(std::string state) {
    MQT_EMULATOR_SWITCH(impl_->state = std::move(state));
}
void PrinterEmulator::setNg(std::string detail, std::string operation) {
    MQT_EMULATOR_SWITCH(impl_->ngOn = true; impl_->ngDetail = std::move(detail);
                        impl_->ngOperation = std::move(operation));
}
void PrinterEmulator::clearNg() {
    MQT_EMULATOR_SWITCH(impl_->ngOn = false);
}
void PrinterEmulator::setAnswerDelay(std::chrono::milliseconds delay) {
    MQT_EMULATOR_SWITCH(impl_->delay = delay);
}
void PrinterEmulator::setSplitAnswers(size_t frameBytes) {
    MQT_EMULATOR_SWITCH(impl_->split = frameBytes);
}
void PrinterEmulator::refuseSends(unsigned n, Refusal refusal, std::string channel) {
    MQT_EMULATOR_SWITCH(impl_->sendRefusals = n; impl_->sendRefusal = refusal;
                        impl_->sendRefusalChannel = std::move(channel));
}
void PrinterEmulator::refuseReads(unsigned n, Refusal refusal) {
    MQT_EMULATOR_SWITCH(impl_->readRefusals = n; impl_->readRefusal = refusal);
}
void PrinterEmulator::setSilent(bool silent) {
    MQT_EMULATOR_SWITCH(impl_->silent = silent);
}
void PrinterEmulator::setRefuseConnections(bool refuse) {
    MQT_EMULATOR_SWITCH(impl_->refuseConnections = refuse);
}
void PrinterEmulator::dropNextAnswerAfter(size_t bytes) {
    MQT_EMULATOR_SWITCH(impl_->dropAnswerAfter = bytes);
}
void PrinterEmulator::dropJobAfter(size_t bytes) {
    MQT_EMULATOR_SWITCH(impl_->dropJobAfter = bytes);
}
void PrinterEmulator::setEndlessAnswers(bool endless) {
    MQT_EMULATOR_SWITCH(impl_->endless = endless);
}
void PrinterEmulator::setAnswerSize(size_t bytes) {
    MQT_EMULATOR_SWITCH(impl_->answerSize = bytes);
}
void PrinterEmulator::setWithholdCompletion(bool withhold) {
    MQT_EMULATOR_SWITCH(impl_->withhold = withhold; if (!withhold) {
        for (auto& job : impl_->record.jobs)
            if (job.state == JobState::Processing) {
                job.state = JobState::Completed;
                job.completion = impl_->completionText;
            }
    });
}
void PrinterEmulator::setCompletionText(std::string text) {
    MQT_EMULATOR_SWITCH(impl_->completionText = std::move(text));
}
void PrinterEmulator::setJobQueue(bool on) {
    MQT_EMULATOR_SWITCH(impl_->jobQueue = on);
}
void PrinterEmulator::reserveJobIds(const std::vector<std::string>& ids) {
    std::lock_guard<std::mutex> lock(impl_->mutex);
    for (const std::string& id : ids) {
        impl_->reservedJobIds.insert(id);
        // The printer's own ids go on after the highest eight-digit one.
        if (id.size() == 8 && id.find_first_not_of("0123456789") == std::string::npos) {
            const auto number = static_cast<uint32_t>(std::stoul(id));
            impl_->nextPrinterJobId = std::max(impl_->nextPrinterJobId, number + 1);
        }
    }
}
void PrinterEmulator::setUsbDeviceIdReply(UsbDeviceIdReply reply) {
    MQT_EMULATOR_SWITCH(impl_->usbIdReply = reply);
}
void PrinterEmulator::setUsbOpenRefusal(UsbOpenRefusal refusal) {
    MQT_EMULATOR_SWITCH(impl_->usbRefusal = refusal);
}
void PrinterEmulator::breakUsbWrites(UsbWriteFault fault, size_t afterBytes) {
    MQT_EMULATOR_SWITCH(impl_->usbFault = fault; impl_->usbFaultAfter = afterBytes);
}

#undef MQT_EMULATOR_SWITCH

Record PrinterEmulator::record() const {
    std::lock_guard guard(impl_->mutex);
    return impl_->record;
}

bool PrinterEmulator::waitFor(const std::function<bool(const Record&)>& predicate,
                              std::chrono::milliseconds timeout) const {
    std::unique_lock lock(impl_->mutex);
    return impl_->changed.wait_for(lock, timeout, [&] { return predicate(impl_->record); });
}

namespace {

// Grows with everything the printer hears: its events, the keep-alives, each
// job's bytes, its state and its stream's check.
uint64_t heardSoFar(const Record& record) {
    uint64_t heard =
        record.events.size() + record.keepAlives + record.refusedConnections + record.softResets;
    for (const JobRecord& job : record.jobs) {
        heard += job.bytes.size() + static_cast<uint64_t>(job.state) + (job.stream.checked ? 1 : 0);
    }
    return heard;
}

} // namespace

bool PrinterEmulator::waitWhileHeard(const std::function<bool(const Record&)>& predicate,
                                     std::chrono::milliseconds quiet) const {
    using Clock = std::chrono::steady_clock;
    std::unique_lock lock(impl_->mutex);
    uint64_t heard = heardSoFar(impl_->record);
    Clock::time_point deadline = Clock::now() + quiet;
    while (!predicate(impl_->record)) {
        const bool timedOut = impl_->changed.wait_until(lock, deadline) == std::cv_status::timeout;
        const uint64_t now = heardSoFar(impl_->record);
        if (now != heard) {
            heard = now;
            deadline = Clock::now() + quiet;
        } else if (timedOut && !predicate(impl_->record)) {
            return false;
        }
    }
    return true;
}

} // namespace printeremu

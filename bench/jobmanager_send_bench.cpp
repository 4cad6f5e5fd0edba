// The print job manager's network send of a 200 MiB job (800 data files of
// 256 KiB) to the printer emulator on loopback, from "print.job" to the last
// byte taken, against the link rate: the same bytes written in frames of
// 256 KiB straight to the same listener's data channel, in the same run.
// Reported: each run's time and the ratio of the send's time to the time the
// link rate gives for its bytes.
#include "dp/jobfile/PrintJobFileManager.h"
#include "dp/jobmanager/SendJobList.h"
#include "dp/jobmanager/SendJobTask.h"
#include "printeremu/LinkProtocol.h"
#include "printeremu/LinkSocket.h"
#include "printeremu/PrinterEmulator.h"

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <netinet/tcp.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
namespace link = printeremu::link;

constexpr std::size_t kFileBytes = 256 * 1024;
constexpr std::size_t kFiles = 800;
constexpr std::size_t kJobBytes = kFileBytes * kFiles;

std::string document(const std::string& operation, const std::string& params) {
    return "<?xml version=\"1.0\" encoding=\"utf-8\"?><cmd xmlns:ravo=\"urn:x\"><ravo:contents>"
           "<ravo:operation>" +
           operation + "</ravo:operation><ravo:param_set servicetype=\"print\">" + params +
           "</ravo:param_set></ravo:contents></cmd>";
}

// The job's data files: StartJob, one SendData packet per file, EndJob; each
// file kFileBytes long.
std::vector<std::vector<std::uint8_t>> jobFiles() {
    const std::string id = "<ravo:jobID>00000001</ravo:jobID>";
    std::vector<std::vector<std::uint8_t>> files;
    for (std::size_t i = 0; i < kFiles; ++i) {
        std::string head;
        if (i == 0) {
            head = document("StartJob", id + "<ravo:job_description>bench</ravo:job_description>");
        }
        const bool last = i + 1 == kFiles;
        const std::string tail =
            last ? document("EndJob", id + "<ravo:impression_num>1</ravo:impression_num>") : "";
        std::string header;
        std::size_t packet = 0;
        for (int pass = 0; pass < 2; ++pass) { // the header's length depends on the packet's
            header = document("SendData", id + "<ravo:datasize>" + std::to_string(packet) +
                                              "</ravo:datasize><ravo:continue>" +
                                              (last ? "OFF" : "ON") + "</ravo:continue>");
            packet = kFileBytes - head.size() - header.size() - tail.size();
        }
        std::vector<std::uint8_t> file(head.begin(), head.end());
        file.insert(file.end(), header.begin(), header.end());
        file.resize(file.size() + packet, static_cast<std::uint8_t>('a' + i % 26));
        file.insert(file.end(), tail.begin(), tail.end());
        files.push_back(std::move(file));
    }
    return files;
}

struct Bench {
    Bench() {
        home = fs::path(MQT_BENCH_BINARY_DIR) / "benchhome";
        fs::remove_all(home);
        fs::create_directories(home / "cache");
        fs::permissions(home, fs::perms::owner_all);
        fs::permissions(home / "cache", fs::perms::owner_all);
        ::setenv("XDG_CACHE_HOME", (home / "cache").c_str(), 1);
        ::setenv("MQT_PLUGIN_DIR", MQT_BENCH_PLUGIN_DIR, 0);
        ::setenv("MQT_LOOPBACK_ONLY", "1", 1);
        files = jobFiles();
        list = dp::SendJobList::getInstance();
    }
    fs::path home;
    std::vector<std::vector<std::uint8_t>> files;
    std::shared_ptr<dp::SendJobList> list;
};

Bench& bench() {
    static Bench b;
    return b;
}

std::unique_ptr<printeremu::PrinterEmulator> emulator() {
    auto profile = printeremu::Profile::load("lx-k1", nullptr); // it queues jobs itself
    if (!profile) {
        return nullptr;
    }
    auto printer = std::make_unique<printeremu::PrinterEmulator>(std::move(*profile), "127.0.0.1");
    if (!printer->start()) {
        return nullptr;
    }
    ::setenv("MQT_PRINTER_PORT", std::to_string(printer->port()).c_str(), 1);
    return printer;
}

bool allTaken(const printeremu::PrinterEmulator& printer) {
    return printer.waitFor(
        [](const printeremu::Record& r) {
            return !r.jobs.empty() && r.jobs.back().bytes.size() == kJobBytes;
        },
        std::chrono::seconds(60));
}

// The link rate: the bytes in 256 KiB frames on the data channel, each
// frame answered by the printer before the next, as the plug-in does.
void BM_LinkRate(benchmark::State& state) {
    Bench& b = bench();
    for (auto _ : state) {
        state.PauseTiming();
        auto printer = emulator();
        if (!printer) {
            state.SkipWithError("no emulator");
            return;
        }
        const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in at{};
        at.sin_family = AF_INET;
        at.sin_port = htons(printer->port());
        at.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        const int one = 1;
        ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
        state.ResumeTiming();
        const auto deadline = link::SocketClock::now() + std::chrono::seconds(60);
        bool ok = ::connect(fd, reinterpret_cast<const sockaddr*>(&at), sizeof at) == 0;
        auto frame = [&](link::Mark mark, const std::uint8_t* data, std::size_t size) {
            std::uint8_t header[link::kHeaderSize];
            link::encodeHeader(header, mark, static_cast<std::uint32_t>(size));
            return link::sendAll(fd, header, sizeof header, deadline) == link::Io::Ok &&
                   link::sendAll(fd, data, size, deadline) == link::Io::Ok &&
                   link::recvAll(fd, header, sizeof header, deadline) == link::Io::Ok &&
                   header[0] == link::kAccept;
        };
        const std::string path = link::kJobChannel;
        ok = ok && frame(link::kLastData, reinterpret_cast<const std::uint8_t*>(path.data()),
                         path.size());
        for (const auto& file : b.files) {
            ok = ok && frame(link::kData, file.data(), file.size());
        }
        ok = ok && allTaken(*printer);
        state.PauseTiming();
        ::close(fd);
        printer.reset();
        state.ResumeTiming();
        if (!ok) {
            state.SkipWithError("the link broke");
            return;
        }
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * kJobBytes));
}

// The job from its folder through the send job task.
void BM_SendJobTask(benchmark::State& state) {
    Bench& b = bench();
    for (auto _ : state) {
        state.PauseTiming();
        auto printer = emulator();
        if (!printer) {
            state.SkipWithError("no emulator");
            return;
        }
        const std::string folder = (b.home / "cache" / "job").string();
        fs::create_directories(folder);
        dp::PrintJobFileManager files(folder);
        files.writePrintJobInfo(dp::PrintJobInfo(
            dp::PrintJobInfo::SendStatus::START, dp::discovery::PrinterPortType::IPv4, "TZK1",
            "LX-K1", "", "", "127.0.0.1", "", "bench", 1, "bench", "20240102030405",
            dp::OrderInfo("bench", 1, 1), 1));
        for (std::size_t i = 0; i < kFiles; ++i) {
            files.writePrintJobData(static_cast<std::uint32_t>(i), i + 1 == kFiles, b.files[i]);
        }
        b.list->updateSendJobInfo(folder, dp::SendJobInfo("bench", dp::SendJobTaskStatus::WAITING,
                                                          "TZK1", 1, 0, "LX-K1", "127.0.0.1",
                                                          "127.0.0.1", "20240102030405", false, 1,
                                                          dp::OrderInfo("bench", 1, 1)));
        dp::SendJobTask task(folder);
        task.initialize();
        // The task's debug lines would swamp the report.
        std::fflush(stdout);
        const int savedOut = ::dup(STDOUT_FILENO);
        const int null = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
        ::dup2(null, STDOUT_FILENO);
        state.ResumeTiming();
        const dp::SJ_RESULT result = task.run();
        const bool ok = result == dp::SJ_SUCCESS && allTaken(*printer);
        state.PauseTiming();
        std::fflush(stdout);
        ::dup2(savedOut, STDOUT_FILENO);
        ::close(savedOut);
        ::close(null);
        printer.reset();
        state.ResumeTiming();
        if (!ok) {
            state.SkipWithError("the send failed");
            return;
        }
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * kJobBytes));
}

BENCHMARK(BM_LinkRate)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();
BENCHMARK(BM_SendJobTask)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

} // namespace

BENCHMARK_MAIN();

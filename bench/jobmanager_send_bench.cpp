// The print job manager's network send of a 200 MiB job (800 data files of
// 256 KiB) to the printer emulator on loopback, from "print.job" to the last
// byte taken, against the link rate: the same bytes written in frames of
// 256 KiB straight to the same listener's data channel, in the same run.
// Reported: each run's time and the ratio of the send's time to the time the
// link rate gives for its bytes.
//
// BM_SpoolToPrinterDone: a print as the printer library leaves it in the
// spool folder of a running send engine (the sender threads on the watched
// folder, as the print job manager runs them): "print.job" written WAIT with
// its data files, then START. From START to the printer's completed job and
// to the job folder's removal, sent to the emulator's roll printer, which
// keeps no job queue, so that the send polls for the job's start and end.
// Beside it, in the same run, the same bytes straight over the link. The
// counters give the three times and what the send took beyond the link; the
// last run's trace (every step of the send against the emulator's record, in
// seconds from START) goes to standard error.
#include "LinkBenchSupport.h"

#include "dp/jobfile/PrintJobFileManager.h"
#include "dp/jobmanager/SendJobList.h"
#include "dp/jobmanager/SendJobTask.h"
#include "dp/jobmanager/SendJobThread.h"
#include "printeremu/LinkProtocol.h"
#include "printeremu/LinkSocket.h"
#include "printeremu/PrinterEmulator.h"
#include "qmk/platform/LinuxPlatformServices.h"
#include "qmk/platform/MainLoop.h"

#include "BenchSize.h"

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <netinet/tcp.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace {

namespace fs = std::filesystem;
namespace link = printeremu::link;

constexpr std::size_t kFileBytes = 256 * 1024;
const std::size_t kFiles = mqt_bench::sized<std::size_t>(800, 40);
const std::size_t kJobBytes = kFileBytes * kFiles;

std::string document(const std::string& operation, const std::string& params) {
    return "<?xml version=\"1.0\" encoding=\"utf-8\"?><cmd xmlns:ravo=\"urn:x\"><ravo:contents>"
           "<ravo:operation>" +
           operation + "</ravo:operation><ravo:param_set servicetype=\"print\">" + params +
           "</ravo:param_set></ravo:contents></cmd>";
}

// The job's data files: StartJob, one SendData packet per file, EndJob; each
// file fileBytes long.
std::vector<std::vector<std::uint8_t>> jobFiles(std::size_t count = kFiles,
                                                std::size_t fileBytes = kFileBytes,
                                                const std::string& description = "bench") {
    const std::string id = "<ravo:jobID>00000001</ravo:jobID>";
    std::vector<std::vector<std::uint8_t>> files;
    for (std::size_t i = 0; i < count; ++i) {
        std::string head;
        if (i == 0) {
            head = document("StartJob", id + "<ravo:job_description>" + description +
                                            "</ravo:job_description>");
        }
        const bool last = i + 1 == count;
        const std::string tail =
            last ? document("EndJob", id + "<ravo:impression_num>1</ravo:impression_num>") : "";
        std::string header;
        std::size_t packet = 0;
        for (int pass = 0; pass < 2; ++pass) { // the header's length depends on the packet's
            header = document("SendData", id + "<ravo:datasize>" + std::to_string(packet) +
                                              "</ravo:datasize><ravo:continue>" +
                                              (last ? "OFF" : "ON") + "</ravo:continue>");
            packet = fileBytes - head.size() - header.size() - tail.size();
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

std::unique_ptr<printeremu::PrinterEmulator> emulator(const char* name = "lx-k1") {
    auto profile = printeremu::Profile::load(name, nullptr); // lx-k1 queues jobs itself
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

using mqt_bench::linkSocket;
using mqt_bench::overTheLink;

// The link rate: the bytes in 256 KiB frames on the data channel.
void BM_LinkRate(benchmark::State& state) {
    Bench& b = bench();
    for (auto _ : state) {
        state.PauseTiming();
        auto printer = emulator();
        if (!printer) {
            state.SkipWithError("no emulator");
            return;
        }
        sockaddr_in at{};
        const int fd = linkSocket(*printer, &at);
        state.ResumeTiming();
        const bool ok = overTheLink(*printer, fd, at, b.files, kJobBytes);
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

// What happened when, on one clock: the emulator's record, the send job
// task's lines and the send engine's list of the job.
class Trace {
public:
    using Clock = std::chrono::steady_clock;

    void note(std::string what) {
        const auto now = Clock::now();
        std::lock_guard guard(mutex_);
        lines_.emplace_back(now, std::move(what));
    }
    // The first line's time that begins with the text, in seconds from start.
    double at(const std::string& text, Clock::time_point start) const {
        std::lock_guard guard(mutex_);
        for (const auto& [when, what] : lines_) {
            if (what.rfind(text, 0) == 0) {
                return std::chrono::duration<double>(when - start).count();
            }
        }
        return -1.0;
    }
    void print(Clock::time_point start) const {
        std::lock_guard guard(mutex_);
        for (const auto& [when, what] : lines_) {
            std::fprintf(stderr, "  %8.3f s  %s\n",
                         std::chrono::duration<double>(when - start).count(), what.c_str());
        }
    }

private:
    mutable std::mutex mutex_;
    std::vector<std::pair<Clock::time_point, std::string>> lines_;
};

// Notes every new event of the emulator's record while it runs: each
// connection, every command but the data packets after the first, the job's
// begin and each change of its state.
class PrinterWatch {
public:
    PrinterWatch(const printeremu::PrinterEmulator& printer, Trace& trace)
        : thread_([this, &printer, &trace] {
            std::size_t events = 0;
            std::size_t packets = 0;
            int state = -1;
            while (!stop_) {
                printer.waitFor(
                    [&](const printeremu::Record& r) {
                        for (; events < r.events.size(); ++events) {
                            const printeremu::Event& e = r.events[events];
                            if (e.kind == printeremu::EventKind::Connection) {
                                trace.note("printer: connection on " +
                                           r.connections[e.index].channel);
                            } else if (e.kind == printeremu::EventKind::Command) {
                                const std::string& op = r.commands[e.index].command.operation;
                                if (op != "SendData" || ++packets == 1) {
                                    trace.note("printer: " + op);
                                }
                            } else if (e.kind == printeremu::EventKind::KeepAlive) {
                                trace.note("printer: keep-alive");
                            }
                        }
                        if (!r.jobs.empty() && static_cast<int>(r.jobs.back().state) != state) {
                            state = static_cast<int>(r.jobs.back().state);
                            static const char* const names[] = {
                                "receiving", "processing", "completed", "cancelled", "aborted"};
                            trace.note(std::string("printer: job ") + names[state]);
                        }
                        return stop_.load();
                    },
                    std::chrono::milliseconds(50));
            }
        }) {}
    ~PrinterWatch() {
        stop_ = true;
        thread_.join();
    }

private:
    std::atomic<bool> stop_{false};
    std::thread thread_;
};

// The task's debug lines, read from standard output while the job runs.
class TaskLines {
public:
    explicit TaskLines(Trace& trace) {
        std::fflush(stdout);
        int ends[2];
        if (::pipe2(ends, O_CLOEXEC) != 0) {
            return;
        }
        saved_ = ::dup(STDOUT_FILENO);
        ::dup2(ends[1], STDOUT_FILENO);
        ::close(ends[1]);
        thread_ = std::thread([fd = ends[0], &trace] {
            std::string line;
            char c = 0;
            while (::read(fd, &c, 1) == 1) {
                if (c != '\n') {
                    line += c;
                    continue;
                }
                trace.note("task: " + line);
                line.clear();
            }
            ::close(fd);
        });
    }
    ~TaskLines() {
        std::fflush(stdout);
        if (saved_ >= 0) {
            ::dup2(saved_, STDOUT_FILENO);
            ::close(saved_);
        }
        if (thread_.joinable()) {
            thread_.join();
        }
    }

private:
    int saved_ = -1;
    std::thread thread_;
};

constexpr std::size_t kPrintFiles = 24;
constexpr std::size_t kPrintFileBytes = 1024 * 1024;

void BM_SpoolToPrinterDone(benchmark::State& state) {
    bench();                                       // the private cache folder and the plug-in
    qmk::platform::installLinuxPlatformServices(); // as the print job manager runs
    Trace* trace = nullptr;
    std::string watched;
    dp::SendJobThreadManager manager;
    const std::string spool = dp::SendJobList::spoolFolderPath();
    if (!manager.setup(
            spool,
            [&](const dp::SendJobList::JobMap& jobs, void*) {
                static std::string last;
                const auto found = jobs.find(watched);
                std::string now = "manager: ";
                if (found == jobs.end()) {
                    now += "not listed";
                } else {
                    static const char* const names[] = {"WAITING",    "SENDING",   "CANCELING",
                                                        "CANCELED",   "ERROR",     "ERROR_INC",
                                                        "SUSPENDING", "SUSPENDED", "PRINTER_BUSY"};
                    now += std::string(names[static_cast<int>(found->second.status())]) +
                           ", copy " + std::to_string(found->second.steps());
                }
                if (trace != nullptr && now != last) {
                    trace->note(now);
                }
                last = now;
            },
            nullptr)) {
        state.SkipWithError("no spool folder");
        return;
    }
    auto& loop = qmk::platform::MainLoop::instance();
    double linkSeconds = 0;
    double doneSeconds = 0;
    double endSeconds = 0;
    int run = 0;
    for (auto _ : state) {
        state.PauseTiming();
        ++run;
        const std::string description = "print-" + std::to_string(run);
        const auto files = jobFiles(kPrintFiles, kPrintFileBytes, description);
        std::vector<std::uint8_t> all;
        for (const auto& file : files) {
            all.insert(all.end(), file.begin(), file.end());
        }
        auto printer = emulator("lx-q4");
        if (!printer) {
            state.SkipWithError("no emulator");
            return;
        }
        Trace runTrace;
        trace = &runTrace;
        const std::string folder = spool + "/" + description;
        watched = folder;
        bool ok = true;
        Trace::Clock::time_point start;
        {
            const PrinterWatch watch(*printer, runTrace);
            const TaskLines lines(runTrace);
            // As the printer library spools: the description first, at WAIT,
            // then the data files; START once they are all written.
            fs::create_directories(folder);
            dp::PrintJobFileManager job(folder);
            dp::PrintJobInfo info(dp::PrintJobInfo::SendStatus::WAIT,
                                  dp::discovery::PrinterPortType::IPv4, "TQ4-" + description,
                                  "LX-Q4", "", "", "127.0.0.1", "", "bench", 1, description,
                                  "20240102030405", dp::OrderInfo(description, 1, 1), 1);
            ok = job.writePrintJobInfo(info);
            for (std::size_t i = 0; ok && i < files.size(); ++i) {
                ok = job.writePrintJobData(static_cast<std::uint32_t>(i), i + 1 == files.size(),
                                           files[i]);
            }
            // The task has started and waits for START.
            ok = ok &&
                 loop.runUntil([&] { return runTrace.at("task: [waitForChangeStatus]", {}) >= 0; },
                               std::chrono::seconds(30));
            state.ResumeTiming();
            start = Trace::Clock::now();
            runTrace.note("spool: START written");
            info.setSendStatus(dp::PrintJobInfo::SendStatus::START);
            ok = ok && job.writePrintJobInfo(info);
            ok = ok && loop.runUntil([&] { return runTrace.at("manager: not listed", {}) >= 0; },
                                     std::chrono::seconds(120));
            state.PauseTiming();
        }
        const printeremu::Record record = printer->record();
        ok = ok && !record.jobs.empty() && record.jobs.back().bytes == all &&
             record.jobs.back().state == printeremu::JobState::Completed;
        const double done = runTrace.at("printer: job completed", start);
        const double end = runTrace.at("manager: not listed", start);
        std::fprintf(stderr, "Trace of print %d (%zu files, %zu bytes), seconds from START:\n", run,
                     files.size(), all.size());
        runTrace.print(start);
        trace = nullptr;
        printer.reset();

        // The anchor: the same bytes straight over the link.
        auto direct = emulator("lx-q4");
        sockaddr_in at{};
        const int fd = direct ? linkSocket(*direct, &at) : -1;
        const auto linkStart = Trace::Clock::now();
        ok = ok && direct && overTheLink(*direct, fd, at, files, all.size());
        const double link = std::chrono::duration<double>(Trace::Clock::now() - linkStart).count();
        if (fd >= 0) {
            ::close(fd);
        }
        direct.reset();
        std::fprintf(stderr, "  link alone: %.3f s\n", link);
        state.ResumeTiming();
        if (!ok || done < 0) {
            state.SkipWithError("the print did not reach the printer whole");
            return;
        }
        linkSeconds += link;
        doneSeconds += done;
        endSeconds += end;
    }
    const double runs = static_cast<double>(run);
    state.counters["link_s"] = linkSeconds / runs;
    state.counters["done_s"] = doneSeconds / runs;
    state.counters["task_end_s"] = endSeconds / runs;
    state.counters["beyond_link_s"] = (doneSeconds - linkSeconds) / runs;
}

BENCHMARK(BM_LinkRate)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(mqt_bench::sized(3, 1))
    ->UseRealTime();
BENCHMARK(BM_SendJobTask)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(mqt_bench::sized(3, 1))
    ->UseRealTime();
// Last: its send engine drops the process's send job list when it ends.
BENCHMARK(BM_SpoolToPrinterDone)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(mqt_bench::sized(3, 1))
    ->UseRealTime();

} // namespace

BENCHMARK_MAIN();

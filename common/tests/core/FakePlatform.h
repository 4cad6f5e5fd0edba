// Doubles of every platform service, for a program that links the core alone.
// Install with ScopedServices; each double records what reached it.
#pragma once

#include "qmk/common/PlatformServices.h"
#include "qmk/common/XmlDocument.h"

#include <condition_variable>
#include <deque>
#include <map>
#include <mutex>
#include <set>
#include <thread>
#include <vector>

namespace qmk::testing {

// Hands out the documents a test put in; remembers the paths saved to.
class FakeXmlFiles : public common::IXmlFileService {
public:
    // The key must equal the requested path exactly, as no path is normalised here.
    std::map<std::string, std::shared_ptr<common::XmlDocument>> files;
    std::vector<std::string> saved;

    std::shared_ptr<common::XmlDocument> loadFile(const std::string& path) override {
        auto it = files.find(path);
        // An unknown path yields null, which is how a test plays a file that can't be loaded.
        return it != files.end() ? it->second : nullptr;
    }
    std::shared_ptr<common::XmlDocument> loadMemory(const char*, size_t) override {
        return nullptr;
    }
    bool saveToFile(const common::XmlDocument&, const std::string& path) override {
        // Only the path is kept, so a test can't check the saved content here.
        saved.push_back(path);
        return true;
    }
};

// The thread that made it is the main thread; serve() runs what was posted.
class FakeMainThread : public common::IMainThread {
public:
    // May be called from any thread. It only queues the call, which waits until some thread runs
    // serve().
    void post(std::function<void()> call) override {
        {
            std::lock_guard<std::mutex> lock(mutex_);
            calls_.push_back(std::move(call));
        }
        // Notifying after the lock is released spares the woken thread from waiting for the mutex
        // at once.
        wake_.notify_one();
    }
    bool isMainThread() const override { return std::this_thread::get_id() == main_; }
    // Runs the queued calls on the calling thread, so a test should call it from the thread that
    // made this object, or isMainThread() will be false inside them.
    void serve(std::chrono::milliseconds timeout) override {
        std::deque<std::function<void()>> calls;
        {
            std::unique_lock<std::mutex> lock(mutex_);
            // The predicate covers calls posted before the wait began and spurious wake-ups. On a
            // timeout the queue is still empty and nothing runs.
            wake_.wait_for(lock, timeout, [this] { return !calls_.empty(); });
            // Taking the whole queue under the lock lets the calls run without it. A call may then
            // post again without deadlock, and the new one waits for the next serve().
            calls.swap(calls_);
        }
        for (auto& call : calls) {
            call();
        }
    }

private:
    // Initialised on whichever thread constructs the object, and fixed from then on.
    const std::thread::id main_ = std::this_thread::get_id();
    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<std::function<void()>> calls_;
};

// Touches no disk: folders and links are what a test puts in; creating says
// yes, removing and replacing are recorded.
class FakeFileSystem : public common::IFileSystem {
public:
    // Each list keeps the order of the calls, so tests can check that a parent folder is made
    // before its child.
    std::vector<std::string> folders, privateFolders, removed;
    std::set<std::string> directories, files;
    std::map<std::string, std::vector<std::string>> listings;
    std::map<std::string, std::string> links;
    std::map<std::string, std::string> replaced;
    std::string home = "/home/fake";

    // Recording a folder does not add it to the directories set, so isDirectory() still says no
    // afterwards unless the test put it there.
    bool makeDirectory(const std::string& path) override {
        folders.push_back(path);
        return true;
    }
    bool makePrivateDirectory(const std::string& path) override {
        privateFolders.push_back(path);
        return true;
    }
    bool isDirectory(const std::string& path) override { return directories.count(path) != 0; }
    bool exists(const std::string& path) override {
        return directories.count(path) != 0 || files.count(path) != 0;
    }
    bool listDirectory(const std::string& path, std::vector<std::string>& names) override {
        auto it = listings.find(path);
        // The output is overwritten in both cases, so names left from an earlier call never
        // survive a failed listing.
        names = it != listings.end() ? it->second : std::vector<std::string>{};
        return it != listings.end();
    }
    std::FILE* openFile(const std::string&, const std::string&) override { return nullptr; }
    bool removeFile(const std::string& path) override {
        removed.push_back(path);
        return true;
    }
    bool removeEmptyDirectory(const std::string& path) override {
        // Files and empty folders share one list, so their relative order shows but not which call
        // removed them.
        removed.push_back(path);
        return true;
    }
    bool replaceFile(const std::string& path, const void* data, size_t size) override {
        // Stores exactly the given number of bytes, zeros included. A second write to the same
        // path replaces the first.
        replaced[path].assign(static_cast<const char*>(data), size);
        return true;
    }
    std::string resolveLinks(const std::string& path) override {
        auto it = links.find(path);
        // A path without an entry counts as already resolved. The lookup is a single step, so a
        // link to a link is not followed further.
        return it != links.end() ? it->second : path;
    }
    std::string homeFolder() override { return home; }
};

// A fixed time, and a local time zone nine hours ahead of UTC.
class FakeClock : public common::IClock {
public:
    std::time_t fixedNow = 1700000000;

    std::time_t now() const override { return fixedNow; }
    bool toLocalTime(std::time_t time, std::tm& out) const override {
        // Shifting the time and then breaking it down as UTC avoids the machine's own time zone:
        // time 0 becomes 32400 seconds, which reads as 09:00.
        const std::time_t shifted = time + 9 * 3600;
        return ::gmtime_r(&shifted, &out) != nullptr;
    }
    bool toUniversalTime(std::time_t time, std::tm& out) const override {
        return ::gmtime_r(&time, &out) != nullptr;
    }
};

class FakeFolders : public common::IAppFolders {
public:
    std::string resourceFolder() const override { return "/fake/resources"; }
    std::string cacheFolder() const override { return "/fake/cache"; }
    // A test may empty this to play a system that has no runtime folder.
    std::string runtime = "/fake/run";
    std::string runtimeFolder() const override { return runtime; }
    std::string data = "/fake/data/marquetta";
    std::string dataFolder() const override { return data; }
    std::string preferencesFolder() const override { return "/fake/config/marquetta"; }
};

// The main display's profile is whatever the test puts in.
class FakeDisplay : public common::IDisplay {
public:
    std::vector<std::uint8_t> profile;
    // No screen unless the test gives one.
    std::optional<ScreenFrames> screen;
    double scroller = 0.0;

    std::vector<std::uint8_t> mainDisplayProfile() override { return profile; }
    std::optional<ScreenFrames> primaryScreen() override { return screen; }
    double scrollerWidth() override { return scroller; }
};

// Owns one double of each kind and shares it with the installed set, so a test can change or
// inspect a double after installing it.
struct FakePlatform {
    std::shared_ptr<FakeXmlFiles> xmlFiles = std::make_shared<FakeXmlFiles>();
    std::shared_ptr<FakeMainThread> mainThread = std::make_shared<FakeMainThread>();
    std::shared_ptr<FakeFileSystem> fileSystem = std::make_shared<FakeFileSystem>();
    std::shared_ptr<FakeClock> clock = std::make_shared<FakeClock>();
    std::shared_ptr<FakeFolders> folders = std::make_shared<FakeFolders>();
    std::shared_ptr<FakeDisplay> display = std::make_shared<FakeDisplay>();

    common::PlatformServices services() const {
        // The order has to follow the fields of PlatformServices. The last five services have no
        // double and stay null.
        return {xmlFiles, mainThread, fileSystem, clock,   folders, display,
                nullptr,  nullptr,    nullptr,    nullptr, nullptr};
    }
};

// Installs a set for one test and leaves nothing installed afterwards.
class ScopedServices {
public:
    // Scopes must not be nested: the destructor installs an empty set, not the one that was there
    // before.
    explicit ScopedServices(const common::PlatformServices& services) {
        common::installPlatformServices(services);
    }
    ~ScopedServices() { common::installPlatformServices({}); }
    // A copy would uninstall the services when it died, while the original was still in use.
    ScopedServices(const ScopedServices&) = delete;
    ScopedServices& operator=(const ScopedServices&) = delete;
};

} // namespace qmk::testing

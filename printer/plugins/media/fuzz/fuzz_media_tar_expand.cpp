// Feeds arbitrary bytes as a miniPOP archive to the tar expansion, into a
// target folder that already holds links out of it: to a folder and a file
// outside, by relative and absolute paths, and one that dangles to a name
// outside. The first byte's low bit asks for the headers' access rights. Oracle:
// nothing outside the target folder is created, removed or changed, the
// links stay as they were, and the expansion makes no link, device, pipe or
// socket. A broken oracle aborts; so do a crash, a leak or a hang.
#include "TarLib.h"

#include "FuzzSupport.h"

#include <sys/stat.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

using namespace media;

namespace {

namespace fs = std::filesystem;

struct Item {
    mode_t mode = 0;
    off_t size = 0;
    struct timespec modified {};
    std::string content; // a file's bytes, a link's target

    bool operator==(const Item& other) const {
        return mode == other.mode && size == other.size &&
               modified.tv_sec == other.modified.tv_sec &&
               modified.tv_nsec == other.modified.tv_nsec && content == other.content;
    }
};

using Snapshot = std::map<std::string, Item>;

void expandFail(const char* what, const std::string& detail) {
    std::fprintf(stderr, "tar expansion oracle: %s [%s]\n", what, detail.c_str());
    std::abort();
}

// Every item under the folder (the folder itself included), never
// following a link.
Snapshot snapshotOf(const fs::path& folder, const fs::path& skip = {}) {
    Snapshot items;
    std::vector<fs::path> pending{folder};
    while (!pending.empty()) {
        const fs::path path = pending.back();
        pending.pop_back();
        struct stat info {};
        if (::lstat(path.c_str(), &info) != 0)
            continue;
        Item item;
        item.mode = info.st_mode;
        item.size = info.st_size;
        item.modified = info.st_mtim;
        if (S_ISLNK(info.st_mode)) {
            item.content = fs::read_symlink(path).string();
        } else if (S_ISREG(info.st_mode)) {
            std::ifstream in(path, std::ios::binary);
            item.content.assign(std::istreambuf_iterator<char>(in), {});
        } else if (S_ISDIR(info.st_mode)) {
            std::error_code ec;
            for (const auto& entry : fs::directory_iterator(path, ec))
                if (entry.path() != skip)
                    pending.push_back(entry.path());
        }
        items[path.lexically_relative(folder).string()] = std::move(item);
    }
    return items;
}

// Gives every folder back its owner's rights, so that a run's access rights
// never stop the next run from clearing the target.
void makeRemovable(const fs::path& folder) {
    std::error_code ec;
    fs::permissions(folder, fs::perms::owner_all, fs::perm_options::add, ec);
    for (auto it = fs::recursive_directory_iterator(folder, ec);
         !ec && it != fs::recursive_directory_iterator(); it.increment(ec)) {
        if (it->is_directory(ec) && !it->is_symlink(ec))
            fs::permissions(it->path(), fs::perms::owner_all, fs::perm_options::add, ec);
    }
}

struct Scene {
    fs::path root;
    fs::path outside;
    fs::path target;
    fs::path archive;
    std::map<std::string, std::string> links; // name in the target to its target
};

Scene& scene() {
    static Scene* made = [] {
        auto* s = new Scene();
        s->root = qmk::fuzz::scratchFolder();
        s->outside = s->root / "outside";
        s->target = s->root / "target";
        s->archive = s->root / "archive.tar";
        fs::create_directories(s->outside / "sub");
        std::ofstream(s->outside / "secret") << "outside file";
        std::ofstream(s->outside / "sub" / "kept") << "outside folder's file";
        s->links = {{"out", "../outside"},
                    {"abs", s->outside.string()},
                    {"sub", "../outside/sub"},
                    {"file", "../outside/secret"},
                    {"dangling", "../outside/new"}};
        return s;
    }();
    return *made;
}

void resetTarget(const Scene& s) {
    std::error_code ec;
    if (fs::exists(s.target, ec))
        makeRemovable(s.target);
    fs::remove_all(s.target, ec);
    fs::create_directories(s.target);
    for (const auto& [name, to] : s.links)
        fs::create_symlink(to, s.target / name);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    (void)scene();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1)
        return 0;
    Scene& s = scene();
    resetTarget(s);
    {
        std::ofstream out(s.archive, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data + 1), static_cast<std::streamsize>(size - 1));
    }
    // Everything but the target: the scratch folder, the outside folder and the archive.
    const Snapshot before = snapshotOf(s.root, s.target);

    std::vector<std::pair<std::string, std::string>> list;
    (void)tarlib::expandTarFile(s.archive.c_str(), s.target.c_str(), data[0] & 1u, &list);

    const Snapshot after = snapshotOf(s.root, s.target);
    for (const auto& [name, item] : after) {
        const auto was = before.find(name);
        if (was == before.end())
            expandFail("created outside the target", name);
        // The scratch folder's own times may move as the target is remade.
        if (name != "." && !(was->second == item))
            expandFail("changed outside the target", name);
    }
    if (after.size() != before.size())
        expandFail("removed outside the target", std::to_string(before.size() - after.size()));

    for (const auto& [name, item] : snapshotOf(s.target)) {
        const auto link = s.links.find(name);
        if (link != s.links.end()) {
            if (!S_ISLNK(item.mode) || item.content != link->second)
                expandFail("a link of the target changed", name);
            continue;
        }
        if (!S_ISREG(item.mode) && !S_ISDIR(item.mode))
            expandFail("the expansion made something other than a file or folder", name);
    }
    return 0;
}

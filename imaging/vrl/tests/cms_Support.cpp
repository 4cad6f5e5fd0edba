// Helpers of the colour-management tests, and the default module folder for
// the test program.
#include "cms_Support.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace cms_test {

namespace {

std::string buildDir() {
    const char* dir = std::getenv("MQT_BUILD_DIR");
    return dir != nullptr ? dir : "";
}

// The tests find the colour-matching module through the loader's folder
// variable; point it at the build tree unless the test run already does.
const bool moduleDirSet = [] {
    if (std::getenv("MQT_CMM_DIR") == nullptr && !buildDir().empty())
        setenv("MQT_CMM_DIR", (buildDir() + "/lib/marquetta").c_str(), 0);
    return true;
}();

} // namespace

std::vector<uint8_t> readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {});
}

void writeFile(const std::string& path, const std::vector<uint8_t>& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

std::string moduleDir() {
    return buildDir() + "/lib/marquetta";
}
std::string modulePath() {
    return moduleDir() + "/ChromaweaveCMMC.bundle";
}
// The probe stays out of the program's library folder.
std::string probePath() {
    return buildDir() + "/standins/cmm/CmmProbe.bundle";
}

hcsProfileDescriptor fileDescriptor(const std::string& path) {
    hcsProfileDescriptor d{};
    d.descriptorVersion = kHcsDescriptorVersion;
    d.locationKind = kHcsLocationFile;
    d.profileCount = 1;
    std::strncpy(d.location.path, path.c_str(), kHcsPathCapacity - 1);
    d.interfaceVersion = kHcsInterfaceVersion;
    return d;
}

hcsProfileDescriptor memoryDescriptor(const void* profile) {
    hcsProfileDescriptor d{};
    d.descriptorVersion = kHcsDescriptorVersion;
    d.locationKind = kHcsLocationMemory;
    d.profileCount = 1;
    d.location.memory = profile;
    d.interfaceVersion = kHcsInterfaceVersion;
    return d;
}

std::string scratchDir(const std::string& name) {
    namespace fs = std::filesystem;
    const char* cache = std::getenv("XDG_CACHE_HOME");
    const fs::path base = fs::path(cache != nullptr ? cache : buildDir()) / "marquetta" / "tests";
    const fs::path dir = base / (name + "-" + std::to_string(getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    fs::permissions(dir, fs::perms::owner_all, fs::perm_options::replace);
    return dir.string();
}

} // namespace cms_test

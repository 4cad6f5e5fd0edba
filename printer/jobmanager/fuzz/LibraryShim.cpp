// The few printer library utilities the job file reader calls besides the
// named lock, for the fuzz target alone: the library itself is not built
// with the fuzzing compiler.
#include "dp/utility/File.h"
#include "dp/utility/Path.h"

namespace dp::utility {

std::string Path::AppendPathComponent(const std::string& base, const std::string& component) {
    if (component.empty()) {
        return base;
    }
    return !base.empty() && base.back() == '/' ? base + component : base + "/" + component;
}

std::string File::GetFileTimestamp(const std::string&) {
    return {};
}

std::vector<std::string> File::ContentsOfDirectoryAtPath(const std::string&, bool* listed) {
    if (listed != nullptr) {
        *listed = false;
    }
    return {};
}

} // namespace dp::utility

// Path building of the printer library.
#include "dp/utility/Path.h"

#include "qmk/base/PrivateFolders.h"

#include <unistd.h>

#include <climits>
#include <cstdlib>

namespace dp::utility {

namespace {

// The file name of the running program.
std::string programName() {
    char buffer[PATH_MAX];
    // readlink adds no terminator, so the string below is built from the returned length.
    const ssize_t n = ::readlink("/proc/self/exe", buffer, sizeof(buffer) - 1);
    if (n <= 0) {
        return "marquetta";
    }
    return Path::GetLastPathComponent(std::string(buffer, static_cast<std::size_t>(n)));
}

} // namespace

// Joins the two with a single slash between them: "/a//" and "//b" give "/a/b". An empty component
// returns the base untouched, and an empty base returns the component with its leading slashes
// kept.
std::string Path::AppendPathComponent(const std::string& base, const std::string& component) {
    if (component.empty()) {
        return base;
    }
    std::size_t start = 0;
    while (start < component.size() && component[start] == '/') {
        ++start;
    }
    std::string joined = base;
    // The length test keeps the root "/" from being stripped to nothing.
    while (joined.size() > 1 && joined.back() == '/') {
        joined.pop_back();
    }
    if (joined.empty()) {
        return component;
    }
    if (joined.back() != '/') {
        joined += '/';
    }
    return joined + component.substr(start);
}

// "/a/b/" gives "b"; a text without a slash and the root "/" come back as they are.
std::string Path::GetLastPathComponent(const std::string& path) {
    std::string trimmed = path;
    while (trimmed.size() > 1 && trimmed.back() == '/') {
        trimmed.pop_back();
    }
    const std::size_t slash = trimmed.find_last_of('/');
    if (slash == std::string::npos || trimmed == "/") {
        return trimmed;
    }
    return trimmed.substr(slash + 1);
}

// An empty folder name stays empty instead of turning into "/", so callers can test for failure.
std::string Path::GetTemporaryDirectory() {
    const std::string folder = qmk::base::privateTemporaryFolder();
    return folder.empty() ? folder : folder + "/";
}

// The program name sits between the temporary folder and the given name, so programs with
// different names get different paths.
std::string Path::GetTemporarilySavedDirectory(const std::string& name) {
    const std::string temporary = GetTemporaryDirectory();
    if (temporary.empty()) {
        return {};
    }
    return AppendPathComponent(AppendPathComponent(temporary, programName()), name);
}

std::string Path::GetEntryPrinterDirectory() {
    const std::string data = qmk::base::dataRoot();
    if (data.empty()) {
        return {};
    }
    return AppendPathComponent(data, "marquetta/VuriraZovov/EntryPrinter");
}

std::string Path::GetPrintStatusDirectory() {
    return GetTemporarilySavedDirectory("GetPrintStatus");
}

} // namespace dp::utility

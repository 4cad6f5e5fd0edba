// Helpers of the media plug-in's tests: a fresh folder per test, files, the
// emulator's profiles, the test fixtures, and a bound XML component.
#pragma once

#include "XmlpxdWrapper.h"

#include "Support.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <type_traits>
#include <vector>

// A copy of a value, so a field of a packed record, which may lie at any
// address, is compared by value rather than bound to a reference.
#define PACKED(x) (static_cast<std::remove_cvref_t<decltype(x)>>(x))

namespace media::test {

using dpplugin::test::profilesDir;
using dpplugin::test::readFile;
using dpplugin::test::sourceDir;
using dpplugin::test::writeFile;

// A new, empty folder for the running test under $XDG_CACHE_HOME.
inline std::filesystem::path freshFolder() {
    return dpplugin::test::freshFolder("media-tests");
}

// A hand-written fixture of tests/data/.
inline std::filesystem::path fixture(const std::string& name) {
    return sourceDir() / "printer/plugins/media/tests/data" / name;
}

// Every file of that name in the emulator's media folders.
inline std::vector<std::filesystem::path> profileMediaFiles(const std::string& prefix) {
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(profilesDir()))
        if (entry.is_regular_file() && entry.path().filename().string().rfind(prefix, 0) == 0 &&
            entry.path().parent_path().parent_path().filename() == "media")
            files.push_back(entry.path());
    return files;
}

// Replaces the one occurrence of from in text.
inline std::string replaced(std::string text, const std::string& from, const std::string& to) {
    const size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    if (at != std::string::npos)
        text.replace(at, from.size(), to);
    return text;
}

// A test with a bound XML component and a fresh folder.
class MediaTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(wrapper.Initialize());
        folder = freshFolder();
    }
    // Writes text as a file of the test's folder.
    std::string file(const std::string& name, const std::string& text) {
        const auto path = folder / name;
        writeFile(path, text);
        return path.string();
    }
    CXmlpxdWrapper wrapper;
    std::filesystem::path folder;
};

} // namespace media::test

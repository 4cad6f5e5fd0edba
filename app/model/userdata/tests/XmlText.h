// XML documents as text on disk and back: each test writes into a folder of
// its own under the test run's cache folder.
#pragma once

#include "qmk/common/XmlDocument.h"
#include "qmk/common/XmlLoader.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

namespace qmk::testing {

inline std::filesystem::path testFolder() {
    const char* cache = std::getenv("XDG_CACHE_HOME");
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    const std::filesystem::path own = std::filesystem::path(cache ? cache : ".") / "marquetta";
    const std::filesystem::path folder =
        own / "userdata_tests" / info->test_suite_name() / info->name();
    std::filesystem::create_directories(folder);
    std::filesystem::permissions(own, std::filesystem::perms::owner_all,
                                 std::filesystem::perm_options::replace);
    return folder;
}

// The text a document is saved as.
inline std::string toText(const common::XmlDocument& document) {
    const auto path = testFolder() / "record.xml";
    EXPECT_TRUE(document.saveToFile(path.string()));
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

inline std::shared_ptr<common::XmlDocument> fromText(const std::string& text) {
    return common::XmlLoader::loadMemory(text.data(), text.size());
}

} // namespace qmk::testing

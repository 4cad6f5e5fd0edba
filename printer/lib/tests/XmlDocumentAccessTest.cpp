// Access to documents through the XML component, loaded by name from the
// plug-ins folder.
#include "dp/discovery/Document.h"
#include "dp/discovery/Node.h"
#include "dp/discovery/XmlpxdWrapper.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

using namespace dp::discovery;

TEST(XmlComponentErrors, MapOntoLibraryResults) {
    const unsigned int codes[] = {0, 1, 2, 3, 4, 5, 0xFFFFFFFFu};
    const dp::Result results[] = {0, 1, 6, 9, 31, 1, 1};
    for (int i = 0; i < 7; ++i) {
        EXPECT_EQ(ConvertXmlpxdErrorCodeToDplResult(codes[i]), results[i]) << codes[i];
    }
}

// Points MQT_PLUGIN_DIR at a fresh folder, with the component unloaded
// before and after, so each test loads it from there.
class XmlComponentFolder : public ::testing::Test {
protected:
    void SetUp() override {
        const char* cache = std::getenv("XDG_CACHE_HOME");
        ASSERT_NE(cache, nullptr);
        folder_ = std::filesystem::path(cache) / "dp-xml" /
                  ::testing::UnitTest::GetInstance()->current_test_info()->name();
        std::filesystem::remove_all(folder_);
        std::filesystem::create_directories(folder_);
        XmlpxdWrapper::instance().freeLibrary();
        ::setenv("MQT_PLUGIN_DIR", folder_.c_str(), 1);
    }
    void TearDown() override {
        XmlpxdWrapper::instance().freeLibrary();
        ::unsetenv("MQT_PLUGIN_DIR");
        std::filesystem::remove_all(folder_);
    }
    std::filesystem::path folder_;
};

TEST_F(XmlComponentFolder, AbsentComponentGives100001AndTouchesNoOutput) {
    dp::Result result = 0;
    EXPECT_EQ(Document::Create("anything.xml", &result), nullptr);
    EXPECT_EQ(result, 100001u);
    EXPECT_EQ(Document::Create("anything.xml", nullptr), nullptr);

    XmlpxdWrapper& wrapper = XmlpxdWrapper::instance();
    void* marker = &result;
    void* out = marker;
    EXPECT_EQ(wrapper.getFirstChild(nullptr, &out), 100001u);
    EXPECT_EQ(out, marker);
    unsigned long length = 77;
    EXPECT_EQ(wrapper.getElementValue(nullptr, nullptr, 0, &length), 100001u);
    EXPECT_EQ(length, 77u);
    EXPECT_EQ(wrapper.deleteNode(nullptr), 100001u);

    // A node still releases through the wrapper and reads as empty.
    const Node node(nullptr);
    EXPECT_EQ(node.getElementValue(), "");
    EXPECT_TRUE(node.getElementValue(',').empty());
    EXPECT_TRUE(node.getElementsByElementName("ravo:item").empty());
    EXPECT_EQ(node.getFirstElementByElementName("ravo:item"), nullptr);
    std::vector<std::string> values{"kept?"};
    EXPECT_FALSE(node.getAttributeValueByAttributeName("name", &values, ','));
    EXPECT_TRUE(values.empty());
    ASSERT_NE(node.getFirstChild(), nullptr);
}

TEST_F(XmlComponentFolder, AComponentWithoutTheFunctionsGives100001PerCall) {
    // A loadable module that lacks the component's functions: it loads, and
    // each call fails alone.
    std::filesystem::copy_file(DP_TEST_PLUGIN_PATH, folder_ / "qzwbclxmlpxd.plugin");
    EXPECT_EQ(XmlpxdWrapper::instance().loadLibrary(), 0u);
    dp::Result result = 0;
    EXPECT_EQ(Document::Create("anything.xml", &result), nullptr);
    EXPECT_EQ(result, 100001u);
    EXPECT_EQ(XmlpxdWrapper::instance().loadLibrary(), 0u);
}

} // namespace

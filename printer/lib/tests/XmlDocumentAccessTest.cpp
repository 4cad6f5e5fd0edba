// Access to documents through the XML component, loaded by name from the
// plug-ins folder.
#include "dp/discovery/Document.h"
#include "dp/discovery/Node.h"
#include "dp/discovery/XmlpxdWrapper.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

using namespace dp::discovery;

TEST(XmlComponentErrors, MapOntoLibraryResults) {
    // Paired by index with the results below. Codes 5 and 0xFFFFFFFF have no result of their own
    // and fall back to 1, the same as code 1.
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
        // Named after the running test, so that no two tests of this fixture share a folder.
        folder_ = std::filesystem::path(cache) / "dp-xml" /
                  ::testing::UnitTest::GetInstance()->current_test_info()->name();
        // An interrupted run may have left a plug-in here, which would make the component present
        // in the test that needs it absent.
        std::filesystem::remove_all(folder_);
        std::filesystem::create_directories(folder_);
        // The wrapper is one instance for the whole process. A library still loaded from an
        // earlier test would answer in place of whatever this folder holds.
        XmlpxdWrapper::instance().freeLibrary();
        ::setenv("MQT_PLUGIN_DIR", folder_.c_str(), 1);
    }
    void TearDown() override {
        // Unloaded before its file is deleted. With the variable cleared as well, later tests such
        // as XmlAccess no longer look in this folder.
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
    // The result pointer is optional; the failure then shows only in the null document.
    EXPECT_EQ(Document::Create("anything.xml", nullptr), nullptr);

    XmlpxdWrapper& wrapper = XmlpxdWrapper::instance();
    // Any address other than null serves as the marker: it shows that a failed call neither sets
    // the output nor clears it. The 77 below does the same for the length.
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
    // Starts filled so that clearing shows. The list form empties its output even when it returns
    // false, while the single-value form leaves its text alone, as
    // AttributesAreFoundByTheirExactName checks.
    std::vector<std::string> values{"kept?"};
    EXPECT_FALSE(node.getAttributeValueByAttributeName("name", &values, ','));
    EXPECT_TRUE(values.empty());
    // A node object comes back even when there is no child to read, so a null check on
    // getFirstChild does not tell whether a child exists. getFirstElementByElementName does return
    // null.
    ASSERT_NE(node.getFirstChild(), nullptr);
}

TEST_F(XmlComponentFolder, AComponentWithoutTheFunctionsGives100001PerCall) {
    // A loadable module that lacks the component's functions: it loads, and
    // each call fails alone.
    std::filesystem::copy_file(DP_TEST_PLUGIN_PATH, folder_ / "qzwbclxmlpxd.plugin");
    // Loading succeeds because a missing function is noticed only when it is called, not when the
    // module is opened.
    EXPECT_EQ(XmlpxdWrapper::instance().loadLibrary(), 0u);
    dp::Result result = 0;
    EXPECT_EQ(Document::Create("anything.xml", &result), nullptr);
    EXPECT_EQ(result, 100001u);
    // The failed call did not unload the module or turn it into a load error.
    EXPECT_EQ(XmlpxdWrapper::instance().loadLibrary(), 0u);
}

TEST_F(XmlComponentFolder, ADocumentOpensOnceTheComponentIsThere) {
    const std::string path = std::string(DP_TEST_FIXTURES) + "/xml_access.xml";
    dp::Result result = 0;
    // Fails first on purpose: the wrapper must not remember the failed load, or the copy made
    // below would go unnoticed until a restart.
    EXPECT_EQ(Document::Create(path, &result), nullptr);
    EXPECT_EQ(result, 100001u);

    std::filesystem::copy_file(DP_XMLPXD_PATH, folder_ / "qzwbclxmlpxd.plugin");
    // Declared before the root node, so the node is destroyed first and the document after it.
    const std::unique_ptr<Document> document = Document::Create(path, &result);
    ASSERT_NE(document, nullptr);
    EXPECT_EQ(result, 0u);
    const std::unique_ptr<Node> root = document->getRootNode(&result);
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->getElementName(), "root");
}

// Reading the fixture through the component in the build tree's plug-ins folder.
class XmlAccess : public ::testing::Test {
protected:
    void SetUp() override {
        // Starts as a failure code, so the 0 checked below has to be written by Create.
        dp::Result result = 1;
        document_ = Document::Create(std::string(DP_TEST_FIXTURES) + "/xml_access.xml", &result);
        ASSERT_EQ(result, 0u);
        ASSERT_NE(document_, nullptr);
        root_ = document_->getRootNode(&result);
        ASSERT_NE(root_, nullptr);
        // The tests search from this element, the root's first child. The name check stops them
        // early if the fixture's structure changes.
        contents_ = root_->getFirstChild();
        ASSERT_EQ(contents_->getElementName(), "ravo:contents");
    }
    void TearDown() override {
        // Released from the innermost node outwards, the document last.
        contents_.reset();
        root_.reset();
        document_.reset();
    }
    std::unique_ptr<Document> document_;
    std::unique_ptr<Node> root_;
    std::unique_ptr<Node> contents_;
};

TEST_F(XmlAccess, TextsSplitKeepingInnerEmptyPartsButNoTrailingOne) {
    const std::unique_ptr<Node> list = contents_->getFirstElementByElementName("ravo:list");
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->getElementValue(), "a,,b,");
    // The same rule as the string splitter's: the empty part between two commas stays, the one
    // after the last comma does not, so "a,,b," gives three parts.
    EXPECT_EQ(list->getElementValue(','), (std::vector<std::string>{"a", "", "b"}));
    // The element exists but has no text: it is found, reads as "", and splits into no parts
    // instead of one empty part.
    const std::unique_ptr<Node> empty = contents_->getFirstElementByElementName("ravo:empty");
    ASSERT_NE(empty, nullptr);
    EXPECT_EQ(empty->getElementValue(), "");
    EXPECT_TRUE(empty->getElementValue(',').empty());
}

TEST_F(XmlAccess, FirstElementOfANameAndTheDocumentOrder) {
    const std::vector<std::unique_ptr<Node>> items =
        contents_->getElementsByElementName("ravo:item");
    ASSERT_EQ(items.size(), 3u);
    // The list keeps document order, so its last entry is the third item, and the single lookup
    // further down returns the first.
    EXPECT_EQ(items[2]->getElementValue(), "third");
    const std::unique_ptr<Node> first = contents_->getFirstElementByElementName("ravo:item");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->getElementValue(), "first");
    // The prefix belongs to the name: "item" does not match "ravo:item".
    EXPECT_EQ(contents_->getFirstElementByElementName("item"), nullptr);
    EXPECT_EQ(contents_->getFirstElementByElementName("ravo:none"), nullptr);
}

TEST_F(XmlAccess, AttributesAreFoundByTheirExactName) {
    const std::unique_ptr<Node> list = contents_->getFirstElementByElementName("ravo:list");
    ASSERT_NE(list, nullptr);
    const auto attributes = list->getAttributes();
    ASSERT_EQ(attributes.size(), 2u);
    // The element carries two attributes that differ only in case, "Name" with "upper" and "name"
    // with "lower", so a lookup that ignored case would mix them up.
    EXPECT_EQ(attributes[0], (std::pair<std::string, std::string>{"Name", "upper"}));
    std::string value = "unchanged";
    EXPECT_TRUE(list->getAttributeValueByAttributeName("name", &value));
    EXPECT_EQ(value, "lower");
    EXPECT_TRUE(list->getAttributeValueByAttributeName("Name", &value));
    EXPECT_EQ(value, "upper");
    // Reset so that the failed lookup below can be seen to leave the text alone.
    value = "unchanged";
    EXPECT_FALSE(list->getAttributeValueByAttributeName("NAME", &value));
    EXPECT_EQ(value, "unchanged");
    // The old entry must be replaced, not appended to.
    std::vector<std::string> values{"old"};
    EXPECT_TRUE(list->getAttributeValueByAttributeName("name", &values, ','));
    EXPECT_EQ(values, (std::vector<std::string>{"lower"}));
    EXPECT_FALSE(list->getAttributeValueByAttributeName("missing", &values, ','));
    EXPECT_TRUE(values.empty());
}

TEST_F(XmlAccess, AMissingFileGivesTheComponentsCode) {
    dp::Result result = 0;
    EXPECT_EQ(Document::Create(std::string(DP_TEST_FIXTURES) + "/no_such_file.xml", &result),
              nullptr);
    // The component was reached and reported the failure itself, hence its mapped code 31 and not
    // 100001, which stands for a component or function that could not be called.
    EXPECT_EQ(result, 31u);
}

} // namespace

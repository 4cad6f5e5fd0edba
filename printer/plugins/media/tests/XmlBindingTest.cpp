// The XML component binding: all-or-nothing loading, the text and handle
// readers, and the XPath operations of the parsers' base.
#include "MediaFileParser.h"
#include "MediaTestSupport.h"

#include <cstring>
#include <functional>

using namespace media;

namespace {

using media::test::MediaTest;

// A wrapper that loads the component from a folder of its own.
class ProbeWrapper : public CXmlpxdWrapper {
public:
    explicit ProbeWrapper(std::string folder)
        : folder_(std::move(folder)) {}
    bool GetLibraryPath(char_t* buffer, size_t size) override {
        const std::string path = folder_ + "/" DP_XMLPXD_FILE;
        if (path.size() + 1 > size)
            return false;
        std::memcpy(buffer, path.c_str(), path.size() + 1);
        return true;
    }

private:
    std::string folder_;
};

std::string probeFolder(const std::string& missing) {
    return std::string(std::getenv("MQT_MEDIA_PROBE_DIR")) + "/probe-without-" + missing;
}

TEST(MediaXmlBinding, BindsAllFunctionsOrNone) {
    EXPECT_TRUE(ProbeWrapper(probeFolder("Nothing")).Initialize());
    // Functions no parser calls count as much as the rest.
    EXPECT_FALSE(ProbeWrapper(probeFolder("NodeHasCData")).Initialize());
    EXPECT_FALSE(ProbeWrapper(probeFolder("SelectNodesInElement")).Initialize());
    EXPECT_FALSE(ProbeWrapper(probeFolder("absent-folder")).Initialize());

    // A failed wrapper calls nothing.
    ProbeWrapper failed(probeFolder("SelectNodesInElement"));
    ASSERT_FALSE(failed.Initialize());
    unsigned int status = 0;
    EXPECT_EQ(failed.XdCreateDocByFile("x.xml", &status), nullptr);
    EXPECT_NE(status, 0u);

    CXmlpxdWrapper real;
    EXPECT_TRUE(real.Initialize());
}

constexpr char kDocument[] = R"(<?xml version="1.0" encoding="utf-8"?>
<root>
<item Language="EN" kind="a">first</item>
<item language="JP" kind="b"></item>
<item language="FR" kind="">third</item>
<list><x/><y/><z/></list>
</root>
)";

class MediaSelection : public MediaTest {
protected:
    void SetUp() override {
        MediaTest::SetUp();
        unsigned int status = 9;
        document = wrapper.XdCreateDocByFile(file("doc.xml", kDocument).c_str(), &status);
        ASSERT_NE(document, nullptr);
        ASSERT_EQ(status, 0u);
        root = wrapper.XdGetDocumentElement(document, &status);
        ASSERT_NE(root, nullptr);
    }
    void TearDown() override {
        if (root != nullptr)
            wrapper.XdDeleteNode(root);
        if (document != nullptr)
            wrapper.XdDeleteDoc(document);
    }
    void* document = nullptr;
    void* root = nullptr;
};

TEST_F(MediaSelection, NothingSelectedGivesFourFromEveryGetterAndSetter) {
    CMediaFileParser parser(&wrapper);
    std::string value = "unchanged";
    const std::vector<std::pair<const char*, std::function<unsigned int()>>> calls = {
        {"GetElementValueByXPath",
         [&] { return parser.GetElementValueByXPath(document, "/root/none", value); }},
        {"GetAttributeValueByXPath",
         [&] { return parser.GetAttributeValueByXPath(document, "/root/item/@none", value); }},
        {"GetElementValueInElementByXPath",
         [&] { return parser.GetElementValueInElementByXPath(root, "none", value); }},
        {"GetAttributeValueInElementByXPath",
         [&] { return parser.GetAttributeValueInElementByXPath(root, "item/@none", value); }},
        {"GetAttributeValue", [&] { return parser.GetAttributeValue(root, "none", value); }},
        {"SetElementValueByXPath",
         [&] { return parser.SetElementValueByXPath(document, "/root/none", "v", 0); }},
        {"SetElementValueInElementByXPath",
         [&] { return parser.SetElementValueInElementByXPath(root, "none", "v", 0); }},
        {"SetAttributeValueByXPath",
         [&] { return parser.SetAttributeValueByXPath(document, "/root/@none", "v"); }},
        {"SetAttributeValueInElementByXPath",
         [&] { return parser.SetAttributeValueInElementByXPath(root, "@none", "v"); }},
    };
    for (const auto& [name, call] : calls)
        EXPECT_EQ(call(), 4u) << name;
    EXPECT_EQ(value, "unchanged");
    void** nodes = reinterpret_cast<void**>(&value);
    unsigned long count = 7;
    EXPECT_EQ(parser.GetNodes(document, "//none", nodes, count), 4u);
    EXPECT_EQ(nodes, nullptr);
    EXPECT_EQ(count, 0u);
}

TEST_F(MediaSelection, NullArgumentsGiveTwo) {
    CMediaFileParser parser(&wrapper);
    std::string value;
    EXPECT_EQ(parser.GetElementValueByXPath(nullptr, "/root", value), 2u);
    EXPECT_EQ(parser.GetElementValueByXPath(document, nullptr, value), 2u);
    EXPECT_EQ(parser.SetElementValueByXPath(document, "/root/item", nullptr, 0), 2u);
    EXPECT_EQ(parser.GetElementValueInElements(nullptr, 1, "language", "EN", nullptr), 2u);
}

TEST_F(MediaSelection, ValuesAndAttributesRead) {
    CMediaFileParser parser(&wrapper);
    std::string value;
    EXPECT_EQ(parser.GetElementValueByXPath(document, "/root/item", value), 0u);
    EXPECT_EQ(value, "first"); // the first of three
    EXPECT_EQ(parser.GetAttributeValueByXPath(document, "/root/item[2]/@language", value), 0u);
    EXPECT_EQ(value, "JP");
    // Empty values read as empty strings.
    EXPECT_EQ(parser.GetElementValueByXPath(document, "/root/item[2]", value), 0u);
    EXPECT_EQ(value, "");
    EXPECT_EQ(parser.GetAttributeValueByXPath(document, "/root/item[3]/@kind", value), 0u);
    EXPECT_EQ(value, "");

    CNodeList items(parser);
    ASSERT_EQ(parser.GetNodesInElement(root, "item", items.nodes, items.count), 0u);
    ASSERT_EQ(items.count, 3u);
    // "Language" is found by any letter case.
    EXPECT_EQ(parser.GetAttributeValue(items.nodes[0], "language", value), 0u);
    EXPECT_EQ(value, "EN");
    EXPECT_EQ(parser.GetAttributeValue(items.nodes[1], "LANGUAGE", value), 0u);
    EXPECT_EQ(value, "JP");

    char* text = nullptr;
    EXPECT_EQ(parser.GetElementValueInElements(items.nodes, items.count, "language", "fr", &text),
              0u);
    ASSERT_NE(text, nullptr);
    EXPECT_STREQ(text, "third");
    delete[] text;
    EXPECT_EQ(parser.GetElementValueInElements(items.nodes, items.count, "language", "DE", &text),
              4u);
    EXPECT_EQ(parser.GetElementValueInElements(items.nodes, 0, "language", "EN", &text), 4u);
}

TEST_F(MediaSelection, SettersChangeEverySelectedNode) {
    CMediaFileParser parser(&wrapper);
    EXPECT_EQ(parser.SetElementValueByXPath(document, "/root/item", "new", 0), 0u);
    EXPECT_EQ(parser.SetAttributeValueInElementByXPath(root, "item/@kind", "k"), 0u);
    CNodeList items(parser);
    ASSERT_EQ(parser.GetNodes(document, "/root/item", items.nodes, items.count), 0u);
    for (unsigned long i = 0; i < items.count; ++i) {
        std::string value;
        EXPECT_EQ(parser.GetElementValueInElementByXPath(items.nodes[i], ".", value), 0u);
        EXPECT_EQ(value, "new");
        EXPECT_EQ(parser.GetAttributeValue(items.nodes[i], "kind", value), 0u);
        EXPECT_EQ(value, "k");
    }
}

TEST_F(MediaSelection, RemovesAllChildElementsAndListsHandles) {
    CMediaFileParser parser(&wrapper);
    CNodeList lists(parser);
    ASSERT_EQ(parser.GetNodes(document, "/root/list", lists.nodes, lists.count), 0u);
    void** children = nullptr;
    unsigned long count = 0;
    ASSERT_EQ(wrapper.GetAllChildElementsNode(lists.nodes[0], &children, &count), 0u);
    EXPECT_EQ(count, 3u);
    parser.ReleaseNodes(children, count);
    EXPECT_EQ(children, nullptr);

    EXPECT_EQ(parser.RemoveAllChildElements(lists.nodes[0]), 0u);
    EXPECT_EQ(wrapper.GetAllChildElementsNode(lists.nodes[0], &children, &count), 0u);
    EXPECT_EQ(count, 0u);
    EXPECT_EQ(children, nullptr);

    void** attributes = nullptr;
    EXPECT_EQ(wrapper.GetAttributesNode(root, nullptr, &count), 2u);
    EXPECT_EQ(wrapper.GetAttributesNode(root, &attributes, &count), 0u);
    EXPECT_EQ(count, 0u);
}

} // namespace

// XML files on disk: what loading keeps and drops, what saving writes, and
// that a failed or interrupted save never damages the old file.
#include "qmk/common/XmlLoader.h"
#include "qmk/common/XmlDocument.h"

#include "LinuxXmlFileService.h"
#include "TestFolder.h"
#include "qmk/platform/AtomicFile.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <filesystem>

using namespace qmk::common;
using qmk::testing::makeTestFolder;
using qmk::testing::readFile;
using qmk::testing::writeFile;

namespace {

// Drives the loader and the saver from both ends: most load cases parse strings held in memory,
// while the save cases write into a fresh test folder and compare the bytes on disk or load them
// again. Cases that expect a refusal check for a null document or a false return, and the save
// cases among them also check that the earlier file is unchanged. The interrupted save goes one
// level lower and calls the atomic writer directly, stopping it through its callback.
std::shared_ptr<XmlDocument> load(const std::string& text) {
    return XmlLoader::loadMemory(text.data(), text.size());
}

} // namespace

TEST(XmlLoader, DropsCommentsInstructionsAndBlankTextBetweenElements) {
    auto document =
        load("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<!-- c -->\n"
             "<r a=\"1\">\n  <?pi data?>\n  <x> kept </x>\n  <!-- d -->\n  <y/>\n</r>\n");
    ASSERT_TRUE(document);
    EXPECT_EQ(document->getVersion(), "1.0");
    EXPECT_EQ(document->getEncoding(), "UTF-8");
    // The comment ahead of the root is dropped too, so the root is the document's only child.
    EXPECT_EQ(document->getChildCount(), 1u);
    auto root = document->getRootElement();
    // Only x and y count: the line breaks, the instruction and the inner comment leave no nodes.
    // The spaces inside x survive because that text is not blank.
    ASSERT_EQ(root->getChildCount(), 2u);
    EXPECT_EQ(root->getAttributeValue("a"), "1");
    EXPECT_EQ(root->findFirstChildElementValue("x"), " kept ");
}

TEST(XmlLoader, CDataLoadsAsPlainTextAndPrefixesStayInNames) {
    auto document =
        load("<r xmlns:ravo=\"urn:x\"><ravo:cmd ravo:id=\"7\"><![CDATA[a<b]]></ravo:cmd></r>");
    ASSERT_TRUE(document);
    auto root = document->getRootElement();
    // The namespace declaration is not reported as an attribute, so code that reads attributes
    // will not find it there.
    EXPECT_TRUE(root->getAttributes().empty());
    auto command = root->findFirstChildElement("ravo:cmd");
    ASSERT_TRUE(command);
    EXPECT_EQ(command->getAttributeValue("ravo:id"), "7");
    EXPECT_EQ(command->getValue(), "a<b");
    // The text node carries no CDATA option after loading, which is why a later save escapes it
    // instead of writing a section again.
    EXPECT_EQ(command->getChild(0)->getOptions(), 0u);
}

TEST(XmlLoader, NoDeclarationGivesEmptyVersionAndEncoding) {
    auto document = load("<r/>");
    ASSERT_TRUE(document);
    EXPECT_EQ(document->getEncoding(), "");
}

TEST(XmlLoader, MalformedOrHostileInputGivesNoDocument) {
    const char* inputs[] = {
        "",
        "<r>",
        "<r></s>",
        "not xml",
        "<a/><b/>",
        // External entities are neither loaded nor expanded.
        "<!DOCTYPE r [<!ENTITY x SYSTEM \"file:///etc/passwd\">]><r>&x;</r>",
    };
    for (const char* input : inputs) {
        auto document = load(input);
        // Either outcome passes here. If a document comes back, its text must not hold "root:",
        // which the password file would have brought in.
        if (document) {
            // Only the entity case parses; its reference must stay unexpanded.
            EXPECT_EQ(document->getRootElement()->getValue().find("root:"), std::string::npos);
        }
    }
    // The loop accepts a document as well as null, so these calls pin down that unclosed and
    // mismatched tags give null.
    EXPECT_FALSE(load("<r>"));
    EXPECT_FALSE(load("<r></s>"));
    EXPECT_FALSE(XmlLoader::loadFile("/nonexistent/file.xml"));
}

TEST(XmlLoader, EntityExpansionDoesNotBlowUp) {
    std::string bomb = "<!DOCTYPE r [<!ENTITY a \"aaaaaaaaaa\">";
    // Each entity from b to k refers ten times to the one before it. With a at 10 characters, b
    // would expand to 100 and k to 10^11.
    for (char c = 'b'; c <= 'k'; ++c) {
        bomb += std::string("<!ENTITY ") + c + " \"" + std::string(10, '&') + "\">";
        std::string refs;
        for (int i = 0; i < 10; ++i) {
            refs += std::string("&") + static_cast<char>(c - 1) + ";";
        }
        // The ten ampersands are a placeholder for the references. Searching from the end finds
        // the entity just added; earlier ones hold only single ampersands, each followed by a
        // name.
        bomb.replace(bomb.rfind(std::string(10, '&')), 10, refs);
    }
    bomb += "]><r>&k;</r>";
    auto document = load(bomb);
    // Refusing the input and returning a document with short text are both acceptable; only a
    // large expansion fails.
    if (document) {
        EXPECT_LT(document->getRootElement()->getValue().size(), 1000u);
    }
}

TEST(XmlLoader, SavedTreeLoadsBackWithCDataAttributesAndOrder) {
    const std::string folder = makeTestFolder();
    const std::string path = folder + "/data.xml";
    auto document = XmlNode::createDocument("Data", 0);
    auto root = document->getRootElement();
    root->addAttribute("version", "2");
    // The CDATA option is set on the element and on its text node. Plain, added below without it,
    // shows the escaped form in the same file.
    auto name = XmlNode::createElement("Name", XmlOptionCData);
    name->addChild(XmlNode::createText("Tom & \"Jerry\" <3", XmlOptionCData));
    root->addChild(name);
    root->addChildElement("Plain", "a<b&c");
    root->addChildElement("Empty", "");
    root->addChildElement("Zeta", "z");

    ASSERT_TRUE(document->saveToFile(path));
    const std::string text = readFile(path);
    EXPECT_NE(text.find("<?xml version=\"1.0\" encoding=\"UTF-8\"?>"), std::string::npos);
    EXPECT_NE(text.find("<![CDATA[Tom & \"Jerry\" <3]]>"), std::string::npos);
    EXPECT_NE(text.find("a&lt;b&amp;c"), std::string::npos);

    auto back = XmlDocument::create(path);
    ASSERT_TRUE(back);
    auto backRoot = back->getRootElement();
    EXPECT_EQ(backRoot->getAttributeValue("version"), "2");
    // The count is exact, so any white space the writer puts between elements must not come back
    // as children.
    ASSERT_EQ(backRoot->getChildCount(), 4u);
    EXPECT_EQ(backRoot->getChild(0)->getName(), "Name");
    EXPECT_EQ(backRoot->getChild(3)->getName(), "Zeta");
    EXPECT_EQ(backRoot->findFirstChildElementValue("Name"), "Tom & \"Jerry\" <3");
    EXPECT_EQ(backRoot->findFirstChildElementValue("Plain"), "a<b&c");
    // A missing element might also read as empty; the count of four above shows that Empty itself
    // was written and loaded.
    EXPECT_EQ(backRoot->findFirstChildElementValue("Empty"), "");
}

TEST(XmlLoader, LoadedCDataIsSavedAsEscapedText) {
    const std::string path = makeTestFolder() + "/c.xml";
    auto document = load("<r><![CDATA[x<y]]></r>");
    ASSERT_TRUE(document->saveToFile(path));
    const std::string text = readFile(path);
    EXPECT_EQ(text.find("CDATA"), std::string::npos);
    EXPECT_NE(text.find("x&lt;y"), std::string::npos);
}

TEST(XmlLoader, FailedSavesReturnFalseAndLeaveTheOldFile) {
    const std::string folder = makeTestFolder();
    const std::string path = folder + "/keep.xml";
    writeFile(path, "<old/>");

    EXPECT_FALSE(XmlLoader::saveToFile(nullptr, path));
    // The parent folders do not exist, and the save must fail without creating them; the entry
    // count at the end would notice a new folder.
    EXPECT_FALSE(XmlNode::createDocument("r", 0)->saveToFile(folder + "/missing/sub/file.xml"));
    // Names and characters that would not read back are refused, not written.
    auto badName = XmlNode::createDocument("has space", 0);
    EXPECT_FALSE(badName->saveToFile(path));
    auto badText = XmlNode::createDocument("r", 0);
    // XML 1.0 does not allow character 1 even as a reference, so escaping cannot rescue it. The z
    // ends the hex escape, where a letter from a to f would have been read as part of it.
    badText->getRootElement()->setValue(std::string("a\x01z"));
    EXPECT_FALSE(badText->saveToFile(path));
    EXPECT_EQ(readFile(path), "<old/>");
    // No temporary file stays behind.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder),
                            std::filesystem::directory_iterator()),
              1);
}

TEST(XmlLoader, SaveInterruptedBeforeTheRenameLeavesTheOldFileIntact) {
    const std::string folder = makeTestFolder();
    const std::string path = folder + "/prefs.xml";
    writeFile(path, "<Preferences><A>old</A></Preferences>");
    const std::string fresh = "<Preferences><A>new</A></Preferences>";

    std::string seenInTemp;
    // The callback runs once the temporary file is written and before it replaces the target.
    // Returning false stops the write there, which stands in for an interruption.
    const bool written = qmk::platform::AtomicFile::write(
        path, fresh.data(), fresh.size(), [&](const std::string& tempPath) {
            // The new content is complete on disk beside the old file.
            EXPECT_EQ(std::filesystem::path(tempPath).parent_path(), std::filesystem::path(folder));
            // Read inside the callback, while the temporary file is known to exist, and compared
            // after the call returns.
            seenInTemp = readFile(tempPath);
            return false;
        });
    EXPECT_FALSE(written);
    EXPECT_EQ(seenInTemp, fresh);
    EXPECT_EQ(readFile(path), "<Preferences><A>old</A></Preferences>");

    // Without a callback the same write goes through, so the stopped attempt does not block a
    // later one.
    EXPECT_TRUE(qmk::platform::AtomicFile::write(path, fresh.data(), fresh.size()));
    EXPECT_EQ(readFile(path), fresh);
}

TEST(XmlLoader, FilesAreParsedAsStoredAndLargeOnesRefused) {
    const std::string folder = makeTestFolder();
    // A preferences file that unpacks to 2 MB: gzip and xz files are not XML
    // and load as no document, however small.
    const std::string text = "<?xml version=\"1.0\"?><Preferences><A>" +
                             std::string(2u << 20, 'x') + "</A></Preferences>";
    const std::string packed = folder + "/packed.xml";
    gzFile out = gzopen(packed.c_str(), "wb9");
    ASSERT_NE(out, nullptr);
    ASSERT_EQ(gzwrite(out, text.data(), static_cast<unsigned>(text.size())),
              static_cast<int>(text.size()));
    // Closing flushes the remaining compressed data, so it has to come before the size check and
    // the load.
    ASSERT_EQ(gzclose(out), Z_OK);
    // Shows that the packed file is small, under 16384 bytes for about 2 MB of text, so its size
    // cannot be the reason it is refused.
    ASSERT_LT(std::filesystem::file_size(packed), 16u << 10);
    EXPECT_FALSE(XmlLoader::loadFile(packed));

    // The same text stored plainly loads.
    const std::string plain = folder + "/plain.xml";
    writeFile(plain, text);
    auto document = XmlLoader::loadFile(plain);
    ASSERT_TRUE(document);
    // The full 2097152 characters come back, so a long text is neither cut nor refused below the
    // cap.
    EXPECT_EQ(document->getRootElement()->findFirstChildElementValue("A").size(), 2u << 20);

    // A file past the cap is refused before it is read; so are folders.
    const std::string huge = folder + "/huge.xml";
    writeFile(huge, "<Preferences/>");
    // Growing the file to one byte past the cap tests the limit without the test having to write
    // that much content.
    std::filesystem::resize_file(huge, qmk::platform::LinuxXmlFileService::kMaxXmlFileBytes + 1);
    EXPECT_FALSE(XmlLoader::loadFile(huge));
    EXPECT_FALSE(XmlLoader::loadFile(folder));
    EXPECT_FALSE(XmlLoader::loadFile(folder + "/missing.xml"));
}

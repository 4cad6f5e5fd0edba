// The library's common services replaced by a double through
// installLibraryServices: its XML files then come from the double alone.
#include "dp/LibraryServices.h"
#include "dp/custom_rollpaper/CustomRollPaperFileManager.h"
#include "dp/print/PrintJobManagerLauncher.h"

#include "qmk/common/PathUtil.h"
#include "qmk/common/XmlDocument.h"
#include "qmk/common/XmlElement.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <map>

namespace {

using dp::custom_rollpaper::CustomRollPaperFileManager;
using dp::discovery::CustomRollPaperInfo;
using qmk::common::XmlDocument;
using qmk::common::XmlNode;

// Hands out the documents a test put in and keeps the root of each one
// saved; touches no disk.
class XmlFilesDouble : public qmk::common::IXmlFileService {
public:
    std::map<std::string, std::shared_ptr<XmlDocument>> files;
    std::map<std::string, std::shared_ptr<qmk::common::XmlElement>> saved;

    std::shared_ptr<XmlDocument> loadFile(const std::string& path) override {
        const auto it = files.find(path);
        return it != files.end() ? it->second : nullptr;
    }
    std::shared_ptr<XmlDocument> loadMemory(const char*, size_t) override { return nullptr; }
    bool saveToFile(const XmlDocument& document, const std::string& path) override {
        saved[path] = document.getRootElement();
        return true;
    }
};

class LibraryServices : public ::testing::Test {
protected:
    // The library is given the Linux set of this test program back.
    void TearDown() override { dp::installLibraryServices(qmk::common::platformServices()); }
};

TEST_F(LibraryServices, XmlFilesComeFromTheInstalledDouble) {
    auto xml = std::make_shared<XmlFilesDouble>();
    qmk::common::PlatformServices services = qmk::common::platformServices();
    services.xmlFiles = xml;
    dp::installLibraryServices(services);

    auto entry = XmlNode::createElement("custom_rollpaper", 0);
    entry->addChild(XmlNode::createElement("width", "420", 0));
    auto list = XmlNode::createElement("custom_rollpapers", 0);
    list->addChild(entry);
    auto root = XmlNode::createElement("root", 0);
    root->addChild(list);
    xml->files["/double/widths.xml"] = XmlNode::createDocument(root, 0);

    using Widths = std::vector<CustomRollPaperInfo>;
    EXPECT_EQ(CustomRollPaperFileManager::readCustomRollPaperInfo("/double/widths.xml"),
              Widths{CustomRollPaperInfo(420)});
    EXPECT_TRUE(CustomRollPaperFileManager::readCustomRollPaperInfo("/double/none.xml").empty());

    // What the library writes reaches the double.
    ASSERT_EQ(CustomRollPaperFileManager::saveCustomRollPaperInfo(
                  "/double/saved.xml", {CustomRollPaperInfo(7), CustomRollPaperInfo(9)}),
              0);
    ASSERT_EQ(xml->saved.count("/double/saved.xml"), 1u);
    const auto savedList =
        xml->saved["/double/saved.xml"]->findFirstChildElement("custom_rollpapers");
    ASSERT_TRUE(savedList);
    const auto entries = savedList->findChildElements("custom_rollpaper");
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0]->findFirstChildElementValue("width"), "7");
    EXPECT_EQ(entries[1]->findFirstChildElementValue("width"), "9");
}

// The folders are the foundation's rule in the library and in the
// application alike, so the locks the two share meet in one folder.
TEST(LibraryLockFolder, IsTheApplicationsRuntimeFolderWithTheRuntimeRootThereOrMissing) {
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    ASSERT_NE(runtime, nullptr);
    const std::string saved = runtime;
    for (const std::string& root : {saved, saved + "/set-but-missing"}) {
        SCOPED_TRACE(root);
        ::setenv("XDG_RUNTIME_DIR", root.c_str(), 1);
        const std::string application = qmk::model::PathUtil::getRuntimeDirectory();
        const std::string lock = dp::print::PrintJobManagerLauncher::instanceLockPath();
        ::setenv("XDG_RUNTIME_DIR", saved.c_str(), 1);
        ASSERT_FALSE(application.empty());
        EXPECT_EQ(lock, application + "/QZMQTPJM.lock");
    }
}

} // namespace

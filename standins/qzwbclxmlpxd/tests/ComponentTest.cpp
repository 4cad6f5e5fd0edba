// The XML component loaded by name as its callers load it: the printer
// library's call set, the media plug-in's call set, editing and saving, and
// documents that try to fetch, expand or nest.
#include "dp/XmlpxdInterface.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <dlfcn.h>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <tuple>
#include <vector>

#include <unistd.h>

namespace {

namespace xp = dp::xmlpxd;

// Loads the component on the first call and gives the same handle ever after. A failed load is
// remembered as null and not tried again. MQT_BUILD_DIR must be set, as its value goes straight
// into a string.
void* component() {
    static void* module = [] {
        const std::string path =
            std::string(std::getenv("MQT_BUILD_DIR")) + "/lib/marquetta/plugins/" DP_XMLPXD_FILE;
        // RTLD_NOW resolves the functions the component needs during the load, so a missing one
        // fails here and not in the middle of a test. RTLD_LOCAL keeps its symbols from serving
        // libraries loaded later.
        return ::dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    }();
    return module;
}

// The signature comes from the template argument alone. Nothing compares it with the function
// found, so F and name must be kept in step by hand.
template <typename F> F fn(const char* name) {
    void* symbol = component() != nullptr ? ::dlsym(component(), name) : nullptr;
    // EXPECT and not ASSERT, because ASSERT returns without a value and so works only in void
    // functions. After a failure the test goes on with a null pointer.
    EXPECT_NE(symbol, nullptr) << name;
    return reinterpret_cast<F>(symbol);
}

// The profiles lie in the source tree. The tests read them there and write only below folder().
std::string profile(const std::string& name) {
    return std::string(std::getenv("MQT_SOURCE_DIR")) + "/standins/printer-emulator/profiles/" +
           name;
}

// Gives each test an empty directory named after it. A second call in the same test would wipe
// what the first one held, so the result is kept in a variable or used once. It works only while a
// test runs, as the name comes from the current one.
std::filesystem::path folder() {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    auto path =
        std::filesystem::path(std::getenv("XDG_CACHE_HOME")) / "xmlpxd-tests" / info->name();
    std::filesystem::remove_all(path);
    std::filesystem::create_directories(path);
    return path;
}

// The two-call text protocol of every text function.
std::string text(xp::GetTextFunction read, const void* node) {
    // 9 is a start value that the check for 0 below cannot mistake for success, so the call has to
    // write the status itself.
    unsigned status = 9;
    const unsigned long length = read(node, nullptr, 0, &status);
    EXPECT_EQ(status, 0u);
    // The length leaves out the terminator, hence one more byte: "1.00" gives 4 and a buffer of 5.
    // The '#' fill would show in the result wherever the second call left a character unwritten.
    std::vector<char> buffer(length + 1, '#');
    EXPECT_EQ(read(node, buffer.data(), buffer.size(), &status), length);
    EXPECT_EQ(status, 0u);
    return std::string(buffer.data());
}

// The two-call list protocol; the caller releases the handles.
std::vector<void*>
list(const std::function<unsigned long(void**, unsigned long, unsigned long*)>& call) {
    // The first call passes no room and returns the total, the second fills an array of that size.
    // With a total of 0 there is no second call, and written keeps what the first one set.
    unsigned long written = 0;
    const unsigned long total = call(nullptr, 0, &written);
    std::vector<void*> handles(total);
    if (total > 0)
        call(handles.data(), total, &written);
    // Cut to the number written, so callers never release an entry that was not filled in.
    handles.resize(written);
    return handles;
}

// Looks the names up without calling them, so a changed signature does not show here. The loop
// uses EXPECT, so one run reports every name that is missing.
TEST(XmlComponent, ExportsEveryFunctionItsCallersBind) {
    ASSERT_NE(component(), nullptr) << ::dlerror();
    for (const char* name : {"CreateDocByBin",
                             "CreateDocByFile",
                             "CreateNewDoc",
                             "DeleteDoc",
                             "GetXMLandAppDataBin",
                             "Save",
                             "GetAppData",
                             "SetAppData",
                             "DeleteNode",
                             "GetDocumentElement",
                             "CreateElement",
                             "CreateElementWithValue",
                             "GetElementsByElementName",
                             "GetAllChildElements",
                             "GetFirstChild",
                             "GetNextSibling",
                             "GetParentNode",
                             "CloneElement",
                             "GetElementName",
                             "AppendChild",
                             "RemoveElement",
                             "ReplaceChild",
                             "SetElementValue",
                             "GetElementValue",
                             "GetElementText",
                             "NodeHasCData",
                             "GetAttributes",
                             "GetAttributeName",
                             "GetAttributeValue",
                             "PutAttributeValue",
                             "RemoveAttribute",
                             "SetAttribute",
                             "SelectNodes",
                             "SelectNodesInElement",
                             "xpCreateDoc",
                             "xpXPathSelectNodes",
                             "xpReadNode",
                             "xpCloseDoc",
                             "xpGetLastError",
                             "xpSerializeDoc",
                             "xpListGetNext"})
        EXPECT_NE(::dlsym(component(), name), nullptr) << name;
}

// Goes down from the root to the first child, searches by written name from there, and reads the
// attributes of one element found. Each step uses handles that the step before returned.
TEST(XmlComponent, ReadsAStatusDocumentAsThePrinterLibraryDoes) {
    auto create = fn<xp::CreateDocByFileFunction>("CreateDocByFile");
    auto root = fn<xp::GetDocumentElementFunction>("GetDocumentElement");
    auto firstChild = fn<xp::GetFirstChildFunction>("GetFirstChild");
    auto name = fn<xp::GetTextFunction>("GetElementName");
    auto value = fn<xp::GetTextFunction>("GetElementValue");
    auto byName = fn<xp::GetElementsByElementNameFunction>("GetElementsByElementName");
    auto attributes = fn<xp::GetAttributesFunction>("GetAttributes");
    auto attributeName = fn<xp::GetTextFunction>("GetAttributeName");
    auto attributeValue = fn<xp::GetTextFunction>("GetAttributeValue");
    auto deleteNode = fn<xp::DeleteNodeFunction>("DeleteNode");
    auto deleteDoc = fn<xp::DeleteDocFunction>("DeleteDoc");

    unsigned status = 9;
    void* doc = create(profile("lx-q4/status.xml").c_str(), &status);
    ASSERT_NE(doc, nullptr);
    EXPECT_EQ(status, 0u);
    void* cmd = root(doc, &status);
    ASSERT_NE(cmd, nullptr);
    void* contents = firstChild(cmd, &status);
    ASSERT_NE(contents, nullptr);
    EXPECT_EQ(text(name, contents), "ravo:contents");
    // Each lambda fits one search to the shape list() calls: handle array, capacity, number
    // written. It runs once for the total and again for the handles.
    const auto paramSets = list([&](void** h, unsigned long c, unsigned long* w) {
        return byName(contents, "ravo:param_set", h, c, w, &status);
    });
    ASSERT_EQ(paramSets.size(), 1u);
    const auto sizes = list([&](void** h, unsigned long c, unsigned long* w) {
        return byName(paramSets[0], "ravo:currentpapersize", h, c, w, &status);
    });
    // The two sizes come in document order, as the index tells them apart: the second is the
    // custom one, and it carries the input bin as its only attribute.
    ASSERT_EQ(sizes.size(), 2u);
    EXPECT_EQ(text(value, sizes[1]), "custom_tenzo_17in");
    const auto attrs = list([&](void** h, unsigned long c, unsigned long* w) {
        return attributes(sizes[1], h, c, w, &status);
    });
    ASSERT_EQ(attrs.size(), 1u);
    EXPECT_EQ(text(attributeName, attrs[0]), "physicalinputbin");
    EXPECT_EQ(text(attributeValue, attrs[0]), "inputbin_p3");
    // An empty text is one call: length 0 and status 0.
    const auto borders = list([&](void** h, unsigned long c, unsigned long* w) {
        return byName(cmd, "ravo:operation", h, c, w, &status);
    });
    ASSERT_EQ(borders.size(), 1u);
    EXPECT_EQ(text(value, borders[0]), "GetStatusResponse");

    // The handles in each list and the two taken singly are released one by one, and the document
    // goes last.
    for (void* handle : paramSets)
        deleteNode(handle);
    for (void* handle : sizes)
        deleteNode(handle);
    for (void* handle : attrs)
        deleteNode(handle);
    for (void* handle : borders)
        deleteNode(handle);
    deleteNode(contents);
    deleteNode(cmd);
    // A null handle is passed on purpose: releasing nothing has to be accepted.
    deleteNode(nullptr);
    deleteDoc(doc);

    // A file that is not there gives status 4. A file that is there but does not parse gives 1
    // from the same function, as NeverFetchesExpandsOrFollowsADeepNest checks.
    EXPECT_EQ(create(profile("lx-q4/absent.xml").c_str(), &status), nullptr);
    EXPECT_EQ(status, 4u);
}

// Selects nodes, edits through their handles, saves, and then loads the saved file as a new
// document. The checks after the reload are the ones that show the edits reached the file.
TEST(XmlComponent, SelectsEditsAndSavesAsTheMediaPlugInDoes) {
    auto create = fn<xp::CreateDocByFileFunction>("CreateDocByFile");
    auto select = fn<xp::SelectNodesFunction>("SelectNodes");
    auto selectIn = fn<xp::SelectNodesFunction>("SelectNodesInElement");
    auto value = fn<xp::GetTextFunction>("GetElementValue");
    auto setValue = fn<xp::SetElementValueFunction>("SetElementValue");
    auto hasCData = fn<xp::NodeHasCDataFunction>("NodeHasCData");
    auto clone = fn<xp::CloneElementFunction>("CloneElement");
    auto append = fn<xp::AppendChildFunction>("AppendChild");
    auto putAttribute = fn<xp::PutAttributeValueFunction>("PutAttributeValue");
    auto setAttribute = fn<xp::SetAttributeFunction>("SetAttribute");
    auto children = fn<xp::GetAllChildElementsFunction>("GetAllChildElements");
    auto remove = fn<xp::RemoveElementFunction>("RemoveElement");
    auto save = fn<xp::SaveFunction>("Save");
    auto deleteNode = fn<xp::DeleteNodeFunction>("DeleteNode");
    auto deleteDoc = fn<xp::DeleteDocFunction>("DeleteDoc");

    const std::string hmi = profile(
        "lx-q4/media/custom-media-type-tenzo-00000000-0000-0000-0000-000000000101/HMI1.xml");
    unsigned status = 9;
    void* doc = create(hmi.c_str(), &status);
    ASSERT_NE(doc, nullptr);
    // Runs one selection with the counting call and the filling call, and leaves the status in
    // result. The second call is made only after status 0, so a path without a match gives an
    // empty vector and keeps its status 4. The function passed as how must suit from: a document
    // for SelectNodes, an element for SelectNodesInElement.
    auto selectAll = [&](xp::SelectNodesFunction how, const void* from, const char* xpath,
                         unsigned* result) {
        unsigned long count = 0;
        *result = how(from, xpath, nullptr, 0, &count);
        std::vector<void*> handles(count);
        if (*result == 0)
            *result = how(from, xpath, handles.data(), count, &count);
        handles.resize(count);
        return handles;
    };
    unsigned result = 9;
    auto version = selectAll(select, doc, "/medium/format_version", &result);
    ASSERT_EQ(result, 0u);
    ASSERT_EQ(version.size(), 1u);
    EXPECT_EQ(text(value, version[0]), "1.00");
    // The parentheses make [1] pick the first match of the whole document. Without them it would
    // pick the first under each parent. The result is an attribute, and GetElementValue reads it
    // like an element.
    auto quality =
        selectAll(select, doc, "(//printquality_rgb[@type='2'])[1]/@threeposition", &result);
    ASSERT_EQ(quality.size(), 1u);
    EXPECT_EQ(text(value, quality[0]), "normal");
    auto byNameTest = selectAll(select, doc, "//*[name()='availableresolution']", &result);
    EXPECT_GT(byNameTest.size(), 1u);
    EXPECT_TRUE(selectAll(select, doc, "/medium/nothing", &result).empty());
    // A well-formed path that finds nothing is told by status 4 and not by the empty list alone.
    EXPECT_EQ(result, 4u);
    auto medium = selectAll(select, doc, "/medium", &result);
    ASSERT_EQ(medium.size(), 1u);
    // A relative path starts at the element given, so this finds the medium_category children of
    // medium.
    auto inside = selectAll(selectIn, medium[0], "medium_category", &result);
    ASSERT_EQ(inside.size(), 1u);
    EXPECT_EQ(text(value, inside[0]), "01");

    // Names are written as CDATA after a clear.
    ASSERT_EQ(setValue(inside[0], "", 0), 0u);
    // The last argument is 1 here and was 0 for the clear. NodeHasCData is true afterwards, and
    // the "<" comes back as it was given.
    ASSERT_EQ(setValue(inside[0], "a < b", 1), 0u);
    EXPECT_TRUE(hasCData(inside[0]));
    EXPECT_EQ(text(value, inside[0]), "a < b");
    // PutAttributeValue takes the handle of the attribute itself, while SetAttribute takes the
    // element and a name. Both edits are looked for again after the reload.
    ASSERT_EQ(putAttribute(quality[0], "fine"), 0u);
    ASSERT_EQ(setAttribute(version[0], "note", "edited"), 0u);

    // A clone appended to the root, then one element removed.
    void* copy = clone(version[0], 1, &status);
    ASSERT_NE(copy, nullptr);
    // The append returns a handle besides the one for the clone, and both are released at the end.
    void* appended = append(medium[0], copy, &status);
    ASSERT_NE(appended, nullptr);
    // The clone now lies below medium, so putting medium into it would close a circle. The call
    // returns null with status 2 and the tree stays as it was.
    EXPECT_EQ(append(copy, medium[0], &status), nullptr); // never into itself
    EXPECT_EQ(status, 2u);
    auto before = list([&](void** h, unsigned long c, unsigned long* w) {
        return children(medium[0], h, c, w, &status);
    });
    auto bins = selectAll(select, doc, "/medium/availableinputbinid", &result);
    ASSERT_EQ(bins.size(), 1u);
    // The element leaves the tree while bins still holds its handle. That handle is released only
    // after the save, so it has to outlast the removal.
    ASSERT_EQ(remove(bins[0]), 0u);

    // The profile that was loaded is left alone, and the result goes to the directory of this
    // test.
    const auto saved = folder() / "HMI1.xml";
    ASSERT_EQ(save(doc, saved.c_str()), 0u);
    for (auto* group : {&version, &quality, &byNameTest, &medium, &inside, &before, &bins})
        for (void* handle : *group)
            deleteNode(handle);
    deleteNode(copy);
    deleteNode(appended);
    deleteDoc(doc);

    void* again = create(saved.c_str(), &status);
    ASSERT_NE(again, nullptr);
    auto versions = selectAll(select, again, "/medium/format_version", &result);
    // The original and its clone. The clone was appended to the root, so it is the second, and its
    // text shows that cloning with 1 copied the content.
    ASSERT_EQ(versions.size(), 2u);
    EXPECT_EQ(text(value, versions[1]), "1.00");
    auto notes = selectAll(select, again, "/medium/format_version[2]/@note", &result);
    ASSERT_EQ(notes.size(), 1u);
    EXPECT_EQ(text(value, notes[0]), "edited");
    auto category = selectAll(select, again, "/medium/medium_category", &result);
    ASSERT_EQ(category.size(), 1u);
    EXPECT_EQ(text(value, category[0]), "a < b");
    // The one availableinputbinid was removed before the save, so the saved file must have none.
    EXPECT_TRUE(selectAll(select, again, "/medium/availableinputbinid", &result).empty());
    auto edited =
        selectAll(select, again, "(//printquality_rgb[@type='2'])[1]/@threeposition", &result);
    ASSERT_EQ(edited.size(), 1u);
    EXPECT_EQ(text(value, edited[0]), "fine");
    for (auto* group : {&versions, &notes, &category, &edited})
        for (void* handle : *group)
            deleteNode(handle);
    deleteDoc(again);
}

// Saves replace the file through the project's atomic save: through a link,
// keeping the file's mode, past a copy an earlier process of the same id
// left, sweeping copies of killed saves, and leaving no copy of their own.
TEST(XmlComponent, SavesKeepLinksAndModesAndLeaveNoCopies) {
    // Two ways of saving run here, Save and xpSerializeDoc, and both write to the link. The
    // target, its mode and the directory around it are checked for what the saves left.
    auto create = fn<xp::CreateDocByFileFunction>("CreateDocByFile");
    auto save = fn<xp::SaveFunction>("Save");
    auto deleteDoc = fn<xp::DeleteDocFunction>("DeleteDoc");
    auto serialize = fn<xp::XpSerializeDocFunction>("xpSerializeDoc");
    auto createXp = fn<xp::XpCreateDocFunction>("xpCreateDoc");
    auto closeXp = fn<xp::XpCloseDocFunction>("xpCloseDoc");
    const auto dir = folder();
    const std::string hmn =
        profile("lx-q4/media/custom-media-type-tenzo-00000000-0000-0000-0000-000000000101/HMN.xml");
    std::filesystem::create_directories(dir / "real");
    const auto real = dir / "real" / "HMN.xml";
    std::filesystem::copy_file(hmn, real);
    // Only the owner may read and write. A new file made with the usual default mode would also be
    // readable by others, so a lost mode shows in the check after the save.
    std::filesystem::permissions(real, std::filesystem::perms::owner_read |
                                           std::filesystem::perms::owner_write);
    const auto link = dir / "HMN.xml";
    // The target is relative, so it is resolved from the directory of the link and leads to the
    // file in real.
    std::filesystem::create_symlink("real/HMN.xml", link);
    // What earlier saves left: a copy of a process that had this one's id,
    // and one of a save that was killed.
    for (const auto& place : {dir, dir / "real"})
        std::ofstream(place / ("HMN.xml.tmp-" + std::to_string(::getpid()))) << "<old";
    // Its name ends in 1-1 and not in the id of this process. It must be gone by the end, while
    // the file named after this process stays.
    std::ofstream(dir / "real" / "HMN.xml.tmp-1-1") << "<killed";

    unsigned status = 9;
    void* doc = create(hmn.c_str(), &status);
    ASSERT_NE(doc, nullptr);
    ASSERT_EQ(save(doc, link.c_str()), 0u);
    deleteDoc(doc);
    // A save that renamed its new file onto the link's own name would have left a plain file here.
    EXPECT_TRUE(std::filesystem::is_symlink(link));
    EXPECT_EQ(std::filesystem::status(real).permissions() & std::filesystem::perms::all,
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    std::ifstream written(real);
    EXPECT_NE(std::string(std::istreambuf_iterator<char>(written), {}).find("medianame"),
              std::string::npos);

    void* root = nullptr;
    // This document is read from the same file that the next call writes through the link, so the
    // save replaces its own source.
    void* xp = createXp(real.c_str(), xp::kXpSourceFile, &root);
    ASSERT_NE(xp, nullptr);
    EXPECT_EQ(serialize(xp, link.c_str(), 0), 0u);
    closeXp(xp);
    EXPECT_TRUE(std::filesystem::is_symlink(link));
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(dir / "real"))
        names.push_back(entry.path().filename().string());
    // A directory is listed in no fixed order, so the names are sorted before they are compared.
    std::sort(names.begin(), names.end());
    // Two names must be left: the saved file and the old copy that carries just the process id. A
    // further name would be a copy that a save left behind, or the one of the killed save that was
    // not swept.
    EXPECT_EQ(names,
              (std::vector<std::string>{"HMN.xml", "HMN.xml.tmp-" + std::to_string(::getpid())}));
}

// Each selection sees the prefixes in scope of the root and its own node,
// and the namespaces given with it, never those of a selection before it;
// a failed selection leaves the next as it would be alone.
TEST(XmlComponent, EachSelectionSeesOnlyItsOwnPrefixes) {
    auto fromBytes = fn<xp::CreateDocByBinFunction>("CreateDocByBin");
    auto select = fn<xp::SelectNodesFunction>("SelectNodes");
    auto selectIn = fn<xp::SelectNodesFunction>("SelectNodesInElement");
    auto deleteNode = fn<xp::DeleteNodeFunction>("DeleteNode");
    auto deleteDoc = fn<xp::DeleteDocFunction>("DeleteDoc");
    auto createXp = fn<xp::XpCreateDocFunction>("xpCreateDoc");
    auto selectXp = fn<xp::XpXPathSelectNodesFunction>("xpXPathSelectNodes");
    auto nextXp = fn<xp::XpListGetNextFunction>("xpListGetNext");
    auto closeXp = fn<xp::XpCloseDocFunction>("xpCloseDoc");
    // Prefix a is declared on the root and b only on s, so b is in scope for s and what lies below
    // it, but not for the document as a whole.
    const std::string text = "<r xmlns:a=\"urn:a\"><a:x/><a:x/>"
                             "<s xmlns:b=\"urn:b\"><b:y/><a:x/></s></r>";
    unsigned status = 9;
    void* doc =
        fromBytes(reinterpret_cast<const unsigned char*>(text.data()), text.size(), 0, &status);
    ASSERT_NE(doc, nullptr);
    unsigned long count = 0;
    void* inner = nullptr;
    // The third child element of r is s, after the two a:x. With room for one handle given at
    // once, no counting call is needed.
    ASSERT_EQ(select(doc, "/r/*[3]", &inner, 1, &count), 0u);
    struct Case {
        bool fromInner;
        const char* xpath;
        unsigned status;
        unsigned long count;
    };
    // The order matters: b:y works from s, and right after it //b:y from the document must fail,
    // which it would not if b had stayed known. The union counts 4, one b:y and three a:x.
    // //a:x[2] counts 1, since only r has two such children. The broken "//[" stands between good
    // ones to show that it leaves nothing behind.
    const Case cases[] = {
        {true, "b:y", xp::kOk, 1},           {false, "//b:y", xp::kFailed, 0},
        {true, "//b:y | //a:x", xp::kOk, 4}, {false, "//a:x[2]", xp::kOk, 1},
        {false, "//[", xp::kFailed, 0},      {false, "(//a:x)[last()]", xp::kOk, 1},
        {false, "/r/s/b:y", xp::kFailed, 0}, {true, "//nothing", xp::kNotFound, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.xpath);
        // Set to 9 before each case, so a failed selection has to write the 0 itself.
        count = 9;
        EXPECT_EQ((c.fromInner ? selectIn : select)(c.fromInner ? inner : doc, c.xpath, nullptr, 0,
                                                    &count),
                  c.status);
        EXPECT_EQ(count, c.count);
    }
    // Elements by their names as written, prefix and all.
    auto byName = fn<xp::GetElementsByElementNameFunction>("GetElementsByElementName");
    // The full name must agree: "a:x" finds 3, while "x" or "a:" alone finds none. "b:x" is as
    // long as "a:x" and differs only in its prefix. "r" finds 1, so a search from the document
    // takes in the root.
    const std::pair<const char*, unsigned long> names[] = {
        {"a:x", 3}, {"b:y", 1}, {"s", 1},  {"r", 1},    {"x", 0},   {"y", 0},
        {"a:", 0},  {":x", 0},  {"ax", 0}, {"a:xx", 0}, {"b:x", 0}, {"", 0}};
    for (const auto& [name, expected] : names) {
        SCOPED_TRACE(name);
        unsigned long written = 9;
        EXPECT_EQ(byName(doc, name, nullptr, 0, &written, &status), expected);
    }
    deleteNode(inner);
    deleteDoc(doc);

    void* root = nullptr;
    void* xpDoc = createXp(text.c_str(), xp::kXpSourceText, &root);
    ASSERT_NE(xpDoc, nullptr);
    // The caller binds q to the namespace that the document calls b. The match goes by the
    // namespace, so //q:y finds the b:y element.
    const xpnamespace_t given[] = {{"q", "urn:b"}};
    void* found = nullptr;
    ASSERT_EQ(selectXp(root, "//q:y", given, 1, &found), 0u);
    EXPECT_NE(nextXp(found), nullptr);
    // The document has one such element, so the list ends after it with null.
    EXPECT_EQ(nextXp(found), nullptr);
    // The same expression again, now without namespaces. As q is not declared in the document, it
    // can only fail.
    EXPECT_EQ(selectXp(root, "//q:y", nullptr, 0, &found), xp::kXpFailed)
        << "the namespace given with the selection before";
    closeXp(xpDoc);
}

// An expression asked again, of another document or of the same one
// changed, selects what it selected the first time it was asked there: its
// prefixes are those of the document it is asked of, its nodes those of the
// tree as it is now.
TEST(XmlComponent, AnExpressionAskedAgainSelectsAsWhenFirstAsked) {
    // The documents use the same prefixes for different namespaces and are asked the same
    // expressions in turn. Whatever might be kept from one asking to the next would show as a
    // wrong count or value.
    auto fromBytes = fn<xp::CreateDocByBinFunction>("CreateDocByBin");
    auto select = fn<xp::SelectNodesFunction>("SelectNodes");
    auto selectIn = fn<xp::SelectNodesFunction>("SelectNodesInElement");
    auto value = fn<xp::GetTextFunction>("GetElementValue");
    auto root = fn<xp::GetDocumentElementFunction>("GetDocumentElement");
    auto createWithValue = fn<xp::CreateElementWithValueFunction>("CreateElementWithValue");
    auto setValue = fn<xp::SetElementValueFunction>("SetElementValue");
    auto removeElement = fn<xp::RemoveElementFunction>("RemoveElement");
    auto deleteNode = fn<xp::DeleteNodeFunction>("DeleteNode");
    auto deleteDoc = fn<xp::DeleteDocFunction>("DeleteDoc");
    const auto parse = [&](const std::string& bytes) {
        unsigned status = 9;
        void* doc = fromBytes(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), 0,
                              &status);
        EXPECT_NE(doc, nullptr) << bytes;
        return doc;
    };
    // The status, the count and the first node's value of a selection.
    const auto ask = [&](const void* node, const char* xpath, bool inElement) {
        const auto call = inElement ? selectIn : select;
        unsigned long count = 9;
        const unsigned status = call(node, xpath, nullptr, 0, &count);
        std::vector<void*> handles(count);
        // The filling call writes its number here and not into count, so the tuple reports what
        // the counting call said.
        unsigned long written = 0;
        if (count > 0) {
            EXPECT_EQ(call(node, xpath, handles.data(), count, &written), status);
        }
        handles.resize(written);
        // "-" stands for no node, which keeps it apart from a node with empty text.
        const std::string first = handles.empty() ? std::string("-") : text(value, handles[0]);
        for (void* handle : handles)
            deleteNode(handle);
        return std::tuple(status, count, first);
    };
    // The same prefix bound to other namespaces, or to none.
    void* one = parse("<r xmlns:p=\"urn:one\" xmlns:q=\"urn:two\">"
                      "<p:item>1</p:item><q:item>2</q:item><p:item>3</p:item></r>");
    // The two namespaces change places. If p were still bound as in the document before, //p:item
    // would find 4 here and not 5.
    void* two = parse("<r xmlns:p=\"urn:two\" xmlns:q=\"urn:one\">"
                      "<q:item>4</q:item><p:item>5</p:item></r>");
    void* none = parse("<r><item>6</item><item>7</item></r>");
    void* inner = nullptr;
    unsigned long innerCount = 0;
    // The second child of the root is the p:item with 5. From it, "../q:item" reaches its sibling
    // with 4.
    ASSERT_EQ(select(two, "/r/*[2]", &inner, 1, &innerCount), 0u);
    struct Case {
        void* node;
        bool inElement;
        const char* xpath;
        unsigned status;
        unsigned long count;
        const char* first;
    };
    // The cases run in this order on purpose. //p:item is asked of one, two and none, where it
    // fails, and then of one again, which must give 2 nodes as at first. count(//item) is a valid
    // expression but yields a number and no nodes, so it is a bad argument and not a failure. The
    // unfinished "//item[" is asked twice and must fail the same way both times. In one the items
    // have namespaces, so a plain item finds nothing there.
    const Case cases[] = {
        {one, false, "//p:item", xp::kOk, 2, "1"},
        {two, false, "//p:item", xp::kOk, 1, "5"},
        {none, false, "//p:item", xp::kFailed, 0, "-"},
        {one, false, "//p:item", xp::kOk, 2, "1"},
        {one, false, "/r/p:item[last()]", xp::kOk, 1, "3"},
        {two, false, "/r/p:item[last()]", xp::kOk, 1, "5"},
        {inner, true, "self::p:item", xp::kOk, 1, "5"},
        {inner, true, "../q:item", xp::kOk, 1, "4"},
        {none, false, "//item[position() = last()]", xp::kOk, 1, "7"},
        {one, false, "//item[position() = last()]", xp::kNotFound, 0, "-"},
        {none, false, "count(//item)", xp::kBadArgument, 0, "-"},
        {one, false, "count(//item)", xp::kBadArgument, 0, "-"},
        {none, false, "//item[", xp::kFailed, 0, "-"},
        {none, false, "//item[", xp::kFailed, 0, "-"},
        {none, false, "/r/item", xp::kOk, 2, "6"},
        {one, false, "/r/item", xp::kNotFound, 0, "-"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.xpath);
        EXPECT_EQ(ask(c.node, c.xpath, c.inElement),
                  std::tuple(c.status, c.count, std::string(c.first)));
    }
    // The same document changed between two askings.
    unsigned status = 9;
    void* rootNode = root(none, &status);
    // The new element becomes the last child of the root, so the count goes from 2 to 3 and the
    // last item reads 8.
    void* added = createWithValue(rootNode, "item", "8", nullptr, 0, &status);
    ASSERT_NE(added, nullptr);
    EXPECT_EQ(ask(none, "/r/item", false), std::tuple(xp::kOk, 3ul, std::string("6")));
    EXPECT_EQ(ask(none, "//item[position() = last()]", false),
              std::tuple(xp::kOk, 1ul, std::string("8")));
    // Only the text changes here, and the same expression must read the new value from the same
    // element.
    ASSERT_EQ(setValue(added, "9", 0), 0u);
    EXPECT_EQ(ask(none, "//item[position() = last()]", false),
              std::tuple(xp::kOk, 1ul, std::string("9")));
    // Once it is removed the count is back at 2, although the handle is still held and is released
    // below.
    ASSERT_EQ(removeElement(added), 0u);
    EXPECT_EQ(ask(none, "/r/item", false), std::tuple(xp::kOk, 2ul, std::string("6")));
    deleteNode(added);
    deleteNode(rootNode);
    deleteNode(inner);
    for (void* doc : {one, two, none})
        deleteDoc(doc);
    // A document parsed where one was freed.
    void* again = parse("<r xmlns:p=\"urn:three\"><p:item>10</p:item></r>");
    EXPECT_EQ(ask(again, "//p:item", false), std::tuple(xp::kOk, 1ul, std::string("10")));
    deleteDoc(again);
}

// The paths of plain names and written names select what the same
// expression in parentheses selects, which libxml2 evaluates whatever the
// form: the same nodes in the same order, with namespaces, nesting, names
// that look like operators and a detached clone.
TEST(XmlComponent, PlainPathsSelectAsTheSameExpressionInParentheses) {
    // Each path is asked twice, as it stands and in parentheses, and the two answers must be
    // equal. No expected values are written down for the lists, so a path that both forms refuse
    // passes as well.
    auto fromBytes = fn<xp::CreateDocByBinFunction>("CreateDocByBin");
    auto select = fn<xp::SelectNodesFunction>("SelectNodes");
    auto selectIn = fn<xp::SelectNodesFunction>("SelectNodesInElement");
    auto name = fn<xp::GetTextFunction>("GetElementName");
    auto value = fn<xp::GetTextFunction>("GetElementValue");
    auto root = fn<xp::GetDocumentElementFunction>("GetDocumentElement");
    auto clone = fn<xp::CloneElementFunction>("CloneElement");
    auto createWithValue = fn<xp::CreateElementWithValueFunction>("CreateElementWithValue");
    auto setAttribute = fn<xp::SetAttributeFunction>("SetAttribute");
    auto deleteNode = fn<xp::DeleteNodeFunction>("DeleteNode");
    auto deleteDoc = fn<xp::DeleteDocFunction>("DeleteDoc");
    // The status and every node's name and value.
    const auto ask = [&](const void* node, const std::string& xpath, bool inElement) {
        const auto call = inElement ? selectIn : select;
        unsigned long count = 0;
        const unsigned status = call(node, xpath.c_str(), nullptr, 0, &count);
        std::vector<void*> handles(count);
        unsigned long written = 0;
        if (count > 0) {
            EXPECT_EQ(call(node, xpath.c_str(), handles.data(), count, &written), status);
        }
        std::vector<std::string> nodes;
        for (unsigned long i = 0; i < written; ++i) {
            nodes.push_back(text(name, handles[i]) + "=" + text(value, handles[i]));
            deleteNode(handles[i]);
        }
        return std::pair(status, nodes);
    };
    // p and q stand for the same namespace, so a match by namespace and one by written name can
    // differ. There is an a inside an a, a p:a beside the plain ones, and a d whose default
    // namespace also covers its b. The names text, div and e-f.g look like a node test, an
    // operator and a subtraction.
    const std::string bytes = "<r xmlns:p=\"urn:p\" xmlns:q=\"urn:p\">"
                              "<a id=\"1\" p:id=\"x\"><b>1</b><b>2</b><c/></a><!-- a -->"
                              "<a id=\"2\"><b>3</b><a id=\"3\" q:id=\"y\"><b>4</b></a></a>"
                              "<p:a id=\"4\"><b>5</b></p:a><d xmlns=\"urn:d\"><b>6</b></d>"
                              "<e-f.g>7</e-f.g><text>8</text><div>9</div><![CDATA[t]]></r>";
    unsigned status = 9;
    void* doc =
        fromBytes(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), 0, &status);
    ASSERT_NE(doc, nullptr);
    void* rootNode = root(doc, &status);
    void* firstA = nullptr;
    unsigned long count = 0;
    // The first child element of the root is the a with id 1. Its clone is not appended anywhere,
    // so it serves as a context outside the tree.
    ASSERT_EQ(select(doc, "/r/*[1]", &firstA, 1, &count), 0u);
    void* copy = clone(firstA, 0, &status);
    ASSERT_NE(copy, nullptr);
    const char* const fromDocument[] = {"/r/a",
                                        "/r/a/b",
                                        "r/a/@id",
                                        "/r/a/@id",
                                        "//a",
                                        "//b",
                                        "//a/b",
                                        "/r/text",
                                        "//e-f.g",
                                        "/r/div",
                                        "//*[name()='p:a']",
                                        "//*[name()=\"a\"]",
                                        "//*[name()='q:a']",
                                        "/nothing/a",
                                        "//nothing",
                                        "/r/d/b",
                                        "/r/a/@p:id",
                                        "/r/*[name()='d']/*[name()='b']",
                                        "/r//b",
                                        "/r/a/",
                                        "/r/@id",
                                        "//@id"};
    // These start from an element. In "*[name()='a']/@id" the steps are decided, but the first a
    // also has p:id, so selectSimplePath gives up after it has already gathered id 1.
    const char* const fromRoot[] = {"a",
                                    "a/b",
                                    "a/@id",
                                    "a/b/@id",
                                    "a/c",
                                    "a/a/b",
                                    "e-f.g",
                                    "text",
                                    "div",
                                    "nothing",
                                    "*[name()='p:a']/b",
                                    "/r/a",
                                    "a/@q:id",
                                    "b",
                                    "*[name()='a']/@id"};
    for (const char* xpath : fromDocument) {
        SCOPED_TRACE(xpath);
        // An opening parenthesis starts neither a name nor a written-name step, so parseSimplePath
        // gives none for the second form.
        EXPECT_EQ(ask(doc, xpath, false), ask(doc, "(" + std::string(xpath) + ")", false));
    }
    for (const char* xpath : fromRoot) {
        SCOPED_TRACE(xpath);
        EXPECT_EQ(ask(rootNode, xpath, true), ask(rootNode, "(" + std::string(xpath) + ")", true));
        // The same paths from the detached clone, where a relative path sees only what lies in the
        // clone.
        EXPECT_EQ(ask(copy, xpath, true), ask(copy, "(" + std::string(xpath) + ")", true));
    }
    // Nodes added and an attribute set since are selected.
    void* added = createWithValue(rootNode, "a", "", nullptr, 0, &status);
    ASSERT_NE(added, nullptr);
    ASSERT_EQ(setAttribute(added, "id", "5"), 0u);
    for (const char* xpath : {"/r/a/@id", "//a", "a"}) {
        SCOPED_TRACE(xpath);
        EXPECT_EQ(ask(rootNode, xpath, true), ask(rootNode, "(" + std::string(xpath) + ")", true));
    }
    // The ids 1, 2 and 5. The a with id 3 lies inside another a, and id 4 belongs to p:a, which a
    // plain a does not select.
    EXPECT_EQ(ask(rootNode, "a/@id", true).second.size(), 3u);
    for (void* handle : {added, copy, firstA, rootNode})
        deleteNode(handle);
    deleteDoc(doc);
}

// Clones put into clones that never go back into the tree, and elements
// removed twice, are each freed once with their document.
TEST(XmlComponent, FreesNestedDetachedElementsOnce) {
    // Builds one detached element inside another, takes it out and puts it back, and then frees
    // the document. It has few checks of its own, as the point is what happens in the last call.
    auto create = fn<xp::CreateDocByFileFunction>("CreateDocByFile");
    auto root = fn<xp::GetDocumentElementFunction>("GetDocumentElement");
    auto first = fn<xp::GetFirstChildFunction>("GetFirstChild");
    auto clone = fn<xp::CloneElementFunction>("CloneElement");
    auto append = fn<xp::AppendChildFunction>("AppendChild");
    auto remove = fn<xp::RemoveElementFunction>("RemoveElement");
    auto deleteNode = fn<xp::DeleteNodeFunction>("DeleteNode");
    auto deleteDoc = fn<xp::DeleteDocFunction>("DeleteDoc");
    const std::string hmi = profile(
        "lx-q4/media/custom-media-type-tenzo-00000000-0000-0000-0000-000000000101/HMI1.xml");
    unsigned status = 9;
    void* doc = create(hmi.c_str(), &status);
    ASSERT_NE(doc, nullptr);
    void* medium = root(doc, &status);
    void* child = first(medium, &status);
    ASSERT_NE(child, nullptr);
    // Neither clone is ever appended to the document, so walking its tree does not reach them and
    // deleteDoc has to free them some other way.
    void* outer = clone(medium, 1, &status);
    void* inner = clone(child, 1, &status);
    ASSERT_NE(outer, nullptr);
    ASSERT_NE(inner, nullptr);
    void* appended = append(outer, inner, &status); // inner now lies inside outer
    ASSERT_NE(appended, nullptr);
    // Detaches the element from outer, not from the document, and must succeed there too.
    EXPECT_EQ(remove(appended), 0u); // detached again: listed twice
    void* back = append(outer, inner, &status);
    ASSERT_NE(back, nullptr);
    // Six handles, each released once, though several of them stand for the same element.
    // Releasing a handle must therefore not free the element behind it.
    for (void* handle : {medium, child, outer, inner, appended, back})
        deleteNode(handle);
    deleteDoc(doc); // under the address sanitizer: no use after free, no leak
}

// Each document in the list must be refused, both from bytes and from a file. After that a nest of
// moderate depth must still be read, so that a parser which refuses every nest does not pass.
TEST(XmlComponent, NeverFetchesExpandsOrFollowsADeepNest) {
    auto fromBytes = fn<xp::CreateDocByBinFunction>("CreateDocByBin");
    auto create = fn<xp::CreateDocByFileFunction>("CreateDocByFile");
    auto deleteDoc = fn<xp::DeleteDocFunction>("DeleteDoc");
    const auto dir = folder();
    // A real file with known content, for the first document to point an external entity at.
    const auto secret = dir / "secret.txt";
    std::ofstream(secret) << "SECRET";
    std::string deep;
    // 100,000 open tags and no closing one, 300,000 characters in all.
    for (int i = 0; i < 100000; ++i)
        deep += "<a>";
    // Ten levels of ten references each: 10^10 bytes once expanded.
    std::string laughs = "<?xml version=\"1.0\"?><!DOCTYPE l [<!ENTITY a \"aaaaaaaaaa\">";
    // Each entity names the one before it ten times, so a is 10 bytes, b is 100, and every letter
    // up to j multiplies that by ten, while the document itself stays small.
    for (char level = 'b'; level <= 'j'; ++level) {
        laughs += std::string("<!ENTITY ") + level + " \"";
        for (int k = 0; k < 10; ++k)
            laughs += std::string("&") + char(level - 1) + ";";
        laughs += "\">";
    }
    laughs += "]><l>&j;</l>";
    // The first two ask for something outside the document, a file and a network address. The next
    // two are the growing entities and the deep nest. The last two are simply malformed: a tag
    // closed in the wrong order, and no text at all.
    const std::vector<std::string> documents{
        "<?xml version=\"1.0\"?><!DOCTYPE x [<!ENTITY e SYSTEM \"file://" + secret.string() +
            "\">]><x>&e;</x>",
        "<?xml version=\"1.0\"?><!DOCTYPE x SYSTEM \"http://192.0.2.1/x.dtd\"><x/>",
        laughs,
        deep,
        "<x><y></x>",
        ""};
    for (const std::string& document : documents) {
        // Cut to 60 characters, as the deep document would otherwise fill the failure message.
        SCOPED_TRACE(document.substr(0, 60));
        // 0 here and not 9 as elsewhere, because this check wants a status other than 0. A call
        // that wrote none would fail it.
        unsigned status = 0;
        void* doc = fromBytes(reinterpret_cast<const unsigned char*>(document.data()),
                              document.size(), 0, &status);
        EXPECT_EQ(doc, nullptr);
        EXPECT_NE(status, 0u);
        // doc is expected to be null at this point, so this also asks DeleteDoc to accept null.
        deleteDoc(doc);
        // The stream is a temporary and closes at the end of the statement, so the file is
        // complete when the next call opens it.
        std::ofstream(dir / "doc.xml", std::ios::trunc) << document;
        doc = create((dir / "doc.xml").c_str(), &status);
        EXPECT_EQ(doc, nullptr);
        // From a file the status must be exactly 1, while from bytes any status but 0 will do.
        EXPECT_EQ(status, 1u);
    }
    // A nest within the parser's limits reads.
    std::string nest;
    // 200 levels, each properly closed, against the 100,000 open ones above.
    for (int i = 0; i < 200; ++i)
        nest += "<a>";
    for (int i = 0; i < 200; ++i)
        nest += "</a>";
    unsigned status = 9;
    void* doc =
        fromBytes(reinterpret_cast<const unsigned char*>(nest.data()), nest.size(), 0, &status);
    EXPECT_NE(doc, nullptr);
    deleteDoc(doc);
    // Foreign handles give a status, not a crash.
    int foreign = 0;
    auto name = fn<xp::GetTextFunction>("GetElementName");
    EXPECT_EQ(name(&foreign, nullptr, 0, &status), 0u);
    EXPECT_EQ(status, 2u);
}

} // namespace

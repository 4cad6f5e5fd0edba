#include "qmk/userdata/PaperSizeHistoryUserData.h"

#include "qmk/common/FileSystemUtils.h"
#include "qmk/common/XmlDocument.h"
#include "qmk/common/XmlElement.h"
#include "qmk/platform/AtomicFile.h"
#include "qmk/userdata/UserDataPath.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <utility>

namespace qmk::model {

namespace {

constexpr const char* kHistoryRootTag = "history";
constexpr const char* kHistoryIdTag = "id";
constexpr const char* kHistoryIndexAttribute = "index";

// The decimal number at the start of the text; 0 without one.
int32_t historyIndexOf(const std::string& text) {
    const char* begin = text.c_str();
    char* end = nullptr;
    errno = 0;
    const long value = std::strtol(begin, &end, 10);
    if (end == begin || errno == ERANGE || value < INT32_MIN || value > INT32_MAX) {
        return 0;
    }
    return static_cast<int32_t>(value);
}

} // namespace

std::string PaperSizeHistoryUserData::filePath() const {
    return type_ == 0 ? UserDataPath::getPaperSizeHistoryUserDataFilePath()
                      : UserDataPath::getSlotSizeHistoryUserDataFilePath();
}

bool PaperSizeHistoryUserData::write(const std::vector<std::string>& ids) const {
    auto root = common::XmlNode::createElement(kHistoryRootTag, 0);
    for (size_t i = 0; i < ids.size(); ++i) {
        auto element = common::XmlNode::createElement(kHistoryIdTag, ids[i], 0);
        element->addAttribute(kHistoryIndexAttribute, std::to_string(i));
        root->addChild(element);
    }
    auto document = common::XmlNode::createDocument(0);
    document->setRootElement(root);
    const std::string folder = UserDataPath::getHistoryDirPath();
    if (!common::FileSystemUtils::isDirectoryPath(folder) &&
        !common::FileSystemUtils::makeDirectory(folder)) {
        return false;
    }
    return document->saveToFile(filePath());
}

bool PaperSizeHistoryUserData::read(std::vector<std::string>* ids) const {
    if (ids == nullptr) {
        return false;
    }
    const std::string path = filePath();
    if (!common::FileSystemUtils::isFileExist(path)) {
        return false;
    }
    // A file that cannot be read is moved aside, so that the next write does
    // not replace what may still be recovered.
    const auto document = common::XmlDocument::create(path);
    if (!document || !document->getRootElement()) {
        platform::AtomicFile::keepAside(path);
        return false;
    }
    std::vector<std::pair<int32_t, std::string>> entries;
    for (const auto& child : document->getRootElement()->getChildren()) {
        if (!child || child->getKind() != common::XmlKind::Element ||
            child->getName() != kHistoryIdTag) {
            continue;
        }
        const auto* element = static_cast<const common::XmlElement*>(child.get());
        entries.emplace_back(historyIndexOf(element->getAttributeValue(kHistoryIndexAttribute)),
                             element->getValue());
    }
    std::stable_sort(entries.begin(), entries.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    for (auto& entry : entries) {
        ids->push_back(std::move(entry.second));
    }
    return true;
}

} // namespace qmk::model

#include "qmk/userdata/SlotSizeSettingFileParser.h"

#include "qmk/common/FileSystemUtils.h"
#include "qmk/common/XmlDocument.h"
#include "qmk/layout/SlotSizeSetting.h"
#include "qmk/platform/AtomicFile.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <optional>

namespace qmk::model {

namespace {

// A decimal integer at the start of the text (leading blanks and a sign
// allowed, the rest ignored); none when the text does not begin with one or
// the number leaves the 32-bit range.
std::optional<int32_t> leadingSlotSizeNumber(const std::string& text) {
    const char* begin = text.c_str();
    char* end = nullptr;
    errno = 0;
    const long value = std::strtol(begin, &end, 10);
    if (end == begin || errno == ERANGE || value < INT32_MIN || value > INT32_MAX) {
        return std::nullopt;
    }
    return static_cast<int32_t>(value);
}

} // namespace

void SlotSizeSettingFileParser::read(const std::string& path, SlotSizeSetting* setting) {
    if (setting == nullptr || path.empty() || !common::FileSystemUtils::isFileExist(path)) {
        return;
    }
    // A file that cannot be read is moved aside, so that the next write does
    // not replace what may still be recovered.
    const auto document = common::XmlDocument::create(path);
    if (!document || !document->getRootElement()) {
        platform::AtomicFile::keepAside(path);
        return;
    }
    std::string version;
    bool inscribed = true;
    int32_t width = 0;
    int32_t height = 0;
    for (const auto& child : document->getRootElement()->getChildren()) {
        if (!child || child->getKind() != common::XmlKind::Element) {
            continue;
        }
        const std::string& name = child->getName();
        if (name == SLOT_SIZE_SETTING_FILE_VERSION_TAG) {
            version = child->getValue();
        } else if (name == SLOT_SIZE_SETTING_ISINSCRIBE_TAG) {
            inscribed = child->getValue() == SLOT_SIZE_SETTING_ISINSCRIBE_VALUE_TRUE;
        } else if (name == SLOT_SIZE_SETTING_SLOTWIDTH_TAG ||
                   name == SLOT_SIZE_SETTING_SLOTHEIGHT_TAG) {
            const auto number = leadingSlotSizeNumber(child->getValue());
            if (!number) {
                platform::AtomicFile::keepAside(path);
                return;
            }
            (name == SLOT_SIZE_SETTING_SLOTWIDTH_TAG ? width : height) = *number;
        }
    }
    setting->setFileVersion(version);
    setting->setSlotSizeSetting(inscribed, Size100mm(width, height));
}

bool SlotSizeSettingFileParser::write(const std::string& path, const SlotSizeSetting& setting) {
    if (path.empty()) {
        return false;
    }
    bool inscribed = true;
    Size100mm size(0, 0);
    setting.getSlotSizeSetting(&inscribed, &size);
    auto root = common::XmlNode::createElement(SLOT_SIZE_SETTING_TAG, 0);
    root->addChildElement(SLOT_SIZE_SETTING_FILE_VERSION_TAG, SLOT_SIZE_SETTING_FILE_VERSION);
    root->addChildElement(SLOT_SIZE_SETTING_ISINSCRIBE_TAG,
                          inscribed ? SLOT_SIZE_SETTING_ISINSCRIBE_VALUE_TRUE
                                    : SLOT_SIZE_SETTING_ISINSCRIBE_VALUE_FALSE);
    root->addChildElement(SLOT_SIZE_SETTING_SLOTWIDTH_TAG, std::to_string(size.width()));
    root->addChildElement(SLOT_SIZE_SETTING_SLOTHEIGHT_TAG, std::to_string(size.height()));
    auto document = common::XmlNode::createDocument(0);
    document->setRootElement(root);
    // On a first run the preference stores are saved only after this file, so
    // their folder may not exist yet.
    const std::string folder = common::FileSystemUtils::getParentDir(path);
    if (!folder.empty() && !common::FileSystemUtils::makeDirectory(folder)) {
        return false;
    }
    return document->saveToFile(path);
}

} // namespace qmk::model

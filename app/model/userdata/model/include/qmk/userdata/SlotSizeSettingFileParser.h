// "LastSlotSizeSetting.xml": the slot size the user last gave image slots,
// with its inscribe flag, kept between runs in the preference stores' folder.
#pragma once

#include <string>

namespace qmk::model {

class SlotSizeSetting;

class SlotSizeSettingFileParser {
public:
    static constexpr const char* SLOT_SIZE_SETTING_TAG = "SlotSizeSetting";
    static constexpr const char* SLOT_SIZE_SETTING_FILE_VERSION_TAG = "Version";
    static constexpr const char* SLOT_SIZE_SETTING_ISINSCRIBE_TAG = "IsInscribe";
    static constexpr const char* SLOT_SIZE_SETTING_SLOTWIDTH_TAG = "SlotWidth";
    static constexpr const char* SLOT_SIZE_SETTING_SLOTHEIGHT_TAG = "SlotHeight";
    static constexpr const char* SLOT_SIZE_SETTING_ISINSCRIBE_VALUE_TRUE = "true";
    static constexpr const char* SLOT_SIZE_SETTING_ISINSCRIBE_VALUE_FALSE = "false";
    static constexpr const char* SLOT_SIZE_SETTING_FILE_VERSION = "1.2.0";

    // Fills the record from the file's elements, found by name under whatever
    // root; a missing, unreadable or over-long file, or a size that is not a
    // number, leaves the record as it was (such a file is kept aside, so
    // that the next write does not replace it). While the record forbids
    // updates only its version text is taken.
    static void read(const std::string& path, SlotSizeSetting* setting);
    // Writes the record, making the file's folder first; false when the
    // file could not be written.
    static bool write(const std::string& path, const SlotSizeSetting& setting);
};

} // namespace qmk::model

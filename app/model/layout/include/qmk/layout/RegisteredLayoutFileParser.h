// Reads and writes the registered-layout list file and the per-layout files
// through the installed platform service (std::logic_error when none is
// installed), which sees the model only through the four interfaces of
// RegisteredLayoutFileInterfaces.h.
//
// List file: root "LayoutSettings" with "Version" and one "LayoutSetting" per
// layout ("ID", "Name", "FileName" as CDATA; "PaperSizeID"; "IsBorderless",
// "IsRollFit" as "TRUE"/"FALSE"; "LayoutCategoryType" "STANDARD"/"LAYOUT").
// An entry breaking a rule, or whose "FileName" is not one plain file name, is
// skipped. Layout file: root "LayoutSetting" with the same header plus
// "PaperOrientation" ("PORTRAIT"/"LANDSCAPE") and its "PageSetting"s of
// "SlotSetting"s ("IsAspectRatioFixed", "Rotate", "IsInscribed", "Rect" with
// "left", "top", "width", "height").
#pragma once

#include <string>

namespace qmk::model {

class IRegisteredLayoutSettingList;
class IRegisteredLayoutSetting;

class RegisteredLayoutFileParser {
public:
    // False, the list untouched, when there is no file or it does not parse;
    // such a file that exists is first kept aside for the next save.
    static bool loadRegisteredLayoutSettingList(const std::string& path,
                                                IRegisteredLayoutSettingList* list);
    // False for no file, no document or a bad header (layout untouched), or a
    // bad slot (the pages before it added).
    static bool loadRegisteredLayoutSetting(const std::string& path,
                                            IRegisteredLayoutSetting* layout);
    // False at once for a null pointer; otherwise the result of the atomic
    // write (the folder must exist).
    static bool writeRegisteredLayoutSettingList(const std::string& path,
                                                 const IRegisteredLayoutSettingList* list);
    static bool writeRegisteredLayoutSetting(const std::string& path,
                                             const IRegisteredLayoutSetting* layout);
};

} // namespace qmk::model

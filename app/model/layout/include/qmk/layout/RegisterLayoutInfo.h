// The registered layouts offered for the current category and borderless
// state, as user-setting layout types, and questions about one registered
// layout.
#pragma once

#include "qmk/layout/RegisterLayoutInfoBase.h"

#include <memory>
#include <string>
#include <vector>

namespace qmk::model {

// Joins a shared RegisteredLayoutSettingList to the inherited RegisteredCustomLayoutTypes
// property, and answers lookups by identifier or by type object. The list is handed over with
// initializeAtStartup; a new object starts with a null list_. Category and borderless state come
// in as arguments and are not stored here, so a caller has to pass them again when either changes.
class IImageRootAccessor;
class IRotate90AngleCalculator;
class LayoutInfo;
class RegisterLayoutItem;
class RegisteredLayoutIDGenerator;
class RegisteredLayoutSetting;
class RegisteredLayoutSettingList;

class RegisterLayoutInfo : public RegisterLayoutInfoBase {
public:
    static std::shared_ptr<RegisterLayoutInfo> create();

    void initializeAtStartup(std::shared_ptr<RegisteredLayoutSettingList> list, TypeID category,
                             bool isBorderless);
    void updpateRegisteredLayoutInfo(TypeID category, bool isBorderless);
    // Takes the same arguments as RegisteredLayoutSettingList::updateRegisteredLayoutSettings, but
    // answers with a type object where the list answers with an identifier. written is optional; a
    // caller that has to report a failed write must pass it.
    std::shared_ptr<LayoutTypeInfo>
    updateRegisteredLayouts(RegisteredLayoutIDGenerator& ids,
                            const std::vector<std::shared_ptr<RegisterLayoutItem>>& items,
                            const LayoutInfo& layout, TypeID category,
                            const std::string& paperSizeID, bool isBorderless, bool isRollFit,
                            const IRotate90AngleCalculator& rotation,
                            const IImageRootAccessor& images, bool* written = nullptr);
    std::shared_ptr<LayoutTypeInfo> getLayoutTypeInfoByID(const std::string& id) const;
    // Position of that very object; 0 with found false when absent.
    size_t getLayoutTypeIndex(const std::shared_ptr<LayoutTypeInfo>& type, bool* found) const;
    bool getLayoutSetting(const std::string& id, std::string* paperSizeID, bool* isRollFit,
                          TypeID* category) const;
    std::shared_ptr<LayoutTypeInfo> getLayoutTypeInfo(const std::string& id,
                                                      std::string* paperSizeID, bool* isRollFit,
                                                      TypeID* category) const;
    std::shared_ptr<RegisteredLayoutSetting>
    getRegisteredLayoutSetting(const std::string& id) const;
    // Shares the list itself, not a copy: changes made through the result are seen here too. Null
    // as long as list_ is.
    std::shared_ptr<RegisteredLayoutSettingList> getRegisteredLayoutSettingList() const {
        return list_;
    }

private:
    std::shared_ptr<RegisteredLayoutSettingList> list_;
};

} // namespace qmk::model

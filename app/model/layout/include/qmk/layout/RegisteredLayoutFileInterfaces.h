// What the registered-layout file parser sees of the model: the list, one
// layout, one page and one slot. The layout model implements them with
// wrappers around its classes (RegisteredLayoutWrappers.h); the parser lives
// with the platform and includes only this header.
#pragma once

#include "qmk/common/RectValue.h"
#include "qmk/vocabulary/LayoutDefinitions.h"

#include <memory>
#include <string>
#include <vector>

namespace qmk::model {

// Lets a parser fill and read the model through abstract types. Concrete objects go in: slots are
// made first, grouped into a page, and the page is given to addPage; finished layouts go to
// setLayoutSettings together. Interface pointers come out, level by level, from list to layout to
// page to slot. The concrete classes are only declared here, so an includer can hold and pass them
// on but not look inside.
class RegisteredLayoutSetting;
class RegisteredPageSetting;
class RegisteredSlotSetting;
class IRegisteredLayoutSetting;

class IRegisteredLayoutSettingList {
public:
    // Returns the concrete layout, not its interface, because that is the type setLayoutSettings
    // takes.
    virtual std::shared_ptr<RegisteredLayoutSetting>
    createLayoutSetting(const std::string& layoutID, const std::string& name,
                        const std::string& paperSizeID, bool isBorderless, bool isRollFit,
                        const std::string& fileName, TypeID category,
                        const std::string& fileVersion) = 0;
    virtual void
    setLayoutSettings(const std::vector<std::shared_ptr<RegisteredLayoutSetting>>& settings) = 0;
    virtual std::vector<std::shared_ptr<IRegisteredLayoutSetting>>
    getRegisteredLayoutSettings() const = 0;
    virtual void setFileVersion(const std::string& version) = 0;

protected:
    // Protected and not virtual: code that has only this interface cannot delete the list, which
    // stays with its owner. The other three interfaces are handed out in shared pointers and have
    // public virtual destructors.
    ~IRegisteredLayoutSettingList() = default;
};

class IRegisteredSlotSetting {
public:
    virtual ~IRegisteredSlotSetting() = default;
    virtual common::RectValue<int> rect_100mm() const = 0;
    virtual bool isAspectRatioFixed() const = 0;
    virtual RelativeImageRotate rotate() const = 0;
    virtual bool isInscribed() const = 0;
};

class IRegisteredPageSetting {
public:
    virtual ~IRegisteredPageSetting() = default;
    virtual void
    setImageSlots(const std::vector<std::shared_ptr<RegisteredSlotSetting>>& slots) = 0;
    // Upper bound for a walk with slotSettingAtIndex: with 3 slots, indexes 0, 1 and 2 give a slot
    // and 3 gives none.
    virtual int slotCount() const = 0;
    // None outside 0 to slotCount() - 1.
    virtual std::shared_ptr<IRegisteredSlotSetting> slotSettingAtIndex(int index) const = 0;
};

class IRegisteredLayoutSetting {
public:
    virtual ~IRegisteredLayoutSetting() = default;
    virtual void addPage(const std::shared_ptr<RegisteredPageSetting>& page) = 0;
    virtual int pageCount() const = 0;
    // None outside 0 to pageCount() - 1.
    virtual std::shared_ptr<IRegisteredPageSetting> pageSettingAtIndex(int index) const = 0;
    // Takes the folder, not a full path; the layout adds its own file name.
    virtual bool loadFromFile(const std::string& folder) = 0;
    virtual bool saveToFile(const std::string& folder) = 0;
    virtual void setFileVersion(const std::string& version) = 0;
    virtual std::string layoutID() const = 0;
    virtual void setLayoutID(const std::string& id) = 0;
    virtual std::string name() const = 0;
    virtual void setName(const std::string& name) = 0;
    virtual TypeID layoutCategoryType() const = 0;
    virtual void setLayoutCategoryType(TypeID category) = 0;
    virtual std::string paperSizeID() const = 0;
    virtual void setPaperSizeID(const std::string& id) = 0;
    virtual bool isBorderless() const = 0;
    virtual void setIsBorderless(bool value) = 0;
    virtual bool isRollFit() const = 0;
    virtual void setIsRollFit(bool value) = 0;
    virtual LayoutOrientation paperOrientation() const = 0;
    virtual void setPaperOrientation(LayoutOrientation orientation) = 0;
    // Has no setter beside it: the name is given in createLayoutSetting, so the content of a
    // layout's file cannot redirect the layout to another file through this interface.
    virtual std::string fileName() const = 0;
    // Makes a page without attaching it; it becomes part of the layout only through addPage.
    virtual std::shared_ptr<RegisteredPageSetting> createRegisteredPageSetting(
        const std::vector<std::shared_ptr<RegisteredSlotSetting>>& slots) const = 0;
    virtual std::shared_ptr<RegisteredSlotSetting>
    createRegisteredSlotSetting(bool isAspectRatioFixed, RelativeImageRotate rotate,
                                bool isInscribed, const common::RectValue<int>& rect) const = 0;
};

} // namespace qmk::model

// The model's side of the registered-layout file parser: each wrapper holds a
// plain reference to its object (which must outlive it) and forwards to it.
#pragma once

#include "qmk/layout/RegisteredLayoutFileInterfaces.h"
#include "qmk/layout/RegisteredLayoutSetting.h"

namespace qmk::model {

// Adapts the list, layout, page and slot classes to the parser's interfaces. A setter call goes
// straight through to the wrapped object, so the model changes at once and nothing is buffered or
// rolled back here. A shared pointer to a wrapper keeps the wrapper alive, not the object behind
// it; whoever walks the levels must keep the model objects in place meanwhile.
class RegisteredLayoutSettingList;

class RegisteredLayoutSettingListWrapper : public IRegisteredLayoutSettingList {
public:
    explicit RegisteredLayoutSettingListWrapper(RegisteredLayoutSettingList& list)
        : list_(list) {}
    virtual ~RegisteredLayoutSettingListWrapper() = default;

    std::shared_ptr<RegisteredLayoutSetting>
    createLayoutSetting(const std::string& layoutID, const std::string& name,
                        const std::string& paperSizeID, bool isBorderless, bool isRollFit,
                        const std::string& fileName, TypeID category,
                        const std::string& fileVersion) override;
    // The list replaces its whole content with these settings. Layout wrappers obtained earlier
    // may then refer to layouts that no longer exist, so fetch them again afterwards.
    void setLayoutSettings(
        const std::vector<std::shared_ptr<RegisteredLayoutSetting>>& settings) override;
    std::vector<std::shared_ptr<IRegisteredLayoutSetting>>
    getRegisteredLayoutSettings() const override;
    void setFileVersion(const std::string& version) override;

private:
    RegisteredLayoutSettingList& list_;
};

// Holds a const reference, since the slot interface only reads; a slot's values are given when it
// is created.
class RegisteredSlotSettingWrapper : public IRegisteredSlotSetting {
public:
    // A const reference also binds to a temporary, which would be gone once the construction is
    // over; pass a slot that is owned elsewhere.
    explicit RegisteredSlotSettingWrapper(const RegisteredSlotSetting& slot)
        : slot_(slot) {}
    common::RectValue<int> rect_100mm() const override;
    bool isAspectRatioFixed() const override { return slot_.getIsAspectRatioFixed(); }
    RelativeImageRotate rotate() const override { return slot_.getRotate(); }
    bool isInscribed() const override { return slot_.getIsInscribed(); }

private:
    const RegisteredSlotSetting& slot_;
};

class RegisteredPageSettingWrapper : public IRegisteredPageSetting {
public:
    explicit RegisteredPageSettingWrapper(RegisteredPageSetting& page)
        : page_(page) {}
    // Slot wrappers taken from this page before the call should not be used after it, as the slots
    // they refer to may have been released.
    void setImageSlots(const std::vector<std::shared_ptr<RegisteredSlotSetting>>& slots) override {
        page_.setImageSlots(slots);
    }
    int slotCount() const override { return page_.slotCount(); }
    std::shared_ptr<IRegisteredSlotSetting> slotSettingAtIndex(int index) const override;

private:
    RegisteredPageSetting& page_;
};

class RegisteredLayoutSettingWrapper : public IRegisteredLayoutSetting {
public:
    explicit RegisteredLayoutSettingWrapper(RegisteredLayoutSetting& layout)
        : layout_(layout) {}

    // The layout appends the page as it is, in call order and without a check: a null pointer
    // would be kept and counted by pageCount.
    void addPage(const std::shared_ptr<RegisteredPageSetting>& page) override {
        layout_.addPage(page);
    }
    int pageCount() const override { return layout_.pageCount(); }
    std::shared_ptr<IRegisteredPageSetting> pageSettingAtIndex(int index) const override;
    // The loaded flag lives in the layout, not in the wrapper, so a second wrapper around the same
    // layout does not cause a second read.
    bool loadFromFile(const std::string& folder) override { return layout_.loadFromFile(folder); }
    bool saveToFile(const std::string& folder) override { return layout_.saveToFile(folder); }
    void setFileVersion(const std::string& version) override { layout_.setFileVersion(version); }
    // Text is returned as a copy, although the layout gives a reference, so the string stays valid
    // after a later setter call or the end of the layout.
    std::string layoutID() const override { return layout_.getLayoutID(); }
    void setLayoutID(const std::string& id) override { layout_.setLayoutID(id); }
    std::string name() const override { return layout_.getName(); }
    void setName(const std::string& name) override { layout_.setName(name); }
    TypeID layoutCategoryType() const override { return layout_.getLayoutCategory(); }
    void setLayoutCategoryType(TypeID category) override { layout_.setLayoutCategory(category); }
    std::string paperSizeID() const override { return layout_.getPaperSizeID(); }
    void setPaperSizeID(const std::string& id) override { layout_.setPaperSizeID(id); }
    bool isBorderless() const override { return layout_.getIsBorderless(); }
    void setIsBorderless(bool value) override { layout_.setIsBorderless(value); }
    bool isRollFit() const override { return layout_.getIsRollFit(); }
    void setIsRollFit(bool value) override { layout_.setIsRollFit(value); }
    LayoutOrientation paperOrientation() const override { return layout_.getOrientation(); }
    void setPaperOrientation(LayoutOrientation orientation) override {
        layout_.setOrientation(orientation);
    }
    std::string fileName() const override { return layout_.getFileName(); }
    // Uses neither the state of layout_ nor changes it; the new page belongs to the caller until
    // it is passed to addPage.
    std::shared_ptr<RegisteredPageSetting> createRegisteredPageSetting(
        const std::vector<std::shared_ptr<RegisteredSlotSetting>>& slots) const override {
        return RegisteredPageSetting::create(slots);
    }
    std::shared_ptr<RegisteredSlotSetting>
    createRegisteredSlotSetting(bool isAspectRatioFixed, RelativeImageRotate rotate,
                                bool isInscribed,
                                const common::RectValue<int>& rect) const override;

private:
    // Not const, because the setters write through it. The const methods leave the wrapper
    // unchanged, but the language does not extend that const to the layout referred to.
    RegisteredLayoutSetting& layout_;
};

} // namespace qmk::model

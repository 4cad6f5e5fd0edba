// A layout the user registered, or the description of the current custom
// layout: the paper it was made for, its category and borderless and
// roll-fit state, its orientation and its pages.
#pragma once

#include "qmk/layout/LayoutDefinitions.h"
#include "qmk/layout/RegisteredPageSetting.h"

#include <memory>
#include <string>
#include <vector>

namespace qmk::model {

class RegisteredLayoutSetting {
public:
    using Pages = std::vector<std::shared_ptr<RegisteredPageSetting>>;

    static std::shared_ptr<RegisteredLayoutSetting>
    create(const std::string& paperSizeID, bool isBorderless, bool isRollFit, TypeID category,
           LayoutOrientation orientation, Pages pages) {
        auto s = std::make_shared<RegisteredLayoutSetting>();
        s->setDatas(paperSizeID, isBorderless, isRollFit, category, orientation, std::move(pages));
        return s;
    }
    void setDatas(const std::string& paperSizeID, bool isBorderless, bool isRollFit,
                  TypeID category, LayoutOrientation orientation, Pages pages) {
        paperSizeID_ = paperSizeID;
        isBorderless_ = isBorderless;
        isRollFit_ = isRollFit;
        category_ = category;
        orientation_ = orientation;
        pages_ = std::move(pages);
    }

    // Set by the registered-layout list for layouts it keeps.
    const std::string& getLayoutID() const { return layoutID_; }
    void setLayoutID(const std::string& id) { layoutID_ = id; }
    const std::string& getName() const { return name_; }
    void setName(const std::string& name) { name_ = name; }

    const std::string& getPaperSizeID() const { return paperSizeID_; }
    bool getIsBorderless() const { return isBorderless_; }
    bool getIsRollFit() const { return isRollFit_; }
    TypeID getLayoutCategory() const { return category_; }
    LayoutOrientation getOrientation() const { return orientation_; }
    const Pages& getPages() const { return pages_; }

private:
    std::string layoutID_;
    std::string name_;
    std::string paperSizeID_;
    bool isBorderless_ = false;
    bool isRollFit_ = false;
    TypeID category_ = kCategoryStandard;
    LayoutOrientation orientation_ = LayoutOrientationNone;
    Pages pages_;
};

} // namespace qmk::model

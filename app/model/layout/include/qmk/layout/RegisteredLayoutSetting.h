// A layout the user registered, or the description of the current custom
// layout: the paper it was made for, its category and borderless and
// roll-fit state, its orientation and its pages. A registered layout's pages
// live in a file of its own in the layouts' folder, read when first needed.
#pragma once

#include "qmk/layout/RegisteredPageSetting.h"
#include "qmk/vocabulary/LayoutDefinitions.h"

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
    // A list entry: no pages until its file is read.
    static std::shared_ptr<RegisteredLayoutSetting>
    create(const std::string& layoutID, const std::string& name, const std::string& paperSizeID,
           bool isBorderless, bool isRollFit, const std::string& fileName, TypeID category) {
        auto s = std::make_shared<RegisteredLayoutSetting>();
        s->layoutID_ = layoutID;
        s->name_ = name;
        s->paperSizeID_ = paperSizeID;
        s->isBorderless_ = isBorderless;
        s->isRollFit_ = isRollFit;
        s->fileName_ = fileName;
        s->category_ = category;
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
    // The name of its file inside the layouts' folder; empty for a layout
    // held in memory only.
    const std::string& getFileName() const { return fileName_; }
    void setFileName(const std::string& fileName) { fileName_ = fileName; }
    const std::string& getFileVersion() const { return fileVersion_; }
    void setFileVersion(const std::string& version) { fileVersion_ = version; }

    const std::string& getPaperSizeID() const { return paperSizeID_; }
    void setPaperSizeID(const std::string& id) { paperSizeID_ = id; }
    bool getIsBorderless() const { return isBorderless_; }
    void setIsBorderless(bool value) { isBorderless_ = value; }
    bool getIsRollFit() const { return isRollFit_; }
    void setIsRollFit(bool value) { isRollFit_ = value; }
    TypeID getLayoutCategory() const { return category_; }
    void setLayoutCategory(TypeID category) { category_ = category; }
    LayoutOrientation getOrientation() const { return orientation_; }
    void setOrientation(LayoutOrientation orientation) { orientation_ = orientation; }
    const Pages& getPages() const { return pages_; }

    void addPage(const std::shared_ptr<RegisteredPageSetting>& page) { pages_.push_back(page); }
    int pageCount() const { return static_cast<int>(pages_.size()); }
    // None outside 0 to pageCount() - 1.
    std::shared_ptr<RegisteredPageSetting> pageSettingAtIndex(int index) const {
        return index >= 0 && index < pageCount() ? pages_[static_cast<size_t>(index)] : nullptr;
    }

    // Whether the pages were read from or written to the file.
    bool isLoaded() const { return loaded_; }
    // Reads the pages from folder + file name once: true at once when already
    // loaded, or for a layout held in memory only (no file name).
    bool loadFromFile(const std::string& folder);
    // Creates the folder when missing and writes the file; false for an empty
    // folder, a file name that is not one plain name, or a failed write.
    bool saveToFile(const std::string& folder);

private:
    std::string fileVersion_;
    std::string layoutID_;
    std::string name_;
    std::string paperSizeID_;
    bool isBorderless_ = false;
    bool isRollFit_ = false;
    TypeID category_ = kCategoryStandard;
    LayoutOrientation orientation_ = LayoutOrientationNone;
    bool loaded_ = false;
    std::string fileName_;
    Pages pages_;
};

} // namespace qmk::model

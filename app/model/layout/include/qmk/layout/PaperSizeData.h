// A paper size the user can choose: identifier, display name, custom flag and
// fixed-form size in 1/100 mm.
//
// The least the layout model needs of the print settings' paper size data;
// the print settings model extends it when it is built.
#pragma once

#include "qmk/common/Size100mm.h"

#include <memory>
#include <string>

namespace qmk::model {

class PaperSizeData {
public:
    static PaperSizeData createCustom(const std::string& id, const std::string& name,
                                      const Size100mm& size) {
        PaperSizeData data;
        data.id_ = id;
        data.name_ = name;
        data.isCustom_ = true;
        data.size_ = Size100mm::create(size);
        return data;
    }

    const std::string& getId() const { return id_; }
    const std::string& getName() const { return name_; }
    bool getIsCustom() const { return isCustom_; }
    void setIsCustom(bool custom) { isCustom_ = custom; }
    // May be null.
    std::shared_ptr<Size100mm> getFixedFormPaperSize_100mm() const { return size_; }

private:
    std::string id_;
    std::string name_;
    bool isCustom_ = false;
    std::shared_ptr<Size100mm> size_;
};

} // namespace qmk::model

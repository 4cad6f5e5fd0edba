// One entry of a paper size list: a size the printer offers, a custom size of
// the user, a slot size or an entry of the selection history.
#pragma once

#include "qmk/common/Range.h"
#include "qmk/printsettings/PaperSizeDataBase.h"

#include <memory>
#include <string>

namespace qmk::model {

class PaperSizeData : public PaperSizeDataBase {
public:
    PaperSizeData() = default;
    // A fresh, unobserved record with the other's values (see copy).
    PaperSizeData(const PaperSizeData& other);
    PaperSizeData& operator=(const PaperSizeData& other);
    ~PaperSizeData() override = default;

    static std::shared_ptr<PaperSizeData> create();
    // The source's id, name and custom flag, and a copy of its size.
    static std::shared_ptr<PaperSizeData> create(const PaperSizeData& source);
    static std::shared_ptr<PaperSizeData>
    createCustom(const std::string& id, const std::string& name, const Size100mm& size);

    // Sets id, name and custom flag through the setters, then a new copy of
    // the other's size (or none): a size always announces, being a new object.
    void copy(const PaperSizeData& other);

    // Id, name, custom flag equal, and both sizes absent or equal.
    bool operator==(const PaperSizeData& other) const;
    bool operator!=(const PaperSizeData& other) const { return !(*this == other); }

    // The width within the width range and the height within the height
    // range, bounds included (1/100 mm); false without a size or a length.
    bool checkSize(const Range& widthRange, const Range& heightRange) const;
    // An id, a name and a non-empty size of two valid lengths.
    bool isValid() const;
};

} // namespace qmk::model

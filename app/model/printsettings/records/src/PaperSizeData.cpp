/*
 * Holds one paper size entry: an id, a name, a custom flag and an optional size. The copying paths
 * build a new size object, so records made or assigned here do not share one. Equality goes by
 * values, while checkSize and isValid both turn down an entry without a size.
 */
#include "qmk/printsettings/PaperSizeData.h"

namespace qmk::model {

PaperSizeData::PaperSizeData(const PaperSizeData& other)
    : PaperSizeDataBase() {
    copy(other);
}

PaperSizeData& PaperSizeData::operator=(const PaperSizeData& other) {
    // Without this guard copy() would replace the size by a new equal object, which is announced
    // as a change.
    if (this != &other) {
        copy(other);
    }
    return *this;
}

std::shared_ptr<PaperSizeData> PaperSizeData::create() {
    return createInstance<PaperSizeData, PaperSizeDataBase>();
}

std::shared_ptr<PaperSizeData> PaperSizeData::create(const PaperSizeData& source) {
    auto data = create();
    data->setId(source.getId());
    data->setName(source.getName());
    data->setIsCustom(source.getIsCustom());
    // A source without a size leaves the new record's size null.
    if (auto size = source.getFixedFormPaperSize_100mm()) {
        data->setFixedFormPaperSize_100mm(Size100mm::create(*size));
    }
    return data;
}

std::shared_ptr<PaperSizeData>
PaperSizeData::createCustom(const std::string& id, const std::string& name, const Size100mm& size) {
    auto data = create();
    data->setId(id);
    data->setName(name);
    data->setIsCustom(true);
    data->setFixedFormPaperSize_100mm(Size100mm::create(size));
    return data;
}

void PaperSizeData::copy(const PaperSizeData& other) {
    setId(other.getId());
    setName(other.getName());
    setIsCustom(other.getIsCustom());
    auto size = other.getFixedFormPaperSize_100mm();
    // Null is passed on as well, which clears a size the target held before.
    setFixedFormPaperSize_100mm(size ? std::make_shared<Size100mm>(*size) : nullptr);
}

bool PaperSizeData::operator==(const PaperSizeData& other) const {
    if (this == &other) {
        return true;
    }
    if (getId() != other.getId() || getName() != other.getName() ||
        getIsCustom() != other.getIsCustom()) {
        return false;
    }
    const auto mine = getFixedFormPaperSize_100mm();
    const auto theirs = other.getFixedFormPaperSize_100mm();
    if (!mine || !theirs) {
        return !mine && !theirs;
    }
    return *mine == *theirs;
}

bool PaperSizeData::checkSize(const Range& widthRange, const Range& heightRange) const {
    const auto size = getFixedFormPaperSize_100mm();
    // The two lengths are pointers of their own, so they are checked before they are dereferenced
    // below.
    if (!size || !size->getWidth() || !size->getHeight()) {
        return false;
    }
    const Length100mm& width = *size->getWidth();
    const Length100mm& height = *size->getHeight();
    // Both ends count as inside: for a range of 10000 to 30000, 10000 fits and 9999 does not.
    return widthRange.getMin() <= width && width <= widthRange.getMax() &&
           heightRange.getMin() <= height && height <= heightRange.getMax();
}

bool PaperSizeData::isValid() const {
    const auto size = getFixedFormPaperSize_100mm();
    // The null test has to stand before the calls through size.
    return !getId().empty() && !getName().empty() && size && !size->isEmpty() && size->getWidth() &&
           size->getHeight() && size->getWidth()->isValid() && size->getHeight()->isValid();
}

} // namespace qmk::model

#include "qmk/gallerywrap/GWFrameSet.h"

#include "qmk/common/Rect.h"
#include "qmk/common/Size.h"
#include "qmk/gallerywrap/GWFrameInfo.h"
#include "qmk/gallerywrap/IGWFrameSizeCalculator.h"
#include "qmk/image/GWImageInfo.h"

namespace qmk::model {

std::shared_ptr<GWFrameSet> GWFrameSet::create(const IGWFrameSizeCalculator& calculator,
                                               const GWFrameInfoList& frames) {
    auto set = qmk::createInstance<GWFrameSet, GWFrameSetBase>();
    set->updateFrameInfos(calculator, frames);
    return set;
}

void GWFrameSet::updateFrameInfos(const IGWFrameSizeCalculator& calculator,
                                  const GWFrameInfoList& frames) {
    setFrameInfos(frames);
    const GWFrameInfoList& stored = getFrameInfos();
    const Size circumscribed = calculator.calcFramesCircumscribedSize(stored);
    const Size outer = calculator.calcFrameSetOuterSize(stored);
    setFramesCircumscribedSize_100mm(
        Size::create(circumscribed.getWidth(), circumscribed.getHeight()));
    setOuterSize_100mm(Size::create(outer.getWidth(), outer.getHeight()));
    setImageArea_100mm(Rect::create(calculator.calcFrameSetImageArea(outer, circumscribed)));
    updateIsPageAddEnable();
    updateIsPageDeleteEnable();
    updatePaperOrient();
}

std::shared_ptr<GWFrameInfo> GWFrameSet::getFrameInfo(int32_t frameNo) const {
    for (const auto& frame : getFrameInfos()) {
        if (frame && frame->getFrameNo() == frameNo) {
            return frame;
        }
    }
    return nullptr;
}

void GWFrameSet::changeCurrentFrame(int32_t frameNo) {
    if (auto frame = getFrameInfo(frameNo)) {
        setCurrentFrameInfo(frame);
    }
}

void GWFrameSet::changeImage(const Size& imageSize_100mm,
                             const std::shared_ptr<GWImageInfo>& image) {
    setImage(image);
    setImageSize_100mm(Size::create(imageSize_100mm.getWidth(), imageSize_100mm.getHeight()));
    hasImages_ = true;
}

void GWFrameSet::setIsExistImageRootImages(bool exist) {
    hasImages_ = exist;
}

int32_t GWFrameSet::printablePageCount() const {
    const auto image = getImage();
    if (getFrameInfos().empty() || !image ||
        image->splitImageCount() != static_cast<int32_t>(getFrameInfos().size())) {
        return 0;
    }
    return image->printTargetCount();
}

std::vector<int32_t> GWFrameSet::printablePageNumbers() const {
    std::vector<int32_t> numbers;
    const auto image = getImage();
    if (getFrameInfos().empty() || !image ||
        image->splitImageCount() != static_cast<int32_t>(getFrameInfos().size())) {
        return numbers;
    }
    for (int32_t i = 0; i < image->splitImageCount(); ++i) {
        if (image->isPrintTarget(i)) {
            numbers.push_back(i + 1);
        }
    }
    return numbers;
}

int32_t GWFrameSet::getCurrentFrameNo() const {
    const auto current = getCurrentFrameInfo();
    return current ? current->getFrameNo() : 0;
}

uint32_t GWFrameSet::getCurrentFrameIndex() const {
    const auto current = getCurrentFrameInfo();
    const auto& frames = getFrameInfos();
    for (size_t i = 0; current && i < frames.size(); ++i) {
        if (frames[i] == current) {
            return static_cast<uint32_t>(i);
        }
    }
    return kNoIndex;
}

const GWFrameInfo* GWFrameSet::getFrameAtIndex(uint32_t index) const {
    const auto& frames = getFrameInfos();
    return index < frames.size() ? frames[index].get() : nullptr;
}

int32_t GWFrameSet::getFrameNoAtIndex(uint32_t index) const {
    const GWFrameInfo* frame = getFrameAtIndex(index);
    return frame ? frame->getFrameNo() : 0;
}

const GWFrameInfo* GWFrameSet::getPreviousFrameInfo(int32_t frameNo) const {
    const uint32_t index = getIndexOfFrameNo(frameNo);
    return index == kNoIndex || index == 0 ? nullptr : getFrameAtIndex(index - 1);
}

const GWFrameInfo* GWFrameSet::getNextFrameInfo(int32_t frameNo) const {
    const uint32_t index = getIndexOfFrameNo(frameNo);
    return index == kNoIndex ? nullptr : getFrameAtIndex(index + 1);
}

uint32_t GWFrameSet::getIndexOfFrameNo(int32_t frameNo) const {
    const auto& frames = getFrameInfos();
    for (size_t i = 0; i < frames.size(); ++i) {
        if (frames[i] && frames[i]->getFrameNo() == frameNo) {
            return static_cast<uint32_t>(i);
        }
    }
    return kNoIndex;
}

Size GWFrameSet::getFramesCircumscribedSize() const {
    const auto size = getFramesCircumscribedSize_100mm();
    return size ? Size(size->getWidth(), size->getHeight()) : Size(0, 0);
}

Size GWFrameSet::getOuterSize() const {
    const auto size = getOuterSize_100mm();
    return size ? Size(size->getWidth(), size->getHeight()) : Size(0, 0);
}

Rect GWFrameSet::getImageArea() const {
    const auto area = getImageArea_100mm();
    return area ? Rect(area->getLeft(), area->getTop(), area->getWidth(), area->getHeight())
                : Rect();
}

std::vector<std::shared_ptr<Rect>> GWFrameSet::getFrameRects_100mm() const {
    std::vector<std::shared_ptr<Rect>> rects;
    for (const auto& frame : getFrameInfos()) {
        rects.push_back(frame ? frame->getFrameRect_100mm() : nullptr);
    }
    return rects;
}

void GWFrameSet::onFrameInfosChanged() {
    setTotalPageCount(hasImages_ ? getFrameCount() : 1);
    updateGotoFlags();
}

void GWFrameSet::onCurrentFrameInfoChanged() {
    setCurrentPageNum(hasImages_ ? static_cast<uint32_t>(getCurrentFrameNo()) : 1);
    updateGotoFlags();
}

void GWFrameSet::updateGotoFlags() {
    const auto current = getCurrentFrameInfo();
    const auto& frames = getFrameInfos();
    bool smaller = false;
    bool larger = false;
    if (hasImages_ && frames.size() >= 2 && current) {
        for (const auto& frame : frames) {
            smaller = smaller || frame->getFrameNo() < current->getFrameNo();
            larger = larger || frame->getFrameNo() > current->getFrameNo();
        }
    }
    setIsGotoPreviousPageEnable(smaller);
    setIsGotoNextPageEnable(larger);
}

} // namespace qmk::model

// One image slot of a registered (or custom) layout page: its rectangle,
// rotation relative to the slot's start and its two flags.
#pragma once

#include "qmk/common/Rect.h"
#include "qmk/vocabulary/LayoutDefinitions.h"

#include <memory>

namespace qmk::model {

class RegisteredSlotSetting {
public:
    // The rectangle is copied; none stays none.
    static std::shared_ptr<RegisteredSlotSetting> create(bool isAspectRatioFixed,
                                                         RelativeImageRotate rotate,
                                                         bool isInscribed,
                                                         const std::shared_ptr<Rect>& rect) {
        auto s = std::make_shared<RegisteredSlotSetting>();
        s->isAspectRatioFixed_ = isAspectRatioFixed;
        s->rotate_ = rotate;
        s->isInscribed_ = isInscribed;
        s->rect_ = rect ? Rect::create(*rect) : nullptr;
        return s;
    }
    static std::shared_ptr<RegisteredSlotSetting>
    clone(const std::shared_ptr<RegisteredSlotSetting>& slot) {
        return slot ? create(slot->isAspectRatioFixed_, slot->rotate_, slot->isInscribed_,
                             slot->rect_)
                    : nullptr;
    }
    bool getIsAspectRatioFixed() const { return isAspectRatioFixed_; }
    RelativeImageRotate getRotate() const { return rotate_; }
    bool getIsInscribed() const { return isInscribed_; }
    std::shared_ptr<Rect> getRect() const { return rect_; }

private:
    bool isAspectRatioFixed_ = true;
    RelativeImageRotate rotate_ = 0;
    bool isInscribed_ = false;
    std::shared_ptr<Rect> rect_;
};

} // namespace qmk::model

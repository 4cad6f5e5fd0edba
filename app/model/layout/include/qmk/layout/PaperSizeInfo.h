// The paper the layout is laid out on: the paper rectangle and the printable
// rectangle inside it, in 1/100 mm.
//
// The least the layout model needs of the print settings' paper size record;
// the print settings model extends it when it is built.
#pragma once

#include "qmk/common/Observable.h"
#include "qmk/common/Rect.h"

#include <memory>

namespace qmk::model {

class PaperSizeInfoBase : public Observable {
public:
    // Shared rectangles; may be null.
    std::shared_ptr<Rect> getPaperRect() const { return paperRect_; }
    std::shared_ptr<Rect> getPrintableRect() const { return printableRect_; }
    void setPaperRect(std::shared_ptr<Rect> rect) { paperRect_ = std::move(rect); }
    void setPrintableRect(std::shared_ptr<Rect> rect) { printableRect_ = std::move(rect); }

private:
    std::shared_ptr<Rect> paperRect_;
    std::shared_ptr<Rect> printableRect_;
};

class PaperSizeInfo : public PaperSizeInfoBase {
public:
    static std::shared_ptr<PaperSizeInfo> create() { return std::make_shared<PaperSizeInfo>(); }
    // A new info with its own copies of the rectangles.
    static std::shared_ptr<PaperSizeInfo> create(const PaperSizeInfo& other) {
        auto info = create();
        if (auto r = other.getPaperRect()) {
            info->setPaperRect(Rect::create(*r));
        }
        if (auto r = other.getPrintableRect()) {
            info->setPrintableRect(Rect::create(*r));
        }
        return info;
    }
};

} // namespace qmk::model

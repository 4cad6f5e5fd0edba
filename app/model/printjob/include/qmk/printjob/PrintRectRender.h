// One rect of a printed page, drawn whole into every band.
#pragma once

#include "qmk/common/AffineTransform.h"
#include "qmk/printjob/IContentRender.h"
#include "qmk/printjob/RectDraw.h"

#include <memory>

namespace qmk::model {

class PrintRectRender : public IContentRender {
public:
    PrintRectRender(std::shared_ptr<RectDraw> draw,
                    std::shared_ptr<common::AffineTransform> transform);

    int32_t getZIndex() const override;
    int32_t renderIfNeeded(common::IPrintRender& render, const RectDouble& band) const override;

private:
    std::shared_ptr<RectDraw> draw_;
    std::shared_ptr<common::AffineTransform> transform_;
};

} // namespace qmk::model

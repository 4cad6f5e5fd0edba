// One line of a printed page, drawn whole into every band.
#pragma once

#include "qmk/common/AffineTransform.h"
#include "qmk/printjob/IContentRender.h"
#include "qmk/printjob/LineDraw.h"

#include <memory>

namespace qmk::model {

class PrintLineRender : public IContentRender {
public:
    PrintLineRender(std::shared_ptr<LineDraw> draw,
                    std::shared_ptr<common::AffineTransform> transform);

    int32_t getZIndex() const override;
    int32_t renderIfNeeded(common::IPrintRender& render, const RectDouble& band) const override;

private:
    std::shared_ptr<LineDraw> draw_;
    std::shared_ptr<common::AffineTransform> transform_;
};

} // namespace qmk::model

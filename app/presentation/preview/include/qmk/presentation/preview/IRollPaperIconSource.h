// Where the roll-paper icons come from: the platform's images, installed by
// the user interface through IconDrawFactory::setIconSource. Sizes are in
// view points; a missing image gives a null image and a size of 0 × 0.
#pragma once

#include "qmk/common/RectValue.h"
#include "qmk/common/SizeValue.h"
#include "qmk/presentation/preview/PreviewTypes.h"

#include <memory>

namespace qmk::view_model {

class OSImageData;

class IRollPaperIconSource {
public:
    virtual ~IRollPaperIconSource() = default;

    virtual std::shared_ptr<OSImageData> createLeftRollIcon(const common::RectValue<double>& rect,
                                                            common::SizeValue<int>* size) = 0;
    virtual std::shared_ptr<OSImageData> createRightRollIcon(const common::RectValue<double>& rect,
                                                             common::SizeValue<int>* size) = 0;
    // Stretched to the width raised to a whole number; null, and no size
    // written, for a width of 0 or less.
    virtual std::shared_ptr<OSImageData> createCenterRollIcon(const common::RectValue<double>& rect,
                                                              double width,
                                                              common::SizeValue<int>* size) = 0;
    // 0 for the paper preview (type 0).
    virtual double getRollPaperIconWidth(PreviewTypeID type) const = 0;
    virtual double getRollPaperIconHeight(PreviewTypeID type) const = 0;
};

} // namespace qmk::view_model

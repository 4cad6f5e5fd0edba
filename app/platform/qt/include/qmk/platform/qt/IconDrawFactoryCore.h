// The roll-paper strip's pieces and the gallery-wrap split icons, loaded by
// name from the application's images (<resources>/QZMQTAPP/images/<name>.png).
// Main thread only.
#pragma once

#include "qmk/common/RectValue.h"
#include "qmk/common/SizeValue.h"
#include "qmk/platform/qt/OSImageData.h"

#include <cstdint>
#include <memory>
#include <string>

namespace qmk::view_model {

class IconDrawFactoryCore {
public:
    // "p_roll_left_N" and "p_roll_right_N", their sizes written (the
    // destination is not used). A missing image is wrapped too, without
    // pixels, and its size is 0 × 0.
    static std::shared_ptr<OSImageData> createLeftRollIcon(const common::RectValue<double>& rect,
                                                           common::SizeValue<int>* size);
    static std::shared_ptr<OSImageData> createRightRollIcon(const common::RectValue<double>& rect,
                                                            common::SizeValue<int>* size);
    // "p_roll_center_N" stretched to the width raised to a whole number;
    // empty, and no size written, for a width of 0 or less.
    static std::shared_ptr<OSImageData> createCenterRollIcon(const common::RectValue<double>& rect,
                                                             double width,
                                                             common::SizeValue<int>* size);
    // The roll icon's size in points: 0 for the paper preview (type 0), else
    // that of "p_roll_right_N", read once for the process.
    static double getRollPaperIconWidth(int32_t previewType);
    static double getRollPaperIconHeight(int32_t previewType);
    // The icon of the split position (zero-based index) in a split of rows
    // × columns: "i_gw_icon_<columns>_<rows>_<index + 1>_N".
    static std::shared_ptr<OSImageData> createGWSplitIcon(uint32_t rows, uint32_t columns,
                                                          uint32_t index);
    // The name createGWSplitIcon loads.
    static std::string splitIconName(uint32_t rows, uint32_t columns, uint32_t index);
};

} // namespace qmk::view_model

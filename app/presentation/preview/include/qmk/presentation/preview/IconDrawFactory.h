// The roll-paper icons drawn under a roll in the roll-paper preview, and the
// room the preview keeps for them. The images come from the installed icon
// source; without one the icons have no image and take no room.
#pragma once

#include "qmk/common/RectValue.h"
#include "qmk/presentation/preview/PreviewTypes.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace qmk::model {
class RollPaperInfo;
}

namespace qmk::view_model {

class AffineTransformPresentationModel;
class IconDrawPresentationModel;
class IRollPaperIconSource;

class IconDrawFactory {
public:
    using IconDrawList = std::vector<std::shared_ptr<IconDrawPresentationModel>>;

    // Installs the source the icons are read from; answers the one it
    // replaces. Main thread only.
    static std::shared_ptr<IRollPaperIconSource>
    setIconSource(std::shared_ptr<IRollPaperIconSource> source);

    // Left, centre and right icons hung under the strip the roll covers from
    // the page's left edge (page rectangle in 1/100 mm, mapped by the
    // transform); empty without roll paper, without a transform or for the
    // paper preview (0). A strip no wider than the left icon has no centre.
    static IconDrawList create(const common::RectValue<int32_t>& pageRect,
                               const model::RollPaperInfo* rollPaper,
                               const std::shared_ptr<AffineTransformPresentationModel>& transform,
                               PreviewTypeID previewType);
    static std::shared_ptr<IconDrawPresentationModel>
    createLeftRollIcon(const common::RectValue<double>& strip);
    static std::shared_ptr<IconDrawPresentationModel>
    createCenterRollIcon(const common::RectValue<double>& strip,
                         const std::shared_ptr<IconDrawPresentationModel>& leftIcon);
    static std::shared_ptr<IconDrawPresentationModel>
    createRightRollIcon(const common::RectValue<double>& strip);

    // The room the icons take (view points); 0 for the paper preview.
    static double getRollPaperIconHeight(PreviewTypeID previewType);
    static double getRollPaperIconWidth(PreviewTypeID previewType);
};

} // namespace qmk::view_model

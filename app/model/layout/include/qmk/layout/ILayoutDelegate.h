// Lets the pattern print take over building the layout document's pages and
// the fixed-layout question.
#pragma once

#include "qmk/layout/LayoutInfoCreatorFactory.h"
#include "qmk/layout/LayoutInterfaceTypes.h"

#include <memory>

namespace qmk::model {

class IRotate90AngleCalculator;
class ITextSettingAccessor;
class Layout;
class LayoutInfoCreator;
class PaperSizeInfo;

class ILayoutDelegate {
public:
    virtual ~ILayoutDelegate() = default;
    // None means the layout uses its own creator.
    virtual std::shared_ptr<LayoutInfoCreator>
    layoutCreateLayoutInfoCreator(const Layout& layout, const ImageSizes& imageSizes,
                                  const ImageIDSets& imageIDSets, const PaperSizeInfo& paper,
                                  const IRotate90AngleCalculator& rotate90,
                                  const ITextSettingAccessor& textSetting) = 0;
    virtual bool layoutShouldRebuildOnUpdateLayout(const Layout& layout, bool paperChanged) = 0;
    // May overwrite fixed.
    virtual void layoutIsCurrentLayoutFixed(const Layout& layout, bool* fixed) = 0;
};

} // namespace qmk::model

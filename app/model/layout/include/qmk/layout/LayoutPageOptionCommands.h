// The layout document's page options: the paper orientation of the pages,
// registration marks, the black blank area and the apply-to-all switches of
// the settings of its LayoutContext; the default index print and the custom
// layout type. Each does nothing without pages or settings.
#pragma once

#include "qmk/layout/ILayoutAccessor.h"
#include "qmk/layout/ILayoutPrintValidator.h"
#include "qmk/layout/ILayoutSettingModifier.h"
#include "qmk/layout/IPrintable.h"
#include "qmk/layout/IRegistrationMarksModifier.h"
#include "qmk/vocabulary/LayoutDefinitions.h"

#include <memory>

namespace qmk::model {

class IndexLayout;
class LayoutTypeInfo;
class RegistrationMarks;
struct LayoutContext;

class LayoutPageOptionCommands : public virtual ILayoutAccessor,
                                 public virtual ILayoutPrintValidator,
                                 public virtual ILayoutSettingModifier,
                                 public virtual IPrintable,
                                 public virtual IRegistrationMarksModifier {
public:
    // The context outlives the commands.
    explicit LayoutPageOptionCommands(const LayoutContext& context)
        : context_(context) {}

    void changeLayoutOrientation(LayoutOrientation orientation) override;
    void updateIsBlackBlankArea(bool black) override;
    void updateIsApplyingAllPages(bool all) override;
    void setIsApplyingAllPages(bool all);
    void updateIsApplyingAllImages(bool all) override;
    bool getIsBlackBlankArea() const override;
    std::shared_ptr<RegistrationMarks> getRegistrationMarks() const override;
    bool getIsUsingRegistrationMarks() const override;
    // False without layout settings.
    bool isUsingRegistrationMarks() const override;
    void updateRegistrationMarks(const std::shared_ptr<RegistrationMarks>& marks) override;
    void updateIsUsingRegistrationMarks(bool using_) override;
    // 7 rows, 3 columns, upper limit 10, lower limit 1.
    std::shared_ptr<IndexLayout> createDefaultIndexLayout() const;
    // A new custom layout type after the preset.
    std::shared_ptr<LayoutTypeInfo> createCustomLayout(PresetLayoutType preset) const;

private:
    const LayoutContext& context_;
};

} // namespace qmk::model

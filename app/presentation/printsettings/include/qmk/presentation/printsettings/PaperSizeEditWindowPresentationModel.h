// The dialog in which the user adds one custom paper size or changes one:
// the unit-dependent input settings, the allowed ranges as texts, the checks
// when the user confirms (the range first, then the name), a made-up name
// when the name was left empty, and IsOK for the opener.
#pragma once

#include "qmk/presentation/printsettings/PaperSizeEditWindowPresentationModelBase.h"

#include <cstdint>
#include <memory>
#include <string>

namespace qmk::model {
class IPrintSettingAccessor;
} // namespace qmk::model

namespace qmk::view_model {

class PaperSizeEditWindowPresentationModel : public PaperSizeEditWindowPresentationModelBase {
public:
    using PaperSizeEditWindowPresentationModelBase::PaperSizeEditWindowPresentationModelBase;

    static std::shared_ptr<PaperSizeEditWindowPresentationModel>
    create(VisualPresentationModel* owner);
    // The name check uses the accessor while it lives.
    static std::shared_ptr<PaperSizeEditWindowPresentationModel>
    create(VisualPresentationModel* owner,
           const std::shared_ptr<model::IPrintSettingAccessor>& accessor);

    void initialize() override;

    // In 1/100 mm; 0 for a length that is not set.
    int32_t widthValue_100mm() const;
    int32_t heightValue_100mm() const;
    int32_t minWidthValue_100mm() const;
    int32_t maxWidthValue_100mm() const;
    int32_t minHeightValue_100mm() const;
    int32_t maxHeightValue_100mm() const;

    bool checkInputs();
    bool checkSize();
    bool checkName();
    std::string generateName() const;
    // True when the name is free: no other row (the edited size's own row
    // skipped) has it, byte for byte.
    bool checkCustomPaperSizeNameDuplication(const std::string& name) const;
    void updateWidthRange();
    void updateHeightRange();

protected:
    bool onWindowClose() override;
    void onMinWidthChanged() override;
    void onMaxWidthChanged() override;
    void onMinHeightChanged() override;
    void onMaxHeightChanged() override;
    void onUnitTypeChanged() override;
    void onOk() override;
    void onCancel() override;

private:
    std::weak_ptr<model::IPrintSettingAccessor> accessor_;
};

} // namespace qmk::view_model

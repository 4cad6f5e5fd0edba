// The dialog in which the user adds one custom frame size or edits one: the
// bounds as range texts, the unit (shared with the owning dialog), the lock
// of the width-to-height ratio to the image's, the checks on OK (the bounds
// first, then the name), a name made up from the size when none was typed,
// and IsOK for the owner. It changes nothing in the model.
#pragma once

#include "qmk/common/ImageSize.h"
#include "qmk/gallerywrap/IGWFrameSettingAccessor.h"
#include "qmk/presentation/gallerywrap/GWFrameSizeEditWindowPresentationModelBase.h"

#include <cstdint>
#include <memory>
#include <string>

namespace qmk::view_model {

class GWFrameSizeEditWindowPresentationModel : public GWFrameSizeEditWindowPresentationModelBase {
public:
    using GWFrameSizeEditWindowPresentationModelBase::GWFrameSizeEditWindowPresentationModelBase;

    static std::shared_ptr<GWFrameSizeEditWindowPresentationModel>
    create(VisualPresentationModel* owner);
    // The accessor checks names; it must outlive the dialog.
    static std::shared_ptr<GWFrameSizeEditWindowPresentationModel>
    create(VisualPresentationModel* owner, const model::IGWFrameSettingAccessor* accessor,
           const model::ImageSize& imageSize_100mm);

    void initialize() override;

    // In 1/100 mm; 0 for a length that is not set.
    int32_t widthValue_100mm() const;
    int32_t heightValue_100mm() const;
    int32_t minWidthValue_100mm() const;
    int32_t maxWidthValue_100mm() const;
    int32_t minHeightValue_100mm() const;
    int32_t maxHeightValue_100mm() const;

    // The lock is on, offered and the image has a size.
    bool isAspectFixedRatioEffective() const;

    bool checkInputs();
    bool checkSize();
    bool checkName();
    std::string generateName() const;
    // True when no other row (the edited size's own row skipped) has the
    // name, byte for byte; true for an empty name.
    bool checkCustomFrameSizeNameDuplication(const std::string& name) const;
    void updateWidthRange();
    void updateHeightRange();

    void setFromObserverUseMilimeter(bool value, model::Observer* originator,
                                     bool notifyView) override;
    void setFromObserverUseInch(bool value, model::Observer* originator, bool notifyView) override;
    void setFromObserverIsAspectRatioFixed(bool value, model::Observer* originator,
                                           bool notifyView) override;
    void setForObservableWidth(std::string text, model::Observer* originator) override;
    void setForObservableHeight(std::string text, model::Observer* originator) override;

protected:
    bool onWindowClose() override;
    void onMinWidthChanged() override;
    void onMaxWidthChanged() override;
    void onMinHeightChanged() override;
    void onMaxHeightChanged() override;
    void onUnitTypeChanged() override;
    // A new owner, or the owner's unit changed: the unit is taken over.
    void onOwnerUnitTypeChanged() override;
    void onOk() override;
    void onCancel() override;

private:
    // The owner's unit, the two unit flags after it.
    void takeOverOwnersUnit();
    // The unit chosen in the dialog, handed to the owner as well.
    void chooseUnit(model::UnitType unit);
    std::shared_ptr<model::Length100mm> lengthOf(int32_t value) const;
    void onWidthUpdated();
    void onHeightUpdated();
    void setToImageAspectRatioSize();

    const model::IGWFrameSettingAccessor* frameSettingAccessor_ = nullptr;
    model::ImageSize frameImageSize_100mm_;
};

} // namespace qmk::view_model

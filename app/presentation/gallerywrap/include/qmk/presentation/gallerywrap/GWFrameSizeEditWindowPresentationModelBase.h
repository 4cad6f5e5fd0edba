// The generated part of the frame size edit dialog: the name, the width and
// the height of one custom frame size and their bounds, each length held and
// observed with its text mirrored in a text property (typed text goes to the
// length, the length's own re-formatting comes back), the unit taken over
// from the owning custom frame sizes dialog, the unit-dependent input
// settings, the range texts, the aspect-ratio lock and the result flag.
#pragma once

#include "qmk/common/Length100mm.h"
#include "qmk/common/UnitType.h"
#include "qmk/presentation/framework/PresentationProperty.h"
#include "qmk/presentation/gallerywrap/GWFrameSizeInfoPresentationModel.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace qmk::view_model {

class GWFrameSizeSettingWindowPresentationModel;

using GWFrameSizeRows = std::vector<std::shared_ptr<GWFrameSizeInfoPresentationModel>>;

class GWFrameSizeEditWindowPresentationModelBase : public WindowPresentationModel,
                                                   public model::Observer {
    QMK_PM_CLASS(GWFrameSizeEditWindowPresentationModelBase,
                 "GWFrameSizeEditWindowPresentationModel")
    QMK_PM_PROPERTY_NO_VIEW(GWFrameSizeRows, CustomFrameSizes)
    QMK_PM_PROPERTY_NO_VIEW(std::string, TargetCustomFrameSizeID)
    QMK_PM_TEXTED_LENGTH(Width)
    QMK_PM_TEXTED_LENGTH(Height)
    QMK_PM_TEXTED_LENGTH(MinWidth)
    QMK_PM_TEXTED_LENGTH(MaxWidth)
    QMK_PM_TEXTED_LENGTH(MinHeight)
    QMK_PM_TEXTED_LENGTH(MaxHeight)
    QMK_PM_PROPERTY(std::string, Name)
    QMK_PM_FROM_VIEW_MODEL(Name)
    QMK_PM_LENGTH_TEXT(Width)
    QMK_PM_FROM_VIEW_MODEL(Width)
    QMK_PM_LENGTH_TEXT(Height)
    QMK_PM_FROM_VIEW_MODEL(Height)
    QMK_PM_PROPERTY(std::string, WidthRange)
    QMK_PM_PROPERTY(std::string, HeightRange)
    QMK_PM_LENGTH_TEXT(MinWidth)
    QMK_PM_LENGTH_TEXT(MaxWidth)
    QMK_PM_LENGTH_TEXT(MinHeight)
    QMK_PM_LENGTH_TEXT(MaxHeight)
    QMK_PM_PROPERTY(uint8_t, NumberOfDecimals, 0)
    QMK_PM_PROPERTY(uint8_t, MaxLengthOfName, 0)
    QMK_PM_PROPERTY(uint8_t, MaxLengthOfLength, 0)
    QMK_PM_PROPERTY_NO_VIEW(model::UnitType, UnitType, static_cast<model::UnitType>(0))
    QMK_PM_PROPERTY(bool, UseMilimeter, false)
    QMK_PM_FROM_VIEW_MODEL(UseMilimeter)
    QMK_PM_PROPERTY(bool, UseInch, false)
    QMK_PM_FROM_VIEW_MODEL(UseInch)
    QMK_PM_PROPERTY(std::string, Unit)
    QMK_PM_PROPERTY(bool, IsAspectRatioFixed, false)
    QMK_PM_FROM_VIEW_MODEL(IsAspectRatioFixed)
    QMK_PM_PROPERTY(bool, CanBeAspectRatioFixed, false)
    QMK_PM_PROPERTY_NO_VIEW(bool, IsOK, false)
    QMK_PM_PROPERTY(std::string, IncrementConstant)

public:
    explicit GWFrameSizeEditWindowPresentationModelBase(VisualPresentationModel* owner)
        : WindowPresentationModel(owner) {}

    // The custom frame sizes dialog that opened this one: observed, the
    // source of the unit.
    std::shared_ptr<GWFrameSizeSettingWindowPresentationModel> getOwner() const {
        return owner_.lock();
    }
    void setOwner(const std::shared_ptr<GWFrameSizeSettingWindowPresentationModel>& owner);

    void ok() { onOk(); }
    void cancel() { onCancel(); }

    // The owner's unit and the texts of the held lengths, changed by
    // somebody else.
    void recievePropertyChanged(model::PropertyId id, model::Observable* source,
                                model::Observer* originator) override;

    // What the owner's and the lengths' announcements do (the source file
    // lists them).
    QMK_PM_RECEIVERS()

protected:
    virtual void onOwnerChanged() {}
    virtual void onOk() {}
    virtual void onCancel() {}
    // The owner's unit, the two unit flags after it.
    void takeOverOwnersUnit();

private:
    std::weak_ptr<GWFrameSizeSettingWindowPresentationModel> owner_;
};

} // namespace qmk::view_model

// The generated part of the paper size edit window: the name, the width and
// the height of one custom paper size and their allowed limits, each length
// bound to a model length whose text the window mirrors (the user's typing
// goes to the length at once, the length's own re-formatting comes back),
// the unit-dependent input settings, the range texts and the result flag.
#pragma once

#include "qmk/common/Length100mm.h"
#include "qmk/common/UnitType.h"
#include "qmk/presentation/framework/PresentationProperty.h"
#include "qmk/presentation/printsettings/PaperSizeDataPresentationModel.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace qmk::view_model {

using PaperSizeRows = std::vector<std::shared_ptr<PaperSizeDataPresentationModel>>;

class PaperSizeEditWindowPresentationModelBase : public WindowPresentationModel,
                                                 public model::Observer {
    QMK_PM_CLASS(PaperSizeEditWindowPresentationModelBase, "PaperSizeEditWindowPresentationModel")
    QMK_PM_PROPERTY_NO_VIEW(PaperSizeRows, CustomPaperSizes)
    QMK_PM_PROPERTY_NO_VIEW(std::string, TargetCustomPaperSizeID)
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
    QMK_PM_PROPERTY(bool, IsMetric, true)
    QMK_PM_PROPERTY(std::string, Unit)
    QMK_PM_PROPERTY_NO_VIEW(bool, IsOK, false)
    QMK_PM_PROPERTY(std::string, IncrementConstant)

public:
    explicit PaperSizeEditWindowPresentationModelBase(VisualPresentationModel* owner)
        : WindowPresentationModel(owner) {}

    void ok() { onOk(); }
    void cancel() { onCancel(); }

    // Only the text of a bound length, changed by somebody else.
    void recievePropertyChanged(model::PropertyId id, model::Observable* source,
                                model::Observer* originator) override;

protected:
    virtual void onOk() {}
    virtual void onCancel() {}

    // What the lengths' announcements do (the source file lists them).
    QMK_PM_RECEIVERS()
};

} // namespace qmk::view_model

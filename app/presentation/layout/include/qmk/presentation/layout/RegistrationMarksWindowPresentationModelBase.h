// The generated part of the registration marks window: mirrors of the copy
// of the registration marks it edits (each user change goes into the copy at
// once, with the window as originator), the style names and labels, and the
// offset with its limits as lengths whose texts the window shows.
#pragma once

#include "qmk/common/UnitType.h"
#include "qmk/presentation/framework/PresentationProperty.h"
#include "qmk/presentation/framework/WindowPresentationModel.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace qmk::model {
class RegistrationMarks;
class RegistrationMarksLength100mm;
} // namespace qmk::model

namespace qmk::view_model {

class RegistrationMarksWindowPresentationModelBase : public WindowPresentationModel,
                                                     public model::Observer {
    QMK_PM_CLASS(RegistrationMarksWindowPresentationModelBase,
                 "RegistrationMarksWindowPresentationModel")
    // The values written back go into the copy (the source file's write-backs).
    QMK_PM_VALUE(bool, IsUsingCornerMarks, VIEW, WRITTEN, EDITED, DEFAULT(false))
    QMK_PM_PROPERTY(std::vector<std::string>, CornerMarksItems)
    QMK_PM_FROM_VIEW_MODEL(CornerMarksItems)
    QMK_PM_VALUE(std::vector<int>, CornerMarksTypes, VIEW, WRITTEN, EDITED)
    QMK_PM_VALUE(int, CurrentCornerMarksTypeIndex, VIEW, WRITTEN, EDITED, DEFAULT(0))
    QMK_PM_VALUE(bool, IsUsingCenterMarks, VIEW, WRITTEN, EDITED, DEFAULT(false))
    QMK_PM_VALUE(model::UnitType, OffsetPositionUnit, VIEW, WRITTEN, EDITED,
                 DEFAULT(static_cast<model::UnitType>(0)))
    QMK_PM_PROPERTY(std::string, OffsetPositionUnitStr)
    QMK_PM_FROM_VIEW_MODEL(OffsetPositionUnitStr)
    QMK_PM_PROPERTY(std::string, OffsetPositionMinimumStr)
    QMK_PM_PROPERTY(std::string, OffsetPositionMaximumStr)
    QMK_PM_PROPERTY(std::string, OffsetPositionRangeLabel)
    QMK_PM_FROM_VIEW_MODEL(OffsetPositionRangeLabel)
    // The offset's text: handed to the offset length, which parses it.
    QMK_PM_STORED_(std::string, OffsetPositionStr, , )
    QMK_PM_VIEW_(OffsetPositionStr)
    QMK_PM_FROM_VIEW_MODEL(OffsetPositionStr)
    QMK_PM_VALUE(int, NumberOfDecimals, VIEW, WRITTEN, EDITED, DEFAULT(0))
    QMK_PM_VALUE(bool, IsUsingInnerCornerMarks, VIEW, WRITTEN, EDITED, DEFAULT(false))
    QMK_PM_PROPERTY(bool, UsingInnerCornerMarksEnable, false)
    QMK_PM_FROM_VIEW_MODEL(UsingInnerCornerMarksEnable)

public:
    using Length = model::RegistrationMarksLength100mm;

    explicit RegistrationMarksWindowPresentationModelBase(VisualPresentationModel* owner)
        : WindowPresentationModel(owner) {}

    void setOffsetPositionStr(std::string text);
    virtual void setFromObserverOffsetPositionStr(std::string text, model::Observer* originator,
                                                  bool notifyView);

    std::shared_ptr<Length> getOffsetPositionMinimum() const { return minimum_; }
    std::shared_ptr<Length> getOffsetPositionMaximum() const { return maximum_; }
    std::shared_ptr<Length> getOffsetPosition() const { return offset_; }
    // Each observed; the text is taken into the matching text property.
    void setOffsetPositionMinimum(const std::shared_ptr<Length>& length);
    void setOffsetPositionMaximum(const std::shared_ptr<Length>& length);
    void setOffsetPosition(const std::shared_ptr<Length>& length);

    std::shared_ptr<model::RegistrationMarks> getCopyRegistrationMarks() const { return copy_; }
    // Binds the copy and reads the seven mirrors from it.
    void setCopyRegistrationMarks(const std::shared_ptr<model::RegistrationMarks>& copy);

    // The commands of the user interface.
    void ok() { onOk(); }
    void cancel() { onCancel(); }

    void recievePropertyChanged(model::PropertyId id, model::Observable* source,
                                model::Observer* originator) override;

protected:
    virtual void onOffsetPositionMinimumChanged() {}
    virtual void onOffsetPositionMaximumChanged() {}
    virtual void onOffsetPositionChanged() {}
    virtual void onCopyRegistrationMarksChanged() {}
    virtual void onOk() {}
    virtual void onCancel() {}

private:
    void bindLength(std::shared_ptr<Length>& held, const std::shared_ptr<Length>& length);

    std::shared_ptr<Length> minimum_;
    std::shared_ptr<Length> maximum_;
    std::shared_ptr<Length> offset_;
    std::shared_ptr<model::RegistrationMarks> copy_;
    // What the copy's and the lengths' announcements do (the source file lists them).
    QMK_PM_RECEIVERS()
};

} // namespace qmk::view_model

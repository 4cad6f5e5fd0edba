// The registration marks window: corner marks and their style, inner corner
// marks (not with the Japanese style), centre marks, and the offset of the
// marks with its unit and range. Every choice goes into the copy the owner
// handed over; a typed offset outside the range is replaced by the nearer
// limit, one that is no number is dropped; OK writes the offset into the
// copy. After it closed the owner applies the copy when the window succeeded.
#pragma once

#include "qmk/presentation/layout/RegistrationMarksWindowPresentationModelBase.h"

#include <memory>

namespace qmk::view_model {

class RegistrationMarksWindowPresentationModel
    : public RegistrationMarksWindowPresentationModelBase {
public:
    using RegistrationMarksWindowPresentationModelBase::
        RegistrationMarksWindowPresentationModelBase;

    // Its parent is the owner's window.
    static std::shared_ptr<RegistrationMarksWindowPresentationModel>
    create(VisualPresentationModel* owner);
    // The offset and its limits made from the marks; the owner then hands
    // over the copy.
    static std::shared_ptr<RegistrationMarksWindowPresentationModel>
    create(VisualPresentationModel* owner, const std::shared_ptr<model::RegistrationMarks>& marks);

    bool getIsSuccess() const { return isSuccess_; }

    void setFromObserverOffsetPositionStr(std::string text, model::Observer* originator,
                                          bool notifyView) override;

protected:
    bool onWindowClose() override;
    void onCornerMarksTypesChanged() override;
    void onCurrentCornerMarksTypeIndexChanged() override;
    void onOffsetPositionUnitChanged() override;
    void onOk() override;
    void onCancel() override;

private:
    bool isSuccess_ = false;
};

} // namespace qmk::view_model

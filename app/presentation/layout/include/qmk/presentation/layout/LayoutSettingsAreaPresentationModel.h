// The layout settings area of the settings panel: the current slot's
// position, size and margins with their limits as seen in the turned preview
// (each committed field one slot edit), the layout list (customizing,
// presets, registered, a separator, the index layout row in the arrange
// category outside borderless, the register row) and the choice of a layout
// with its question and dialogs, the captions and centring choices of the
// layout category, every option the user changes sent through the services,
// and the registration marks dialog applied to the page layout or the
// gallery-wrap frame setting. A selection that is not carried out returns
// the list to the layout in force. The slot fields, the layout list with its
// dialogs and the captions are the area's collaborators (src/); this class
// hands them its hooks and sends the options and the registration marks.
//
// The generated base binds the chain of objects the area finds through its
// owner; this class keeps the hooks and the rules. Main thread only.
#pragma once

#include "qmk/presentation/layout/LayoutSettingsAreaPresentationModelBase.h"
#include "qmk/presentation/layout/LayoutSettingsPropertyIds.h"

#include <memory>

namespace qmk::view_model {

class LayoutSettingsAreaCaptions;
class LayoutSettingsAreaLayoutList;
class LayoutSettingsAreaSlotFields;

class LayoutSettingsAreaPresentationModel : public LayoutSettingsAreaPresentationModelBase {
public:
    explicit LayoutSettingsAreaPresentationModel(VisualPresentationModel* parent);
    // An open dialog loses its delegate first.
    ~LayoutSettingsAreaPresentationModel() override;

    static std::shared_ptr<LayoutSettingsAreaPresentationModel>
    create(VisualPresentationModel* parent);

    // The layout types of the list's rows that are no layout: the row that
    // opens the index layout dialog, the one that opens the layout register
    // dialog, and the separator.
    static constexpr model::LayoutType kIndexLayoutRow = static_cast<model::LayoutType>(3);
    static constexpr model::LayoutType kRegisterLayoutRow = static_cast<model::LayoutType>(4);
    static constexpr model::LayoutType kSeparatorRow = static_cast<model::LayoutType>(5);

    void initialize() override;

    // The category's type id, 0 without one.
    model::TypeID getActualLayoutCategoryType() const;
    // The layout list's rows again.
    void updateRegisteredLayoutTypeItems();

    // The orientation the boxes show for the layout's (and back): the same
    // on an upright sheet, the other one on a sheet lying across.
    model::LayoutOrientation orientationAsSeen(model::LayoutOrientation page) const;
    // The flags of the layout's orientation as seen: 0 portrait, 1
    // landscape; a cleared flag sends 2.
    bool convertIsPortrate(model::LayoutOrientation page) const override {
        return orientationAsSeen(page) == 0;
    }
    bool convertIsLandscape(model::LayoutOrientation page) const override {
        return orientationAsSeen(page) == 1;
    }
    static model::LayoutOrientation convertBackIsPortrate(bool value) {
        return value ? model::LayoutOrientationPortrait : model::LayoutOrientationNone;
    }
    static model::LayoutOrientation convertBackIsLandscape(bool value) {
        return value ? model::LayoutOrientationLandscape : model::LayoutOrientationNone;
    }

protected:
    void onCurrentLayoutCategoryTypeChanged() override;
    void onRegisteredPresetLayoutTypesChanged() override { updateRegisteredLayoutTypeItems(); }
    void onRegisteredCustomLayoutTypesChanged() override { updateRegisteredLayoutTypeItems(); }
    void onCustomLayoutTypeInfoChanged() override { updateRegisteredLayoutTypeItems(); }
    void onIsBorderlessLayoutChanged() override { updateRegisteredLayoutTypeItems(); }
    void onCurrentImagePositionTypeChanged() override;
    void onCurrentImageRect_100mmChanged() override;
    void onCurrentImageMargin_100mmChanged() override;
    void onCurrentIsAspectRatioFixedChanged() override;
    void onMinImageMargin_100mmChanged() override;
    void onMaxImageMargin_100mmChanged() override;
    void onMinImageMarginPosition_100mmChanged() override;
    void onMaxImageMarginPosition_100mmChanged() override;
    void onMinImageRect_100mmChanged() override;
    void onMaxImageRect_100mmChanged() override;
    void onPreviewUpsideAngleChanged() override;
    void onCurrentCenterAlignmentChanged() override;

    void onSelectLayout() override;
    void onCorrectCurrentImageRectLeft_100mm() override;
    void onCorrectCurrentImageRectTop_100mm() override;
    void onCorrectCurrentImageRectWidth_100mm() override;
    void onCorrectCurrentImageRectHeight_100mm() override;
    void onCorrectCurrentImageMarginLeft_100mm() override;
    void onCorrectCurrentImageMarginTop_100mm() override;
    void onCorrectCurrentImageMarginRight_100mm() override;
    void onCorrectCurrentImageMarginBottom_100mm() override;
    void onStartChangeCurrentImageSlotSizeContinuous() override;
    void onEndChangeCurrentImageSlotSizeContinuous() override;
    void onStartChangeCurrentImageSlotMarginContinuous() override;
    void onEndChangeCurrentImageSlotMarginContinuous() override;
    // The panel's buttons: the same road as the layout list's register
    // layout and index layout rows.
    void onOpenLayoutRegisterWindow() override;
    void onCloseLayoutRegisterWindow() override { setLayoutRegisterWindow(nullptr); }
    void onOpenIndexLayoutSettingsWindow() override;
    void onCloseIndexLayoutSettingsWindow() override { setIndexLayoutSettingsWindow(nullptr); }
    void onOpenRegistrationMarksWindow() override;
    void onCloseRegistrationMarksWindow() override;

    void setForObservableCurrentLayoutTypeInfo(std::shared_ptr<LayoutTypeInfoPresentationModel>,
                                               model::Observer*) override {}
    void
    setForObservableCurrentMarginAlignment(std::shared_ptr<MarginAlignmentPresentationModel> value,
                                           model::Observer*) override;
    void setForObservableIsPortrate(bool value, model::Observer*) override;
    void setForObservableIsLandscape(bool value, model::Observer*) override;
    void setForObservableIsApplyingAllPages(bool value, model::Observer*) override;
    void setForObservableIsApplyingAllImages(bool value, model::Observer*) override;
    void
    setForObservableCurrentImagePositionType(std::shared_ptr<PositionTypePresentationModel> value,
                                             model::Observer*) override;
    void setForObservableCurrentIsAspectRatioFixed(bool value, model::Observer*) override;
    void setForObservableIsBlackBlankArea(bool value, model::Observer*) override;
    void setForObservableIsUsingRegistrationMarks(bool value, model::Observer*) override;
    void
    setForObservableCurrentCenterAlignment(std::shared_ptr<CenterAlignmentPresentationModel> value,
                                           model::Observer*) override;

private:
    std::unique_ptr<LayoutSettingsAreaSlotFields> slotFields_;
    std::unique_ptr<LayoutSettingsAreaLayoutList> layoutList_;
    std::unique_ptr<LayoutSettingsAreaCaptions> captions_;
};

} // namespace qmk::view_model

// The layout settings area of the settings panel: the current slot's
// position, size and margins with their limits as seen in the turned preview
// (each committed field one slot edit), the layout list (customizing,
// presets, registered, a separator, the index layout row in the arrange
// category outside borderless, the register row) and the choice of a layout
// with its question and dialogs, the captions and centring choices of the
// layout category, every option the user changes sent through the services,
// and the registration marks dialog applied to the page layout or the
// gallery-wrap frame setting. A selection that is not carried out returns
// the list to the layout in force.
#pragma once

#include "qmk/presentation/layout/LayoutSettingsAreaPresentationModelBase.h"
#include "qmk/presentation/layout/LayoutSettingsAreaRectInfo.h"

#include <memory>

namespace qmk::view_model {

class LayoutSettingsAreaPresentationModel : public LayoutSettingsAreaPresentationModelBase {
public:
    using LayoutSettingsAreaPresentationModelBase::LayoutSettingsAreaPresentationModelBase;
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
    // The slot position type in the standard category (0 without one); 0 elsewhere.
    model::PositionTypeID getActualImagePositionType() const;

    // ---- the layout list ----
    void updateRegisteredLayoutTypeItems();
    bool needConfirmToApplyRegisteredLayout(model::LayoutType selectedType,
                                            const std::shared_ptr<model::LayoutTypeInfo>& current,
                                            const std::shared_ptr<model::LayoutTypeInfo>& selected);
    // True to add the layout as page layout, false to replace every page's layout.
    bool confirmToApplyRegisteredLayout(const std::shared_ptr<model::LayoutTypeInfo>& selected,
                                        bool& canceled);
    bool showIndexLayoutSettingsWindow(bool addAsPageLayout);
    // Runs the selection as if the list's operation row had been chosen.
    void selectOperationRow(const std::shared_ptr<LayoutTypeInfoPresentationModel>& row);
    bool showLayoutRegisterWindow(const std::shared_ptr<model::LayoutTypeInfo>& current,
                                  std::shared_ptr<model::LayoutTypeInfo>& chosen);
    const model::ILayoutAccessor* getLayoutAccessor() const;

    // ---- the slot fields ----
    void updateCurrentImageRect_Length100mm();
    void updateCurrentImageMargin_Length100mm();
    void updateMinImageMargin_Length100mm();
    void updateMaxImageMargin_Length100mm();
    void updateMinImageRect_Length100mm();
    void updateMaxImageRect_Length100mm();
    void updateMarginLimitTexts();
    void updateRectLimitTexts();
    void clearMarginLimitTexts();
    void clearRectLimitTexts();
    void updateSwitchAlignment();

    // ---- captions and centring ----
    void updateLayoutLabels();
    void changeCenterAlignmentLayout(model::TypeID category);

protected:
    void onCurrentLayoutCategoryTypeChanged() override;
    void onRegisteredPresetLayoutTypesChanged() override { updateRegisteredLayoutTypeItems(); }
    void onRegisteredCustomLayoutTypesChanged() override { updateRegisteredLayoutTypeItems(); }
    void onCustomLayoutTypeInfoChanged() override { updateRegisteredLayoutTypeItems(); }
    void onIsBorderlessLayoutChanged() override { updateRegisteredLayoutTypeItems(); }
    void onCurrentImagePositionTypeChanged() override { updateLayoutLabels(); }
    void onCurrentImageRect_100mmChanged() override { updateCurrentImageRect_Length100mm(); }
    void onCurrentImageMargin_100mmChanged() override;
    void onCurrentIsAspectRatioFixedChanged() override;
    void onMinImageMargin_100mmChanged() override;
    void onMaxImageMargin_100mmChanged() override;
    void onMinImageMarginPosition_100mmChanged() override { updateMinImageRect_Length100mm(); }
    void onMaxImageMarginPosition_100mmChanged() override { updateMaxImageRect_Length100mm(); }
    void onMinImageRect_100mmChanged() override { updateMinImageRect_Length100mm(); }
    void onMaxImageRect_100mmChanged() override { updateMaxImageRect_Length100mm(); }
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
    // The layout type in force and its row.
    std::shared_ptr<LayoutTypeInfoPresentationModel> itemInForce() const;
    void changeLayoutType(const std::shared_ptr<model::LayoutTypeInfo>& type, bool apply,
                          bool addAsPageLayout,
                          const std::shared_ptr<LayoutTypeInfoPresentationModel>& previous);

    std::shared_ptr<LayoutSettingsAreaRectInfo> rectInfo_;
    std::shared_ptr<LayoutTypeInfoPresentationModel> separatorItem_;
    std::shared_ptr<LayoutTypeInfoPresentationModel> indexLayoutItem_;
    std::shared_ptr<LayoutTypeInfoPresentationModel> registerLayoutItem_;
};

} // namespace qmk::view_model

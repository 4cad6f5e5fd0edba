// The generated part of the text settings area of the settings panel: the
// chain it follows through its owner (the panel's main model → mediator and
// layout → the layout's text settings), the sixteen values it mirrors from
// the text settings, the user's choices it hands on, and the visibility
// switches the panel sets for the layout category. A change the area caused
// itself is never processed again. Main thread only.
#pragma once

#include "qmk/core/document/MainModel.h"
#include "qmk/layout/ITextSettingModel.h"
#include "qmk/presentation/framework/PresentationProperty.h"
#include "qmk/presentation/framework/ViewPresentationModel.h"
#include "qmk/presentation/layout/ILayoutSettingsAreaOwner.h"
#include "qmk/presentation/layout/LayoutSettingsPropertyIds.h"
#include "qmk/vocabulary/LayoutDefinitions.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace qmk::model {
class Layout;
class MainMediator;
} // namespace qmk::model

namespace qmk::view_model {

class TextSettingsAreaPresentationModelBase : public ViewPresentationModel,
                                              public model::Observable,
                                              public model::Observer {
    QMK_PM_CLASS(TextSettingsAreaPresentationModelBase, "TextSettingsAreaPresentationModel")
    QMK_PM_OBSERVABLE_PROPERTY(bool, IsExpanded, TextSettingsAreaPresentationModel_IsExpanded,
                               false)
    QMK_PM_FROM_VIEW_MODEL(IsExpanded)
    QMK_PM_VALUE(bool, IsPrintPrintSettings, VIEW, WRITTEN, EDITED)
    QMK_PM_PROPERTY(bool, IsEnabledPrintPrintSettings, false)
    QMK_PM_VALUE(bool, IsPrintPhotoInfo, VIEW, WRITTEN, EDITED)
    QMK_PM_PROPERTY(bool, IsEnabledPrintPhotoInfo, false)
    QMK_PM_PROPERTY(bool, TextSettingsAreaVisibility, false)
    QMK_PM_FROM_VIEW_MODEL(TextSettingsAreaVisibility)
    QMK_PM_VALUE(bool, IsPrintHeaderSettings, VIEW, WRITTEN, EDITED)
    QMK_PM_VALUE(bool, IsPrintFooterSettings, VIEW, WRITTEN, EDITED)
    QMK_PM_PROPERTY(bool, IsEnabledPrintHeaderSettings, false)
    QMK_PM_PROPERTY(bool, IsEnabledPrintFooterSettings, false)
    QMK_PM_VALUE(std::string, HeaderText, VIEW, WRITTEN, EDITED)
    QMK_PM_VALUE(std::string, FooterText, VIEW, WRITTEN, EDITED)
    QMK_PM_PROPERTY(bool, HeaderPrintSettingsVisibility, false)
    QMK_PM_FROM_VIEW_MODEL(HeaderPrintSettingsVisibility)
    QMK_PM_PROPERTY(bool, FooterSettingsVisibility, false)
    QMK_PM_FROM_VIEW_MODEL(FooterSettingsVisibility)
    QMK_PM_PROPERTY(uint32_t, HeaderTextMaxLength, 0)
    QMK_PM_PROPERTY(uint32_t, FooterTextMaxLength, 0)
    QMK_PM_PROPERTY(std::vector<std::string>, HeaderFooterPositionItems)
    QMK_PM_FROM_VIEW_MODEL(HeaderFooterPositionItems)
    QMK_PM_VALUE(model::HeaderFooterPositionID, CurrentHeaderFooterPositionIndex, VIEW, WRITTEN,
                 EDITED)
    QMK_PM_PROPERTY(bool, IsEnabledHeaderFooterPositionSettings, false)
    QMK_PM_PROPERTY(bool, HeaderFooterPositionSettingsVisibility, false)
    QMK_PM_FROM_VIEW_MODEL(HeaderFooterPositionSettingsVisibility)
    QMK_PM_VALUE(bool, IsAlignPhotoInfoWithHFPosition, VIEW, WRITTEN, EDITED)
    QMK_PM_PROPERTY(bool, IsEnabledAlignPhotoInfoWithHFPosition, false)
    QMK_PM_PROPERTY(bool, AlignPhotoInfoWithHFPositionSettingsVisibility, false)
    QMK_PM_FROM_VIEW_MODEL(AlignPhotoInfoWithHFPositionSettingsVisibility)

public:
    explicit TextSettingsAreaPresentationModelBase(VisualPresentationModel* parent)
        : ViewPresentationModel(parent) {
        m_IsAlignPhotoInfoWithHFPosition = true;
    }

    // The name the design gives the user interface's member for the align flag.
    void setFromrViewModelIsAlignPhotoInfoWithHFPosition(bool value) {
        setFromViewModelIsAlignPhotoInfoWithHFPosition(value);
    }

    std::shared_ptr<ILayoutSettingsAreaOwner> getOwner() const { return owner_.lock(); }
    std::shared_ptr<model::MainModel> getModel() const { return model_.lock(); }
    std::shared_ptr<model::MainMediator> getMediator() const { return mediator_.lock(); }
    std::shared_ptr<model::Layout> getLayout() const { return layout_.lock(); }
    std::shared_ptr<model::ITextSettingModel> getTextSetting() const { return textSetting_.lock(); }

    // Each ignores the object bound already and otherwise rebinds what lies below it.
    void setOwner(const std::shared_ptr<ILayoutSettingsAreaOwner>& owner);
    void setLayout(const std::shared_ptr<model::Layout>& layout);
    void setTextSetting(const std::shared_ptr<model::ITextSettingModel>& textSetting);

    void recievePropertyChanged(model::PropertyId id, model::Observable* source,
                                model::Observer* originator) override;

protected:
    virtual void onOwnerChanged() {}
    virtual void onModelChanged() {}
    virtual void onMediatorChanged() {}
    virtual void onLayoutChanged() {}
    virtual void onTextSettingChanged() {}

private:
    void bindOwner(const std::shared_ptr<ILayoutSettingsAreaOwner>& owner);
    void bindModel(const std::shared_ptr<model::MainModel>& model);
    void bindLayout(const std::shared_ptr<model::Layout>& layout);
    void bindTextSetting(const std::shared_ptr<model::ITextSettingModel>& textSetting);
    void readMirrors();
    // Refreshes (value, callback, hook) the mirrors from the one at the index on, to the
    // last index given.
    void refreshMirrors(int first, int last);
    // The same when the source is the bound text setting.
    void refreshMirrorsFrom(model::Observable* source, int first, int last);
    void notifyAllMirrors();
    bool receiveFromOwner(model::PropertyId id, model::Observable* source);

    std::weak_ptr<ILayoutSettingsAreaOwner> owner_;
    model::Observable* ownerObservable_ = nullptr;
    std::weak_ptr<model::MainModel> model_;
    std::weak_ptr<model::MainMediator> mediator_;
    std::weak_ptr<model::Layout> layout_;
    std::weak_ptr<model::ITextSettingModel> textSetting_;
    model::Observable* textSettingObservable_ = nullptr;
    // What the bound objects' announcements do (the source file lists them).
    QMK_PM_RECEIVERS()
};

} // namespace qmk::view_model

/*
 * Mirrors the model's layout for the preview area: the layout category type, and the layout with
 * its current information, image slot, setting and paper size. Each setForSelf step follows one
 * object, caches what is read from it and hands its children, or null, to the next step. The
 * setFromObserver methods run these steps, write the object into its holder (the model, the layout
 * or the layout setting) and then announce it. Announcements from the objects themselves enter
 * through receiveLayoutAnnouncement, which refreshes just the branch concerned and does not write
 * the object back to its holder.
 */
#include "qmk/core/document/MainModel.h"
#include "qmk/layout/ImageSlotInfo.h"
#include "qmk/layout/Layout.h"
#include "qmk/layout/LayoutCategoryType.h"
#include "qmk/layout/LayoutInfo.h"
#include "qmk/layout/LayoutSetting.h"
#include "qmk/presentation/framework/Observing.h"
#include "qmk/presentation/framework/RectPresentationModel.h"
#include "qmk/presentation/framework/TypeInfoPresentationModel.h"
#include "qmk/presentation/preview/PreviewAreaPresentationModelBase.h"
#include "qmk/printsettings/PaperSizeInfo.h"

namespace qmk::view_model {

namespace pid = model::pid;

// ---- LayoutCategoryType ----

void PreviewAreaPresentationModelBase::setForSelfLayoutCategoryType(
    const std::shared_ptr<model::LayoutCategoryType>& type) {
    // The true branch dereferences the pointer unchecked, which relies on follow returning true
    // only for a non-null object. The other setForSelf methods below rest on the same rule.
    if (Observing::follow(m_LayoutCategoryType, type, qmkOwnObserver())) {
        m_CurrentLayoutCategory =
            TypeInfoPresentationModel::convert(type->getCurrentLayoutCategoryType());
    } else {
        m_CurrentLayoutCategory = nullptr;
    }
}

// The nested category is announced through its hook alone, while the type itself also goes out as
// a property change that carries the originator.
void PreviewAreaPresentationModelBase::notifyLayoutCategoryTypeChanged(
    model::Observer* originator) {
    onCurrentLayoutCategoryChanged();
    notifyPropertyChanged(pid::PreviewAreaPresentationModel_LayoutCategoryType, this, originator);
    onLayoutCategoryTypeChanged();
}

// ---- Layout and what hangs from it ----

void PreviewAreaPresentationModelBase::setLayout(const std::shared_ptr<model::Layout>& layout) {
    // Object identity decides, so a change inside the layout already held does not pass through
    // here; it comes in through the announcement table. An expired member locks to null, so
    // setting null over it is no change either.
    if (m_Layout.lock() != layout) {
        setFromObserverLayout(layout, qmkOwnObserver(), true);
    }
}

// The layout and its branches are replaced before the model is written, so code that reads this
// object during that write sees the new layout. Listeners get the caller's originator, while the
// model gets this object's own observer.
void PreviewAreaPresentationModelBase::setFromObserverLayout(
    const std::shared_ptr<model::Layout>& layout, model::Observer* originator, bool) {
    setForSelfLayout(layout);
    if (const auto model = getModel()) {
        model->setFromObserverLayout(layout, qmkOwnObserver());
    }
    notifyLayoutChanged(originator);
}

// Information and setting belong to the layout, so both are replaced along with it. Null empties
// both branches, down to the paper orientation, the slot flag and the paper size.
// m_CurrentPageDirection is not touched on this path.
void PreviewAreaPresentationModelBase::setForSelfLayout(
    const std::shared_ptr<model::Layout>& layout) {
    if (Observing::follow(m_Layout, layout, qmkOwnObserver())) {
        setForSelfCurrentLayoutInfo(layout->getCurrentLayoutInfo());
        setForSelfCurrentLayoutSetting(layout->getSetting());
    } else {
        setForSelfCurrentLayoutInfo(nullptr);
        setForSelfCurrentLayoutSetting(nullptr);
    }
}

// The originator travels with the layout's own property change. The nested notices get null, since
// they merely follow from the new layout.
void PreviewAreaPresentationModelBase::notifyLayoutChanged(model::Observer* originator) {
    notifyCurrentLayoutInfoChanged(nullptr);
    notifyCurrentLayoutSettingChanged(nullptr);
    notifyPropertyChanged(pid::PreviewAreaPresentationModel_Layout, this, originator);
    onLayoutChanged();
}

void PreviewAreaPresentationModelBase::setCurrentLayoutInfo(
    const std::shared_ptr<model::LayoutInfo>& info) {
    if (m_CurrentLayoutInfo.lock() != info) {
        setFromObserverCurrentLayoutInfo(info, qmkOwnObserver(), true);
    }
}

void PreviewAreaPresentationModelBase::setFromObserverCurrentLayoutInfo(
    const std::shared_ptr<model::LayoutInfo>& info, model::Observer* originator, bool) {
    setForSelfCurrentLayoutInfo(info);
    // The information is written into the held layout, not into the model directly. With no layout
    // it is still followed and announced, but there is nothing to write it to.
    if (const auto layout = getLayout()) {
        layout->setFromObserverCurrentLayoutInfo(info, qmkOwnObserver());
    }
    notifyCurrentLayoutInfoChanged(originator);
}

void PreviewAreaPresentationModelBase::setForSelfCurrentLayoutInfo(
    const std::shared_ptr<model::LayoutInfo>& info) {
    // The page direction is not read here: the tool bar or a change of the
    // layout information's direction sets it.
    if (Observing::follow(m_CurrentLayoutInfo, info, qmkOwnObserver())) {
        m_PaperOrient = info->getPaperOrient();
        setForSelfCurrentImageSlot(info->getCurrentImageSlotInfo());
    } else {
        // Goes back to the type's default value, so the orientation of the former information does
        // not linger.
        m_PaperOrient = model::LayoutOrientation{};
        setForSelfCurrentImageSlot(nullptr);
    }
}

void PreviewAreaPresentationModelBase::notifyCurrentLayoutInfoChanged(model::Observer* originator) {
    notifyPaperOrientChanged(nullptr);
    notifyCurrentImageSlotChanged(nullptr);
    notifyPropertyChanged(pid::PreviewAreaPresentationModel_CurrentLayoutInfo, this, originator);
    onCurrentLayoutInfoChanged();
}

void PreviewAreaPresentationModelBase::notifyPaperOrientChanged(model::Observer* originator) {
    notifyPropertyChanged(pid::PreviewAreaPresentationModel_PaperOrient, this, originator);
    onPaperOrientChanged();
}

void PreviewAreaPresentationModelBase::setForSelfCurrentImageSlot(
    const std::shared_ptr<model::ImageSlotInfo>& slot) {
    if (Observing::follow(m_CurrentImageSlot, slot, qmkOwnObserver())) {
        m_CurrentImageSlotIsInscribed = slot->getIsInscribed();
    } else {
        // False also stands for having no slot, so code that must tell this from a slot that is
        // not inscribed has to look at the slot itself.
        m_CurrentImageSlotIsInscribed = false;
    }
}

void PreviewAreaPresentationModelBase::notifyCurrentImageSlotChanged(model::Observer*) {
    onCurrentImageSlotIsInscribedChanged();
    onCurrentImageSlotChanged();
}

// Passes the direction on to the layout information and leaves m_CurrentPageDirection alone. The
// table updates the cached value when the information announces the change, and then only while
// m_CurrentPreviewType is 0. Without information the call does nothing.
void PreviewAreaPresentationModelBase::setForObservableCurrentPageDirection(
    model::PreviewOrientID direction, model::Observer* originator) {
    if (const auto info = getCurrentLayoutInfo()) {
        info->setFromObserverCurrentPageDirection(direction, originator);
    }
}

void PreviewAreaPresentationModelBase::setCurrentLayoutSetting(
    const std::shared_ptr<model::LayoutSetting>& setting) {
    if (m_CurrentLayoutSetting.lock() != setting) {
        setFromObserverCurrentLayoutSetting(setting, qmkOwnObserver(), true);
    }
}

void PreviewAreaPresentationModelBase::setFromObserverCurrentLayoutSetting(
    const std::shared_ptr<model::LayoutSetting>& setting, model::Observer* originator, bool) {
    // The setting's paper size and borderless flag are taken over in this step, before the layout
    // is written, so they match the new setting by the time listeners are told.
    setForSelfCurrentLayoutSetting(setting);
    if (const auto layout = getLayout()) {
        layout->setFromObserverSetting(setting, qmkOwnObserver());
    }
    notifyCurrentLayoutSettingChanged(originator);
}

// The paper size information hangs from the setting, so a new setting replaces it as well. With no
// setting the borderless flag falls back to false and the paper size is cleared.
void PreviewAreaPresentationModelBase::setForSelfCurrentLayoutSetting(
    const std::shared_ptr<model::LayoutSetting>& setting) {
    if (Observing::follow(m_CurrentLayoutSetting, setting, qmkOwnObserver())) {
        m_IsBorderlessLayout = setting->getIsBorderlessLayout();
        setForSelfCurrentPaperSizeInfo(setting->getPaperSizeInfo());
    } else {
        m_IsBorderlessLayout = false;
        setForSelfCurrentPaperSizeInfo(nullptr);
    }
}

void PreviewAreaPresentationModelBase::notifyCurrentLayoutSettingChanged(
    model::Observer* originator) {
    onIsBorderlessLayoutChanged();
    notifyCurrentPaperSizeInfoChanged(nullptr);
    notifyPropertyChanged(pid::PreviewAreaPresentationModel_CurrentLayoutSetting, this, originator);
    onCurrentLayoutSettingChanged();
}

void PreviewAreaPresentationModelBase::setCurrentPaperSizeInfo(
    const std::shared_ptr<model::PaperSizeInfo>& info) {
    if (m_CurrentPaperSizeInfo.lock() != info) {
        setFromObserverCurrentPaperSizeInfo(info, qmkOwnObserver(), true);
    }
}

void PreviewAreaPresentationModelBase::setFromObserverCurrentPaperSizeInfo(
    const std::shared_ptr<model::PaperSizeInfo>& info, model::Observer* originator, bool) {
    setForSelfCurrentPaperSizeInfo(info);
    // Paper size information is stored in the layout setting, so that is where it is written. If
    // no setting is held, the change stays in this object and is still announced.
    if (const auto setting = getCurrentLayoutSetting()) {
        setting->setFromObserverPaperSizeInfo(info, qmkOwnObserver());
    }
    notifyCurrentPaperSizeInfoChanged(originator);
}

void PreviewAreaPresentationModelBase::setForSelfCurrentPaperSizeInfo(
    const std::shared_ptr<model::PaperSizeInfo>& info) {
    if (Observing::follow(m_CurrentPaperSizeInfo, info, qmkOwnObserver())) {
        // The rectangle is converted here and again by the PaperSizeInfo_PaperRect entry of the
        // table, so both places have to convert alike. Without information m_PaperSize is null and
        // readers must test it.
        m_PaperSize = RectPresentationModel::convert(info->getPaperRect());
    } else {
        m_PaperSize = nullptr;
    }
}

// New information implies a new paper size, so the size is announced first, with a null
// originator. When just the rectangle changes, the table calls notifyPaperSizeChanged alone and
// the information is not announced.
void PreviewAreaPresentationModelBase::notifyCurrentPaperSizeInfoChanged(
    model::Observer* originator) {
    notifyPaperSizeChanged(nullptr);
    notifyPropertyChanged(pid::PreviewAreaPresentationModel_CurrentPaperSizeInfo, this, originator);
    onCurrentPaperSizeInfoChanged();
}

void PreviewAreaPresentationModelBase::notifyPaperSizeChanged(model::Observer* originator) {
    notifyPropertyChanged(pid::PreviewAreaPresentationModel_PaperSize, this, originator);
    onPaperSizeChanged();
}

// ---- what the layout objects announce ----

bool PreviewAreaPresentationModelBase::receiveLayoutAnnouncement(model::PropertyId id,
                                                                 model::Observable* source) {
    // clang-format off
    static constexpr detail::PmReceiver<PreviewAreaPresentationModelBase> receivers[] = {
        // The layout category type, the layout and its information.
        QMK_PM_ON_HELD(LayoutCategoryType_CurrentLayoutCategoryType, self.getLayoutCategoryType(), {
            self.m_CurrentLayoutCategory = TypeInfoPresentationModel::convert(
                holder->getCurrentLayoutCategoryType());
            self.onCurrentLayoutCategoryChanged();
        })
        QMK_PM_ON_HELD(Layout_CurrentLayoutInfo, self.getLayout(), {
            self.setForSelfCurrentLayoutInfo(holder->getCurrentLayoutInfo());
            self.notifyCurrentLayoutInfoChanged(nullptr);
        })
        QMK_PM_ON_HELD(Layout_Setting, self.getLayout(), {
            self.setForSelfCurrentLayoutSetting(holder->getSetting());
            self.notifyCurrentLayoutSettingChanged(nullptr);
        })
        QMK_PM_ON_HELD(LayoutInfo_CurrentImageSlotInfo, self.getCurrentLayoutInfo(), {
            self.setForSelfCurrentImageSlot(holder->getCurrentImageSlotInfo());
            self.notifyCurrentImageSlotChanged(nullptr);
        })
        QMK_PM_ON_HELD(LayoutInfo_PaperOrient, self.getCurrentLayoutInfo(), {
            self.m_PaperOrient = holder->getPaperOrient();
            self.notifyPaperOrientChanged(nullptr);
        })
        QMK_PM_ON(LayoutInfo_CurrentPageDirection, {
            const auto info = self.getCurrentLayoutInfo();
            if (info && self.m_CurrentPreviewType == 0) {
                // Reached only with information held and preview type 0. For example, a direction
                // set through setForObservableCurrentPageDirection while the type is 1 goes to the
                // information, but this member keeps its old value and no notice is sent from
                // here.
                self.m_CurrentPageDirection = info->getCurrentPageDirection();
                self.notifyCurrentPageDirectionChanged(nullptr);
            }
        })
        QMK_PM_ON_HELD(ImageSlotInfo_IsInscribed, self.getCurrentImageSlot(), {
            self.m_CurrentImageSlotIsInscribed = holder->getIsInscribed();
            self.onCurrentImageSlotIsInscribedChanged();
        })
        QMK_PM_ON_HELD(LayoutSetting_IsBorderlessLayout, self.getCurrentLayoutSetting(), {
            self.m_IsBorderlessLayout = holder->getIsBorderlessLayout();
            self.onIsBorderlessLayoutChanged();
        })
        QMK_PM_ON_HELD(LayoutSetting_PaperSizeInfo, self.getCurrentLayoutSetting(), {
            self.setForSelfCurrentPaperSizeInfo(holder->getPaperSizeInfo());
            self.notifyCurrentPaperSizeInfoChanged(nullptr);
        })
        QMK_PM_ON_HELD(PaperSizeInfo_PaperRect, self.getCurrentPaperSizeInfo(), {
            self.m_PaperSize = RectPresentationModel::convert(holder->getPaperRect());
            self.notifyPaperSizeChanged(nullptr);
        })
    };
    // clang-format on
    return detail::receiveBy(receivers, *this, id, source);
}

} // namespace qmk::view_model

#include "qmk/presentation/toolbar/ToolBarAreaPresentationModelBase.h"

#include "qmk/color/ColorManagement.h"
#include "qmk/core/MainMediator.h"
#include "qmk/core/MainModel.h"
#include "qmk/gallerywrap/GalleryWrap.h"
#include "qmk/layout/Layout.h"
#include "qmk/layout/LayoutCategoryType.h"
#include "qmk/presentation/toolbar/IToolBarAreaOwner.h"
#include "qmk/presentation/toolbar/ToolBarContextPresentationModel.h"

namespace qmk::view_model {

QMK_PM_DEFINE_CALLBACKS(ToolBarAreaPresentationModelBase)

template <class T>
void ToolBarAreaPresentationModelBase::rebind(std::weak_ptr<T>& held,
                                              const std::shared_ptr<T>& object) {
    if (const auto old = held.lock()) {
        if (old == object) {
            return;
        }
        old->removeObserver(this);
    }
    held = object;
    if (object) {
        object->addObserver(this);
    }
}

void ToolBarAreaPresentationModelBase::initialize() {
    setContext(ToolBarContextPresentationModel::create());
}

void ToolBarAreaPresentationModelBase::setContext(
    std::shared_ptr<ToolBarContextPresentationModel> context) {
    if (context == m_Context) {
        return;
    }
    if (m_Context) {
        m_Context->removeObserver(this);
    }
    m_Context = std::move(context);
    const auto& c = m_Context;
    if (c) {
        c->addObserver(this);
    }
    setForSelfIsPageAddEnable(c && c->getIsPageAddEnable());
    setForSelfIsPageDeleteEnable(c && c->getIsPageDeleteEnable());
    setForSelfPaperOrient(c ? c->getPaperOrient() : model::LayoutOrientationPortrait);
    setForSelfIsPageAddDeleteVisibility(c && c->getIsPageAddDeleteVisibility());
    setForSelfIsModelGotoPreviousPageEnable(c && c->getIsGotoPreviousPageEnable());
    setForSelfIsModelGotoNextPageEnable(c && c->getIsGotoNextPageEnable());
    setForSelfModelCurrentPageNum(c ? c->getCurrentPageNum() : 0);
    setForSelfModelTotalPageCount(c ? c->getTotalPageCount() : 0);
    notifyForViewModelIsPageAddEnableChanged(true);
    notifyForViewModelIsPageDeleteEnableChanged(true);
    notifyForViewModelIsPageAddDeleteVisibilityChanged(true);
    notifyIsPageAddEnableChanged(nullptr);
    notifyIsPageDeleteEnableChanged(nullptr);
    notifyPaperOrientChanged(nullptr);
    notifyIsPageAddDeleteVisibilityChanged(nullptr);
    notifyIsModelGotoPreviousPageEnableChanged(nullptr);
    notifyIsModelGotoNextPageEnableChanged(nullptr);
    notifyModelCurrentPageNumChanged(nullptr);
    notifyModelTotalPageCountChanged(nullptr);
    announce(model::pid::ToolBarAreaPresentationModel_Context);
    onContextChanged();
}

void ToolBarAreaPresentationModelBase::switchDefaultMode(
    const std::shared_ptr<model::LayoutInfo>& info, model::TypeID category) {
    if (m_Context) {
        m_Context->switchDefaultMode(info, category);
    }
}

void ToolBarAreaPresentationModelBase::switchGWMode(
    const std::shared_ptr<model::GWFrameSet>& frameSet) {
    if (m_Context) {
        m_Context->switchGWMode(frameSet);
    }
}

void ToolBarAreaPresentationModelBase::onPageAdd() {
    if (const auto mediator = getMediator()) {
        mediator->pageAdd();
    }
}

void ToolBarAreaPresentationModelBase::onPageDelete() {
    if (const auto mediator = getMediator()) {
        mediator->pageDelete();
    }
}

// ---- binding ----

void ToolBarAreaPresentationModelBase::setOwner(const std::shared_ptr<IToolBarAreaOwner>& owner) {
    const auto held = m_Owner.lock();
    if (held ? held == owner : owner == nullptr) {
        return;
    }
    if (held) {
        held->ownerObservable()->removeObserver(this);
    }
    m_Owner = owner;
    if (owner) {
        owner->ownerObservable()->addObserver(this);
    }
    bindModel(owner ? owner->ownerModel() : nullptr);
    notifyForViewModelIsAutoArrangeSlotEnableChanged(true);
    notifyForViewModelIsAutoArrangeSlotVisibilityChanged(true);
    notifyForViewModelIsSoftProofingChanged(true);
    notifyForViewModelIsEnableSoftProofingChanged(true);
    notifyModelBound();
    announce(model::pid::ToolBarAreaPresentationModel_Owner);
    onOwnerChanged();
}

void ToolBarAreaPresentationModelBase::bindModel(const std::shared_ptr<model::MainModel>& model) {
    rebind(m_Model, model);
    rebind(m_Mediator, model ? model->getMediator() : nullptr);
    bindLayout(model ? model->getLayout() : nullptr);
    bindColorManagement(model ? model->getColorManagement() : nullptr);
    bindLayoutCategoryType(model ? model->getLayoutCategoryType() : nullptr);
    bindGalleryWrap(model ? model->getGalleryWrap() : nullptr);
}

void ToolBarAreaPresentationModelBase::bindLayout(const std::shared_ptr<model::Layout>& layout) {
    rebind(m_Layout, layout);
    setForSelfIsAutoArrangeSlotEnable(layout && layout->getIsAutoArrangeSlotEnable());
    setForSelfIsAutoArrangeSlotVisibility(layout && layout->getIsAutoArrangeSlotVisibility());
}

void ToolBarAreaPresentationModelBase::bindColorManagement(
    const std::shared_ptr<model::ColorManagement>& colorManagement) {
    rebind(m_ColorManagement, colorManagement);
    setForSelfIsSoftProofing(colorManagement && colorManagement->getIsSoftProofing());
    setForSelfIsEnableSoftProofing(colorManagement && colorManagement->getIsEnableSoftProofing());
}

void ToolBarAreaPresentationModelBase::bindLayoutCategoryType(
    const std::shared_ptr<model::LayoutCategoryType>& categories) {
    rebind(m_LayoutCategoryType, categories);
    rebind(m_ObservingCurrentLayoutCategoryType,
           categories ? categories->getCurrentLayoutCategoryType() : nullptr);
}

void ToolBarAreaPresentationModelBase::bindGalleryWrap(
    const std::shared_ptr<model::GalleryWrap>& galleryWrap) {
    rebind(m_GalleryWrap, galleryWrap);
    setForSelfGwPreviewType(galleryWrap ? galleryWrap->getCurrentPreviewType() : 0);
}

void ToolBarAreaPresentationModelBase::notifyLayoutBound() {
    notifyIsAutoArrangeSlotEnableChanged(nullptr);
    notifyIsAutoArrangeSlotVisibilityChanged(nullptr);
    announce(model::pid::ToolBarAreaPresentationModel_Layout);
    onLayoutChanged();
}

void ToolBarAreaPresentationModelBase::notifyColorManagementBound() {
    notifyIsSoftProofingChanged(nullptr);
    notifyIsEnableSoftProofingChanged(nullptr);
    announce(model::pid::ToolBarAreaPresentationModel_ColorManagement);
    onColorManagementChanged();
}

void ToolBarAreaPresentationModelBase::notifyLayoutCategoryTypeBound() {
    announce(model::pid::ToolBarAreaPresentationModel_ObservingCurrentLayoutCategoryType);
    onObservingCurrentLayoutCategoryTypeChanged();
    announce(model::pid::ToolBarAreaPresentationModel_LayoutCategoryType);
    onLayoutCategoryTypeChanged();
}

void ToolBarAreaPresentationModelBase::notifyGalleryWrapBound() {
    notifyGwPreviewTypeChanged(nullptr);
    announce(model::pid::ToolBarAreaPresentationModel_GalleryWrap);
    onGalleryWrapChanged();
}

void ToolBarAreaPresentationModelBase::notifyModelBound() {
    announce(model::pid::ToolBarAreaPresentationModel_Mediator);
    onMediatorChanged();
    notifyLayoutBound();
    notifyColorManagementBound();
    notifyLayoutCategoryTypeBound();
    notifyGalleryWrapBound();
    announce(model::pid::ToolBarAreaPresentationModel_Model);
    onModelChanged();
}

// ---- what the sources announce ----

void ToolBarAreaPresentationModelBase::recievePropertyChanged(model::PropertyId id,
                                                              model::Observable* source,
                                                              model::Observer* originator) {
    if (originator == this) {
        return;
    }
    namespace pid = model::pid;
    if (m_Context && source == m_Context.get()) {
        const auto& c = m_Context;
        if (id == pid::ToolBarContextPresentationModel_IsPageAddEnable) {
            setForSelfIsPageAddEnable(c->getIsPageAddEnable());
            notifyForViewModelIsPageAddEnableChanged(true);
            notifyIsPageAddEnableChanged(nullptr);
        } else if (id == pid::ToolBarContextPresentationModel_IsPageDeleteEnable) {
            setForSelfIsPageDeleteEnable(c->getIsPageDeleteEnable());
            notifyForViewModelIsPageDeleteEnableChanged(true);
            notifyIsPageDeleteEnableChanged(nullptr);
        } else if (id == pid::ToolBarContextPresentationModel_IsPageAddDeleteVisibility) {
            setForSelfIsPageAddDeleteVisibility(c->getIsPageAddDeleteVisibility());
            notifyForViewModelIsPageAddDeleteVisibilityChanged(true);
            notifyIsPageAddDeleteVisibilityChanged(nullptr);
        } else if (id == pid::ToolBarContextPresentationModel_PaperOrient) {
            setForSelfPaperOrient(c->getPaperOrient());
            notifyPaperOrientChanged(nullptr);
        } else if (id == pid::ToolBarContextPresentationModel_IsGotoPreviousPageEnable) {
            setForSelfIsModelGotoPreviousPageEnable(c->getIsGotoPreviousPageEnable());
            notifyIsModelGotoPreviousPageEnableChanged(nullptr);
        } else if (id == pid::ToolBarContextPresentationModel_IsGotoNextPageEnable) {
            setForSelfIsModelGotoNextPageEnable(c->getIsGotoNextPageEnable());
            notifyIsModelGotoNextPageEnableChanged(nullptr);
        } else if (id == pid::ToolBarContextPresentationModel_CurrentPageNum) {
            setForSelfModelCurrentPageNum(c->getCurrentPageNum());
            notifyModelCurrentPageNumChanged(nullptr);
        } else if (id == pid::ToolBarContextPresentationModel_TotalPageCount) {
            setForSelfModelTotalPageCount(c->getTotalPageCount());
            notifyModelTotalPageCountChanged(nullptr);
        }
        return;
    }
    const auto owner = m_Owner.lock();
    if (owner && source == owner->ownerObservable()) {
        if (id == IToolBarAreaOwner::kModelId) {
            bindModel(owner->ownerModel());
            notifyForViewModelIsAutoArrangeSlotEnableChanged(true);
            notifyForViewModelIsAutoArrangeSlotVisibilityChanged(true);
            notifyForViewModelIsSoftProofingChanged(true);
            notifyForViewModelIsEnableSoftProofingChanged(true);
            notifyModelBound();
        }
        return;
    }
    const auto model = m_Model.lock();
    if (model && source == model.get()) {
        if (id == pid::MainModel_ColorManagement) {
            bindColorManagement(model->getColorManagement());
            notifyForViewModelIsSoftProofingChanged(true);
            notifyForViewModelIsEnableSoftProofingChanged(true);
            notifyColorManagementBound();
        } else if (id == pid::MainModel_GalleryWrap) {
            bindGalleryWrap(model->getGalleryWrap());
            notifyGalleryWrapBound();
        } else if (id == pid::MainModel_Layout) {
            bindLayout(model->getLayout());
            notifyForViewModelIsAutoArrangeSlotEnableChanged(true);
            notifyForViewModelIsAutoArrangeSlotVisibilityChanged(true);
            notifyLayoutBound();
        } else if (id == pid::MainModel_LayoutCategoryType) {
            bindLayoutCategoryType(model->getLayoutCategoryType());
            notifyLayoutCategoryTypeBound();
        } else if (id == pid::MainModel_Mediator) {
            rebind(m_Mediator, model->getMediator());
            announce(pid::ToolBarAreaPresentationModel_Mediator);
            onMediatorChanged();
        }
        return;
    }
    const auto layout = m_Layout.lock();
    if (layout && source == layout.get()) {
        if (id == pid::Layout_IsAutoArrangeSlotEnable) {
            setForSelfIsAutoArrangeSlotEnable(layout->getIsAutoArrangeSlotEnable());
            notifyForViewModelIsAutoArrangeSlotEnableChanged(true);
            notifyIsAutoArrangeSlotEnableChanged(nullptr);
        } else if (id == pid::Layout_IsAutoArrangeSlotVisibility) {
            setForSelfIsAutoArrangeSlotVisibility(layout->getIsAutoArrangeSlotVisibility());
            notifyForViewModelIsAutoArrangeSlotVisibilityChanged(true);
            onIsAutoArrangeSlotVisibilityChanged();
        }
        return;
    }
    const auto colorManagement = m_ColorManagement.lock();
    if (colorManagement && source == colorManagement.get()) {
        if (id == pid::ColorManagement_IsSoftProofing) {
            setForSelfIsSoftProofing(colorManagement->getIsSoftProofing());
            notifyForViewModelIsSoftProofingChanged(true);
            notifyIsSoftProofingChanged(nullptr);
        } else if (id == pid::ColorManagement_IsEnableSoftProofing) {
            setForSelfIsEnableSoftProofing(colorManagement->getIsEnableSoftProofing());
            notifyForViewModelIsEnableSoftProofingChanged(true);
            onIsEnableSoftProofingChanged();
        }
        return;
    }
    const auto galleryWrap = m_GalleryWrap.lock();
    if (galleryWrap && source == galleryWrap.get()) {
        if (id == pid::GalleryWrap_CurrentPreviewType) {
            setForSelfGwPreviewType(galleryWrap->getCurrentPreviewType());
            notifyGwPreviewTypeChanged(nullptr);
        }
        return;
    }
    const auto categories = m_LayoutCategoryType.lock();
    if (categories && source == categories.get() &&
        id == pid::LayoutCategoryType_CurrentLayoutCategoryType) {
        rebind(m_ObservingCurrentLayoutCategoryType, categories->getCurrentLayoutCategoryType());
        announce(pid::ToolBarAreaPresentationModel_ObservingCurrentLayoutCategoryType);
        onObservingCurrentLayoutCategoryTypeChanged();
    }
}

} // namespace qmk::view_model

/*
 * Connects the tool bar to its data sources and keeps copies of their values. An owner leads to
 * the model, and the model to its mediator, layout, colour management, layout categories and
 * gallery wrap; the context is set separately. The bind methods move the observer registrations
 * and copy values silently, and the notify methods then inform observers and run the hooks. Later
 * changes arrive through the receiver table, whose entries read the source again and send the
 * matching notices. The context is held by a shared pointer, the owner and the model's parts by
 * weak ones.
 */
#include "qmk/presentation/toolbar/ToolBarAreaPresentationModelBase.h"

#include "qmk/color/ColorManagement.h"
#include "qmk/core/document/DocumentDoor.h"
#include "qmk/core/document/MainModel.h"
#include "qmk/core/layout/LayoutDoor.h"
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
    // Moves the observer registration from the held object to the new one. The same object returns
    // early, so this one does not register with it twice. A held object that has been destroyed
    // locks to null, which leaves nothing to unregister from, and a null object just clears the
    // reference.
    if (const auto old = held.lock()) {
        if (old == object) {
            return;
        }
        Observing::observable(*old).removeObserver(this);
    }
    held = object;
    if (object) {
        Observing::observable(*object).addObserver(this);
    }
}

// ToolBarAreaPresentationModel creates its context in its own initialize and does not call this
// one.
void ToolBarAreaPresentationModelBase::initialize() {
    setContext(ToolBarContextPresentationModel::create());
}

void ToolBarAreaPresentationModelBase::setContext(
    std::shared_ptr<ToolBarContextPresentationModel> context) {
    if (context == m_Context) {
        return;
    }
    // The registration must be removed before m_Context is overwritten, since that assignment may
    // drop the last reference to the old context.
    if (m_Context) {
        m_Context->removeObserver(this);
    }
    m_Context = std::move(context);
    // The parameter has been moved from, so everything below reads the member.
    const auto& c = m_Context;
    if (c) {
        c->addObserver(this);
    }
    // Without a context the flags become false, the orientation portrait and the page numbers 0,
    // so nothing of the old context survives. All eight values are stored before the first notice,
    // so a handler that reads several of them gets a consistent set.
    setForSelfIsPageAddEnable(c && c->getIsPageAddEnable());
    setForSelfIsPageDeleteEnable(c && c->getIsPageDeleteEnable());
    setForSelfPaperOrient(c ? c->getPaperOrient() : model::LayoutOrientationPortrait);
    setForSelfIsPageAddDeleteVisibility(c && c->getIsPageAddDeleteVisibility());
    setForSelfIsModelGotoPreviousPageEnable(c && c->getIsGotoPreviousPageEnable());
    setForSelfIsModelGotoNextPageEnable(c && c->getIsGotoNextPageEnable());
    setForSelfModelCurrentPageNum(c ? c->getCurrentPageNum() : 0);
    setForSelfModelTotalPageCount(c ? c->getTotalPageCount() : 0);
    // Three values are announced to the view directly. The orientation, the goto flags and the
    // page numbers are not: ToolBarAreaPresentationModel turns them into its own images, enable
    // flags and page values, the last two depending on the category.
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

// The mode goes to the context alone; paging values that change there come back as notices through
// the receiver table.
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
    // The call below dereferences the mediator, so without one the request is dropped.
    if (const auto mediator = getMediator()) {
        door::pageAdd(*mediator);
    }
}

void ToolBarAreaPresentationModelBase::onPageDelete() {
    if (const auto mediator = getMediator()) {
        door::pageDelete(*mediator);
    }
}

// ---- binding ----

void ToolBarAreaPresentationModelBase::setOwner(const std::shared_ptr<IToolBarAreaOwner>& owner) {
    const auto held = m_Owner.lock();
    // Nothing to do for the same owner, or for null when none is held. An owner that has since
    // been destroyed counts as none, so passing null then keeps the values last copied.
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
    // Stores the new objects and values without any notice; those follow once the sources all
    // belong to the same model. A null owner clears them through a null model.
    bindModel(owner ? owner->ownerModel() : nullptr);
    notifyForViewModelIsAutoArrangeSlotEnableChanged(true);
    notifyForViewModelIsAutoArrangeSlotVisibilityChanged(true);
    notifyForViewModelIsSoftProofingChanged(true);
    notifyForViewModelIsEnableSoftProofingChanged(true);
    notifyModelBound();
    announce(model::pid::ToolBarAreaPresentationModel_Owner);
    // Runs last because ToolBarAreaPresentationModel binds the owner's preview area here, and the
    // handlers of the notices that follow use the layout, category and gallery wrap bound above.
    onOwnerChanged();
}

// Binds the parts before anything is announced, so a handler run for the layout does not meet the
// gallery wrap of the previous model. Without a model each part is null, which resets its copied
// values. For an unchanged model the registrations stay, but the values are read again.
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
    // Both flags are false without a layout, so the state of the old layout does not linger.
    setForSelfIsAutoArrangeSlotEnable(layout && layout->getIsAutoArrangeSlotEnable());
    setForSelfIsAutoArrangeSlotVisibility(layout && layout->getIsAutoArrangeSlotVisibility());
}

void ToolBarAreaPresentationModelBase::bindColorManagement(
    const std::shared_ptr<model::ColorManagement>& colorManagement) {
    rebind(m_ColorManagement, colorManagement);
    setForSelfIsSoftProofing(colorManagement && colorManagement->getIsSoftProofing());
    setForSelfIsEnableSoftProofing(colorManagement && colorManagement->getIsEnableSoftProofing());
}

// Watches two levels: the object that knows the current category, and that category itself. When
// another category becomes current, the receiver table rebinds only the second; when the whole
// object is replaced, both move.
void ToolBarAreaPresentationModelBase::bindLayoutCategoryType(
    const std::shared_ptr<model::LayoutCategoryType>& categories) {
    rebind(m_LayoutCategoryType, categories);
    rebind(m_ObservingCurrentLayoutCategoryType,
           categories ? categories->getCurrentLayoutCategoryType() : nullptr);
}

void ToolBarAreaPresentationModelBase::bindGalleryWrap(
    const std::shared_ptr<model::GalleryWrap>& galleryWrap) {
    rebind(m_GalleryWrap, galleryWrap);
    // The preview type reads 0 while no gallery wrap is bound.
    setForSelfGwPreviewType(galleryWrap ? galleryWrap->getCurrentPreviewType() : 0);
}

// The values are announced first, then the object they came from, and the hook runs last, so it
// finds both already announced. Callers send the view notices themselves before this.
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
    // The current category goes before the object that holds it. Its hook in
    // ToolBarAreaPresentationModel refreshes the button visibility and the category-dependent
    // values, so these are up to date when the second hook runs.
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

// Announces from the inside out: the mediator and the four parts, then the model, so
// onModelChanged runs after the hooks of the parts. It stores nothing itself and must follow
// bindModel.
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

// What each announced identifier does; each is taken from the object the
// tool bar holds for it only. The owner announces under its interface's
// identifier, which its entry names itself.
// clang-format off
QMK_PM_DEFINE_RECEIVERS(ToolBarAreaPresentationModelBase) = {
    QMK_PM_ON_FROM(ToolBarContextPresentationModel_IsPageAddEnable,
                   self.m_Context, {
        self.setForSelfIsPageAddEnable(holder->getIsPageAddEnable());
        self.notifyForViewModelIsPageAddEnableChanged(true);
        self.notifyIsPageAddEnableChanged(nullptr);
    })
    QMK_PM_ON_FROM(ToolBarContextPresentationModel_IsPageDeleteEnable,
                   self.m_Context, {
        self.setForSelfIsPageDeleteEnable(holder->getIsPageDeleteEnable());
        self.notifyForViewModelIsPageDeleteEnableChanged(true);
        self.notifyIsPageDeleteEnableChanged(nullptr);
    })
    QMK_PM_ON_FROM(ToolBarContextPresentationModel_IsPageAddDeleteVisibility,
                   self.m_Context, {
        self.setForSelfIsPageAddDeleteVisibility(holder->getIsPageAddDeleteVisibility());
        self.notifyForViewModelIsPageAddDeleteVisibilityChanged(true);
        self.notifyIsPageAddDeleteVisibilityChanged(nullptr);
    })
    QMK_PM_ON_FROM(ToolBarContextPresentationModel_PaperOrient,
                   self.m_Context, {
        self.setForSelfPaperOrient(holder->getPaperOrient());
        self.notifyPaperOrientChanged(nullptr);
    })
    QMK_PM_ON_FROM(ToolBarContextPresentationModel_IsGotoPreviousPageEnable,
                   self.m_Context, {
        self.setForSelfIsModelGotoPreviousPageEnable(holder->getIsGotoPreviousPageEnable());
        self.notifyIsModelGotoPreviousPageEnableChanged(nullptr);
    })
    QMK_PM_ON_FROM(ToolBarContextPresentationModel_IsGotoNextPageEnable,
                   self.m_Context, {
        self.setForSelfIsModelGotoNextPageEnable(holder->getIsGotoNextPageEnable());
        self.notifyIsModelGotoNextPageEnableChanged(nullptr);
    })
    QMK_PM_ON_FROM(ToolBarContextPresentationModel_CurrentPageNum,
                   self.m_Context, {
        self.setForSelfModelCurrentPageNum(holder->getCurrentPageNum());
        self.notifyModelCurrentPageNumChanged(nullptr);
    })
    QMK_PM_ON_FROM(ToolBarContextPresentationModel_TotalPageCount,
                   self.m_Context, {
        self.setForSelfModelTotalPageCount(holder->getTotalPageCount());
        self.notifyModelTotalPageCountChanged(nullptr);
    })
    QMK_PM_ON_ID(IToolBarAreaOwner::kModelId, {
        if (const auto owner = self.m_Owner.lock(); owner && source == owner->ownerObservable()) {
            // The owner is the same but may now have another model, so this repeats the middle of
            // setOwner: bind, tell the view, then notify. The registration with the owner stays,
            // and onOwnerChanged is not called.
            self.bindModel(owner->ownerModel());
            // These must come after bindModel has refreshed the four copies, or the view would
            // read values of the old model.
            self.notifyForViewModelIsAutoArrangeSlotEnableChanged(true);
            self.notifyForViewModelIsAutoArrangeSlotVisibilityChanged(true);
            self.notifyForViewModelIsSoftProofingChanged(true);
            self.notifyForViewModelIsEnableSoftProofingChanged(true);
            self.notifyModelBound();
        }
    })
    QMK_PM_ON_FROM(MainModel_ColorManagement, self.m_Model, {
        self.bindColorManagement(holder->getColorManagement());
        self.notifyForViewModelIsSoftProofingChanged(true);
        self.notifyForViewModelIsEnableSoftProofingChanged(true);
        self.notifyColorManagementBound();
    })
    QMK_PM_ON_FROM(MainModel_GalleryWrap, self.m_Model, {
        self.bindGalleryWrap(holder->getGalleryWrap());
        self.notifyGalleryWrapBound();
    })
    QMK_PM_ON_FROM(MainModel_Layout, self.m_Model, {
        self.bindLayout(holder->getLayout());
        self.notifyForViewModelIsAutoArrangeSlotEnableChanged(true);
        self.notifyForViewModelIsAutoArrangeSlotVisibilityChanged(true);
        self.notifyLayoutBound();
    })
    QMK_PM_ON_FROM(MainModel_LayoutCategoryType, self.m_Model, {
        self.bindLayoutCategoryType(holder->getLayoutCategoryType());
        self.notifyLayoutCategoryTypeBound();
    })
    QMK_PM_ON_FROM(MainModel_Mediator, self.m_Model, {
        self.rebind(self.m_Mediator, holder->getMediator());
        self.announce(model::pid::ToolBarAreaPresentationModel_Mediator);
        self.onMediatorChanged();
    })
    QMK_PM_ON_FROM(Layout_IsAutoArrangeSlotEnable, self.m_Layout, {
        self.setForSelfIsAutoArrangeSlotEnable(holder->getIsAutoArrangeSlotEnable());
        self.notifyForViewModelIsAutoArrangeSlotEnableChanged(true);
        self.notifyIsAutoArrangeSlotEnableChanged(nullptr);
    })
    QMK_PM_ON_FROM(Layout_IsAutoArrangeSlotVisibility, self.m_Layout, {
        self.setForSelfIsAutoArrangeSlotVisibility(holder->getIsAutoArrangeSlotVisibility());
        self.notifyForViewModelIsAutoArrangeSlotVisibilityChanged(true);
        self.onIsAutoArrangeSlotVisibilityChanged();
    })
    QMK_PM_ON_FROM(ColorManagement_IsSoftProofing, self.m_ColorManagement, {
        self.setForSelfIsSoftProofing(holder->getIsSoftProofing());
        self.notifyForViewModelIsSoftProofingChanged(true);
        self.notifyIsSoftProofingChanged(nullptr);
    })
    QMK_PM_ON_FROM(ColorManagement_IsEnableSoftProofing,
                   self.m_ColorManagement, {
        self.setForSelfIsEnableSoftProofing(holder->getIsEnableSoftProofing());
        self.notifyForViewModelIsEnableSoftProofingChanged(true);
        self.onIsEnableSoftProofingChanged();
    })
    QMK_PM_ON_FROM(GalleryWrap_CurrentPreviewType, self.m_GalleryWrap, {
        self.setForSelfGwPreviewType(holder->getCurrentPreviewType());
        self.notifyGwPreviewTypeChanged(nullptr);
    })
    QMK_PM_ON_FROM(LayoutCategoryType_CurrentLayoutCategoryType,
                   self.m_LayoutCategoryType, {
        self.rebind(self.m_ObservingCurrentLayoutCategoryType,
                    holder->getCurrentLayoutCategoryType());
        self.announce(model::pid::ToolBarAreaPresentationModel_ObservingCurrentLayoutCategoryType);
        self.onObservingCurrentLayoutCategoryTypeChanged();
    })
};
// clang-format on

QMK_PM_DEFINE_RECEIVE(ToolBarAreaPresentationModelBase)

} // namespace qmk::view_model

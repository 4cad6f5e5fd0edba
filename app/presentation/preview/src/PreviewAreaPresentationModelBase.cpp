#include "qmk/presentation/preview/PreviewAreaPresentationModelBase.h"
#include "qmk/core/document/DocumentDoor.h"
#include "qmk/core/document/MainModel.h"
#include "qmk/presentation/framework/ImageDrawPresentationModel.h"
#include "qmk/presentation/framework/LineDrawPresentationModel.h"
#include "qmk/presentation/framework/RectDoublePresentationModel.h"
#include "qmk/presentation/framework/RectDrawPresentationModel.h"
#include "qmk/presentation/framework/TextDrawPresentationModel.h"
#include "qmk/presentation/preview/MouseCursorPresentationModel.h"
#include "qmk/presentation/preview/PreviewInformationAreaPresentationModel.h"
#include "qmk/printjob/Render.h"

#include "qmk/presentation/framework/Observing.h"
#include "qmk/presentation/preview/MenuControllerPresentationModel.h"

namespace qmk::view_model {

QMK_PM_DEFINE_CALLBACKS(PreviewAreaPresentationModelBase)

namespace pid = model::pid;

namespace {

// An expired reference counts as null.
template <class T>
bool samePreviewObject(const std::weak_ptr<T>& held, const std::shared_ptr<T>& o) {
    return held.lock() == o;
}

} // namespace

PreviewAreaPresentationModelBase::PreviewAreaPresentationModelBase(VisualPresentationModel* parent)
    : ViewPresentationModel(parent) {}

void PreviewAreaPresentationModelBase::initialize() {
    setMenuController(MenuControllerPresentationModel::create(this));
    setMouseCursor(MouseCursorPresentationModel::create());
    setInformationArea(PreviewInformationAreaPresentationModel::create(this));
}

// ---- Owner ----

void PreviewAreaPresentationModelBase::setOwner(
    const std::shared_ptr<MainWindowPresentationModel>& owner) {
    if (!samePreviewObject(m_Owner, owner)) {
        setFromObserverOwner(owner, qmkOwnObserver(), true);
    }
}

void PreviewAreaPresentationModelBase::setFromObserverOwner(
    const std::shared_ptr<MainWindowPresentationModel>& owner, model::Observer* originator, bool) {
    setForSelfOwner(owner);
    notifyOwnerChanged(originator);
}

void PreviewAreaPresentationModelBase::notifyOwnerChanged(model::Observer* originator) {
    notifyPropertyChanged(pid::PreviewAreaPresentationModel_Owner, this, originator);
    onOwnerChanged();
}

// ---- Model ----

void PreviewAreaPresentationModelBase::setModel(const std::shared_ptr<model::MainModel>& model) {
    if (!samePreviewObject(m_Model, model)) {
        setFromObserverModel(model, qmkOwnObserver(), true);
    }
}

void PreviewAreaPresentationModelBase::setFromObserverModel(
    const std::shared_ptr<model::MainModel>& model, model::Observer* originator, bool) {
    setForSelfModel(model);
    notifyForViewModelModelChanged(true);
    notifyModelChanged(originator);
}

void PreviewAreaPresentationModelBase::setForSelfModel(
    const std::shared_ptr<model::MainModel>& model) {
    if (Observing::follow(m_Model, model, qmkOwnObserver())) {
        setForSelfMediator(model->getMediator());
        setForSelfLayoutCategoryType(model->getLayoutCategoryType());
        setForSelfRender(model->getRender());
        setForSelfLayout(model->getLayout());
        setForSelfPrinter(model->getPrinter());
        setForSelfGalleryWrap(model->getGalleryWrap());
    } else {
        setForSelfMediator(nullptr);
        setForSelfLayoutCategoryType(nullptr);
        setForSelfRender(nullptr);
        setForSelfLayout(nullptr);
        setForSelfPrinter(nullptr);
        setForSelfGalleryWrap(nullptr);
    }
}

void PreviewAreaPresentationModelBase::notifyModelChanged(model::Observer* originator) {
    announce(pid::PreviewAreaPresentationModel_Mediator);
    onMediatorChanged();
    onCurrentLayoutCategoryChanged();
    announce(pid::PreviewAreaPresentationModel_LayoutCategoryType);
    onLayoutCategoryTypeChanged();
    notifyRenderChanged(nullptr);
    notifyLayoutChanged(nullptr);
    notifyPrintSettingChanged(nullptr);
    onPrinterChanged();
    notifyGalleryWrapChanged(nullptr);
    notifyPropertyChanged(pid::PreviewAreaPresentationModel_Model, this, originator);
    onModelChanged();
}

void PreviewAreaPresentationModelBase::notifyForViewModelModelChanged(bool) {
    notifyForViewModelIsGWWholePreviewChanged(true);
    notifyForViewModelIsGWPrintPreviewChanged(true);
}

// ---- Mediator ----

void PreviewAreaPresentationModelBase::setMediator(
    const std::shared_ptr<model::MainMediator>& mediator) {
    if (!samePreviewObject(m_Mediator, mediator)) {
        setFromObserverMediator(mediator, qmkOwnObserver(), true);
    }
}

void PreviewAreaPresentationModelBase::setFromObserverMediator(
    const std::shared_ptr<model::MainMediator>& mediator, model::Observer* originator, bool) {
    setForSelfMediator(mediator);
    if (const auto model = getModel()) {
        model->setFromObserverMediator(mediator, qmkOwnObserver());
    }
    notifyMediatorChanged(originator);
}

void PreviewAreaPresentationModelBase::setForSelfMediator(
    const std::shared_ptr<model::MainMediator>& mediator) {
    Observing::follow(m_Mediator, mediator, qmkOwnObserver());
}

void PreviewAreaPresentationModelBase::notifyMediatorChanged(model::Observer* originator) {
    notifyPropertyChanged(pid::PreviewAreaPresentationModel_Mediator, this, originator);
    onMediatorChanged();
}

// ---- Render ----

void PreviewAreaPresentationModelBase::setRender(const std::shared_ptr<model::Render>& render) {
    if (!samePreviewObject(m_Render, render)) {
        setFromObserverRender(render, qmkOwnObserver(), true);
    }
}

void PreviewAreaPresentationModelBase::setFromObserverRender(
    const std::shared_ptr<model::Render>& render, model::Observer* originator, bool) {
    setForSelfRender(render);
    if (const auto model = getModel()) {
        model->setFromObserverRender(render, qmkOwnObserver());
    }
    notifyRenderChanged(originator);
}

void PreviewAreaPresentationModelBase::setForSelfRender(
    const std::shared_ptr<model::Render>& render) {
    if (Observing::follow(m_Render, render, qmkOwnObserver())) {
        m_ImageDraws_100mm = ImageDrawPresentationModel::convert(render->getImageDrawContents());
        m_TextDraws_100mm = TextDrawPresentationModel::convert(render->getTextDrawContents());
        m_RectDraws_100mm = RectDrawPresentationModel::convert(render->getRectDrawContents());
        m_IsSuspendCreateImage = render->getIsSuspendCreateImage();
        m_LineDraws_100mm = LineDrawPresentationModel::convert(render->getLineDrawContents());
    } else {
        m_ImageDraws_100mm.clear();
        m_TextDraws_100mm.clear();
        m_RectDraws_100mm.clear();
        m_IsSuspendCreateImage = false;
        m_LineDraws_100mm.clear();
    }
}

void PreviewAreaPresentationModelBase::notifyRenderChanged(model::Observer* originator) {
    notifyImageDraws_100mmChanged(nullptr);
    notifyTextDraws_100mmChanged(nullptr);
    notifyRectDraws_100mmChanged(nullptr);
    notifyIsSuspendCreateImageChanged(nullptr);
    notifyLineDraws_100mmChanged(nullptr);
    notifyPropertyChanged(pid::PreviewAreaPresentationModel_Render, this, originator);
    onRenderChanged();
}

QMK_PM_DEFINE_WRITE_BACK(PreviewAreaPresentationModelBase, ImageDraws_100mm, getRender(),
                         ImageDrawContents, ImageDrawPresentationModel::convert)

QMK_PM_DEFINE_WRITE_BACK(PreviewAreaPresentationModelBase, TextDraws_100mm, getRender(),
                         TextDrawContents, TextDrawPresentationModel::convert)

QMK_PM_DEFINE_WRITE_BACK(PreviewAreaPresentationModelBase, RectDraws_100mm, getRender(),
                         RectDrawContents, RectDrawPresentationModel::convert)

QMK_PM_DEFINE_WRITE_BACK(PreviewAreaPresentationModelBase, LineDraws_100mm, getRender(),
                         LineDrawContents, LineDrawPresentationModel::convert)

void PreviewAreaPresentationModelBase::setForObservableIsSuspendCreateImage(
    bool suspend, model::Observer* originator) {
    if (const auto render = getRender()) {
        render->setFromObserverIsSuspendCreateImage(suspend, originator);
    }
}

// ---- the observed presentation models ----

void PreviewAreaPresentationModelBase::setDrawArea_gunit(
    const std::shared_ptr<RectDoublePresentationModel>& area) {
    if (m_DrawArea_gunit != area) {
        setFromObserverDrawArea_gunit(area, qmkOwnObserver(), true);
    }
}

void PreviewAreaPresentationModelBase::setFromObserverDrawArea_gunit(
    const std::shared_ptr<RectDoublePresentationModel>& area, model::Observer* originator,
    bool notifyView) {
    setForSelfDrawArea_gunit(area);
    notifyForViewModelDrawArea_gunitChanged(notifyView);
    notifyDrawArea_gunitChanged(originator);
}

void PreviewAreaPresentationModelBase::setForSelfDrawArea_gunit(
    const std::shared_ptr<RectDoublePresentationModel>& area) {
    Observing::follow(m_DrawArea_gunit, area, qmkOwnObserver());
}

void PreviewAreaPresentationModelBase::notifyDrawArea_gunitChanged(model::Observer* originator) {
    notifyPropertyChanged(pid::PreviewAreaPresentationModel_DrawArea_gunit, this, originator);
    onDrawArea_gunitChanged();
}

void PreviewAreaPresentationModelBase::setDisplayArea_gunit(
    const std::shared_ptr<RectDoublePresentationModel>& area) {
    if (m_DisplayArea_gunit != area) {
        setFromObserverDisplayArea_gunit(area, qmkOwnObserver(), true);
    }
}

void PreviewAreaPresentationModelBase::setFromViewModelDisplayArea_gunit(
    const std::shared_ptr<RectDoublePresentationModel>& area) {
    setFromObserverDisplayArea_gunit(area, qmkOwnObserver(), false);
}

void PreviewAreaPresentationModelBase::setFromObserverDisplayArea_gunit(
    const std::shared_ptr<RectDoublePresentationModel>& area, model::Observer* originator,
    bool notifyView) {
    setForSelfDisplayArea_gunit(area);
    notifyForViewModelDisplayArea_gunitChanged(notifyView);
    notifyDisplayArea_gunitChanged(originator);
}

void PreviewAreaPresentationModelBase::setForSelfDisplayArea_gunit(
    const std::shared_ptr<RectDoublePresentationModel>& area) {
    Observing::follow(m_DisplayArea_gunit, area, qmkOwnObserver());
}

void PreviewAreaPresentationModelBase::notifyDisplayArea_gunitChanged(model::Observer* originator) {
    notifyPropertyChanged(pid::PreviewAreaPresentationModel_DisplayArea_gunit, this, originator);
    onDisplayArea_gunitChanged();
}

void PreviewAreaPresentationModelBase::setMenuController(
    const std::shared_ptr<MenuControllerPresentationModel>& controller) {
    if (m_MenuController != controller) {
        setFromObserverMenuController(controller, qmkOwnObserver(), true);
    }
}

void PreviewAreaPresentationModelBase::setFromObserverMenuController(
    const std::shared_ptr<MenuControllerPresentationModel>& controller, model::Observer* originator,
    bool notifyView) {
    setForSelfMenuController(controller);
    notifyForViewModelMenuControllerChanged(notifyView);
    notifyMenuControllerChanged(originator);
}

void PreviewAreaPresentationModelBase::setForSelfMenuController(
    const std::shared_ptr<MenuControllerPresentationModel>& controller) {
    Observing::follow(m_MenuController, controller, qmkOwnObserver());
    if (m_MenuController) {
        m_MenuController->setOwner(selfPointer_.lock());
    }
}

void PreviewAreaPresentationModelBase::notifyMenuControllerChanged(model::Observer* originator) {
    notifyPropertyChanged(pid::PreviewAreaPresentationModel_MenuController, this, originator);
    onMenuControllerChanged();
}

void PreviewAreaPresentationModelBase::setMouseCursor(
    const std::shared_ptr<MouseCursorPresentationModel>& cursor) {
    if (m_MouseCursor != cursor) {
        setFromObserverMouseCursor(cursor, qmkOwnObserver(), true);
    }
}

void PreviewAreaPresentationModelBase::setFromObserverMouseCursor(
    const std::shared_ptr<MouseCursorPresentationModel>& cursor, model::Observer* originator,
    bool) {
    setForSelfMouseCursor(cursor);
    notifyForViewModelMouseCursorChanged(true);
    notifyMouseCursorChanged(originator);
}

void PreviewAreaPresentationModelBase::setForSelfMouseCursor(
    const std::shared_ptr<MouseCursorPresentationModel>& cursor) {
    Observing::follow(m_MouseCursor, cursor, qmkOwnObserver());
    m_MouseCursorType = m_MouseCursor ? m_MouseCursor->getMouseCursorType() : MouseCursorTypeID{};
}

void PreviewAreaPresentationModelBase::notifyMouseCursorChanged(model::Observer* originator) {
    notifyMouseCursorTypeChanged(nullptr);
    notifyPropertyChanged(pid::PreviewAreaPresentationModel_MouseCursor, this, originator);
    onMouseCursorChanged();
}

void PreviewAreaPresentationModelBase::notifyForViewModelMouseCursorChanged(bool) {
    notifyForViewModelMouseCursorTypeChanged(true);
}

void PreviewAreaPresentationModelBase::setForObservableMouseCursorType(
    MouseCursorTypeID type, model::Observer* originator) {
    if (m_MouseCursor) {
        m_MouseCursor->setFromObserverMouseCursorType(type, originator, true);
    }
}

void PreviewAreaPresentationModelBase::setInformationArea(
    const std::shared_ptr<PreviewInformationAreaPresentationModel>& area) {
    if (m_InformationArea != area) {
        setFromObserverInformationArea(area, qmkOwnObserver(), true);
    }
}

void PreviewAreaPresentationModelBase::setFromViewModelInformationArea(
    const std::shared_ptr<PreviewInformationAreaPresentationModel>& area) {
    setFromObserverInformationArea(area, qmkOwnObserver(), false);
}

void PreviewAreaPresentationModelBase::setFromObserverInformationArea(
    const std::shared_ptr<PreviewInformationAreaPresentationModel>& area,
    model::Observer* originator, bool notifyView) {
    setForSelfInformationArea(area);
    notifyForViewModelInformationAreaChanged(notifyView);
    notifyInformationAreaChanged(originator);
}

void PreviewAreaPresentationModelBase::setForSelfInformationArea(
    const std::shared_ptr<PreviewInformationAreaPresentationModel>& area) {
    Observing::follow(m_InformationArea, area, qmkOwnObserver());
}

void PreviewAreaPresentationModelBase::notifyInformationAreaChanged(model::Observer* originator) {
    notifyPropertyChanged(pid::PreviewAreaPresentationModel_InformationArea, this, originator);
    onInformationAreaChanged();
}

// ---- what the bound objects announce ----

// clang-format off
QMK_PM_DEFINE_RECEIVERS(PreviewAreaPresentationModelBase) = {
    // The main model.
    QMK_PM_ON_HELD(MainModel_Mediator, self.getModel(), {
        self.setForSelfMediator(holder->getMediator());
        self.notifyMediatorChanged(nullptr);
    })
    QMK_PM_ON_HELD(MainModel_LayoutCategoryType, self.getModel(), {
        self.setForSelfLayoutCategoryType(holder->getLayoutCategoryType());
        self.notifyLayoutCategoryTypeChanged(nullptr);
    })
    QMK_PM_ON_HELD(MainModel_Render, self.getModel(), {
        self.setForSelfRender(holder->getRender());
        self.notifyRenderChanged(nullptr);
    })
    QMK_PM_ON_HELD(MainModel_Layout, self.getModel(), {
        self.setForSelfLayout(holder->getLayout());
        self.notifyLayoutChanged(nullptr);
    })
    QMK_PM_ON_HELD(MainModel_Printer, self.getModel(), {
        self.setForSelfPrinter(holder->getPrinter());
        self.notifyPrinterChanged(nullptr);
    })
    QMK_PM_ON_HELD(MainModel_GalleryWrap, self.getModel(), {
        self.setForSelfGalleryWrap(holder->getGalleryWrap());
        self.notifyForViewModelGalleryWrapChanged(true);
        self.notifyGalleryWrapChanged(nullptr);
    })
    // The render model.
    QMK_PM_ON_HELD(Render_ImageDrawContents, self.getRender(), {
        self.m_ImageDraws_100mm =
            ImageDrawPresentationModel::convert(holder->getImageDrawContents());
        self.notifyImageDraws_100mmChanged(nullptr);
    })
    QMK_PM_ON_HELD(Render_TextDrawContents, self.getRender(), {
        self.m_TextDraws_100mm =
            TextDrawPresentationModel::convert(holder->getTextDrawContents());
        self.notifyTextDraws_100mmChanged(nullptr);
    })
    QMK_PM_ON_HELD(Render_RectDrawContents, self.getRender(), {
        self.m_RectDraws_100mm =
            RectDrawPresentationModel::convert(holder->getRectDrawContents());
        self.notifyRectDraws_100mmChanged(nullptr);
    })
    QMK_PM_ON_HELD(Render_LineDrawContents, self.getRender(), {
        self.m_LineDraws_100mm =
            LineDrawPresentationModel::convert(holder->getLineDrawContents());
        self.notifyLineDraws_100mmChanged(nullptr);
    })
    QMK_PM_ON_HELD(Render_IsSuspendCreateImage, self.getRender(), {
        self.m_IsSuspendCreateImage = holder->getIsSuspendCreateImage();
        self.notifyIsSuspendCreateImageChanged(nullptr);
    })
    // The mouse cursor.
    QMK_PM_ON(MouseCursorPresentationModel_MouseCursorType, {
        if (self.m_MouseCursor) {
            self.m_MouseCursorType = self.m_MouseCursor->getMouseCursorType();
            self.notifyForViewModelMouseCursorTypeChanged(true);
            self.notifyMouseCursorTypeChanged(nullptr);
        }
    })
};
// clang-format on

void PreviewAreaPresentationModelBase::recievePropertyChanged(model::PropertyId id,
                                                              model::Observable* source,
                                                              model::Observer* originator) {
    if (originator == qmkOwnObserver()) {
        return;
    }
    if (QMK_PM_RECEIVE(id, source)) {
        return;
    }
    if (receiveLayoutAnnouncement(id, source)) {
        return;
    }
    if (receivePrintSettingAnnouncement(id, source)) {
        return;
    }
    receiveGalleryWrapAnnouncement(id, source);
}

} // namespace qmk::view_model

// The main window's binding to its owner and the main model: the objects of
// the model it follows (the layout document, the images, the printer, the
// favourites, ...), what it reads from them, and its answers to what they
// announce. The child areas and the commands are in
// MainWindowPresentationModelCommands.cpp.

#include "qmk/presentation/mainwindow/MainWindowPresentationModel.h"

#include "qmk/gallerywrap/GalleryWrap.h"
#include "qmk/image/ImagePropertyIds.h"
#include "qmk/imagemodel/ImageRoot.h"
#include "qmk/imagemodel/Thumbnail.h"
#include "qmk/layout/Layout.h"
#include "qmk/layout/LayoutCategoryType.h"
#include "qmk/mediator/OtherSettingData.h"
#include "qmk/presentation/framework/Observing.h"
#include "qmk/presentation/framework/TypeInfoPresentationModel.h"
#include "qmk/presentation/mainwindow/ApplicationPresentationModel.h"
#include "qmk/presentation/printerhistory/FavoriteInfoPresentationModel.h"
#include "qmk/presentation/printerhistory/PrinterInfoPresentationModel.h"
#include "qmk/printsettings/Printer.h"
#include "qmk/userdata/Favorite.h"
#include "qmk/userdata/OperationHistory.h"

namespace qmk::view_model {

// Rebinds the document and everything read from it in one go. Nothing is announced, so the caller
// has to do that.
void MainWindowPresentationModel::followLayout() {
    Observing::follow(layout_, m_Model ? m_Model->getLayout() : nullptr, this);
    readLayout();
}

// Walks from the document down to the current page. Each step tolerates a missing object above it:
// without a document the setting, the current layout and the page all become null.
void MainWindowPresentationModel::readLayout() {
    const auto layout = layout_.lock();
    Observing::follow(layoutSetting_, layout ? layout->getSetting() : nullptr, this);
    Observing::follow(currentLayoutInfo_, layout ? layout->getCurrentLayoutInfo() : nullptr, this);
    // Taken from the member that was just rebound, so the page belongs to the new layout. A layout
    // setting without a current layout still leaves the page null.
    const auto info = currentLayoutInfo_.lock();
    Observing::follow(currentLayoutPageInfo_, info ? info->getCurrentLayoutPageInfo() : nullptr,
                      this);
}

void MainWindowPresentationModel::followImageRoot() {
    Observing::follow(imageRoot_, m_Model ? m_Model->getImageRoot() : nullptr, this);
    readCanAddImageFile();
}

// The flag is false when the image root is gone, so images cannot be added without one.
void MainWindowPresentationModel::readCanAddImageFile() {
    const auto imageRoot = imageRoot_.lock();
    setForSelfCanAddImageFile(imageRoot && imageRoot->getCanAddImageFile());
}

// Only the object is kept up to date; no value is copied from the thumbnail list here.
void MainWindowPresentationModel::followThumbnail() {
    Observing::follow(thumbnail_, m_Model ? m_Model->getThumbnail() : nullptr, this);
}

void MainWindowPresentationModel::readTypes() {
    // lock() keeps the category object alive for the whole function, so the list and the current
    // type come from the same object.
    const auto category = layoutCategoryType_.lock();
    setForSelfTypes(category
                        ? TypeInfoPresentationModel::convert(category->getLayoutCategoryTypes())
                        : TypeInfoPresentationModelList{});
    setForSelfCurrentType(
        category ? TypeInfoPresentationModel::convert(category->getCurrentLayoutCategoryType())
                 : nullptr);
}

// ---- Owner ----

void MainWindowPresentationModel::setOwner(
    const std::shared_ptr<ApplicationPresentationModel>& owner) {
    // owner_ is weak, so an expired owner compares as null. Passing null after the old owner died
    // therefore changes nothing.
    if (owner != owner_.lock()) {
        setFromObserverOwner(owner, this, true);
    }
}

void MainWindowPresentationModel::setFromObserverOwner(
    const std::shared_ptr<ApplicationPresentationModel>& owner, model::Observer* originator,
    bool notifyView) {
    setForSelfOwner(owner);
    // The same originator and flag go on to the model step, so one call covers the owner and
    // everything that hangs on it.
    setFromObserverModel(owner ? owner->getMainModel() : nullptr, originator, notifyView);
    notifyPropertyChanged(model::pid::MainWindowPresentationModel_Owner, this, originator);
}

void MainWindowPresentationModel::setForSelfOwner(
    const std::shared_ptr<ApplicationPresentationModel>& owner) {
    // Unregisters from the old owner before the pointer is replaced; otherwise it would go on
    // notifying this window.
    if (const auto old = owner_.lock()) {
        old->removeObserver(this);
    }
    owner_ = owner;
    if (owner) {
        owner->addObserver(this);
    }
}

// ---- Model ----

void MainWindowPresentationModel::setFromObserverModel(std::shared_ptr<model::MainModel> model,
                                                       model::Observer* originator,
                                                       bool notifyView) {
    namespace id = model::pid;
    // Stores and reads everything first. The rest of the function only tells others, so none of
    // them can see a mix of old and new model.
    setForSelfModel(std::move(model));
    if (notifyView) {
        notifyForViewModelPrintModeChanged(true);
        notifyForViewModelTypesChanged(true);
        notifyForViewModelCurrentTypeChanged(true);
        notifyForViewModelCanUndoActionChanged(true);
        notifyForViewModelCanRedoActionChanged(true);
    }
    // Each object's derived values first, then the object itself.
    announce(id::MainWindowPresentationModel_Mediator);
    announce(id::MainWindowPresentationModel_PrintMode);
    onPrintModeChanged();
    // The printer's callback is held back until the print mode has been announced and its hook has
    // run.
    if (notifyView) {
        notifyForViewModelCurrentPrinterChanged(true);
    }
    notifyRegisteredPrintersChanged(nullptr);
    notifyCurrentPrinterChanged(nullptr);
    announce(id::MainWindowPresentationModel_Printer);
    announce(id::MainWindowPresentationModel_LayoutSetting);
    announce(id::MainWindowPresentationModel_CurrentLayoutPageInfo);
    announce(id::MainWindowPresentationModel_CurrentLayoutInfo);
    // Runs between the announcement of the current layout and that of the document, the same order
    // the MainModel_Layout receiver uses.
    onCurrentLayoutInfoChanged();
    announce(id::MainWindowPresentationModel_Layout);
    notifyCanAddImageFileChanged(nullptr);
    announce(id::MainWindowPresentationModel_ImageRoot);
    announce(id::MainWindowPresentationModel_OtherSettingData);
    announce(id::MainWindowPresentationModel_Thumbnail);
    notifyTypesChanged(nullptr);
    notifyCurrentTypeChanged(nullptr);
    announce(id::MainWindowPresentationModel_LayoutCategoryType);
    // notifyView only limits what the user interface hears. Observers get the favourites'
    // announcements in both cases.
    announceFavorite(notifyView);
    announce(id::MainWindowPresentationModel_Favorite);
    announce(id::MainWindowPresentationModel_Environment);
    // The environment has no derived values to announce, so the object is announced and then its
    // hook runs.
    onEnvironmentChanged();
    onFrameSetChanged();
    announce(id::MainWindowPresentationModel_CurrentGWPreviewType);
    notifyCanUndoActionChanged(nullptr);
    notifyCanRedoActionChanged(nullptr);
    announce(id::MainWindowPresentationModel_OperationHistory);
    // The only step here that uses the originator; the single values before it go out without one.
    notifyModelChanged(originator);
}

void MainWindowPresentationModel::setForSelfModel(std::shared_ptr<model::MainModel> model) {
    // m_Model is replaced by the base class below, so the old model has to be let go while the
    // member still points to it.
    if (m_Model) {
        m_Model->removeObserver(this);
    }
    // The parameter is moved from here and must not be used afterwards. The code below works with
    // m_Model.
    MainWindowPresentationModelBase::setForSelfModel(std::move(model));
    if (m_Model) {
        m_Model->addObserver(this);
    }
    // Must come after the new model is in place, and runs for null too, which resets each value to
    // its empty default.
    readModelChain();
}

// The follow calls set the pointers and the read functions copy from them, so each pair must keep
// its order. The function sends no notifications itself; setFromObserverModel() does that after it
// has returned.
void MainWindowPresentationModel::readModelChain() {
    const auto& m = m_Model;
    mediator_ = m ? m->getMediator() : nullptr;
    // The fallback 0 is stored as it is, without conversion.
    setForSelfPrintMode(m ? convertPrintMode(m->getPrintMode()) : 0);
    Observing::follow(printer_, m ? m->getPrinter() : nullptr, this);
    readPrinter();
    followLayout();
    followImageRoot();
    Observing::follow(otherSettingData_, m ? m->getOtherSettingData() : nullptr, this);
    followThumbnail();
    // Follows the object and reads its types in one call, unlike the printer and the favourites,
    // where the two steps stand apart.
    followLayoutCategoryType();
    Observing::follow(favorite_, m ? m->getFavorite() : nullptr, this);
    readFavorite();
    Observing::follow(environment_, m ? m->getEnvironment() : nullptr, this);
    Observing::follow(galleryWrap_, m ? m->getGalleryWrap() : nullptr, this);
    readGalleryWrap();
    Observing::follow(operationHistory_, m ? m->getOperationHistory() : nullptr, this);
    // Relies on the history followed on the line above.
    readOperationHistory();
}

void MainWindowPresentationModel::followLayoutCategoryType() {
    Observing::follow(layoutCategoryType_, m_Model ? m_Model->getLayoutCategoryType() : nullptr,
                      this);
    // Following and reading are joined, so the three receivers for layout categories cannot forget
    // the second step.
    readTypes();
}

// Sets both flags from the history held now and announces neither. A missing history gives false
// for both.
void MainWindowPresentationModel::readOperationHistory() {
    const auto history = operationHistory_.lock();
    setForSelfCanUndoAction(history && history->getCanUndo());
    setForSelfCanRedoAction(history && history->getCanRedo());
}

void MainWindowPresentationModel::readPrinter() {
    const auto printer = printer_.lock();
    PrinterInfoPresentationModelList entries;
    if (printer) {
        // Keeps the order of the records. Two registered printers give two entries; without a
        // printer the loop is skipped and an empty list replaces the old one.
        for (const auto& record : printer->getRegisteredPrinters()) {
            entries.push_back(PrinterInfoPresentationModel::convert(record));
        }
    }
    setForSelfRegisteredPrinters(std::move(entries));
    const auto current = printer ? printer->getCurrentPrinter() : nullptr;
    // A printer object without a current printer gives null here while the list above may still
    // have entries.
    setForSelfCurrentPrinter(current ? PrinterInfoPresentationModel::convert(current) : nullptr);
}

void MainWindowPresentationModel::readFavorite() {
    const auto favorite = favorite_.lock();
    setForSelfFavorites(favorite ? FavoriteInfoPresentationModel::convert(favorite->getFavorites())
                                 : FavoriteInfoPresentationModelList{});
    // The current favourite can be null although the object and its list exist, so it is tested on
    // its own.
    const auto current = favorite ? favorite->getCurrentFavorite() : nullptr;
    setForSelfCurrentFavorite(current ? FavoriteInfoPresentationModel::convert(current) : nullptr);
    // 0 is also the fallback without a favourite object, so the index has to be read together with
    // the current favourite.
    setForSelfCurrentFavoriteIndex(favorite ? favorite->getCurrentFavoriteIndex() : 0);
}

void MainWindowPresentationModel::announceFavorite(bool notifyView) {
    // The user interface hears of the current favourite and its index before the observers do. The
    // values must have been read by then.
    notifyForViewModelCurrentFavoriteChanged(notifyView);
    notifyForViewModelCurrentFavoriteIndexChanged(notifyView);
    notifyFavoritesChanged(nullptr);
    notifyCurrentFavoriteChanged(nullptr);
    notifyCurrentFavoriteIndexChanged(nullptr);
}

void MainWindowPresentationModel::readGalleryWrap() {
    const auto galleryWrap = galleryWrap_.lock();
    // Both values are copied together, so the caller need not know which one changed. Without an
    // object they become null and 0.
    frameSet_ = galleryWrap ? galleryWrap->getFrameSet() : nullptr;
    currentGWPreviewType_ = galleryWrap ? galleryWrap->getCurrentPreviewType() : 0;
}

// What the owner and the objects of the model chain announce: values read
// again, told to the user interface and announced with no originator, each
// only while its object is held.
// clang-format off
constinit const detail::PmReceiver<MainWindowPresentationModel>
    MainWindowPresentationModel::chainReceivers_[] = {
    QMK_PM_ON_HELD(ApplicationPresentationModel_MainModel, self.owner_.lock(), {
        self.setFromObserverModel(holder->getMainModel(), nullptr, true);
    })
    QMK_PM_ON(MainModel_Environment, {
        if (self.m_Model) {
            // The environment is replaced as a whole, so it is followed anew and then announced.
            // No value is copied from it.
            Observing::follow(self.environment_, self.m_Model->getEnvironment(), &self);
            self.announce(model::pid::MainWindowPresentationModel_Environment);
            self.onEnvironmentChanged();
        }
    })
    QMK_PM_ON(MainModel_GalleryWrap, {
        if (self.m_Model) {
            Observing::follow(self.galleryWrap_, self.m_Model->getGalleryWrap(), &self);
            self.readGalleryWrap();
            // Observers hear of the new preview type only after the hook for the frame set has
            // run, as in setFromObserverModel().
            self.onFrameSetChanged();
            self.announce(model::pid::MainWindowPresentationModel_CurrentGWPreviewType);
        }
    })
    QMK_PM_ON(GalleryWrap_FrameSet, {
        if (self.galleryWrap_.lock()) {
            // The gallery object has not changed, only its frame set, so it is read again without
            // following it anew. The preview type is read too but not announced.
            self.readGalleryWrap();
            self.onFrameSetChanged();
        }
    })
    QMK_PM_ON(GalleryWrap_CurrentPreviewType, {
        if (self.galleryWrap_.lock()) {
            self.readGalleryWrap();
            self.announce(model::pid::MainWindowPresentationModel_CurrentGWPreviewType);
        }
    })
    QMK_PM_ON(MainModel_Layout, {
        if (self.m_Model) {
            // A new document brings its own setting, current layout and page, so all of them are
            // rebound before the first announcement below.
            self.followLayout();
            self.announce(model::pid::MainWindowPresentationModel_LayoutSetting);
            self.announce(model::pid::MainWindowPresentationModel_CurrentLayoutPageInfo);
            self.announce(model::pid::MainWindowPresentationModel_CurrentLayoutInfo);
            self.onCurrentLayoutInfoChanged();
            self.announce(model::pid::MainWindowPresentationModel_Layout);
        }
    })
    QMK_PM_ON(Layout_CurrentLayoutInfo, {
        if (self.layout_.lock()) {
            // A new current layout has its own current page, which is why the page is announced
            // too, and before the layout. The setting is rebound by the same call but not
            // announced, since the document is still the same.
            self.readLayout();
            self.announce(model::pid::MainWindowPresentationModel_CurrentLayoutPageInfo);
            self.announce(model::pid::MainWindowPresentationModel_CurrentLayoutInfo);
            self.onCurrentLayoutInfoChanged();
        }
    })
    QMK_PM_ON(LayoutInfo_CurrentLayoutPageInfo, {
        if (self.layout_.lock()) {
            // Goes through the whole document again, although only the page changed. The
            // announcement is limited to the page, and the hook for the current layout does not
            // run.
            self.readLayout();
            self.announce(model::pid::MainWindowPresentationModel_CurrentLayoutPageInfo);
        }
    })
    QMK_PM_ON(Layout_Setting, {
        if (self.layout_.lock()) {
            // Uses the same full read to pick up the new setting; layout and page are not
            // announced.
            self.readLayout();
            self.announce(model::pid::MainWindowPresentationModel_LayoutSetting);
        }
    })
    QMK_PM_ON(MainModel_ImageRoot, {
        if (self.m_Model) {
            // Also reads the flag from the new image root, so the flag can be announced before the
            // root itself.
            self.followImageRoot();
            self.notifyCanAddImageFileChanged(nullptr);
            self.announce(model::pid::MainWindowPresentationModel_ImageRoot);
        }
    })
    QMK_PM_ON(ImageRoot_CanAddImageFile, {
        if (self.m_Model) {
            // The image root is the one already followed, so the flag alone is read and announced.
            self.readCanAddImageFile();
            self.notifyCanAddImageFileChanged(nullptr);
        }
    })
    QMK_PM_ON(MainModel_Thumbnail, {
        if (self.m_Model) {
            self.followThumbnail();
            self.announce(model::pid::MainWindowPresentationModel_Thumbnail);
        }
    })
    QMK_PM_ON(MainModel_OperationHistory, {
        if (self.m_Model) {
            // The new history must be followed before the flags are read, or they would still come
            // from the old one.
            Observing::follow(self.operationHistory_, self.m_Model->getOperationHistory(), &self);
            self.readOperationHistory();
            // Both flags count as changed with a new history. For each, the user interface is told
            // before the observers, and the history itself is announced last.
            self.notifyForViewModelCanUndoActionChanged(true);
            self.notifyCanUndoActionChanged(nullptr);
            self.notifyForViewModelCanRedoActionChanged(true);
            self.notifyCanRedoActionChanged(nullptr);
            self.announce(model::pid::MainWindowPresentationModel_OperationHistory);
        }
    })
    QMK_PM_ON(OperationHistory_CanUndo, {
        if (self.m_Model) {
            // Reads redo as well, but leaves its announcement to the OperationHistory_CanRedo
            // receiver.
            self.readOperationHistory();
            self.notifyForViewModelCanUndoActionChanged(true);
            self.notifyCanUndoActionChanged(nullptr);
        }
    })
    QMK_PM_ON(OperationHistory_CanRedo, {
        if (self.m_Model) {
            self.readOperationHistory();
            self.notifyForViewModelCanRedoActionChanged(true);
            self.notifyCanRedoActionChanged(nullptr);
        }
    })
    QMK_PM_ON(MainModel_OtherSettingData, {
        if (self.m_Model) {
            // No value is copied from this object, so following it and announcing it is all that
            // is needed.
            Observing::follow(self.otherSettingData_, self.m_Model->getOtherSettingData(), &self);
            self.announce(model::pid::MainWindowPresentationModel_OtherSettingData);
        }
    })
    QMK_PM_ON(MainModel_Favorite, {
        if (self.m_Model) {
            Observing::follow(self.favorite_, self.m_Model->getFavorite(), &self);
            self.readFavorite();
            // Announces the list, the current favourite and the index, all of which may differ in
            // the new object. The true includes the user interface.
            self.announceFavorite(true);
            self.announce(model::pid::MainWindowPresentationModel_Favorite);
        }
    })
    QMK_PM_ON(Favorite_Favorites, {
        if (self.favorite_.lock()) {
            // Reads the current favourite and the index again along with the list, but announces
            // the list alone.
            self.readFavorite();
            self.notifyForViewModelFavoritesChanged(true);
            self.notifyFavoritesChanged(nullptr);
        }
    })
    QMK_PM_ON(Favorite_CurrentFavorite, {
        if (self.favorite_.lock()) {
            self.readFavorite();
            self.notifyForViewModelCurrentFavoriteChanged(true);
            self.notifyCurrentFavoriteChanged(nullptr);
        }
    })
    QMK_PM_ON(Favorite_CurrentFavoriteIndex, {
        if (self.favorite_.lock()) {
            // The same read as for the current favourite, with only the index announced. If both
            // change, two receivers run.
            self.readFavorite();
            self.notifyForViewModelCurrentFavoriteIndexChanged(true);
            self.notifyCurrentFavoriteIndexChanged(nullptr);
        }
    })
    QMK_PM_ON(MainModel_Mediator, {
        if (self.m_Model) {
            // Stored without being followed, so this receiver is what keeps the pointer up to date
            // after the model was set.
            self.mediator_ = self.m_Model->getMediator();
            self.announce(model::pid::MainWindowPresentationModel_Mediator);
        }
    })
    QMK_PM_ON(MainModel_LayoutCategoryType, {
        if (self.m_Model) {
            // With a new category object both the list and the current type are replaced, so both
            // are announced, first to the user interface, then to observers, and the object last.
            self.followLayoutCategoryType();
            self.notifyForViewModelTypesChanged(true);
            self.notifyForViewModelCurrentTypeChanged(true);
            self.notifyTypesChanged(nullptr);
            self.notifyCurrentTypeChanged(nullptr);
            self.announce(model::pid::MainWindowPresentationModel_LayoutCategoryType);
        }
    })
    QMK_PM_ON(LayoutCategoryType_CurrentLayoutCategoryType, {
        if (self.m_Model) {
            // Follows the object again even though only the current type changed, because
            // following and reading are one function. The list is read too but not announced.
            self.followLayoutCategoryType();
            self.notifyForViewModelCurrentTypeChanged(true);
            self.notifyCurrentTypeChanged(nullptr);
        }
    })
    QMK_PM_ON(LayoutCategoryType_LayoutCategoryTypes, {
        if (self.m_Model) {
            self.followLayoutCategoryType();
            self.notifyForViewModelTypesChanged(true);
            self.notifyTypesChanged(nullptr);
        }
    })
    QMK_PM_ON(MainModel_PrintMode, {
        if (self.m_Model) {
            // The model's value has to pass through convertPrintMode() here as in
            // readModelChain(), so that both ways of setting the mode store the same form.
            self.setForSelfPrintMode(self.convertPrintMode(self.m_Model->getPrintMode()));
            self.notifyForViewModelPrintModeChanged(true);
            self.announce(model::pid::MainWindowPresentationModel_PrintMode);
            self.onPrintModeChanged();
        }
    })
    QMK_PM_ON(MainModel_Printer, {
        if (self.m_Model) {
            // A new printer object can differ in both list and current printer. Both are announced
            // without comparing them to the old values.
            Observing::follow(self.printer_, self.m_Model->getPrinter(), &self);
            self.readPrinter();
            self.notifyForViewModelCurrentPrinterChanged(true);
            self.notifyRegisteredPrintersChanged(nullptr);
            self.notifyCurrentPrinterChanged(nullptr);
            self.announce(model::pid::MainWindowPresentationModel_Printer);
        }
    })
    QMK_PM_ON(Printer_RegisteredPrinters, {
        if (self.printer_.lock()) {
            // Must be taken before readPrinter(), which overwrites the current printer along with
            // the list.
            const auto current = self.getCurrentPrinter();
            self.readPrinter();
            self.notifyRegisteredPrintersChanged(nullptr);
            // A change of the list may also exchange the current printer. It is announced only
            // when it compares different; otherwise observers hear of the list alone.
            if (current != self.getCurrentPrinter()) {
                self.notifyForViewModelCurrentPrinterChanged(true);
                self.notifyCurrentPrinterChanged(nullptr);
            }
        }
    })
    QMK_PM_ON(Printer_CurrentPrinter, {
        if (self.printer_.lock()) {
            // No comparison here: the printer has said that its current printer changed, so that
            // is announced directly.
            self.readPrinter();
            self.notifyForViewModelCurrentPrinterChanged(true);
            self.notifyCurrentPrinterChanged(nullptr);
        }
    })
};
// clang-format on

void MainWindowPresentationModel::receiveChain(model::PropertyId id, model::Observable* source) {
    // Hands the change to the table above, with this window as self. No originator reaches this
    // function, so changes the window made itself cannot be told apart here.
    detail::receiveBy(chainReceivers_, *this, id, source);
}

} // namespace qmk::view_model

// The main window's binding to its owner and the main model: the objects of
// the model it follows, what it reads from them and its answers to their
// changes. The layout document's part is in
// MainWindowPresentationModelBaseLayout.cpp, the images' in
// MainWindowPresentationModelBaseImages.cpp; the child areas and the
// commands are in MainWindowPresentationModelBase.cpp.

#include "qmk/presentation/mainwindow/MainWindowPresentationModelBase.h"

#include "qmk/gallerywrap/GalleryWrap.h"
#include "qmk/layout/LayoutCategoryType.h"
#include "qmk/mediator/OtherSettingData.h"
#include "qmk/presentation/framework/Observing.h"
#include "qmk/presentation/framework/TypeInfoPresentationModel.h"
#include "qmk/presentation/mainwindow/ApplicationPresentationModel.h"
#include "qmk/presentation/preview/PreviewPropertyIds.h"
#include "qmk/presentation/printerhistory/FavoriteInfoPresentationModel.h"
#include "qmk/presentation/printerhistory/PrinterInfoPresentationModel.h"
#include "qmk/printsettings/Printer.h"
#include "qmk/userdata/Favorite.h"
#include "qmk/userdata/OperationHistory.h"

namespace qmk::view_model {

// Reads from the object already held in layoutCategoryType_, so that object must be followed
// before this is called. Nothing is announced here.
void MainWindowPresentationModelBase::readTypes() {
    const auto category = layoutCategoryType_.lock();
    setForSelfTypes(category
                        ? TypeInfoPresentationModel::convert(category->getLayoutCategoryTypes())
                        : TypeInfoPresentationModelList{});
    // The current type is converted by its own call, not looked up in the list above. Without a
    // category object the list is empty and the current type null.
    setForSelfCurrentType(
        category ? TypeInfoPresentationModel::convert(category->getCurrentLayoutCategoryType())
                 : nullptr);
}

// ---- Owner ----

void MainWindowPresentationModelBase::setOwner(
    const std::shared_ptr<ApplicationPresentationModel>& owner) {
    // Setting the same owner again does nothing. Two empty owners count as equal too, so clearing
    // twice sends no second round of notifications.
    if (owner != owner_.lock()) {
        // The window names itself as originator, which lets recievePropertyChanged() ignore the
        // echo of its own change.
        setFromObserverOwner(owner, this, true);
    }
}

void MainWindowPresentationModelBase::setFromObserverOwner(
    const std::shared_ptr<ApplicationPresentationModel>& owner, model::Observer* originator,
    bool notifyView) {
    // The order matters: the owner is stored first, then its model is taken over, and the owner
    // change is announced last. Whoever hears of the new owner therefore finds the model that
    // belongs to it. A null owner also clears the model.
    setForSelfOwner(owner);
    setFromObserverModel(owner ? owner->getMainModel() : nullptr, originator, notifyView);
    notifyPropertyChanged(model::pid::MainWindowPresentationModel_Owner, this, originator);
}

void MainWindowPresentationModelBase::setForSelfOwner(
    const std::shared_ptr<ApplicationPresentationModel>& owner) {
    // The owner is held weakly. If it is already gone, lock() gives null and there is nothing to
    // unregister from.
    if (const auto old = owner_.lock()) {
        old->removeObserver(this);
    }
    // The old owner must be released before this line, because afterwards it can no longer be
    // reached from here.
    owner_ = owner;
    if (owner) {
        owner->addObserver(this);
    }
}

// ---- Model ----

void MainWindowPresentationModelBase::setModel(std::shared_ptr<model::MainModel> model) {
    // Compares pointers, so handing in the model already held does not repeat the long chain of
    // announcements.
    if (model != model_) {
        setFromObserverModel(std::move(model), this, true);
    }
}

void MainWindowPresentationModelBase::setFromObserverModel(std::shared_ptr<model::MainModel> model,
                                                           model::Observer* originator,
                                                           bool notifyView) {
    namespace id = model::pid;
    // The whole chain below the model is read before anything is announced. An observer that
    // answers the first announcement by asking for, say, the current printer already gets the new
    // model's value.
    setForSelfModel(std::move(model));
    // The user interface is only told when the caller asks for it. The announcements to observers
    // further down go out in either case.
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
    // The hook runs after the mode is stored and announced, so it can rely on the new value.
    onPrintModeChanged();
    if (notifyView) {
        notifyForViewModelCurrentPrinterChanged(true);
    }
    // Values derived from the model are announced with a null originator. Only the model property
    // itself, at the end, carries the originator that was passed in.
    notifyRegisteredPrintersChanged(nullptr);
    notifyCurrentPrinterChanged(nullptr);
    announce(id::MainWindowPresentationModel_Printer);
    announce(id::MainWindowPresentationModel_LayoutSetting);
    announce(id::MainWindowPresentationModel_CurrentLayoutPageInfo);
    announce(id::MainWindowPresentationModel_CurrentLayoutInfo);
    // Follows the announcements of both the current page and the current layout, so the hook runs
    // when observers of these two have been told.
    onCurrentLayoutInfoChanged();
    announce(id::MainWindowPresentationModel_Layout);
    notifyCanAddImageFileChanged(nullptr);
    announce(id::MainWindowPresentationModel_ImageRoot);
    announce(id::MainWindowPresentationModel_OtherSettingData);
    announce(id::MainWindowPresentationModel_Thumbnail);
    notifyTypesChanged(nullptr);
    notifyCurrentTypeChanged(nullptr);
    announce(id::MainWindowPresentationModel_LayoutCategoryType);
    // The flag is passed on because part of the favourites' announcement goes to the user
    // interface.
    announceFavorite(notifyView);
    announce(id::MainWindowPresentationModel_Favorite);
    announce(id::MainWindowPresentationModel_Environment);
    onEnvironmentChanged();
    // The frame set is not announced under an id of its own here; this hook passes the change on,
    // while the preview type is announced on the next line.
    onFrameSetChanged();
    announce(id::MainWindowPresentationModel_CurrentGWPreviewType);
    notifyCanUndoActionChanged(nullptr);
    notifyCanRedoActionChanged(nullptr);
    announce(id::MainWindowPresentationModel_OperationHistory);
    // Comes last, so an observer of the model property acts after the parts have been announced.
    notifyModelChanged(originator);
}

void MainWindowPresentationModelBase::setForSelfModel(std::shared_ptr<model::MainModel> model) {
    // Unregister while model_ still points to the old model; after the assignment below it would
    // keep reporting to this window.
    if (model_) {
        model_->removeObserver(this);
    }
    model_ = std::move(model);
    // The test has to use the member, since the parameter is empty after the move.
    if (model_) {
        model_->addObserver(this);
    }
    // Runs for a null model as well. That is how the values taken from the previous model are
    // replaced by their empty defaults.
    readModelChain();
}

// Takes over each object of the model and then copies its values. Each read function must come
// after its follow call, because it reads from the stored pointer and would otherwise show the
// previous model's data.
void MainWindowPresentationModelBase::readModelChain() {
    const auto& m = model_;
    // The mediator is only stored, not followed, so a new one is noticed through the model's own
    // MainModel_Mediator change.
    mediator_ = m ? m->getMediator() : nullptr;
    // Without a model the mode is 0, and convertPrintMode() is not called.
    printMode_ = m ? convertPrintMode(m->getPrintMode()) : 0;
    Observing::follow(printer_, m ? m->getPrinter() : nullptr, this);
    readPrinter();
    followLayout();
    followImageRoot();
    Observing::follow(otherSettingData_, m ? m->getOtherSettingData() : nullptr, this);
    followThumbnail();
    Observing::follow(layoutCategoryType_, m ? m->getLayoutCategoryType() : nullptr, this);
    readTypes();
    Observing::follow(favorite_, m ? m->getFavorite() : nullptr, this);
    readFavorite();
    Observing::follow(environment_, m ? m->getEnvironment() : nullptr, this);
    Observing::follow(galleryWrap_, m ? m->getGalleryWrap() : nullptr, this);
    readGalleryWrap();
    Observing::follow(operationHistory_, m ? m->getOperationHistory() : nullptr, this);
    const auto history = operationHistory_.lock();
    // Without a history neither undo nor redo is offered.
    setForSelfCanUndoAction(history && history->getCanUndo());
    setForSelfCanRedoAction(history && history->getCanRedo());
}

// Builds the list anew from the printer's records, one entry for each and in the same order. Three
// registered printers give three entries; no printer object gives an empty list and a null current
// printer.
void MainWindowPresentationModelBase::readPrinter() {
    const auto printer = printer_.lock();
    PrinterInfoPresentationModelList entries;
    if (printer) {
        for (const auto& record : printer->getRegisteredPrinters()) {
            entries.push_back(PrinterInfoPresentationModel::convert(record));
        }
    }
    setForSelfRegisteredPrinters(std::move(entries));
    // There may be a printer object with no current printer, so this pointer is tested separately
    // before it is converted.
    const auto current = printer ? printer->getCurrentPrinter() : nullptr;
    setForSelfCurrentPrinter(current ? PrinterInfoPresentationModel::convert(current) : nullptr);
}

void MainWindowPresentationModelBase::readFavorite() {
    const auto favorite = favorite_.lock();
    setForSelfFavorites(favorite ? FavoriteInfoPresentationModel::convert(favorite->getFavorites())
                                 : FavoriteInfoPresentationModelList{});
    const auto current = favorite ? favorite->getCurrentFavorite() : nullptr;
    setForSelfCurrentFavorite(current ? FavoriteInfoPresentationModel::convert(current) : nullptr);
    // The index is 0 when no favourite object is held, so 0 alone does not tell that a first entry
    // exists. The current favourite, null in that case, does.
    setForSelfCurrentFavoriteIndex(favorite ? favorite->getCurrentFavoriteIndex() : 0);
}

// Sends only; the values must have been read by readFavorite() before. The flag governs the two
// calls to the user interface, while the three announcements to observers always go out.
void MainWindowPresentationModelBase::announceFavorite(bool notifyView) {
    notifyForViewModelCurrentFavoriteChanged(notifyView);
    notifyForViewModelCurrentFavoriteIndexChanged(notifyView);
    notifyFavoritesChanged(nullptr);
    notifyCurrentFavoriteChanged(nullptr);
    notifyCurrentFavoriteIndexChanged(nullptr);
}

// Reads both values even when only one has changed. The caller decides which of them to announce.
void MainWindowPresentationModelBase::readGalleryWrap() {
    const auto galleryWrap = galleryWrap_.lock();
    frameSet_ = galleryWrap ? galleryWrap->getFrameSet() : nullptr;
    currentGWPreviewType_ = galleryWrap ? galleryWrap->getCurrentPreviewType() : 0;
}

void MainWindowPresentationModelBase::notifyModelChanged(model::Observer* originator) {
    // Observers are told first, then the window's own hook runs.
    notifyPropertyChanged(model::pid::MainWindowPresentationModel_Model, this, originator);
    onModelChanged();
}

void MainWindowPresentationModelBase::recievePropertyChanged(model::PropertyId id,
                                                             model::Observable*,
                                                             model::Observer* originator) {
    // A change that this window caused has been stored and announced by its setter already.
    // Handling it again would repeat that work.
    if (originator == this) {
        return;
    }
    if (id == model::pid::ApplicationPresentationModel_MainModel) {
        // The owner is weak and may be gone by the time its message is handled.
        if (const auto owner = owner_.lock()) {
            // The new model comes from the owner and not from this window, hence the null
            // originator.
            setFromObserverModel(owner->getMainModel(), nullptr, true);
        }
    } else if (id == model::pid::MainModel_Environment) {
        // Without a model there is nothing to read, so a late message is dropped. The other
        // branches for MainModel changes test the same.
        if (model_) {
            Observing::follow(environment_, model_->getEnvironment(), this);
            announce(model::pid::MainWindowPresentationModel_Environment);
            onEnvironmentChanged();
        }
    } else if (id == model::pid::MainModel_GalleryWrap) {
        if (model_) {
            // The model has put another object in place, so the window must follow that one before
            // it reads the values.
            Observing::follow(galleryWrap_, model_->getGalleryWrap(), this);
            readGalleryWrap();
            onFrameSetChanged();
            announce(model::pid::MainWindowPresentationModel_CurrentGWPreviewType);
        }
    } else if (id == model::pid::GalleryWrap_FrameSet) {
        // Here the object is the same and only a value inside it changed. It need not be followed
        // again, only read.
        if (galleryWrap_.lock()) {
            readGalleryWrap();
            onFrameSetChanged();
        }
    } else if (id == model::pid::GalleryWrap_CurrentPreviewType) {
        if (galleryWrap_.lock()) {
            readGalleryWrap();
            announce(model::pid::MainWindowPresentationModel_CurrentGWPreviewType);
        }
    } else if (receiveLayoutChange(id) || receiveImageChange(id)) {
        // A true result from either helper ends the handling. receiveImageChange() is asked only
        // if receiveLayoutChange() returned false.
        return;
    } else if (id == model::pid::MainModel_OperationHistory ||
               id == model::pid::OperationHistory_CanUndo ||
               id == model::pid::OperationHistory_CanRedo) {
        if (model_) {
            // Only a replaced history has to be followed anew. For the two flag changes the stored
            // pointer is still the right one.
            if (id == model::pid::MainModel_OperationHistory) {
                Observing::follow(operationHistory_, model_->getOperationHistory(), this);
            }
            const auto history = operationHistory_.lock();
            setForSelfCanUndoAction(history && history->getCanUndo());
            setForSelfCanRedoAction(history && history->getCanRedo());
            // Testing for the other flag lets a replaced history pass both tests.
            // OperationHistory_CanUndo passes this one and fails the next, so only undo is
            // announced; MainModel_OperationHistory announces both.
            if (id != model::pid::OperationHistory_CanRedo) {
                notifyForViewModelCanUndoActionChanged(true);
                notifyCanUndoActionChanged(nullptr);
            }
            if (id != model::pid::OperationHistory_CanUndo) {
                notifyForViewModelCanRedoActionChanged(true);
                notifyCanRedoActionChanged(nullptr);
            }
            if (id == model::pid::MainModel_OperationHistory) {
                announce(model::pid::MainWindowPresentationModel_OperationHistory);
            }
        }
    } else if (id == model::pid::MainModel_OtherSettingData) {
        if (model_) {
            Observing::follow(otherSettingData_, model_->getOtherSettingData(), this);
            announce(model::pid::MainWindowPresentationModel_OtherSettingData);
        }
    } else if (id == model::pid::MainModel_Favorite) {
        if (model_) {
            Observing::follow(favorite_, model_->getFavorite(), this);
            readFavorite();
            // This branch always tells the user interface, unlike setFromObserverModel(), which
            // leaves that to its caller.
            announceFavorite(true);
            announce(model::pid::MainWindowPresentationModel_Favorite);
        }
    } else if (id == model::pid::Favorite_Favorites) {
        if (favorite_.lock()) {
            readFavorite();
            notifyForViewModelFavoritesChanged(true);
            notifyFavoritesChanged(nullptr);
        }
    } else if (id == model::pid::Favorite_CurrentFavorite ||
               id == model::pid::Favorite_CurrentFavoriteIndex) {
        if (favorite_.lock()) {
            // Current favourite and index are read together, but only the one named by the id is
            // announced. A change of both arrives as two messages.
            readFavorite();
            if (id == model::pid::Favorite_CurrentFavorite) {
                notifyForViewModelCurrentFavoriteChanged(true);
                notifyCurrentFavoriteChanged(nullptr);
            } else {
                notifyForViewModelCurrentFavoriteIndexChanged(true);
                notifyCurrentFavoriteIndexChanged(nullptr);
            }
        }
    } else if (id == model::pid::MainModel_Mediator) {
        if (model_) {
            // As in readModelChain(), the mediator is replaced without being followed.
            mediator_ = model_->getMediator();
            announce(model::pid::MainWindowPresentationModel_Mediator);
        }
    } else if (id == model::pid::MainModel_LayoutCategoryType ||
               id == model::pid::LayoutCategoryType_CurrentLayoutCategoryType ||
               id == model::pid::LayoutCategoryType_LayoutCategoryTypes) {
        if (model_) {
            // Done for all three ids, also when only a value inside the same object changed, so
            // that readTypes() works on the model's present object.
            Observing::follow(layoutCategoryType_, model_->getLayoutCategoryType(), this);
            readTypes();
            // True when the object itself was replaced, which makes both values count as changed.
            // For a change of the current type alone, whole is false and the tests below let only
            // the current type through.
            const bool whole = id == model::pid::MainModel_LayoutCategoryType;
            if (whole || id == model::pid::LayoutCategoryType_LayoutCategoryTypes) {
                notifyForViewModelTypesChanged(true);
            }
            if (whole || id == model::pid::LayoutCategoryType_CurrentLayoutCategoryType) {
                notifyForViewModelCurrentTypeChanged(true);
            }
            // The user interface has been told of both values by now; the observers follow in the
            // same order, and the object comes last.
            if (whole || id == model::pid::LayoutCategoryType_LayoutCategoryTypes) {
                notifyTypesChanged(nullptr);
            }
            if (whole || id == model::pid::LayoutCategoryType_CurrentLayoutCategoryType) {
                notifyCurrentTypeChanged(nullptr);
            }
            if (whole) {
                announce(model::pid::MainWindowPresentationModel_LayoutCategoryType);
            }
        }
    } else if (id == model::pid::MainModel_PrintMode) {
        if (model_) {
            // The model's mode is stored in converted form, so the raw value must not be assigned
            // to printMode_.
            printMode_ = convertPrintMode(model_->getPrintMode());
            notifyForViewModelPrintModeChanged(true);
            announce(model::pid::MainWindowPresentationModel_PrintMode);
            onPrintModeChanged();
        }
    } else if (id == model::pid::MouseCursorPresentationModel_MouseCursorType) {
        if (m_MouseCursor) {
            // Read first, then notify: the callback and the observers ask the window for the type,
            // not the cursor object.
            readMouseCursor();
            notifyForViewModelMouseCursorTypeChanged(true);
            notifyMouseCursorTypeChanged(nullptr);
        }
    } else if (id == model::pid::MainModel_Printer) {
        if (model_) {
            Observing::follow(printer_, model_->getPrinter(), this);
            readPrinter();
            notifyForViewModelCurrentPrinterChanged(true);
            notifyRegisteredPrintersChanged(nullptr);
            notifyCurrentPrinterChanged(nullptr);
            announce(model::pid::MainWindowPresentationModel_Printer);
        }
    } else if (id == model::pid::Printer_RegisteredPrinters ||
               id == model::pid::Printer_CurrentPrinter) {
        if (const auto printer = printer_.lock()) {
            // Keeps the value from before the read, since readPrinter() replaces the list and the
            // current printer together.
            const auto current = getCurrentPrinter();
            readPrinter();
            if (id == model::pid::Printer_RegisteredPrinters) {
                notifyRegisteredPrintersChanged(nullptr);
            }
            // A change of the list can bring a different current printer with it. Then both are
            // announced. If the list changed and the current printer compares equal, only the list
            // is; a message about the current printer is announced without regard to the
            // comparison.
            if (id == model::pid::Printer_CurrentPrinter || current != getCurrentPrinter()) {
                notifyForViewModelCurrentPrinterChanged(true);
                notifyCurrentPrinterChanged(nullptr);
            }
        }
    } else if (receiveChildFlag(id)) {
        // As above, a true result means that no further branch is tried.
        return;
    } else if (id == model::pid::FooterAreaContextPresentationModel_IsPrintEnable) {
        if (m_FooterAreaContext) {
            // readFooter() only stores the flag, so the user interface and the hook are told here,
            // in that order and after the new value is in place.
            readFooter();
            notifyForViewModelIsPrintEnableChanged(true);
            onIsPrintEnableChanged();
        }
    }
}

} // namespace qmk::view_model

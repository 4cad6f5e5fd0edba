/*
 * Keeps the main window's layout, its preview type and the open or closed state of its areas in
 * the standard preferences store. Values are read once at creation, and pushed to the window or to
 * an area when that object is bound. A change made there comes back through recievePropertyChanged
 * and takeBack, which copy it here and notify, and the on...Changed handlers write the values to
 * the store. Pushes name this object as originator, and that is how its own changes are told from
 * the user's when they return.
 */
#include "qmk/presentation/mainwindow/PreferencesPresentationModel.h"

#include "qmk/common/Preferences.h"
#include "qmk/common/PreferencesKeys.h"
#include "qmk/presentation/gallerywrap/GWFrameSettingsAreaPresentationModel.h"
#include "qmk/presentation/layout/LayoutSettingsAreaPresentationModel.h"
#include "qmk/presentation/layout/TextSettingsAreaPresentationModel.h"
#include "qmk/presentation/mainwindow/MainWindowPresentationModel.h"
#include "qmk/presentation/preview/PreviewAreaPresentationModel.h"
#include "qmk/presentation/printsettings/PrintSettingsAreaPresentationModel.h"
#include "qmk/presentation/printsettings/PrintSettingsPropertyIds.h"

namespace qmk::view_model {

namespace {

namespace keys = common::preferences_keys;

// Writes into the standard store; nothing before the stores exist.
template <class T> void writeStored(const char* key, T value) {
    // The store is looked up at each write instead of being kept, so a write that comes too early
    // is dropped without harm to later ones. T follows from the argument and selects how setValue
    // takes it, a number or a truth value.
    if (common::Preferences* store = common::Preferences::getStandard()) {
        store->setValue(key, value);
    }
}

} // namespace

std::shared_ptr<PreferencesPresentationModel> PreferencesPresentationModel::create() {
    auto preferences =
        qmk::createInstance<PreferencesPresentationModel, PreferencesPresentationModelBase>();
    // Read before the object is handed out, so a window or area that the caller binds afterwards
    // finds the stored values in place.
    preferences->readStoredValues();
    return preferences;
}

void PreferencesPresentationModel::readStoredValues() {
    const common::Preferences* store = common::Preferences::getStandard();
    // Without a store the properties keep the values they were constructed with.
    if (!store) {
        return;
    }
    // The layout and the preview type are stored as numbers, the area states as truth values; each
    // getter here has to match the type that the handler for the same key writes.
    setMainWindowLayout(store->getInt32Value(keys::KEY_MAIN_WINDOW_LAYOUT));
    setIsThumbnailAreaExpanded(store->getBoolValue(keys::KEY_IS_THUMBNAIL_AREA_EXPANDED));
    setIsSettingsAreaExpanded(store->getBoolValue(keys::KEY_IS_SETTINGS_AREA_EXPANDED));
    setIsFavoriteAreaExpanded(store->getBoolValue(keys::KEY_IS_FAVORITE_AREA_EXPANDED));
    setIsColorSettingsAreaExpanded(store->getBoolValue(keys::KEY_IS_COLOR_SETTINGS_AREA_EXPANDED));
    setIsPrintSettingsAreaExpanded(store->getBoolValue(keys::KEY_IS_PRINT_SETTINGS_AREA_EXPANDED));
    setIsLayoutSettingsAreaExpanded(
        store->getBoolValue(keys::KEY_IS_LAYOUT_SETTINGS_AREA_EXPANDED));
    setIsColorManagementSettingsAreaExpanded(
        store->getBoolValue(keys::KEY_IS_COLOR_MANAGEMENT_SETTINGS_AREA_EXPANDED));
    setIsTextSettingsAreaExpanded(store->getBoolValue(keys::KEY_IS_TEXT_SETTINGS_AREA_EXPANDED));
    setPreviewType(store->getInt32Value(keys::KEY_PREVIEW_TYPE));
    setIsGWFrameSettingsAreaExpanded(
        store->getBoolValue(keys::KEY_IS_GW_FRAME_SETTINGS_AREA_EXPANDED));
}

// ---- the bindings: each bound object receives its stored values ----

void PreferencesPresentationModel::onMainWindowChanged() {
    // On binding, the stored value wins over what the window shows at that moment. The handler may
    // also run when the window is unbound; the pushes then find no target and do nothing.
    setForObservableMainWindowLayout(getMainWindowLayout(), this);
    setForObservableIsFavoriteAreaExpanded(getIsFavoriteAreaExpanded(), this);
    // The thumbnail and settings area states are the main window's to
    // restore; they are only recorded here.
    notifyIsThumbnailAreaExpandedChanged(nullptr);
    // Passes no originator, as this is not a change that came from an observer.
    notifyIsSettingsAreaExpandedChanged(nullptr);
}

void PreferencesPresentationModel::onPreviewAreaChanged() {
    // The preview area is bound separately from the main window, so its value waits here until
    // then and does not depend on which of the two comes first.
    setForObservablePreviewType(getPreviewType(), this);
}

void PreferencesPresentationModel::onPrintSettingsAreaChanged() {
    // If the store says closed and the area starts open, binding closes it. The layout, text and
    // frame areas below follow the same rule, each with its own property.
    setForObservableIsPrintSettingsAreaExpanded(getIsPrintSettingsAreaExpanded(), this);
}

void PreferencesPresentationModel::onLayoutSettingsAreaChanged() {
    setForObservableIsLayoutSettingsAreaExpanded(getIsLayoutSettingsAreaExpanded(), this);
}

void PreferencesPresentationModel::onTextSettingsAreaChanged() {
    setForObservableIsTextSettingsAreaExpanded(getIsTextSettingsAreaExpanded(), this);
}

void PreferencesPresentationModel::onGwFrameSettingsAreaChanged() {
    setForObservableIsGWFrameSettingsAreaExpanded(getIsGWFrameSettingsAreaExpanded(), this);
}

// ---- the pushes, each a no-op while its target is not bound ----

void PreferencesPresentationModel::setForObservableMainWindowLayout(int32_t value,
                                                                    model::Observer*) {
    // The pointer is fetched once and held for the call, so the window tested is the window used.
    if (const auto window = getMainWindow()) {
        // Passing this as originator is what stops the loop: the window's notification returns
        // with the same originator, and recievePropertyChanged does not take it back. The
        // parameter's own observer is ignored for that reason. The pushes below do the same.
        window->setFromObserverCurrentLayout(value, this, true);
    }
}

void PreferencesPresentationModel::setForObservableIsFavoriteAreaExpanded(bool value,
                                                                          model::Observer*) {
    if (const auto window = getMainWindow()) {
        window->setFromObserverIsFavoriteAreaExpanded(value, this, true);
    }
}

void PreferencesPresentationModel::setForObservableIsPrintSettingsAreaExpanded(bool value,
                                                                               model::Observer*) {
    if (const auto area = getPrintSettingsArea()) {
        area->setFromObserverIsExpanded(value, this, true);
    }
}

void PreferencesPresentationModel::setForObservableIsLayoutSettingsAreaExpanded(bool value,
                                                                                model::Observer*) {
    if (const auto area = getLayoutSettingsArea()) {
        area->setFromObserverIsExpanded(value, this, true);
    }
}

void PreferencesPresentationModel::setForObservableIsTextSettingsAreaExpanded(bool value,
                                                                              model::Observer*) {
    if (const auto area = getTextSettingsArea()) {
        area->setFromObserverIsExpanded(value, this, true);
    }
}

void PreferencesPresentationModel::setForObservablePreviewType(int32_t value, model::Observer*) {
    if (const auto area = getPreviewArea()) {
        // The area takes the type as a plain number here, and takeBack casts it to one on the way
        // back.
        area->setFromObserverCurrentPreviewType(value, this, true);
    }
}

void PreferencesPresentationModel::setForObservableIsGWFrameSettingsAreaExpanded(bool value,
                                                                                 model::Observer*) {
    if (const auto area = getGwFrameSettingsArea()) {
        area->setFromObserverIsExpanded(value, this, true);
    }
}

// ---- the writes ----

void PreferencesPresentationModel::onMainWindowLayoutChanged() {
    // The cast fixes the type handed to writeStored as int, in keeping with getInt32Value in
    // readStoredValues.
    writeStored(keys::KEY_MAIN_WINDOW_LAYOUT, static_cast<int>(getMainWindowLayout()));
}

void PreferencesPresentationModel::onIsThumbnailAreaExpandedChanged() {
    // Reads the property again rather than receiving a value, so it must already be set when this
    // handler runs; takeBack therefore sets first and notifies second. The same holds for the
    // other handlers.
    writeStored(keys::KEY_IS_THUMBNAIL_AREA_EXPANDED, getIsThumbnailAreaExpanded());
}

void PreferencesPresentationModel::onIsSettingsAreaExpandedChanged() {
    writeStored(keys::KEY_IS_SETTINGS_AREA_EXPANDED, getIsSettingsAreaExpanded());
}

void PreferencesPresentationModel::onIsFavoriteAreaExpandedChanged() {
    writeStored(keys::KEY_IS_FAVORITE_AREA_EXPANDED, getIsFavoriteAreaExpanded());
}

void PreferencesPresentationModel::onIsColorSettingsAreaExpandedChanged() {
    writeStored(keys::KEY_IS_COLOR_SETTINGS_AREA_EXPANDED, getIsColorSettingsAreaExpanded());
}

void PreferencesPresentationModel::onIsPrintSettingsAreaExpandedChanged() {
    writeStored(keys::KEY_IS_PRINT_SETTINGS_AREA_EXPANDED, getIsPrintSettingsAreaExpanded());
}

void PreferencesPresentationModel::onIsLayoutSettingsAreaExpandedChanged() {
    writeStored(keys::KEY_IS_LAYOUT_SETTINGS_AREA_EXPANDED, getIsLayoutSettingsAreaExpanded());
}

void PreferencesPresentationModel::onIsColorManagementSettingsAreaExpandedChanged() {
    // Must be the key that readStoredValues uses for this property; a different one would make the
    // state fall back at the next start.
    writeStored(keys::KEY_IS_COLOR_MANAGEMENT_SETTINGS_AREA_EXPANDED,
                getIsColorManagementSettingsAreaExpanded());
}

void PreferencesPresentationModel::onIsTextSettingsAreaExpandedChanged() {
    writeStored(keys::KEY_IS_TEXT_SETTINGS_AREA_EXPANDED, getIsTextSettingsAreaExpanded());
}

void PreferencesPresentationModel::onPreviewTypeChanged() {
    // As with the layout, a number is written, whatever integral type the getter returns.
    writeStored(keys::KEY_PREVIEW_TYPE, static_cast<int>(getPreviewType()));
}

void PreferencesPresentationModel::onIsGWFrameSettingsAreaExpandedChanged() {
    writeStored(keys::KEY_IS_GW_FRAME_SETTINGS_AREA_EXPANDED, getIsGWFrameSettingsAreaExpanded());
}

// ---- what comes back ----

void PreferencesPresentationModel::recievePropertyChanged(model::PropertyId id,
                                                          model::Observable* source,
                                                          model::Observer* originator) {
    // The base class handles the notification first and in each case, even for changes that
    // started here and are not taken back.
    PreferencesPresentationModelBase::recievePropertyChanged(id, source, originator);
    // Example: a push opens the print settings area with this as originator, so its notice ends
    // here. When the user closes the area, the originator is another one and the closed state is
    // taken back.
    if (originator != this) {
        takeBack(id);
    }
}

// Copies one changed property from its owner. The notification carries only the identifier, so the
// value is read from the bound object and is the one it has now. An identifier that matches none
// of the cases changes nothing.
void PreferencesPresentationModel::takeBack(model::PropertyId id) {
    namespace pid = model::pid;
    if (const auto window = getMainWindow()) {
        // One identifier names one property, so at most one branch of this chain runs.
        if (id == pid::MainWindowPresentationModel_CurrentLayout) {
            setForSelfMainWindowLayout(window->getCurrentLayout());
            notifyMainWindowLayoutChanged(nullptr);
        } else if (id == pid::MainWindowPresentationModel_IsThumbnailAreaDeployed) {
            // The window calls this state deployed, and here and in the store it is called
            // expanded; the value is carried over unchanged.
            setForSelfIsThumbnailAreaExpanded(window->getIsThumbnailAreaDeployed());
            notifyIsThumbnailAreaExpandedChanged(nullptr);
        } else if (id == pid::MainWindowPresentationModel_IsSettingsAreaDeployed) {
            setForSelfIsSettingsAreaExpanded(window->getIsSettingsAreaDeployed());
            notifyIsSettingsAreaExpandedChanged(nullptr);
        } else if (id == pid::MainWindowPresentationModel_IsFavoriteAreaExpanded) {
            setForSelfIsFavoriteAreaExpanded(window->getIsFavoriteAreaExpanded());
            notifyIsFavoriteAreaExpandedChanged(nullptr);
        }
    }
    // Outside the window's block, so an area's change is taken even when no main window is bound.
    // The area is tested before the identifier, and an unbound area is passed over.
    if (const auto area = getPreviewArea();
        area && id == pid::PreviewAreaPresentationModel_CurrentPreviewType) {
        // setForSelf stores the value and the notification follows as a separate step; in the
        // other order the handlers would read the old value.
        setForSelfPreviewType(static_cast<int32_t>(area->getCurrentPreviewType()));
        notifyPreviewTypeChanged(nullptr);
    }
    // Each area has its own IsExpanded identifier, so closing the print settings area leaves the
    // layout, text and frame states alone.
    if (const auto area = getPrintSettingsArea();
        area && id == pid::PrintSettingsAreaPresentationModel_IsExpanded) {
        setForSelfIsPrintSettingsAreaExpanded(area->getIsExpanded());
        notifyIsPrintSettingsAreaExpandedChanged(nullptr);
    }
    if (const auto area = getLayoutSettingsArea();
        area && id == pid::LayoutSettingsAreaPresentationModel_IsExpanded) {
        setForSelfIsLayoutSettingsAreaExpanded(area->getIsExpanded());
        notifyIsLayoutSettingsAreaExpandedChanged(nullptr);
    }
    if (const auto area = getTextSettingsArea();
        area && id == pid::TextSettingsAreaPresentationModel_IsExpanded) {
        setForSelfIsTextSettingsAreaExpanded(area->getIsExpanded());
        notifyIsTextSettingsAreaExpandedChanged(nullptr);
    }
    // The last of the areas; a new one would need the same four parts: a stored key that is read
    // and written, a push on binding, and a case here.
    if (const auto area = getGwFrameSettingsArea();
        area && id == pid::GWFrameSettingsAreaPresentationModel_IsExpanded) {
        setForSelfIsGWFrameSettingsAreaExpanded(area->getIsExpanded());
        notifyIsGWFrameSettingsAreaExpandedChanged(nullptr);
    }
}

} // namespace qmk::view_model

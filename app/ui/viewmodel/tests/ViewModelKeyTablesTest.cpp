// Every class's key table, read by name: each key is found under its name
// with its value type and direction, and installCallbacks fills the
// presentation model's slot of every mirrored property.
#include "ProbeModels.h"

#include "qmk/presentationtest/PresentationTest.h"
#include "qmk/ui/viewmodel/QMKAffineTransformViewModel.h"
#include "qmk/ui/viewmodel/QMKClipAreaInfoViewModel.h"
#include "qmk/ui/viewmodel/QMKDateTimeViewModel.h"
#include "qmk/ui/viewmodel/QMKDrawFilterInfoViewModel.h"
#include "qmk/ui/viewmodel/QMKExcludeAreaInfoViewModel.h"
#include "qmk/ui/viewmodel/QMKItemContentViewModel.h"
#include "qmk/ui/viewmodel/QMKLength100mmViewModel.h"
#include "qmk/ui/viewmodel/QMKMainWindowViewModel.h"
#include "qmk/ui/viewmodel/QMKMargin100mmViewModel.h"
#include "qmk/ui/viewmodel/QMKMarginLength100mmViewModel.h"
#include "qmk/ui/viewmodel/QMKMarginViewModel.h"
#include "qmk/ui/viewmodel/QMKPointDoubleViewModel.h"
#include "qmk/ui/viewmodel/QMKPointViewModel.h"
#include "qmk/ui/viewmodel/QMKPreviewInformationAreaViewModel.h"
#include "qmk/ui/viewmodel/QMKPreviewInformationItemViewModel.h"
#include "qmk/ui/viewmodel/QMKRectDoubleViewModel.h"
#include "qmk/ui/viewmodel/QMKRectLength100mmViewModel.h"
#include "qmk/ui/viewmodel/QMKRgbaColorViewModel.h"
#include "qmk/ui/viewmodel/QMKSize100mmViewModel.h"
#include "qmk/ui/viewmodel/QMKSizeViewModel.h"

#include <gtest/gtest.h>

#include <cctype>
#include <functional>
#include <string>
#include <vector>

namespace qmk::ui {
namespace {

// The names are the words used in the expected rows below, so rewording one here means changing
// each row that uses it.
const char* kindName(KeyKind kind) {
    switch (kind) {
    case KeyKind::Flag:
        return "flag";
    case KeyKind::HiddenFlag:
        return "hidden flag";
    case KeyKind::Number:
        return "number";
    case KeyKind::Text:
        return "text";
    case KeyKind::ViewModel:
        return "view model";
    case KeyKind::ViewModelList:
        return "view-model list";
    case KeyKind::ValueList:
        return "value list";
    case KeyKind::Point:
        return "point";
    case KeyKind::Image:
        return "image";
    }
    // The switch has no default on purpose of coverage: compilers can then warn when a new
    // enumerator has no case. This line serves a value outside the enumeration, and its "?"
    // matches no expected row.
    return "?";
}

// Supplies the last word of a row. "both" means writes and changes travel each way, "from model"
// that the key has no writer, and "view only" that a write stays in the view model.
const char* directionName(KeyDirection direction) {
    switch (direction) {
    case KeyDirection::Both:
        return "both";
    case KeyDirection::FromModel:
        return "from model";
    case KeyDirection::ViewOnly:
        return "view only";
    }
    return "?";
}

// "key P kind direction" for each key, in declaration order.
std::vector<std::string> describe(const ViewModelKeyTable& table) {
    std::vector<std::string> lines;
    // The table is walked in its own order and nothing is sorted, so moving a key in a class's
    // table changes the result as much as renaming it.
    for (const auto& key : table.keys) {
        // A hidden flag shows why both names are printed: "isPanelHidden PanelVisibility hidden
        // flag both" has a key that cannot be derived from its property. Name and property are
        // made std::string first so that + joins them.
        lines.push_back(std::string(key.name) + " " + std::string(key.property) + " " +
                        kindName(key.kind) + " " + directionName(key.direction));
    }
    return lines;
}

// One row per view-model class. It pairs the class's own functions with the callback table of the
// presentation model it mirrors, so a row with a mismatched table would check the slots of the
// wrong class.
struct TableCase {
    const char* name;
    // A function rather than a finished object, so that each view model is created only when its
    // row runs and is released before the next one.
    std::function<std::shared_ptr<QMKObjectViewModel>()> make;
    std::function<void()> install;
    // A reference, not a copy: the rows are built before any install function of this test runs,
    // and a copied table would not show the slots filled later. The table must outlive the rows.
    view_model::CallbackTable& callbacks;
    // Written out by hand in the form that describe produces, so it is a second statement of the
    // table and not derived from it.
    std::vector<std::string> keys;
};

// Gives every class the same function signature, so that rows of unrelated view models fit one
// struct. V needs a default constructor and must derive from QMKObjectViewModel for the pointer to
// convert.
template <class V> std::shared_ptr<QMKObjectViewModel> makeDetached() {
    // No presentation model is involved, so the checks that read values see only what a fresh view
    // model holds by itself.
    return std::make_shared<V>();
}

using KeyTables = presentationtest::PresentationTest;

// Checks a class in two steps: first its key table against the hand-written rows, then, after
// installing, each key against the lookup, the value it returns, its writer and its callback slot.
TEST_F(KeyTables, EveryKeyIsFoundByNameWithItsTypeAndDirectionAndItsSlotIsFilled) {
    using namespace view_model;
    // A new key in one of these classes needs its row here at the same position. Some long rows
    // are split into two adjacent literals, which the compiler joins into one string; a comma
    // placed between them would make two entries and fail the comparison.
    const std::vector<TableCase> cases = {
        {"rectangle",
         &makeDetached<QMKRectViewModel>,
         &QMKRectViewModel::installCallbacks,
         RectPresentationModelBase::qmkCallbacks(),
         {"left Left number both", "top Top number both", "width Width number both",
          "height Height number both"}},
        {"double rectangle",
         &makeDetached<QMKRectDoubleViewModel>,
         &QMKRectDoubleViewModel::installCallbacks,
         RectDoublePresentationModelBase::qmkCallbacks(),
         {"left Left number both", "top Top number both", "width Width number both",
          "height Height number both"}},
        {"point",
         &makeDetached<QMKPointViewModel>,
         &QMKPointViewModel::installCallbacks,
         PointPresentationModel::qmkCallbacks(),
         {"x X number both", "y Y number both"}},
        {"double point",
         &makeDetached<QMKPointDoubleViewModel>,
         &QMKPointDoubleViewModel::installCallbacks,
         PointDoublePresentationModelBase::qmkCallbacks(),
         {"x X number both", "y Y number both"}},
        {"size",
         &makeDetached<QMKSizeViewModel>,
         &QMKSizeViewModel::installCallbacks,
         SizePresentationModel::qmkCallbacks(),
         {"width Width number both", "height Height number both"}},
        {"length",
         &makeDetached<QMKLength100mmViewModel>,
         &QMKLength100mmViewModel::installCallbacks,
         Length100mmPresentationModelBase::qmkCallbacks(),
         {"text Text text both"}},
        {"size in hundredths",
         &makeDetached<QMKSize100mmViewModel>,
         &QMKSize100mmViewModel::installCallbacks,
         Size100mmPresentationModelBase::qmkCallbacks(),
         {"width Width view model both", "height Height view model both"}},
        {"date and time",
         &makeDetached<QMKDateTimeViewModel>,
         &QMKDateTimeViewModel::installCallbacks,
         DateTimePresentationModel::qmkCallbacks(),
         {"dateTime DateTime text from model"}},
        {"colour",
         &makeDetached<QMKRgbaColorViewModel>,
         &QMKRgbaColorViewModel::installCallbacks,
         RgbaColorPresentationModelBase::qmkCallbacks(),
         {"alpha Alpha number both", "red Red number both", "green Green number both",
          "blue Blue number both"}},
        {"margin",
         &makeDetached<QMKMarginViewModel>,
         &QMKMarginViewModel::installCallbacks,
         MarginPresentationModel::qmkCallbacks(),
         {"left Left number both", "top Top number both", "right Right number both",
          "bottom Bottom number both"}},
        {"margin in hundredths",
         &makeDetached<QMKMargin100mmViewModel>,
         &QMKMargin100mmViewModel::installCallbacks,
         Margin100mmPresentationModel::qmkCallbacks(),
         {"left Left view model both", "top Top view model both", "right Right view model both",
          "bottom Bottom view model both"}},
        {"margin limits",
         &makeDetached<QMKMarginLength100mmViewModel>,
         &QMKMarginLength100mmViewModel::installCallbacks,
         MarginLength100mmPresentationModelBase::qmkCallbacks(),
         {"left Left view model both", "top Top view model both", "right Right view model both",
          "bottom Bottom view model both"}},
        {"rectangle limits",
         &makeDetached<QMKRectLength100mmViewModel>,
         &QMKRectLength100mmViewModel::installCallbacks,
         RectLength100mmPresentationModelBase::qmkCallbacks(),
         {"left Left view model both", "top Top view model both", "width Width view model both",
          "height Height view model both"}},
        {"affine transform",
         &makeDetached<QMKAffineTransformViewModel>,
         &QMKAffineTransformViewModel::installCallbacks,
         AffineTransformPresentationModelBase::qmkCallbacks(),
         {"m11 M11 number both", "m12 M12 number both", "m21 M21 number both",
          "m22 M22 number both", "offsetX OffsetX number both", "offsetY OffsetY number both",
          "rotate Rotate number from model"}},
        {"draw filter",
         &makeDetached<QMKDrawFilterInfoViewModel>,
         &QMKDrawFilterInfoViewModel::installCallbacks,
         DrawFilterInfoPresentationModelBase::qmkCallbacks(),
         {"drawAreaRect DrawAreaRect view model from model",
          "outsideAlpha OutsideAlpha number from model"}},
        {"clip area",
         &makeDetached<QMKClipAreaInfoViewModel>,
         &QMKClipAreaInfoViewModel::installCallbacks,
         ClipAreaInfoPresentationModelBase::qmkCallbacks(),
         {"clipRect ClipRect view model from model"}},
        {"exclude area",
         &makeDetached<QMKExcludeAreaInfoViewModel>,
         &QMKExcludeAreaInfoViewModel::installCallbacks,
         ExcludeAreaInfoPresentationModelBase::qmkCallbacks(),
         {"excludeRects ExcludeRects view-model list from model"}},
        {"item content",
         &makeDetached<QMKItemContentViewModel>,
         &QMKItemContentViewModel::installCallbacks,
         ItemContentPresentationModelBase::qmkCallbacks(),
         {"item Item text from model", "content Content text from model"}},
        {"information strip",
         &makeDetached<QMKPreviewInformationAreaViewModel>,
         &QMKPreviewInformationAreaViewModel::installCallbacks,
         PreviewInformationAreaPresentationModelBase::qmkCallbacks(),
         {"rightContentItem RightContentItem view model from model",
          "leftContentItem LeftContentItem view model from model"}},
        {"information item",
         &makeDetached<QMKPreviewInformationItemViewModel>,
         &QMKPreviewInformationItemViewModel::installCallbacks,
         PreviewInformationItemPresentationModelBase::qmkCallbacks(),
         {"content Content text from model", "isHidden IsVisibility hidden flag from model"}},
        {"main window",
         &makeDetached<QMKMainWindowViewModel>,
         &QMKMainWindowViewModel::installCallbacks,
         MainWindowPresentationModelBase::qmkCallbacks(),
         {"printMode PrintMode number from model",
          "basicSettingsPanelUserControlViewModel BasicSettingsPanelUserControlViewModel view "
          "model both",
          "colorSettingsPanelUserControlViewModel ColorSettingsPanelUserControlViewModel view "
          "model both",
          "layoutSettingsArea LayoutSettingsArea view model both",
          "toolBarArea ToolBarArea view model both",
          "thumbnailArea ThumbnailArea view model both",
          "previewArea PreviewArea view model view only",
          "numberOfCopy NumberOfCopy number both",
          "types Types view-model list both",
          "currentType CurrentType view model both",
          "favoriteItems FavoriteItems view-model list both",
          "currentFavorite CurrentFavorite view model both",
          "currentFavoriteIndex CurrentFavoriteIndex number both",
          "currentPrinter CurrentPrinter view model both",
          "registeredPrinterItems RegisteredPrinterItems view-model list both",
          "printerStatusWindow PrinterStatusWindow view model both",
          "printerSearchWindow PrinterSearchWindow view model both",
          "printerRemoveWindow PrinterRemoveWindow view model both",
          "canOpenImageFile CanOpenImageFile flag both",
          "otherSettingsWindow OtherSettingsWindow view model both",
          "canSortByDefaults CanSortByDefaults flag both",
          "canSortByDate CanSortByDate flag both",
          "canSortByName CanSortByName flag both",
          "canSortByOrientation CanSortByOrientation flag both",
          "canSortByReversing CanSortByReversing flag both",
          "favoriteRegisterWindow FavoriteRegisterWindow view model both",
          "currentLayout CurrentLayout number both",
          "orientation Orientation number both",
          "isFavoriteAreaExpanded IsFavoriteAreaExpanded flag both",
          "isThumbnailAreaDeployed IsThumbnailAreaDeployed flag both",
          "isSettingsAreaDeployed IsSettingsAreaDeployed flag both",
          "printConfirmWindow PrintConfirmWindow view model both",
          "printHistoryWindow PrintHistoryWindow view model both",
          "printProgressWindow PrintProgressWindow view model both",
          "privacyPolicyWindow PrivacyPolicyWindow view model both",
          "isVisiblePrivacyPolicyHidden IsVisiblePrivacyPolicy hidden flag from model",
          "isVisiblePrivacyPolicyMenuItemHidden IsVisiblePrivacyPolicyMenuItem hidden flag from "
          "model",
          "canPasteSlot CanPasteSlot flag from model",
          "canCopySlot CanCopySlot flag from model",
          "canCreateImageSlot CanCreateImageSlot flag from model",
          "canDeleteSlot CanDeleteSlot flag from model",
          "canRotateSlotRight CanRotateSlotRight flag from model",
          "canRotateSlotLeft CanRotateSlotLeft flag from model",
          "canBingToFront CanBingToFront flag from model",
          "canSendToBack CanSendToBack flag from model",
          "isPrintEnable IsPrintEnable flag from model",
          "canPageAdd CanPageAdd flag view only",
          "canPageDelete CanPageDelete flag view only",
          "canZoomOut CanZoomOut flag view only",
          "canZoomIn CanZoomIn flag view only",
          "canGotoPreviousPage CanGotoPreviousPage flag view only",
          "canGotoNextPage CanGotoNextPage flag view only",
          "canAutoArrangeSlots CanAutoArrangeSlots flag view only",
          "canDeleteThumbnail CanDeleteThumbnail flag both",
          "isVisibleThumbnailContextMenuHidden IsVisibleThumbnailContextMenu hidden flag from "
          "model",
          "canAlignSlotCenter CanAlignSlotCenter flag view only",
          "canAlignSlotHorizontalCenter CanAlignSlotHorizontalCenter flag view only",
          "canAlignSlotVerticalCenter CanAlignSlotVerticalCenter flag view only",
          "canUndoAction CanUndoAction flag view only",
          "canRedoAction CanRedoAction flag view only",
          "canSelectAllSlot CanSelectAllSlot flag view only",
          "canDeselectAllSlot CanDeselectAllSlot flag view only",
          "mouseCursorType MouseCursorType number both"}},
        {"probe",
         &makeDetached<probe::ProbeViewModel>,
         &probe::ProbeViewModel::installCallbacks,
         probe::ProbePresentationModelBase::qmkCallbacks(),
         {"isEnabled IsEnabled flag both", "isPanelHidden PanelVisibility hidden flag both",
          "count Count number both", "level Level number both", "scale Scale number both",
          "mode Mode number both", "name Name text both", "caption Caption text view only",
          "status Status text from model", "area Area view model both",
          "frame Frame view model both", "areas Areas view-model list both",
          "labels Labels value list both", "modes Modes value list both",
          "anchor Anchor point both", "picture Picture image from model",
          "icon Icon image from model", "dialog Dialog view model from model"}},
    };
    for (const auto& c : cases) {
        // All classes share the same assertions, so the trace is what tells which row a failure
        // belongs to.
        SCOPED_TRACE(c.name);
        // Held in a local for the whole row, because the key table and the values below are
        // reached through it.
        const auto viewModel = c.make();
        // Taken by reference because the lookup check further down compares addresses of entries,
        // which would not match if this were a copy.
        const ViewModelKeyTable& table = viewModel->keys();
        // Compares the full list at once, so a missing, extra, renamed or reordered key fails, as
        // does a changed kind or direction.
        EXPECT_EQ(describe(table), c.keys);

        // Must come before the slot checks below. The key table itself does not need it, which is
        // why the description can be compared first.
        c.install();
        // These two slots belong to no key, so the loop below would not cover them. They tie the
        // view model's life to that of its presentation model.
        EXPECT_TRUE(c.callbacks.find("Constructed")->isInstalled());
        EXPECT_TRUE(c.callbacks.find("Destructing")->isInstalled());
        for (const auto& key : table.keys) {
            SCOPED_TRACE(std::string(key.name));
            // Compares addresses, not names, and so also rules out duplicates: if two entries had
            // the same name, the lookup could return only one of them and the other would fail
            // here.
            EXPECT_EQ(table.find(key.name), &key);
            // Holds even for a fresh view model whose value is nil: a nil text still comes back as
            // an optional text inside the std::any, not as an empty std::any, so callers can rely
            // on the declared type.
            EXPECT_EQ(viewModel->valueForKey(key.name).type(), *key.type);
            // Compares two conditions, so it works in both directions: a from-model key must have
            // no writer, and any other key must have one. View-only keys therefore need a writer
            // too, although their writes are not pushed.
            EXPECT_EQ(key.write == nullptr, key.direction == KeyDirection::FromModel);
            // The key is the property with a lower-case first letter, but for a
            // hidden flag, which names its negation.
            if (key.kind != KeyKind::HiddenFlag) {
                // Only the first letter changes, so IsEnabled gives isEnabled and OffsetX gives
                // offsetX. Hidden flags are left out because PanelVisibility would give
                // panelVisibility, while the key is isPanelHidden.
                std::string lowered(key.property);
                // std::tolower is undefined for a negative value other than EOF, and char may be
                // signed, hence the cast to unsigned char. It returns an int, which is cast back
                // for storing.
                lowered[0] =
                    static_cast<char>(std::tolower(static_cast<unsigned char>(lowered[0])));
                EXPECT_EQ(key.name, lowered);
            }
            // Slots are named after the property and not the key, so isPanelHidden is served by
            // "PanelVisibilityChanged". Each direction is checked, view-only included, since such
            // a key still follows changes of the presentation model.
            const auto* slot = c.callbacks.find(std::string(key.property) + "Changed");
            // An assertion because the next line dereferences the slot. When it fails the whole
            // test ends, so the rows after this one are not checked in that run.
            ASSERT_TRUE(slot);
            EXPECT_TRUE(slot->isInstalled());
        }
        // An unknown name is an ordinary answer, not an error: the table gives null, and reading
        // the value gives an empty std::any instead of throwing.
        EXPECT_EQ(table.find("noSuchKey"), nullptr);
        EXPECT_FALSE(viewModel->valueForKey("noSuchKey").has_value());
    }
}

// Covers the path by name, where the compiler cannot check types, so the returned flag is the only
// sign that a write was refused.
TEST_F(KeyTables, WritingByNameGoesThroughTheSetterAndRefusesAnotherType) {
    const auto rect = std::make_shared<QMKRectDoubleViewModel>();
    // The literal 2.5 makes the std::any hold a double, which is exactly the type of this key.
    EXPECT_TRUE(rect->setValueForKey("width", std::any(2.5)));
    EXPECT_EQ(rect->width(), 2.5);
    // The value 2 would convert to a double in a normal call, but here the std::any holds an int.
    // The type has to match exactly, so the write is refused and not converted.
    EXPECT_FALSE(rect->setValueForKey("width", std::any(2)));
    // The type would fit, so this refusal comes from the unknown name alone.
    EXPECT_FALSE(rect->setValueForKey("depth", std::any(2.5)));
    // Still 2.5 after both refused writes, which shows that a refusal leaves the held value
    // untouched.
    EXPECT_EQ(std::any_cast<double>(rect->valueForKey("width")), 2.5);
}

} // namespace
} // namespace qmk::ui

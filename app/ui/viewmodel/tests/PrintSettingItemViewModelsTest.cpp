// The view models of the print settings' list items on their real
// presentation models.
#include "PrintSettingsViewModelSupport.h"

#include "qmk/presentation/printsettings/CRPSettingDataPresentationModel.h"
#include "qmk/presentation/printsettings/ClearCoatInfoPresentationModel.h"
#include "qmk/presentation/printsettings/DisplayPrintQualityInfoPresentationModel.h"
#include "qmk/presentation/printsettings/InputBinPresentationModel.h"
#include "qmk/presentation/printsettings/MediaTypeDataPresentationModel.h"
#include "qmk/presentation/printsettings/PaperSizeDataPresentationModel.h"
#include "qmk/presentation/printsettings/PrintPurposeSettingPresentationModel.h"
#include "qmk/presentation/printsettings/PrintQualityInfoPresentationModel.h"
#include "qmk/presentationtest/PresentationTest.h"
#include "qmk/ui/viewmodel/QMKCRPSettingDataViewModel.h"
#include "qmk/ui/viewmodel/QMKClearCoatInfoViewModel.h"
#include "qmk/ui/viewmodel/QMKDisplayPrintQualityInfoViewModel.h"
#include "qmk/ui/viewmodel/QMKInputBinViewModel.h"
#include "qmk/ui/viewmodel/QMKMediaTypeDataViewModel.h"
#include "qmk/ui/viewmodel/QMKPaperSizeDataViewModel.h"
#include "qmk/ui/viewmodel/QMKPrintPurposeSettingViewModel.h"
#include "qmk/ui/viewmodel/QMKPrintQualityInfoViewModel.h"

#include <gtest/gtest.h>

#include <any>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace qmk::ui {
namespace {

using namespace view_model;
using Text = std::optional<std::string>;
using printtest::AnnouncedKeys;

// Runs list-item view models against real presentation models in both directions: a change on the
// model must be readable from the view model and announced under its key, and an edit on the view
// side must reach the model. A test creates a model, wraps it through viewModelFrom, then changes
// one side while AnnouncedKeys records what the view model announces. The setForSelf setters
// change a model without telling its view model, so the two sides can be made to differ on
// purpose.
class PrintSettingItemViewModels : public presentationtest::PresentationTest {
protected:
    // Runs before a test creates its models, so the callbacks are in place when the first view
    // model is made.
    void SetUp() override {
        QMKSize100mmViewModel::installCallbacks();
        QMKMediaTypeDataViewModel::installCallbacks();
        QMKPaperSizeDataViewModel::installCallbacks();
        QMKInputBinViewModel::installCallbacks();
        QMKPrintQualityInfoViewModel::installCallbacks();
        QMKDisplayPrintQualityInfoViewModel::installCallbacks();
        QMKClearCoatInfoViewModel::installCallbacks();
        QMKPrintPurposeSettingViewModel::installCallbacks();
        QMKCRPSettingDataViewModel::installCallbacks();
    }

    // The model type is deduced, so a call names only the view model type. Asking again for the
    // same model gives an equal pointer, which the list comparisons below rely on.
    template <class V, class T> static std::shared_ptr<V> viewOf(const std::shared_ptr<T>& pm) {
        return QMKViewModelUtils::viewModelFrom<V>(pm);
    }
};

// One item class whose name key both follows and edits its presentation model.
struct NamedItemCase {
    // Goes into the failure trace, since all item classes share one test body.
    const char* what;
    // Makes the presentation model and its view model; gives the view model,
    // the presentation model's setter and getter of the name, and the
    // item's description.
    std::function<void(std::shared_ptr<QMKObjectViewModel>&,
                       std::function<void(const std::string&)>&, std::function<std::string()>&,
                       std::function<Text()>&)>
        make;
};

// Hides the concrete types behind QMKObjectViewModel and three functions, so one loop can serve
// every class pair. PM needs create, setName and getName; V needs getDescription.
template <class V, class PM> NamedItemCase namedItem(const char* what) {
    return {what, [](auto& vm, auto& setName, auto& getName, auto& description) {
                const std::shared_ptr<PM> pm = PM::create();
                const auto typed = QMKViewModelUtils::viewModelFrom<V>(pm);
                vm = typed;
                // The captured pm keeps the model alive once the local pointer goes out of scope,
                // so later edits still have a model to reach.
                setName = [pm](const std::string& name) { pm->setName(name); };
                getName = [pm] { return pm->getName(); };
                // Captures the typed pointer because vm has already lost the concrete class that
                // getDescription is called on.
                description = [typed] { return typed->getDescription(); };
            }};
}

TEST_F(PrintSettingItemViewModels, EachNamedItemFollowsItsNameAndPushesAnEditOnce) {
    const std::vector<NamedItemCase> cases = {
        namedItem<QMKMediaTypeDataViewModel, MediaTypeDataPresentationModel>("media type"),
        namedItem<QMKInputBinViewModel, InputBinPresentationModel>("paper source"),
        namedItem<QMKPrintQualityInfoViewModel, PrintQualityInfoPresentationModel>("quality"),
        namedItem<QMKDisplayPrintQualityInfoViewModel, DisplayPrintQualityInfoPresentationModel>(
            "quality row"),
        namedItem<QMKClearCoatInfoViewModel, ClearCoatInfoPresentationModel>("clear coat"),
        namedItem<QMKPrintPurposeSettingViewModel, PrintPurposeSettingPresentationModel>(
            "print purpose"),
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::shared_ptr<QMKObjectViewModel> vm;
        std::function<void(const std::string&)> setName;
        std::function<std::string()> getName;
        std::function<Text()> description;
        // Must come before the functions are used: an empty std::function throws when called.
        c.make(vm, setName, getName, description);
        ASSERT_TRUE(vm);
        // any_cast throws on another type, so each read also checks that the key delivers an
        // optional string.
        const auto name = [&] { return std::any_cast<Text>(vm->valueForKey("name")); };
        // A new item has no name at all, which is not the same as an empty one.
        EXPECT_EQ(name(), std::nullopt);

        // Listening starts only now, so nothing announced while the pair was made is counted.
        AnnouncedKeys heard(*vm, {"name"});
        setName("Glossy");
        EXPECT_EQ(name(), Text("Glossy"));
        EXPECT_EQ(description(), Text("Glossy"));
        EXPECT_EQ(heard.heard, std::vector<std::string>{"name"});

        heard.heard.clear();
        EXPECT_TRUE(vm->setValueForKey("name", std::any(Text("Matte"))));
        // Repeating the edit is still accepted, because the result tells that the key can be
        // written, not that the value changed. Two edits to "Matte" give one announcement, and the
        // push to the model does not echo back as another.
        EXPECT_TRUE(vm->setValueForKey("name", std::any(Text("Matte"))));
        EXPECT_EQ(getName(), "Matte");
        EXPECT_EQ(heard.heard, std::vector<std::string>{"name"});
    }
}

TEST_F(PrintSettingItemViewModels, AMediaGroupPushesOnlyADifferentListOfEntries) {
    const auto group = MediaTypeDataPresentationModel::create();
    const auto first = MediaTypeDataPresentationModel::create();
    const auto second = MediaTypeDataPresentationModel::create();
    group->setItems({first, second});
    const auto vm = viewOf<QMKMediaTypeDataViewModel>(group);
    // The optional is dereferenced right after, so an absent list has to end the test here.
    ASSERT_TRUE(vm->items());
    ASSERT_EQ(vm->items()->size(), 2u);
    EXPECT_EQ((*vm->items())[1], viewOf<QMKMediaTypeDataViewModel>(second));

    // The presentation model's list moves on without telling; an equal list
    // from the view then pushes nothing.
    group->setForSelfItems({second});
    AnnouncedKeys heard(*vm, {"items"});
    // The view model still holds first and second, so this list equals its own and is not pushed.
    // Had it been pushed, the group would have two entries again instead of one.
    vm->setItems(std::vector{viewOf<QMKMediaTypeDataViewModel>(first),
                             viewOf<QMKMediaTypeDataViewModel>(second)});
    EXPECT_TRUE(heard.heard.empty());
    EXPECT_EQ(group->getItems().size(), 1u);

    // The same two entries in another order count as a different list.
    vm->setItems(std::vector{viewOf<QMKMediaTypeDataViewModel>(second),
                             viewOf<QMKMediaTypeDataViewModel>(first)});
    EXPECT_EQ(heard.heard, std::vector<std::string>{"items"});
    // The pushed view models arrive as their own presentation models, in the view's order.
    EXPECT_EQ(group->getItems(), (std::vector{second, first}));
}

TEST_F(PrintSettingItemViewModels, APaperSizeRowDescribesItselfByItsShownText) {
    const auto row = PaperSizeDataPresentationModel::create();
    row->setItemType(PaperSizeItemType::EditSize);
    row->setDisplayName("Custom Size...");
    const auto vm = viewOf<QMKPaperSizeDataViewModel>(row);
    // The item type crosses to the view as a number: EditSize reads as 1 here, and 0 becomes
    // PaperSize further down.
    EXPECT_EQ(vm->itemType(), 1);
    // With no name set, the description can only come from the display name, unlike the named
    // items above.
    EXPECT_EQ(vm->name(), std::nullopt);
    EXPECT_EQ(vm->getDescription(), Text("Custom Size..."));

    // The shown text is read-only; an equal item type posts and pushes nothing.
    EXPECT_FALSE(vm->setValueForKey("displayName", std::any(Text("x"))));
    AnnouncedKeys heard(*vm, {"itemType", "displayName"});
    row->setForSelfItemType(PaperSizeItemType::FitPaperSize);
    // The view model still holds 1, so this is no change for it. FitPaperSize surviving on the row
    // proves that nothing was pushed over it.
    vm->setItemType(1);
    EXPECT_TRUE(heard.heard.empty());
    EXPECT_EQ(row->getItemType(), PaperSizeItemType::FitPaperSize);
    // 0 differs from the held 1, so this one is both announced and pushed.
    vm->setItemType(0);
    EXPECT_EQ(row->getItemType(), PaperSizeItemType::PaperSize);
    EXPECT_EQ(heard.heard, std::vector<std::string>{"itemType"});
}

TEST_F(PrintSettingItemViewModels, ACRPRowHidesDRPWhenItIsNotPossibleAndDropsAMissingThumbnail) {
    const auto row = CRPSettingDataPresentationModel::create();
    row->setCanDRP(true);
    const auto vm = viewOf<QMKCRPSettingDataViewModel>(row);
    EXPECT_FALSE(vm->isDRPHidden());
    // The hidden flag is derived from canDRP, so a write by key is refused, as it is for the
    // thumbnail.
    EXPECT_FALSE(vm->setValueForKey("isDRPHidden", std::any(true)));
    EXPECT_FALSE(vm->setValueForKey("thumbnail", std::any(vm->thumbnail())));

    AnnouncedKeys heard(*vm, {"isDRPHidden", "thumbnail", "isDRP"});
    row->setCanDRP(false);
    EXPECT_TRUE(vm->isDRPHidden());
    // A missing image reaches the view as no image.
    row->notifyForViewModelThumbnailChanged(true);
    EXPECT_EQ(vm->thumbnail(), nullptr);
    // isDRP is watched as well, and its absence shows that neither change above announces it.
    EXPECT_EQ(heard.heard, (std::vector<std::string>{"isDRPHidden", "thumbnail"}));

    // Unlike the hidden flag, this value can be edited from the view and reaches the row.
    vm->setIsDRP(true);
    EXPECT_TRUE(row->getIsDRP());
}

} // namespace
} // namespace qmk::ui

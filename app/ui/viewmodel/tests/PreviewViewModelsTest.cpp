// The preview's and the floating menu's view models on the preview's real
// presentation models: the lists and the inverted and local keys, the mouse
// commands, and the menu's placement beside the slot.
#include "ProbeModels.h"

#include "qmk/common/InputEventData.h"
#include "qmk/presentation/framework/AffineTransformPresentationModel.h"
#include "qmk/presentation/framework/RectDoublePresentationModel.h"
#include "qmk/presentation/framework/RgbaColorPresentationModel.h"
#include "qmk/presentation/preview/MenuControllerPresentationModel.h"
#include "qmk/presentation/preview/MenuItemPresentationModel.h"
#include "qmk/presentation/preview/PreviewAreaPresentationModel.h"
#include "qmk/presentation/preview/PreviewFloatingMenuPresentationModel.h"
#include "qmk/presentation/preview/RightClickMenuPresentationModelBase.h"
#include "qmk/presentationtest/PresentationTest.h"
#include "qmk/ui/viewmodel/QMKAffineTransformViewModel.h"
#include "qmk/ui/viewmodel/QMKIconDrawViewModel.h"
#include "qmk/ui/viewmodel/QMKLineDrawDoubleViewModel.h"
#include "qmk/ui/viewmodel/QMKMenuControllerViewModel.h"
#include "qmk/ui/viewmodel/QMKMenuItemViewModel.h"
#include "qmk/ui/viewmodel/QMKPaperSizeDataViewModel.h"
#include "qmk/ui/viewmodel/QMKPaperSizeSettingWindowViewModel.h"
#include "qmk/ui/viewmodel/QMKPreviewAreaViewModel.h"
#include "qmk/ui/viewmodel/QMKPreviewFloatingMenuViewModel.h"
#include "qmk/ui/viewmodel/QMKPreviewImageDrawViewModel.h"
#include "qmk/ui/viewmodel/QMKPreviewInformationAreaViewModel.h"
#include "qmk/ui/viewmodel/QMKPreviewInformationItemViewModel.h"
#include "qmk/ui/viewmodel/QMKPreviewLineDrawViewModel.h"
#include "qmk/ui/viewmodel/QMKPreviewRectDrawViewModel.h"
#include "qmk/ui/viewmodel/QMKPreviewTextDrawViewModel.h"
#include "qmk/ui/viewmodel/QMKProgressImageDrawViewModel.h"
#include "qmk/ui/viewmodel/QMKRectDoubleViewModel.h"
#include "qmk/ui/viewmodel/QMKRectDrawDoubleViewModel.h"
#include "qmk/ui/viewmodel/QMKRgbaColorViewModel.h"
#include "qmk/ui/viewmodel/QMKRightClickMenuViewModel.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace qmk::ui {
namespace {

using namespace view_model;
using MenuRect = common::RectValue<double>;

// One mouse event as the preview area received it.
struct ReceivedMouse {
    std::string member;
    double x;
    double y;
    bool left;
    bool right;
    bool middle;
    int32_t clicks;
};

// Records the mouse members the view model reaches.
class MouseRecordingPreviewArea : public PreviewAreaPresentationModel {
public:
    using PreviewAreaPresentationModel::PreviewAreaPresentationModel;
    static inline std::vector<ReceivedMouse> received;

protected:
    void keep(const char* member, const std::shared_ptr<model::MouseEventData>& event) {
        const auto& at = event->getPosition();
        received.push_back({member, at ? at->getX() : -1, at ? at->getY() : -1,
                            event->getIsLeftButtonPressed(), event->getIsRightButtonPressed(),
                            event->getIsMiddleButtonPressed(), event->getClickCount()});
    }
    void onMouseClick(const std::shared_ptr<model::MouseEventData>& e) override {
        keep("mouseClick", e);
    }
    void onMouseDrag(const std::shared_ptr<model::MouseEventData>& e) override {
        keep("mouseDrag", e);
    }
    void onMouseUp(const std::shared_ptr<model::MouseEventData>& e) override { keep("mouseUp", e); }
    void onMouseDragEnd(const std::shared_ptr<model::MouseEventData>& e) override {
        keep("mouseDragEnd", e);
    }
    void onMouseLeave(const std::shared_ptr<model::MouseEventData>& e) override {
        keep("mouseLeave", e);
    }
    void onMouseEnter(const std::shared_ptr<model::MouseEventData>& e) override {
        keep("mouseEnter", e);
    }
};

// Every announcement of the keys it watches by name, with the menu's
// rectangle as it stood when each was heard.
class MenuKeyLog : public ViewModelObserver {
public:
    MenuKeyLog(QMKPreviewFloatingMenuViewModel& menu, std::vector<std::string> keys)
        : menu_(menu)
        , keys_(std::move(keys)) {
        for (const auto& key : keys_) {
            menu_.addObserver(*this, key);
        }
    }
    ~MenuKeyLog() override {
        for (const auto& key : keys_) {
            menu_.removeObserver(*this, key);
        }
    }
    MenuKeyLog(const MenuKeyLog&) = delete;
    MenuKeyLog& operator=(const MenuKeyLog&) = delete;

    void valueWillChange(QMKObjectViewModel&, std::string_view key) override {
        names.push_back("will " + std::string(key));
        rects.push_back(menu_.drawRect());
    }
    void valueDidChange(QMKObjectViewModel&, std::string_view key) override {
        names.push_back("did " + std::string(key));
        rects.push_back(menu_.drawRect());
    }

    std::vector<std::string> names;
    std::vector<MenuRect> rects;

private:
    QMKPreviewFloatingMenuViewModel& menu_;
    std::vector<std::string> keys_;
};

// Counts what reaches the context menu's list from either side.
class CountingContextMenu : public RightClickMenuPresentationModelBase {
public:
    using RightClickMenuPresentationModelBase::RightClickMenuPresentationModelBase;
    int listChanges = 0;

protected:
    void onMenuListChanged() override { ++listChanges; }
};

class PreviewViewModels : public presentationtest::PresentationTest {
protected:
    void SetUp() override {
        QMKRectDoubleViewModel::installCallbacks();
        QMKRgbaColorViewModel::installCallbacks();
        QMKAffineTransformViewModel::installCallbacks();
        QMKPreviewInformationItemViewModel::installCallbacks();
        QMKPreviewInformationAreaViewModel::installCallbacks();
        QMKPaperSizeDataViewModel::installCallbacks();
        QMKPaperSizeSettingWindowViewModel::installCallbacks();
        QMKPreviewFloatingMenuViewModel::installCallbacks();
        QMKMenuControllerViewModel::installCallbacks();
        QMKRightClickMenuViewModel::installCallbacks();
        QMKMenuItemViewModel::installCallbacks();
        QMKPreviewImageDrawViewModel::installCallbacks();
        QMKPreviewTextDrawViewModel::installCallbacks();
        QMKPreviewRectDrawViewModel::installCallbacks();
        QMKPreviewLineDrawViewModel::installCallbacks();
        QMKRectDrawDoubleViewModel::installCallbacks();
        QMKLineDrawDoubleViewModel::installCallbacks();
        QMKIconDrawViewModel::installCallbacks();
        QMKProgressImageDrawViewModel::installCallbacks();
        QMKPreviewAreaViewModel::installCallbacks();
        MouseRecordingPreviewArea::received.clear();
    }

    static std::shared_ptr<MouseRecordingPreviewArea> makeArea() {
        return createInstance<MouseRecordingPreviewArea, PreviewAreaPresentationModel>(nullptr);
    }
    template <class V, class T> static std::shared_ptr<V> viewOf(const std::shared_ptr<T>& pm) {
        return QMKViewModelUtils::viewModelFrom<V>(pm);
    }
    static std::shared_ptr<QMKAffineTransformViewModel> identity() {
        const auto transform = AffineTransformPresentationModel::create();
        transform->setM11(1.0);
        transform->setM22(1.0);
        return viewOf<QMKAffineTransformViewModel>(transform);
    }
};

TEST_F(PreviewViewModels, TheAreaPublishesItsChildrenAndEmptyListsAsEmpty) {
    const auto area = makeArea();
    const auto view = viewOf<QMKPreviewAreaViewModel>(area);
    ASSERT_TRUE(view);
    ASSERT_TRUE(view->menuController());
    ASSERT_TRUE(view->menuController()->leftClickMenu());
    EXPECT_EQ(
        view->menuController()->leftClickMenu(),
        viewOf<QMKPreviewFloatingMenuViewModel>(area->getMenuController()->getLeftClickMenu()));
    const auto contextMenu = area->getMenuController()->getRightClickMenu();
    ASSERT_TRUE(contextMenu);
    EXPECT_EQ(view->menuController()->rightClickMenu(),
              viewOf<QMKRightClickMenuViewModel>(contextMenu));
    // The canvas takes the show request back as it shows the menu.
    contextMenu->setIsShow(true);
    ASSERT_TRUE(view->menuController()->rightClickMenu()->isShow());
    view->menuController()->rightClickMenu()->setIsShow(false);
    EXPECT_FALSE(contextMenu->getIsShow());
    EXPECT_TRUE(view->informationArea());
    for (const char* key : {"previewImageDraws_mm", "previewTextDraws_mm", "previewRectDraws_mm",
                            "auxiliaryDraws_gunit", "iconDraws_gunit", "previewLineDraws_mm",
                            "auxiliaryLineDraws_gunit", "progressDraws_gunit"}) {
        SCOPED_TRACE(key);
        ASSERT_TRUE(view->keys().find(key));
        EXPECT_TRUE(view->valueForKey(key).has_value());
    }
    ASSERT_TRUE(view->previewImageDraws_mm());
    EXPECT_TRUE(view->previewImageDraws_mm()->empty());
    ASSERT_TRUE(view->progressDraws_gunit());
    EXPECT_TRUE(view->progressDraws_gunit()->empty());
}

TEST_F(PreviewViewModels, TheSwitchIsHiddenInvertedAndTheBackgroundColourStaysOnThisSide) {
    const auto area = makeArea();
    const auto view = viewOf<QMKPreviewAreaViewModel>(area);
    ASSERT_TRUE(view);
    probe::KeyRecorder recorder(*view);
    area->setIsGWPreviewTypeSwitchVisibility(true);
    EXPECT_FALSE(view->isGWPreviewTypeSwitchHidden());
    area->setIsGWPreviewTypeSwitchVisibility(false);
    EXPECT_TRUE(view->isGWPreviewTypeSwitchHidden());

    const auto colour = viewOf<QMKRgbaColorViewModel>(RgbaColorPresentationModel::create());
    const auto before = area->getBackgroundColor();
    recorder.clear();
    view->setBackgroundColor(colour);
    view->setBackgroundColor(colour);
    EXPECT_EQ(recorder.names(),
              (std::vector<std::string>{"will backgroundColor", "did backgroundColor"}));
    EXPECT_EQ(area->getBackgroundColor(), before);
    EXPECT_EQ(view->backgroundColor(), colour);

    view->setMouseCursorType(7);
    EXPECT_EQ(static_cast<int32_t>(area->getMouseCursorType()), 7);
}

TEST_F(PreviewViewModels, MouseCommandsHandTheConvertedRecordOnAndNothingOnceTheAreaIsGone) {
    auto area = makeArea();
    const auto view = viewOf<QMKPreviewAreaViewModel>(area);
    ASSERT_TRUE(view);
    view->mouseClick({12.5, 30.0, 0x100000, true, false, 2});
    view->mouseDrag({13.0, 31.0, 0, false, false, 0});
    view->mouseUp({13.0, 31.0, 0, false, false, 1});
    view->mouseDragEnd({14.0, 32.0, 0, false, false, 1});
    view->mouseLeave({-1.0, 0.0, 0, false, false, 0});
    view->mouseEnter({2.0, 3.0, 0, false, true, 0});
    const auto& got = MouseRecordingPreviewArea::received;
    ASSERT_EQ(got.size(), 6u);
    const std::vector<std::string> members = {"mouseClick",   "mouseDrag",  "mouseUp",
                                              "mouseDragEnd", "mouseLeave", "mouseEnter"};
    for (size_t i = 0; i < got.size(); ++i) {
        EXPECT_EQ(got[i].member, members[i]);
        EXPECT_FALSE(got[i].middle);
    }
    EXPECT_EQ(got[0].x, 12.5);
    EXPECT_EQ(got[0].y, 30.0);
    EXPECT_TRUE(got[0].left);
    EXPECT_EQ(got[0].clicks, 2);
    EXPECT_TRUE(got[5].right);

    area.reset();
    EXPECT_FALSE(view->presentationModel());
    view->mouseClick({1.0, 1.0, 0, true, false, 1});
    view->mouseDrag({1.0, 1.0, 0, false, false, 0});
    EXPECT_EQ(got.size(), 6u);
}

TEST_F(PreviewViewModels, ShowingTheMenuPlacesItBesideTheSlotBeforeTheShowingIsAnnounced) {
    const auto menu = PreviewFloatingMenuPresentationModel::create(nullptr);
    const auto view = viewOf<QMKPreviewFloatingMenuViewModel>(menu);
    ASSERT_TRUE(view);
    view->setAffine(identity());
    view->setViewFrameSize({40, 30});
    menu->setDstRect(RectDoublePresentationModel::create(10, 20, 100, 50));

    MenuKeyLog log(*view, {"isVisible", "drawRect"});
    menu->setIsVisible(true);
    ASSERT_EQ(log.names, (std::vector<std::string>{"will drawRect", "did drawRect",
                                                   "will isVisible", "did isVisible"}));
    EXPECT_EQ(log.rects[2], (MenuRect{70, 70, 40, 30}));
    EXPECT_EQ(view->drawRect(), (MenuRect{70, 70, 40, 30}));

    // Hiding it recomputes nothing.
    log.names.clear();
    menu->setDstRect(RectDoublePresentationModel::create(0, 0, 10, 10));
    menu->setIsVisible(false);
    EXPECT_EQ(log.names, (std::vector<std::string>{"will isVisible", "did isVisible"}));
    EXPECT_EQ(view->drawRect(), (MenuRect{70, 70, 40, 30}));

    // Without a transform the slot counts as the zero rectangle.
    view->setAffine(nullptr);
    view->updateDrawRect();
    EXPECT_EQ(view->drawRect(), (MenuRect{-40, 0, 40, 30}));
}

TEST_F(PreviewViewModels, FitOrFillIsAlsoAnnouncedAsItsIndexAroundIt) {
    const auto menu = PreviewFloatingMenuPresentationModel::create(nullptr);
    const auto view = viewOf<QMKPreviewFloatingMenuViewModel>(menu);
    ASSERT_TRUE(view);
    view->setSelectedScaleTypeIndex(0);
    ASSERT_TRUE(view->isInscribe());
    EXPECT_EQ(view->selectedScaleTypeIndex(), 0);

    MenuKeyLog log(*view, {"isInscribe", "selectedScaleTypeIndex"});
    view->setSelectedScaleTypeIndex(5);
    EXPECT_FALSE(view->isInscribe());
    EXPECT_FALSE(menu->getIsInscribe());
    EXPECT_EQ(view->selectedScaleTypeIndex(), 1);
    EXPECT_EQ(log.names,
              (std::vector<std::string>{"will selectedScaleTypeIndex", "will isInscribe",
                                        "did isInscribe", "did selectedScaleTypeIndex"}));
    log.names.clear();
    view->setSelectedScaleTypeIndex(7);
    EXPECT_TRUE(log.names.empty());
}

TEST_F(PreviewViewModels, TheAddButtonsVisibilityReadsAsOneTwoOrZero) {
    const auto menu = PreviewFloatingMenuPresentationModel::create(nullptr);
    const auto view = viewOf<QMKPreviewFloatingMenuViewModel>(menu);
    ASSERT_TRUE(view);
    const std::vector<std::pair<int32_t, uint64_t>> cases = {
        {0, 0}, {1, 1}, {2, 2}, {3, 0}, {-1, 0}};
    for (const auto& [visibility, number] : cases) {
        menu->setAddImageSlotVisibility(visibility);
        EXPECT_EQ(view->addImageSlotVisibilityEnumValue(), number) << visibility;
    }
    view->setAddImageSlotVisibilityEnumValue(2);
    EXPECT_EQ(view->addImageSlotVisibilityEnumValue(), 0u);
}

TEST_F(PreviewViewModels, AContextMenuEntryShowsItsVisibilityNegatedAndWritesItBackNegated) {
    const auto entry = MenuItemPresentationModel::create(MenuItem::Copy);
    const auto view = viewOf<QMKMenuItemViewModel>(entry);
    ASSERT_TRUE(view);
    EXPECT_FALSE(view->isHidden());
    EXPECT_EQ(view->type(), static_cast<int32_t>(MenuItem::Copy));
    EXPECT_FALSE(view->header().has_value());

    view->setIsHidden(true);
    EXPECT_FALSE(entry->getIsVisibility());
    entry->setIsVisibility(true);
    EXPECT_FALSE(view->isHidden());
    view->setIsEnabled(false);
    EXPECT_FALSE(entry->getIsEnabled());
    // The title stays on this side.
    view->setHeader(std::string("Copy"));
    EXPECT_EQ(view->header(), std::optional<std::string>("Copy"));
}

TEST_F(PreviewViewModels, AnEqualEntryListIsNotPushedAndADifferentOneIs) {
    const auto menu =
        createInstance<CountingContextMenu, RightClickMenuPresentationModelBase>(nullptr);
    const auto first = MenuItemPresentationModel::create(MenuItem::Copy);
    const auto second = MenuItemPresentationModel::create(MenuItem::Paste);
    menu->setMenuList({first, second});
    const auto view = viewOf<QMKRightClickMenuViewModel>(menu);
    ASSERT_TRUE(view);
    ASSERT_TRUE(view->menuList());
    ASSERT_EQ(view->menuList()->size(), 2u);
    const int before = menu->listChanges;

    probe::KeyRecorder recorder(*view);
    view->setMenuList(std::vector<std::shared_ptr<QMKMenuItemViewModel>>{
        viewOf<QMKMenuItemViewModel>(first), viewOf<QMKMenuItemViewModel>(second)});
    EXPECT_EQ(menu->listChanges, before);
    EXPECT_TRUE(recorder.heard().empty());

    view->setMenuList(
        std::vector<std::shared_ptr<QMKMenuItemViewModel>>{viewOf<QMKMenuItemViewModel>(second)});
    EXPECT_EQ(menu->listChanges, before + 1);
    ASSERT_EQ(menu->getMenuList().size(), 1u);
    EXPECT_EQ(menu->getMenuList().front(), second);
}

TEST_F(PreviewViewModels, TheMenuHolderPassesTheDisplayAreaItIsGiven) {
    const auto area = makeArea();
    const auto holder = viewOf<QMKPreviewAreaViewModel>(area)->menuController();
    ASSERT_TRUE(holder);
    const auto rect = RectDoublePresentationModel::create();
    rect->setWidth(320.0);
    holder->setDisplayArea_gunit(viewOf<QMKRectDoubleViewModel>(rect));
    ASSERT_TRUE(area->getMenuController()->getDisplayArea_gunit());
    EXPECT_EQ(area->getMenuController()->getDisplayArea_gunit()->getWidth(), 320.0);
}

} // namespace
} // namespace qmk::ui

// The preview area over a plain main model (its default children, no
// mediator), through a small area that records the hooks it forwards.
#include "qmk/common/Rect.h"
#include "qmk/common/RgbaColor.h"
#include "qmk/core/document/MainModel.h"
#include "qmk/gallerywrap/GalleryWrap.h"
#include "qmk/imagemodel/Thumbnail.h"
#include "qmk/layout/Layout.h"
#include "qmk/layout/LayoutInfo.h"
#include "qmk/presentation/framework/RectDoublePresentationModel.h"
#include "qmk/presentation/preview/MenuControllerPresentationModel.h"
#include "qmk/presentation/preview/PreviewAreaPresentationModel.h"
#include "qmk/presentation/preview/PreviewImageDrawPresentationModel.h"
#include "qmk/presentationtest/PresentationTest.h"
#include "qmk/printjob/ImageDraw.h"
#include "qmk/printjob/RectDraw.h"
#include "qmk/printjob/Render.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace qmk::view_model::previewareatest {
namespace {

namespace pid = model::pid;

// A main model with its default children and nothing started.
class PlainMainModel : public model::MainModel {
public:
    PlainMainModel()
        : MainModel(model::ImageCacheSystemID{}, nullptr, nullptr) {}
    static std::shared_ptr<PlainMainModel> make() {
        auto model = std::make_shared<PlainMainModel>();
        model->MainModelBase::initialize();
        return model;
    }
};

// Records the hooks of the preview area, each then run as the area runs it
// (but for the category's, below).
class RecordingPreviewArea : public PreviewAreaPresentationModel {
public:
    using PreviewAreaPresentationModel::PreviewAreaPresentationModel;
    std::vector<std::string> hooks;

protected:
    // No processor is chosen: the area's own behaviour, without the
    // processor's answers to each hook.
    void onCurrentLayoutCategoryChanged() override { hooks.push_back("CurrentLayoutCategory"); }
    void onModelChanged() override {
        hooks.push_back("Model");
        PreviewAreaPresentationModel::onModelChanged();
    }
    void onMediatorChanged() override {
        hooks.push_back("Mediator");
        PreviewAreaPresentationModel::onMediatorChanged();
    }
    void onDisplayArea_gunitChanged() override {
        hooks.push_back("DisplayArea_gunit");
        PreviewAreaPresentationModel::onDisplayArea_gunitChanged();
    }
    void onIsBorderlessLayoutChanged() override {
        hooks.push_back("IsBorderlessLayout");
        PreviewAreaPresentationModel::onIsBorderlessLayoutChanged();
    }
    void onCurrentGWPreviewTypeChanged() override {
        hooks.push_back("CurrentGWPreviewType");
        PreviewAreaPresentationModel::onCurrentGWPreviewTypeChanged();
    }
    void onPreviewImageDraws_mmChanged() override {
        hooks.push_back("PreviewImageDraws_mm");
        PreviewAreaPresentationModel::onPreviewImageDraws_mmChanged();
    }
};

struct Heard {
    model::PropertyId id;
    model::Observer* originator;
};

class AnnouncementRecorder : public model::Observer {
public:
    void recievePropertyChanged(model::PropertyId id, model::Observable*,
                                model::Observer* originator) override {
        heard.push_back({id, originator});
    }
    std::vector<model::PropertyId> ids() const {
        std::vector<model::PropertyId> out;
        for (const auto& h : heard) {
            out.push_back(h.id);
        }
        return out;
    }
    std::vector<Heard> heard;
};

class PreviewAreaBase : public presentationtest::PresentationTest {
protected:
    void SetUp() override {
        area = createInstance<RecordingPreviewArea, PreviewAreaPresentationModel>(nullptr);
        // What the area's set-up ran is not the tests' concern.
        area->hooks.clear();
        area->addObserver(&recorder);
        model = PlainMainModel::make();
    }
    void TearDown() override { area->removeObserver(&recorder); }

    std::vector<std::string> callsNamed(const std::string& suffix) const {
        std::vector<std::string> out;
        for (const auto& name : harness.callNames()) {
            if (name.find(suffix) != std::string::npos) {
                out.push_back(name);
            }
        }
        return out;
    }

    AnnouncementRecorder recorder;
    std::shared_ptr<RecordingPreviewArea> area;
    std::shared_ptr<PlainMainModel> model;
};

TEST_F(PreviewAreaBase, CreationMakesTheControllerCursorAndStripAndOwnsTheController) {
    ASSERT_NE(area->getMenuController(), nullptr);
    ASSERT_NE(area->getMouseCursor(), nullptr);
    ASSERT_NE(area->getInformationArea(), nullptr);
    EXPECT_EQ(area->getMenuController()->getOwner(), area);
    EXPECT_EQ(area->getCurrentPreviewType(), 0);
    EXPECT_EQ(area->getCurrentZoomPreset(), 0);
    EXPECT_FALSE(area->getIsGWWholePreview());
    EXPECT_FALSE(area->getIsGWPrintPreview());
}

TEST_F(PreviewAreaBase,
       SettingTheModelAnnouncesTheChainMediatorFirstAndModelLastWithItsOriginator) {
    AnnouncementRecorder caller;
    area->setFromObserverModel(model, &caller, true);

    ASSERT_FALSE(recorder.heard.empty());
    EXPECT_EQ(recorder.heard.front().id, pid::PreviewAreaPresentationModel_Mediator);
    EXPECT_EQ(recorder.heard.back().id, pid::PreviewAreaPresentationModel_Model);
    for (size_t i = 0; i + 1 < recorder.heard.size(); ++i) {
        EXPECT_EQ(recorder.heard[i].originator, nullptr) << "announcement " << i;
    }
    EXPECT_EQ(recorder.heard.back().originator, &caller);
    const auto ids = recorder.ids();
    const std::vector<model::PropertyId> inOrder = {
        pid::PreviewAreaPresentationModel_Mediator,
        pid::PreviewAreaPresentationModel_LayoutCategoryType,
        pid::PreviewAreaPresentationModel_ImageDraws_100mm,
        pid::PreviewAreaPresentationModel_Render,
        pid::PreviewAreaPresentationModel_PaperOrient,
        pid::PreviewAreaPresentationModel_CurrentLayoutInfo,
        pid::PreviewAreaPresentationModel_PaperSize,
        pid::PreviewAreaPresentationModel_CurrentPaperSizeInfo,
        pid::PreviewAreaPresentationModel_CurrentLayoutSetting,
        pid::PreviewAreaPresentationModel_Layout,
        pid::PreviewAreaPresentationModel_CurrentGWPreviewType,
        pid::PreviewAreaPresentationModel_IsGWPrintPreview,
        pid::PreviewAreaPresentationModel_Model,
    };
    auto at = ids.begin();
    for (const auto id : inOrder) {
        at = std::find(at, ids.end(), id);
        ASSERT_NE(at, ids.end()) << "missing or out of order: " << static_cast<int>(id);
    }
    // The category's processor is chosen before any other hook runs.
    EXPECT_EQ(area->hooks.front(), "Mediator");
    EXPECT_EQ(area->hooks.at(1), "CurrentLayoutCategory");
    EXPECT_EQ(area->hooks.back(), "Model");
    // The whole gallery-wrap preview is the default: the pair passes through
    // both-false first.
    EXPECT_TRUE(area->getIsGWWholePreview());
    EXPECT_FALSE(area->getIsGWPrintPreview());
    EXPECT_EQ(area->getLayout(), model->getLayout());
    EXPECT_EQ(area->getRender(), model->getRender());
}

TEST_F(PreviewAreaBase, NoModelUnbindsTheChainAndEmptiesTheDrawLists) {
    model->getRender()->setImageDrawContents({model::ImageDraw::create()});
    model->getRender()->setRectDrawContents(
        {model::RectDraw::create(model::Rect(0, 0, 100, 100), 1, model::RgbaColor(), 0)});
    model->getRender()->setIsSuspendCreateImage(true);
    area->setModel(model);
    ASSERT_EQ(area->getImageDraws_100mm().size(), 1u);
    ASSERT_EQ(area->getRectDraws_100mm().size(), 1u);
    ASSERT_TRUE(area->getIsSuspendCreateImage());
    ASSERT_TRUE(model->hasObserver(area.get()));

    area->setModel(nullptr);

    EXPECT_FALSE(model->hasObserver(area.get()));
    EXPECT_FALSE(model->getRender()->hasObserver(area.get()));
    EXPECT_FALSE(model->getLayout()->hasObserver(area.get()));
    EXPECT_FALSE(model->getGalleryWrap()->hasObserver(area.get()));
    EXPECT_TRUE(area->getImageDraws_100mm().empty());
    EXPECT_TRUE(area->getTextDraws_100mm().empty());
    EXPECT_TRUE(area->getRectDraws_100mm().empty());
    EXPECT_TRUE(area->getLineDraws_100mm().empty());
    EXPECT_FALSE(area->getIsSuspendCreateImage());
    EXPECT_EQ(area->getLayout(), nullptr);
    EXPECT_EQ(area->getPaperSize(), nullptr);
}

TEST_F(PreviewAreaBase, ALinkSetByHandIsReadHandedUpAndAnnouncedLastWithItsOriginator) {
    area->setModel(model);
    recorder.heard.clear();
    const auto render = model::Render::create();
    render->setImageDrawContents({model::ImageDraw::create()});
    AnnouncementRecorder caller;

    area->setFromObserverRender(render, &caller, true);

    EXPECT_EQ(area->getRender(), render);
    EXPECT_EQ(model->getRender(), render);
    EXPECT_TRUE(render->hasObserver(area.get()));
    EXPECT_EQ(area->getImageDraws_100mm().size(), 1u);
    ASSERT_FALSE(recorder.heard.empty());
    EXPECT_EQ(recorder.heard.front().id, pid::PreviewAreaPresentationModel_ImageDraws_100mm);
    EXPECT_EQ(recorder.heard.front().originator, nullptr);
    EXPECT_EQ(recorder.heard.back().id, pid::PreviewAreaPresentationModel_Render);
    EXPECT_EQ(recorder.heard.back().originator, &caller);

    // The same render through the plain setter: nothing.
    recorder.heard.clear();
    area->setRender(render);
    EXPECT_TRUE(recorder.heard.empty());
}

TEST_F(PreviewAreaBase, ConvertingTheSameRenderListsTwiceGivesTheSameItems) {
    model->getRender()->setImageDrawContents(
        {model::ImageDraw::create(), model::ImageDraw::create()});
    area->setModel(model);
    const auto first = area->getImageDraws_100mm();
    area->setModel(nullptr);
    area->setModel(model);
    ASSERT_EQ(first.size(), 2u);
    EXPECT_EQ(area->getImageDraws_100mm(), first);
}

TEST_F(PreviewAreaBase, ARenderChangeIsConvertedAnnouncedAndWrittenBackWithoutEcho) {
    area->setModel(model);
    recorder.heard.clear();
    model->getRender()->setImageDrawContents({model::ImageDraw::create()});
    EXPECT_EQ(recorder.ids(),
              std::vector<model::PropertyId>{pid::PreviewAreaPresentationModel_ImageDraws_100mm});
    EXPECT_EQ(recorder.heard.front().originator, nullptr);

    // The area's own write-back reaches the render model and does not come back.
    recorder.heard.clear();
    area->setImageDraws_100mm({});
    EXPECT_TRUE(model->getRender()->getImageDrawContents().empty());
    EXPECT_EQ(recorder.ids(),
              std::vector<model::PropertyId>{pid::PreviewAreaPresentationModel_ImageDraws_100mm});
}

TEST_F(PreviewAreaBase, ADisplayAreaFromTheUserInterfaceIsStoredAndAnnouncedButNotCalledBack) {
    harness.clearCalls();
    recorder.heard.clear();
    const auto rect = RectDoublePresentationModel::create(0, 0, 640, 480);
    area->setFromViewModelDisplayArea_gunit(rect);

    EXPECT_EQ(area->getDisplayArea_gunit(), rect);
    EXPECT_TRUE(callsNamed("PreviewAreaPresentationModel.DisplayArea_gunitChanged").empty());
    // The menu controller follows the area and tells its own view.
    EXPECT_EQ(callsNamed("MenuControllerPresentationModel.DisplayArea_gunitChanged").size(), 1u);
    EXPECT_EQ(std::count(area->hooks.begin(), area->hooks.end(), "DisplayArea_gunit"), 1);
    ASSERT_FALSE(recorder.heard.empty());
    EXPECT_EQ(recorder.heard.front().id, pid::PreviewAreaPresentationModel_DisplayArea_gunit);

    // The same rectangle through the plain setter: nothing.
    recorder.heard.clear();
    area->setDisplayArea_gunit(rect);
    EXPECT_TRUE(recorder.heard.empty());
}

TEST_F(PreviewAreaBase, AProcessorListCallsBackAndAnnouncesOnceAndAnEqualListDoesNothing) {
    harness.clearCalls();
    const auto item = PreviewImageDrawPresentationModel::create();
    area->setPreviewImageDraws_mm({item});
    EXPECT_EQ(callsNamed("PreviewImageDraws_mmChanged").size(), 1u);
    ASSERT_EQ(recorder.heard.size(), 1u);
    EXPECT_EQ(recorder.heard.front().id, pid::PreviewAreaPresentationModel_PreviewImageDraws_mm);
    EXPECT_EQ(recorder.heard.front().originator, area.get());

    area->setPreviewImageDraws_mm({item});
    EXPECT_EQ(callsNamed("PreviewImageDraws_mmChanged").size(), 1u);
    EXPECT_EQ(recorder.heard.size(), 1u);
}

TEST_F(PreviewAreaBase, TheGalleryWrapTypeGoingToPrintCallsEachFlagTwiceThenAnnouncesThePair) {
    area->setModel(model);
    harness.clearCalls();
    recorder.heard.clear();
    area->hooks.clear();

    model->getGalleryWrap()->setCurrentPreviewType(1);

    EXPECT_EQ(callsNamed("IsGW"), (std::vector<std::string>{
                                      "PreviewAreaPresentationModel.IsGWWholePreviewChanged",
                                      "PreviewAreaPresentationModel.IsGWPrintPreviewChanged",
                                      "PreviewAreaPresentationModel.IsGWWholePreviewChanged",
                                      "PreviewAreaPresentationModel.IsGWPrintPreviewChanged",
                                  }));
    EXPECT_EQ(recorder.ids(), (std::vector<model::PropertyId>{
                                  pid::PreviewAreaPresentationModel_CurrentGWPreviewType,
                                  pid::PreviewAreaPresentationModel_IsGWWholePreview,
                                  pid::PreviewAreaPresentationModel_IsGWPrintPreview,
                              }));
    EXPECT_EQ(area->getCurrentGWPreviewType(), 1);
    EXPECT_FALSE(area->getIsGWWholePreview());
    EXPECT_TRUE(area->getIsGWPrintPreview());
    EXPECT_EQ(area->hooks, std::vector<std::string>{"CurrentGWPreviewType"});
}

// The flag the user sets reaches the gallery wrap only through the
// mediator's preview-type service (the application tests follow that road);
// without a mediator the gallery wrap and the type stay as they are, and the
// flag is stored and announced, not called back.
TEST_F(PreviewAreaBase, AFlagFromTheUserInterfaceReachesTheGalleryWrapOnlyThroughTheMediator) {
    area->setModel(model);
    harness.clearCalls();
    recorder.heard.clear();

    area->setFromViewModelIsGWPrintPreview(true);

    EXPECT_EQ(model->getGalleryWrap()->getCurrentPreviewType(), 0);
    EXPECT_EQ(area->getCurrentGWPreviewType(), 0);
    EXPECT_TRUE(area->getIsGWPrintPreview());
    EXPECT_TRUE(callsNamed("IsGW").empty());
    EXPECT_EQ(recorder.ids(),
              std::vector<model::PropertyId>{pid::PreviewAreaPresentationModel_IsGWPrintPreview});
}

TEST_F(PreviewAreaBase, ThePageDirectionFollowsTheLayoutOnlyInThePaperPreview) {
    model->getLayout()->setCurrentLayoutInfo(model::LayoutInfo::create());
    area->setModel(model);
    // Not read when the layout information is bound.
    EXPECT_EQ(area->getCurrentPageDirection(), 0);
    const auto info = model->getLayout()->getCurrentLayoutInfo();
    ASSERT_NE(info, nullptr);
    info->setCurrentPageDirection(1);
    EXPECT_EQ(area->getCurrentPageDirection(), 1);

    area->setCurrentPreviewType(1);
    recorder.heard.clear();
    info->setCurrentPageDirection(2);
    EXPECT_EQ(area->getCurrentPageDirection(), 1);
    EXPECT_TRUE(recorder.heard.empty());
}

TEST_F(PreviewAreaBase, InputsThatChangeNothingAreIgnored) {
    area->setModel(model);
    struct Case {
        const char* what;
        std::function<void()> act;
    };
    const std::vector<Case> cases = {
        {"the same main model again", [&] { area->setModel(model); }},
        {"a main-model property not in the table",
         [&] { model->setThumbnail(model::Thumbnail::create()); }},
        {"the same upside angle", [&] { area->setPreviewUpsideAngle(0); }},
    };
    for (const auto& c : cases) {
        recorder.heard.clear();
        area->hooks.clear();
        c.act();
        EXPECT_TRUE(recorder.heard.empty()) << c.what;
        EXPECT_TRUE(area->hooks.empty()) << c.what;
    }

    // None over a main model that has already gone.
    model.reset();
    recorder.heard.clear();
    area->setModel(nullptr);
    EXPECT_TRUE(recorder.heard.empty());
}

TEST_F(PreviewAreaBase, SettingIsBorderlessLayoutRunsOnlyItsHook) {
    area->setIsBorderlessLayout(true);
    EXPECT_TRUE(recorder.heard.empty());
    EXPECT_EQ(area->hooks, std::vector<std::string>{"IsBorderlessLayout"});
}

} // namespace
} // namespace qmk::view_model::previewareatest

// The drag points and the base of a print layout mode: every hook that hands
// a delegate on answers with the mode itself.
#include "qmk/core/document/Container.h"
#include "qmk/core/document/MainMediator.h"
#include "qmk/core/document/MediatorContext.h"
#include "qmk/core/layout/DragOperationInfo.h"
#include "qmk/core/print/BasePrintLayoutMode.h"
#include "qmk/layoutgen/DefaultLayoutCreator.h"
#include "qmk/printjob/PrintMediator.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace qmk::model {
namespace {

// Notes the id of each changed property in the order of arrival. It does not look at who sent the
// notice, so a test that watches two points needs a recorder for each.
class PointRecorder : public Observer {
public:
    void recievePropertyChanged(PropertyId id, Observable*, Observer*) override {
        ids.push_back(id);
    }
    std::vector<PropertyId> ids;
};

// Opens the stored points to a test observer.
class WatchedDragInfo : public DragOperationInfo {
public:
    // Hands out the stored point itself by reference; an observer added to a copy would hear
    // nothing of later changes.
    PointDouble& start() { return startPoint_; }
    PointDouble& current() { return currentPoint_; }
};

using DragXY = std::pair<double, double>;
// Both coordinates as one pair, so that a single comparison covers them. The values used here,
// such as 10.5 and 7.25, are exact in binary, which makes plain equality sound.
DragXY valueOf(const PointDouble& point) {
    return {point.getX(), point.getY()};
}

TEST(DragOperationInfo, StartsAtTheOriginAndKeepsEachPointApart) {
    const auto info = DragOperationInfo::create();
    EXPECT_EQ(valueOf(info->getDragOperationStartPoint()), DragXY(0, 0));
    EXPECT_EQ(valueOf(info->getDragOperationCurrentPoint()), DragXY(0, 0));

    info->setDragOperationStartPoint(PointDouble(10.5, -3));
    EXPECT_EQ(valueOf(info->getDragOperationStartPoint()), DragXY(10.5, -3));
    // The current point still at the origin shows that setting the start point does not reach it.
    EXPECT_EQ(valueOf(info->getDragOperationCurrentPoint()), DragXY(0, 0));

    info->setDragOperationCurrentPoint(PointDouble(4, 7.25));
    // Read through the other pair of getters this time: both pairs have to show the same stored
    // points.
    EXPECT_EQ(valueOf(info->getCurrentPoint()), DragXY(4, 7.25));
    EXPECT_EQ(valueOf(info->getStartPoint()), DragXY(10.5, -3));
}

TEST(DragOperationInfo, APointAnnouncesOnlyTheCoordinatesThatChange) {
    // Built as the derived type, because DragOperationInfo::create() would give an object without
    // the accessors to its points.
    auto info = createInstance<WatchedDragInfo, DragOperationInfoBase>();
    PointRecorder start;
    PointRecorder current;
    info->start().addObserver(&start);
    info->current().addObserver(&current);

    // Equal to the initial coordinates, so no notice may come.
    info->setDragOperationStartPoint(PointDouble(0, 0));
    EXPECT_TRUE(start.ids.empty());
    // From (0, 0) to (0, 2): x keeps its value and only y is announced.
    info->setDragOperationStartPoint(PointDouble(0, 2));
    EXPECT_EQ(start.ids, std::vector<PropertyId>{pid::PointDouble_Y});
    // From (0, 2) to (1, 2): one more notice, for x. The recorder has not been cleared, so the
    // earlier y stays in front.
    info->setDragOperationStartPoint(PointDouble(1, 2));
    EXPECT_EQ(start.ids, (std::vector<PropertyId>{pid::PointDouble_Y, pid::PointDouble_X}));
    EXPECT_TRUE(current.ids.empty());

    // The base's own setters replace silently.
    start.ids.clear();
    // (8, 9) differs from the stored points in both coordinates, and the recorders are still
    // registered, so the silence cannot come from equal values or a lost observer.
    info->setStartPoint(PointDouble(8, 9));
    info->setForSelfCurrentPoint(PointDouble(8, 9));
    EXPECT_TRUE(start.ids.empty());
    EXPECT_TRUE(current.ids.empty());
    // The silent replacement did take effect and shows through the drag getter too.
    EXPECT_EQ(valueOf(info->getDragOperationCurrentPoint()), DragXY(8, 9));
    // The recorders are declared after info and are destroyed before it, so they are taken off
    // while points and observers both still exist.
    info->start().removeObserver(&start);
    info->current().removeObserver(&current);
}

// Answers every hook the base leaves open with "not handled".
class PlainMode : public BasePrintLayoutMode {
public:
    // Hooks without a result have empty bodies and leave the model they receive as it was. The
    // delegate getters tested below are not overridden in this class, so their answers come from
    // the base.
    void mainModelInitializeAfter(MainModel&) override {}
    void mainModelInitializeAtStartupBefore(MainModel&) override {}
    void mainModelInitializeAtStartupAfter(MainModel&) override {}
    bool mainMediatorInitializeOtherSettingData(const MainMediator&, OtherSettingData&) override {
        return false;
    }
    bool mainMediatorInitializePatternPrintSettings(const MainMediator&,
                                                    PatternPrintSettings&) override {
        return false;
    }
    bool mainMediatorInitializeThumbnail(const MainMediator&, Thumbnail&) override { return false; }
    bool mainMediatorProhibitToChangeCurrentLayouCategory(const MainMediator&) override {
        return false;
    }
    bool mainMediatorProhibitToUseSlotSizeSettingsAtLaunch(const MainMediator&) override {
        return false;
    }
    bool mainMediatorApplyFavoriteAtStartup(const MainMediator&, Layout&) override { return false; }
    bool mainMediatorInitializeFavoritePost(const MainMediator&, Favorite&) override {
        return false;
    }
    bool mainMediatorInitializeLastSlotSizeSetting(const MainMediator&) override { return false; }
    bool mainMediatorUpdateFavoriteOnModelRelation(const MainMediator&) override { return false; }
    bool mainMediatorUpdateColorManagementOnModelRelation(const MainMediator&) override {
        return false;
    }
    bool mainMediatorUpdateCorrectionSettingOnModelRelation(const MainMediator&) override {
        return false;
    }
    bool mainMediatorUpdateThumbnailOnModelRelation(const MainMediator&) override { return false; }
    bool mainMediatorUpdateOtherSettingOnModelRelation(const MainMediator&) override {
        return false;
    }
    bool mainMediatorUpdateTextSettingManagerOnModelRelation(const MainMediator&) override {
        return false;
    }
    bool imageRootSetUpImages(ImageRoot&, std::vector<std::shared_ptr<Image>>&) override {
        return false;
    }
    // Where a hook returns an object, a null pointer takes the place of false.
    std::shared_ptr<LayoutInfoCreator>
    layoutCreateLayoutInfoCreator(const Layout&, const ImageSizes&, const ImageIDSets&,
                                  const PaperSizeInfo&, const IRotate90AngleCalculator&,
                                  const ITextSettingAccessor&) override {
        return nullptr;
    }
    bool layoutShouldRebuildOnUpdateLayout(const Layout&, bool) override { return false; }
    // The flag behind the pointer is not written, so it keeps the value the caller gave it.
    void layoutIsCurrentLayoutFixed(const Layout&, bool*) override {}
    bool
    layoutInfoCreatorGetPrototypeLayout(const LayoutInfoCreatorFrame&,
                                        std::shared_ptr<GeneratedLayoutPrototypeInfo>*) override {
        return false;
    }
    std::shared_ptr<LayoutInfo> layoutInfoCreatorMakeLayout(LayoutInfoCreatorFrame&) override {
        return nullptr;
    }
    void sendGAInfoEventPrintMode(int64_t) override {}
    void printSettingUpdateAllPaperSizesAfter(PrintSetting&,
                                              std::vector<std::shared_ptr<PaperSizeData>>&,
                                              std::string&) override {}
    // The reference stays untouched here as well; the caller's own choice stands.
    void printMediatorShouldRegistorPrintHistory(const PrintMediator&, bool&) override {}
    bool printValidatorGetEffectivePages(const PrintValidator&,
                                         std::vector<uint32_t>&) const override {
        return false;
    }
    bool printValidatorEffectivePageExists(const PrintValidator&, bool&) const override {
        return false;
    }
    bool printValidatorShuldPrintOnlyCurrentPage(const PrintValidator&, bool&) const override {
        return false;
    }
    std::shared_ptr<ImageAdjustSetting>
    imageDataCreatorItemGetImageAdjustSetting(ImageDataCreatorItem&, const ImageID&, int) override {
        return nullptr;
    }
    std::shared_ptr<TextSlotContent>
    textSettingManagerGetContentForTextSlotWithImageSlot(const TextSettingManager&,
                                                         const std::shared_ptr<TextDecoration>&,
                                                         const ImageID&, int) override {
        return nullptr;
    }
    std::shared_ptr<TextSlotContent>
    textSettingManagerGetContentForTextSlot(const TextSettingManager&,
                                            const std::shared_ptr<TextDecoration>&,
                                            const TextSlotInfo&) override {
        return nullptr;
    }
    // A number has no null, so zero takes that role.
    double textSlotContentGetFontSize(const TextSlotContent&) override { return 0; }
};

// A mediator with no models, only to be handed to the hooks.
class BareMediator : public MainMediator {
public:
    // Sets nothing beyond the image cache id that the base constructor asks for.
    BareMediator()
        : MainMediator(ImageCacheSystemID::Main) {}
};

TEST(BasePrintLayoutMode, HandsEveryDelegateOnAsItselfAndIsNoPatternPrint) {
    PlainMode mode;
    // Declared before the container that receives it, and therefore destroyed after it.
    const MediatorContext context;
    const service::Container container(nullptr, context);
    const DefaultLayoutCreator creator;
    const BareMediator mediator;
    // The creator, the item and the print mediator are built from null parts because they serve
    // merely as arguments to the hooks.
    ImageDataCreator dataCreator(nullptr, nullptr, nullptr, nullptr, nullptr);
    ImageDataCreatorItem item(nullptr, nullptr, nullptr, ImageID(), nullptr, nullptr);
    const auto printMediator = PrintMediator::create(
        nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
        nullptr, nullptr, 0, nullptr, nullptr, nullptr);

    // The hooks return different interface types, and the address of a base part may differ from
    // that of the whole object. Casting down to PlainMode first makes the addresses comparable. A
    // null answer, or a delegate that is another kind of object, becomes null and cannot equal the
    // mode's address.
    const auto same = [](const auto* answer) {
        return static_cast<const void*>(dynamic_cast<const PlainMode*>(answer));
    };
    // One entry for each delegate getter under test, in a fixed order, so a failed comparison
    // shows by its position which hook gave the wrong answer.
    const std::vector<const void*> answers = {
        same(mode.containerGetPrintValidatorDelegate(container)),
        same(mode.containerGetPrintDelegate(container)),
        same(mode.printGetPrintValidatorDelegate()),
        same(mode.layoutInfoCreatorGetLayoutInfoDelegate(creator)),
        same(mode.imageDataCreatorItemGetImageProcessSettingDelegate(item)),
        same(mode.printMediatorGetPrintDelegate(*printMediator)),
        same(mode.mainMediatorGetPrintMediatorDelegate(mediator)),
        same(mode.mainMediatorGetContainerDelegate(mediator)),
        same(mode.imageDataCreatorGetImageDataCreatorItemDelegate(dataCreator)),
    };
    // The expected list repeats the mode's address as often as there are answers, so a getter
    // added above needs no change here.
    EXPECT_EQ(answers, std::vector<const void*>(answers.size(), &mode));
    EXPECT_FALSE(mode.isPatternPrint());
}

} // namespace
} // namespace qmk::model

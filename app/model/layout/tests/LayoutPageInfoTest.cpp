// A layout page: stacking order, hit tests, text input slots, image
// assignment, sorting through a slot sorter, parking of slots that fall off
// the paper, centring and prototype layouts.
#include "qmk/layout/LayoutPageInfo.h"
#include "qmk/common/ModelStatusManager.h"
#include "qmk/image/Image.h"
#include "qmk/layout/ILayoutSlotSorter.h"
#include "qmk/layout/ImageTextSlotRectCalculator.h"
#include "qmk/layout/LayoutPrototypeInfo.h"

#include "FakeImageRoot.h"
#include "ImagesWithIDs.h"
#include "LayoutTestUtil.h"
#include "qmk/image/ImageIDSet.h"
#include "qmk/layout/IRotate90AngleCalculator.h"

#include <gtest/gtest.h>

#include <stdexcept>

using namespace qmk::model;

namespace {

std::shared_ptr<ImageSlotInfo> pageSlotAt(int32_t l, int32_t t, int32_t w, int32_t h) {
    return ImageSlotInfo::create(Rect::create(l, t, w, h), true, 0, false, nullptr, nullptr);
}

struct PageCountingObserver : Observer {
    int count = 0;
    PropertyId last{};
    void recievePropertyChanged(PropertyId id, Observable*, Observer*) override {
        ++count;
        last = id;
    }
};

// Records what the page hands over and moves the additional slots to a
// fixed place.
struct PageRecordingSorter : ILayoutSlotSorter {
    mutable size_t orderedSeen = 99;
    mutable int calls = 0;
    bool sortSlots(Slots& slots, const Rect&, const Point&) const override {
        ++calls;
        std::reverse(slots.begin(), slots.end());
        return true;
    }
    bool sortAdditionalSlots(const Slots& ordered, Slots& additional, const Rect&,
                             const Point&) const override {
        ++calls;
        orderedSeen = ordered.size();
        for (auto& s : additional) {
            s->moveTo(Point(7, 7));
        }
        return true;
    }
};

struct DecliningSorter : ILayoutSlotSorter {
    bool sortSlots(Slots&, const Rect&, const Point&) const override { return false; }
    bool sortAdditionalSlots(const Slots&, Slots&, const Rect&, const Point&) const override {
        return false;
    }
};

const Rect kPaper(0, 0, 21000, 29700);
const Size kMax(30000, 30000);

} // namespace

TEST(LayoutPageInfo, ChangesTheStackingOrderOfASlot) {
    auto a = pageSlotAt(0, 0, 100, 100);
    auto b = pageSlotAt(0, 0, 100, 100);
    auto c = pageSlotAt(0, 0, 100, 100);
    const struct {
        ZOrderOperation op;
        size_t index;
        std::vector<std::shared_ptr<ImageSlotInfo>> expected;
        int notifications;
    } cases[] = {
        {ZOrderSendToBack, 2, {c, a, b}, 1},
        {ZOrderBringToFront, 0, {b, c, a}, 1},
        {ZOrderBringToFront, 2, {a, b, c}, 0}, // already in front
        {ZOrderSendToBack, 0, {a, b, c}, 0},   // already at the back
    };
    for (const auto& cs : cases) {
        auto page = LayoutPageInfo::create(10, {a, b, c}, {});
        PageCountingObserver observer;
        page->addObserver(&observer);
        page->changeImageSlotZOrderAtIndex(cs.op, cs.index);
        EXPECT_EQ(page->getImageSlots(), cs.expected);
        EXPECT_EQ(observer.count, cs.notifications);
        page->removeObserver(&observer);
    }
    auto single = LayoutPageInfo::create(10, {a}, {});
    single->changeImageSlotZOrderAtIndex(ZOrderSendToBack, 0);
    single->changeImageSlotZOrderAtIndex(ZOrderBringToFront, 0);
    EXPECT_EQ(single->getImageSlots().size(), 1u);
    auto page = LayoutPageInfo::create(10, {a, b, c}, {});
    EXPECT_THROW(page->changeImageSlotZOrderAtIndex(ZOrderSendToBack, 5), std::out_of_range);
}

TEST(LayoutPageInfo, HitTestFindsTheFrontSlotEdgesIncluded) {
    auto back = pageSlotAt(0, 0, 1000, 1000);
    auto front = pageSlotAt(500, 500, 1000, 1000);
    auto page = LayoutPageInfo::create(10, {back, front}, {});
    EXPECT_EQ(page->imageSlotAtPosition(Point(700, 700)), front);
    EXPECT_EQ(page->imageSlotAtPosition(Point(100, 100)), back);
    EXPECT_EQ(page->imageSlotAtPosition(Point(1500, 1500)), front);
    EXPECT_EQ(page->imageSlotAtPosition(Point(1501, 1500)), nullptr);
    EXPECT_EQ(page->getImageSlot(2), nullptr);
    EXPECT_EQ(page->getImageSlotIndex(front), 1);
    EXPECT_EQ(page->getImageSlotIndex(pageSlotAt(0, 0, 1, 1)), -1);
}

TEST(LayoutPageInfo, GivesItsSlotRectanglesAsPlainNumbersInSlotOrder) {
    auto page = LayoutPageInfo::create(
        10, {pageSlotAt(0, 0, 1000, 1000), pageSlotAt(500, -20, 30, 40), nullptr}, {});
    const std::vector<qmk::common::RectValue<int32_t>> expected = {
        {0, 0, 1000, 1000}, {500, -20, 30, 40}, {0, 0, 0, 0}};
    EXPECT_EQ(page->imageSlotAreas_100mm(), expected);
}

TEST(LayoutPageInfo, DeletesEveryEntryOfASlotAndIgnoresAStranger) {
    auto a = pageSlotAt(0, 0, 100, 100);
    auto b = pageSlotAt(0, 0, 100, 100);
    auto page = LayoutPageInfo::create(10, {a, b, a}, {});
    PageCountingObserver observer;
    page->addObserver(&observer);
    page->deleteImageSlot(pageSlotAt(0, 0, 1, 1));
    EXPECT_EQ(observer.count, 0);
    page->deleteImageSlot(a);
    EXPECT_EQ(page->getImageSlots(), (std::vector<std::shared_ptr<ImageSlotInfo>>{b}));
    EXPECT_EQ(observer.count, 1);
    page->removeObserver(&observer);
}

TEST(LayoutPageInfo, KeepsOneTextInputSlotOfEachTypeAtTheEnd) {
    auto page = LayoutPageInfo::create();
    page->attachTextInputSlot(kTextSlotHeader, Rect(0, 0, 100, 10), 0);
    page->attachTextInputSlot(kTextSlotFooter, Rect(0, 90, 100, 10), 0);
    page->attachTextInputSlot(kTextSlotHeader, Rect(0, 5, 100, 10), 1);
    const auto texts = page->getTextSlots();
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[0]->getTextSlotType(), kTextSlotFooter);
    EXPECT_EQ(texts[1]->getTextSlotType(), kTextSlotHeader);
    EXPECT_EQ(*texts[1]->getRect_100mm(), Rect(0, 5, 100, 10));
    page->detachTextInputSlot(kTextSlotFooter);
    EXPECT_EQ(page->getTextSlots().size(), 1u);
}

TEST(LayoutPageInfo, CountsFreeRoomAndEmptySlots) {
    auto a = pageSlotAt(0, 0, 100, 100);
    a->setImageIDSet(std::make_shared<ImageIDSet>(ImageID(1, 0), 0));
    auto page = LayoutPageInfo::create(2, {a, pageSlotAt(0, 0, 1, 1)}, {});
    EXPECT_TRUE(page->canAddImageSlot(0));
    EXPECT_FALSE(page->canAddImageSlot(1));
    EXPECT_EQ(page->getCanAddImageSlotCount(), 0u);
    EXPECT_EQ(page->getEmptySlotCount(), 1u);
    EXPECT_EQ(page->getFirstImageID()->getId(), 1);
    EXPECT_TRUE(page->isPrintable([](const ImageID&, int32_t) { return true; }));
    a->setIsPrintTarget(false);
    EXPECT_FALSE(page->isPrintable([](const ImageID&, int32_t) { return true; }));
}

TEST(LayoutPageInfo, AssignsAnImageWithTheRotationTheFunctionChooses) {
    auto slot = pageSlotAt(0, 0, 3000, 2000);
    auto page = LayoutPageInfo::create(2, {slot}, {});
    Size seenBase;
    auto rotation = [&](const Size& base, const Size&, const ImageRotate* preferred) {
        seenBase = base;
        EXPECT_EQ(preferred, nullptr);
        return std::pair<ImageRotate, RelativeImageRotate>(1, 2);
    };
    auto set = std::make_shared<ImageIDSet>(ImageID(4, 0), 0);
    auto assigned = page->assignFirstEmptyImageSlotOnCurrentPage(
        std::make_shared<ImageSize>(ImageSize{400, 600}), set, rotation, nullptr);
    EXPECT_EQ(assigned, slot);
    EXPECT_EQ(seenBase, Size(3000, 2000));
    EXPECT_EQ(slot->getRotate(), 3);
    EXPECT_TRUE(slot->isOrdered());
    EXPECT_EQ(page->assignFirstEmptyImageSlotOnCurrentPage(nullptr, set, rotation, nullptr),
              nullptr);
}

TEST(LayoutPageInfo, DropsImagesThatNoLongerHoldTheSlotsItem) {
    auto slot = pageSlotAt(0, 0, 100, 100);
    slot->setImageIDSet(std::make_shared<ImageIDSet>(ImageID(3, 0), 2));
    auto page = LayoutPageInfo::create(2, {slot}, {});
    auto keeping = imageWithItem(3, 2);
    page->removeSlotImageRelation({keeping});
    EXPECT_TRUE(slot->hasImage());
    auto other = imageWithItem(3, 5);
    page->removeSlotImageRelation({other});
    EXPECT_FALSE(slot->hasImage());
}

TEST(LayoutPageInfo, SortsAdditionalSlotsAfterTheOrderedOnes) {
    auto a = pageSlotAt(0, 0, 100, 100);
    auto b = pageSlotAt(0, 0, 100, 100);
    auto c = pageSlotAt(0, 0, 100, 100);
    a->setIsOrdered();
    c->setIsOrdered();
    auto page = LayoutPageInfo::create(10, {a, b, c}, {});
    PageRecordingSorter sorter;
    EXPECT_TRUE(page->sortAdditionalSlots(sorter, kPaper, Point(), nullptr));
    EXPECT_EQ(page->getImageSlots(), (std::vector<std::shared_ptr<ImageSlotInfo>>{a, c, b}));
    EXPECT_EQ(sorter.orderedSeen, 2u);
    EXPECT_EQ(b->point(), Point(7, 7));

    // All ordered: the sorter is not asked.
    b->setIsOrdered();
    PageRecordingSorter idle;
    EXPECT_FALSE(page->sortAdditionalSlots(idle, kPaper, Point(), nullptr));
    EXPECT_EQ(idle.calls, 0);

    // All additional: the sorter gets no ordered slot.
    auto fresh = LayoutPageInfo::create(10, {pageSlotAt(0, 0, 1, 1)}, {});
    PageRecordingSorter all;
    EXPECT_TRUE(fresh->sortAdditionalSlots(all, kPaper, Point(), nullptr));
    EXPECT_EQ(all.orderedSeen, 0u);
}

TEST(LayoutPageInfo, SortKeepsTheListWhenTheSorterDeclines) {
    auto a = pageSlotAt(0, 0, 100, 100);
    auto b = pageSlotAt(0, 0, 100, 100);
    auto page = LayoutPageInfo::create(10, {a, b}, {});
    EXPECT_FALSE(page->sortSlots(DecliningSorter(), kPaper, Point(), nullptr));
    EXPECT_EQ(page->getImageSlots(), (std::vector<std::shared_ptr<ImageSlotInfo>>{a, b}));
    EXPECT_TRUE(page->sortSlots(PageRecordingSorter(), kPaper, Point(), nullptr));
    EXPECT_EQ(page->getImageSlots(), (std::vector<std::shared_ptr<ImageSlotInfo>>{b, a}));
    EXPECT_FALSE(
        LayoutPageInfo::create()->sortSlots(PageRecordingSorter(), kPaper, Point(), nullptr));
}

TEST(LayoutPageInfo, ParksSlotsThatFallOffThePaper) {
    const struct {
        const char* what;
        Rect slot;
        bool parked;
        Rect after;
    } cases[] = {
        {"right of the paper", Rect(25000, 1000, 5000, 4000), true, Rect(21000, 29700, 5000, 4000)},
        {"touching an edge", Rect(21000, 1000, 5000, 4000), false, Rect(21000, 1000, 5000, 4000)},
        {"too wide", Rect(0, 0, 31000, 4000), true, Rect(21000, 29700, 30000, 4000)},
        {"on the paper", Rect(1000, 1000, 5000, 4000), false, Rect(1000, 1000, 5000, 4000)},
    };
    for (const auto& c : cases) {
        auto slot = ImageSlotInfo::create(Rect::create(c.slot), true, 0, false, nullptr, nullptr);
        auto page = LayoutPageInfo::create(10, {slot}, {});
        EXPECT_EQ(page->maintainOutsideImageSlots(kPaper, kMax, nullptr, nullptr), c.parked)
            << c.what;
        EXPECT_EQ(*slot->getRect_100mm(), c.after) << c.what;
        EXPECT_EQ(slot->isPrintTarget(), !c.parked) << c.what;
    }
}

TEST(LayoutPageInfo, ParkedSlotStaysParkedAndASlotBackOnThePaperIsPrintedAgain) {
    auto slot = pageSlotAt(25000, 1000, 5000, 4000);
    auto page = LayoutPageInfo::create(10, {slot}, {});
    EXPECT_TRUE(page->maintainOutsideImageSlots(kPaper, kMax, nullptr, nullptr));
    // It now touches the paper at one corner and fits.
    EXPECT_FALSE(page->maintainOutsideImageSlots(kPaper, kMax, nullptr, nullptr));
    EXPECT_EQ(*slot->getRect_100mm(), Rect(21000, 29700, 5000, 4000));
    EXPECT_FALSE(slot->isPrintTarget());

    auto back = pageSlotAt(1000, 1000, 5000, 4000);
    back->setIsPrintTarget(false);
    auto other = LayoutPageInfo::create(10, {back}, {});
    EXPECT_FALSE(other->maintainOutsideImageSlots(kPaper, kMax, nullptr, nullptr));
    EXPECT_TRUE(back->isPrintTarget());
}

TEST(LayoutPageInfo, CentresTheFirstSlot) {
    auto slot = pageSlotAt(100, 200, 3001, 2000);
    auto page = LayoutPageInfo::create(10, {slot}, {});
    auto paper = Rect::create(0, 0, 10000, 8000);
    page->changeCenterAlignment(3, false, paper);
    EXPECT_EQ(*slot->getRect_100mm(), Rect(3499, 200, 3001, 2000));
    page->changeCenterAlignment(3, true, paper);
    EXPECT_EQ(*slot->getRect_100mm(), Rect(3499, 3000, 3001, 2000));
    page->changeCenterAlignment(1, false, paper);
    EXPECT_EQ(*slot->getRect_100mm(), Rect(3500, 3000, 3001, 2000));
    page->changeCenterAlignment(0, false, paper);
    EXPECT_EQ(*slot->getRect_100mm(), Rect(3500, 3000, 3001, 2000));
}

TEST(LayoutPageInfo, AppliesAndCreatesPrototypeSlots) {
    LayoutPrototypeInfo prototype({Rect::create(0, 0, 100, 100), Rect::create(200, 0, 100, 100)},
                                  true, true);
    auto a = pageSlotAt(5, 5, 5, 5);
    auto b = pageSlotAt(5, 5, 5, 5);
    auto c = pageSlotAt(5, 5, 5, 5);
    auto page = LayoutPageInfo::create(10, {a, b, c}, {});
    page->applyPrototypeLayout(prototype, false, nullptr);
    EXPECT_EQ(*a->getRect_100mm(), Rect(0, 0, 100, 100));
    EXPECT_EQ(*b->getRect_100mm(), Rect(200, 0, 100, 100));
    EXPECT_EQ(*c->getRect_100mm(), Rect(5, 5, 5, 5));
    EXPECT_TRUE(a->getIsInscribed());
    EXPECT_FALSE(c->getIsInscribed());

    LayoutPrototypeInfo three(
        {Rect::create(0, 0, 100, 50), Rect::create(0, 0, 100, 50), Rect::create(0, 0, 100, 50)},
        false, false);
    ImageTextSlotRectCalculator noText;
    page->createImageSlotsWithPrototypeLayout(
        three, {std::make_shared<ImageIDSet>(ImageID(1, 0), 0)}, false, noText);
    const auto slots = page->getImageSlots();
    ASSERT_EQ(slots.size(), 3u);
    EXPECT_TRUE(slots[0]->hasImage());
    EXPECT_FALSE(slots[1]->hasImage());
    for (const auto& s : slots) {
        EXPECT_TRUE(s->getIsAspectRatioFixed());
        EXPECT_DOUBLE_EQ(s->getAspectRatio(), 2.0);
    }
}

TEST(LayoutPageInfo, UnitesTheSlotRectangles) {
    auto page =
        LayoutPageInfo::create(10, {pageSlotAt(0, 0, 100, 100), pageSlotAt(200, 50, 100, 100)}, {});
    EXPECT_EQ(page->getImageSlotsUnionRect_100mm(), Rect(0, 0, 300, 150));
    EXPECT_EQ(LayoutPageInfo::create()->getImageSlotsUnionRect_100mm(), Rect(0, 0, 0, 0));
}

TEST(LayoutPageInfo, UpdatingASlotToItsOwnRectangleAnswersFalseButStillAnnounces) {
    auto slot = pageSlotAt(0, 0, 100, 100);
    auto page = LayoutPageInfo::create(10, {slot}, {});
    PageCountingObserver observer;
    slot->addObserver(&observer);
    EXPECT_FALSE(page->updateImageSlotRect(Rect(0, 0, 100, 100), 0, nullptr, true));
    EXPECT_EQ(observer.count, 1);
    EXPECT_TRUE(page->updateImageSlotRect(Rect(0, 0, 200, 100), 0, nullptr, true));
    EXPECT_THROW(page->updateImageSlotRect(Rect(), 1, nullptr, true), std::out_of_range);
    slot->removeObserver(&observer);
}

TEST(LayoutPageInfo, PushesSizeToTheOtherSlotsMovedLikeTheCurrentOne) {
    auto current = pageSlotAt(1000, 1000, 3000, 3000);
    auto other = pageSlotAt(5000, 5000, 1000, 1000);
    auto page = LayoutPageInfo::create(10, {current, other}, {});
    const Point before = current->point();
    current->moveTo(Point(1500, 900));
    page->updateImageSlotSizeAll(Size(2000, 2000), nullptr, current, nullptr, before);
    EXPECT_EQ(*other->getRect_100mm(), Rect(5500, 4900, 2000, 2000));
}

TEST(LayoutPageInfo, ChildObserversFollowTheSlotList) {
    auto a = pageSlotAt(0, 0, 100, 100);
    auto page = LayoutPageInfo::create(10, {a}, {});
    PageCountingObserver observer;
    page->addObserverForChildrenRecursive(&observer);
    a->getRect_100mm()->setWidth(50);
    EXPECT_EQ(observer.count, 1);
    auto b = pageSlotAt(0, 0, 100, 100);
    page->setImageSlots({b});
    observer.count = 0;
    a->setIsInscribed(true);
    b->setIsInscribed(true);
    EXPECT_EQ(observer.count, 1);
    page->removeObserverForChildrenRecursive(&observer);
    b->setIsInscribed(false);
    EXPECT_EQ(observer.count, 1);
}

namespace {
struct NotTurned : IRotate90AngleCalculator {
    bool isActualRotate90Angle() const override { return false; }
    bool isCurrentPageActualRotate90Angle() const override { return false; }
    Size rotateSizeIfNeeds(const Size& s) const override { return s; }
    Size rotateSizeIfNeeds(const Size& s, const ImageSize*) const override { return s; }
    Rect rotateRectOnPaper(bool, const Rect&, const Rect& r, RelativeImageRotate*) const override {
        return r;
    }
    void rotateSidewaysIfNeeds(Size&, unsigned&, unsigned&, LayoutMargin&, int&,
                               int&) const override {}
    LayoutMargin rotateLayoutMargin(const LayoutMargin& m) const override { return m; }
    Margin rotateMargin(bool, const Margin& m) const override { return m; }
    Point rotatePoint(const Point& p) const override { return p; }
    void rotateImageSlot(ImageSlotInfo&) const override {}
    void rotateImageSlot(const Rect&, ImageSlotInfo&) const override {}
    void rotateImageSlotForced(bool, const Rect&, ImageSlotInfo&) const override {}
    void resetRotateImageSlot(ImageSlotInfo&) const override {}
    void resetRotateImageSlotIfNeeds(ImageSlotInfo&) const override {}
    std::pair<ImageRotate, RelativeImageRotate>
    getInitialIImageRotates(LayoutOrientation, const Size&, const Size&,
                            const ImageRotate*) const override {
        return {0, 0};
    }
    Rect rotateRectOnCurrentPaper(bool, const Rect& r) const override { return r; }
    void updateImageRotateBasedOnDefaultRotate(bool, LayoutOrientation, const Size&,
                                               ImageSlotInfo&) const override {}
};
} // namespace

TEST(LayoutPageInfo, FitsTheFirstSlotToItsImageAboutItsCentre) {
    FakeImageRoot root;
    root.sizes[1] = Size(6000, 4000);
    auto slot = pageSlotAt(1000, 1000, 4000, 4000);
    slot->setImageIDSet(std::make_shared<ImageIDSet>(ImageID(1, 0), 0));
    slot->setIsInscribed(true);
    auto page = LayoutPageInfo::create(1, {slot}, {});
    page->fitTopImageSlotToImageSize(&root, kMax, NotTurned(), kPaper);
    EXPECT_EQ(*slot->getRect_100mm(), Rect(1000, 1667, 4000, 2667));
}

TEST(LayoutPageInfo, FittingToAnImageOfUnknownSizeKeepsTheSlot) {
    FakeImageRoot root; // knows no image: 0 x 0
    auto slot = pageSlotAt(1000, 1000, 4000, 3000);
    slot->setImageIDSet(std::make_shared<ImageIDSet>(ImageID(9, 0), 0));
    auto page = LayoutPageInfo::create(1, {slot}, {});
    for (bool inscribed : {true, false}) {
        slot->setIsInscribed(inscribed);
        page->fitTopImageSlotToImageSize(&root, kMax, NotTurned(), kPaper);
        EXPECT_EQ(*slot->getRect_100mm(), Rect(1000, 1000, 4000, 3000));
    }
}

TEST(LayoutPageInfo, ChangesInsideItsSlotsAreTrackedWithThePage) {
    ModelStatusManager manager;
    auto slot = pageSlotAt(0, 0, 100, 100);
    auto page = LayoutPageInfo::create(1, {slot}, {});
    page->registerToStatusManager(ModelTypeId::Layout, &manager);
    EXPECT_TRUE(slot->isRegisteredTo(&manager));
    manager.startObserving();
    slot->setIsInscribed(true);
    EXPECT_TRUE(manager.stopObserving());
    EXPECT_TRUE(manager.isModified(ModelTypeId::Layout));
    page->unregisterFromStatusManager(&manager);
    EXPECT_FALSE(slot->isRegisteredTo(&manager));
}

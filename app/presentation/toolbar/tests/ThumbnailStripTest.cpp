// The thumbnail strip and its items in the started application, over JPEG
// files imported through the image service.
#include "ToolBarApplicationTest.h"

#include "qmk/gallerywrap/GalleryWrap.h"
#include "qmk/gallerywrap/IGWFrameSettingAccessor.h"
#include "qmk/imagemodel/Thumbnail.h"
#include "qmk/platform/qt/OSImageData.h"
#include "qmk/presentation/framework/ImageIDPresentationModel.h"
#include "qmk/presentation/toolbar/DragEventDataPresentationModel.h"
#include "qmk/presentation/toolbar/ThumbnailAreaPresentationModel.h"
#include "qmk/presentation/toolbar/ThumbnailItemPresentationModel.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace qmk::presentationtest {
namespace {

using view_model::ThumbnailAreaPresentationModel;

// How often the strip announced its arrangement.
class ArrangementLog : public model::Observer {
public:
    // Counts the arrangement property alone, so other changes the strip announces leave the number
    // as it is.
    void recievePropertyChanged(model::PropertyId id, model::Observable*,
                                model::Observer*) override {
        count += id == model::pid::ThumbnailAreaPresentationModel_ArrangedThumbnailItems ? 1 : 0;
    }
    int count = 0;
};

class ThumbnailStrip : public ToolBarApplicationTest {
protected:
    // Five images named and dated so that import, date and name order differ.
    void importFiveDated() {
        import({jpeg("b.jpg", 16, 8, "2021:05:03 14:22:10"), jpeg("A.jpg", 16, 8),
                jpeg("a.jpg", 16, 8, "2021:05:03 14:22:10"),
                jpeg("AB.jpg", 16, 8, "2020-01-01T00:00:00"),
                jpeg("c.jpg", 16, 8, "2021:05:03 14:22:11")},
               5);
    }
    // Returns the first item with that name from the unarranged list. A missing name records a
    // failure and yields null, which the tests use without a check, so the name has to belong to
    // an imported file.
    std::shared_ptr<view_model::ThumbnailItemPresentationModel> named(const std::string& name) {
        for (const auto& item : strip->getThumbnailItems()) {
            if (item->getName() == name) {
                return item;
            }
        }
        ADD_FAILURE() << "no item " << name;
        return nullptr;
    }
};

TEST(ThumbnailStripDates, CompareByTheirDigitsAndPutShortTextsLast) {
    struct Case {
        const char* a;
        const char* b;
        int sign;
    };
    // The sign is positive when the first date sorts behind the second. Separators do not matter:
    // 2021-05-03T14:22:10 and 2021:05:03 14:22:10 both read as 20210503142210. A date without a
    // time is too short and sorts behind a complete one, two short texts are equal to each other,
    // and text after the seconds is ignored.
    const Case cases[] = {
        {"2021:05:03 14:22:10", "2021:05:03 14:22:10", 0},
        {"2021-05-03T14:22:10", "2021:05:03 14:22:10", 0},
        {"2021:05:03 14:22:10", "2021:05:03 14:22:11", -1},
        {"2022:01:01 00:00:00", "2021:12:31 23:59:59", 1},
        {"", "2021:05:03 14:22:10", 1},
        {"2021:05:03 14:22:10", "2021:05:03", -1},
        {"", "2021:05", 0},
        {"2021:05:03 14:22:10 later", "2021:05:03 14:22:10", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.a) + " / " + c.b);
        const int32_t got = ThumbnailAreaPresentationModel::compareExifDates(c.a, c.b);
        // Reduces the result to its sign, so 7 becomes 1 and -3 becomes -1; the comparison is free
        // to return other magnitudes.
        EXPECT_EQ((got > 0) - (got < 0), c.sign);
    }
}

TEST_F(ThumbnailStrip, ImportedImagesAppearInImportOrderAndSortAsTheirFilesSay) {
    // No images: nothing arranged, nothing to sort or delete.
    EXPECT_TRUE(strip->getArrangedThumbnailItems().empty());
    // With no images the default order is unavailable although sorting in general is allowed. The
    // general flag depends on the mode instead: the gallery wrap test finds it false with images
    // present.
    EXPECT_FALSE(strip->getCanSortByDefaults());
    EXPECT_FALSE(strip->getCanDeleteThumbnail());
    EXPECT_TRUE(strip->getCanSort());
    EXPECT_FALSE(strip->getIsSingleSelect());
    importFiveDated();
    EXPECT_EQ(arrangedNames(),
              (std::vector<std::string>{"b.jpg", "A.jpg", "a.jpg", "AB.jpg", "c.jpg"}));
    EXPECT_TRUE(strip->getCanSortByDate());
    EXPECT_TRUE(window->getCanSortByName());

    // AB.jpg is from 2020, b.jpg and a.jpg share one second with b.jpg imported earlier, c.jpg is
    // one second later, and A.jpg was made without a date.
    strip->sortByDate();
    // Equal dates keep import order; other separators compare equal; no
    // date comes last.
    EXPECT_EQ(arrangedNames(),
              (std::vector<std::string>{"AB.jpg", "b.jpg", "a.jpg", "c.jpg", "A.jpg"}));
    strip->sortByName();
    // This is the order of plain character codes: capitals come before small letters, and A.jpg
    // comes before AB.jpg because the dot is lower than B. Ignoring case would put a.jpg ahead of
    // AB.jpg.
    const std::vector<std::string> byName{"A.jpg", "AB.jpg", "a.jpg", "b.jpg", "c.jpg"};
    EXPECT_EQ(arrangedNames(), byName);

    ArrangementLog log;
    strip->addObserver(&log);
    strip->sortByName();
    // The log was attached after the first sort by name, so a count of 0 means that sorting an
    // already sorted strip announces no new arrangement.
    EXPECT_EQ(log.count, 0);
    strip->sortByReversing();
    EXPECT_EQ(arrangedNames().front(), "c.jpg");
    // Reversing works on the current order, so doing it twice gives the sort by name back.
    strip->sortByReversing();
    EXPECT_EQ(arrangedNames(), byName);
    strip->sortByDefaults();
    // The import order survives the sorts in between and can be restored at any time: b.jpg was
    // the first file imported.
    EXPECT_EQ(arrangedNames().front(), "b.jpg");
    strip->removeObserver(&log);
}

TEST_F(ThumbnailStrip, SortingByOrientationPutsLandscapeFirstAndSquareWithPortrait) {
    import({jpeg("port.jpg", 8, 16), jpeg("land1.jpg", 16, 8), jpeg("square.jpg", 8, 8),
            jpeg("land2.jpg", 24, 8)},
           4);
    // Only the orientation counts, not how wide an image is: at 24 by 8, land2.jpg still stays
    // behind land1.jpg at 16 by 8. Within both groups the import order is kept, which puts
    // port.jpg before square.jpg.
    strip->sortByOrientation();
    EXPECT_EQ(arrangedNames(),
              (std::vector<std::string>{"land1.jpg", "land2.jpg", "port.jpg", "square.jpg"}));
}

TEST_F(ThumbnailStrip, MovingItemsPlacesThemAtTheGapEachValidPositionOnce) {
    import({jpeg("A.jpg", 16, 8), jpeg("B.jpg", 16, 8), jpeg("C.jpg", 16, 8), jpeg("D.jpg", 16, 8),
            jpeg("E.jpg", 16, 8)},
           5);
    struct Case {
        // Positions in the order before the move. The moved items land in the sequence given here,
        // not sorted: {3, 3, 0} puts D before A.
        std::vector<int32_t> indexes;
        // A gap, also counted before the move: 0 lies in front of A and 4 between D and E. With
        // five items, both -1 and 9 mean behind the last one.
        int32_t drop;
        std::vector<std::string> order;
    };
    const std::vector<std::string> same{"A.jpg", "B.jpg", "C.jpg", "D.jpg", "E.jpg"};
    // In the first row B and D are lifted out, A, C and E remain, and gap 4 is still the one in
    // front of E, which gives A, C, B, D, E. The three rows with {1, 2} drop the pair in front of,
    // inside and behind itself, and so change nothing.
    const Case cases[] = {
        {{1, 3}, 4, {"A.jpg", "C.jpg", "B.jpg", "D.jpg", "E.jpg"}},
        {{1, 2}, 1, same},
        {{1, 2}, 2, same},
        {{1, 2}, 3, same},
        {{2, 3}, 0, {"C.jpg", "D.jpg", "A.jpg", "B.jpg", "E.jpg"}},
        {{0, 1}, -1, {"C.jpg", "D.jpg", "E.jpg", "A.jpg", "B.jpg"}},
        {{0, 1}, 9, {"C.jpg", "D.jpg", "E.jpg", "A.jpg", "B.jpg"}},
        // Outside input: a negative, a too large and a repeated position are
        // left out; the valid ones move once each.
        {{-1, 1, 7, 1}, 5, {"A.jpg", "C.jpg", "D.jpg", "E.jpg", "B.jpg"}},
        {{3, 3, 0}, 2, {"B.jpg", "D.jpg", "A.jpg", "C.jpg", "E.jpg"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.drop);
        // Undoes the move of the previous case, since positions mean something only against a
        // known order. The assertion stops the test if that order is not restored.
        strip->sortByDefaults();
        ASSERT_EQ(arrangedNames(), same);
        const auto drag = view_model::DragEventDataPresentationModel::create();
        drag->setSourceType(view_model::kDragSourceThumbnailItems);
        drag->setItemIndexes(c.indexes);
        drag->setDropIndex(c.drop);
        strip->draggingOver(drag);
        EXPECT_EQ(drag->getEffects(), view_model::kDragDropEffectsMove);
        strip->acceptDrop(drag);
        // Copy is expected after the drop for the rows that keep the order too, so the effect does
        // not tell whether anything moved.
        EXPECT_EQ(drag->getEffects(), view_model::kDragDropEffectsCopy);
        EXPECT_EQ(arrangedNames(), c.order);
    }
}

TEST_F(ThumbnailStrip, DraggingTheSelectionFillsThePayloadAndNothingSelectedDropsNothing) {
    import({jpeg("A.jpg", 16, 8), jpeg("B.jpg", 16, 8), jpeg("C.jpg", 16, 8)}, 3);
    const auto empty = view_model::DragEventDataPresentationModel::create();
    // Preparing marks the payload as an item drag even without a selection; a new payload would
    // otherwise count as a file drag.
    strip->draggingPrepare(empty);
    EXPECT_EQ(empty->getSourceType(), view_model::kDragSourceThumbnailItems);
    EXPECT_TRUE(empty->getItemIndexes().empty());
    EXPECT_TRUE(empty->getItemImageIds().empty());
    EXPECT_EQ(empty->getAllowedEffects(), view_model::kDragDropEffectsNone);
    // A usable drop index is given on purpose, so a missing position is not the reason why the
    // drop does nothing.
    empty->setDropIndex(0);
    strip->acceptDrop(empty);
    EXPECT_EQ(empty->getEffects(), view_model::kDragDropEffectsNone);
    EXPECT_EQ(arrangedNames(), (std::vector<std::string>{"A.jpg", "B.jpg", "C.jpg"}));

    named("A.jpg")->getModel()->getModel()->setIsInvalid(true);
    named("A.jpg")->setFromViewModelIsSelected(true);
    named("C.jpg")->setFromViewModelIsSelected(true);
    const auto drag = view_model::DragEventDataPresentationModel::create();
    strip->draggingPrepare(drag);
    // An invalid image stays part of the drag: A at 0 and C at 2 are both listed, but the valid
    // positions contain just 2. Code that must skip damaged images has to read the second list.
    EXPECT_EQ(drag->getItemIndexes(), (view_model::DragIndexList{0, 2}));
    EXPECT_EQ(drag->getValidItemIndexes(), (view_model::DragIndexList{2}));
    EXPECT_EQ(drag->getItemImageIds(),
              (view_model::DragIndexList{named("A.jpg")->getImageID()->getId(),
                                         named("C.jpg")->getImageID()->getId()}));
    EXPECT_EQ(drag->getAllowedEffects(),
              view_model::kDragDropEffectsCopy | view_model::kDragDropEffectsMove);
}

TEST_F(ThumbnailStrip, DroppedFilesAreImportedAtTheDropPositionOnlyWhenImportable) {
    import({jpeg("A.jpg", 16, 8), jpeg("B.jpg", 16, 8)}, 2);
    const auto text = files->writeFile("notes.txt", {'h', 'i'});
    const auto refused = view_model::DragEventDataPresentationModel::create();
    refused->setFiles({text});
    strip->draggingOver(refused);
    EXPECT_EQ(refused->getEffects(), view_model::kDragDropEffectsNone);
    // A new payload is a file drag without files, so this covers dropping an empty list, after the
    // list above that holds nothing importable.
    const auto none = view_model::DragEventDataPresentationModel::create();
    strip->draggingOver(none);
    strip->acceptDrop(none);
    EXPECT_EQ(none->getEffects(), view_model::kDragDropEffectsNone);

    window->setCanOpenImageFile(true);
    const auto drag = view_model::DragEventDataPresentationModel::create();
    // One importable file is enough for the drag to be accepted. The text file travels along and
    // is left out, which is why the wait below ends at three items and not four.
    drag->setFiles({jpeg("new.jpg", 16, 8), text});
    drag->setDropIndex(1);
    strip->draggingOver(drag);
    ASSERT_EQ(drag->getEffects(), view_model::kDragDropEffectsCopy);
    strip->acceptDrop(drag);
    EXPECT_EQ(drag->getEffects(), view_model::kDragDropEffectsCopy);
    using namespace std::chrono_literals;
    // The new item is not expected as soon as acceptDrop returns, so the main loop has to run
    // until it appears or the time is up.
    ASSERT_TRUE(platform::MainLoop::instance().runUntil(
        [&] { return strip->getThumbnailItems().size() == 3; }, 30s));
    EXPECT_EQ(arrangedNames(), (std::vector<std::string>{"A.jpg", "new.jpg", "B.jpg"}));
    // The insert position is back at its unset value, so the place of this drop does not carry
    // over to a later import.
    EXPECT_EQ(strip->getNewItemInsertIndex(), -1);
}

TEST_F(ThumbnailStrip, DeletionTakesOnlySelectedImagesWithoutUses) {
    import({jpeg("free.jpg", 16, 8), jpeg("broken.jpg", 16, 8), jpeg("used.jpg", 16, 8)}, 3);
    const auto free = named("free.jpg");
    const auto broken = named("broken.jpg");
    const auto used = named("used.jpg");
    // Uses the layout would hold, and a damaged file.
    broken->getModel()->getModel()->setCount(2);
    broken->getModel()->getModel()->setIsInvalid(true);
    used->getModel()->getModel()->setCount(1);
    // The item has to reflect the model's count and damage before the checks below mean anything.
    ASSERT_EQ(broken->getCount(), 2);
    ASSERT_TRUE(broken->getIsInvalid());

    EXPECT_FALSE(strip->getCanDeleteThumbnail());
    free->setFromViewModelIsSelected(true);
    broken->setFromViewModelIsSelected(true);
    // A damaged image does not block deletion although its count is 2, whereas selecting the
    // intact used.jpg with a count of 1 does.
    EXPECT_TRUE(strip->getCanDeleteThumbnail());
    EXPECT_TRUE(window->getCanDeleteThumbnail());
    used->setFromViewModelIsSelected(true);
    EXPECT_FALSE(strip->getCanDeleteThumbnail());
    used->setFromViewModelIsSelected(false);

    window->deleteThumbnail();
    using namespace std::chrono_literals;
    ASSERT_TRUE(platform::MainLoop::instance().runUntil(
        [&] { return strip->getThumbnailItems().size() == 2; }, 30s));
    // Being allowed to delete does not mean that the whole selection goes: broken.jpg was selected
    // together with free.jpg but stays, because it still has uses.
    EXPECT_EQ(arrangedNames(), (std::vector<std::string>{"broken.jpg", "used.jpg"}));
}

TEST_F(ThumbnailStrip, ReplacedItemObjectsKeepTheirPlacesAndSelection) {
    import({jpeg("one.jpg", 16, 8), jpeg("two.jpg", 16, 8), jpeg("three.jpg", 16, 8)}, 3);
    // Makes the arrangement differ from the model's order, so an arrangement simply rebuilt from
    // the model would show up as one, two, three.
    strip->sortByReversing();
    named("two.jpg")->setFromViewModelIsSelected(true);
    const auto thumbnail = app->getMainModel()->getThumbnail();
    std::vector<std::shared_ptr<model::ThumbnailItem>> replaced;
    for (const auto& item : thumbnail->getThumbnailItems()) {
        // New item objects around the same images: place and selection can be carried over by
        // image but not by comparing item pointers.
        replaced.push_back(model::ThumbnailItem::create(item->getModel(), nullptr));
    }
    const auto before = strip->getArrangedThumbnailItems();
    thumbnail->setThumbnailItems(replaced);
    const auto after = strip->getArrangedThumbnailItems();
    ASSERT_EQ(after.size(), 3u);
    // Proves that the item object really was exchanged; without this the checks below could pass
    // on the old one.
    EXPECT_NE(after[1], before[1]);
    EXPECT_EQ(arrangedNames(), (std::vector<std::string>{"three.jpg", "two.jpg", "one.jpg"}));
    EXPECT_TRUE(after[1]->getIsSelected());
    EXPECT_FALSE(after[0]->getIsSelected());
}

TEST_F(ThumbnailStrip, ItemsLoadTheirPicturesAtTheCellWidth) {
    import({jpeg("good.jpg", 16, 8), jpeg("bad.jpg", 16, 8)}, 2);
    const auto good = named("good.jpg");
    good->setFromViewModelWidth(40);
    EXPECT_NE(good->getThumbnail(), nullptr);
    EXPECT_NE(good->getDisplayThumbnail(), nullptr);
    // Not shown: nothing loaded on show; showing asks again.
    EXPECT_EQ(good->getShownLoadState(), 0);
    good->setFromViewModelIsShown(true);
    EXPECT_EQ(good->getShownLoadState(), 1);

    // A new monitor profile makes every picture again.
    const int made = images.pictures;
    window->systemDidChangeMonitorProfile();
    EXPECT_NE(good->getThumbnail(), nullptr);
    // The counter shows that a new picture was made; the pointer check alone would also pass with
    // the old one. How many are made is left open.
    EXPECT_GT(images.pictures, made);

    // A width of 0 drops the pictures, including the one held by the model's item.
    good->setFromViewModelWidth(0);
    EXPECT_EQ(good->getThumbnail(), nullptr);
    EXPECT_EQ(good->getDisplayThumbnail(), nullptr);
    EXPECT_EQ(good->getModel()->getThumbnail(), nullptr);

    const auto bad = named("bad.jpg");
    // Marked as damaged before a width is set, so the same width of 40 that gave good.jpg its
    // picture gives none here.
    bad->getModel()->getModel()->setIsInvalid(true);
    bad->reloadThumbnail(true);
    bad->setFromViewModelWidth(40);
    EXPECT_EQ(bad->getThumbnail(), nullptr);
    EXPECT_EQ(bad->getDisplayThumbnail(), nullptr);
    // Outside gallery wrap: the use count shows, the print box does not.
    EXPECT_TRUE(good->getCountOperationVisibility());
    EXPECT_FALSE(good->getIsPrintVisibility());
    EXPECT_EQ(good->getDisplayLabelContent(), "good.jpg");
}

TEST_F(ThumbnailStrip, GalleryWrapSelectsSinglyAndWarnsWhenAPrintTargetIsUnchecked) {
    import({jpeg("one.jpg", 16, 8), jpeg("two.jpg", 16, 8)}, 2);
    ASSERT_TRUE(switchCategory(model::kCategoryGalleryWrap));
    EXPECT_TRUE(strip->getIsSingleSelect());
    EXPECT_FALSE(strip->getCanSort());
    EXPECT_FALSE(strip->getCanSortByDefaults());
    EXPECT_FALSE(strip->getCanSortByDate());
    EXPECT_FALSE(strip->getCanSortByName());
    EXPECT_FALSE(strip->getCanSortByOrientation());
    EXPECT_FALSE(strip->getCanSortByReversing());
    EXPECT_EQ(strip->getThumbnailAddingMode(), 0);

    const auto arranged = strip->getArrangedThumbnailItems();
    ASSERT_FALSE(arranged.empty());
    // Without an image in the current slot the first item is the image.
    EXPECT_TRUE(arranged.front()->getIsSelected());
    const auto current = app->getMainModel()->getGalleryWrap()->getCurrentImageID();
    ASSERT_NE(current, nullptr);
    EXPECT_EQ(current->getId(), arranged.front()->getImageID()->getId());
    for (size_t i = 0; i < arranged.size(); ++i) {
        strip->selectThumbnailAt(i);
        // Counts over the whole strip, because a selection left behind on an earlier item would
        // not show when looking at item i alone.
        size_t selected = 0;
        for (const auto& item : strip->getThumbnailItems()) {
            selected += item->getIsSelected() ? 1 : 0;
        }
        EXPECT_EQ(selected, 1u);
        EXPECT_TRUE(arranged[i]->getIsSelected());
    }
    EXPECT_FALSE(arranged.front()->getCountOperationVisibility());

    // The print preview shows the splits with their print boxes.
    app->getMainModel()->getGalleryWrap()->setCurrentPreviewType(model::kGWPrintPreview);
    using namespace std::chrono_literals;
    // The splits take the place of the photos while the main loop runs. The empty check guards
    // front() in case the list has no items at that moment.
    ASSERT_TRUE(platform::MainLoop::instance().runUntil(
        [&] {
            const auto items = strip->getThumbnailItems();
            return !items.empty() && items.front()->getIsPrint();
        },
        30s));
    EXPECT_EQ(strip->getThumbnailAddingMode(), 2);
    // Fetched again after the switch, since the items in arranged are the photos from before it.
    const auto split = strip->getThumbnailItems().front();
    EXPECT_TRUE(split->getIsPrintVisibility());
    // Split indexes start at 0 and labels at 1, so the split with index 0 is labelled 1.
    EXPECT_EQ(split->getDisplayLabelContent(), std::to_string(split->getSplitIndex() + 1));
    // Each split shows the frame's split with its own cell marked, not the
    // photo, once the strip's cell asks for its picture.
    const model::IGWFrameSettingAccessor* setting = strip->getFrameSettingAccessor();
    ASSERT_NE(setting, nullptr);
    int32_t rows = 0;
    int32_t columns = 0;
    ASSERT_TRUE(setting->getCurrentImageSplitInfo(nullptr, &rows, &columns));
    split->setFromViewModelWidth(40);
    EXPECT_NE(split->getModel()->getThumbnail(), nullptr);
    EXPECT_NE(split->getDisplayThumbnail(), nullptr);
    ASSERT_FALSE(images.names.empty());
    // The columns come first in the name although the call above delivers the rows first. With 2
    // rows and 3 columns, the split with index 0 asks for i_gw_icon_3_2_1_N.
    EXPECT_EQ(images.names.back(), "i_gw_icon_" + std::to_string(columns) + "_" +
                                       std::to_string(rows) + "_" +
                                       std::to_string(split->getSplitIndex() + 1) + "_N");

    // The warning asks in the confirm window that can be told not to ask again.
    harness.answerConfirmWindow({});
    // Unchecking through the view opens the window, so its answer has to be in place before this
    // call. The result is read right after it.
    split->setFromViewModelIsPrint(false);
    ASSERT_EQ(harness.confirmWindows().size(), 1u);
    EXPECT_EQ(harness.confirmWindows().front().text, "IDS_MESSAGE_WARNING_NOT_CHECK_IMAGE");
    EXPECT_FALSE(split->getModel()->getIsPrint());
    split->setFromViewModelIsPrint(true);
    EXPECT_TRUE(split->getModel()->getIsPrint());
    // Neither checking nor a change of the model asks.
    split->getModel()->setIsPrint(false);
    EXPECT_FALSE(split->getIsPrint());
    // Still the one window from the first uncheck: checking again and the model's own change have
    // added none.
    EXPECT_EQ(harness.confirmWindows().size(), 1u);
    // Confirm windows and message boxes are recorded apart, so this rules out that the warning was
    // also shown as a plain message.
    EXPECT_TRUE(harness.messageBoxes().empty());
}

} // namespace
} // namespace qmk::presentationtest

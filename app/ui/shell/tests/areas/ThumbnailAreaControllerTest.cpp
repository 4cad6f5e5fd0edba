// The thumbnail strip's controller on the started application with three
// real JPEGs: one entry per thumbnail and the selection in step both ways
// (a single selection never goes empty), a right click selecting only its
// thumbnail before the menu is asked for, the strip's three places, the
// drop index the pointer picks in each adding mode and a file dropped
// between two thumbnails, JPEGs cut after their headers dropped beside sound
// ones, and a drag allowed only while sorting is.
#include "qmk/presentationapptest/ApplicationPresentationTest.h"

#include "AreaTestSupport.h"

#include "JpegFixture.h"
#include "qmk/platform/MainLoop.h"
#include "qmk/platform/qt/OSImageData.h"
#include "qmk/platform/qt/OSImageDataImpl.h"
#include "qmk/platform/qt/QMKImageDataConverter.h"
#include "qmk/presentation/mainwindow/MainWindowPresentationModel.h"
#include "qmk/presentation/toolbar/IThumbnailImageSource.h"
#include "qmk/presentation/toolbar/ThumbnailAreaPresentationModel.h"
#include "qmk/presentation/toolbar/ThumbnailItemPresentationModel.h"
#include "qmk/ui/shell/QMKThumbnailAreaViewController.h"
#include "qmk/ui/viewmodel/QMKDragEventDataViewModel.h"
#include "qmk/ui/viewmodel/QMKImageIDViewModel.h"
#include "qmk/ui/viewmodel/QMKPointDoubleViewModel.h"
#include "qmk/ui/viewmodel/QMKThumbnailAreaViewModel.h"
#include "qmk/ui/viewmodel/QMKThumbnailItemViewModel.h"
#include "qmk/ui/viewmodel/QMKViewModelUtils.h"
#include "qmk/ui/views/MQTCheckButton.h"
#include "qmk/ui/views/MQTCloseBarButton.h"
#include "qmk/ui/views/MQTMyCollectionView.h"
#include "qmk/ui/views/MQTSkinImages.h"
#include "qmk/ui/views/MQTThumbnailCollectionViewItem.h"
#include "qmk/ui/views/MQTThumbnailCountOperationView.h"
#include "qmk/ui/views/MQTThumbnailItemView.h"
#include "qmk/ui/views/MQTThumbnailToolButton.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QDragMoveEvent>
#include <QMimeData>
#include <QScrollArea>
#include <QTest>
#include <QUrl>

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace qmk::ui {
namespace {

using namespace std::chrono_literals;

// Every test starts from the same state: a started application, its main window, three imported
// JPEGs and a controller in layout type 1. The tests reach the strip at three levels, the
// presentation model (pm_), the view model made from it (area_) and the controller with its
// collection view, and change one level to check another.
class ThumbnailAreaController : public presentationtest::ApplicationPresentationTest {
protected:
    using Items = std::vector<std::shared_ptr<QMKThumbnailItemViewModel>>;

    // The picture source and the view models' callbacks are set before the application starts, so
    // they are in place before the window and its view models exist. An ASSERT that fails here
    // returns early and leaves the later members null. TearDown still runs then, and its resets do
    // nothing on null pointers.
    void SetUp() override {
        ApplicationPresentationTest::SetUp();
        areatest::application();
        view_model::ThumbnailItemPresentationModel::setImageSource(&pictures_);
        QMKImageIDViewModel::installCallbacks();
        QMKThumbnailItemViewModel::installCallbacks();
        QMKThumbnailAreaViewModel::installCallbacks();
        QMKDragEventDataViewModel::installCallbacks();
        QMKPointDoubleViewModel::installCallbacks();
        files_ = std::make_unique<model::testing::JpegFixture>();
        ASSERT_TRUE(startApplication());
        window_ = openMainWindow();
        ASSERT_NE(window_, nullptr);
        // The cast gives null if the window's thumbnail area is of another type; the assert below
        // stops the test before anything uses it.
        pm_ = std::dynamic_pointer_cast<view_model::ThumbnailAreaPresentationModel>(
            window_->getThumbnailArea());
        ASSERT_TRUE(pm_);
        area_ = QMKViewModelUtils::viewModelFrom<QMKThumbnailAreaViewModel>(pm_);
        ASSERT_TRUE(area_);
        ASSERT_TRUE(import({files_->writeFile("a.jpg", files_->plainJpeg()),
                            files_->writeFile("b.jpg", files_->plainJpeg()),
                            files_->writeFile("c.jpg", files_->plainJpeg())},
                           3));
        host_ = std::make_unique<QWidget>();
        host_->resize(640, 200);
        controller_ = QMKThumbnailAreaViewController::create(host_.get(), area_);
        // Type 1 lays the strip out horizontally, which the tests that work with a thumbnail's
        // left and right halves rely on.
        controller_->setThumbnailAreaViewLayoutType(1);
        // Without a shown host no child would report isVisible(), which the folding test checks on
        // the scroll area.
        host_->show();
        ASSERT_EQ(strip()->numberOfItems(), 3);
    }
    // Takes things down from the outside in: the controller goes while its host widget and view
    // model still exist, and the window is released before the base class ends the application.
    // The picture source is a static pointer to a member of this fixture, so it is cleared before
    // the fixture is destroyed, but only once the application is down.
    void TearDown() override {
        controller_.reset();
        host_.reset();
        area_.reset();
        pm_.reset();
        window_.reset();
        ApplicationPresentationTest::TearDown();
        view_model::ThumbnailItemPresentationModel::setImageSource(nullptr);
        files_.reset();
    }

    bool import(const std::vector<std::string>& paths, size_t count) {
        return areatest::importFiles(*app, *area_, paths, count);
    }
    // An area without a list counts as an empty one, so callers can loop over the result or take
    // its size without a check.
    Items items() const { return area_->arrangedThumbnailItems().value_or(Items{}); }
    MQTMyCollectionView* strip() const { return controller_->collectionView(); }
    // Reads the entries' view models and not the strip, so comparing it with the strip's
    // selectionIndexes() shows whether the two sides agree.
    QSet<int> selectedInModel() const {
        QSet<int> selected;
        const Items held = items();
        for (size_t index = 0; index < held.size(); ++index) {
            if (held[index]->isSelected()) {
                selected.insert(static_cast<int>(index));
            }
        }
        return selected;
    }
    // Sets every entry in index order, selected or not, so it passes through states in between:
    // going from entry 0 to entry 2 leaves nothing selected for a moment. The tests therefore call
    // it before they turn single selection on.
    void selectOnly(int index) {
        const Items held = items();
        for (size_t each = 0; each < held.size(); ++each) {
            held[each]->setIsSelected(static_cast<int>(each) == index);
        }
    }
    // The rectangle is in the coordinates of the item view's parent. The tests pass points from it
    // to the strip as the strip's own, which holds as long as the item views are its direct
    // children.
    QRect frameOf(int index) const { return strip()->itemView(index)->geometry(); }

    // Handed out by address in SetUp, so it has to stay alive and in place until TearDown clears
    // the source.
    areatest::Pictures pictures_;
    std::unique_ptr<model::testing::JpegFixture> files_;
    std::shared_ptr<view_model::MainWindowPresentationModel> window_;
    std::shared_ptr<view_model::ThumbnailAreaPresentationModel> pm_;
    std::shared_ptr<QMKThumbnailAreaViewModel> area_;
    std::unique_ptr<QWidget> host_;
    std::shared_ptr<QMKThumbnailAreaViewController> controller_;
};

TEST_F(ThumbnailAreaController, TheSelectionFollowsBothWaysAndASingleOneNeverGoesEmpty) {
    // First from the view models to the strip, with one entry and then a second one added; then
    // back from the strip, where {0} has to replace {1, 2} and not join it.
    selectOnly(1);
    EXPECT_EQ(strip()->selectionIndexes(), QSet<int>{1});
    items()[2]->setIsSelected(true);
    EXPECT_EQ(strip()->selectionIndexes(), (QSet<int>{1, 2}));
    strip()->setSelectionIndexes({0});
    EXPECT_EQ(selectedInModel(), QSet<int>{0});

    // Entry 0 is the only one selected at this point, so the switch to single selection has
    // nothing to drop and the checks below start from {0}.
    pm_->setIsSingleSelect(true);
    EXPECT_FALSE(strip()->allowsEmptySelection());
    EXPECT_FALSE(strip()->allowsMultipleSelection());
    // A click on the strip's empty part, then a request to clear it.
    const QPoint empty(frameOf(2).right() + 20, frameOf(2).center().y());
    // Makes sure that the point 20 pixels past the last thumbnail hits no entry; otherwise the
    // click would select one and prove nothing about empty space.
    ASSERT_EQ(strip()->indexOfItemAt(empty), -1);
    QTest::mouseClick(strip(), Qt::LeftButton, {}, empty);
    strip()->setSelectionIndexes({});
    EXPECT_EQ(strip()->selectionIndexes(), QSet<int>{0});
    EXPECT_EQ(selectedInModel(), QSet<int>{0});
    // The controller answers with the part of the asked set that may be deselected: nothing in
    // single selection, and all of {0} once multiple selection is back.
    EXPECT_EQ(controller_->shouldDeselectItems({0}), QSet<int>{});

    pm_->setIsSingleSelect(false);
    EXPECT_EQ(controller_->shouldDeselectItems({0}), QSet<int>{0});
    EXPECT_TRUE(strip()->allowsEmptySelection());
}

TEST_F(ThumbnailAreaController, ARightClickOnAnUnselectedThumbnailSelectsOnlyItBeforeTheMenu) {
    // Entries 0 and 1 are selected and entry 2 is not, so the right click has both something to
    // add and something to drop.
    selectOnly(0);
    items()[1]->setIsSelected(true);
    std::vector<int> asked;
    QSet<int> selectedWhenAsked;
    controller_->setMenuDelegate(
        [&](QMKThumbnailAreaViewController&, int index, QContextMenuEvent*) -> QMenu* {
            asked.push_back(index);
            // The selection is recorded inside the delegate because the order matters. Looking
            // only after the event could not tell a selection made before the menu was asked for
            // from one made after it.
            selectedWhenAsked = selectedInModel();
            // With no menu returned there is none to open, and the test goes on at once.
            return nullptr;
        });
    QWidget* third = strip()->itemView(2);
    QContextMenuEvent click(QContextMenuEvent::Mouse, third->rect().center(),
                            third->mapToGlobal(third->rect().center()));
    // sendEvent delivers the event before it returns, so the results can be checked without
    // running the event loop.
    QApplication::sendEvent(third, &click);
    EXPECT_EQ(asked, std::vector<int>{2});
    EXPECT_EQ(selectedWhenAsked, QSet<int>{2});
    EXPECT_EQ(strip()->selectionIndexes(), QSet<int>{2});

    // On a selected one the selection stays.
    items()[0]->setIsSelected(true);
    // Entries 0 and 2 are both selected now. If the click narrowed the selection as it did above,
    // {2} would be left instead of {0, 2}.
    third = strip()->itemView(2);
    QContextMenuEvent again(QContextMenuEvent::Mouse, third->rect().center(),
                            third->mapToGlobal(third->rect().center()));
    QApplication::sendEvent(third, &again);
    EXPECT_EQ(selectedInModel(), (QSet<int>{0, 2}));
}

TEST_F(ThumbnailAreaController, TheLayoutTypeSetsTheDirectionTheFixedSideAndTheCloseBar) {
    QWidget* view = controller_->view();
    struct Case {
        int64_t type;
        Qt::Orientation direction;
        int closeBarType;
    };
    // The controller starts in type 1, a horizontal one, so the first case is a real change of
    // direction, and the step from type 2 to type 5 changes it back. All cases run on one
    // controller, so each also checks that nothing of the previous type is left over.
    for (const Case& each : {Case{0, Qt::Vertical, 1}, Case{2, Qt::Vertical, 2},
                             Case{5, Qt::Horizontal, 0}, Case{1, Qt::Horizontal, 0}}) {
        controller_->setThumbnailAreaViewLayoutType(each.type);
        EXPECT_EQ(strip()->scrollDirection(), each.direction) << each.type;
        EXPECT_EQ(controller_->closeBarButton()->closeBarType(), each.closeBarType) << each.type;
        // Only the side across the scroll direction is fixed: the width of a vertical strip, the
        // height of a horizontal one.
        if (each.direction == Qt::Vertical) {
            EXPECT_EQ(view->maximumWidth(), static_cast<int>(controller_->widthBase()));
        } else {
            EXPECT_EQ(view->maximumHeight(), static_cast<int>(controller_->heightBase()));
        }
    }
    controller_->setIsDeployed(false);
    EXPECT_FALSE(controller_->isDeployed());
    controller_->setIsDeployed(true);
    EXPECT_TRUE(controller_->isDeployed());
}

// At the bottom, whatever the style's metrics, an entry shows whole: its
// count row and its print box lie inside the strip's visible part.
TEST_F(ThumbnailAreaController, AtTheBottomAnEntryShowsWholeWithItsCountRowAndPrintBox) {
    controller_->setThumbnailAreaViewLayoutType(1);
    // static_pointer_cast does not check the type. The assert below catches only a null model, so
    // the entries' models have to derive from this base.
    const auto item = std::static_pointer_cast<view_model::ThumbnailItemPresentationModelBase>(
        items().front()->presentationModel());
    ASSERT_TRUE(item);
    item->setIsPrintVisibility(true);
    QWidget* view = controller_->view();
    // Only the width is chosen here. The height stays the one the layout type gave, since whether
    // an entry fits into it is what the test is about.
    view->setGeometry(0, 0, 640, view->height());
    // The layouts are settled from the outside in: the scroll area gets its size from the outer
    // layout first, and only then is the layout of its content activated. Measuring earlier could
    // read positions that are out of date.
    view->layout()->activate();
    QApplication::processEvents();
    auto* scroll = view->findChild<QScrollArea*>(QStringLiteral("scrollView"));
    ASSERT_NE(scroll, nullptr);
    scroll->widget()->layout()->activate();
    QApplication::processEvents();
    auto* entry = dynamic_cast<MQTThumbnailItemView*>(strip()->itemView(0));
    ASSERT_NE(entry, nullptr);
    // A hidden print box would make the check of its position meaningless, so it has to be on show
    // first.
    ASSERT_FALSE(entry->targetToPrintButton()->isHidden());
    for (QWidget* part : {static_cast<QWidget*>(entry->countOperationView()),
                          static_cast<QWidget*>(entry->targetToPrintButton())}) {
        // The part's rectangle is moved into the viewport's coordinates, so contains() fails as
        // soon as one edge is cut off. In a viewport 100 high, a part at y 90 that is 20 high ends
        // at 109 and does not fit.
        const QRect shown(part->mapTo(scroll->viewport(), QPoint(0, 0)), part->size());
        EXPECT_TRUE(scroll->viewport()->rect().contains(shown))
            << part->metaObject()->className() << " at " << shown.y() << "+" << shown.height()
            << " in a strip " << scroll->viewport()->height() << " high";
    }
}

// Folding the strip in, by the view model (the menu's Show Thumbnails) and
// by a click on the bar's arrow: only the bar stays, and the strip opens
// again to its height; each way tells the other.
TEST_F(ThumbnailAreaController, TheStripFoldsToItsBarFromTheMenuAndFromItsArrow) {
    controller_->setThumbnailAreaViewLayoutType(1);
    QWidget* view = controller_->view();
    auto* scroll = view->findChild<QScrollArea*>(QStringLiteral("scrollView"));
    ASSERT_NE(scroll, nullptr);
    MQTCloseBarButton* bar = controller_->closeBarButton();
    ASSERT_NE(bar, nullptr);
    // switchDeployed() toggles, so the steps below depend on starting from the open state.
    ASSERT_TRUE(pm_->getIsDeployed());
    EXPECT_TRUE(scroll->isVisible());

    pm_->switchDeployed();
    ASSERT_FALSE(pm_->getIsDeployed());
    EXPECT_FALSE(controller_->isDeployed());
    EXPECT_FALSE(scroll->isVisible());
    // Folded, the view may be no higher than the bar itself, so no empty strip is left where the
    // thumbnails were.
    EXPECT_LE(view->maximumHeight(), bar->sizeHint().height());

    // The click has to hit the arrow's square and not just the bar; its centre is a floating-point
    // position, rounded here to a pixel.
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->arrowSquare().center().toPoint());
    EXPECT_TRUE(controller_->isDeployed());
    EXPECT_TRUE(pm_->getIsDeployed());
    EXPECT_TRUE(scroll->isVisible());
    EXPECT_EQ(view->maximumHeight(), static_cast<int>(controller_->heightBase()));

    // The first round folded by the model and opened by the arrow; this one folds by the arrow and
    // opens by the model, so both ways are tried in both directions.
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->arrowSquare().center().toPoint());
    EXPECT_FALSE(pm_->getIsDeployed());
    EXPECT_FALSE(scroll->isVisible());
    pm_->switchDeployed();
    EXPECT_TRUE(controller_->isDeployed());
    EXPECT_TRUE(scroll->isVisible());
}

TEST_F(ThumbnailAreaController, TheDropIndexFollowsTheThumbnailsMiddleAndTheAddingMode) {
    pm_->setThumbnailAddingMode(1);
    // An entry's middle decides between the index before it and the one after it. If the third
    // thumbnail began at x 200 and were 100 wide, its middle would be 250: the pointer at 275
    // gives 3, at 225 gives 2.
    const QRect third = frameOf(2);
    const QPointF rightHalf(third.x() + third.width() * 0.75, third.center().y());
    const QPointF leftHalf(third.x() + third.width() * 0.25, third.center().y());
    EXPECT_EQ(controller_->dropIndexForLocation(rightHalf), 3);
    EXPECT_EQ(controller_->dropIndexForLocation(leftHalf), 2);

    controller_->setThumbnailAreaViewLayoutType(0);
    // The entries have to be laid out in the column before their frames are read. In the vertical
    // strip the same rule goes by the height instead of the width.
    QApplication::processEvents();
    const QRect second = frameOf(1);
    EXPECT_EQ(controller_->dropIndexForLocation(
                  QPointF(second.center().x(), second.y() + second.height() * 0.75)),
              2);
    EXPECT_EQ(controller_->dropIndexForLocation(
                  QPointF(second.center().x(), second.y() + second.height() * 0.25)),
              1);

    // The gallery-wrap whole preview: after the last, wherever the pointer.
    pm_->setThumbnailAddingMode(0);
    // The point (1, 1) lies far from the end of the strip, yet the answer is 3, the number of
    // entries. rightHalf was worked out for the horizontal layout and serves here as just another
    // point.
    EXPECT_EQ(controller_->dropIndexForLocation(QPointF(1, 1)), 3);
    EXPECT_EQ(controller_->dropIndexForLocation(rightHalf), 3);

    // Its print preview: no index, and no drop bar while a drag is over it.
    pm_->setThumbnailAddingMode(2);
    EXPECT_EQ(controller_->dropIndexForLocation(rightHalf), std::nullopt);
    QMimeData files;
    files.setUrls({QUrl::fromLocalFile(
        QString::fromStdString(files_->writeFile("d.jpg", files_->plainJpeg())))});
    // The drag only enters and is never dropped, so the file is not imported; entering is enough
    // to show whether the strip offers a place.
    QDragEnterEvent over(frameOf(0).center(), Qt::CopyAction, &files, Qt::LeftButton, {});
    QApplication::sendEvent(strip(), &over);
    EXPECT_EQ(strip()->dropIndex(), std::nullopt);
    EXPECT_EQ(strip()->dropIndicator(), nullptr);
}

TEST_F(ThumbnailAreaController, AFileDroppedOverTheSecondThumbnailsLeftHalfGoesBeforeIt) {
    pm_->setThumbnailAddingMode(1);
    const std::string path = files_->writeFile("d.jpg", files_->plainJpeg());
    QMimeData files;
    files.setUrls({QUrl::fromLocalFile(QString::fromStdString(path))});
    const QRect second = frameOf(1);
    // A quarter of the width in is the left half of entry 1, so the drop index is 1 and the new
    // file goes between entries 0 and 1.
    const QPoint point(second.x() + second.width() / 4, second.center().y());
    // The labels are taken before the drop, because afterwards they are what tells the old entries
    // from the new one.
    const std::vector<std::string> before = [&] {
        std::vector<std::string> names;
        for (const auto& item : items()) {
            names.push_back(item->displayLabelContent().value_or(""));
        }
        return names;
    }();
    // Enter, move and drop come in the order of a real drag, all with the same data and position.
    QDragEnterEvent enter(point, Qt::CopyAction, &files, Qt::LeftButton, {});
    QApplication::sendEvent(strip(), &enter);
    EXPECT_TRUE(enter.isAccepted());
    QDragMoveEvent over(point, Qt::CopyAction, &files, Qt::LeftButton, {});
    QApplication::sendEvent(strip(), &over);
    EXPECT_TRUE(over.isAccepted());
    EXPECT_EQ(strip()->dropIndex(), 1);
    QDropEvent drop(QPointF(point), Qt::CopyAction, &files, Qt::LeftButton, {});
    QApplication::sendEvent(strip(), &drop);
    // The mark for the drop place is gone as soon as the drop is handled, without waiting for the
    // import to finish.
    EXPECT_EQ(strip()->dropIndex(), std::nullopt);
    // The import needs the main loop to run. The wait ends with the fourth entry or fails after 60
    // seconds, and the assert keeps the lines below from indexing a shorter list.
    ASSERT_TRUE(platform::MainLoop::instance().runUntil([&] { return items().size() == 4; }, 60s));
    const Items now = items();
    // With the new entry at index 1, old entry 0 stays where it was and old entries 1 and 2 move
    // to 2 and 3.
    EXPECT_EQ(now[0]->displayLabelContent().value_or(""), before[0]);
    EXPECT_EQ(now[2]->displayLabelContent().value_or(""), before[1]);
    EXPECT_EQ(now[3]->displayLabelContent().value_or(""), before[2]);
    // The new list's entries, selected exactly as their view models say.
    EXPECT_EQ(strip()->numberOfItems(), 4);
    EXPECT_EQ(strip()->selectionIndexes(), selectedInModel());
}

// The plain JPEG up to the end of its first segment of the marker, without
// anything after it.
model::testing::Bytes cutAfterSegment(const model::testing::Bytes& jpeg, uint8_t marker) {
    // Starts after the two bytes that open every JPEG and steps from segment to segment. The bound
    // keeps the four bytes read in each step, 0xFF, the marker and a two-byte length, inside the
    // data.
    for (size_t at = 2; at + 3 < jpeg.size();) {
        if (jpeg[at] != 0xFF) {
            break;
        }
        // The length is stored high byte first and counts its own two bytes but not the two of the
        // marker. A segment at 2 with the length bytes 00 10 is 16 long, so it ends, and the next
        // one starts, at 2 + 2 + 16 = 20.
        const size_t length = (static_cast<size_t>(jpeg[at + 2]) << 8) | jpeg[at + 3];
        if (jpeg[at + 1] == marker) {
            return model::testing::Bytes(
                jpeg.begin(), jpeg.begin() + static_cast<std::ptrdiff_t>(at + 2 + length));
        }
        at += 2 + length;
    }
    // Reached when the marker does not occur or the chain of segments breaks off; the caller takes
    // empty data as a failure of its fixture.
    return {};
}

// A JPEG cut short, after its file header or after every header up to the
// scan's, is left out and named in the one message of the drop; the sound
// photo beside it always comes in.
TEST_F(ThumbnailAreaController, AJpegCutAfterItsHeaderDroppedBesideASoundOne) {
    pm_->setThumbnailAddingMode(1);
    // One entry in the middle is selected, so the closing comparison of strip and view models has
    // a selection to go wrong.
    selectOnly(1);
    using Count = decltype(std::declval<QMKThumbnailItemViewModel&>().count());
    // A copy of what an entry shows, not a pointer to its view model, so that later changes to the
    // entry cannot alter the state kept for comparison. The type of count follows the view model's
    // own.
    struct Entry {
        std::string name;
        Count count;
        bool invalid;
    };
    const auto entries = [&] {
        std::vector<Entry> held;
        for (const auto& item : items()) {
            held.push_back(
                {item->displayLabelContent().value_or(""), item->count(), item->isInvalid()});
        }
        return held;
    };
    // The scan's segment holds only its header; the compressed picture data comes after it. The
    // second cut therefore has every header but no picture data at all.
    const struct {
        const char* what;
        uint8_t marker;
    } cuts[] = {
        {"the file header alone", 0xE0},
        {"every header up to the scan's", 0xDA},
    };
    // The second round works on the list the first one left, so it starts with four entries and
    // ends with five.
    for (const auto& cut : cuts) {
        SCOPED_TRACE(cut.what);
        const model::testing::Bytes bytes = cutAfterSegment(files_->plainJpeg(), cut.marker);
        ASSERT_FALSE(bytes.empty()) << "the fixture's JPEG has the segment";
        // The marker as a decimal number, 224 and then 218, gives each round its own file names,
        // such as cut224.jpg and sound224.jpg.
        const std::string tag = std::to_string(cut.marker);
        const std::string broken = files_->writeFile("cut" + tag + ".jpg", bytes);
        const std::string sound = files_->writeFile("sound" + tag + ".jpg", files_->plainJpeg());
        const std::vector<Entry> before = entries();
        // These texts put the file's name into the message, which is how the checks below find out
        // which file was reported.
        harness.setString("IDS_MESSAGE_ERR_FILES_LEFT_OUT", "Left out:%1$@");
        harness.setString("IDS_MESSAGE_IMPORT_LEFT_OUT_FILE", "%1$@ (%2$@)");
        const size_t messagesBefore = harness.messageBoxes().size();
        // The answer is set before the drop, so it is ready when the import brings up its message.
        harness.answerMessageBox(common::MessageBoxResult::OK);

        QMimeData files;
        files.setUrls({QUrl::fromLocalFile(QString::fromStdString(broken)),
                       QUrl::fromLocalFile(QString::fromStdString(sound))});
        const QRect last = frameOf(static_cast<int>(before.size()) - 1);
        // Past the last thumbnail the drop goes to the end of the list, so the new entry is
        // expected at the back and the old ones keep their indexes.
        const QPoint after(last.right() + 20, last.center().y());
        QDragEnterEvent enter(after, Qt::CopyAction, &files, Qt::LeftButton, {});
        QApplication::sendEvent(strip(), &enter);
        QDragMoveEvent over(after, Qt::CopyAction, &files, Qt::LeftButton, {});
        QApplication::sendEvent(strip(), &over);
        ASSERT_TRUE(over.isAccepted());
        QDropEvent drop(QPointF(after), Qt::CopyAction, &files, Qt::LeftButton, {});
        QApplication::sendEvent(strip(), &drop);
        // Two files are dropped but only one more entry is awaited, since the cut one must not add
        // any.
        ASSERT_TRUE(platform::MainLoop::instance().runUntil(
            [&] { return items().size() == before.size() + 1; }, 60s));
        // Whatever else the import still had to do ends meanwhile.
        platform::MainLoop::instance().runUntil([] { return false; }, 500ms);

        // Compared with the count from before the drop, so a message from the previous round is
        // not taken for this one. A second message for the same drop fails here too.
        ASSERT_EQ(harness.messageBoxes().size(), messagesBefore + 1);
        EXPECT_NE(harness.messageBoxes().back().text.find("cut" + tag + ".jpg"), std::string::npos)
            << harness.messageBoxes().back().text;
        EXPECT_EQ(harness.messageBoxes().back().text.find("sound" + tag + ".jpg"),
                  std::string::npos);
        const std::vector<Entry> now = entries();
        ASSERT_EQ(now.size(), before.size() + 1);
        // The entries that were there before must not notice the broken file: same order, same
        // counts and same validity.
        for (size_t index = 0; index < before.size(); ++index) {
            EXPECT_EQ(now[index].name, before[index].name) << index;
            EXPECT_EQ(now[index].count, before[index].count) << index;
            EXPECT_EQ(now[index].invalid, before[index].invalid) << index;
        }
        EXPECT_EQ(now.back().name, "sound" + tag + ".jpg");
        EXPECT_FALSE(now.back().invalid);
        EXPECT_EQ(strip()->numberOfItems(), static_cast<int>(now.size()));
        EXPECT_EQ(strip()->selectionIndexes(), selectedInModel());
    }
}

TEST_F(ThumbnailAreaController, ADragIsAllowedOnlyWhileSortingIsAndSomethingIsSelected) {
    // The selection stays in place while sorting is off, so the refusal below can come only from
    // sorting.
    selectOnly(1);
    pm_->setCanSort(false);
    EXPECT_FALSE(controller_->canDragItems());
    EXPECT_EQ(controller_->writeItemsToPasteboard(), nullptr);

    pm_->setCanSort(true);
    ASSERT_TRUE(controller_->canDragItems());
    // The caller owns the returned data, and the unique_ptr frees it.
    std::unique_ptr<QMimeData> payload(controller_->writeItemsToPasteboard());
    ASSERT_NE(payload, nullptr);
    // Reads the payload back through the view model's own decoder, so writing and reading are
    // checked against each other. The type's name is built from a pointer and a length and does
    // not need a terminating zero.
    const auto decoded = QMKDragEventDataViewModel::decodePayload(
        payload
            ->data(QString::fromUtf8(QMKDragEventDataViewModel::kPboardType.data(),
                                     QMKDragEventDataViewModel::kPboardType.size()))
            .toStdString());
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded->sourceType(), 1);
    EXPECT_EQ(decoded->itemIndexes(), std::optional<std::vector<int32_t>>(std::vector<int32_t>{1}));
    // Written once.
    EXPECT_EQ(controller_->writeItemsToPasteboard(), nullptr);
    EXPECT_FALSE(controller_->draggingImageForItems({1}).isNull());
    // The entries are drawn plainly again afterwards.
    EXPECT_FALSE(static_cast<MQTThumbnailItemView*>(strip()->itemView(1))->isDragging());

    // Sorting is still allowed here, so this checks the other condition by itself: with nothing
    // selected there is nothing to drag.
    for (const auto& item : items()) {
        item->setIsSelected(false);
    }
    EXPECT_FALSE(controller_->canDragItems());
}

} // namespace
} // namespace qmk::ui

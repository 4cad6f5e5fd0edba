// The thumbnail strip's views on the started application with three real
// JPEGs: one entry per thumbnail with its picture, the count buttons placing
// slots, an unusable image's entry, the drop bar's place, the click
// selection with modifiers, the Delete key's notification, and a picture of
// the strip with a drop bar (screenshots/ThumbnailStrip.png).
#include "qmk/presentation/toolbar/ThumbnailAreaPresentationModel.h"
#include "qmk/presentationapptest/ApplicationPresentationTest.h"

#include "JpegFixture.h"
#include "ViewsTestApplication.h"
#include "qmk/core/document/Container.h"
#include "qmk/core/document/MainMediator.h"
#include "qmk/core/image/ImageRootImageUpdateService.h"
#include "qmk/image/ImportFileData.h"
#include "qmk/layout/Layout.h"
#include "qmk/platform/MainLoop.h"
#include "qmk/platform/qt/OSImageData.h"
#include "qmk/platform/qt/OSImageDataImpl.h"
#include "qmk/platform/qt/QMKImageDataConverter.h"
#include "qmk/presentation/mainwindow/MainWindowPresentationModel.h"
#include "qmk/presentation/toolbar/IThumbnailImageSource.h"
#include "qmk/presentation/toolbar/ThumbnailItemPresentationModel.h"
#include "qmk/ui/viewmodel/QMKImageIDViewModel.h"
#include "qmk/ui/viewmodel/QMKThumbnailAreaViewModel.h"
#include "qmk/ui/viewmodel/QMKThumbnailItemViewModel.h"
#include "qmk/ui/viewmodel/QMKViewModelUtils.h"
#include "qmk/ui/views/MQTCheckButton.h"
#include "qmk/ui/views/MQTColorView.h"
#include "qmk/ui/views/MQTMyCollectionView.h"
#include "qmk/ui/views/MQTNotificationCenter.h"
#include "qmk/ui/views/MQTSkinImages.h"
#include "qmk/ui/views/MQTTextField.h"
#include "qmk/ui/views/MQTThumbnailCollectionViewItem.h"
#include "qmk/ui/views/MQTThumbnailCountOperationView.h"
#include "qmk/ui/views/MQTThumbnailItemView.h"
#include "qmk/ui/views/MQTThumbnailToolButton.h"

#include <QApplication>
#include <QDir>
#include <QPushButton>
#include <QSet>
#include <QTest>

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <functional>

namespace qmk::ui {
namespace {

// The thumbnails' pictures as the user interface makes them: the image data
// in the display's colour space, the named images from the application's.
class ThumbnailPictures : public view_model::IThumbnailImageSource {
public:
    // Gives null for a picture that cannot be converted, so the caller can tell a missing picture
    // from a real one.
    std::shared_ptr<view_model::OSImageData>
    imageWithImageData(const std::shared_ptr<model::ImageData>& image) override {
        const QImage picture = platform::QMKImageDataConverter::imageWithImageData(image, false);
        return picture.isNull() ? nullptr
                                : std::make_shared<view_model::OSImageData>(
                                      std::make_unique<common::OSImageDataImpl>(picture));
    }
    // Unlike the method above this does not return null: a name without artwork gives an object
    // around whatever MQTNamedImage returned for it.
    std::shared_ptr<view_model::OSImageData> imageNamed(const std::string& name) override {
        return std::make_shared<view_model::OSImageData>(
            std::make_unique<common::OSImageDataImpl>(MQTNamedImage(QString::fromStdString(name))));
    }
};

// Records what the strip reports. Each call adds one set, in the order of the calls, so a test can
// check both which entries changed and how many reports were made. The records grow over the whole
// test, and a test clears them just before the step it wants to look at.
struct StripEvents : MQTCollectionViewDelegate {
    int drags = 0;
    std::vector<QSet<int>> selected;
    std::vector<QSet<int>> deselected;
    void startDrag(MQTCollectionView*, const QSet<int>&) override { ++drags; }
    void didSelectItems(MQTCollectionView*, const QSet<int>& items) override {
        selected.push_back(items);
    }
    void didDeselectItems(MQTCollectionView*, const QSet<int>& items) override {
        deselected.push_back(items);
    }
};

class ThumbnailStripTest : public presentationtest::ApplicationPresentationTest {
protected:
    using Items = std::vector<std::shared_ptr<QMKThumbnailItemViewModel>>;

    void SetUp() override {
        ApplicationPresentationTest::SetUp();
        test::viewsTestApplication();
        // A plain pointer to a member of this fixture, kept in a static place. It is set before
        // the application starts so that the thumbnails find it from the beginning, and TearDown
        // has to take it back before the fixture is destroyed.
        view_model::ThumbnailItemPresentationModel::setImageSource(&pictures_);
        // Installed before the application starts, so the callbacks are in place when the
        // thumbnail area and its items are made.
        QMKImageIDViewModel::installCallbacks();
        QMKThumbnailItemViewModel::installCallbacks();
        QMKThumbnailAreaViewModel::installCallbacks();
        files_ = std::make_unique<model::testing::JpegFixture>();
        ASSERT_TRUE(startApplication());
        window_ = openMainWindow();
        ASSERT_NE(window_, nullptr);
        // The same picture is written under three names, which gives three separate files and so
        // three entries.
        const std::vector<std::string> paths = {files_->writeFile("a.jpg", files_->plainJpeg()),
                                                files_->writeFile("b.jpg", files_->plainJpeg()),
                                                files_->writeFile("c.jpg", files_->plainJpeg())};
        area_ = QMKViewModelUtils::viewModelFrom<QMKThumbnailAreaViewModel>(
            window_->getThumbnailArea());
        ASSERT_TRUE(area_);
        const auto service =
            app->getMainModel()->getMediator()->serviceContainer()->imageRootImageUpdateService();
        ASSERT_NE(service, nullptr);
        ASSERT_EQ(service->importImageFiles(model::ImportFileData(paths, nullptr)),
                  MQTResult::Success);
        using namespace std::chrono_literals;
        // A successful import is not taken to mean that the items are listed, so the main loop is
        // turned until there are three. An area without a list yet counts as an empty one, and
        // after 60 seconds the set-up fails.
        ASSERT_TRUE(platform::MainLoop::instance().runUntil(
            [&] { return area_->arrangedThumbnailItems().value_or(Items{}).size() == 3; }, 60s));
        strip_ = std::make_unique<MQTMyCollectionView>();
        // The delegate is in place before the entries are made and the strip is shown, so the
        // tests see the reports from the first one on.
        strip_->setDelegate(events_);
        strip_->resize(400, 180);
        rebuild();
        strip_->show();
    }
    void TearDown() override {
        // The strip goes first, with the entries made under it, while the view models they show
        // still exist. The area and the window follow, and then the application is ended.
        strip_.reset();
        area_.reset();
        window_.reset();
        ApplicationPresentationTest::TearDown();
        // Cleared only after the application has ended, so a thumbnail that asks for its picture
        // during the shutdown still finds the source.
        view_model::ThumbnailItemPresentationModel::setImageSource(nullptr);
        files_.reset();
    }

    // The entries for the strip's thumbnails, as its controller makes them.
    void rebuild() {
        // From here on the list speaks only of the new entries. Pointers that a test took from the
        // old ones must be fetched again after a rebuild.
        entries_.clear();
        QList<QWidget*> views;
        for (const auto& item : area_->arrangedThumbnailItems().value_or(Items{})) {
            // Made with the strip as its parent. entries_ only points at the entries and deletes
            // nothing.
            auto* entry = new MQTThumbnailCollectionViewItem(strip_.get());
            entry->setRepresentedObject(item);
            // Shown, as the controller marks the entries it shows.
            item->setIsShown(true);
            entries_.push_back(entry);
            views.append(entry->view());
        }
        // The views are handed over in the order of the items, so an index into entries_ is also
        // the strip's index for the same photograph. The tests rely on this throughout.
        strip_->setItemViews(views);
    }
    // The layout's slots that hold an image.
    size_t filledSlotCount() const {
        // Walks every slot of every page, so a count taken before and after a click shows what the
        // click placed in the whole layout, whichever page it went to.
        const auto& layout = *app->getMainModel()->getLayout();
        size_t slots = 0;
        for (uint32_t page = 0; page < layout.getTotalPageCount(); ++page) {
            for (const auto& slot : layout.getImageSlotsAtPageIndex(page)) {
                // The condition covers both tests: a missing slot and a slot without an image each
                // add 0.
                slots += slot && slot->getImageIDSet() ? 1 : 0;
            }
        }
        return slots;
    }
    // Adds the thumbnail's centre within the entry to the entry's own corner, which gives a point
    // for mouse events sent to the strip. An entry at (120, 0) with its thumbnail centred on (60,
    // 50) gives (180, 50). An index past the last entry throws.
    QPoint thumbnailCentre(int index) const {
        const MQTThumbnailItemView* view = entries_.at(index)->view();
        return view->geometry().topLeft() + view->thumbnailSubView()->geometry().center();
    }

    // Declared first and so destroyed last, after the strip and the view models that show its
    // pictures.
    ThumbnailPictures pictures_;
    std::unique_ptr<model::testing::JpegFixture> files_;
    std::shared_ptr<view_model::MainWindowPresentationModel> window_;
    std::shared_ptr<QMKThumbnailAreaViewModel> area_;
    std::shared_ptr<StripEvents> events_ = std::make_shared<StripEvents>();
    std::unique_ptr<MQTMyCollectionView> strip_;
    std::vector<MQTThumbnailCollectionViewItem*> entries_;
};

TEST_F(ThumbnailStripTest, ShowsThreePhotographsAndPlusPlacesOneSlotMore) {
    ASSERT_EQ(strip_->numberOfItems(), 3);
    // The pictures are made for the entries' width by the image tasks.
    using namespace std::chrono_literals;
    // All three entries must have a picture before the checks start. One that is still empty keeps
    // the loop turning, for at most 60 seconds.
    ASSERT_TRUE(platform::MainLoop::instance().runUntil(
        [&] {
            for (const auto* entry : entries_) {
                if (entry->view()->thumbnailImageView()->pixmap().isNull()) {
                    return false;
                }
            }
            return true;
        },
        60s));
    for (const auto* entry : entries_) {
        EXPECT_TRUE(entry->isThumbnailScaled());
        const QPixmap picture = entry->view()->thumbnailImageView()->pixmap();
        EXPECT_FALSE(picture.isNull());
        EXPECT_FALSE(entry->view()->nameTextField()->text().isEmpty());
        // The entries' count buttons share their names: each tells its photo.
        const QString photo = entry->view()->nameTextField()->toolTip();
        MQTThumbnailCountOperationView* counter = entry->view()->countOperationView();
        EXPECT_EQ(counter->plusButton()->accessibleDescription(), photo);
        EXPECT_EQ(counter->minusButton()->accessibleDescription(), photo);
        EXPECT_EQ(counter->countTextField()->accessibleDescription(), photo);
    }
    MQTThumbnailCollectionViewItem* first = entries_.front();
    // With a greatest count of 0 there would be nothing to add, and the click below could not show
    // anything.
    ASSERT_GT(first->representedObject()->maxCount(), 0u);
    // Both numbers are read before the click, so the test checks a step of one and does not depend
    // on what the layout held at the start.
    const int32_t before = first->representedObject()->count();
    const size_t slotsBefore = filledSlotCount();
    // One click has to arrive in four places: the view model's count, the layout's slots, the text
    // of the count field and the minus button, which can be pressed once there is something to
    // take away.
    QTest::mouseClick(first->view()->countOperationView()->plusButton(), Qt::LeftButton);
    EXPECT_EQ(first->representedObject()->count(), before + 1);
    EXPECT_EQ(filledSlotCount(), slotsBefore + 1);
    EXPECT_EQ(first->view()->countOperationView()->countTextField()->text(),
              QString::number(before + 1));
    EXPECT_TRUE(first->view()->countOperationView()->minusButton()->isEnabled());
    // The plus button selected its entry first.
    EXPECT_EQ(strip_->selectionIndexes(), QSet<int>{0});
}

TEST_F(ThumbnailStripTest, AnUnusableImageShowsTheUnknownImageUnscaledWithBothCountButtonsOff) {
    MQTThumbnailCollectionViewItem* entry = entries_.at(1);
    // The cast is not checked at run time. The assertion below catches a missing model, not one of
    // another class.
    const auto item = std::static_pointer_cast<view_model::ThumbnailItemPresentationModelBase>(
        entry->representedObject()->presentationModel());
    ASSERT_TRUE(item);
    // No main loop is run after this, so the entry must follow the flag within the call itself.
    item->setIsInvalid(true);
    EXPECT_FALSE(entry->isThumbnailScaled());
    // The build draws the unknown image with the controls' artwork.
    ASSERT_FALSE(MQTNamedImage("unknown_N").isNull());
    // QImage compares size and format along with the pixels. The named image is therefore brought
    // to the pixmap's format first, and the equal size is what shows that the picture was not
    // scaled.
    EXPECT_EQ(
        entry->view()->thumbnailImageView()->pixmap().toImage(),
        MQTNamedImage("unknown_N")
            .convertToFormat(entry->view()->thumbnailImageView()->pixmap().toImage().format()));
    EXPECT_FALSE(entry->view()->countOperationView()->minusButton()->isEnabled());
    EXPECT_FALSE(entry->view()->countOperationView()->plusButton()->isEnabled());
}

// The print-target check box both ways: the model's flag and visibility
// shown at once; a click or Space on the focused box written back to the
// view model and its model, unticking with its warning.
TEST_F(ThumbnailStripTest, ThePrintTargetCheckBoxFollowsTheFlagAndAClickOrSpaceWritesIt) {
    MQTThumbnailCollectionViewItem* entry = entries_.at(0);
    MQTCheckButton* box = entry->view()->targetToPrintButton();
    const auto item = std::static_pointer_cast<view_model::ThumbnailItemPresentationModelBase>(
        entry->representedObject()->presentationModel());
    ASSERT_TRUE(item);
    EXPECT_TRUE(box->isHidden()) << "an ordinary layout shows no print target";
    item->setIsPrintVisibility(true);
    EXPECT_FALSE(box->isHidden());
    // The answer is set before the flag first changes, so that a confirm window opened on the way
    // does not find itself without one. The loop over the presses sets it again for each round.
    harness.answerConfirmWindow({});
    // Takes the box through both changes and leaves it ticked, which is the state the presses
    // below start from.
    for (const bool print : {true, false, true}) {
        item->setIsPrint(print);
        EXPECT_EQ(box->value(), print ? 1 : 0) << print;
    }
    // Two ways to press the same box. The key press goes by way of the focus, so the box is given
    // it first.
    const std::function<void()> presses[] = {[&] { QTest::mouseClick(box, Qt::LeftButton); },
                                             [&] {
                                                 box->setFocus();
                                                 QTest::keyClick(box, Qt::Key_Space);
                                             }};
    for (const auto& press : presses) {
        // The harness keeps the windows of the whole test, so the warnings are counted as a
        // difference from this number.
        const size_t warnings = harness.confirmWindows().size();
        harness.answerConfirmWindow({});
        press();
        EXPECT_FALSE(entry->representedObject()->isPrint());
        EXPECT_FALSE(item->getIsPrint());
        EXPECT_EQ(box->value(), 0);
        ASSERT_EQ(harness.confirmWindows().size(), warnings + 1) << "no warning on unticking";
        // The second press ticks the box again and the count of warnings must stand still. It also
        // puts the box back for the next way of pressing.
        press();
        EXPECT_TRUE(entry->representedObject()->isPrint());
        EXPECT_TRUE(item->getIsPrint());
        EXPECT_EQ(box->value(), 1);
        EXPECT_EQ(harness.confirmWindows().size(), warnings + 1) << "a warning on ticking";
    }
    item->setIsPrintVisibility(false);
    EXPECT_TRUE(box->isHidden());
}

TEST_F(ThumbnailStripTest, TheDropBarMarksTheGapAndStaysInsideTheStrip) {
    // Index 3 is the gap after the last of three entries. The bar is drawn over that entry's right
    // edge instead of beyond it: for an entry at x 200 that is 100 wide, it starts at 298 and
    // covers 298 and 299.
    const QRect last = strip_->itemView(2)->geometry();
    strip_->setDropIndex(3);
    ASSERT_NE(strip_->dropIndicator(), nullptr);
    EXPECT_EQ(strip_->dropIndicator()->geometry(),
              QRect(last.x() + last.width() - 2, last.y(), 2, last.height()));
    strip_->setDropIndex(0);
    // The first entry begins at the strip's own edge, so a bar centred on that gap would be half
    // cut off. It has to start at 0 with its full width of 2.
    EXPECT_EQ(strip_->itemView(0)->x(), 0);
    EXPECT_EQ(strip_->dropIndicator()->geometry().x(), 0);
    EXPECT_EQ(strip_->dropIndicator()->geometry().width(), 2);
    // No index means no drop under way, and the bar is gone, not merely hidden.
    strip_->setDropIndex(std::nullopt);
    EXPECT_EQ(strip_->dropIndicator(), nullptr);

    // An empty strip still takes index 0. The bar exists, but with no entry beside it it has no
    // height.
    MQTMyCollectionView empty;
    empty.setDropIndex(0);
    ASSERT_NE(empty.dropIndicator(), nullptr);
    EXPECT_EQ(empty.dropIndicator()->geometry().height(), 0);
}

TEST_F(ThumbnailStripTest, ShiftOrCommandOnTheOnlySelectedEntryChangesNothingAndStartsNoDrag) {
    // With an empty selection forbidden, a modifier click that would take out the only selected
    // entry has to leave it in.
    strip_->setAllowsEmptySelection(false);
    strip_->setAllowsMultipleSelection(true);
    // Qt reports the Command key as ControlModifier on macOS, hence the name of the test.
    for (const Qt::KeyboardModifier modifier : {Qt::ShiftModifier, Qt::ControlModifier}) {
        strip_->setSelectionIndexes({1});
        events_->drags = 0;
        QTest::mousePress(strip_.get(), Qt::LeftButton, modifier, thumbnailCentre(1));
        // The same 30 pixels start a drag in the plain click further down, so no drag here is due
        // to the modifier and not to a move that was too short.
        QTest::mouseMove(strip_.get(), thumbnailCentre(1) + QPoint(30, 0));
        QTest::mouseRelease(strip_.get(), Qt::LeftButton, modifier,
                            thumbnailCentre(1) + QPoint(30, 0));
        EXPECT_EQ(strip_->selectionIndexes(), QSet<int>{1}) << modifier;
        EXPECT_EQ(events_->drags, 0) << modifier;
    }
    // One of several selected: it leaves the selection and no drag starts.
    strip_->setSelectionIndexes({0, 1});
    // False tells the caller that no drag may follow from this press. Entry 1 is already out of
    // the selection when the call returns.
    EXPECT_FALSE(strip_->selectWithModifiers(Qt::ShiftModifier, 1));
    EXPECT_EQ(strip_->selectionIndexes(), QSet<int>{0});
    // A plain click inside a multiple selection keeps it and may drag it.
    strip_->setSelectionIndexes({0, 2});
    events_->drags = 0;
    QTest::mousePress(strip_.get(), Qt::LeftButton, {}, thumbnailCentre(2));
    QTest::mouseMove(strip_.get(), thumbnailCentre(2) + QPoint(30, 0));
    // Checked while the button is still down, since the drag has to carry both entries and not
    // only the one under the pointer.
    EXPECT_EQ(strip_->selectionIndexes(), (QSet<int>{0, 2}));
    EXPECT_EQ(events_->drags, 1);
    QTest::mouseRelease(strip_.get(), Qt::LeftButton, {}, thumbnailCentre(2) + QPoint(30, 0));
    // The reports name exactly what changed.
    events_->selected.clear();
    events_->deselected.clear();
    // From {0, 2} to {2, 1}: entry 0 leaves and entry 1 joins, one report each, and entry 2 stays
    // without being named in either. That 0 is reported at all also shows that the release above
    // kept it selected.
    strip_->setSelectionIndexes({2, 1});
    EXPECT_EQ(events_->deselected, std::vector<QSet<int>>{QSet<int>{0}});
    EXPECT_EQ(events_->selected, std::vector<QSet<int>>{QSet<int>{1}});
}

TEST_F(ThumbnailStripTest, DeleteWithTheStripFocusedPostsExactlyOneNotification) {
    int posted = 0;
    QObject* sender = nullptr;
    const int token = MQTNotificationCenter::defaultCenter().addObserver(
        DELETE_KEY_EVENT_NOTIFICATION, [&](QObject* from) {
            ++posted;
            sender = from;
        });
    strip_->setFocus();
    QTest::keyClick(strip_.get(), Qt::Key_Delete);
    // The observer writes to locals of this test, so it is removed before they go out of scope.
    MQTNotificationCenter::defaultCenter().removeObserver(token);
    EXPECT_EQ(posted, 1);
    // The notification carries the strip that was focused, which lets a receiver tell one strip
    // from another.
    EXPECT_EQ(sender, strip_.get());

    // The arrow keys report the move of a single selection, not past the end.
    strip_->setSelectionIndexes({2});
    events_->selected.clear();
    QTest::keyClick(strip_.get(), Qt::Key_Right);
    EXPECT_TRUE(events_->selected.empty());
    QTest::keyClick(strip_.get(), Qt::Key_Left);
    EXPECT_EQ(events_->selected, std::vector<QSet<int>>{QSet<int>{1}});
    // The key has reported entry 1, yet the selection is still entry 2: in this set-up the strip
    // passes on the wish and does not change itself. The arrow key test further down allows
    // several selected entries, and there the keys move the selection.
    EXPECT_EQ(strip_->selectionIndexes(), QSet<int>{2});
}

// By keys the strip is one Tab stop ringing its current entry; Tab goes
// on to that entry's count buttons that can be pressed (and no other
// entry's, nor the count field), Space on plus places the photograph and
// keeps the focus on the button, and an entry rebuilt under the focus gives
// it to the same button of the new entry.
TEST_F(ThumbnailStripTest, TabReachesTheCurrentEntrysCountButtonsAndSpacePressesThem) {
    // QApplication names a focus widget only for the active window, so the window has to be active
    // before the focus is checked.
    strip_->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(strip_.get()));
    strip_->setSelectionIndexes({1});
    strip_->setFocus(Qt::TabFocusReason);
    ASSERT_EQ(strip_->currentIndex(), 1);
    // Presses Tab from wherever the focus is and lists each stop until the strip comes round
    // again, so a full round ends with the strip itself. The limit of 20 stops the loop when the
    // focus never returns.
    const auto round = [&] {
        std::vector<QWidget*> stops;
        for (int i = 0; i < 20; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            stops.push_back(QApplication::focusWidget());
            if (stops.back() == strip_.get()) {
                break;
            }
        }
        return stops;
    };
    MQTThumbnailCountOperationView* counter = entries_.at(1)->view()->countOperationView();
    QWidget* plus = counter->plusButton();
    QWidget* minus = counter->minusButton();
    // Nothing placed: minus is off, the print box hidden outside the wrap.
    EXPECT_EQ(round(), (std::vector<QWidget*>{plus, strip_.get()}));

    // The round ended on the strip, so one Tab more leads to the plus button.
    QTest::keyClick(strip_.get(), Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), plus);
    const size_t slotsBefore = filledSlotCount();
    QTest::keyClick(plus, Qt::Key_Space);
    EXPECT_EQ(entries_.at(1)->representedObject()->count(), 1);
    EXPECT_EQ(filledSlotCount(), slotsBefore + 1);
    // Placing a photograph also enables the minus button and updates the entry, and none of this
    // may take the focus away, or a second Space would go elsewhere.
    EXPECT_EQ(QApplication::focusWidget(), plus);
    // Minus can be pressed now, so it becomes a stop of its own and comes before plus.
    strip_->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(round(), (std::vector<QWidget*>{minus, plus, strip_.get()}));

    // Rebuilt while its plus button has the focus.
    plus->setFocus(Qt::TabFocusReason);
    // counter, plus and minus belong to the old entry and are not used after this. The new button
    // is looked up through entries_.
    rebuild();
    // Makes the new entry 1 the current one again, the one whose buttons may hold the focus.
    strip_->setSelectionIndexes({1});
    EXPECT_EQ(QApplication::focusWidget(),
              entries_.at(1)->view()->countOperationView()->plusButton());
}

// The current entry wears the focus ring while the strip has the focus (the
// first entry when nothing is selected); the arrow keys of the strip's
// direction move it and select it alone (Shift adds it where several may be
// selected).
TEST_F(ThumbnailStripTest, TheArrowKeysMoveTheRingedCurrentEntryAndItsSelection) {
    strip_->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(strip_.get()));
    strip_->setAllowsMultipleSelection(true);
    strip_->setAllowsEmptySelection(true);
    // The active palette's highlight is the colour looked for, so the check follows the platform's
    // theme and holds no fixed colour.
    const QColor ring = strip_->palette().color(QPalette::Active, QPalette::Highlight);
    // The left edge of the entry's thumbnail, where the ring lies.
    const auto ringed = [&](int index) {
        // Draws the entry into an image and reads a single pixel, one in from the thumbnail's left
        // edge and half way down. The colour must match exactly.
        MQTThumbnailItemView* view = entries_.at(index)->view();
        const QRect thumbnail = view->thumbnailSubView()->geometry();
        return view->grab().toImage().pixelColor(thumbnail.left() + 1, thumbnail.center().y()) ==
               ring;
    };
    strip_->setFocus(Qt::TabFocusReason);
    // With nothing selected the current entry is still the first, so the ring has a place before a
    // key is pressed.
    ASSERT_TRUE(strip_->selectionIndexes().isEmpty());
    ASSERT_EQ(strip_->currentIndex(), 0);
    EXPECT_TRUE(ringed(0));
    // Each step starts from where the one before left the strip, so their order matters. Right
    // goes from 0 to 1, Shift adds 2, and Right at the end changes nothing. Left goes from 2 to 1
    // and selects it alone. Keys across the strip's direction leave both the selection and the
    // current entry as they were.
    const struct {
        const char* what;
        Qt::Orientation direction;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        QSet<int> selection;
        int current;
    } steps[] = {
        {"right", Qt::Horizontal, Qt::Key_Right, {}, {1}, 1},
        {"shift+right", Qt::Horizontal, Qt::Key_Right, Qt::ShiftModifier, {1, 2}, 2},
        {"right past the end", Qt::Horizontal, Qt::Key_Right, {}, {1, 2}, 2},
        {"left", Qt::Horizontal, Qt::Key_Left, {}, {1}, 1},
        {"down across a row", Qt::Horizontal, Qt::Key_Down, {}, {1}, 1},
        {"down in a column", Qt::Vertical, Qt::Key_Down, {}, {2}, 2},
        {"up in a column", Qt::Vertical, Qt::Key_Up, {}, {1}, 1},
        {"left across a column", Qt::Vertical, Qt::Key_Left, {}, {1}, 1},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.what);
        // Turning the strip must not move the selection or the current entry, since the expected
        // values carry on from the step before.
        strip_->setScrollDirection(step.direction);
        QTest::keyClick(strip_.get(), step.key, step.modifiers);
        EXPECT_EQ(strip_->selectionIndexes(), step.selection);
        EXPECT_EQ(strip_->currentIndex(), step.current);
        // Looks at all the entries, so a ring left behind on the former one fails as surely as one
        // missing from the new.
        for (int index = 0; index < strip_->numberOfItems(); ++index) {
            EXPECT_EQ(ringed(index), index == step.current) << index;
        }
    }
    // Without the focus no entry is ringed.
    auto* away = new QPushButton(strip_.get());
    away->show();
    away->setFocus(Qt::TabFocusReason);
    for (int index = 0; index < strip_->numberOfItems(); ++index) {
        EXPECT_FALSE(ringed(index)) << index;
    }
}

TEST_F(ThumbnailStripTest, SavesAPictureOfThePhotographsWithADropBar) {
    strip_->setSelectionIndexes({0});
    strip_->setDropIndex(2);
    const QImage shot = strip_->grab().toImage();
    // grab gives device pixels: at a ratio of 2 the strip of 400 by 180 gives a picture of 800 by
    // 360.
    EXPECT_EQ(shot.size(), strip_->size() * strip_->devicePixelRatio());
    QSet<QRgb> colours;
    // Every third pixel in both directions is enough, which at a ratio of 1 is 134 by 60 samples.
    // More than one colour among them shows that the picture is not blank; it says nothing of what
    // was drawn.
    for (int y = 0; y < shot.height(); y += 3) {
        for (int x = 0; x < shot.width(); x += 3) {
            colours.insert(shot.pixel(x, y));
        }
    }
    EXPECT_GT(colours.size(), 1);
    const char* buildDir = std::getenv("MQT_BUILD_DIR");
    // The build folder comes from the environment, and without it the test fails here instead of
    // writing the picture to some other place.
    ASSERT_NE(buildDir, nullptr);
    const QString folder = QDir(QString::fromLocal8Bit(buildDir)).filePath("screenshots");
    ASSERT_TRUE(QDir().mkpath(folder));
    ASSERT_TRUE(shot.save(QDir(folder).filePath("ThumbnailStrip.png"), "PNG"));
}

} // namespace
} // namespace qmk::ui

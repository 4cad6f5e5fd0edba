// The text drawing item: binding and unbinding, the model's changes of
// mirror-only properties, and what the item's own changes do to its draw
// and its observers.
#include "qmk/presentation/framework/TextDrawPresentationModel.h"
#include "qmk/presentationtest/PresentationTest.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace qmk::view_model {
namespace {

using presentationtest::PresentationTest;
using TextItemNames = std::vector<std::string>;
using TextItemHeard = std::vector<std::pair<int32_t, model::Observer*>>;
using TextDrawItem = PresentationTest;

// Records each announcement with its originator, which tells a change that came from the model
// (null) from one made through the item or by another observer.
class TextItemAnnouncements : public model::Observer {
public:
    TextItemHeard heard;
    void recievePropertyChanged(model::PropertyId id, model::Observable*,
                                model::Observer* originator) override {
        heard.emplace_back(static_cast<int32_t>(id), originator);
    }
};

// The values differ from the ones an unbound item reports, such as 12.5 against 0.0 for the font
// size, so that clearing the item can be seen.
std::shared_ptr<model::TextDraw> sampleTextDraw() {
    auto draw = model::TextDraw::create();
    draw->setTextData("Caption");
    draw->setZIndex(4);
    draw->setDstRect(model::Rect::create(10, 20, 3000, 400));
    draw->setFontName("Serif");
    draw->setFontSize(12.5);
    draw->setIsFontFamily(true);
    draw->setIsBold(true);
    draw->setColor(model::RgbaColor::create(1, 2, 3, 255));
    draw->setAlignment(model::TextAlignment::Center);
    draw->setRotate(1);
    draw->setMaxLineCount(3);
    return draw;
}

TEST_F(TextDrawItem, BindingAnEmptyModelCallsEveryCallbackAndAnnouncesTheModelLast) {
    const auto draw = sampleTextDraw();
    const auto item = TextDrawPresentationModel::convert(draw);
    EXPECT_EQ(item->getTextData(), "Caption");
    // Converting the same rectangle again yields the same presentation object, so comparing the
    // pointers is enough.
    EXPECT_EQ(item->getDstRect(), RectPresentationModel::convert(draw->getDstRect()));
    EXPECT_EQ(item->getMaxLineCount(), 3u);
    TextItemAnnouncements log;
    item->addObserver(&log);

    // Drops the callbacks that the first binding in convert made.
    harness.clearCalls();
    // Binding the model that is already bound does nothing: no callback and no announcement.
    item->setModel(draw);
    EXPECT_TRUE(harness.callsOf(*item).empty());
    EXPECT_TRUE(log.heard.empty());

    model::Observer* own = item.get();
    // Without a model the item resets its mirrored values: texts become empty, numbers zero, flags
    // false, and the rectangle and colour null.
    item->setModel(nullptr);
    EXPECT_EQ(item->getTextData(), "");
    EXPECT_EQ(item->getFontName(), "");
    EXPECT_EQ(item->getDstRect(), nullptr);
    EXPECT_EQ(item->getColor(), nullptr);
    EXPECT_EQ(item->getFontSize(), 0.0);
    EXPECT_FALSE(item->getIsBold());
    EXPECT_FALSE(item->getIsFontFamily());
    EXPECT_EQ(item->getRotate(), 0);
    EXPECT_EQ(harness.callsOf(*item),
              (TextItemNames{"TextDataChanged", "ZIndexChanged", "DstRectChanged",
                             "FontNameChanged", "FontSizeChanged", "IsFontFamilyChanged",
                             "IsBoldChanged", "IsItalicChanged", "ColorChanged", "AlignmentChanged",
                             "RotateChanged", "MaxLineCountChanged"}));
    // The twelve property announcements carry no originator. The thirteenth, 843, names the item
    // itself and comes last, so an observer that reacts to it finds all the mirrored values
    // already reset.
    const TextItemHeard expected = {{845, nullptr}, {846, nullptr}, {836, nullptr}, {837, nullptr},
                                    {838, nullptr}, {840, nullptr}, {839, nullptr}, {841, nullptr},
                                    {835, nullptr}, {834, nullptr}, {844, nullptr}, {842, nullptr},
                                    {843, own}};
    EXPECT_EQ(log.heard, expected);
    // The log is destroyed before the item, being declared after it, so it has to be taken off
    // while both exist.
    item->removeObserver(&log);
}

TEST_F(TextDrawItem, ModelChangesComeInOnceAndTheItemsOwnChangesAreNotReadBack) {
    const auto draw = sampleTextDraw();
    const auto item = TextDrawPresentationModel::convert(draw);
    TextItemAnnouncements log;
    item->addObserver(&log);
    harness.clearCalls();

    // Mirror-only: only the model changes it.
    draw->setMaxLineCount(5);
    EXPECT_EQ(item->getMaxLineCount(), 5u);
    // A single callback and a single announcement for one change made on the model, with a null
    // originator.
    EXPECT_EQ(harness.callsOf(*item), (TextItemNames{"MaxLineCountChanged"}));
    EXPECT_EQ(log.heard, (TextItemHeard{{842, nullptr}}));

    struct Case {
        const char* what;
        // Stored as a function so that the change runs in the loop below, after the records have
        // been cleared.
        std::function<void()> change;
        TextItemNames calls;
        TextItemHeard heard;
    };
    model::Observer* own = item.get();
    // Serves purely as an originator and is never added to the item; the test checks that its
    // address reaches the log unchanged.
    TextItemAnnouncements other;
    // Equal values are filtered by content: "Cap" + "tion" is a new string with the old text and
    // causes nothing. A real change calls back once, and its originator is the item or the
    // observer that was passed in.
    const std::vector<Case> cases = {
        {"an equal text in another string",
         [&] { item->setTextData(std::string("Cap") + "tion"); },
         {},
         {}},
        {"an equal font size", [&] { item->setFontSize(12.5); }, {}, {}},
        {"a new text", [&] { item->setTextData("Title"); }, {"TextDataChanged"}, {{845, own}}},
        {"a new size from another observer",
         [&] { item->setFromObserverFontSize(20.0, &other, true); },
         {"FontSizeChanged"},
         {{838, &other}}},
    };
    // Both records are emptied before each change, but the item keeps its state, so the order of
    // the cases matters for the final values checked below.
    for (const Case& c : cases) {
        harness.clearCalls();
        log.heard.clear();
        c.change();
        EXPECT_EQ(harness.callsOf(*item), c.calls) << c.what;
        EXPECT_EQ(log.heard, c.heard) << c.what;
    }
    // The item's changes were also written through to the model, including the one made for
    // another observer.
    EXPECT_EQ(draw->getTextData(), "Title");
    EXPECT_EQ(draw->getFontSize(), 20.0);

    // A colour bound to no model object leaves the draw with no colour.
    item->setColor(RgbaColorPresentationModel::create(255, 9, 9, 9));
    // The draw had a colour from the sample, so null shows that it was replaced and not merely
    // left unset.
    EXPECT_EQ(draw->getColor(), nullptr);
    item->removeObserver(&log);
}

} // namespace
} // namespace qmk::view_model

// The palette: fixed colours, one object each, the named ones on their base.
#include "qmk/ui/views/MQTColors.h"
#include "ViewsTestApplication.h"

#include <gtest/gtest.h>

namespace qmk::ui {
namespace {

// Checks the palette functions in two ways: by address, since they return references to lasting
// objects that several names may share, and by value, against a table of 8-bit components. The
// address checks cover a few names, and the value table holds the wider list. Both matter to
// callers, because a reference may be kept and compared as well as read.
TEST(MQTColors, GivesTheSameObjectOnEveryCallAndSharesItBetweenNamesOfOneColour) {
    EXPECT_EQ(&MQTViewBackgroundColor(), &MQTViewBackgroundColor());
    EXPECT_EQ(&MQTViewBackgroundColor(), &MQTViewFrameColor());
    EXPECT_EQ(&MQTTileViewDarkColor(), &MQTTileViewBorderColor());
    EXPECT_NE(&MQTViewBackgroundColor(), &MQTContentBackgroundColor());
}

TEST(MQTColors, MakesTheExpandButtonHighlightOpaqueBlack) {
    const QColor& black = MQTExpandViewButtonHighlightBackgroundColor();
    EXPECT_EQ(black.rgba(), qRgba(0, 0, 0, 255));
    EXPECT_DOUBLE_EQ(black.alphaF(), 1.0);
}

TEST(MQTColors, NamedColoursAreTheirOpaqueBaseColours) {
    struct Case {
        const char* name;
        // A reference, so the row reads the palette's own object and makes no copy.
        const QColor& color;
        int red;
        int green;
        int blue;
    };
    const Case cases[] = {
        {"MainLabelText", MQTMainLabelTextColor(), 229, 229, 229},
        {"MainControlEnabledText", MQTMainControlEnabledTextColor(), 242, 242, 242},
        {"MainControlDisabledText", MQTMainControlDisabledTextColor(), 153, 153, 153},
        {"ViewBackground", MQTViewBackgroundColor(), 51, 51, 51},
        {"CloseBarCloseBackground", MQTCloseBarCloseBackgroundColor(), 77, 77, 77},
        {"ThumbnailSelectedFrame", MQTThumbnailItemViewSelectedFrameColor(), 232, 142, 37},
        {"ExpandButtonNormal", MQTExpandViewButtonNormalBackgroundColor(), 64, 64, 64},
        {"TextFieldFrame", MQTTextFieldFrameColor(), 128, 128, 128},
        {"TextFieldDisabledFrame", MQTTextFieldDisabledFrameColor(), 191, 191, 191},
        {"TextFieldText", MQTTextFieldTextColor(), 26, 26, 26},
        {"TextFieldBackground", MQTTextFieldBackgroundColor(), 204, 204, 204},
        {"WindowBackground", MQTWindowBackgroundColor(), 140, 140, 140},
        {"ContentBackground", MQTContentBackgroundColor(), 77, 77, 77},
        {"DropIndicator", MQTCollectionViewDropIndicatorColor(), 242, 242, 242},
        {"ToneCurveLine", MQTToneCurveLineColor(), 200, 200, 200},
        {"TileLight", MQTTileViewLightColor(), 245, 245, 245},
        {"TileDark", MQTTileViewDarkColor(), 214, 214, 214},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // rgba() rounds to 8 bits a channel, so the comparison is exact for the table's numbers,
        // and the 255 also requires full opacity.
        EXPECT_EQ(c.color.rgba(), qRgba(c.red, c.green, c.blue, 255));
    }
    // Equal components would not be enough here: the selected frame has to be the very object that
    // orangeColor() returns.
    EXPECT_EQ(&MQTThumbnailItemViewSelectedFrameColor(), &orangeColor());
}

} // namespace
} // namespace qmk::ui

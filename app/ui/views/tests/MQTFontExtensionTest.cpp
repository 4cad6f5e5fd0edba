// Fonts by traits over the installed DejaVu families.
#include "qmk/ui/views/MQTFontExtension.h"
#include "ViewsTestApplication.h"

#include <QFontDatabase>
#include <QFontInfo>

#include <gtest/gtest.h>

namespace qmk::ui {
namespace {

// Both masks are compared together with ==, so an unexpected extra trait bit fails a test just as
// a missing one does.
constexpr int kItalic = MQTFontExtension::kItalicFontMask;
constexpr int kBold = MQTFontExtension::kBoldFontMask;

class MQTFontExtensionTest : public ::testing::Test {
protected:
    // Starts the application before a test body runs, because QFont and QFontDatabase need a
    // QGuiApplication.
    QApplication& application_ = test::viewsTestApplication();
};

TEST_F(MQTFontExtensionTest, GathersTheTraitsOfTheFamilysFaces) {
    EXPECT_EQ(MQTFontExtension::availableTraitsOfFontFamily("DejaVu Serif"), kItalic | kBold);
    EXPECT_EQ(MQTFontExtension::availableTraitsOfFontFamily("DejaVu Sans"), kItalic | kBold)
        << "an oblique face counts as italic";
    // A result of 0 does not tell whether a family exists: an installed family with neither trait,
    // an unknown name and an empty name all give it.
    EXPECT_EQ(MQTFontExtension::availableTraitsOfFontFamily("DejaVu Math TeX Gyre"), 0);
    EXPECT_EQ(MQTFontExtension::availableTraitsOfFontFamily("No Such Family"), 0);
    EXPECT_EQ(MQTFontExtension::availableTraitsOfFontFamily(""), 0);
}

TEST_F(MQTFontExtensionTest, GivesOnlyTheTraitsTheFamilyHas) {
    // Differs from each request below in family and in size (7 against 11), so a wrong fall back
    // to it fails both the family and the size check.
    const QFont fallback("DejaVu Sans Mono", 7);
    struct Case {
        bool bold;
        bool italic;
        const char* family;
        bool expectBold;
        bool expectItalic;
    };
    // A trait counts only where it is both asked for and present: the last family has neither, so
    // asking for both there gives a plain font, not a synthesised one.
    const Case cases[] = {
        {true, true, "DejaVu Serif", true, true},
        {false, true, "DejaVu Serif", false, true},
        {true, false, "DejaVu Serif", true, false},
        {false, false, "DejaVu Serif", false, false},
        {false, true, "DejaVu Sans", false, true},
        {false, true, "DejaVu Math TeX Gyre", false, false},
        {true, true, "DejaVu Math TeX Gyre", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.family) + (c.bold ? " bold" : "") + (c.italic ? " italic" : ""));
        const QFont font =
            MQTFontExtension::fontWithBold(c.bold, c.italic, c.family, 5, 11.0, fallback);
        // QFont holds what was asked for and QFontInfo what the system matched, so the flags are
        // checked on both.
        const QFontInfo info(font);
        EXPECT_EQ(info.family(), QString(c.family)) << "the family's face, not the default";
        EXPECT_DOUBLE_EQ(font.pointSizeF(), 11.0);
        EXPECT_EQ(font.bold(), c.expectBold);
        EXPECT_EQ(font.italic(), c.expectItalic);
        EXPECT_EQ(info.bold(), c.expectBold);
        // Compared with StyleNormal so that an oblique face, as in DejaVu Sans, passes as well as
        // a true italic.
        EXPECT_EQ(info.style() != QFont::StyleNormal, c.expectItalic);
    }
}

TEST_F(MQTFontExtensionTest, TheWeightPicksTheFaceWithoutBold) {
    // With bold off, the number alone picks the weight: 3 gives Light, 5 Normal and 9 Bold.
    EXPECT_EQ(
        MQTFontExtension::fontWithBold(false, false, "DejaVu Sans", 3, 10.0, std::nullopt).weight(),
        QFont::Light);
    EXPECT_EQ(
        MQTFontExtension::fontWithBold(false, false, "DejaVu Sans", 9, 10.0, std::nullopt).weight(),
        QFont::Bold);
    EXPECT_EQ(
        MQTFontExtension::fontWithBold(true, false, "DejaVu Sans", 2, 10.0, std::nullopt).weight(),
        QFont::Bold)
        << "bold outweighs the weight";
    EXPECT_EQ(
        MQTFontExtension::fontWithBold(false, false, "DejaVu Math TeX Gyre", 12, 10.0, std::nullopt)
            .weight(),
        QFont::Normal)
        << "a family without bold is not made bold";
    // Numbers off either end of the scale settle at the lightest or the heaviest weight instead of
    // failing.
    EXPECT_EQ(MQTFontExtension::qtWeight(-1), QFont::Thin);
    EXPECT_EQ(MQTFontExtension::qtWeight(5), QFont::Normal);
    EXPECT_EQ(MQTFontExtension::qtWeight(40), QFont::Black);
}

TEST_F(MQTFontExtensionTest, AFamilyThatIsNotInstalledGivesTheDefaultOrTheSystemFont) {
    const QFont fallback("DejaVu Sans Mono", 7);
    // The default comes back untouched: QFont equality includes the size, so it keeps its 7 points
    // and does not take the 11 asked for.
    EXPECT_EQ(MQTFontExtension::fontWithBold(true, true, "No Such Family", 5, 11.0, fallback),
              fallback);
    const QFont system =
        MQTFontExtension::fontWithBold(true, true, "No Such Family", 5, 11.0, std::nullopt);
    // Without a default, the system's general font is used, but at the requested size and without
    // the requested italic.
    EXPECT_EQ(system.family(), QFontDatabase::systemFont(QFontDatabase::GeneralFont).family());
    EXPECT_DOUBLE_EQ(system.pointSizeF(), 11.0);
    EXPECT_FALSE(system.italic());
}

} // namespace
} // namespace qmk::ui

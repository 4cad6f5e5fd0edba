// Line heights measured by the printing engine's font choice, their
// fallbacks, and the default family.
#include "qmk/platform/qt/TextSizeGetter.h"
#include "QtTestApplication.h"
#include "qmk/layoutgen/TextSlotContent.h"
#include "qmk/platform/qt/QtFontChooser.h"

#include <gtest/gtest.h>

#include <QFontDatabase>
#include <QFontInfo>
#include <QTextLayout>

#include <limits>
#include <thread>
#include <vector>

namespace qmk::model {
namespace {

std::shared_ptr<TextSlotContent> contentInFont(const std::shared_ptr<Font>& font) {
    return TextSlotContent::create("g", TextDecoration::create(TextAlignment::Left, nullptr, font));
}

class TextSizeGetterTest : public ::testing::Test {
protected:
    qmk::platform::QtTestApplication application_;
};

TEST_F(TextSizeGetterTest, PointsAreRaisedToAWholeNumberThenTurnedInto100mm) {
    EXPECT_EQ(TextSizeGetter::lineHeightOfPoints(11.2), 423u);
    EXPECT_EQ(TextSizeGetter::lineHeightOfPoints(12.0), 423u) << "a whole number stays";
    EXPECT_EQ(TextSizeGetter::lineHeightOfPoints(72.0), 2540u);
}

TEST_F(TextSizeGetterTest, WithoutAUsableFontTheSizeIsTruncated) {
    const TextSizeGetter getter;
    EXPECT_EQ(getter.getLineHeight(nullptr, 10.9), 10u);
    EXPECT_EQ(getter.getLineHeight(TextSlotContent::create(), 10.9), 10u) << "no decoration";
    EXPECT_EQ(getter.getLineHeight(contentInFont(nullptr), 10.9), 10u) << "no font";
    EXPECT_EQ(getter.getLineHeight(
                  contentInFont(Font::createWithFontName("NoSuchFace-Regular", nullptr)), 10.9),
              10u)
        << "an exact face that is not installed";
}

TEST_F(TextSizeGetterTest, InstalledFacesAndFamiliesAreMeasured) {
    const TextSizeGetter getter;
    const unsigned exact =
        getter.getLineHeight(contentInFont(Font::createWithFontName("DejaVuSans", nullptr)), 100.0);
    // One line is a little taller than the size: between 100 and 130 points.
    EXPECT_GT(exact, TextSizeGetter::lineHeightOfPoints(100.0));
    EXPECT_LT(exact, TextSizeGetter::lineHeightOfPoints(130.0));
    const unsigned family = getter.getLineHeight(
        contentInFont(Font::createWithFontFamilyName("DejaVu Sans", nullptr, false, false)), 100.0);
    EXPECT_EQ(family, exact);
    // A family that is not installed measures the system font.
    const unsigned unknown = getter.getLineHeight(
        contentInFont(Font::createWithFontFamilyName("No Such Family", nullptr, false, false)),
        100.0);
    EXPECT_GT(unknown, TextSizeGetter::lineHeightOfPoints(100.0));
}

TEST_F(TextSizeGetterTest, BoldAndItalicChangeOnlyAFamilyFont) {
    const auto family = platform::chooseFont("DejaVu Sans", 12.0, true, true, true);
    ASSERT_TRUE(family);
    EXPECT_TRUE(QFontInfo(*family).bold());
    EXPECT_TRUE(QFontInfo(*family).italic());
    const auto plain = platform::chooseFont("DejaVuSans", 12.0, false, false, false);
    const auto flagged = platform::chooseFont("DejaVuSans", 12.0, false, true, true);
    ASSERT_TRUE(plain && flagged);
    EXPECT_EQ(*plain, *flagged);
    EXPECT_FALSE(QFontInfo(*flagged).bold());
    EXPECT_FALSE(QFontInfo(*flagged).italic());
}

TEST_F(TextSizeGetterTest, TheDefaultFamilyIsInstalled) {
    const std::string family = FontGetter().getHighPriorityFontFamilyName();
    EXPECT_FALSE(family.empty());
    EXPECT_FALSE(platform::sansSerifFamily().empty());
}

// A line is as high as the one the printing engine lays out of a text in
// the font: every installed family, small to large, plain, bold and
// italic, where the text's face lacks the letter too (the symbol faces).
TEST_F(TextSizeGetterTest, EveryInstalledFamilyMeasuresAsALineLaidOutInIt) {
    const TextSizeGetter getter;
    for (const QString& family : QFontDatabase::families()) {
        for (const double points : {1.0, 5.5, 7.1, 9.7, 12.0, 23.3, 64.0, 150.0}) {
            for (const bool bold : {false, true}) {
                for (const bool italic : {false, true}) {
                    const auto chosen =
                        platform::chooseFont(family.toStdString(), points, true, bold, italic);
                    ASSERT_TRUE(chosen);
                    QTextLayout layout(QStringLiteral("g"), platform::pointsFont(*chosen));
                    layout.beginLayout();
                    QTextLine line = layout.createLine();
                    line.setLineWidth(std::numeric_limits<int>::max());
                    layout.endLayout();
                    const auto font =
                        Font::createWithFontFamilyName(family.toStdString(), nullptr, bold, italic);
                    EXPECT_EQ(getter.getLineHeight(contentInFont(font), points),
                              TextSizeGetter::lineHeightOfPoints(line.height()))
                        << family.toStdString() << " " << points << " " << bold << italic;
                }
            }
        }
    }
}

// The start fills the toolkit's font database on fontconfig's thread while
// the model is set up; the line heights the main thread measures after it
// are those it measures with the database filled by its own first text.
TEST(TextSizeGetterBesideThePreparedFontDatabase, MeasuresTheSameLineHeights) {
    struct Case {
        const char* name;
        bool isFamily;
        double points;
        bool bold;
        bool italic;
    };
    const std::vector<Case> cases = {
        {"Sans Serif", true, 9.7, false, false}, // the default layout's header and footer lines
        {"Sans Serif", true, 7.1, false, false}, // its photo information line
        {"Sans Serif", true, 10.0, true, true},     {"DejaVu Serif", true, 12.0, false, false},
        {"DejaVuSans", false, 100.0, false, false}, {"No Such Family", true, 11.0, false, false},
    };
    const auto measure = [&cases] {
        const TextSizeGetter getter;
        std::vector<unsigned> heights;
        for (const Case& c : cases) {
            const auto font =
                c.isFamily ? Font::createWithFontFamilyName(c.name, nullptr, c.bold, c.italic)
                           : Font::createWithFontName(c.name, nullptr);
            heights.push_back(getter.getLineHeight(contentInFont(font), c.points));
        }
        return heights;
    };
    std::vector<unsigned> alone;
    {
        const platform::QtTestApplication application;
        alone = measure();
    }
    const platform::QtTestApplication application;
    std::thread prepare(&platform::prepareFontDatabase);
    prepare.join();
    EXPECT_EQ(measure(), alone);
}

} // namespace
} // namespace qmk::model

// The value transformers, by name and on their own: each rule as a table,
// both ways where the transformer reverses.
#include "ViewsTestApplication.h"
#include "qmk/common/ResourceManager.h"
#include "qmk/ui/views/MQT100mmStringValueTransformer.h"
#include "qmk/ui/views/MQT100mmValueTransformer.h"
#include "qmk/ui/views/MQTCheckStateTransformer.h"
#include "qmk/ui/views/MQTIndexSetTransformer.h"
#include "qmk/ui/views/MQTLayoutTransformer.h"
#include "qmk/ui/views/MQTMatchingMethodTransformer.h"
#include "qmk/ui/views/MQTMediaTypeTransformer.h"
#include "qmk/ui/views/MQTPrintQualityValueTransformer.h"
#include "qmk/ui/views/MQTPrisetTransformer.h"
#include "qmk/ui/views/MQTValueTransformerRegistry.h"

#include <QPixmap>
#include <QStringList>
#include <QVariantList>
#include <QVariantMap>

#include <gtest/gtest.h>

namespace qmk::ui {
namespace {

// Looked-up texts show as "text of <key>".
class TransformerStringsTest : public ::testing::Test {
protected:
    // Puts in a lookup that gives back the key it was asked for, so a test can tell which text was
    // requested without loading any real resources.
    void SetUp() override {
        model::ResourceManager::initialize(
            [](const char* key) { return std::string("text of ") + key; }, nullptr);
    }
    // The lookup is set through static calls and would otherwise stay in force for later tests in
    // the same process.
    void TearDown() override { model::ResourceManager::resetForTesting(); }
};

TEST(MQTValueTransformerRegistry, RegistersTheSevenNamedTransformersWithTheirKinds) {
    MQTValueTransformerRegistry registry;
    registry.registerStandardTransformers();
    struct Case {
        const char* name;
        bool reversible;
    };
    // The flag says whether a shown value can be turned back into a model value. Three of the
    // seven work in one direction only.
    const Case cases[] = {
        {"PrintQualityValueTransformer", true}, {"100mmValueTransformer", true},
        {"100mmStringValueTransformer", true},  {"LayoutTransformer", false},
        {"MatchingMethodTransformer", false},   {"MediaTypeTransformer", false},
        {"CheckStateTransformer", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto transformer = registry.valueTransformer(c.name);
        // Stops before the next line, which would otherwise go through a null pointer.
        ASSERT_NE(transformer, nullptr);
        EXPECT_EQ(transformer->allowsReverseTransformation(), c.reversible);
    }
    // A name that isn't registered gives null. These two transformers exist all the same and are
    // tested further down by building them directly.
    EXPECT_EQ(registry.valueTransformer("MQTPrisetTransformer"), nullptr);
    EXPECT_EQ(registry.valueTransformer("IndexSetTransformer"), nullptr);
    // The cast checks that the name leads to the right class, which then lets max() be read. With
    // 5, a level is shown as 6 minus itself.
    const auto quality = std::dynamic_pointer_cast<MQTPrintQualityValueTransformer>(
        registry.valueTransformer("PrintQualityValueTransformer"));
    ASSERT_NE(quality, nullptr);
    EXPECT_EQ(quality->max(), 5);
}

TEST(MQTPrintQualityValueTransformer, MirrorsTheLevelsBothWays) {
    const MQTPrintQualityValueTransformer transformer(5);
    // The shown value is max + 1 - level, for instance 5 + 1 - 2 = 4. Applying the rule twice
    // gives the level again, so both directions use the same sum.
    const std::pair<int, int> cases[] = {{1, 5}, {2, 4}, {3, 3}, {4, 2}, {5, 1}};
    for (const auto& [level, shown] : cases) {
        SCOPED_TRACE(level);
        EXPECT_EQ(transformer.transformedValue(level).toLongLong(), shown);
        EXPECT_EQ(transformer.reverseTransformedValue(shown).toLongLong(), level);
    }
    // The text "2" could be read as a number but is refused. An invalid variant also gives an
    // invalid one and not a level.
    EXPECT_FALSE(transformer.transformedValue(QString("2")).isValid());
    EXPECT_FALSE(transformer.transformedValue(QVariant()).isValid());
}

TEST(MQT100mmValueTransformer, ShowsMillimetresWithTwoDecimalsAndReadsThemBackUnchanged) {
    const MQT100mmValueTransformer transformer;
    // The input is in hundredths, so 1234 becomes 12.34. The sign survives below one (-5 is
    // -0.05), thousands get no separator, and 1234.5 is rounded up to 12.35, not cut. A null text
    // marks the input that must give no value.
    const std::pair<QVariant, const char*> shown[] = {
        {0, "0.00"},         {1234, "12.34"},   {-5, "-0.05"},
        {123456, "1234.56"}, {1234.5, "12.35"}, {QVariant(), nullptr},
    };
    for (const auto& [hundredths, text] : shown) {
        SCOPED_TRACE(hundredths.toString().toStdString());
        const QVariant value = transformer.transformedValue(hundredths);
        if (text == nullptr) {
            EXPECT_FALSE(value.isValid());
        } else {
            EXPECT_EQ(value.toString(), text);
        }
    }
    // 0.29 * 100 is slightly less than 29 in binary floating point, so cutting the product would
    // give 28; the result has to be rounded. Blanks around the number are ignored, a plain number
    // is taken like text, and unreadable or empty text gives 0 where the other direction gives an
    // invalid value.
    const std::pair<QVariant, qint64> read[] = {
        {QString("12.34"), 1234},
        {QString("0.29"), 29},
        {QString("0.00"), 0},
        {QString(" 5 "), 500},
        {QString("-0.05"), -5},
        {QString("abc"), 0},
        {12.34, 1234},
        {QString(""), 0},
    };
    for (const auto& [text, hundredths] : read) {
        SCOPED_TRACE(text.toString().toStdString());
        EXPECT_EQ(transformer.reverseTransformedValue(text).toLongLong(), hundredths);
    }
}

TEST(MQT100mmStringValueTransformer, ReadsAndWritesUpToThreeDecimalsWithoutGrouping) {
    const MQT100mmStringValueTransformer transformer;
    EXPECT_DOUBLE_EQ(transformer.transformedValue(QString("12.5")).toDouble(), 12.5);
    EXPECT_FALSE(transformer.transformedValue(QString("twelve")).isValid());
    // A comma as thousands separator makes the text unreadable; it is neither skipped nor taken
    // for a decimal point.
    EXPECT_FALSE(transformer.transformedValue(QString("1,000")).isValid());
    // The fraction .125 is exact in binary, so this checks the three decimals and the missing
    // separators without any rounding coming into it.
    EXPECT_EQ(transformer.reverseTransformedValue(1234567.125).toString(), "1234567.125");
    // Three decimals are the upper limit and not a fixed width: a whole number is written without
    // a point or zeros, and 0.12345 on the next line ends as 0.123.
    EXPECT_EQ(transformer.reverseTransformedValue(2.0).toString(), "2");
    EXPECT_EQ(transformer.reverseTransformedValue(0.12345).toString(), "0.123");
}

TEST(MQTCheckStateTransformer, TurnsOnlyTheMixedStateBetweenModelAndCheckBox) {
    const MQTCheckStateTransformer transformer;
    // 0 and 1 are the same on both sides; the mixed state is 2 in the model and -1 in the check
    // box.
    const std::pair<int, int> cases[] = {{0, 0}, {1, 1}, {2, -1}};
    for (const auto& [model, box] : cases) {
        SCOPED_TRACE(model);
        EXPECT_EQ(transformer.transformedValue(model).toLongLong(), box);
        EXPECT_EQ(transformer.reverseTransformedValue(box).toLongLong(), model);
    }
}

TEST(MQTIndexSetTransformer, TurnsAnIndexIntoASetAndTheSetsFirstIndexBack) {
    const MQTIndexSetTransformer transformer;
    // A negative index means nothing is chosen and becomes an empty set. The empty set turns back
    // into -1 below, so that state survives the round trip.
    EXPECT_EQ(transformer.transformedValue(-1).value<QList<qint64>>(), QList<qint64>{});
    EXPECT_EQ(transformer.transformedValue(0).value<QList<qint64>>(), QList<qint64>{0});
    EXPECT_EQ(transformer.transformedValue(7).value<QList<qint64>>(), QList<qint64>{7});
    EXPECT_EQ(
        transformer.reverseTransformedValue(QVariant::fromValue(QList<qint64>{})).toLongLong(), -1);
    // The first index is the smallest one, not the one listed first: {4, 2} gives 2.
    EXPECT_EQ(
        transformer.reverseTransformedValue(QVariant::fromValue(QList<qint64>{4, 2})).toLongLong(),
        2);
}

TEST(MQTPrisetTransformer, GivesNoImageForAnythingButTheStopAndErrorStates) {
    // A QPixmap needs the GUI application to exist, and this test has no fixture that would create
    // it.
    test::viewsTestApplication();
    const MQTPrisetTransformer transformer;
    // The text "1" is refused although the number 1 has an image, so the value's type counts as
    // well as its amount.
    for (const QVariant& value : {QVariant(0), QVariant(3), QVariant(QString("1")), QVariant()}) {
        SCOPED_TRACE(value.toString().toStdString());
        EXPECT_FALSE(transformer.transformedValue(value).isValid());
    }
    // Only the type of the result is checked, which says nothing about what the picture shows.
    EXPECT_EQ(transformer.transformedValue(1).metaType(), QMetaType::fromType<QPixmap>());
    EXPECT_EQ(transformer.transformedValue(2).metaType(), QMetaType::fromType<QPixmap>());
}

TEST_F(TransformerStringsTest, LayoutTransformerNamesOnlyTheTwoCommandEntries) {
    const MQTLayoutTransformer transformer;
    // The four cases are a type that keeps its own name, a type whose name is replaced, a type
    // that had no name and gets one, and an entry that isn't a map and goes through unchanged.
    const QVariantList entries = {
        QVariantMap{{"type", 1}, {"name", "Borderless"}},
        QVariantMap{{"type", 3}, {"name", "old"}},
        QVariantMap{{"type", 4}},
        QString("not an entry"),
    };
    const QVariantList named = transformer.transformedValue(entries).toList();
    // Entries are neither dropped nor added, so positions in the result match those in the input.
    // The checks below index up to 3 and rely on this size.
    ASSERT_EQ(named.size(), 4);
    EXPECT_EQ(named[0].toMap().value("name").toString(), "Borderless");
    EXPECT_EQ(named[1].toMap().value("name").toString(),
              "text of IDS_MAIN_PRINTSETTINGS_INDEX_PATTERN_SETTINGS");
    EXPECT_EQ(named[2].toMap().value("name").toString(),
              "text of IDS_MAIN_PRINTSETTINGS_LAYOUT_MANAGEMENT");
    EXPECT_EQ(named[3].toString(), "not an entry");
}

TEST_F(TransformerStringsTest, MatchingMethodLabelsRepeatTheOneBeforeForAnUnknownMethod) {
    const MQTMatchingMethodTransformer transformer;
    // The 9 comes first and has no label before it to repeat, so it gives an empty one. The 7
    // follows method 1 and repeats its label. The list keeps its length, so a row still matches
    // its method's position.
    const QStringList labels =
        transformer.transformedValue(QVariantList{9, 0, 1, 7, 2, 3}).toStringList();
    const QStringList expected = {
        "",
        "text of IDS_MAIN_COLORMANAGEMENT_PERCEPTUAL",
        "text of IDS_MAIN_COLORMANAGEMENT_RELATIVECOLORMETRIC",
        "text of IDS_MAIN_COLORMANAGEMENT_RELATIVECOLORMETRIC",
        "text of IDS_MAIN_COLORMANAGEMENT_PERCEPTUAL_PHOTOGRAPH",
        "text of IDS_MAIN_COLORMANAGEMENT_SATURATION",
    };
    EXPECT_EQ(labels, expected);
    // A single number is not a list of methods and gives an invalid result, not a list of one.
    EXPECT_FALSE(transformer.transformedValue(3).isValid());
}

TEST(MQTMediaTypeTransformer, PassesTheItemThrough) {
    const MQTMediaTypeTransformer transformer;
    // The value comes out as it went in, and the transformer doesn't offer the way back even
    // though nothing was changed.
    EXPECT_EQ(transformer.transformedValue(QString("Glossy")).toString(), "Glossy");
    EXPECT_FALSE(transformer.allowsReverseTransformation());
}

} // namespace
} // namespace qmk::ui

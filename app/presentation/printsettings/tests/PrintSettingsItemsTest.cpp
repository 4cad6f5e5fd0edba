// The rows of the print settings lists: paper-size rows with their
// formatter and operation rows, the one entry per media type record, the
// paper-source, quality and CRP rows mirroring their records, and the rows
// of the quality menu.
#include "qmk/common/Size100mm.h"
#include "qmk/presentation/printsettings/CRPSettingDataPresentationModel.h"
#include "qmk/presentation/printsettings/DisplayPrintQualityInfoPresentationModel.h"
#include "qmk/presentation/printsettings/InputBinPresentationModel.h"
#include "qmk/presentation/printsettings/MediaTypeDataPresentationModel.h"
#include "qmk/presentation/printsettings/PaperSizeDataPresentationModel.h"
#include "qmk/presentation/printsettings/PrintQualityInfoPresentationModel.h"
#include "qmk/presentationtest/PresentationTest.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace qmk::view_model {
namespace {

using presentationtest::PresentationTest;
using ItemNames = std::vector<std::string>;

using PrintSettingsItems = PresentationTest;

// Formatter used by several tests: joins name and width, for example "Renamed/10000". A row
// without a size returns a null width, which has to be checked before getValue(); it shows as -1.
std::string nameAndWidth(const PaperSizeDataPresentationModel& row) {
    return row.getName() + "/" +
           std::to_string(row.fixedFormPaperSizeValue_100mm().getWidth()
                              ? row.fixedFormPaperSizeValue_100mm().getWidth()->getValue()
                              : -1);
}

TEST_F(PrintSettingsItems, OperationRowsCarryTheirIdsAndTextsAndRefuseAFormatter) {
    // Only this text is defined. The other rows are expected to show their resource keys, since
    // the harness gives back the key for a text that was not set.
    harness.setString("IDS_MAIN_LCLICKMENU_CUSTOM_SIZE", "Custom Size...");
    struct Case {
        PaperSizeItemType type;
        std::string id;
        std::string displayName;
    };
    // The ids are fixed per type. AspectRatio uses its resource key as the id as well, and Title
    // has a text but an empty id, so an id cannot be expected from each operation row.
    const Case cases[] = {
        {PaperSizeItemType::EditSize, "operation_id_setting", "Custom Size..."},
        {PaperSizeItemType::OriginalSize, "operation_id_original", "IDS_MAIN_LAYOUT_IMAGESIZE"},
        {PaperSizeItemType::FitPaperSize, "operation_id_fitPaper",
         "IDS_MAIN_LCLICKMENU_FIT_TO_PAPER_SIZE"},
        {PaperSizeItemType::FitRollPaperWidth, "operation_id_fitRoll",
         "IDS_MAIN_LCLICKMENU_FIT_TO_ROLLPAPER_WIDTH"},
        {PaperSizeItemType::AspectRatio, "IDS_MAIN_LCLICKMENU_ASPECT_RATIO_ID",
         "IDS_MAIN_LCLICKMENU_ASPECT_RATIO_ID"},
        {PaperSizeItemType::Title, "", "IDS_CUSTOMPAPERSETTINGS_TABLE_PAPERSIZE"},
    };
    for (const Case& c : cases) {
        const auto row = PaperSizeDataPresentationModel::createOperationItem(c.type);
        EXPECT_EQ(row->getItemType(), c.type);
        EXPECT_EQ(row->getId(), c.id) << c.displayName;
        EXPECT_EQ(row->getDisplayName(), c.displayName);
        // The refusal is reported by the return value, and the text must stay as it was; a
        // formatter taken here would replace the fixed text with name and width.
        EXPECT_FALSE(row->setDisplayNameFormatter(nameAndWidth)) << c.displayName;
        EXPECT_EQ(row->getDisplayName(), c.displayName);
    }
    // A type value with no id or text assigned still yields a row, with both left empty, so
    // callers get a usable object.
    const auto plain =
        PaperSizeDataPresentationModel::createOperationItem(static_cast<PaperSizeItemType>(7));
    EXPECT_EQ(plain->getId(), "");
    EXPECT_EQ(plain->getDisplayName(), "");
}

TEST_F(PrintSettingsItems, APaperSizeRowFormatsItsTextFromItsBoundSizeAndFollowsIt) {
    const auto data = model::PaperSizeData::createCustom("MQT_1", "Mine", {10000, 20000});
    const auto row = PaperSizeDataPresentationModel::create();
    EXPECT_EQ(row->getItemType(), PaperSizeItemType::PaperSize);
    row->setModel(data);
    // Binding a record does not fill the display text; without a formatter it stays empty although
    // the record has a name.
    EXPECT_EQ(row->getDisplayName(), "");

    // An empty formatter is taken and leaves the text alone.
    EXPECT_TRUE(row->setDisplayNameFormatter({}));
    data->setName("Renamed");
    EXPECT_EQ(row->getDisplayName(), "");

    // Setting a formatter computes the text at once from the current record, so the earlier rename
    // to "Renamed" shows up here. Later changes of name or size run it again.
    EXPECT_TRUE(row->setDisplayNameFormatter(nameAndWidth));
    EXPECT_EQ(row->getDisplayName(), "Renamed/10000");
    data->setFixedFormPaperSize_100mm(model::Size100mm::create(12345, 20000));
    EXPECT_EQ(row->getDisplayName(), "Renamed/12345");
    // A change of the id does not recompute the text.
    EXPECT_TRUE(row->setDisplayNameFormatter(
        [](const PaperSizeDataPresentationModel& r) { return r.getId(); }));
    EXPECT_EQ(row->getDisplayName(), "MQT_1");
    data->setId("MQT_2");
    EXPECT_EQ(row->getDisplayName(), "MQT_1");
    EXPECT_EQ(row->getId(), "MQT_2");

    // The user's edit is written through to the record.
    row->setFromViewModelName("Typed");
    EXPECT_EQ(data->getName(), "Typed");

    data->setFixedFormPaperSize_100mm(nullptr);
    // A null size in the record turns into an empty value with a null width, so code reading the
    // size from a row has to test the width first.
    EXPECT_TRUE(row->fixedFormPaperSizeValue_100mm().isEmpty());
    EXPECT_FALSE(row->fixedFormPaperSizeValue_100mm().getWidth());
}

TEST_F(PrintSettingsItems, RebindingAPaperSizeRowKeepsItsOwnValuesAndTellsTheMirroredOnes) {
    const auto first = model::PaperSizeData::createCustom("A", "Same", {100, 200});
    // Both records hold equal values on purpose: the notifications below can then come only from
    // the rebinding itself and not from a difference in content.
    const auto second = model::PaperSizeData::createCustom("A", "Same", {100, 200});
    const auto row = PaperSizeDataPresentationModel::create();
    row->setModel(first);
    row->setDisplayName("shown");
    row->setIsSeparator(true);
    harness.clearCalls();

    row->setModel(second);

    EXPECT_EQ(row->getDisplayName(), "shown");
    EXPECT_TRUE(row->getIsSeparator());
    // All four mirrored properties are announced in this order even though none of the values
    // differ. The display text and the separator flag belong to the row, so they are kept and not
    // announced.
    EXPECT_EQ(harness.callsOf(*row), (ItemNames{"IdChanged", "NameChanged", "IsCustomChanged",
                                                "FixedFormPaperSize_100mmChanged"}));
}

TEST_F(PrintSettingsItems, EveryMediaTypeRecordHasItsOwnEntry) {
    const auto gloss = model::MediaTypeData::create();
    gloss->setId("gloss");
    gloss->setName("Glossy");
    // Same id and name as the first record, yet a separate object. Entries are matched to the
    // record object, so equal content must not make two records share an entry.
    const auto twin = model::MediaTypeData::create();
    twin->setId("gloss");
    twin->setName("Glossy");

    const auto entry = MediaTypeDataPresentationModel::convert(gloss);
    EXPECT_EQ(MediaTypeDataPresentationModel::convert(gloss), entry);
    EXPECT_NE(MediaTypeDataPresentationModel::convert(twin), entry);
    EXPECT_EQ(entry->getId(), "gloss");
    // A null record is not skipped: three inputs give three results, so positions in the converted
    // list still match those in the source list.
    EXPECT_EQ(MediaTypeDataPresentationModel::convert(
                  std::vector<std::shared_ptr<model::MediaTypeData>>{gloss, nullptr, twin})
                  .size(),
              3u);

    // A change made elsewhere reaches the entry and its view; its own is not echoed.
    harness.clearCalls();
    gloss->setName("Glossy Pro");
    EXPECT_EQ(entry->getName(), "Glossy Pro");
    EXPECT_EQ(harness.callsOf(*entry), ItemNames{"NameChanged"});
    harness.clearCalls();
    entry->setFromViewModelName("Typed");
    EXPECT_EQ(gloss->getName(), "Typed");
    EXPECT_TRUE(harness.callsOf(*entry).empty());

    // A group heading's items: the same entries in the same order tell nothing.
    const auto group = MediaTypeDataPresentationModel::create();
    const auto other = MediaTypeDataPresentationModel::convert(twin);
    group->setItems({entry, other});
    harness.clearCalls();
    group->setItems({entry, other});
    EXPECT_TRUE(harness.callsOf(*group).empty());
    // Order counts as content: the same two entries swapped are a change and are announced once.
    group->setItems({other, entry});
    EXPECT_EQ(harness.callsOf(*group), ItemNames{"ItemsChanged"});
}

TEST_F(PrintSettingsItems, AnEntryOutlivesItsRecordWithItsLastValues) {
    auto record = model::MediaTypeData::create();
    record->setId("matte");
    record->setName("Matte");
    const auto entry = MediaTypeDataPresentationModel::convert(record);
    // Drops the test's only reference to the record. Converting the entry back then gives null,
    // which shows that the entry does not keep its record alive, while the name it copied earlier
    // stays readable.
    record.reset();
    EXPECT_EQ(entry->getName(), "Matte");
    EXPECT_EQ(MediaTypeDataPresentationModel::convert(entry), nullptr);

    // The new record has the same id and might even be placed at the address of the destroyed one.
    // It must still get a new entry, or it would show the values of the dead record.
    auto again = model::MediaTypeData::create();
    again->setId("matte");
    EXPECT_NE(MediaTypeDataPresentationModel::convert(again), entry);
}

TEST_F(PrintSettingsItems, APaperSourceMirrorsItsIdAndRollFlagWithoutTellingTheView) {
    const auto bin = model::InputBin::create();
    bin->setId("rear");
    bin->setName("Rear");
    const auto row = InputBinPresentationModel::convert(bin);
    harness.clearCalls();
    // Id and roll flag are updated in the row without a notification, so a view cannot rely on
    // being told about them; a name change is announced.
    bin->setId("roll");
    bin->setIsRollPaper(true);
    EXPECT_EQ(row->getId(), "roll");
    EXPECT_TRUE(row->getIsRollPaper());
    EXPECT_TRUE(harness.callsOf(*row).empty());
    bin->setName("Roll Paper");
    EXPECT_EQ(harness.callsOf(*row), ItemNames{"NameChanged"});
}

TEST_F(PrintSettingsItems, AQualityFollowsItsRecordAndTheMenuRowsReadBack) {
    const auto quality = model::PrintQualityInfo::create();
    quality->setId(static_cast<dp::PrintQuality>(3));
    const auto pm = PrintQualityInfoPresentationModel::convert(quality);
    EXPECT_EQ(PrintQualityInfoPresentationModel::convert(quality), pm);
    harness.clearCalls();
    quality->setIsEnabled(true);
    EXPECT_TRUE(pm->getIsEnabled());
    EXPECT_EQ(harness.callsOf(*pm), ItemNames{"IsEnabledChanged"});
    harness.clearCalls();
    // The edit reaches the record, but the row does not announce it back to the view it came from.
    // The change made on the record above was announced.
    pm->setFromViewModelIsEnabled(false);
    EXPECT_FALSE(quality->getIsEnabled());
    EXPECT_TRUE(harness.callsOf(*pm).empty());

    // Cleared before create() because the creation itself is being recorded: the list below starts
    // with "Constructed". The id is readable afterwards but has no notification of its own.
    harness.clearCalls();
    const auto row = DisplayPrintQualityInfoPresentationModel::create(
        "Settings...", DisplayQualityType::Setting, static_cast<dp::PrintQuality>(-1));
    EXPECT_EQ(row->getName(), "Settings...");
    EXPECT_EQ(row->getType(), DisplayQualityType::Setting);
    EXPECT_EQ(row->getId(), static_cast<dp::PrintQuality>(-1));
    EXPECT_EQ(harness.callsOf(*row), (ItemNames{"Constructed", "NameChanged", "TypeChanged"}));
}

TEST_F(PrintSettingsItems, ACRPRowTitlesItsDepthColumnByTheImageKind) {
    harness.setString("IDS_MAIN_LUMEQ", "LumEQ");
    harness.setString("IDS_MAIN_CRP_DEPTH_INFORMATION", "Depth");
    // The two records differ only in the fourth argument, the image kind: true gives the "LumEQ"
    // title, false gives "Depth". No image is needed for that, so the first argument is null.
    const auto raw = model::CRPSettingData::create(nullptr, true, false, true, true, nullptr);
    const auto jpeg = model::CRPSettingData::create(nullptr, true, false, true, false, nullptr);
    EXPECT_EQ(CRPSettingDataPresentationModel::convert(raw)->getDrpTitle(), "LumEQ");
    const auto row = CRPSettingDataPresentationModel::convert(jpeg);
    EXPECT_EQ(row->getDrpTitle(), "Depth");

    // Turning CRP off from the row turns DRP off in the record; the row follows.
    row->setFromViewModelIsDRP(true);
    EXPECT_TRUE(jpeg->getIsDRP());
    // DRP was switched on first, since with DRP already off its clearing by CRP could not be seen.
    // The record makes the change and the row picks it up, so both are checked.
    row->setFromViewModelIsCRP(false);
    EXPECT_FALSE(jpeg->getIsDRP());
    EXPECT_FALSE(row->getIsDRP());
}

} // namespace
} // namespace qmk::view_model

// The printer model in favourites and the return to the defaults: the
// favourite editor alone over the registered emulator printers (print
// settings on the recording manager), and borderless printing switched by a
// favourite through the model on the printer library's manager.
#include "PrinterModelFixture.h"
#include "qmk/printsettings/Printer.h"
#include "qmk/printsettings/PrinterChangeEditor.h"
#include "qmk/printsettings/PrinterFavoriteEditor.h"
#include "qmk/userdata/FavoriteInfoData.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>

namespace qmk::model::testing {
namespace {

// The name is the one registerRollPrinter registers under, and the address is the emulator's.
// Records made here therefore differ in nothing but the serial number, which decides whether a
// registered printer is found.
favorite::PrinterInfoData rollPrinterRecord(const std::string& serialNo) {
    return {"LX-Q4 series", serialNo, "127.0.0.1", 0, 0, 0};
}

// A record the recording printer takes: A4 on the cut-sheet bin, no colour
// management, for the printer of this serial number.
favorite::FavoriteInfoData favoriteFor(const std::string& serialNo) {
    favorite::FavoriteInfoData data("Favourite", "favourite.xml",
                                    favorite::FavoriteInfoData::TypeFavorite);
    data.printerInfo = rollPrinterRecord(serialNo);
    auto& setting = data.printSetting;
    setting.currentMediaType.id = "Glossy";
    setting.currentMediaType.name = "Glossy";
    setting.currentPaperSize.id = "A4";
    setting.currentPaperSize.name = "A4";
    // Sizes are in hundredths of a millimetre: 21000 by 29700 is 210 mm by 297 mm.
    setting.currentPaperSize.fixedFormPaperSize = {21000, 29700};
    setting.currentInputBin.id = "Sheet";
    setting.currentInputBin.name = "Sheet";
    setting.currentInputBin.inputBinType = 0;
    setting.currentPrintQuality.id = 3;
    setting.currentPrintQuality.name = "Fine";
    data.colorManagement.currentColorMode = favorite::ColorModeData(2, "None");
    return data;
}

// The members are built in the order they are declared, and both editors hold on to what comes
// before them: the bench's context first, then the change editor. SetUp starts the emulator
// through the base class before registering, and reads the registered printers last, which puts
// SN-A at index 0 and SN-B at index 1.
class PrinterFavorites : public PrinterModelTest {
protected:
    void SetUp() override {
        PrinterModelTest::SetUp();
        registerRollPrinter("SN-A");
        registerRollPrinter("SN-B");
        change_.updateRegisteredPrinters();
    }

    PrinterBench bench_;
    PrinterChangeEditor change_{bench_.context};
    PrinterFavoriteEditor favorites_{bench_.context, change_};
};

TEST_F(PrinterFavorites, TheDefaultsMakeTheStartUpPrinterCurrentOrElseTheFirst) {
    struct Case {
        // Left empty, no start-up printer is set at all, which is a different case from naming one
        // that is not registered.
        std::optional<favorite::PrinterInfoData> startUp;
        int32_t index;
    };
    const Case cases[] = {
        {std::nullopt, 0},
        {rollPrinterRecord("SN-B"), 1},
        {rollPrinterRecord("SN-Z"), 0}, // not registered
    };
    for (const Case& c : cases) {
        // A new bench for each case gives a model without a current printer and an empty call
        // list. The printer store is shared by the whole process, though: the third case begins
        // with index 1 left by the second and must bring it back to 0.
        PrinterBench bench;
        PrinterChangeEditor change(bench.context);
        PrinterFavoriteEditor favorites(bench.context, change);
        change.updateRegisteredPrinters();
        if (c.startUp) {
            change.setDefaultCurrentPrinterInfoData(*c.startUp);
        }
        // Changed after the bench was set up with 32900, so finding 41900 in the context shows
        // that the width was read during the return to the defaults.
        bench.manager->rollWidth = 41900;
        favorites.deserializeToDefault();
        EXPECT_EQ(PrinterInfoManager().currentPrinterIndex(), static_cast<uint32_t>(c.index))
            << c.index;
        EXPECT_EQ(bench.model->getCurrentPrinter(), change.getRegisteredPrinter(c.index));
        EXPECT_EQ(bench.manager->count("initializeToDefault"), 1u);
        EXPECT_EQ(bench.context.rollPaperWidthBeforeCurrentPrinterChange, 41900u);
    }
}

TEST_F(PrinterFavorites, TheDefaultsKeepACurrentPrinterAndNeedPrinters) {
    bench_.model->setCurrentPrinter(change_.getRegisteredPrinter(1));
    // The model and the library each keep their own current printer, so both are set to the second
    // one.
    ASSERT_TRUE(PrinterInfoManager().setCurrentPrinterIndex(1));
    // The start-up printer is deliberately the other one, at index 0: if the current printer were
    // not kept, the index would move from 1 to 0.
    change_.setDefaultCurrentPrinterInfoData(rollPrinterRecord("SN-A"));
    favorites_.deserializeToDefault();
    EXPECT_EQ(bench_.model->getCurrentPrinter(), change_.getRegisteredPrinter(1));
    EXPECT_EQ(PrinterInfoManager().currentPrinterIndex(), 1u);
    EXPECT_EQ(bench_.manager->count("initializeToDefault"), 1u);

    PrinterInfoManager().removePrinters({0, 1});
    change_.updateRegisteredPrinters();
    // Forgets the initializeToDefault call counted above, so that the empty list below speaks for
    // the call without printers alone.
    bench_.manager->calls.clear();
    favorites_.deserializeToDefault();
    EXPECT_TRUE(bench_.manager->calls.empty());
}

TEST_F(PrinterFavorites, AFavouriteOfAnUnregisteredPrinterIsNotApplied) {
    // Shows that the same record is accepted for a registered printer, so the refusals below come
    // from the serial number and not from the rest of the record.
    EXPECT_TRUE(favorites_.canDeserializeFavorite(favoriteFor("SN-B")));

    // Both flags are raised beforehand because a favourite that is applied sets them anew. Finding
    // them still true afterwards shows that a refused one leaves them alone.
    bench_.context.borderlessChangeApplyFavorite = true;
    bench_.context.rollPaperWidthChangeApplyFavorite = true;
    favorite::FavoriteInfoData invalidPrinter = favoriteFor("SN-B");
    invalidPrinter.printerInfo.serialNo.clear();
    for (const auto& data : {favoriteFor("SN-Z"), invalidPrinter}) {
        EXPECT_FALSE(favorites_.canDeserializeFavorite(data));
        EXPECT_EQ(favorites_.deserializeFavorite(data), MQTResult::FavoriteNotApplied);
    }
    EXPECT_EQ(bench_.manager->count("deserializeFavorite"), 0u);
    EXPECT_EQ(bench_.model->getCurrentPrinter(), nullptr);
    EXPECT_TRUE(bench_.context.borderlessChangeApplyFavorite);
    EXPECT_TRUE(bench_.context.rollPaperWidthChangeApplyFavorite);

    // Invalid print settings are refused too, but not in a relation favourite.
    favorite::FavoriteInfoData noPaper = favoriteFor("SN-B");
    noPaper.printSetting.currentPaperSize = {};
    EXPECT_FALSE(favorites_.canDeserializeFavorite(noPaper));
    noPaper.kind = favorite::FavoriteInfoData::TypeCollabRelation;
    EXPECT_TRUE(favorites_.canDeserializeFavorite(noPaper));
}

TEST_F(PrinterFavorites, AFavouriteMakesItsPrinterCurrentAndTellsWhatItChanged) {
    favorites_.preDeserializeFavorite();
    EXPECT_TRUE(bench_.context.isDeserializingFavorite);
    // Printer changes wait while it is applied.
    EXPECT_EQ(change_.changeCurrentPrinter(0, nullptr), MQTResult::Success);
    EXPECT_EQ(PrinterInfoManager().currentPrinterIndex(), UINT32_MAX);

    bench_.model->getPrintSetting()->fetchAll();
    EXPECT_EQ(favorites_.deserializeFavorite(favoriteFor("SN-B")), MQTResult::Success);
    favorites_.postDeserializeFavorite();
    EXPECT_FALSE(bench_.context.isDeserializingFavorite);
    EXPECT_EQ(PrinterInfoManager().currentPrinterIndex(), 1u);
    EXPECT_EQ(bench_.model->getCurrentPrinter(), change_.getRegisteredPrinter(1));
    EXPECT_EQ(bench_.manager->count("deserializeFavorite"), 1u);
    // The roll stays: nothing changed.
    EXPECT_FALSE(bench_.context.rollPaperWidthChangeApplyFavorite);
    EXPECT_FALSE(bench_.context.borderlessChangeApplyFavorite);
    EXPECT_EQ(bench_.context.rollPaperWidthBeforeCurrentPrinterChange, 32900u);

    // A paper the printer cannot give as stored: the print settings re-read
    // the printer, whose roll is now wider.
    bench_.manager->rollWidth = 61000;
    favorite::FavoriteInfoData otherPaper = favoriteFor("SN-B");
    // One hundredth of a millimetre wider than A4 is enough for the paper to count as different,
    // which turns the result from Success into FavoriteSubstituted.
    otherPaper.printSetting.currentPaperSize.fixedFormPaperSize = {21001, 29700};
    EXPECT_EQ(favorites_.deserializeFavorite(otherPaper), MQTResult::FavoriteSubstituted);
    EXPECT_TRUE(bench_.context.rollPaperWidthChangeApplyFavorite);
    // The width noted is the 61000 the manager reports when the favourite is applied, not the
    // 32900 noted for the first favourite.
    EXPECT_EQ(bench_.context.rollPaperWidthBeforeCurrentPrinterChange, 61000u);

    // The favourite written back names the current printer.
    favorite::FavoriteInfoData written;
    EXPECT_EQ(favorites_.serializeFavorite(written), MQTResult::Success);
    EXPECT_EQ(written.printerInfo.serialNo, "SN-B");
    EXPECT_EQ(written.printerInfo.portName, "127.0.0.1");
    EXPECT_EQ(written.printerInfo.portType, 0);
    EXPECT_EQ(written.printSetting.currentPaperSize.id, "A4");
}

TEST_F(PrinterFavorites, WithoutACurrentPrinterTheFavouriteKeepsItsPrinterPart) {
    favorite::FavoriteInfoData written;
    written.printerInfo = rollPrinterRecord("SN-KEPT");
    // Two printers are registered but none is current, so there is no printer to write, and the
    // record's own printer part must survive.
    favorites_.serializeFavorite(written);
    EXPECT_EQ(written.printerInfo.serialNo, "SN-KEPT");
}

// The model on the library's manager: a favourite that switches borderless
// printing on says so; applied again, it changes nothing.
TEST_F(PrinterModelTest, AFavouriteThatSwitchesBorderlessOnSaysSoOnce) {
    registerRollPrinter("SN-A");
    fakes::FakeCategory category;
    auto printer = Printer::create();
    printer->initializeAtStartup(false, true, false, MarginBorderlessLevel::Level1, "en", nullptr,
                                 nullptr, &category);
    // Makes the one registered printer current. The borderless questions and the favourite written
    // below depend on a current printer.
    printer->deserializeToDefault();
    ASSERT_NE(printer->getCurrentPrinterInfo(), nullptr);
    const auto setting = printer->getPrintSetting();
    ASSERT_TRUE(setting->canBorderlessPrint());
    ASSERT_TRUE(printer->changeBorderless(true));
    ASSERT_TRUE(setting->isBorderlessPrint());
    favorite::FavoriteInfoData data = favoriteFor("SN-A");
    // Overwrites the prepared record with the live settings while borderless is on. It is then
    // switched off again, so that the first application has something to change.
    ASSERT_EQ(printer->serializeFavorite(data, nullptr), MQTResult::Success);
    ASSERT_TRUE(data.printSetting.isBorderlessPrint);
    ASSERT_TRUE(printer->changeBorderless(false));
    ASSERT_FALSE(setting->isBorderlessPrint());

    // The first pass starts with borderless off and reports a change; the second starts with it on
    // and reports none. The flag thus tells of a switch made by the latest favourite, while the
    // setting itself is on after both.
    for (const bool changes : {true, false}) {
        printer->preDeserializeFavorite();
        EXPECT_EQ(printer->deserializeFavorite(data, nullptr), MQTResult::Success);
        printer->postDeserializeFavorite();
        EXPECT_TRUE(setting->isBorderlessPrint());
        EXPECT_EQ(printer->isBorderlessChangeApplyFavorite(), changes);
        EXPECT_FALSE(printer->isRollPaperWidthChangeApplyFavorite());
    }
}

} // namespace
} // namespace qmk::model::testing

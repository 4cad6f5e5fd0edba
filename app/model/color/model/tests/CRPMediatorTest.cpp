// The CRP mediator over a real image root (three host images, the third a
// depth-capable RAW image), thumbnail strip and print settings, with a
// favourite model that records what it is told; the CRP dialog's rows.
#include "ImageModelFixture.h"
#include "PixelFixture.h"

#include "qmk/color/CRPMediator.h"
#include "qmk/color/CRPSettingData.h"
#include "qmk/color/IFavoriteRelationUpdater.h"
#include "qmk/image/ImageSetting.h"
#include "qmk/image/ImportFileData.h"
#include "qmk/imagemodel/Thumbnail.h"
#include "qmk/printsettings/PrintSetting.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace qmk::model {
namespace {

// Checks how the CRP and DRP switches of three images, the summary states in the print settings
// and the dialog's rows are kept in step by the mediator. CrpModels builds the real models around
// it; tests put switches and states in directly, call one mediator method and compare both sides.
// The favourite recorder counts how often it is told, which shows whether a call counted as a
// change. The last test covers a dialog row by itself, without a mediator.
struct CrpFavoriteRecorder : IFavoriteRelationUpdater {
    int told = 0;
    void updateOnModelRelation() override { ++told; }
};

// Thumbnails of the requested size, or none while refusing.
struct CrpThumbnailSource : IThumbnailImageCreator {
    bool refuse = false;
    // Refused requests are recorded too, since the size is noted before the answer is chosen.
    std::vector<std::pair<uint32_t, uint32_t>> sizes;
    std::shared_ptr<ImageData> createThumbnail(ImageCacheSystemID, const ImageID&, uint32_t width,
                                               uint32_t height) override {
        sizes.emplace_back(width, height);
        return refuse ? nullptr : test::patternImage(width, height);
    }
};

// The defaulted comparison lets a whole array of switches be checked with a single EXPECT_EQ.
struct CrpSwitches {
    bool crp;
    bool drp;
    bool operator==(const CrpSwitches&) const = default;
};
using CrpImageSwitches = std::array<CrpSwitches, 3>;

// The members are initialised in the order of their declaration, so the mediator has to stay last:
// its create call takes the strip, print settings, root and favourite above it. The constructor
// body runs after that, so the images are set up and the strip is filled with the mediator already
// in place.
struct CrpModels {
    CrpModels() {
        testing::HostImage depthRaw;
        // This value sets the third image apart from the two default ones; the dialog test relies
        // on it when it expects canLUMEQ for index 2 alone.
        depthRaw.procMode = 2;
        images.manager->host = {testing::HostImage{}, testing::HostImage{}, depthRaw};
        images.root->setupImages(false, false);
        images.manager->host.clear();
        strip->initializeAtStartup(ImageRoot::getMaxCountPerImage());
        strip->updateImges(ImageCacheSystemID::Main, images.root->mainImages(), source,
                           kCategoryStandard, false, 1, false);
    }

    ImageID id(size_t index) const { return *images.root->getMasterImages().at(index)->getId(); }
    // Writes to the image root and not through the mediator, so preparing a test leaves the
    // favourite count at 0 and the print settings as they were.
    void set(const CrpImageSwitches& switches) {
        for (size_t i = 0; i < switches.size(); ++i) {
            images.root->setImageFilterState(id(i), kImageFilterContrastReproduction,
                                             switches[i].crp);
            images.root->setImageFilterState(id(i), kImageFilterDepthReproduction, switches[i].drp);
        }
    }
    CrpImageSwitches switches() const {
        CrpImageSwitches result{};
        for (size_t i = 0; i < result.size(); ++i) {
            result[i] = {images.root->imageFilterState(id(i), kImageFilterContrastReproduction),
                         images.root->imageFilterState(id(i), kImageFilterDepthReproduction)};
        }
        return result;
    }
    // Sets the summaries directly, so a test can start with states that disagree with the images.
    void states(SelectionStateID crp, SelectionStateID drp) {
        printSetting->setUsingCRPState(crp);
        printSetting->setUsingDRPState(drp);
    }

    // Only the RAW-development host tells which images carry depth data.
    testing::LaunchKind launch{LaunchAppType::RawDevelopmentHost};
    testing::ImageRootFixture images;
    std::shared_ptr<CrpThumbnailSource> source = std::make_shared<CrpThumbnailSource>();
    std::shared_ptr<Thumbnail> strip = Thumbnail::create();
    std::shared_ptr<PrintSetting> printSetting = PrintSetting::create();
    std::shared_ptr<CrpFavoriteRecorder> favorite = std::make_shared<CrpFavoriteRecorder>();
    std::shared_ptr<CRPMediator> mediator =
        CRPMediator::create(ImageCacheSystemID::Main, strip, printSetting, images.root, favorite);
};

constexpr auto kOff = SelectionStateID::Off;
constexpr auto kOn = SelectionStateID::On;
constexpr auto kMixed = SelectionStateID::Mixed;

TEST(CRPMediator, DialogRowsGoOntoTheImagesAndGiveTheSummaryStates) {
    struct Row {
        bool crp;
        bool drp;
        bool canDRP;
    };
    struct Case {
        std::string name;
        std::vector<Row> rows;
        CrpImageSwitches expected;
        SelectionStateID crpState;
        SelectionStateID drpState;
        int told;
    };
    // Every image starts with CRP and DRP on, both summaries mixed.
    const CrpImageSwitches allOn{{{true, true}, {true, true}, {true, true}}};
    // With no rows both summaries go to Off although the images are all on, so the states come
    // from the rows. A row that cannot have DRP does not spoil the summary: two on and one
    // impossible give On, not Mixed. The favourite is told once when a switch changes, however
    // many do, and not when only a summary changes, as in the case with the same switches.
    const std::vector<Case> cases = {
        {"no rows", {}, allOn, kOff, kOff, 0},
        {"the same switches",
         {{true, true, true}, {true, true, true}, {true, true, true}},
         allOn,
         kOn,
         kOn,
         0},
        {"DRP on in two, not possible in the third",
         {{true, true, true}, {true, true, true}, {true, false, false}},
         allOn, // the third keeps its DRP switch
         kOn,
         kOn,
         0},
        {"DRP off in one",
         {{true, true, true}, {true, false, true}, {true, true, true}},
         {{{true, true}, {true, false}, {true, true}}},
         kOn,
         kMixed,
         1},
        {"CRP on in two",
         {{true, false, true}, {false, false, true}, {true, false, true}},
         {{{true, false}, {false, false}, {true, false}}},
         kMixed,
         kOff,
         1},
        {"all off",
         {{false, false, true}, {false, false, true}, {false, false, true}},
         {{{false, false}, {false, false}, {false, false}}},
         kOff,
         kOff,
         1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Fresh models for each case, so that the count and the switches carry nothing over.
        CrpModels m;
        m.set(allOn);
        // Starting from Mixed, an expected On or Off can only come from the call under test.
        m.states(kMixed, kMixed);
        std::vector<std::shared_ptr<CRPSettingData>> rows;
        // Row i belongs to image i.
        for (size_t i = 0; i < c.rows.size(); ++i) {
            rows.push_back(CRPSettingData::create(std::make_shared<ImageID>(m.id(i)), c.rows[i].crp,
                                                  c.rows[i].drp, c.rows[i].canDRP, false, nullptr));
        }
        m.mediator->updateCRPSettingDatas(rows);
        EXPECT_EQ(m.switches(), c.expected);
        EXPECT_EQ(m.printSetting->getUsingCRPState(), c.crpState);
        EXPECT_EQ(m.printSetting->getUsingDRPState(), c.drpState);
        EXPECT_EQ(m.favorite->told, c.told);
    }
}

TEST(CRPMediator, ImportedImagesTakeThePrintSettingsChoiceUnlessItIsMixed) {
    struct Case {
        SelectionStateID crpState;
        SelectionStateID drpState;
        CrpImageSwitches expected;
        SelectionStateID drpStateAfter;
        int told;
    };
    const CrpImageSwitches start{{{true, true}, {true, false}, {false, false}}};
    // A mixed CRP choice leaves the images and the DRP state alone, whatever DRP says. A definite
    // one goes onto the three images, and with CRP on a definite DRP follows it. On with Mixed
    // turns CRP on everywhere but leaves each DRP switch, so the third image becomes CRP on, DRP
    // off. CRP off wins over DRP on: the switches and the DRP state all go off.
    const std::vector<Case> cases = {
        {kMixed, kOff, start, kOff, 0},
        {kMixed, kOn, start, kOn, 0},
        {kOn, kOff, {{{true, false}, {true, false}, {true, false}}}, kOff, 1},
        {kOn, kOn, {{{true, true}, {true, true}, {true, true}}}, kOn, 1},
        {kOn, kMixed, {{{true, true}, {true, false}, {true, false}}}, kMixed, 1},
        {kOff, kOn, {{{false, false}, {false, false}, {false, false}}}, kOff, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message()
                     << static_cast<int>(c.crpState) << " " << static_cast<int>(c.drpState));
        CrpModels m;
        m.set(start);
        m.states(c.crpState, c.drpState);
        m.mediator->onImageImportedIntoImageRoot();
        EXPECT_EQ(m.switches(), c.expected);
        // The CRP state is the source of the choice and stays as it was, while the DRP state may
        // be corrected.
        EXPECT_EQ(m.printSetting->getUsingCRPState(), c.crpState);
        EXPECT_EQ(m.printSetting->getUsingDRPState(), c.drpStateAfter);
        EXPECT_EQ(m.favorite->told, c.told);
    }
}

TEST(CRPMediator, AnImportIntoTheRootItObservesTakesTheCurrentChoice) {
    CrpModels m;
    m.states(kOn, kOn);
    // From here on the root itself reports the import to the mediator; the test does not call
    // onImageImportedIntoImageRoot.
    m.images.root->setObserver(m.mediator.get());
    ASSERT_EQ(m.images.root->importFiles(ImportFileData({m.images.jpeg("new.jpg")}, nullptr), 0,
                                         nullptr, nullptr),
              MQTResult::Success);
    // The root was given a plain pointer, and the mediator, declared last in CrpModels, is
    // destroyed before the root. Detaching it keeps the root from holding a pointer to a destroyed
    // object.
    m.images.root->setObserver(nullptr);
    const auto images = m.images.root->getMasterImages();
    // Three images from the setup and the new one. The choice must hold for the old ones as well
    // as the import.
    ASSERT_EQ(images.size(), 4u);
    for (const auto& image : images) {
        EXPECT_TRUE(
            m.images.root->imageFilterState(*image->getId(), kImageFilterContrastReproduction));
        EXPECT_TRUE(
            m.images.root->imageFilterState(*image->getId(), kImageFilterDepthReproduction));
    }
}

TEST(CRPMediator, TurningCRPOffForAllTurnsDRPOffEvenWhereItWasNeverOn) {
    CrpModels m;
    // Only the first image has DRP on, so for the other two the call changes nothing but CRP.
    m.set({{{true, true}, {true, false}, {true, false}}});
    m.states(kOn, kMixed);
    m.mediator->setCRPDatas(false);
    EXPECT_EQ(m.switches(), (CrpImageSwitches{{{false, false}, {false, false}, {false, false}}}));
    // The DRP state goes from Mixed to Off, because DRP does not stay on when CRP is turned off
    // for all.
    EXPECT_EQ(m.printSetting->getUsingDRPState(), kOff);
    EXPECT_EQ(m.favorite->told, 1);

    // Nothing left to change: the favourite model hears nothing more, the
    // DRP state is put off again.
    m.printSetting->setUsingDRPState(kOn);
    m.mediator->setCRPDatas(false);
    EXPECT_EQ(m.printSetting->getUsingDRPState(), kOff);
    EXPECT_EQ(m.favorite->told, 1);

    // DRP alone changes only the images.
    m.mediator->setDRPDatas(true);
    // DRP goes on although CRP is off: turning CRP off clears DRP, but turning DRP on asks nothing
    // of CRP.
    EXPECT_EQ(m.switches(), (CrpImageSwitches{{{false, true}, {false, true}, {false, true}}}));
    // Still the On from the start of the test: neither setCRPDatas nor setDRPDatas writes the CRP
    // summary.
    EXPECT_EQ(m.printSetting->getUsingCRPState(), kOn);
    EXPECT_EQ(m.favorite->told, 1);
}

TEST(CRPMediator, OnlyAnImageRootChangeBringsTheSummaryAlong) {
    struct Case {
        CrpImageSwitches switches;
        SelectionStateID crpState;
        SelectionStateID drpState;
    };
    // On or Off needs agreement among the images. In the second case CRP is on in three of three,
    // giving On, and DRP in one of three, giving Mixed.
    const std::vector<Case> cases = {
        {{{{false, false}, {false, false}, {false, false}}}, kOff, kOff},
        {{{{true, true}, {true, false}, {true, false}}}, kOn, kMixed},
        {{{{true, false}, {false, false}, {true, false}}}, kMixed, kOff},
        {{{{true, true}, {true, true}, {true, true}}}, kOn, kOn},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message()
                     << static_cast<int>(c.crpState) << " " << static_cast<int>(c.drpState));
        CrpModels m;
        m.set(c.switches);
        m.states(kMixed, kMixed);
        // Goes through the model types so that a change of any other model is shown to leave the
        // states at Mixed and the favourite untold.
        for (auto type = begin(ModelTypeId{}); type != end(ModelTypeId{}); ++type) {
            if (type != ModelTypeId::ImageRoot) {
                m.mediator->updateCRPOnModelRelation(type);
            }
        }
        EXPECT_EQ(m.printSetting->getUsingCRPState(), kMixed);
        EXPECT_EQ(m.printSetting->getUsingDRPState(), kMixed);
        EXPECT_EQ(m.favorite->told, 0);

        m.mediator->updateCRPOnModelRelation(ModelTypeId::ImageRoot);
        EXPECT_EQ(m.printSetting->getUsingCRPState(), c.crpState);
        EXPECT_EQ(m.printSetting->getUsingDRPState(), c.drpState);
        // The summary is drawn from the images; nothing flows back onto them.
        EXPECT_EQ(m.switches(), c.switches);
        // Told every time, also when the states were already so.
        m.mediator->updatePrintSettingCRPState();
        // One call came from the image root change, the other from the direct update, which had no
        // state left to change.
        EXPECT_EQ(m.favorite->told, 2);
    }
}

TEST(CRPMediator, DialogRowsFollowTheStripWithTheSwitchesTheRawFlagAndAThumbnail) {
    CrpModels m;
    m.set({{{false, false}, {true, true}, {true, false}}});
    // The strip was filled while no thumbnail could be made.
    m.source->refuse = true;
    // Refilled while refusing, the strip has its items but no pictures, which leaves it to
    // createCRPSettingDatas to ask for them.
    m.strip->updateImges(ImageCacheSystemID::Main, m.images.root->mainImages(), m.source,
                         kCategoryStandard, false, 1, true);
    m.source->refuse = false;
    // The refused requests were recorded as well; clearing them leaves just those made for the
    // rows.
    m.source->sizes.clear();

    const auto rows = m.mediator->createCRPSettingDatas();
    const auto items = m.strip->getThumbnailItems();
    ASSERT_EQ(rows.size(), 3u);
    ASSERT_EQ(items.size(), 3u);
    const CrpImageSwitches expected{{{false, false}, {true, true}, {true, false}}};
    for (size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(i);
        ASSERT_TRUE(rows[i]->getImageID());
        EXPECT_EQ(*rows[i]->getImageID(), m.id(i));
        EXPECT_EQ((CrpSwitches{rows[i]->getIsCRP(), rows[i]->getIsDRP()}), expected[i]);
        EXPECT_TRUE(rows[i]->getCanDRP());
        // Depth reproduction is possible for all three images, but only the RAW image at index 2
        // has this flag.
        EXPECT_EQ(rows[i]->canLUMEQ(), i == 2);
        ASSERT_TRUE(rows[i]->getThumbnail());
        // The same object, not an equal one: a thumbnail made for a row is also kept by its strip
        // item, which is why the second call below requests nothing.
        EXPECT_EQ(rows[i]->getThumbnail(), items[i]->getThumbnail());
        EXPECT_FALSE(rows[i]->getName().empty());
        EXPECT_EQ(rows[i]->getName(), items[i]->getName()) << "the row named as its thumbnail";
    }
    // One request per row, each for 80 by 80.
    EXPECT_EQ(m.source->sizes, (std::vector<std::pair<uint32_t, uint32_t>>(3, {80u, 80u})));

    // Items that have a thumbnail are not asked again.
    m.mediator->createCRPSettingDatas();
    EXPECT_EQ(m.source->sizes.size(), 3u);
}

struct CrpRowLog : Observer {
    std::vector<PropertyId> ids;
    void recievePropertyChanged(PropertyId id, Observable*, Observer*) override {
        ids.push_back(id);
    }
};

TEST(CRPSettingData, ClearingCRPClearsDRPAndTellsBoth) {
    // A row made without arguments has no image, no thumbnail and its switches off.
    const auto empty = CRPSettingData::create();
    EXPECT_FALSE(empty->getImageID());
    EXPECT_FALSE(empty->getIsCRP() || empty->getIsDRP() || empty->getCanDRP() ||
                 empty->canLUMEQ() || empty->getThumbnail());

    const auto picture = test::patternImage(4, 4);
    const auto row =
        CRPSettingData::create(std::make_shared<ImageID>(7, 0u), true, true, true, true, picture);
    EXPECT_EQ(row->getImageID()->getId(), 7);
    EXPECT_TRUE(row->getIsDRP() && row->getCanDRP() && row->canLUMEQ());
    EXPECT_EQ(row->getThumbnail(), picture);

    CrpRowLog log;
    row->addObserver(&log);
    row->setIsCRP(false);
    EXPECT_FALSE(row->getIsDRP());
    // The order matters as well: CRP is announced first, then the DRP it took along.
    EXPECT_EQ(log.ids,
              (std::vector<PropertyId>{pid::CRPSettingData_IsCRP, pid::CRPSettingData_IsDRP}));
    // Turning CRP on again leaves DRP off; DRP off without CRP tells nothing more.
    row->setIsCRP(true);
    EXPECT_FALSE(row->getIsDRP());
    // The log is declared after the row and so destroyed before it; the row must not keep an
    // observer that is gone.
    row->removeObserver(&log);
}

} // namespace
} // namespace qmk::model

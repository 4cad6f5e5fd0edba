// The service container over a context record: the category-dependent print
// validation service and its delegate, fresh objects per call, and a service
// that runs another inside its transaction.
#include "RecordingRelationUpdater.h"

#include "qmk/core/document/Container.h"
#include "qmk/core/document/IContainerDelegate.h"
#include "qmk/core/document/OperationHistoryService.h"
#include "qmk/core/print/PrintValidationUpdateService.h"
#include "qmk/gallerywrap/GalleryWrap.h"
#include "qmk/layout/Layout.h"
#include "qmk/layout/Memento.h"
#include "qmk/userdata/OperationHistory.h"

#include <gtest/gtest.h>

#include <vector>

namespace qmk::service {
namespace {

using model::ModelTypeId;

// A print mode's validator that says every document has a printable page.
class EverythingPrintable : public model::IPrintValidatorDelegate {
public:
    bool printValidatorGetEffectivePages(const model::PrintValidator&,
                                         std::vector<uint32_t>&) const override {
        return false;
    }
    bool printValidatorEffectivePageExists(const model::PrintValidator&,
                                           bool& exists) const override {
        exists = true;
        return true;
    }
    bool printValidatorShuldPrintOnlyCurrentPage(const model::PrintValidator&,
                                                 bool&) const override {
        return false;
    }
};

class PrintModeDelegate : public IContainerDelegate {
public:
    model::IPrintValidatorDelegate* containerGetPrintValidatorDelegate(const Container&) override {
        return &validator;
    }
    model::IPrintDelegate* containerGetPrintDelegate(const Container&) override { return nullptr; }
    EverythingPrintable validator;
};

class ServiceContainer : public ::testing::Test {
protected:
    void SetUp() override {
        tracked.context.relationManager = &updater;
        tracked.context.operationHistory = model::OperationHistory::create();
    }

    modeltest::TrackedModels tracked;
    modeltest::RecordingRelationUpdater updater{tracked.context};
};

TEST_F(ServiceContainer, GivesAPrintValidationServiceOnlyForAKnownCategoryWithItsModel) {
    auto container = tracked.context.makeServiceContainer(nullptr);
    for (model::TypeID category : {0u, 3u, 4u}) {
        SCOPED_TRACE(category);
        EXPECT_EQ(container->printValidationUpdateService(category), nullptr);
    }
    tracked.context.layout = model::Layout::create();
    tracked.context.galleryWrap = model::GalleryWrap::create();
    container = tracked.context.makeServiceContainer(nullptr);
    for (model::TypeID category : {0u, 1u, 2u, 3u}) {
        SCOPED_TRACE(category);
        EXPECT_NE(container->printValidationUpdateService(category), nullptr);
    }
    EXPECT_EQ(container->printValidationUpdateService(4), nullptr);
    EXPECT_NE(container->printValidationUpdateService(0),
              container->printValidationUpdateService(0));
}

TEST_F(ServiceContainer, HandsThePrintModesValidatorOnlyToTheLayoutsService) {
    tracked.context.layout = model::Layout::create();
    tracked.context.galleryWrap = model::GalleryWrap::create();
    // Without pages the layout has nothing to print.
    EXPECT_FALSE(tracked.context.makeServiceContainer(nullptr)
                     ->printValidationUpdateService(0)
                     ->validator()
                     .isAnyPrintablePage());

    PrintModeDelegate printMode;
    const auto container = tracked.context.makeServiceContainer(&printMode);
    EXPECT_TRUE(container->printValidationUpdateService(0)->validator().isAnyPrintablePage());
    EXPECT_FALSE(container->printValidationUpdateService(3)->validator().isAnyPrintablePage());
}

TEST_F(ServiceContainer, AServiceRunningAnotherInsideItsTransactionUpdatesOnceAtTheOuterEnd) {
    const auto container = tracked.context.makeServiceContainer(nullptr);
    std::vector<int> ranInside;
    const MQTResult result =
        container->operationHistoryService()->operateWithClearAllHistories([&] {
            container->operationHistoryService()->operateWithClearAllHistories([&] {
                tracked.of(ModelTypeId::Layout).change(1);
                return MQTResult::Success;
            });
            ranInside = updater.ran;
            return MQTResult::Nothing;
        });
    EXPECT_EQ(result, MQTResult::Nothing);
    EXPECT_TRUE(ranInside.empty());
    EXPECT_EQ(updater.ran, (std::vector<int>{8, 12, 15, 16, 18}));
}

TEST_F(ServiceContainer, ClearsTheUndoHistoryUnlessThePredicateRefuses) {
    auto& history = *tracked.context.operationHistory;
    const auto service = tracked.context.makeServiceContainer(nullptr)->operationHistoryService();
    history.push(std::make_unique<model::Memento>(nullptr));
    EXPECT_EQ(service->operateWithClearAllHistories(
                  [] { return MQTResult::Nothing; },
                  [](MQTResult result) { return result == MQTResult::Success; }),
              MQTResult::Nothing);
    EXPECT_EQ(history.size(), 1u);
    EXPECT_EQ(service->operateWithClearAllHistories(nullptr), MQTResult::InvalidParameter);
    EXPECT_EQ(history.size(), 0u);
}

} // namespace
} // namespace qmk::service

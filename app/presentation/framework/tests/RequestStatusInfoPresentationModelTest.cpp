// The image request's state as the presentation models follow it: what it
// announces on binding, on the model's changes and on its own setters, and
// that no view model ever hears of it.
#include "qmk/presentation/framework/RequestStatusInfoPresentationModel.h"
#include "qmk/presentationtest/PresentationTest.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <utility>
#include <vector>

namespace qmk::view_model {
namespace {

using model::ImageRequestStatus;
using presentationtest::PresentationTest;
using RequestStatusPresentation = PresentationTest;

constexpr int32_t kStatusId = 792;
constexpr int32_t kModelId = 16000;

// What the presentation model announced: identifier and originator.
class StatusAnnouncements : public model::Observer {
public:
    std::vector<std::pair<int32_t, model::Observer*>> heard;
    void recievePropertyChanged(model::PropertyId id, model::Observable*,
                                model::Observer* originator) override {
        heard.emplace_back(static_cast<int32_t>(id), originator);
    }
};

using Heard = std::vector<std::pair<int32_t, model::Observer*>>;

TEST_F(RequestStatusPresentation, BindingCopiesTheStatusAndAnnouncesItBeforeTheModel) {
    const auto info = model::RequestStatusInfo::create();
    info->setRequestStatus(ImageRequestStatus::Running);
    const auto pm = RequestStatusInfoPresentationModel::create();
    EXPECT_EQ(pm->getRequestStatus(), ImageRequestStatus::NotRequested);
    StatusAnnouncements log;
    pm->addObserver(&log);

    model::Observer* own = pm.get();
    pm->setModel(info);
    EXPECT_EQ(pm->getModel(), info);
    EXPECT_EQ(pm->getRequestStatus(), ImageRequestStatus::Running);
    EXPECT_EQ(log.heard, (Heard{{kStatusId, nullptr}, {kModelId, own}}));

    log.heard.clear();
    pm->setModel(info);
    EXPECT_TRUE(log.heard.empty());

    // Another status object, then none: each binding announces the pair again.
    const auto other = model::RequestStatusInfo::create();
    other->setRequestStatus(ImageRequestStatus::Finished);
    pm->setModel(other);
    EXPECT_EQ(pm->getRequestStatus(), ImageRequestStatus::Finished);
    pm->setModel(nullptr);
    EXPECT_EQ(pm->getRequestStatus(), ImageRequestStatus::NotRequested);
    EXPECT_EQ(
        log.heard,
        (Heard{{kStatusId, nullptr}, {kModelId, own}, {kStatusId, nullptr}, {kModelId, own}}));

    // The old model is no longer followed.
    log.heard.clear();
    info->setRequestStatus(ImageRequestStatus::Finished);
    EXPECT_TRUE(log.heard.empty());
    pm->removeObserver(&log);
    // No view model mirrors it: the user interface heard nothing at all.
    EXPECT_TRUE(harness.calls().empty());
}

TEST_F(RequestStatusPresentation, FollowsTheModelAndKeepsItsOwnChangesToItself) {
    const auto info = model::RequestStatusInfo::create();
    const auto pm = RequestStatusInfoPresentationModel::convert(info);
    EXPECT_EQ(RequestStatusInfoPresentationModel::convert(info), pm);
    EXPECT_EQ(RequestStatusInfoPresentationModel::convert(pm), info);
    StatusAnnouncements log;
    pm->addObserver(&log);

    // The draw's own changes, and one from another observer, come through
    // with no originator.
    StatusAnnouncements elsewhere;
    info->setRequestStatus(ImageRequestStatus::Running);
    info->setFromObserverRequestStatus(ImageRequestStatus::Finished, &elsewhere);
    EXPECT_EQ(pm->getRequestStatus(), ImageRequestStatus::Finished);
    EXPECT_EQ(log.heard, (Heard{{kStatusId, nullptr}, {kStatusId, nullptr}}));

    // An equal status announces nothing, on either side.
    log.heard.clear();
    info->setRequestStatus(ImageRequestStatus::Finished);
    pm->setRequestStatus(ImageRequestStatus::Finished);
    EXPECT_TRUE(log.heard.empty());

    // Its own setters announce with their originator and never reach the model.
    model::Observer* own = pm.get();
    pm->setRequestStatus(ImageRequestStatus::Running);
    pm->setFromObserverRequestStatus(ImageRequestStatus::Running, &elsewhere, true);
    EXPECT_EQ(pm->getRequestStatus(), ImageRequestStatus::Running);
    EXPECT_EQ(info->getRequestStatus(), ImageRequestStatus::Finished);
    EXPECT_EQ(log.heard, (Heard{{kStatusId, own}, {kStatusId, &elsewhere}}));

    // What the presentation model caused itself on the model is not read back.
    log.heard.clear();
    info->setFromObserverRequestStatus(ImageRequestStatus::NotRequested, own);
    EXPECT_EQ(pm->getRequestStatus(), ImageRequestStatus::Running);
    EXPECT_TRUE(log.heard.empty());
    pm->removeObserver(&log);
    EXPECT_TRUE(harness.calls().empty());
}

} // namespace
} // namespace qmk::view_model

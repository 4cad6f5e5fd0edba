// The favourite start-up's fall-backs over a scripted favourite model: no
// registered printer, a hand-off that does not apply (with and without the
// favourite the list named), an ordinary favourite that does not apply, one
// applied with adjustments; and the collaboration's usage event.
#include "qmk/core/favorite/FavoriteInitializeService.h"

#include "qmk/analytics/GAManager.h"
#include "qmk/analytics/GARecordService.h"
#include "qmk/printsettings/IPrinterAccessor.h"
#include "qmk/userdata/IFavoriteInitializer.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace qmk::service {
namespace {

// Favourites by name: "default" (the printer default), "relation" (the
// hand-off), "F" (the one the list named), "custom". Each apply answers the
// result scripted for the current favourite (0 unless scripted).
class ScriptedFavoriteInitializer : public model::IFavoriteInitializer {
public:
    void
    initializeAtStartup(const std::vector<model::IFavoriteDataSerializable*>& models) override {
        initializedWith = models.size();
    }
    void changeCurrentToPrinterDefault(bool force) override {
        EXPECT_TRUE(force);
        current = "default";
    }
    bool isCurrentFavoritePrinterDefault() const override { return current == "default"; }
    void removeFavorite(model::FavoriteTypeID type, const std::string& fileName,
                        bool applyDefault) override {
        EXPECT_EQ(type, model::FavoriteTypeRelation);
        EXPECT_TRUE(fileName.empty());
        EXPECT_FALSE(applyDefault);
        removed.push_back(type == model::FavoriteTypeRelation ? "relation" : "other");
    }
    bool isCurrentFavoriteRelation() const override { return current == "relation"; }
    bool changeCurrentToPrevCurrent() override {
        if (!hasPrevious) {
            return false;
        }
        current = "F";
        return true;
    }
    MQTResult applyCurrentFavoriteToAllSerializables() override {
        applied.push_back(current);
        const auto it = results.find(current);
        return it == results.end() ? MQTResult::Success : it->second;
    }
    void changeCurrentToCustom(bool force) override {
        EXPECT_TRUE(force);
        current = "custom";
    }

    std::string current;
    bool hasPrevious = false;
    std::map<std::string, MQTResult> results;
    std::vector<std::string> applied;
    std::vector<std::string> removed;
    size_t initializedWith = 0;
};

class CountedPrinters : public model::IPrinterAccessor {
public:
    explicit CountedPrinters(uint32_t count)
        : count_(count) {}
    bool isNestingSupported() const override { return false; }
    uint32_t getNumOfRegisteredPrinters() const override { return count_; }
    std::shared_ptr<model::PrinterInfo> getCurrentPrinterInfo() const override { return nullptr; }
    bool isRollPaperSupported() const override { return false; }
    bool printerProfiles(std::vector<std::shared_ptr<model::ProfileData>>&,
                         std::string&) const override {
        return false;
    }

private:
    uint32_t count_;
};

struct CollabEventRecorder : common::GAManager {
    std::vector<std::pair<std::string, std::string>> events;
    void recordEventInfo(const std::string& action, const std::string& label,
                         std::int64_t) override {
        events.emplace_back(action, label);
    }
};

using Names = std::vector<std::string>;

TEST(FavoriteInitializeService, FallsBackFromAFavoriteThatDoesNotApplyFinallyToThePrinterDefault) {
    struct Case {
        const char* name;
        uint32_t printers;
        std::string startsWith;
        bool hasPrevious;
        std::map<std::string, MQTResult> results;
        Names applied;
        std::string endsWith;
        Names removed;
    };
    const std::vector<Case> cases = {
        {"no registered printer, the list named F", 0, "F", true, {}, {"default"}, "default", {}},
        {"F applies", 1, "F", true, {}, {"F"}, "F", {}},
        {"F applies with adjustments",
         1,
         "F",
         true,
         {{"F", MQTResult::FavoriteSubstituted}},
         {"F"},
         "custom",
         {}},
        {"F does not apply",
         1,
         "F",
         true,
         {{"F", MQTResult::FavoriteNotApplied}},
         {"F", "default"},
         "default",
         {}},
        {"the hand-off does not apply, F was current before",
         1,
         "relation",
         true,
         {{"relation", MQTResult::FavoriteNotApplied}},
         {"relation", "F"},
         "F",
         {"relation"}},
        {"the hand-off does not apply, nothing was current before",
         1,
         "relation",
         false,
         {{"relation", MQTResult::FavoriteNotApplied}},
         {"relation", "default"},
         "default",
         {"relation"}},
        {"neither the hand-off nor F applies",
         1,
         "relation",
         true,
         {{"relation", MQTResult::DiskWrite}, {"F", MQTResult::FavoriteNotApplied}},
         {"relation", "F", "default"},
         "default",
         {"relation"}},
        {"even the printer default fails: nothing is left to try",
         1,
         "F",
         false,
         {{"F", MQTResult::FavoriteNotApplied}, {"default", MQTResult::FavoriteNotApplied}},
         {"F", "default"},
         "default",
         {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ScriptedFavoriteInitializer favorite;
        favorite.current = c.startsWith;
        favorite.hasPrevious = c.hasPrevious;
        favorite.results = c.results;
        const CountedPrinters printers(c.printers);
        FavoriteInitializeService service(favorite, printers);
        service.initializeAtStartup({nullptr, nullptr, nullptr});
        EXPECT_EQ(favorite.initializedWith, 3u);
        service.applyFavoriteAtStartup(nullptr, 0, 0, "Photoshop CC");
        EXPECT_EQ(favorite.applied, c.applied);
        EXPECT_EQ(favorite.current, c.endsWith);
        EXPECT_EQ(favorite.removed, c.removed);
    }
}

TEST(FavoriteInitializeService, RecordsTheCollaborationStartUpOnlyWithARecorder) {
    CollabEventRecorder ga;
    common::GAManager::setInstance(&ga);
    for (const bool withRecorder : {false, true}) {
        SCOPED_TRACE(withRecorder);
        ScriptedFavoriteInitializer favorite;
        favorite.current = "relation";
        const CountedPrinters printers(1);
        const GARecordService recorder;
        FavoriteInitializeService(favorite, printers)
            .applyFavoriteAtStartup(withRecorder ? &recorder : nullptr, 5, 2, "Photoshop CC");
        EXPECT_EQ(favorite.current, "relation");
    }
    common::GAManager::setInstance(nullptr);
    ASSERT_EQ(ga.events.size(), 1u);
    EXPECT_EQ(ga.events[0].second, "Photoshop CC 5.2");
}

} // namespace
} // namespace qmk::service

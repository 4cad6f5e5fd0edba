/*
 * Exercises the process-wide registry that maps integer ids to engine handles, and the cached
 * filter tables. Depth and contrast handles draw ids from one counter, and a lookup for the wrong
 * kind or a released id gives null. Because the tests share the one registry instance, they
 * compare ids with each other instead of fixed numbers and release what they create.
 */
#include "ExternalLibraryHandleManager.h"
#include "FilterTableCreator.h"

#include "drp/DRP.h"

#include <gtest/gtest.h>

#include <atomic>
#include <limits>
#include <thread>
#include <vector>

namespace {

const uint32_t kRegistryConditions[4] = {0, 0, 0, 0};

TEST(FilterTables, ReadsBothEngineTablesFromTheResourceFolderOnce) {
    const auto drp = ipl::FilterTableCreator::cachedTable(ipl::DRPTableFileName);
    const auto crp = ipl::FilterTableCreator::cachedTable(ipl::CRPTableFileName);
    ASSERT_TRUE(drp);
    ASSERT_TRUE(crp);
    EXPECT_GT(drp->size(), 4u);
    // Comparing the pointers shows that the second request returns the same table object, not an
    // equal copy read again.
    EXPECT_EQ(ipl::FilterTableCreator::cachedTable(ipl::DRPTableFileName).get(), drp.get());
    EXPECT_FALSE(ipl::FilterTableCreator::getTable("NoSuchTable.drp"));
}

TEST(HandleRegistry, RegistersHandlesUnderRisingIdsAndReleasesThem) {
    auto& registry = ipl::ExternalLibraryHandleManager::instance();
    const int32_t drpId = registry.createHandleDrp(kRegistryConditions, 0, nullptr);
    ASSERT_GE(drpId, 0);
    const int32_t crpId = registry.createHandleCrp(1);
    ASSERT_EQ(crpId, drpId + 1);
    EXPECT_NE(registry.getDRPHandle(drpId), nullptr);
    EXPECT_EQ(registry.getCRPHandle(drpId), nullptr);
    EXPECT_NE(registry.getCRPHandle(crpId), nullptr);
    EXPECT_EQ(registry.getHRPHandle(crpId), nullptr) << "a contrast id holds no HDR handle";
    XIP_BANDINFO band{};
    EXPECT_EQ(DRP_GetParametersForBandProcessing(registry.getDRPHandle(drpId), &band), DRP_OK);
    registry.deleteHandle(drpId);
    EXPECT_EQ(registry.getDRPHandle(drpId), nullptr);
    // A released id is not reused: the next handle gets a new one.
    const int32_t again = registry.createHandleDrp(kRegistryConditions, 0, nullptr);
    // The counter moves on from the last id given, although drpId is free again, so a stale id
    // cannot reach a newer handle.
    EXPECT_EQ(again, crpId + 1);
    registry.deleteHandle(crpId);
    registry.deleteHandle(again);
}

TEST(HandleRegistry, RegistersNothingWhenTheEngineRefuses) {
    auto& registry = ipl::ExternalLibraryHandleManager::instance();
    const int32_t before = registry.nextId();
    EXPECT_EQ(registry.createHandleDrp(kRegistryConditions, 999, nullptr), -1);
    EXPECT_EQ(registry.createHandleCrp(999), -1);
    // A refused creation uses up no id, and -1 stays free to signal failure because valid ids
    // start at 0.
    EXPECT_EQ(registry.nextId(), before);
}

TEST(HandleRegistry, WrapsTheIdToZeroAfterTheLargestInt) {
    auto& registry = ipl::ExternalLibraryHandleManager::instance();
    // The counter outlives this test, so it is saved here and put back at the end. The checks in
    // between are EXPECT, not ASSERT, so a failed one does not return before the restore.
    const int32_t saved = registry.nextId();
    registry.setNextIdForTesting(std::numeric_limits<int32_t>::max());
    const int32_t last = registry.createHandleCrp(0);
    EXPECT_EQ(last, std::numeric_limits<int32_t>::max());
    EXPECT_EQ(registry.nextId(), 0);
    registry.deleteHandle(last);
    registry.setNextIdForTesting(saved);
}

TEST(HandleRegistry, AHeldRecordKeepsItsEngineHandleUsableThroughADelete) {
    auto& registry = ipl::ExternalLibraryHandleManager::instance();
    const int32_t id = registry.createHandleDrp(kRegistryConditions, 0, nullptr);
    ASSERT_GE(id, 0);
    // The record must be taken before the delete, since afterwards the id leads nowhere; holding
    // it keeps the handle alive.
    const auto held = registry.record(id);
    ASSERT_NE(held, nullptr);
    registry.deleteHandle(id);
    EXPECT_EQ(registry.record(id), nullptr);
    EXPECT_EQ(registry.getDRPHandle(id), nullptr);
    XIP_BANDINFO band{};
    EXPECT_EQ(DRP_GetParametersForBandProcessing(held->DRPHandle(), &band), DRP_OK)
        << "the engine handle lives until the last holder lets go";
}

TEST(HandleRegistry, StaysConsistentWhenThreadsCreateLookUpAndDeleteAtOnce) {
    auto& registry = ipl::ExternalLibraryHandleManager::instance();
    std::atomic<int> failures{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t) {
        // The thread number is captured by value because the loop changes it while threads run;
        // the registry and counter are captured by reference and outlive the joins.
        threads.emplace_back([&, t] {
            for (int i = 0; i < 20; ++i) {
                const int32_t id = (t % 2)
                                       ? registry.createHandleCrp(0)
                                       : registry.createHandleDrp(kRegistryConditions, 0, nullptr);
                if (id < 0) {
                    ++failures;
                    continue;
                }
                // No other thread knows this id, so it must be found until this thread deletes it,
                // whatever the others do.
                const bool present = (t % 2) ? registry.getCRPHandle(id) != nullptr
                                             : registry.getDRPHandle(id) != nullptr;
                failures += present ? 0 : 1;
                registry.deleteHandle(id);
                failures += registry.getDRPHandle(id) == nullptr ? 0 : 1;
            }
        });
    }
    for (auto& th : threads)
        th.join();
    EXPECT_EQ(failures.load(), 0);
}

} // namespace

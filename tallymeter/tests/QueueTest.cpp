// The queue of unsent reports: reload, the limit of 50, keys and files.
#include "ManagerFixture.h"

#include <collector/RecordingCollector.h>

namespace tallymeter::test {

namespace {

// Checks the queue of unsent reports in memory and on disk. Unlike the dispatch tests, the fixture
// gives no agreement, so reports stay queued until a test agrees and runs a pass. An entry is
// waiting until it is posted and pending after a failed post; its file exists in both states and
// goes once the collector takes the report.
class QueueTest : public ManagerTest {
protected:
    void SetUp() override {
        ManagerTest::SetUp();
        manager = makeManager(collector.baseAddress());
        manager->setOptOut(false);
        tracker =
            manager->newTracker(std::string("secret"), std::string(kTid), std::nullopt, false);
    }
    void send(int count) {
        for (int i = 0; i < count; ++i) {
            const ValueMap report = event("r" + std::to_string(sent++));
            ASSERT_TRUE(tracker->send(&report, nullptr));
        }
        manager->requestService().waitUntilQueued();
    }
    void pass() { manager->dispatch(10); }

    mqt::standins::RecordingCollector collector;
    std::unique_ptr<QGAServiceManager> manager;
    std::shared_ptr<QGATracker> tracker;
    int sent = 0;
};

} // namespace

TEST_F(QueueTest, TheFirstReportLoadsTheStoredEntriesFirstInKeyOrder) {
    detail::QGAArchive archive(dir);
    // Written out of order, so that the loaded order can only come from sorting.
    for (const char* key : {"1700000000300", "1700000000100", "1700000000200"})
        archive.writeData({{"key", key}, {"tid", kTid}, {"payload", "{}"}}, kTid, key);
    // This stray file must be neither loaded nor deleted.
    std::ofstream(archive.tidDir(kTid) / "1700000000000.txt") << "not an entry";

    send(1);
    const auto keys = manager->requestService().waitingKeys();
    ASSERT_EQ(keys.size(), 4u);
    EXPECT_EQ(keys[0], "1700000000100");
    EXPECT_EQ(keys[1], "1700000000200");
    EXPECT_EQ(keys[2], "1700000000300");
    // Keys are compared as text, which matches number order because they all have 13 digits.
    EXPECT_GT(keys[3], keys[2]);
    EXPECT_TRUE(std::filesystem::exists(archive.tidDir(kTid) / "1700000000000.txt"));
}

TEST_F(QueueTest, AnEntryFileHoldsKeyTidAndPayloadButNoSecret) {
    send(2);
    const auto files = storedFiles();
    ASSERT_EQ(files.size(), 2u);
    EXPECT_NE(files[0].filename(), files[1].filename()); // keys differ within a millisecond too
    const auto json = nlohmann::json::parse(readFile(files[0]));
    EXPECT_EQ(json.size(), 3u);
    EXPECT_EQ(json["tid"], kTid);
    EXPECT_EQ(files[0].extension(), ".qdt");
    EXPECT_EQ(files[0].stem().string(), json["key"]);
    EXPECT_EQ(files[0].stem().string().size(), 13u);
    EXPECT_EQ(readFile(files[0]).find("secret"), std::string::npos);
    // The folder is the SHA-256 digest of the identifier.
    EXPECT_EQ(detail::QGAArchive::convertSHA256("abc"),
              "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
    EXPECT_EQ(files[0].parent_path().filename(), detail::QGAArchive::convertSHA256(kTid));
}

TEST(QueueFolderTest, TheFolderDigestIsSha256AtEveryPaddingBoundary) {
    // The standard answers; the lengths put the length field in the first
    // block (55), push it into a second (56, 63), fill a block exactly
    // (64) and run over several blocks.
    const std::string bytes = [] {
        // Every byte value three times, 768 bytes or exactly 12 blocks. Zero bytes and bytes above
        // 127 catch code that stops at a terminator or extends the sign.
        std::string all;
        for (int round = 0; round < 3; ++round)
            for (int b = 0; b < 256; ++b)
                all += static_cast<char>(b);
        return all;
    }();
    // Padding takes at least one marker byte and eight length bytes: 55 + 9 = 64 fits one block,
    // 56 + 9 = 65 needs a second.
    const struct {
        std::string text;
        const char* digest;
    } cases[] = {
        {"", "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"},
        {"abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq",
         "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1"},
        {std::string(55, 'a'), "9f4390f8d30c2dd92ec9f095b65e2b9ae9b0a925a5258e241c9f1e910f734318"},
        {std::string(56, 'a'), "b35439a4ac6f0948b6d6f9e3c6af0f5f590ce20f1bde7090ef7970686ec6738a"},
        {std::string(63, 'a'), "7d3e74a05d7db15bce4ad9ec0658ea98e3f06eeecf16b4c6fff2da457ddc2f34"},
        {std::string(64, 'a'), "ffe054fe7ae0cb6dc65c3af9b61d5209f439851db43d0ba5997337df154668eb"},
        {std::string(1000, 'a'),
         "41edece42d63e8d9bf515a9ba6932e1c20cbc9f5a5d134645adb5db1b9737ea3"},
        {bytes, "f3a25aa93aa2fbba28d79260535bbd6a5eb0fc1c24a8b0f04e12b484c1dfe363"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(detail::QGAArchive::convertSHA256(c.text), c.digest) << c.text.size() << " bytes";
}

TEST_F(QueueTest, AKeyTakenOnDiskWaitsForTheClockToMoveOn) {
    // Files for this millisecond and the next three: the new entry's key
    // must come after all of them.
    detail::QGAArchive archive(dir);
    const long long now = std::stoll(detail::QGAArchive::getKey());
    // Takes now to now + 3, so the first free key is now + 4.
    for (long long key = now; key < now + 4; ++key)
        archive.writeData({{"key", std::to_string(key)}, {"tid", kTid}, {"payload", "{}"}}, kTid,
                          std::to_string(key));
    send(1);
    const auto keys = manager->requestService().waitingKeys();
    ASSERT_EQ(keys.size(), 5u);
    // At least, not exactly: the clock may have moved past the taken keys already.
    EXPECT_GE(std::stoll(keys.back()), now + 4);
}

TEST_F(QueueTest, FiftyWaitingEntriesRefuseTheNextReport) {
    send(50);
    // Clears the log so the message below can only come from the report after the fiftieth.
    clearLog();
    // send() still expects true from the tracker here; the refusal shows only in the log and in
    // the unchanged number of files.
    send(1);
    EXPECT_TRUE(logged("over max, current[50] max[50]"));
    EXPECT_EQ(storedFiles().size(), 50u);
}

TEST_F(QueueTest, PendingEntriesCountTowardsTheLimit) {
    send(50);
    manager->setAgreement(true);
    collector.answer(503);
    // The pass answered with 503 leaves all fifty entries pending, and they still fill the limit.
    pass();
    EXPECT_EQ(manager->requestService().pendingCount(), 50u);
    clearLog();
    send(1);
    EXPECT_TRUE(logged("over max, current[50] max[50]"));
    EXPECT_EQ(storedFiles().size(), 50u);
}

TEST_F(QueueTest, AFailedReportIsNotLoadedAgainWhileItIsPending) {
    manager->setAgreement(true);
    collector.answer(503);
    send(1);
    pass();
    ASSERT_EQ(manager->requestService().pendingCount(), 1u);

    collector.answer(204);
    send(1); // must not reload the pending entry's file
    // One, not two: the pending entry is left out of the reload although its file is still on
    // disk.
    EXPECT_EQ(manager->requestService().waitingCount(), 1u);
    pass(); // sends the new one and the retried one
    ASSERT_TRUE(collector.waitForRequests(3, 5));
    const auto requests = collector.requests();
    ASSERT_EQ(requests.size(), 3u);
    // The second pass may post its two entries in either order, so they are only required to
    // differ.
    EXPECT_NE(requests[1].body, requests[2].body);
    EXPECT_TRUE(storedFiles().empty());
}

TEST_F(QueueTest, DeletingEverythingKeepsTheFolders) {
    send(2);
    manager->clean();
    // The folder stays, so the empty list below means deleted files and not a missing folder.
    EXPECT_TRUE(std::filesystem::is_directory(detail::QGAArchive(dir).tidDir(kTid)));
    EXPECT_TRUE(storedFiles().empty());
    EXPECT_FALSE(std::filesystem::exists(dir / "log.txt"));
}

TEST(QGASetTest, RemovingFromAnEmptySetFails) {
    // remove() fails on an empty set and on an unknown key, and neither attempt may disturb the
    // entry that the last call takes out.
    detail::QGASet set;
    std::optional<detail::QueueEntry> removed;
    EXPECT_FALSE(set.remove("1", removed));
    set.add({{"key", "1"}, {"tid", "G-A"}});
    EXPECT_FALSE(set.remove("2", removed));
    EXPECT_TRUE(set.remove("1", removed));
    EXPECT_EQ(removed->at("tid"), "G-A");
}

} // namespace tallymeter::test

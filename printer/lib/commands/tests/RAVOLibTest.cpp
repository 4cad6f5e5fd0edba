// The RAVO command documents: buffer protocol, handles, sizes and the exact
// bytes of each command.
#include "dp/commands/RAVOLib.h"

#include "RavoTestSupport.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

using namespace ravo_test;

namespace {

template <std::size_t N> void setField(char (&field)[N], const std::string& text) {
    ASSERT_LT(text.size(), N);
    std::memcpy(field, text.c_str(), text.size() + 1);
}

// An allocator that counts its calls and refuses once its allowance is used.
struct CountingAllocator {
    int allocations = 0;
    int frees = 0;
    int allowance = 1000;

    static void* allocate(void* self, std::size_t size) {
        auto* a = static_cast<CountingAllocator*>(self);
        if (a->allocations >= a->allowance)
            return nullptr;
        ++a->allocations;
        return std::malloc(size);
    }
    static void release(void* self, void* block) {
        ++static_cast<CountingAllocator*>(self)->frees;
        std::free(block);
    }
};

TEST(RavoLibHandle, InitializeReportsNullRecordAndHalfCallbackPair) {
    EXPECT_EQ(RAVOLibInitialize(nullptr), nullptr);
    EXPECT_EQ(RAVOLibUtilGetLastErrorNoInstance(), -1);

    CountingAllocator alloc;
    tagRavoInitParam half{};
    half.allocate = CountingAllocator::allocate;
    half.userData = &alloc;
    tagRavoHandle* handle = RAVOLibInitialize(&half);
    ASSERT_NE(handle, nullptr);
    EXPECT_EQ(RAVOLibUtilGetLastErrorNoInstance(), 1);
    // Both defaults replace the half pair.
    EXPECT_EQ(alloc.allocations, 0);
    EXPECT_EQ(RAVOLibUtilGetLastError(handle), 0);
    EXPECT_TRUE(RAVOLibTerminate(handle));

    EXPECT_FALSE(RAVOLibTerminate(nullptr));
    EXPECT_EQ(RAVOLibUtilGetLastErrorNoInstance(), -10000);
    EXPECT_FALSE(RAVOLibUtilInitializeParam(nullptr));
    EXPECT_EQ(RAVOLibUtilGetLastErrorNoInstance(), -10100);
    EXPECT_EQ(RAVOLibUtilGetLastError(nullptr), -10200);
}

TEST(RavoLibHandle, CallbacksServeTheHandleAndEveryWorkBuffer) {
    CountingAllocator alloc;
    tagRavoInitParam init{CountingAllocator::allocate, CountingAllocator::release, &alloc};
    tagRavoHandle* handle = RAVOLibInitialize(&init);
    ASSERT_NE(handle, nullptr);
    EXPECT_EQ(RAVOLibUtilGetLastErrorNoInstance(), 0);

    char buffer[512];
    std::uint32_t size = sizeof buffer;
    EXPECT_TRUE(RAVOLibGetCapability(handle, buffer, &size));
    EXPECT_EQ(alloc.allocations, 2);
    EXPECT_EQ(alloc.frees, 1);

    // Without a work buffer the call fails with the command's code.
    alloc.allowance = alloc.allocations;
    tagRavoStartJobParam start{};
    start.mask = 1;
    size = sizeof buffer;
    EXPECT_FALSE(RAVOLibStartJob(handle, &start, buffer, &size));
    EXPECT_EQ(RAVOLibUtilGetLastError(handle), -202);
    size = sizeof buffer;
    EXPECT_FALSE(RAVOLibGetStatus(handle, nullptr, buffer, &size));
    EXPECT_EQ(RAVOLibUtilGetLastError(handle), -901);

    EXPECT_TRUE(RAVOLibTerminate(handle));
    EXPECT_EQ(alloc.frees, alloc.allocations);
}

TEST(RavoLibProtocol, SizingCallThenExactBufferThenTooSmall) {
    RavoHandle h;
    tagRavoCancelJobParam cancel{1, 42};
    std::uint32_t size = 0;
    EXPECT_FALSE(RAVOLibCancelJob(h.get(), &cancel, nullptr, &size));
    EXPECT_EQ(h.lastError(), -1);
    // Empty CancelJob (232), the job ID reserve (33) and bit 0 (33), NUL.
    EXPECT_EQ(size, 232u + 33 + 33 + 1);

    std::vector<char> small(size - 1);
    std::uint32_t smallSize = size - 1;
    EXPECT_FALSE(RAVOLibCancelJob(h.get(), &cancel, small.data(), &smallSize));
    EXPECT_EQ(h.lastError(), -4);
    EXPECT_EQ(smallSize, size);

    std::vector<char> exact(size);
    std::uint32_t length = size;
    ASSERT_TRUE(RAVOLibCancelJob(h.get(), &cancel, exact.data(), &length));
    EXPECT_LT(length, size);
    EXPECT_EQ(std::string(exact.data()),
              document(false, "CancelJob", "<ravo:jobID>00000042</ravo:jobID>"));

    EXPECT_FALSE(RAVOLibCancelJob(h.get(), &cancel, exact.data(), nullptr));
    EXPECT_EQ(h.lastError(), -1);
    EXPECT_FALSE(RAVOLibCancelJob(nullptr, &cancel, exact.data(), &length));
    EXPECT_EQ(RAVOLibUtilGetLastErrorNoInstance(), -1);
}

TEST(RavoLibProtocol, EmptyDocumentsHaveTheirFixedLengths) {
    RavoHandle h;
    auto need = [&](auto call) {
        std::uint32_t size = 0;
        call(&size);
        return size;
    };
    // Documents that reserve a job ID element: empty length + 33 + NUL.
    tagRavoStartJobParam start{};
    tagRavoJobConfigParam config{};
    tagRavoConfigParam setConfig{};
    tagRavoVendorParam vendor{};
    tagRavoSendParam send{};
    tagRavoEndJobParam end{};
    tagRavoCancelJobParam cancel{};
    EXPECT_EQ(need([&](std::uint32_t* s) { RAVOLibStartJob(h.get(), &start, nullptr, s); }),
              286u + 34);
    EXPECT_EQ(
        need([&](std::uint32_t* s) { RAVOLibSetJobConfiguration(h.get(), &config, nullptr, s); }),
        242u + 34);
    EXPECT_EQ(
        need([&](std::uint32_t* s) { RAVOLibSetConfiguration(h.get(), &setConfig, nullptr, s); }),
        239u + 34);
    EXPECT_EQ(need([&](std::uint32_t* s) { RAVOLibVendorCmd(h.get(), &vendor, nullptr, s); }),
              287u + 34);
    EXPECT_EQ(need([&](std::uint32_t* s) { RAVOLibSendData(h.get(), &send, nullptr, s); }),
              231u + 34);
    EXPECT_EQ(need([&](std::uint32_t* s) { RAVOLibEndJob(h.get(), &end, nullptr, s); }), 229u + 34);
    EXPECT_EQ(need([&](std::uint32_t* s) { RAVOLibCancelJob(h.get(), &cancel, nullptr, s); }),
              232u + 34);

    // The documents without parameters are exactly their empty form.
    Written ids =
        write(h, [&](char* b, std::uint32_t* s) { return RAVOLibGetJobIDList(h.get(), b, s); });
    ASSERT_TRUE(ids.ok);
    EXPECT_EQ(ids.text, document(false, "GetJobIDList", ""));
    EXPECT_EQ(ids.text.size(), 235u);
    EXPECT_EQ(ids.need, 236u);
    Written cap =
        write(h, [&](char* b, std::uint32_t* s) { return RAVOLibGetCapability(h.get(), b, s); });
    ASSERT_TRUE(cap.ok);
    EXPECT_EQ(cap.text, document(false, "GetCapability", ""));
    EXPECT_EQ(cap.text.size(), 236u);
}

TEST(RavoLibStartJob, WritesElementsInBitOrderWithCleanedTexts) {
    RavoHandle h;
    tagRavoStartJobParam p{};
    p.mask = 0x1FFF;
    p.jobId = 7;
    p.bidi = 1;
    p.jobExecutionMode = 1;
    p.jobExecutionTiming = 9; // no keyword: the element's default
    p.boxNumber = 12;
    setField(p.jobName, "A]]>B]]>");
    setField(p.userName, "user");
    setField(p.computerName, "host");
    setField(p.jobDescription, "desc");
    p.jobKey1 = 0xAB;
    p.jobKey2 = 0x1F;
    tagRavoAccountItem items[2]{};
    setField(items[0].name, "dept");
    setField(items[0].value, "x]]>y");
    setField(items[1].name, "a\"&<b>");
    setField(items[1].value, "2");
    p.accountItemCount = 2;
    p.accountItems = items;
    p.hostEnvironment = 2;

    Written w =
        write(h, [&](char* b, std::uint32_t* s) { return RAVOLibStartJob(h.get(), &p, b, s); });
    ASSERT_TRUE(w.ok) << h.lastError();
    EXPECT_EQ(
        w.text,
        document(
            true, "StartJob",
            "<ravo:jobID>00000007</ravo:jobID>"
            "<ravo:bidi>1</ravo:bidi>"
            "<ravo:job_execution_mode>with_store</ravo:job_execution_mode>"
            "<ravo:job_execution_timing>immediate</ravo:job_execution_timing>"
            "<ravo:box>12</ravo:box>"
            "<ravo:jobname><![CDATA[A]]?B]]?]]></ravo:jobname>"
            "<ravo:username><![CDATA[user]]></ravo:username>"
            "<ravo:computername><![CDATA[host]]></ravo:computername>"
            "<ravo:job_description><![CDATA[desc]]></ravo:job_description>"
            "<vqz:jkey1>000000AB</vqz:jkey1>"
            "<vqz:jkey2>001F</vqz:jkey2>"
            "<ravo:account_info>"
            "<ravo:account_item name=\"dept\"><![CDATA[x]]?y]]></ravo:account_item>"
            "<ravo:account_item name=\"a&quot;&amp;&lt;b&gt;\"><![CDATA[2]]></ravo:account_item>"
            "</ravo:account_info>"
            "<vqz:host_environment>linux</vqz:host_environment>"));
    // The caller's record holds the cleaned texts; names stay as given.
    EXPECT_STREQ(p.jobName, "A]]?B]]?");
    EXPECT_STREQ(items[0].value, "x]]?y");
    EXPECT_STREQ(items[1].name, "a\"&<b>");
}

TEST(RavoLibStartJob, LongestTextsFitTheirEstimate) {
    RavoHandle h;
    tagRavoStartJobParam p{};
    p.mask = 0x1FFF;
    p.jobId = 99999999;
    p.jobExecutionMode = 1;
    p.jobExecutionTiming = 1;
    p.boxNumber = 65535;
    setField(p.jobName, std::string(255, 'n'));
    setField(p.userName, std::string(128, 'u'));
    setField(p.computerName, std::string(64, 'c'));
    setField(p.jobDescription, std::string(64, 'd'));
    p.jobKey1 = 0xFFFFFFFF;
    p.jobKey2 = 0xFFFF;
    std::vector<tagRavoAccountItem> items(RAVO_LIST_MAX);
    for (auto& item : items) {
        setField(item.name, std::string(64, '"')); // six characters each once escaped
        setField(item.value, std::string(64, 'v'));
    }
    p.accountItemCount = RAVO_LIST_MAX;
    p.accountItems = items.data();
    p.hostEnvironment = 3;
    Written w =
        write(h, [&](char* b, std::uint32_t* s) { return RAVOLibStartJob(h.get(), &p, b, s); });
    EXPECT_TRUE(w.ok) << h.lastError();
}

TEST(RavoLibStartJob, RefusesOutOfRangeRecords) {
    struct Case {
        const char* what;
        std::function<void(tagRavoStartJobParam&)> change;
    };
    static tagRavoAccountItem longName[1]{};
    std::memset(longName[0].name, 'x', sizeof longName[0].name); // 65 characters, no NUL
    const Case cases[] = {
        {"nine-digit job ID", [](tagRavoStartJobParam& p) { p.jobId = 100000000; }},
        {"no element", [](tagRavoStartJobParam& p) { p.mask = 0; }},
        {"no account items", [](tagRavoStartJobParam& p) { p.mask |= 1u << 11; }},
        {"too many account items",
         [](tagRavoStartJobParam& p) {
             p.mask |= 1u << 11;
             p.accountItems = longName;
             p.accountItemCount = RAVO_LIST_MAX + 1;
         }},
        {"65-character account name",
         [](tagRavoStartJobParam& p) {
             p.mask |= 1u << 11;
             p.accountItems = longName;
             p.accountItemCount = 1;
         }},
        {"unterminated computer name",
         [](tagRavoStartJobParam& p) {
             p.mask |= 1u << 7;
             std::memset(p.computerName, 'c', sizeof p.computerName);
         }},
    };
    RavoHandle h;
    for (const Case& c : cases) {
        tagRavoStartJobParam p{};
        p.mask = 1;
        c.change(p);
        std::uint32_t size = 0;
        RAVOLibStartJob(h.get(), &p, nullptr, &size);
        std::vector<char> buffer(size);
        EXPECT_FALSE(RAVOLibStartJob(h.get(), &p, buffer.data(), &size)) << c.what;
        EXPECT_EQ(h.lastError(), -201) << c.what;
    }
}

TEST(RavoLibSetJobConfiguration, WritesCopiesModesAndDateTime) {
    RavoHandle h;
    tagRavoJobConfigParam p{};
    p.mask = 0x3F;
    p.jobId = 3;
    p.copies = 65535;
    p.mismatchMode = 9;
    p.mediaDetection = 5;
    p.dateTime = {9, 8, 7, 5, 3, 2024, 0, 0, 0};
    p.paperSizeDetection = 1;
    Written w = write(h, [&](char* b, std::uint32_t* s) {
        return RAVOLibSetJobConfiguration(h.get(), &p, b, s);
    });
    ASSERT_TRUE(w.ok);
    EXPECT_EQ(w.text, document(false, "SetJobConfiguration",
                               "<ravo:jobID>00000003</ravo:jobID>"
                               "<ravo:jobcopies>65535</ravo:jobcopies>"
                               "<ravo:mismatch_mode>none</ravo:mismatch_mode>"
                               "<ravo:mediadetection>ON</ravo:mediadetection>"
                               "<ravo:datetime>20240305070809</ravo:datetime>"
                               "<ravo:paper_size_detection>OFF</ravo:paper_size_detection>"));

    p.dateTime.year = 10000;
    std::uint32_t size = w.need;
    std::vector<char> buffer(size);
    EXPECT_FALSE(RAVOLibSetJobConfiguration(h.get(), &p, buffer.data(), &size));
    EXPECT_EQ(h.lastError(), -301);
}

TEST(RavoLibVendorCmd, DeclaresTheVendorNamespace) {
    RavoHandle h;
    tagRavoVendorParam p{0xF, 12345678, 1, 0, 0};
    Written w =
        write(h, [&](char* b, std::uint32_t* s) { return RAVOLibVendorCmd(h.get(), &p, b, s); });
    ASSERT_TRUE(w.ok);
    EXPECT_EQ(w.text, document(true, "VendorCmd",
                               "<ravo:jobID>12345678</ravo:jobID>"
                               "<vqz:ijoperation>ModeShift</vqz:ijoperation>"
                               "<vqz:nextpage>OFF</vqz:nextpage>"
                               "<vqz:printpreparation>manualfeed</vqz:printpreparation>"));
    p.mask = 0x10;
    std::uint32_t size = w.need;
    std::vector<char> buffer(size);
    EXPECT_FALSE(RAVOLibVendorCmd(h.get(), &p, buffer.data(), &size));
    EXPECT_EQ(h.lastError(), -501);
}

TEST(RavoLibSendData, WritesTheExamplePacket) {
    RavoHandle h;
    tagRavoSendParam p{};
    p.mask = (1u << 0) | (1u << 1) | (1u << 2) | (1u << 5);
    p.jobId = 1234;
    p.format = 6;
    p.dataSize = 65536;
    p.continueData = 1;
    Written w =
        write(h, [&](char* b, std::uint32_t* s) { return RAVOLibSendData(h.get(), &p, b, s); });
    ASSERT_TRUE(w.ok);
    EXPECT_EQ(w.text, "<?xml version=\"1.0\" encoding=\"utf-8\"?>"
                      "<cmd xmlns:ravo=\"http://ij.tenzo.test/ns/cmd/2008/07/common/\">"
                      "<ravo:contents><ravo:operation>SendData</ravo:operation>"
                      "<ravo:param_set servicetype=\"print\">"
                      "<ravo:jobID>00001234</ravo:jobID>"
                      "<ravo:format>SGRaster</ravo:format>"
                      "<ravo:datasize>65536</ravo:datasize>"
                      "<ravo:continue>ON</ravo:continue>"
                      "</ravo:param_set></ravo:contents></cmd>");
}

TEST(RavoLibSendData, DriverInformationWrapsThePageEndCount) {
    RavoHandle h;
    tagRavoSendParam p{};
    p.mask = (1u << 1) | (1u << 3) | (1u << 4) | (1u << 6) | (1u << 7);
    p.format = 13; // no keyword: "none"
    p.dataWidth = 4294967295u;
    p.dataLength = 0;
    p.pageEndCount = 3;
    Written both =
        write(h, [&](char* b, std::uint32_t* s) { return RAVOLibSendData(h.get(), &p, b, s); });
    ASSERT_TRUE(both.ok);
    EXPECT_EQ(
        both.text,
        document(false, "SendData",
                 "<ravo:format>none</ravo:format>"
                 "<ravo:datawidth>4294967295</ravo:datawidth>"
                 "<ravo:datalength>0</ravo:datalength>"
                 "<ravo:driverinfo><ravo:page_end_num>3</ravo:page_end_num></ravo:driverinfo>"));

    p.mask = 1u << 6;
    Written alone =
        write(h, [&](char* b, std::uint32_t* s) { return RAVOLibSendData(h.get(), &p, b, s); });
    ASSERT_TRUE(alone.ok);
    EXPECT_EQ(alone.text, document(false, "SendData", "<ravo:driverinfo></ravo:driverinfo>"));
}

TEST(RavoLibEndJob, JobDataSizeCountsTheEndJobDocumentItself) {
    RavoHandle h;
    for (std::uint64_t sent : {0ull, 9ull, 99999ull, 12345678ull, 4294966000ull}) {
        tagRavoEndJobParam p{0x7, 2, 1, sent};
        Written w =
            write(h, [&](char* b, std::uint32_t* s) { return RAVOLibEndJob(h.get(), &p, b, s); });
        ASSERT_TRUE(w.ok);
        std::uint64_t total = sent + w.text.size();
        if (total > 4294967295ull)
            total = 4294967295ull;
        EXPECT_EQ(p.jobDataSize, total) << sent;
        EXPECT_NE(
            w.text.find("<ravo:job_datasize>" + std::to_string(total) + "</ravo:job_datasize>"),
            std::string::npos)
            << sent;
    }
}

TEST(RavoLibEndJob, SixDigitTotalIsCorrectedAndLargeSizesCapped) {
    RavoHandle h;
    tagRavoEndJobParam p{0x7, 2, 1, 99999};
    Written w =
        write(h, [&](char* b, std::uint32_t* s) { return RAVOLibEndJob(h.get(), &p, b, s); });
    ASSERT_TRUE(w.ok);
    // 99,999 bytes sent plus this 351-byte document.
    EXPECT_EQ(w.text, document(false, "EndJob",
                               "<ravo:jobID>00000002</ravo:jobID>"
                               "<ravo:impression_num>1</ravo:impression_num>"
                               "<ravo:job_datasize>100350</ravo:job_datasize>"));
    EXPECT_EQ(w.text.size(), 351u);
    EXPECT_EQ(p.jobDataSize, 100350u);

    for (std::uint64_t sent : {4294967296ull, 5000000000ull, 99999999999ull}) {
        p = {0x4, 2, 0, sent};
        w = write(h, [&](char* b, std::uint32_t* s) { return RAVOLibEndJob(h.get(), &p, b, s); });
        ASSERT_TRUE(w.ok);
        EXPECT_EQ(w.text,
                  document(false, "EndJob", "<ravo:job_datasize>4294967295</ravo:job_datasize>"));
        EXPECT_EQ(p.jobDataSize, 4294967295u);
    }

    // Without bit 2 the record's size is only capped.
    p = {0x2, 2, 0, 5000000000ull};
    w = write(h, [&](char* b, std::uint32_t* s) { return RAVOLibEndJob(h.get(), &p, b, s); });
    ASSERT_TRUE(w.ok);
    EXPECT_EQ(p.jobDataSize, 4294967295u);
}

TEST(RavoLibGetStatus, AskingForNothingIsTheEmptyDocument) {
    RavoHandle h;
    tagRavoGetStatusParam p{};
    p.mask = RAVO_GETSTATUS_NOTHING | 0x7FFFF;
    Written w =
        write(h, [&](char* b, std::uint32_t* s) { return RAVOLibGetStatus(h.get(), &p, b, s); });
    ASSERT_TRUE(w.ok);
    EXPECT_EQ(w.text, document(false, "GetStatus", ""));
    EXPECT_EQ(w.text.size(), 232u);
    EXPECT_EQ(w.need, 233u);
}

TEST(RavoLibGetStatus, ItemsAndJobListsInBitOrder) {
    RavoHandle h;
    const std::uint32_t info[] = {5, 99999999};
    const std::uint32_t done[] = {12};
    tagRavoGetStatusParam p{};
    p.mask = (1u << 2) | (1u << 4) | (1u << 5) | (1u << 17) | (1u << 18);
    p.jobInfoCount = 2;
    p.jobInfoIds = info;
    p.jobCompletionCount = 1;
    p.jobCompletionIds = done;
    Written w =
        write(h, [&](char* b, std::uint32_t* s) { return RAVOLibGetStatus(h.get(), &p, b, s); });
    ASSERT_TRUE(w.ok);
    EXPECT_EQ(w.text,
              document(false, "GetStatus",
                       "<ravo:status></ravo:status>"
                       "<ravo:jobinfo jobID=\"00000005\"></ravo:jobinfo>"
                       "<ravo:jobinfo jobID=\"99999999\"></ravo:jobinfo>"
                       "<ravo:jobcompletion_info jobID=\"00000012\"></ravo:jobcompletion_info>"
                       "<vqz:rrf></vqz:rrf><vqz:eid></vqz:eid>"));

    const std::uint32_t tooLong[] = {100000000};
    p.jobCompletionIds = tooLong;
    std::uint32_t size = w.need;
    std::vector<char> buffer(size);
    EXPECT_FALSE(RAVOLibGetStatus(h.get(), &p, buffer.data(), &size));
    EXPECT_EQ(h.lastError(), -901);
    p.mask = 0;
    size = w.need;
    EXPECT_FALSE(RAVOLibGetStatus(h.get(), &p, buffer.data(), &size));
    EXPECT_EQ(h.lastError(), -901);
}

TEST(RavoLibCancelJob, RefusesWithoutJobId) {
    RavoHandle h;
    tagRavoCancelJobParam p{0, 1};
    char buffer[512];
    std::uint32_t size = sizeof buffer;
    EXPECT_FALSE(RAVOLibCancelJob(h.get(), &p, buffer, &size));
    EXPECT_EQ(h.lastError(), -801);
}

} // namespace

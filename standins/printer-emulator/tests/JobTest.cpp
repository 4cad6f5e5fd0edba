// Jobs: the job channel's stream recorded byte for byte with its packets
// checked, the job's way through the status, and media jobs' completion.
#include "Support.h"

#include "printeremu/LinkProtocol.h"

#include <chrono>
#include <thread>

namespace printeremu::test {
namespace {

// Drives an emulated printer over loopback and compares its record with what was sent. The small
// builders make command documents, which the job channel carries as one unbroken stream and the
// command channel takes one at a time, with an answer to each. Because the emulator works through
// a job's stream on its own, the tests wait for a condition on the record before they copy it or
// judge the outcome. Every test starts its own emulator, so records, reserved ids and switches
// such as withheld completion do not carry over.
std::string startJob(const std::string& id, const std::string& description) {
    return command("StartJob", "print",
                   "<ravo:jobID>" + id +
                       "</ravo:jobID><ravo:bidi>0</ravo:bidi>"
                       "<ravo:jobname><![CDATA[Holiday]]></ravo:jobname>"
                       "<ravo:job_description><![CDATA[" +
                       description + "]]></ravo:job_description>");
}

// Only announces a packet: the caller appends the raw bytes itself, which lets a test send fewer
// than the size it names. The flag sets ravo:continue to OFF for the final packet and ON for one
// that has a successor.
std::string sendData(const std::string& id, size_t size, bool last) {
    return command("SendData", "print",
                   "<ravo:jobID>" + id +
                       "</ravo:jobID><ravo:format>SGRaster</ravo:format>"
                       "<ravo:datasize>" +
                       std::to_string(size) + "</ravo:datasize><ravo:continue>" +
                       (last ? "OFF" : "ON") + "</ravo:continue>");
}

// Uses EXPECT rather than ASSERT because an ASSERT can't return from a function with a result.
// After a failed exchange the caller still goes on with whatever the answer holds, so a check that
// some text is absent proves little unless another check finds text that is present.
std::string status(TestChannel& channel) {
    std::string answer;
    EXPECT_EQ(channel.write(command("GetStatus", "print")), 0);
    EXPECT_TRUE(channel.readAnswer(&answer));
    return answer;
}

TEST(JobChannel, RecordsAJobByteForByteAndChecksEveryPacket) {
    auto emulator = startEmulator("lx-q4");
    ASSERT_TRUE(emulator);
    TestChannel data("127.0.0.1", link::kJobChannel, 2);
    TestChannel commands("127.0.0.1", link::kCommandChannel);
    const std::string id = "00004711";
    std::string packet(100, '\0');
    // The factor 7 is odd, so the 100 values stay distinct after wrapping at 256: index 0 gives 0,
    // index 37 gives 259 and so 3. Zero bytes and bytes above 127 are among them, which shows that
    // packet data is not handled as text.
    for (size_t i = 0; i < packet.size(); ++i)
        packet[i] = static_cast<char>(i * 7);
    // The stream is cut in two after the first whole packet, so that the status can be asked for
    // while the job is still open.
    const std::string opening =
        startJob(id, "job-A") +
        command("SetJobConfiguration", "print",
                "<ravo:jobID>" + id + "</ravo:jobID><ravo:jobcopies>2</ravo:jobcopies>") +
        sendData(id, 100, false) + packet;
    // The second packet falls 40 bytes short of what its document announces.
    const std::string closing =
        sendData(id, 100, true) + packet.substr(0, 60) +
        command("EndJob", "print",
                "<ravo:jobID>" + id + "</ravo:jobID><ravo:impression_num>2</ravo:impression_num>");
    uint64_t sent = 0;
    // A lone zero byte outside a job is a keep-alive. The string is built with a count because a
    // plain literal would end at the zero and send nothing.
    ASSERT_EQ(data.send(std::string(1, '\0'), &sent), 0);
    ASSERT_EQ(data.send(opening, &sent), 0);
    // The job enters the record before its EndJob has been sent, so this condition can hold with
    // only the first half on the link.
    ASSERT_TRUE(emulator->waitFor([](const Record& r) { return r.jobs.size() == 1; },
                                  std::chrono::seconds(5)));

    // While it runs the job is listed, and the printer is processing.
    std::string answer = status(commands);
    EXPECT_NE(answer.find("<ravo:status>processing</ravo:status>"), std::string::npos);
    EXPECT_NE(answer.find("<ravo:jobinfo jobID=\"00004711\"><ravo:job_description>job-A"),
              std::string::npos);
    // The emulator is fresh and has finished no job yet, so there is no last job to report.
    EXPECT_EQ(answer.find("lastjobinfo"), std::string::npos);

    ASSERT_EQ(data.send(closing, &sent), 0);
    // This second zero byte doubles as an end marker. Bytes of one link arrive in order, so once
    // two keep-alives are counted the printer has also read everything up to EndJob, and the
    // record copied below is complete.
    ASSERT_EQ(data.send(std::string(1, '\0'), &sent), 0);
    ASSERT_TRUE(emulator->waitFor([](const Record& r) { return r.keepAlives == 2; },
                                  std::chrono::seconds(5)));
    const Record record = emulator->record();
    ASSERT_EQ(record.jobs.size(), 1u);
    // Refers into the local copy of the record, which has to outlive it; later changes in the
    // emulator don't show here.
    const JobRecord& job = record.jobs[0];
    // Documents and packet data are kept together in the order sent, while the keep-alives before
    // and after belong to no job.
    EXPECT_EQ(std::string(job.bytes.begin(), job.bytes.end()), opening + closing);
    EXPECT_EQ(job.jobId, id);
    EXPECT_EQ(job.description, "job-A");
    // The copies come from SetJobConfiguration, the impressions below from EndJob, so both
    // documents must have been read as part of this job.
    EXPECT_EQ(job.copies, 2u);
    EXPECT_EQ(job.impressions, 2u);
    // A packet of the wrong size is noted on the packet alone; the job still completes.
    EXPECT_EQ(job.state, JobState::Completed);
    ASSERT_EQ(job.packets.size(), 2u);
    EXPECT_TRUE(job.packets[0].matches());
    EXPECT_FALSE(job.packets[1].matches());
    // The packet has to end where EndJob's document begins. Taking the announced 100 bytes would
    // swallow the first 40 of that document, and EndJob would be missing from the operations
    // below.
    EXPECT_EQ(job.packets[1].actualSize, 60u);
    EXPECT_EQ(job.operations, (std::vector<std::string>{"StartJob", "SetJobConfiguration",
                                                        "SendData", "SendData", "EndJob"}));

    // Once completed the job is the last job, without its description.
    answer = status(commands);
    EXPECT_NE(answer.find("<ravo:status>idle</ravo:status>"), std::string::npos);
    // The space after the name limits the match to an element with attributes, that is, to a
    // listed job.
    EXPECT_EQ(answer.find("<ravo:jobinfo "), std::string::npos);
    EXPECT_NE(answer.find("<ravo:lastjobinfo jobID=\"00004711\">"), std::string::npos);
    EXPECT_EQ(answer.find("job-A"), std::string::npos);
}

// A host that sends the same id with every job: the first job keeps it,
// each later one is named by the printer, never by an id another job holds
// or one reserved from earlier runs; each job's own data stay with it.
TEST(JobChannel, JobsArrivingWithTheSameIdEachGetTheirOwn) {
    auto emulator = startEmulator("lx-q4");
    ASSERT_TRUE(emulator);
    // The higher of the two sets the start: after 00001001 the second job gets 00001002 and the
    // third 00001003. The lower one has no effect on these numbers.
    emulator->reserveJobIds({"00001001", "00000007"});
    TestChannel data("127.0.0.1", link::kJobChannel, 2);
    const std::string id = "00000002";
    // All documents of a job carry the id the host chose, even where the printer names the job
    // otherwise. SendData and EndJob must therefore go to the job open on the link, not to the
    // first holder of that id.
    const auto job = [&](const std::string& description, size_t size) {
        return startJob(id, description) + sendData(id, size, true) + std::string(size, 'x') +
               command("EndJob", "print", "<ravo:jobID>" + id + "</ravo:jobID>");
    };
    uint64_t sent = 0;
    for (const auto& [description, size] :
         {std::pair<const char*, size_t>{"job-1", 10}, {"job-2", 20}, {"job-3", 30}}) {
        // The jobs follow each other on one link without a pause, so a new StartJob may arrive
        // before anyone has looked at the job before it.
        ASSERT_EQ(data.send(job(description, size), &sent), 0);
    }
    ASSERT_TRUE(emulator->waitFor(
        [](const Record& r) {
            // The size is tested first because the third entry may not exist yet. Waiting for the
            // last job is enough, as the jobs are read in the order sent.
            return r.jobs.size() == 3 && r.jobs[2].state == JobState::Completed;
        },
        std::chrono::seconds(5)));
    const Record record = emulator->record();
    ASSERT_EQ(record.jobs.size(), 3u);
    // Beyond the highest id reserved, the ones held skipped.
    EXPECT_EQ(record.jobs[0].jobId, id);
    EXPECT_EQ(record.jobs[1].jobId, "00001002");
    EXPECT_EQ(record.jobs[2].jobId, "00001003");
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(record.jobs[i].description, "job-" + std::to_string(i + 1));
        EXPECT_EQ(record.jobs[i].state, JobState::Completed);
        ASSERT_EQ(record.jobs[i].packets.size(), 1u);
        // Gives 10, 20 and 30, the sizes sent, so no packet has landed in another job.
        EXPECT_EQ(record.jobs[i].packets[0].actualSize, 10 * (i + 1));
    }
}

TEST(JobChannel, AJobCutByADroppedLinkIsAbortedAndCanBeCancelled) {
    auto emulator = startEmulator("lx-q4");
    ASSERT_TRUE(emulator);
    const std::string id = "00000042";
    const std::string job =
        startJob(id, "job-B") + sendData(id, 5000, true) + std::string(5000, 'x');
    {
        // Has to be set before the job is sent. The limit counts all bytes of the stream,
        // documents included, so it falls well inside the 5000 bytes of data.
        emulator->dropJobAfter(1000);
        TestChannel data("127.0.0.1", link::kJobChannel, 2);
        uint64_t sent = 0;
        EXPECT_EQ(data.send(job, &sent), dp::network_channel::kDisconnected);
        // The count stays 0 although the printer took 1000 bytes: a failed send doesn't tell the
        // host how far it got.
        EXPECT_EQ(sent, 0u);
    }
    ASSERT_TRUE(emulator->waitFor(
        [](const Record& r) { return r.jobs.size() == 1 && r.jobs[0].state == JobState::Aborted; },
        std::chrono::seconds(5)));
    EXPECT_EQ(emulator->record().jobs[0].bytes.size(), 1000u);

    // A job held back on the printer is cancelled by its id.
    emulator->setWithholdCompletion(true);
    TestChannel data("127.0.0.1", link::kJobChannel, 2);
    uint64_t sent = 0;
    ASSERT_EQ(data.send(startJob("00000043", "job-C") +
                            command("EndJob", "print", "<ravo:jobID>00000043</ravo:jobID>"),
                        &sent),
              0);
    ASSERT_TRUE(emulator->waitFor(
        [](const Record& r) {
            // The aborted job keeps its place in the record, so the new one is the second entry.
            return r.jobs.size() == 2 && r.jobs[1].state == JobState::Processing;
        },
        std::chrono::seconds(5)));
    TestChannel commands("127.0.0.1", link::kCommandChannel);
    std::string answer;
    ASSERT_EQ(commands.write(command("GetJobIDList", "print")), 0);
    ASSERT_TRUE(commands.readAnswer(&answer));
    EXPECT_NE(answer.find("<ravo:jobinfo jobID=\"00000043\">"), std::string::npos);
    // The same id twice on purpose: the first round cancels the job, the second repeats the
    // request, and both must be answered.
    for (const char* cancelled : {"00000043", "00000043"}) {
        ASSERT_EQ(
            commands.write(command("CancelJob", "print",
                                   std::string("<ravo:jobID>") + cancelled + "</ravo:jobID>")),
            0);
        ASSERT_TRUE(commands.readAnswer(&answer));
    }
    // The second cancel finds no such job any more.
    EXPECT_NE(answer.find("<ravo:response_detail>IllegalJobID</ravo:response_detail>"),
              std::string::npos);
    EXPECT_EQ(emulator->record().jobs[1].state, JobState::Cancelled);
}

TEST(JobChannel, AWaitWhileHeardLastsAsLongAsThePrinterHearsAndEndsWhenItIsQuiet) {
    using namespace std::chrono_literals;
    auto emulator = startEmulator("lx-q4");
    ASSERT_TRUE(emulator);
    const auto oneJob = [](const Record& r) { return r.jobs.size() == 1; };
    // A condition that already holds succeeds even with a span of zero, so it is looked at before
    // any time is spent.
    EXPECT_TRUE(emulator->waitWhileHeard([](const Record&) { return true; }, 0ms));
    EXPECT_FALSE(emulator->waitWhileHeard(oneJob, 100ms)) << "nothing heard";

    // A peer that asks for the status for twice the quiet span before it
    // starts its job: the wait outlasts the span and sees the job.
    const auto quiet = 500ms;
    const auto started = std::chrono::steady_clock::now();
    // The thread uses locals of this test by reference, so it must be joined before they go.
    // Checks between here and the join are EXPECTs: an ASSERT that returned early would destroy a
    // running thread object, which ends the process.
    std::thread peer([&] {
        TestChannel commands("127.0.0.1", link::kCommandChannel);
        // Asks about every 50 ms for 1000 ms. Each request falls well within the quiet span of 500
        // ms and so starts it anew.
        while (std::chrono::steady_clock::now() - started < 2 * quiet) {
            status(commands);
            std::this_thread::sleep_for(quiet / 10);
        }
        TestChannel data("127.0.0.1", link::kJobChannel, 2);
        uint64_t sent = 0;
        // StartJob alone is enough, since a job counts from its start and the wait only looks at
        // the number of jobs.
        EXPECT_EQ(data.send(startJob("00000044", "job-D"), &sent), 0);
    });
    EXPECT_TRUE(emulator->waitWhileHeard(oneJob, quiet));
    // The clock was read before the thread began, and the job is not sent until 1000 ms after
    // that, so an earlier return would mean the wait did not last for the job.
    EXPECT_GE(std::chrono::steady_clock::now() - started, 2 * quiet);
    peer.join();

    // Once the printer hears nothing more, the wait ends after one span.
    EXPECT_FALSE(
        emulator->waitWhileHeard([](const Record& r) { return r.jobs.size() == 2; }, quiet));
}

TEST(CommandChannel, AnswersTheItemsAskedForAndNgWhenSwitched) {
    auto emulator = startEmulator("lx-q4");
    ASSERT_TRUE(emulator);
    TestChannel channel("127.0.0.1", link::kCommandChannel);
    std::string answer;
    ASSERT_EQ(channel.write(command("GetStatus", "print",
                                    "<ravo:response></ravo:response><ravo:status></ravo:status>"
                                    "<ravo:marker_info></ravo:marker_info>")),
              0);
    ASSERT_TRUE(channel.readAnswer(&answer));
    EXPECT_NE(answer.find("<ravo:marker_info>"), std::string::npos);
    // Once a request names items, the answer is limited to them; this one was not asked for.
    EXPECT_EQ(answer.find("inputbin_status"), std::string::npos);

    emulator->setState("stopped");
    // The refusal is tied to one operation, so GetStatus is still answered normally further down.
    emulator->setNg("DeviceUseOtherJob", "GetCapability");
    ASSERT_EQ(channel.write(command("GetCapability", "print")), 0);
    ASSERT_TRUE(channel.readAnswer(&answer));
    EXPECT_NE(
        answer.find("<ravo:response>NG</ravo:response><ravo:response_detail>DeviceUseOtherJob<"),
        std::string::npos);
    ASSERT_EQ(channel.write(command("GetStatus", "print")), 0);
    ASSERT_TRUE(channel.readAnswer(&answer));
    EXPECT_NE(answer.find("<ravo:status>stopped</ravo:status>"), std::string::npos);
    // A request that names no items gets this one as well, unlike the request above.
    EXPECT_NE(answer.find("<ravo:wasteink>"), std::string::npos);

    // An unknown operation and an unknown service are told apart: GetStatus is a known operation,
    // yet for the scanner it is the service that is refused.
    for (const auto& [doc, detail] : std::vector<std::pair<std::string, std::string>>{
             {command("Cleaning", "print"), "NotSupportOperation"},
             {command("GetStatus", "scanner"), "NotSupportService"}}) {
        ASSERT_EQ(channel.write(doc), 0);
        ASSERT_TRUE(channel.readAnswer(&answer));
        EXPECT_NE(answer.find("<ravo:response_detail>" + detail + "<"), std::string::npos)
            << detail;
    }
}

TEST(MediaService, HandsOutMediaFilesAndReportsJobCompletion) {
    auto emulator = startEmulator("lx-q4");
    ASSERT_TRUE(emulator);
    TestChannel channel("127.0.0.1", link::kCommandChannel);
    // The test relies on this profile entry having an HMI1.xml but nothing for hmi2; a missing
    // entry or file name throws and fails the test.
    const Media& media = emulator->profile().media.at(1);
    auto receive = [&](const std::string& format) {
        std::string answer;
        EXPECT_EQ(
            channel.write(command(
                "ReceiveData", "media",
                "<ravo:format>" + format +
                    "</ravo:format><ravo:papertype>custom-media-type-tenzo-custom</ravo:papertype>"
                    "<ravo:custom_papertype>" +
                    media.id + "</ravo:custom_papertype>")),
            0);
        EXPECT_TRUE(channel.readAnswer(&answer, 65536));
        return answer;
    };
    std::string answer = receive("hmi1");
    const auto& hmi = media.files.at("HMI1.xml");
    const std::string hmiText(hmi.begin(), hmi.end());
    EXPECT_NE(answer.find("<ravo:datasize>" + std::to_string(hmi.size()) + "</ravo:datasize>"),
              std::string::npos);
    // The file follows the answer's document as raw bytes, so the tail of the answer, as long as
    // the file, must equal it.
    EXPECT_EQ(answer.substr(answer.size() - hmi.size()), hmiText);
    answer = receive("hmi2");
    EXPECT_NE(answer.find("<ravo:response_detail>NotFoundFile<"), std::string::npos);

    // A media job completes per job description, or is held back.
    auto runJob = [&](const std::string& description) {
        std::string reply;
        EXPECT_EQ(channel.write(command("StartJob", "media",
                                        "<ravo:bidi>1</ravo:bidi><ravo:job_description><![CDATA[" +
                                            description + "]]></ravo:job_description>")),
                  0);
        EXPECT_TRUE(channel.readAnswer(&reply));
        const auto at = reply.find("<ravo:jobID>");
        // The opening tag is 12 characters long and an id has 8 digits, so this cuts out exactly
        // the id.
        const std::string id = reply.substr(at + 12, 8);
        EXPECT_EQ(
            channel.write(
                command("SendData", "media",
                        "<ravo:jobID>" + id +
                            "</ravo:jobID><ravo:format>pop_header</ravo:format>"
                            "<ravo:datasize>3</ravo:datasize><ravo:continue>OFF</ravo:continue>") +
                "abc"),
            0);
        EXPECT_TRUE(channel.readAnswer(&reply));
        EXPECT_EQ(channel.write(command("EndJob", "media", "<ravo:jobID>" + id + "</ravo:jobID>")),
                  0);
        EXPECT_TRUE(channel.readAnswer(&reply));
    };
    // No cancel is sent for this job: the text reported on completion is simply the one set here.
    emulator->setCompletionText("Cancelled");
    runJob("guid-1");
    // Holds back jobs run from now on; the completion of guid-1 is still reported afterwards.
    emulator->setWithholdCompletion(true);
    runJob("guid-2");
    ASSERT_EQ(channel.write(command("GetStatus", "media")), 0);
    ASSERT_TRUE(channel.readAnswer(&answer));
    EXPECT_NE(answer.find("<ravo:job_description>guid-1</ravo:job_description>"
                          "<ravo:jobcompletion_status>Cancelled</ravo:jobcompletion_status>"),
              std::string::npos);
    EXPECT_EQ(answer.find("guid-2"), std::string::npos);
    const Record record = emulator->record();
    // A job held back is missing from the status but not from the record.
    ASSERT_EQ(record.jobs.size(), 2u);
    EXPECT_EQ(record.jobs[0].formats, std::vector<std::string>{"pop_header"});
    EXPECT_TRUE(record.jobs[0].packets.at(0).matches());
}

} // namespace
} // namespace printeremu::test

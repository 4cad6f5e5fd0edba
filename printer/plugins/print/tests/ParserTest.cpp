// The response parsers on answers built in memory: separated values, pairs,
// status and capability parts, paper-size readers, job ids and job details.
#include "ResponsePrintFilter.h"

#include "dp/plugin/shared/RavoRequest.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

using namespace print_plugin;

node_t element(const std::string& name, const std::string& value,
               std::initializer_list<std::pair<std::string, std::string>> attributes = {},
               std::initializer_list<node_t> children = {}) {
    node_t node(name, value);
    for (const auto& [key, text] : attributes)
        node.addAttr(key, text);
    for (const node_t& child : children)
        node.addChild(child);
    return node;
}

// One answer whose parameter set holds the nodes, linked into a filter for
// the life of the object.
template <typename Filter> class Answer {
public:
    explicit Answer(const node_list& params) {
        std::memset(static_cast<void*>(&spec_), 0, sizeof spec_);
        std::strcpy(spec_.operation, "GetStatusResponse");
        spec_.params = new _tagXmlElemKeyValue[params.size()]();
        spec_.paramCount = static_cast<uint32_t>(params.size());
        for (size_t i = 0; i < params.size(); ++i)
            EXPECT_TRUE(XmlElemKeyValue_from(params[i], &spec_.params[i]));
        filter.linkResponse(&spec_, 1, nullptr);
    }
    ~Answer() {
        filter.unlinkResponse();
        for (uint32_t i = 0; i < spec_.paramCount; ++i)
            cleanup_XmlElemKeyValue(&spec_.params[i]);
        delete[] spec_.params;
    }
    Answer(const Answer&) = delete;
    Answer& operator=(const Answer&) = delete;

    Filter filter;

private:
    _tagCmdSpec spec_;
};

TEST(Parsers, SeparatedValuesAndPairs) {
    Answer<CResponsePrintGetCapabilityFilter> answer({
        element("ravo:papersize", "a,,b"),
        element("ravo:inputbin", ",sheet"),
        element("ravo:inputbinid", "CUT", {{"inputbin", "sheet"}}),
        element("ravo:inputbinid", "", {{"inputbin", "roll1"}}),
        element("ravo:inputbinid", "X", {{"inputbin", "roll2"}, {"other", "y"}}),
    });
    _tagPPCapabilityInfo info{};
    EXPECT_EQ(answer.filter.get_papersize(&info, false), 0u);
    ASSERT_EQ(info.papersize.count, 3u);
    EXPECT_STREQ(info.papersize.values[1], "");
    EXPECT_STREQ(info.papersize.values[2], "b");
    EXPECT_EQ(answer.filter.get_inputbin(&info), kParseEmpty); // an empty first piece
    VALUE_LIST absent{};
    EXPECT_EQ(answer.filter.get_separated_value("ravo:roll_media_width", ',', &absent),
              kParseNotFound);

    // The element with two attributes is no pair; an empty text marks 11.
    EXPECT_EQ(answer.filter.get_inputbin_id(&info), kParseEmpty);
    ASSERT_EQ(info.inputbinIdCount, 2u);
    EXPECT_STREQ(info.inputbinId[0].element, "CUT");
    EXPECT_STREQ(info.inputbinId[0].attribute, "sheet");
    EXPECT_STREQ(info.inputbinId[1].attribute, "roll1");
    releaseElementAttributePair(info.inputbinId, info.inputbinIdCount);
    for (VALUE_LIST* list : {&info.papersize, &info.inputbin})
        releaseValueList(list);

    uint32_t value = 0;
    EXPECT_EQ(getSeparatedValue("10,20", 1, ',', &value), 0u);
    EXPECT_EQ(value, 20u);
    EXPECT_EQ(getSeparatedValue("10,20", 2, ',', &value), kParseBadValue);
    EXPECT_EQ(getSeparatedValue("10,x", 1, ',', &value), kParseBadValue);
    int32_t signedValue = 0;
    EXPECT_EQ(getSeparatedSignedValue("-5", 0, ',', &signedValue), 0u);
    EXPECT_EQ(signedValue, -5);
}

TEST(Parsers, StatusPartsAndTheirFlags) {
    Answer<CResponsePrintGetStatusFilter> empty(
        {element("ravo:status", ""),
         element("ravo:currentpapertype", "plain", {{"physicalinputbin", "sheet"}, {"x", "y"}})});
    _tagPPStatusInfo info{};
    uint32_t flags = 0;
    // An empty status leaves its bit clear without failing; an absent one fails.
    EXPECT_EQ(CStatusOutputInfo().get_error(empty.filter.get_status(&info), &flags), 0u);
    EXPECT_EQ(flags, 0u);
    // A current paper type with two attributes is no pair: 10, bit clear.
    EXPECT_EQ(empty.filter.get_current_paper_type(&info), kParseNotFound);
    EXPECT_EQ(CCurrentPaperTypeOutputInfo().get_error(kParseNotFound, &flags), 0u);
    EXPECT_EQ(flags, 0u);
    EXPECT_EQ(CCurrentPaperTypeOutputInfo().get_error(kParseEmpty, &flags), 0u);
    EXPECT_EQ(flags, PP_GET_STATUS_CURRENTPAPERTYPE);

    Answer<CResponsePrintGetStatusFilter> none({element("ravo:response", "OK")});
    flags = 0xFF;
    EXPECT_EQ(CStatusOutputInfo().get_error(none.filter.get_status(&info), &flags), kParseBadValue);
    EXPECT_EQ(flags & PP_GET_STATUS_STATUS, 0u);

    Answer<CResponsePrintGetStatusFilter> full({
        element("ravo:status", "idle"),
        element(
            "ravo:status_detail_list", "", {},
            {element("ravo:item", "", {{"id", "7"}},
                     {element("ravo:severity", "1A"), element("ravo:summary", "ink low"),
                      element("ravo:error_code", "ff"), element("ravo:suffix_code", "3"),
                      element("ravo:additional_info", "", {},
                              {element("ravo:color", "cyan"), element("ravo:color", "black")})})}),
        element("ravo:marker_info", "", {},
                {element("ravo:ink", "", {},
                         {element("ravo:model", "T1"), element("ravo:color", "cyan"),
                          element("ravo:level", "-1"), element("vqz:tca", "C1"),
                          element("ravo:capacity", "80")})}),
        element(
            "ravo:inputbin_status", "", {},
            {element("ravo:item", "", {{"physicalinputbin", "roll1"}},
                     {element("ravo:detection", "set"), element("ravo:linger_percent", "40")})}),
    });
    _tagPPStatusInfo status{};
    ASSERT_EQ(full.filter.get_status(&status), 0u);
    EXPECT_STREQ(status.status, "idle");
    ASSERT_EQ(full.filter.get_status_detail_list(&status), 0u);
    ASSERT_EQ(status.detailCount, 1u);
    EXPECT_EQ(status.detailList[0].id, 7u);
    EXPECT_EQ(status.detailList[0].severity, 0x1Au);
    EXPECT_EQ(status.detailList[0].errorCode, 0xFFu);
    EXPECT_EQ(status.detailList[0].suffixCode, 3u);
    EXPECT_STREQ(status.detailList[0].summary, "ink low");
    ASSERT_EQ(status.detailList[0].colorCount, 2u);
    EXPECT_STREQ(status.detailList[0].colors[1], "black");
    ASSERT_EQ(full.filter.get_marker_info(&status), 0u);
    ASSERT_EQ(status.markerCount, 1u);
    EXPECT_EQ(status.markerList[0].level, -1);
    EXPECT_EQ(status.markerList[0].capacity, 80u);
    EXPECT_EQ(status.markerList[0].icon, nullptr);
    EXPECT_STREQ(status.markerList[0].tca, "C1");
    ASSERT_EQ(full.filter.get_inputbin_status(&status), 0u);
    ASSERT_EQ(status.inputbinStatusCount, 1u);
    EXPECT_STREQ(status.inputbinStatusList[0].physicalInputbin, "roll1");
    EXPECT_EQ(std::memcmp(status.inputbinStatusList[0].detectionPosition, "set\0\0", 5), 0);
    EXPECT_EQ(status.inputbinStatusList[0].lingerPercent, 40u);
    // What the export's release frees, freed here by hand.
    std::free(status.status);
    std::free(status.detailList[0].summary);
    for (uint32_t i = 0; i < 2; ++i)
        std::free(status.detailList[0].colors[i]);
    delete[] status.detailList[0].colors;
    delete[] status.detailList;
    for (char* text :
         {status.markerList[0].model, status.markerList[0].color, status.markerList[0].tca})
        std::free(text);
    delete[] status.markerList;
    std::free(status.inputbinStatusList[0].physicalInputbin);
    std::free(status.inputbinStatusList[0].detectionPosition);
    delete[] status.inputbinStatusList;
}

TEST(Parsers, PaperSizeReaders) {
    Answer<CResponsePrintGetCapabilityFilter> answer({
        element("ravo:papersize", "a4,a3,roll_only"),
        element("ravo:inputbin", "manual,roll1"),
        element("ravo:inputbin_logical_name", "Manual_feed", {{"inputbin", "manual"}}),
        element("ravo:inputbin_logical_name", "roll_1", {{"inputbin", "roll1"}}),
        element("ravo:availableinputbin", "manual,roll1", {{"papersize", "a4"}}),
        element("ravo:availableinputbin", "manual", {{"papersize", "a3"}}),
        element("ravo:availableinputbin", "roll1", {{"papersize", "roll_only"}}),
        element("ravo:margin_border", "1,2,3,4", {{"papersize", "a4"}}),
        element("ravo:papersize_size", "21000,29700", {{"papersize", "a4"}}),
        element("ravo:papersize_custom_width", "20300:43180", {{"inputbin", "roll1"}}),
    });
    _t_papercap p;
    ASSERT_EQ(answer.filter.get_margin_border("a4", &p), 0u);
    EXPECT_EQ(p.margin[0], 2);
    EXPECT_EQ(p.margin[1], 1);
    EXPECT_EQ(p.margin[2], 4);
    EXPECT_EQ(p.margin[3], 3);
    ASSERT_EQ(answer.filter.get_papersize_size("a4", &p), 0u);
    EXPECT_EQ(p.width, 21000u);
    EXPECT_EQ(p.height, 29700u);
    EXPECT_EQ(answer.filter.get_papersize_size("a3", &p), kParseNotFound);
    ASSERT_EQ(answer.filter.get_papersize_custom_width("roll1", &p), 0u);
    EXPECT_EQ(p.customMinWidth, 20300u);
    EXPECT_EQ(p.customMaxWidth, 43180u);
    EXPECT_EQ(answer.filter.get_papersize_custom_height("roll1", &p), kParseNotFound);

    // With a roll bin, a size only roll bins take is dropped.
    _tagPPCapabilityInfo info{};
    ASSERT_EQ(answer.filter.get_papersize(&info, true), 0u);
    ASSERT_EQ(info.papersize.count, 2u);
    EXPECT_STREQ(info.papersize.values[0], "a4");
    EXPECT_STREQ(info.papersize.values[1], "a3");
    releaseValueList(&info.papersize);
}

TEST(Parsers, JobIdsAndDetails) {
    Answer<CJobIdListFilter> ids({element("ravo:jobinfo", "", {{"jobID", "00000001"}}),
                                  element("ravo:jobinfo", "", {{"jobID", "00000002"}}),
                                  element("ravo:jobinfo", "", {{"jobID", "00000003"}})});
    PPJobId slots[2];
    std::memset(slots, 0x5A, sizeof slots);
    uint32_t count = 2;
    EXPECT_EQ(ids.filter.get(slots, &count), kParseTooSmall);
    EXPECT_EQ(count, 3u);
    EXPECT_EQ(static_cast<unsigned char>(slots[0][0]), 0x5Au); // no slot written
    PPJobId room[3];
    count = 3;
    ASSERT_EQ(ids.filter.get(room, &count), 0u);
    EXPECT_STREQ(room[2], "00000003");

    Answer<CJobDetailFilter> details({
        element("ravo:jobinfo", "", {{"jobID", "abc"}},
                {element("ravo:jobname", "Holiday"), element("ravo:jobcopies", "2"),
                 element("ravo:jobprogress", "printing"),
                 element("ravo:jobprogress_detail", "", {},
                         {element("ravo:state", "run"), element("ravo:reason", "r")})}),
        element("ravo:jobcompletion_info", "", {{"jobID", "ABC"}},
                {element("ravo:jobcompletion_status", "success")}),
        element("ravo:jobcompletion_info", "", {{"jobID", "def"}},
                {element("ravo:jobcompletion_status", "cancel")}),
    });
    std::string joined;
    ASSERT_EQ(details.filter.get(&joined), 0u);
    EXPECT_EQ(joined, "ABC,abc,def");
    std::vector<tagPPJOB_DETAIL> list;
    ASSERT_EQ(details.filter.fetchJobDetail(&list, true), 0u);
    ASSERT_EQ(details.filter.fetchJobDetail(&list, false), 0u);
    ASSERT_EQ(list.size(), 2u); // ABC merged into abc
    EXPECT_STREQ(list[0].jobID, "ABC");
    EXPECT_STREQ(list[0].jobname, "Holiday");
    EXPECT_EQ(uint32_t(list[0].jobcopies), 2u); // a packed field, read by value
    EXPECT_STREQ(list[0].jobprogress, "success");
    EXPECT_STREQ(list[0].state, "run");
    EXPECT_STREQ(list[1].jobprogress, "cancel");

    // A text too long for its field fails the job.
    Answer<CJobDetailFilter> tooLong({element("ravo:jobinfo", "", {{"jobID", "1"}},
                                              {element("ravo:inputbin", std::string(40, 'x'))})});
    std::vector<tagPPJOB_DETAIL> none;
    EXPECT_EQ(tooLong.filter.fetchJobDetail(&none, true), kParseFailed);
}

} // namespace

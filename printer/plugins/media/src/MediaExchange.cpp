/*
 * Runs a single request against the "media" service and hands the engine's result back unchanged.
 * The caller builds the parameters, for instance with customMediaPair, and passes a filter to
 * exchange. After a failure it can give that same filter to detailIsNotFound to tell a missing
 * file from other errors.
 */
#include "MediaExchange.h"

#include "dp/plugin/shared/Logging.h"
#include "dp/plugin/shared/Sequence.h"

#include <memory>
#include <strings.h>

namespace media {

namespace {
constexpr char kMediaExchangeUnit[] = "MediaExchange";
}

ParamList customMediaPair(const char* mediaId) {
    return {{"ravo:papertype", kCustomMediaType}, {"ravo:custom_papertype", mediaId}};
}

uint32_t exchange(const _tagPipsConfig* config, uint32_t operation, const ParamList& params,
                  CResponseFilter* filter) {
    std::unique_ptr<CSequence> sequence(CSequenceGenerator::generate(operation, nullptr, false));
    if (!sequence) {
        logging(kMediaExchangeUnit, __LINE__, kLogError, 1, "fail generate sequence");
        return 1;
    }
    // The two queries start at the START step; any other operation starts at BODY.
    const uint32_t step = operation == RAVOOP_GET_CAPABILITY || operation == RAVOOP_GET_STATUS
                              ? RAVOSEQ_START
                              : RAVOSEQ_BODY;
    CSimpleRequest request("media", operation, sequence->getJobDescription(), step);
    for (const auto& [name, value] : params) {
        if (!request.addParam(name.c_str(), value.c_str())) {
            // The log gets the whole list, not just the refused pair, for example "a = 1, b = 2".
            std::string all;
            for (const auto& [n, v] : params)
                all += (all.empty() ? "" : ", ") + n + " = " + v;
            logging(kMediaExchangeUnit, __LINE__, kLogError, 1, "fail addParam (%s)", all.c_str());
            return 1;
        }
    }
    const uint32_t result = sequence->startAll(&request, config, filter);
    if (result != 0)
        logging(kMediaExchangeUnit, __LINE__, kLogError, result, "fail sequence start");
    return result;
}

bool detailIsNotFound(CResponseFilter* filter) {
    const char* detail = filter->getDetailString();
    // A filter without a detail string counts as some other failure, so null gives false.
    return detail != nullptr && ::strcasecmp(detail, "NotFoundFile") == 0;
}

} // namespace media

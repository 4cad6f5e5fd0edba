// One POST of one queue entry to the collector, over libcurl (loaded with
// the first exchange).
#pragma once

#include <tallymeter/CurlLibrary.h>

#include <curl/curl.h>

#include <condition_variable>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace tallymeter::detail {

// How an exchange ended, as the dispatcher handles it.
enum class RequestResult {
    Delivered = 1, // a 2xx answer: the entry is deleted
    Retry = 2,     // a transport error, 429 or 5xx: the entry waits for a later pass
    Refused = 3,   // any other status: the collector will never take it; deleted
};

class HttpTransfers;

class QGARequest : public std::enable_shared_from_this<QGARequest> {
public:
    using DoneCallback =
        std::function<void(RequestResult, const std::string& tid, const std::string& key)>;

    QGARequest() = default;
    // An exchange abandoned at shutdown still frees its headers.
    ~QGARequest();
    QGARequest(const QGARequest&) = delete;
    QGARequest& operator=(const QGARequest&) = delete;

    std::string tid;
    std::string requestId;
    std::string postString;
    std::string apisecret;
    bool dryRun = false;

    void setRequestCallback(DoneCallback callback) { requestDoneCallback_ = std::move(callback); }
    // Builds the POST to `collectorAddress` and hands it to `transfers`;
    // returns once it is started. A request that cannot start ends at once
    // as a transport error.
    void post(HttpTransfers& transfers, const std::string& collectorAddress);
    static std::string userAgent();

    // Called by the transfers thread.
    void appendData(const char* data, std::size_t size);
    void complete(CURLcode code, long status);

private:
    void done();

    std::mutex mutex_;
    std::string receivedData_;
    std::string errorText_;
    long status_ = 0;
    bool hasError_ = false;
    char errorBuffer_[CURL_ERROR_SIZE] = {};
    curl_slist* headers_ = nullptr;
    DoneCallback requestDoneCallback_;

    friend class HttpTransfers;
};

// Runs every open exchange on one thread of its own, started with the first
// one; the results are handled on that thread.
class HttpTransfers {
public:
    HttpTransfers();
    // Abandons the open exchanges without results.
    ~HttpTransfers();
    HttpTransfers(const HttpTransfers&) = delete;
    HttpTransfers& operator=(const HttpTransfers&) = delete;

    bool add(CURL* handle, std::shared_ptr<QGARequest> request);
    std::size_t openCount();

private:
    void run();

    // Set by the first add; null when libcurl cannot be loaded, and every
    // exchange then fails to start.
    bool started_ = false;
    const tallymeter::CurlLibrary* curl_ = nullptr;
    CURLM* multi_ = nullptr;
    std::mutex mutex_;
    std::vector<std::pair<CURL*, std::shared_ptr<QGARequest>>> incoming_;
    std::map<CURL*, std::shared_ptr<QGARequest>> open_;
    bool stopping_ = false;
    std::thread thread_;
};

// The collector address of one request: base, path and the percent-encoded query.
std::string requestAddress(const std::string& collectorAddress, bool dryRun, const std::string& tid,
                           const std::string& apisecret);
std::string percentEncode(const std::string& text);

} // namespace tallymeter::detail

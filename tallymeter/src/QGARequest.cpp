// One POST of one queue entry to the collector, and the thread that runs the
// open exchanges.
#include "QGARequest.h"

#include "LogMacros.h"
#include "Platform.h"

#include <cstdio>
#include <pthread.h>

namespace tallymeter::detail {

namespace {

constexpr long kTimeoutMillis = 30000;

std::size_t writeBody(char* data, std::size_t size, std::size_t count, void* user) {
    static_cast<QGARequest*>(user)->appendData(data, size * count);
    return size * count;
}

} // namespace

std::string percentEncode(const std::string& text) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    for (const char ch : text) {
        const auto c = static_cast<unsigned char>(ch);
        if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
            c == '-' || c == '.' || c == '_' || c == '~') {
            out += ch;
        } else {
            out += '%';
            out += kHex[c >> 4];
            out += kHex[c & 0xF];
        }
    }
    return out;
}

std::string requestAddress(const std::string& collectorAddress, bool dryRun, const std::string& tid,
                           const std::string& apisecret) {
    return collectorAddress + (dryRun ? "debug/mp/collect" : "mp/collect") +
           "?measurement_id=" + percentEncode(tid) + "&api_secret=" + percentEncode(apisecret);
}

QGARequest::~QGARequest() {
    // Headers are only ever made by a loaded library.
    if (headers_)
        curlLibrary()->slist_free_all(headers_);
}

std::string QGARequest::userAgent() {
    const platform::SystemVersion version = platform::systemVersion();
    char text[96];
    std::snprintf(text, sizeof text, "Mozilla/5.0 (X11; Linux %ld_%ld_%ld)", version.major,
                  version.minor, version.patch);
    return text;
}

void QGARequest::post(HttpTransfers& transfers, const std::string& collectorAddress) {
    const CurlLibrary* curl = curlLibrary();
    {
        std::lock_guard lock(mutex_);
        receivedData_.clear();
    }
    CURL* easy = curl ? curl->easy_init() : nullptr;
    if (easy) {
        // The address holds the secret: it is never written to the log.
        const std::string address = requestAddress(collectorAddress, dryRun, tid, apisecret);
        headers_ = curl->slist_append(headers_, ("User-Agent: " + userAgent()).c_str());
        headers_ = curl->slist_append(headers_, "Content-Type: application/json");
        headers_ = curl->slist_append(headers_, "Cache-Control: no-cache");
        headers_ = curl->slist_append(headers_, "Expect:");
        curl->easy_setopt(easy, CURLOPT_URL, address.c_str());
        curl->easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
        curl->easy_setopt(easy, CURLOPT_POST, 1L);
        curl->easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE,
                          static_cast<curl_off_t>(postString.size()));
        curl->easy_setopt(easy, CURLOPT_COPYPOSTFIELDS, postString.c_str());
        curl->easy_setopt(easy, CURLOPT_HTTPHEADER, headers_);
        curl->easy_setopt(easy, CURLOPT_TIMEOUT_MS, kTimeoutMillis);
        curl->easy_setopt(easy, CURLOPT_SSLVERSION, static_cast<long>(CURL_SSLVERSION_TLSv1_2));
        curl->easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
        curl->easy_setopt(easy, CURLOPT_WRITEFUNCTION, writeBody);
        curl->easy_setopt(easy, CURLOPT_WRITEDATA, this);
        curl->easy_setopt(easy, CURLOPT_ERRORBUFFER, errorBuffer_);
        if (transfers.add(easy, shared_from_this())) {
            QGA_INFO("QGARequest::post", "start connect succeeded, connectionId[%s]",
                     requestId.c_str());
            return;
        }
        curl->easy_cleanup(easy);
    }
    // No exchange could start: the entry must not stay in flight for ever.
    QGA_ERROR("QGARequest::post", "start connect failed, connectionId[%s]", requestId.c_str());
    complete(CURLE_FAILED_INIT, 0);
}

void QGARequest::appendData(const char* data, std::size_t size) {
    QGA_VERBOSE("QGARequest::didReceiveData", "received bytes[%lu]",
                static_cast<unsigned long>(size));
    std::lock_guard lock(mutex_);
    receivedData_.append(data, size);
    QGA_VERBOSE("QGARequest::didReceiveData", "received total bytes[%lu]",
                static_cast<unsigned long>(receivedData_.size()));
}

void QGARequest::complete(CURLcode code, long status) {
    {
        std::lock_guard lock(mutex_);
        status_ = status;
        if (code != CURLE_OK) {
            hasError_ = true;
            const CurlLibrary* curl = curlLibrary();
            errorText_ = errorBuffer_[0] ? errorBuffer_
                         : curl          ? curl->easy_strerror(code)
                                         : "libcurl cannot be loaded";
        }
    }
    if (code == CURLE_OK)
        QGA_VERBOSE("QGARequest::didReceiveResponse", "received response: [status %ld]", status);
    else
        QGA_ERROR("QGARequest::didCompleteWithError", "error occurred: error[%s]",
                  errorText_.c_str());
    done();
    if (headers_) {
        curlLibrary()->slist_free_all(headers_);
        headers_ = nullptr;
    }
}

void QGARequest::done() {
    RequestResult result;
    DoneCallback callback;
    {
        std::lock_guard lock(mutex_);
        if (!receivedData_.empty())
            QGA_VERBOSE("QGARequest::done", "receivedString=%s", receivedData_.c_str());
        else
            QGA_VERBOSE("QGARequest::done", "no receivedString(receivedData size[%ld])", 0L);
        if (hasError_) {
            QGA_ERROR("QGARequest::done", "connect error[%s]", errorText_.c_str());
            result = RequestResult::Retry;
        } else if (status_ >= 200 && status_ < 300) {
            result = RequestResult::Delivered;
        } else if (status_ == 429 || (status_ >= 500 && status_ < 600)) {
            QGA_ERROR("QGARequest::done", "collector busy, status[%ld] requestId[%s]", status_,
                      requestId.c_str());
            result = RequestResult::Retry;
        } else {
            QGA_ERROR("QGARequest::done", "collector refused the report, status[%ld] requestId[%s]",
                      status_, requestId.c_str());
            result = RequestResult::Refused;
        }
        callback = requestDoneCallback_;
    }
    if (callback)
        callback(result, tid, requestId);
}

HttpTransfers::HttpTransfers() = default;

HttpTransfers::~HttpTransfers() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    // No exchange starts from now on: multi_ stays as it is.
    if (multi_)
        curl_->multi_wakeup(multi_);
    if (thread_.joinable())
        thread_.join();
    for (auto& [handle, request] : open_) {
        curl_->multi_remove_handle(multi_, handle);
        curl_->easy_cleanup(handle);
    }
    for (auto& [handle, request] : incoming_)
        curl_->easy_cleanup(handle);
    if (multi_)
        curl_->multi_cleanup(multi_);
}

bool HttpTransfers::add(CURL* handle, std::shared_ptr<QGARequest> request) {
    {
        std::lock_guard lock(mutex_);
        if (stopping_)
            return false;
        // The first exchange loads libcurl and starts the thread.
        if (!started_) {
            started_ = true;
            curl_ = curlLibrary();
            multi_ = curl_ ? curl_->multi_init() : nullptr;
            if (multi_)
                thread_ = std::thread([this] { run(); });
        }
        if (!multi_)
            return false;
        incoming_.emplace_back(handle, std::move(request));
    }
    curl_->multi_wakeup(multi_);
    return true;
}

std::size_t HttpTransfers::openCount() {
    std::lock_guard lock(mutex_);
    return open_.size() + incoming_.size();
}

void HttpTransfers::run() {
    ::pthread_setname_np(::pthread_self(), "tallymeter-http");
    for (;;) {
        std::vector<std::pair<CURL*, std::shared_ptr<QGARequest>>> added;
        {
            std::lock_guard lock(mutex_);
            if (stopping_)
                return;
            added.swap(incoming_);
        }
        for (auto& [handle, request] : added) {
            if (curl_->multi_add_handle(multi_, handle) == CURLM_OK) {
                std::lock_guard lock(mutex_);
                open_.emplace(handle, std::move(request));
            } else {
                curl_->easy_cleanup(handle);
                request->complete(CURLE_FAILED_INIT, 0);
            }
        }
        int running = 0;
        curl_->multi_perform(multi_, &running);
        int left = 0;
        while (CURLMsg* message = curl_->multi_info_read(multi_, &left)) {
            if (message->msg != CURLMSG_DONE)
                continue;
            CURL* handle = message->easy_handle;
            const CURLcode code = message->data.result;
            long status = 0;
            curl_->easy_getinfo(handle, CURLINFO_RESPONSE_CODE, &status);
            std::shared_ptr<QGARequest> request;
            {
                std::lock_guard lock(mutex_);
                const auto it = open_.find(handle);
                if (it != open_.end()) {
                    request = std::move(it->second);
                    open_.erase(it);
                }
            }
            curl_->multi_remove_handle(multi_, handle);
            curl_->easy_cleanup(handle);
            if (request)
                request->complete(code, status);
        }
        curl_->multi_poll(multi_, nullptr, 0, 1000, nullptr);
    }
}

} // namespace tallymeter::detail

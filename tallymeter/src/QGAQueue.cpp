// The waiting and pending queues and the in-flight set.
#include "QGAQueue.h"

#include "LogMacros.h"

#include <algorithm>

namespace tallymeter::detail {

namespace {

bool hasTid(const QueueEntry& entry, const std::string& tid) {
    const auto it = entry.find("tid");
    return it != entry.end() && it->second == tid;
}

} // namespace

void QGAQueue::enqueue(QueueEntry entry) {
    std::lock_guard lock(mutex_);
    queue_.push_back(std::move(entry));
}

std::optional<QueueEntry> QGAQueue::dequeue() {
    std::lock_guard lock(mutex_);
    if (queue_.empty())
        return std::nullopt;
    QueueEntry entry = std::move(queue_.front());
    queue_.pop_front();
    return entry;
}

std::size_t QGAQueue::count() const {
    std::lock_guard lock(mutex_);
    return queue_.size();
}

std::size_t QGAQueue::countItemsOfTid(const std::string& tid) const {
    std::lock_guard lock(mutex_);
    return static_cast<std::size_t>(std::count_if(
        queue_.begin(), queue_.end(), [&](const QueueEntry& e) { return hasTid(e, tid); }));
}

bool QGAQueue::contains(const std::string& tid) const {
    return countItemsOfTid(tid) > 0;
}

std::vector<std::string> QGAQueue::keys() const {
    std::lock_guard lock(mutex_);
    std::vector<std::string> keys;
    for (const QueueEntry& entry : queue_)
        keys.push_back(entry.at("key"));
    return keys;
}

void QGASet::add(QueueEntry entry) {
    const std::string key = entry["key"];
    {
        std::lock_guard lock(mutex_);
        set_[key] = std::move(entry);
    }
    QGA_VERBOSE("QGASet::add", "key[%s]", key.c_str());
}

bool QGASet::remove(const std::string& key, std::optional<QueueEntry>& removed) {
    std::lock_guard lock(mutex_);
    if (set_.empty()) {
        QGA_ERROR("QGASet::remove", "no contents");
        return false;
    }
    const auto it = set_.find(key);
    if (it == set_.end())
        return false;
    removed = std::move(it->second);
    set_.erase(it);
    return true;
}

std::size_t QGASet::count() const {
    std::lock_guard lock(mutex_);
    return set_.size();
}

std::size_t QGASet::countItemsOfTid(const std::string& tid) const {
    std::lock_guard lock(mutex_);
    return static_cast<std::size_t>(std::count_if(
        set_.begin(), set_.end(), [&](const auto& item) { return hasTid(item.second, tid); }));
}

bool QGASet::contains(const std::string& tid) const {
    return countItemsOfTid(tid) > 0;
}

} // namespace tallymeter::detail

// Queue entries and the collections that hold them in memory: the waiting
// and pending queues (first in, first out) and the in-flight set.
#pragma once

#include <cstddef>
#include <deque>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace tallymeter::detail {

// "key" (13 digits, also the file name), "tid", "payload" and, in memory
// only, "apisecret".
using QueueEntry = std::map<std::string, std::string>;

// Every single operation takes the collection's own lock; `coarseLock` is
// the separate lock callers hold around a sequence of operations.
class QGAQueue {
public:
    void enqueue(QueueEntry entry);
    std::optional<QueueEntry> dequeue();
    std::size_t count() const;
    std::size_t countItemsOfTid(const std::string& tid) const;
    // True when an entry of the measurement identifier is held.
    bool contains(const std::string& tid) const;
    // The keys in queue order.
    std::vector<std::string> keys() const;

    std::recursive_mutex coarseLock;

private:
    mutable std::mutex mutex_;
    std::deque<QueueEntry> queue_;
};

class QGASet {
public:
    void add(QueueEntry entry);
    // Removes the entry with `key` and hands it out; false when none has it.
    bool remove(const std::string& key, std::optional<QueueEntry>& removed);
    std::size_t count() const;
    std::size_t countItemsOfTid(const std::string& tid) const;
    bool contains(const std::string& tid) const;

private:
    mutable std::mutex mutex_;
    std::map<std::string, QueueEntry> set_; // by key
};

} // namespace tallymeter::detail

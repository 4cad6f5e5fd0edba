// The live handles of one kind that the module has handed out. A handle is
// only ever used after it has been found here, so a stale or foreign handle
// gives an error instead of a crash, and an object stays alive while a call
// that found it still runs.
#pragma once

#include <memory>
#include <mutex>
#include <unordered_map>

namespace cmm {

template <class T> class HandleRegistry {
public:
    // Takes the object over; the returned pointer is its handle.
    T* add(std::shared_ptr<T> object) {
        T* handle = object.get();
        std::lock_guard<std::mutex> lock(mutex_);
        objects_[handle] = std::move(object);
        return handle;
    }

    // The object behind a handle, or empty when the handle is not live.
    std::shared_ptr<T> find(const void* handle) const {
        std::lock_guard<std::mutex> lock(mutex_);
        auto it = objects_.find(handle);
        return it == objects_.end() ? nullptr : it->second;
    }

    // Forgets the handle; false when it was not live.
    bool remove(const void* handle) {
        std::shared_ptr<T> object; // released outside the lock
        std::lock_guard<std::mutex> lock(mutex_);
        auto it = objects_.find(handle);
        if (it == objects_.end())
            return false;
        object = std::move(it->second);
        objects_.erase(it);
        return true;
    }

    // Forgets every handle whose object satisfies pred.
    template <class Pred> void removeIf(Pred pred) {
        std::lock_guard<std::mutex> lock(mutex_);
        std::erase_if(objects_, [&](const auto& entry) { return pred(*entry.second); });
    }

private:
    mutable std::mutex mutex_;
    std::unordered_map<const void*, std::shared_ptr<T>> objects_;
};

} // namespace cmm

// Small look-ups over lists of shared records.
#pragma once

#include <memory>
#include <string>
#include <vector>

namespace qmk::model {

class ArrayUtil {
public:
    // The first record whose id is exactly the given one; null when none.
    template <class R>
    static std::shared_ptr<R> findById(const std::vector<std::shared_ptr<R>>& list,
                                       const std::string& id) {
        for (const auto& record : list) {
            if (record && record->getId() == id) {
                return record;
            }
        }
        return nullptr;
    }
};

} // namespace qmk::model

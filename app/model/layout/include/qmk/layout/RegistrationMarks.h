// Which registration marks are printed around the slots: corner, inner corner
// and centre marks, the corner-mark type and the marks' offset.
//
// The least the layout model reads of the print job's registration marks; the
// print job model extends it when it is built.
#pragma once

#include "qmk/common/Observable.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace qmk::model {

class RegistrationMarks : public Observable {
public:
    static std::shared_ptr<RegistrationMarks> create() {
        return std::make_shared<RegistrationMarks>();
    }
    // A new object copied from the given one.
    static std::shared_ptr<RegistrationMarks> create(const RegistrationMarks& other) {
        return std::make_shared<RegistrationMarks>(other);
    }

    virtual bool isUsingCornerMarks() const { return cornerMarks_; }
    virtual bool isUsingInnerCornerMarks() const { return innerCornerMarks_; }
    virtual bool isUsingCenterMarks() const { return centerMarks_; }
    std::vector<int> getCornerMarksTypes() const { return cornerMarksTypes_; }
    int getCurrentCornerMarksTypeIndex() const { return currentCornerMarksTypeIndex_; }
    int32_t getOffsetPosition_100mm() const { return offsetPosition_100mm_; }

    void setIsUsingCornerMarks(bool on) { cornerMarks_ = on; }
    void setIsUsingInnerCornerMarks(bool on) { innerCornerMarks_ = on; }
    void setIsUsingCenterMarks(bool on) { centerMarks_ = on; }
    void setCornerMarksTypes(std::vector<int> types) { cornerMarksTypes_ = std::move(types); }
    void setCurrentCornerMarksTypeIndex(int index) { currentCornerMarksTypeIndex_ = index; }
    void setOffsetPosition_100mm(int32_t offset) { offsetPosition_100mm_ = offset; }

private:
    bool cornerMarks_ = false;
    bool innerCornerMarks_ = false;
    bool centerMarks_ = false;
    std::vector<int> cornerMarksTypes_;
    int currentCornerMarksTypeIndex_ = 0;
    int32_t offsetPosition_100mm_ = 0;
};

} // namespace qmk::model

// Sets a variable for the length of a scope and puts its old value back.
#pragma once

namespace qmk::common {

template <typename T> class ValueSaver {
public:
    ValueSaver(T& target, const T& value)
        : target_(&target)
        , saved_(target) {
        *target_ = value;
    }
    ValueSaver(const ValueSaver&) = delete;
    ValueSaver& operator=(const ValueSaver&) = delete;
    ~ValueSaver() { *target_ = saved_; }

    void setValue(const T& value) { *target_ = value; }
    void restore() { *target_ = saved_; }
    const T& savedValue() const { return saved_; }
    void setSavedValue(const T& value) { saved_ = value; }

private:
    T* target_;
    T saved_;
};

} // namespace qmk::common

// Silences the process's standard output stream.
#pragma once

#include <memory>
#include <mutex>
#include <streambuf>

namespace vrl {

// A stream buffer without storage that accepts and discards every character.
template <typename Char> class DebugStreamBuffer : public std::basic_streambuf<Char> {
public:
    DebugStreamBuffer() = default;
    ~DebugStreamBuffer() override = default;

protected:
    using int_type = typename std::basic_streambuf<Char>::int_type;
    using traits_type = typename std::basic_streambuf<Char>::traits_type;

    int_type overflow(int_type c) override { return traits_type::not_eof(c); }
};

// While it lives, std::cout writes into a discarding buffer; destruction
// puts the previous buffer back.
class DebugOut : public DebugStreamBuffer<char> {
public:
    DebugOut();
    ~DebugOut() override;
    DebugOut(const DebugOut&) = delete;
    DebugOut& operator=(const DebugOut&) = delete;

private:
    std::streambuf* previous_;
};

// The process's one T, made on the first call (thread-safe) and destroyed at
// process exit.
template <typename T> class Singleton {
public:
    static T& singleton() {
        std::call_once(once_, [] { pInstance.reset(new T()); });
        return *pInstance;
    }

    static std::unique_ptr<T> pInstance;

private:
    static std::once_flag once_;
};

template <typename T> std::unique_ptr<T> Singleton<T>::pInstance;
template <typename T> std::once_flag Singleton<T>::once_;

} // namespace vrl

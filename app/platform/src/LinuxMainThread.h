// The main thread's call queue on Linux: the process's MainLoop.
#pragma once

#include "qmk/common/IMainThread.h"

namespace qmk::platform {

class LinuxMainThread : public common::IMainThread {
public:
    void post(std::function<void()> call) override;
    bool isMainThread() const override;
    void serve(std::chrono::milliseconds timeout) override;
};

} // namespace qmk::platform

// A folder whose entries this process cannot delete, rename or add to, as a
// folder another account left would be: immutable when the tests run as
// root (whom no permission stops), else without write permission. Given back
// when it goes, so the test's folders can be removed.
#pragma once

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>

namespace pjmtest {

class UndeletableFolder {
public:
    explicit UndeletableFolder(std::string path)
        : path_(std::move(path)) {
        if (::geteuid() == 0) {
            made_ = setImmutable(true);
        } else {
            made_ = ::chmod(path_.c_str(), 0500) == 0;
        }
    }
    ~UndeletableFolder() { release(); }
    UndeletableFolder(const UndeletableFolder&) = delete;
    UndeletableFolder& operator=(const UndeletableFolder&) = delete;

    // False when the file system cannot make it so (the test then skips).
    bool made() const { return made_; }
    void release() {
        if (made_) {
            if (::geteuid() == 0) {
                setImmutable(false);
            } else {
                ::chmod(path_.c_str(), 0700);
            }
            made_ = false;
        }
    }

private:
    bool setImmutable(bool on) const {
        const int fd = ::open(path_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (fd < 0) {
            return false;
        }
        int flags = 0;
        bool ok = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
        if (ok) {
            flags = on ? (flags | FS_IMMUTABLE_FL) : (flags & ~FS_IMMUTABLE_FL);
            ok = ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
        }
        ::close(fd);
        return ok;
    }

    std::string path_;
    bool made_ = false;
};

} // namespace pjmtest

// The Linux set of the platform services the core declares
// (qmk/common/PlatformServices.h).
#pragma once

namespace qmk::platform {

// Installs the Linux set: libxml2 XML files, the MainLoop as the main
// thread's queue, std::filesystem and POSIX files and folders, the system
// clock, the XDG folders and the display (sRGB). Called once at start-up,
// before any other thread starts, by every program and by the test programs
// that need the real platform.
void installLinuxPlatformServices();

} // namespace qmk::platform

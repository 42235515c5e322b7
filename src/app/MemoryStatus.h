#pragma once

#include <QtGlobal>

namespace armorist::app {

// The memory figures of the About page, in bytes, as the system gives them at the call.
struct MemoryStatus
{
    int memoryLoad = 0; // percent of the physical memory in use
    quint64 totalPhys = 0;
    quint64 availPhys = 0;
    quint64 totalVirtual = 0; // the user address space of the program's architecture
    quint64 availVirtual = 0; // the part of it that the process has not mapped
};

// From /proc/meminfo and /proc/self/status; a figure the system does not give stays 0.
MemoryStatus readMemoryStatus();

} // namespace armorist::app

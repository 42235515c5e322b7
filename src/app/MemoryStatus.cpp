#include "app/MemoryStatus.h"

#include <QByteArray>
#include <QFile>

#include <algorithm>

namespace armorist::app {

namespace {

// Size of the address space that a process may map, by architecture (the kernel's TASK_SIZE
// with the usual configuration: 47-bit on x86-64, 48-bit on arm64, 3 GiB on 32-bit systems).
constexpr quint64 userAddressSpace()
{
#if defined(__x86_64__)
    return quint64(1) << 47;
#elif defined(__aarch64__)
    return quint64(1) << 48;
#else
    return sizeof(void *) == 8 ? quint64(1) << 47 : quint64(3) << 30;
#endif
}

QByteArray readProcFile(const char *path)
{
    QFile file(QString::fromLatin1(path));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The value in bytes of a "Name:   1234 kB" line; 0 when the name is missing.
quint64 kilobyteField(const QByteArray &text, QByteArrayView name)
{
    for (const QByteArray &line : text.split('\n')) {
        if (!line.startsWith(name) || line.size() <= name.size() || line.at(name.size()) != ':')
            continue;
        const QList<QByteArray> fields = line.mid(name.size() + 1).simplified().split(' ');
        return fields.isEmpty() ? 0 : fields.first().toULongLong() * 1024;
    }
    return 0;
}

} // namespace

MemoryStatus readMemoryStatus()
{
    MemoryStatus status;
    const QByteArray meminfo = readProcFile("/proc/meminfo");
    status.totalPhys = kilobyteField(meminfo, "MemTotal");
    status.availPhys = kilobyteField(meminfo, "MemAvailable");
    if (status.availPhys == 0) // kernels before 3.14
        status.availPhys = kilobyteField(meminfo, "MemFree");
    if (status.totalPhys > 0)
        status.memoryLoad = int((status.totalPhys - std::min(status.availPhys, status.totalPhys)) *
                                100 / status.totalPhys);

    status.totalVirtual = userAddressSpace();
    const quint64 mapped = kilobyteField(readProcFile("/proc/self/status"), "VmSize");
    status.availVirtual = status.totalVirtual - std::min(mapped, status.totalVirtual);
    return status;
}

} // namespace armorist::app

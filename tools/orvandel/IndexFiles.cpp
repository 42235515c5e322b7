/*
 * Writes the armorial model as seven Windows-1252 line files: regions, registers, entries, and the
 * community and class views, each view as a path file and a member file. Most fields are
 * concatenated directly, and ¤ separates only the remaining variable parts.
 */
#include "orvandel/IndexFiles.h"

#include "help/ContentFiles.h"

namespace armorist::content {

namespace {

QStringList memberLines(const std::vector<PathMember> &members)
{
    QStringList lines;
    for (const PathMember &member : members)
        lines << QString::number(member.path) % u'¤' % QString::number(member.entry + 1);
    return lines;
}

QStringList pathLines(const std::vector<QStringList> &paths)
{
    QStringList lines;
    // For example, path {"A","B"} becomes "A¤B", and an empty path gives an empty line.
    for (const QStringList &path : paths)
        lines << path.join(u'¤');
    return lines;
}

} // namespace

void writeIndexFiles(const QString &folder, const GeneralArmorial &armorial)
{
    QStringList regions;
    for (const Province &region : armorial.regions)
        regions << region.code % region.label;
    writeWindows1252Lines(folder % QStringLiteral("/zaN1.txt"), regions);

    QStringList registers;
    for (const ArmorialRegister &reg : armorial.registers)
        registers << armorial.regions[std::size_t(reg.region)].code % reg.gis % reg.label;
    writeWindows1252Lines(folder % QStringLiteral("/zaN2.txt"), registers);

    // Characters 4-16 are the image code, whose first three are the register code.
    QStringList names;
    for (const ArmorialEntry &entry : armorial.entries) {
        const ArmorialRegister &reg = armorial.registers[std::size_t(entry.reg)];
        // Only the name and the blazon are separated by ¤; the fields before them run together.
        names << armorial.regions[std::size_t(reg.region)].code % entry.imageCode % entry.name %
                     u'¤' % entry.blazon;
    }
    writeWindows1252Lines(folder % QStringLiteral("/zaN3.txt"), names);

    writeWindows1252Lines(folder % QStringLiteral("/zaO1.txt"), pathLines(armorial.communityPaths));
    writeWindows1252Lines(folder % QStringLiteral("/zaO2.txt"),
                          memberLines(armorial.communityMembers));
    writeWindows1252Lines(folder % QStringLiteral("/zaL1.txt"), pathLines(armorial.classPaths));
    writeWindows1252Lines(folder % QStringLiteral("/zaL2.txt"), memberLines(armorial.classMembers));
}

} // namespace armorist::content

/*
 * Builds the armorial from the seed once and passes that same model to each writer in turn. Index
 * files, pages and drawings go under integral/orvandel, while the drawing examples receive outRoot
 * itself.
 */
#include "orvandel/GeneralArmorialWriter.h"

#include "orvandel/ArmorialModel.h"
#include "orvandel/ArmorialPages.h"
#include "orvandel/DrawingExamples.h"
#include "orvandel/Drawings.h"
#include "orvandel/IndexFiles.h"

namespace armorist::content {

void writeGeneralArmorial(const QString &outRoot, quint32 seed)
{
    const GeneralArmorial armorial = buildGeneralArmorial(seed);
    const QString folder = outRoot % QStringLiteral("/integral/orvandel");
    writeIndexFiles(folder, armorial);
    writeArmorialPages(folder, armorial);
    writeDrawings(folder, armorial);
    writeDrawingExamples(outRoot, armorial);
}

} // namespace armorist::content

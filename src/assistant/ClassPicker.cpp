/*
 * Keeps the selection of one class picker directly in the caller's string lists, which it holds by
 * reference and edits in place, so they must outlive it. A sub-class line starts with a two-digit
 * class number and a three-digit word number, carries its chosen flag at index 7 and its label
 * from index 8. The current class decides which lines mots and the flag updates touch.
 */
#include "assistant/ClassPicker.h"

namespace armorist::assistant {

namespace {

constexpr qsizetype positionDrapeau = 7; // position 8, 0-based
constexpr qsizetype debutLibelle = 8;

QString deuxChiffres(int n)
{
    return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
}

} // namespace

ClassPicker::ClassPicker(QStringList &classes, QStringList &sousClasses)
    : m_classes(classes), m_sousClasses(sousClasses)
{
}

QString ClassPicker::nomClasse(int numero) const
{
    return m_classes.value(numero - 1).mid(1);
}

QString ClassPicker::prefixe(int mot) const
{
    // Class 3, word 2 gives "03002", the start of that word's line.
    return deuxChiffres(m_courante) + QStringLiteral("%1").arg(mot, 3, 10, QLatin1Char('0'));
}

QList<ClassPicker::Mot> ClassPicker::mots() const
{
    QList<Mot> result;
    const QString classe = deuxChiffres(m_courante);
    for (const QString &ligne : std::as_const(m_sousClasses)) {
        // Lines too short to hold the flag are skipped.
        if (ligne.size() > positionDrapeau && ligne.startsWith(classe))
            result.append({ligne.mid(2, 3).toInt(), ligne.mid(debutLibelle),
                           ligne.at(positionDrapeau) == u'1'});
    }
    return result;
}

int ClassPicker::nbChoisis() const
{
    int n = 0;
    for (const Mot &m : mots())
        n += m.choisi ? 1 : 0;
    return n;
}

void ClassPicker::ClasseAct(int numero)
{
    if (numero >= 1 && numero <= nbClasses())
        m_courante = numero;
}

void ClassPicker::MajCodeClasse(bool b, int n)
{
    const QString debut = prefixe(n);
    for (QString &ligne : m_sousClasses) {
        if (ligne.size() > positionDrapeau && ligne.startsWith(debut)) {
            ligne[positionDrapeau] = b ? u'1' : u'0';
            // Only the first line with the prefix is changed.
            return;
        }
    }
}

void ClassPicker::ClasseDetAct(int mot, bool coche)
{
    MajCodeClasse(coche, mot);
    if (!m_unElement)
        return;
    for (const Mot &m : mots()) {
        if (m.numero != mot)
            MajCodeClasse(false, m.numero);
    }
}

void ClassPicker::aucun()
{
    for (const Mot &m : mots())
        MajCodeClasse(false, m.numero);
    m_unElement = false;
}

void ClassPicker::tous()
{
    m_unElement = false;
    for (const Mot &m : mots())
        MajCodeClasse(true, m.numero);
}

void ClassPicker::d_1S()
{
    // A second press only leaves single-element mode; the flags stay as they are.
    if (m_unElement) {
        m_unElement = false;
        return;
    }
    const QList<Mot> liste = mots();
    for (qsizetype i = 0; i < liste.size(); ++i)
        MajCodeClasse(i == 0, liste[i].numero);
    m_unElement = true;
}

QString ClassPicker::ajout() const
{
    return nbChoisis() > 0 ? QStringLiteral(" <* ") + nomClasse(m_courante) + QStringLiteral(" >")
                           : QString();
}

} // namespace armorist::assistant

#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace armorist::assistant {

// The selection behind one class picker (inclusion: tsClassesA / tsSousClassesA, exclusion: the
// E lists): the current class, the chosen flags of its words (position 8 of their lines, read
// by the search) and the single-element setting. Classes and words are numbered from 1.
//
//   ClassPicker p(classes.tsClassesA, classes.tsSousClassesA);
//   p.ClasseAct(3);          // class 3 becomes current
//   p.ClasseDetAct(2, true); // its word 2 chosen: "03002xx1..."
//   p.ajout();               // " <* Oiseaux >"
class ClassPicker
{
  public:
    ClassPicker(QStringList &classes, QStringList &sousClasses);

    struct Mot
    {
        int numero;
        QString libelle;
        bool choisi;
    };

    int nbClasses() const { return int(m_classes.size()); }
    // The class name (the line after its flag); empty out of range.
    QString nomClasse(int numero) const;
    int classeCourante() const { return m_courante; }
    // The words of the current class, in table order.
    QList<Mot> mots() const;
    int nbChoisis() const;
    int nbDisponibles() const { return int(mots().size()); }
    bool unElement() const { return m_unElement; }

    // A class button: the class becomes current.
    void ClasseAct(int numero);
    // A word box of the current class clicked, now checked or not; in single-element mode the
    // other words are cleared.
    void ClasseDetAct(int mot, bool coche);
    // "Aucun élément": every word cleared, single-element mode off.
    void aucun();
    // "Tous les éléments": single-element mode off, every word chosen.
    void tous();
    // "1 élément": off when on; otherwise the first word alone chosen and the mode on.
    void d_1S();
    // "Ajouter": what the criteria memo gains, " <* " + class name + " >", or nothing when no
    // word of the class is chosen.
    QString ajout() const;

  private:
    // MajCodeClasse: the flag of word n of the current class.
    void MajCodeClasse(bool b, int n);
    QString prefixe(int mot) const;

    QStringList &m_classes;
    QStringList &m_sousClasses;
    int m_courante = 1;
    bool m_unElement = false;
};

} // namespace armorist::assistant

#pragma once

#include <QString>
#include <QStringView>
#include <QWidget>

#include <functional>

class QLineEdit;
class QListView;
class QPlainTextEdit;
class QVBoxLayout;

namespace armorist::text {
class TextTable;
}

namespace armorist::assistant {

class WordListModel;

// A word page of the assistant (ot_R02, 04, 05, 06, 08, 09 or 15): the edit x_NNE, the list of
// every word of one kind x_NNL and the criteria memo x_NNM, with the help rows and the syntax
// buttons of its page. Typing in the edit selects the first word that begins with the text;
// a click copies the word into the edit, a double click adds it to the memo.
class WordPickerPage final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(WordPickerPage)

  public:
    // The prefix search of the page: the row of the first word for the edit's text, or -1.
    using Chercheur = std::function<int(QStringView texte)>;
    // What a double click on the word of a row adds to the memo.
    using Ajout = std::function<QString(int row)>;

    // numero: 2, 4, 5, 6, 8, 9 or 15.
    explicit WordPickerPage(int numero, QWidget *parent = nullptr);

    // The first n words of the table, searched with chercher; ajout defaults to " " + word.
    void setMots(const text::TextTable *mots, int n, Chercheur chercher, Ajout ajout = {});

    int numero() const { return m_numero; }
    QLineEdit *edit() const { return m_edit; }
    QListView *liste() const { return m_liste; }
    QPlainTextEdit *memo() const { return m_memo; }

    // x_NNEKeyUp: the first word for the edit's text selected and scrolled to the top.
    void chercher();
    // x_NNLClick / x_NNLDblClick.
    void listeClick();
    void listeDblClick();
    // The text appended at the end of the memo, which receives the focus.
    void ajouterAuMemo(const QString &ajout);
    // Controls shown under the memo's help (the search options of the blazon page).
    void ajouterOptions(QWidget *options);
    // Memo and edit emptied, the first word selected and the list back at its top.
    void vider();

  protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

  private:
    QWidget *creerAide();
    QWidget *creerBoutons();
    QString motCourant() const;

    int m_numero;
    QString m_nn; // "02" ... "15"
    QLineEdit *m_edit;
    QListView *m_liste;
    QPlainTextEdit *m_memo;
    WordListModel *m_modele;
    QVBoxLayout *m_droite;
    Chercheur m_chercher;
    Ajout m_ajout;
};

} // namespace armorist::assistant

#pragma once

namespace armorist::drawings {

// The paging of one drawing-search place: which hit positions a page shows and which page
// buttons are enabled. nb hits, nbp a page, page pg from 0, positions d to f shown.
//
// Example: 85 hits, 40 a page: page 0 shows 0-39 (next enabled), page 1 40-79, page 2 80-84
// (next disabled).
struct DrawingPages
{
    int nb = 0;
    int nbp = 40;
    int pg = 0;
    int d = 0;
    int f = -1;
    bool precedentActif = false;
    bool suivantActif = false;
    // "Tous": a page holds every hit of the current search, whatever their number.
    bool tous = false;

    // A search found n hits: page 0 (search steps 5 and 6).
    void nouvellesReponses(int n);
    // Page 0 again with the current hits, as after a search.
    void premierePage();
    void suivante();
    void precedente();
    // The page-size box chose n drawings a page (0 for "Tous": every hit of each search).
    void taillePage(int n);
    // Reset: no page shown, both buttons disabled.
    void vider();

  private:
    int taille() const;
};

} // namespace armorist::drawings

#pragma once

#include "base/IndexedTable.h"
#include "text/TextTable.h"

namespace armorist::base {

class LoadReport;

// The catalogue of example drawings: one entry per drawing (its number is its line), the
// vocabulary of drawing words with their two-character codes, and the words of the picker.
class DrawingExamples
{
  public:
    // blasons.txt: image code (1-13), then name "¤" comment "¤" blazon "¤" code string.
    // codesmots.txt: code (1-2), word (from 3). motslst.txt: one word a line.
    void RepriseBases(const text::TextTable &blasons, const text::TextTable &codesmots,
                      text::TextTable motslst, LoadReport &report);

    text::TextTable tsDsImag;
    text::TextTable tsDsNom;
    text::TextTable tsDsCom;
    text::TextTable tsDsBla;
    text::TextTable tsDsCodes;
    IndexedTable tsDsK;
    IndexedTable tsDsM;
    text::TextTable motsListe; // the items of the word picker wh_ERD_lis, in file order
};

} // namespace armorist::base

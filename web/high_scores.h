#pragma once
// The unit's high scores in the browser's IndexedDB (js/high_scores.js), shared by every tab of the page.
// A score is raised by a read, a comparison and a write in one readwrite transaction, and the browser runs
// such transactions one after another whichever tab made them, each seeing every earlier write: no tab
// lowers a score another tab stored, whatever the timing. (localStorage cannot promise that: a tab's read
// may not see another tab's write yet, even under a Web Lock.)
//
// The database answers after the call: until then the unit shows the greater of its score and the high
// score it knew, and the stored score, when greater, reaches it with the answer (Page::high_score_stored).
// Earlier versions of the page kept the high scores in localStorage; the page still reads them from there at
// start, and the database's scores, once read, take their place.

#include "core/ports.h"

namespace web {

class HighScores final : public core::Store {
  public:
    void write_integer(std::string_view name, int value) override;
    int raise_integer(std::string_view name, int value, int default_value) override;
};

} // namespace web

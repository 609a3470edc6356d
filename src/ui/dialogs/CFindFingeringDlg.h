#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/data/FingeringSearch.h"
#include "platform/Dialog.h"

namespace holvinde {

// The fingering the user picked in the Find Fingering dialog.
struct FoundFingering {
  std::string setName;  // the search set's name: the set on view, "Built-in" or a file name
  bool onView = false;  // from the set on view
  int octave = 0;
  int note = 0;
  int listIndex = -1;  // -1 the standard, else the index among the note's listed alternates
};

// View > Find Fingering... (template 190): a large recorder whose holes
// cycle by click or by the keys 0-7 and X, a notation field kept in step
// with it, and the matching fingerings of the set on view (or of all sets)
// in two groups. A double click, Enter or Show on a result ends the dialog
// with OK and Choice(); Close ends it with Cancel. Help and F1 open the help
// page "hidc_findfingering".
class CFindFingeringDlg : public Dialog {
 public:
  // Loads the other sets the check box adds (the built-in chart and the
  // supplied files, without the set on view); called once, when first needed.
  using OtherSetsLoader = std::function<std::vector<FingeringSearchSet>()>;

  CFindFingeringDlg(Services& services, FingeringSearchSet viewSet, OtherSetsLoader loadOtherSets,
                    std::string programDirectory);

  // The fingering shown first (the browser's standard fingering of its note).
  void SetStartPattern(const FingeringPattern& pattern) { pattern_ = pattern; }
  const FingeringPattern& Pattern() const { return pattern_; }
  const std::optional<FoundFingering>& Choice() const { return choice_; }
  // The rows of the result list, as shown.
  const std::vector<std::string>& Rows() const { return rows_; }

  bool OnInitDialog() override;
  void OnCommand(int id) override;
  void OnDoubleClick(int id) override;
  void OnEditChange(int id) override;
  void OnPaint(Canvas& canvas) override;
  void OnLButtonDown(int x, int y) override;
  bool PreTranslateKey(const KeyEvent& key) override;
  bool OnHelp() override;
  void OnOK() override;

 private:
  // After a click or key on the picture: the field shows the new notation.
  void ChangeHole(int hole);
  // Fills the result list and the status line for the current pattern.
  void Search();
  // Ends with OK when the row is a result.
  bool ChooseRow(int row);

  std::vector<FingeringSearchSet> sets_;  // [0] the set on view
  OtherSetsLoader loadOtherSets_;
  bool othersLoaded_ = false;
  std::string programDirectory_;
  FingeringPattern pattern_;
  bool readable_ = true;
  std::vector<FingeringMatch> matches_;
  std::vector<std::string> rows_;
  std::vector<int> rowMatch_;  // index into matches_, -1 for a group title
  std::optional<FoundFingering> choice_;
};

}  // namespace holvinde

/*
 * Drives the Find Fingering dialog. The pattern can be edited through the large recorder picture,
 * the keys 0-7 and X, or the notation field, and each change searches either the set on view or
 * all loaded sets. Search rebuilds matches_, the list rows and rowMatch_, which maps each row back
 * to a match or marks it as a group title. ChooseRow reads that map to fill choice_ and end with
 * OK. The other sets are loaded the first time the all-sets box is checked, and they are appended
 * after the set on view, which stays at index 0.
 */
#include "ui/dialogs/CFindFingeringDlg.h"

#include <span>

#include "core/data/FindResultText.h"
#include "core/data/FingeringDescription.h"
#include "core/data/NotationParser.h"
#include "core/resources/ResourceIds.h"
#include "core/settings/HelpLauncher.h"
#include "ui/browser/LargeRecorder.h"
#include "ui/dialogs/DesktopUrlOpener.h"

namespace holvinde {

using namespace ids::find;

namespace {

constexpr const char* kHelpPage = "hidc_findfingering";

// Pluralises by count: Count(1, "fingering", "fingerings") gives "1 fingering", and Count(0, ...)
// gives "0 fingerings".
std::string Count(std::size_t n, const char* one, const char* many) {
  return std::to_string(n) + " " + (n == 1 ? one : many);
}

}  // namespace

CFindFingeringDlg::CFindFingeringDlg(Services& services, FingeringSearchSet viewSet,
                                     OtherSetsLoader loadOtherSets, std::string programDirectory)
    : Dialog(ids::kFindTemplate, services),
      loadOtherSets_(std::move(loadOtherSets)),
      programDirectory_(std::move(programDirectory)) {
  sets_.push_back(std::move(viewSet));
  // Holes kThumb through kHole7 start closed; SetStartPattern can replace the whole pattern before
  // the dialog opens.
  for (int hole = kThumb; hole <= kHole7; ++hole) pattern_.SetHole(hole, PatternHole::Closed);
}

bool CFindFingeringDlg::OnInitDialog() {
  // A choice from an earlier opening is dropped, so Choice() reflects only this one.
  choice_.reset();
  Wnd().SetText(kNotation, PatternNotation(pattern_));
  // The box starts checked only when the other sets were loaded earlier and added at least one
  // set.
  Wnd().SetChecked(kAllSets, othersLoaded_ && sets_.size() > 1);
  Search();
  Wnd().SetFocus(kNotation);
  return false;
}

void CFindFingeringDlg::OnCommand(int id) {
  if (id == kAllSets) {
    // The first check loads the other sets once. Unchecking later leaves them in sets_, and Search
    // simply stops counting them.
    if (Wnd().IsChecked(kAllSets) && !othersLoaded_) {
      othersLoaded_ = true;
      if (loadOtherSets_)
        for (auto& set : loadOtherSets_()) sets_.push_back(std::move(set));
    }
    Search();
  } else if (id == kHelp) {
    OnHelp();
  }
}

void CFindFingeringDlg::OnDoubleClick(int id) {
  if (id == kResults) ChooseRow(Wnd().ListSelection(kResults));
}

void CFindFingeringDlg::OnEditChange(int id) {
  if (id != kNotation) return;
  // Typed notation replaces the pattern only when it reads. Otherwise the matches, rows and row
  // map are emptied together, so no stale row can be chosen.
  const NotationReading reading = ReadFingeringNotation(Wnd().Text(kNotation));
  readable_ = reading.ok;
  if (reading.ok) {
    pattern_ = reading.pattern;
    Search();
  } else {
    matches_.clear();
    rows_.clear();
    rowMatch_.clear();
    Wnd().SetListItems(kResults, rows_);
    Wnd().SetText(kStatus, "Cannot read this fingering: " + reading.error);
  }
  // Repaints so the recorder picture follows the new pattern.
  Wnd().Invalidate();
}

void CFindFingeringDlg::OnPaint(Canvas& canvas) {
  DrawLargeRecorder(canvas, kRecorder, pattern_);
  // A screen reader reads the fingering the recorder shows.
  Wnd().SetDescription(kRecorder, DescribeFingering(CodeOfPattern(pattern_), ""));
}

void CFindFingeringDlg::OnLButtonDown(int x, int y) {
  const Rect anchor = Wnd().ControlRect(kRecorder);
  // Click coordinates are made relative to the recorder control before hit-testing; kNoHole means
  // no hole was hit.
  const int hole = LargeRecorderHoleAt(x - anchor.x, y - anchor.y);
  if (hole != kNoHole) ChangeHole(hole);
}

bool CFindFingeringDlg::PreTranslateKey(const KeyEvent& key) {
  // In the notation field the keys type; elsewhere they work the holes.
  if (Wnd().Focus() == kNotation || key.control) return false;
  if (key.key >= '0' && key.key <= '7') {
    // Digit keys map straight to hole numbers: '3' - '0' gives hole 3.
    ChangeHole(key.key - '0');
    return true;
  }
  if (key.key == 'X') {
    ChangeHole(kBell);
    return true;
  }
  return false;
}

bool CFindFingeringDlg::OnHelp() {
  DesktopUrlOpener opener(Platform());
  OpenHelpPage(opener, programDirectory_, kHelpPage);
  return true;
}

void CFindFingeringDlg::OnOK() {
  // Enter in the notation field moves to the results; elsewhere it shows the
  // selected result.
  if (Wnd().Focus() == kNotation) {
    // Enter moves to the results only when there are rows. If none is selected it selects row 1,
    // which is the first result under the first group's title at row 0.
    if (!rowMatch_.empty()) {
      Wnd().SetFocus(kResults);
      if (Wnd().ListSelection(kResults) < 0) Wnd().SetListSelection(kResults, 1);
    }
    return;
  }
  ChooseRow(Wnd().ListSelection(kResults));
}

void CFindFingeringDlg::ChangeHole(int hole) {
  // A change on the picture overrides any half-typed notation: the field is rewritten from the
  // cycled pattern, so readable_ is true again.
  CycleHole(pattern_, hole);
  readable_ = true;
  Wnd().SetText(kNotation, PatternNotation(pattern_));
  Search();
  Wnd().Invalidate();
}

void CFindFingeringDlg::Search() {
  const bool allSets = Wnd().IsChecked(kAllSets);
  // When the box is unchecked only sets_[0] is searched; when it is checked every loaded set is.
  const std::size_t setCount = allSets ? sets_.size() : 1;
  // The sets beyond the first count only while the box is checked.
  matches_ = FindFingering(std::span(sets_).first(setCount), pattern_);

  rows_.clear();
  rowMatch_.clear();
  std::size_t plain = 0;
  // Any match whose kind is not Plain counts as a trill fingering. For example, 5 matches with 3
  // Plain give "3 fingerings and 2 trill fingerings".
  for (const auto& m : matches_) plain += m.kind == MatchKind::Plain ? 1 : 0;
  const std::size_t trills = matches_.size() - plain;
  // Adds one group. The title row goes in only if the group has a match, followed by each of its
  // matches in matches_ order, indented four spaces, with any info text in parentheses.
  auto addGroup = [&](bool trillGroup, const std::string& title) {
    bool titled = false;
    for (std::size_t i = 0; i < matches_.size(); ++i) {
      const FingeringMatch& m = matches_[i];
      if ((m.kind != MatchKind::Plain) != trillGroup) continue;
      if (!titled) {
        rows_.push_back(title);
        rowMatch_.push_back(-1);
        titled = true;
      }
      const FingeringSearchSet& set = sets_[static_cast<std::size_t>(m.setIndex)];
      std::string row = "    " + DescribeMatch(set, m, allSets);
      const std::string info = MatchInfoText(set, m);
      if (!info.empty()) row += "  (" + info + ")";
      rows_.push_back(row);
      rowMatch_.push_back(static_cast<int>(i));
    }
  };
  addGroup(false, "Fingerings:");
  addGroup(true, "Trill fingerings (trill fingers up or down):");
  Wnd().SetListItems(kResults, rows_);
  // Title rows are the ones mapped to -1. With 2 plain matches and 1 trill match, the titles are
  // rows 0 and 3.
  std::vector<int> titles;
  for (std::size_t row = 0; row < rowMatch_.size(); ++row)
    if (rowMatch_[row] < 0) titles.push_back(static_cast<int>(row));
  Wnd().SetListTitles(kResults, titles);

  const std::string where = allSets ? "in all sets" : "in the set on view";
  if (matches_.empty()) {
    Wnd().SetText(kStatus, "No fingering " + where + " matches " + PatternNotation(pattern_) + ".");
  } else {
    Wnd().SetText(kStatus, Count(plain, "fingering", "fingerings") + " and " +
                               Count(trills, "trill fingering", "trill fingerings") + " " + where +
                               " match. Double-click one to show it.");
  }
}

bool CFindFingeringDlg::ChooseRow(int row) {
  // Out-of-range rows and title rows end nothing and return false.
  if (row < 0 || row >= static_cast<int>(rowMatch_.size())) return false;
  const int index = rowMatch_[static_cast<std::size_t>(row)];
  if (index < 0) return false;
  const FingeringMatch& m = matches_[static_cast<std::size_t>(index)];
  const IndexedFingering& f = *m.fingering;
  // onView is true exactly when the match came from sets_[0], the set on view.
  choice_ = FoundFingering{sets_[static_cast<std::size_t>(m.setIndex)].name, m.setIndex == 0,
                           f.octave, f.note, f.listIndex};
  EndDialog(kResultOk);
  return true;
}

}  // namespace holvinde

/*
 * Fills the browser's nine panes for the selected note or for the External ReadMe.
 * BuildVisibleList splits the note's listed slots into a standard entry and a list of alternates.
 * FillPanes then repaints headings, captions, paging buttons, pane 0 with the standard entry and
 * panes 1 onward with the current page of alternates. PageBack and PageForward move pageOffset by
 * kEntriesPerPage and clear the panes for the next paint. A message of kind 'w' sets wideFlag and
 * pendingWideText, so the next pane's message joins it in the previous pane's widened box; any
 * other entry ends that pending state.
 */
#include "ui/browser/Panes.h"

#include <algorithm>

#include "core/data/FingeringCode.h"
#include "core/data/ShownFingering.h"
#include "core/data/SlotIndex.h"
#include "core/resources/FingeringPieces.h"
#include "ui/browser/InstrumentView.h"
#include "ui/browser/PaneInfo.h"
#include "ui/browser/PanePictures.h"
#include "ui/browser/WindowControls.h"

namespace holvinde {

namespace {

using namespace ids;

// These panes never start a wide message and are never widened; SetPaneMessage and WidenPane both
// check here.
bool IsRowEnd(int pane) {
  return pane == 0 || pane == 4 || pane == 8;
}

std::string Expand(const BrowserState& state, const std::string& text) {
  return ExpandPlaceholders(state.naming, text, state.note, state.octave);
}

// Shows one listed entry in a pane. Pane 0 shows a wide message as a plain
// one; the other panes end a pending wide message with anything but a
// message.
void ShowEntry(BrowserState& state, Window& window, Canvas& canvas, int pane, int slot) {
  // The slot is resolved against the current note view, so references, placeholders and trill
  // fingers follow the selected note, octave and displayTrill.
  const ShownFingering shown = ShowSlot(state.table, state.naming, PaneNoteView(state), slot);
  // A picture suffix is drawn with no fallback message, and the entry's form is still handled
  // below.
  if (shown.hasPictureSuffix)
    DrawPictureFile(state, window, canvas, pane, shown.pictureSuffix, ShownText{});
  switch (shown.form) {
    case CodeForm::Message:
      SetPaneMessage(state, window, pane, 'm', shown.text);
      return;
    case CodeForm::WideMessage:
      // A wide message in pane 0 is shown as a plain message, since pane 0 cannot widen.
      if (pane == 0) {
        SetPaneMessage(state, window, pane, 'm', shown.text);
      } else {
        // Clearing wideFlag first makes SetPaneMessage start a new wide message here instead of
        // appending this text to one pending from the previous pane.
        state.wideFlag = false;
        SetPaneMessage(state, window, pane, 'w', shown.text);
      }
      return;
    case CodeForm::Label:
      state.wideFlag = false;
      SetPaneLabel(window, pane, shown.text);
      return;
    case CodeForm::PictureFile:
      state.wideFlag = false;
      DrawPictureFile(state, window, canvas, pane, shown.picturePath, shown.text);
      return;
    default:
      state.wideFlag = false;
      DrawFingeringPane(window, canvas, pane, shown);
      // Only drawn fingerings record their slot, which PaneInfoText and InfoBoxContentFor look up;
      // the other forms leave the pane's earlier slot in place.
      state.paneSlot[static_cast<size_t>(pane)] = slot;
      return;
  }
}

void UpdatePagingButtons(const BrowserState& state, Window& window) {
  // With at most one page, both buttons are off. On the first page only Forward is on, on the last
  // page only Back, and in between both.
  if (state.visibleCount <= kEntriesPerPage) {
    window.Enable(kBack, false);
    window.Enable(kForward, false);
  } else if (state.pageOffset == 0) {
    window.Enable(kForward, true);
    // Focus is moved before the button is disabled, so keyboard focus does not stay on the button
    // being switched off.
    if (window.Focus() == kBack) window.SetFocus(kForward);
    window.Enable(kBack, false);
  } else {
    window.Enable(kBack, true);
    if (state.pageOffset + kEntriesPerPage < state.visibleCount) {
      window.Enable(kForward, true);
    } else {
      if (window.Focus() == kForward) window.SetFocus(kBack);
      window.Enable(kForward, false);
    }
  }
}

void AfterPageChange(BrowserState& state, Window& window) {
  // A page change points context help at the Back topic and resets the panel text to the note
  // caption. It then clears the panes and invalidates the window so a repaint can refill them.
  SetTopic(state, "hidc_back", 140);
  state.panelText = state.noteCaption;
  ClearPanes(state, window);
  window.Invalidate();
}

}  // namespace

int BuildVisibleList(BrowserState& state, Window& window, bool readMe) {
  if (readMe) {
    // The ReadMe uses its own fixed base in place of a note's base.
    state.noteBase = kReadMeBase;
    window.SetText(kReadMeButton, "External ReadMe - Hide");
    state.readMeMode = true;
  } else {
    state.noteBase = NoteBase(state.octave, state.note);
    window.SetText(kReadMeButton, "External ReadMe - View");
    state.readMeMode = false;
  }
  // The list is rebuilt from scratch. The entry with alternate 0 is the standard fingering for
  // pane 0, and every other listed slot goes into visibleSlots in listing order. Example:
  // alternates 0, 2 and 5 give standardVisible true and visibleCount 2.
  state.standardVisible = false;
  state.pageOffset = 0;
  state.pageNumber = 1;
  state.visibleCount = 0;
  for (const ListedSlot& listed : ListedSlots(state.table, state.noteBase)) {
    if (listed.alternate == 0)
      state.standardVisible = true;
    else
      state.visibleSlots[static_cast<size_t>(state.visibleCount++)] = listed.slot;
  }
  state.noteCaption = BuildNoteCaption(state.naming, state.note, state.octave);
  state.panelText = state.noteCaption;
  return state.noteBase;
}

void ClearPanes(BrowserState& state, Window& window) {
  for (int pane = 0; pane < kPaneCount; ++pane) {
    const auto i = static_cast<size_t>(pane);
    window.SetText(kPaneCaret[i], " ");
    window.Show(kPaneCaret[i], false);
    window.SetDescription(kPanePicture[i], "");
    // An empty pane shows no picture (a screen reader skips it).
    window.Show(kPanePicture[i], false);
    window.Show(kPaneShade[i], false);
    window.Show(kPaneInfoButton[i], false);
    window.Show(kPaneLabel[i], false);
    window.SetText(kPaneLabel[i], "");
  }
  // Only boxes marked as widened get their normal width back, which also clears their widened
  // mark.
  for (int pane = 0; pane < kPaneCount; ++pane)
    if (state.paneWidened[static_cast<size_t>(pane)]) RestorePaneWidth(state, window, pane);
  for (int pane = 0; pane < kPaneCount; ++pane) {
    window.SetText(kPaneTextBox[static_cast<size_t>(pane)], "");
    window.Show(kPaneTextBox[static_cast<size_t>(pane)], false);
  }
}

void SetPaneMessage(BrowserState& state, Window& window, int pane, char kind,
                    const ShownText& text) {
  // A pending wide message from the previous pane takes in this text: it is appended and shown in
  // the previous pane's widened box, and this pane shows nothing. Example: pane 2 'w' with A, then
  // pane 3 'm' with B, gives pane 2 a wide box reading AB. If both texts are empty, no box is
  // shown.
  if (state.wideFlag) {
    state.wideFlag = false;
    state.pendingWideText += text.text;
    if (!state.pendingWideText.empty()) {
      WidenPane(state, window, pane - 1);
      const int box = kPaneTextBox[static_cast<size_t>(pane - 1)];
      window.SetText(box, state.pendingWideText);
      window.Show(box, true);
    }
    return;
  }
  state.pendingWideText.clear();
  // In panes 0, 4 and 8 a 'w' message does not set the wide state and behaves like a plain one.
  if (kind == 'w' && !IsRowEnd(pane)) {
    state.wideFlag = true;
    state.pendingWideText = text.text;
  }
  // A text that is not given shows no box, but the wide state set above still holds for the next
  // pane.
  if (text.given) {
    const int box = kPaneTextBox[static_cast<size_t>(pane)];
    window.SetText(box, text.text);
    window.Show(box, true);
  }
}

void SetPaneLabel(Window& window, int pane, const ShownText& text) {
  if (!text.given) return;
  const int label = kPaneLabel[static_cast<size_t>(pane)];
  window.SetText(label, text.text);
  window.Show(label, true);
}

Rect PaneMarkRect(const Window& window, int pane) {
  const auto at = static_cast<std::size_t>(pane);
  // The extreme starting values let the first rectangle set all four bounds.
  int left = 1 << 30, top = 1 << 30, right = -(1 << 30), bottom = -(1 << 30);
  // The fingering picture reaches beyond its anchor: the thumb column and
  // the hole column, eight rows down to the bell.
  const Rect anchor = window.ControlRect(kPanePicture[at]);
  // The drawing's width and height are measured from the anchor's corner: the picture origin plus
  // two piece columns and eight piece rows.
  const Rect drawing{anchor.x, anchor.y, kPanePictureOrigin.x + 2 * kPieceWidth,
                     kPanePictureOrigin.y + 8 * kPieceHeight};
  for (const Rect& r :
       {drawing, window.ControlRect(kPaneTextBox[at]), window.ControlRect(kPaneLabel[at])}) {
    left = std::min(left, r.x);
    top = std::min(top, r.y);
    right = std::max(right, r.x + r.width);
    bottom = std::max(bottom, r.y + r.height);
  }
  // One pixel of air between the frame and what it surrounds.
  const int margin = kMarkFrameWidth + 1;
  // Example: with a frame width of 2 the margin is 3, so a union from (10,20) to (110,220) gives
  // the rectangle at (7,17), 106 by 206.
  return {left - margin, top - margin, right - left + 2 * margin, bottom - top + 2 * margin};
}

void WidenPane(BrowserState& state, Window& window, int pane) {
  if (IsRowEnd(pane)) return;
  state.paneWidened[static_cast<size_t>(pane)] = true;
  // A widened box keeps the pane height and takes widePaneWidth.
  window.ResizeControl(kPaneTextBox[static_cast<size_t>(pane)], state.widePaneWidth,
                       state.paneHeight);
}

void RestorePaneWidth(BrowserState& state, Window& window, int pane) {
  state.paneWidened[static_cast<size_t>(pane)] = false;
  window.ResizeControl(kPaneTextBox[static_cast<size_t>(pane)], state.paneWidth, state.paneHeight);
}

void SetNoteButtonCaptions(const BrowserState& state, Window& window) {
  for (size_t note = 0; note < kNoteButtons.size(); ++note)
    window.SetText(kNoteButtons[note], state.naming.currentNoteNames[note]);
}

void FillPanes(BrowserState& state, Window& window, Canvas& canvas,
               const InfoRedisplay& redisplayInfo) {
  ClearPanes(state, window);
  // Clearing first and then dropping wideFlag keeps a wide message from carrying over from the
  // previous paint.
  state.wideFlag = false;

  state.noteCaption = BuildNoteCaption(state.naming, state.note, state.octave);
  std::string caption = state.noteCaption;
  std::string message = state.noteCaption;

  if (state.noteBase == kReadMeBase) {
    window.SetText(kStandardGroup, "Read Me");
    window.SetText(kAlternatesGroup, "Read Me");
  } else {
    window.SetText(kStandardGroup, Expand(state, state.table.Heading(0)));
    // The alternates heading is chosen by page number, so each page can have its own heading;
    // heading 0 belongs to the standard entry.
    window.SetText(kAlternatesGroup, Expand(state, state.table.Heading(state.pageNumber)));
  }

  // Only for an autoloaded or external file: the message field names the source and file, and the
  // caption marks whether the built-in set is on view. Example: caption "C" with an external file
  // and the built-in view gives "C (BuiltIn)" and "C - [External: name]".
  if (state.source == kSourceAutoload || state.source == kSourceExternal) {
    const std::string name = state.source == kSourceAutoload ? "Autoload" : "External";
    if (state.builtInView) {
      message += " - [" + name + ": " + state.fileCaption + "]";
      caption += " (BuiltIn)";
    } else {
      message += " - " + name + ": " + state.fileCaption;
      caption += " (" + name + ")";
    }
  }

  window.SetText(kMessageField, message);
  window.SetText(kNoteCaption, caption);
  window.SetText(kInstrumentCaption, SizeTitle(CurrentInstrumentSize(state)));
  window.SetText(kTextPanel, state.panelText);
  SetNoteButtonCaptions(state, window);

  UpdatePagingButtons(state, window);

  // The standard fingering is the entry at slot noteBase itself.
  if (state.standardVisible) ShowEntry(state, window, canvas, 0, state.noteBase);

  int pane = 1;
  // Panes 1 to kEntriesPerPage take the alternates from pageOffset on; the loop stops at whichever
  // runs out first.
  for (int i = state.pageOffset; i < state.visibleCount && pane <= kEntriesPerPage; ++i, ++pane)
    ShowEntry(state, window, canvas, pane, state.visibleSlots[static_cast<size_t>(i)]);

  // A load message comes first, then a one-shot message, then the empty-note notice; each of the
  // first two is shown once and cleared.
  if (!state.loadMessage.empty()) {
    window.SetText(kMessageField, state.loadMessage);
    state.loadMessage.clear();
  } else if (!state.oneShotMessage.empty()) {
    window.SetText(kMessageField, state.oneShotMessage);
    state.oneShotMessage.clear();
  } else if (state.visibleCount == 0 && !state.standardVisible) {
    window.SetText(kMessageField, "No fingerings for this note");
  }

  // The staff is not redrawn in ReadMe mode.
  if (!state.readMeMode) DrawStaff(state, window, canvas);

  // The info is shown again only while the help topic is still the Info topic and a callback was
  // given.
  if (state.topic.number == kInfoTopicNumber && redisplayInfo) redisplayInfo(state.lastInfoPane);
}

void PageBack(BrowserState& state, Window& window) {
  // Back needs a full page before the current offset, so the first page returns unchanged.
  if (state.pageOffset < kEntriesPerPage) return;
  state.pageOffset -= kEntriesPerPage;
  state.pageNumber -= 1;
  AfterPageChange(state, window);
}

void PageForward(BrowserState& state, Window& window) {
  // Forward moves only while entries remain past this page. Example: with 8 per page and 10
  // visible, the offset goes from 0 to 8, then stops because 8 + 8 is at least 10.
  if (state.pageOffset + kEntriesPerPage >= state.visibleCount) return;
  state.pageOffset += kEntriesPerPage;
  state.pageNumber += 1;
  AfterPageChange(state, window);
}

}  // namespace holvinde

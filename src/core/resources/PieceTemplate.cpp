/*
 * Lays out the Piece dialog. MakePieceTemplate lists the controls in the order pushed, which is
 * their tab order, and PieceTemplate returns the same template on every call.
 */
#include "core/resources/DialogTemplate.h"
#include "core/resources/ResourceIds.h"

namespace holvinde {

namespace {

using ids::kCancel;
using ids::kOk;
using ids::kPieceTemplate;
using ids::kStatic;
using namespace ids::piece;

// The piece panel: the piece and its parts at the top, the notes of the
// part in pitch order, its trills, the buttons and what the last chart
// export did.
DialogTemplate MakePieceTemplate() {
  // The controls span x 8 to 332, leaving 8 on each side of the 340 width, which is why most are
  // 324 wide.
  DialogTemplate t{kPieceTemplate, "Piece", 340, 314, 8, "MS Sans Serif", {}};
  auto& c = t.controls;
  c.push_back({kTitle, ControlKind::StaticText, "", 8, 6, 324, 10});
  c.push_back({kStatic, ControlKind::StaticText, "Parts:", 8, 20, 60, 8});
  // The parts list stops at x 268, so the Use Part button fits at 276 beside it, level with its
  // top.
  c.push_back({kParts, ControlKind::ListBox, "", 8, 30, 260, 34, kStyleVScroll});
  c.push_back({kUsePart, ControlKind::PushButton, "Use Part", 276, 30, 56, 14});
  c.push_back({kPart, ControlKind::StaticText, "", 8, 68, 324, 10});
  c.push_back({kRange, ControlKind::StaticText, "", 8, 80, 324, 18, kStyleWrap});
  c.push_back({kStatic, ControlKind::StaticText,
               "Notes in pitch order (double-click one to show its fingerings):", 8, 100, 324, 8});
  c.push_back({kNotes, ControlKind::ListBox, "", 8, 110, 324, 100, kStyleVScroll});
  c.push_back({kStatic, ControlKind::StaticText, "Trills:", 8, 214, 324, 8});
  c.push_back({kTrills, ControlKind::ListBox, "", 8, 224, 324, 50, kStyleVScroll});
  // The button row sits at y 280, below the trills list that ends at 274. Show is the default
  // button under kOk, and Close carries kCancel.
  c.push_back({kOk, ControlKind::DefaultPushButton, "Show", 8, 280, 50, 14});
  c.push_back({kCancel, ControlKind::PushButton, "Close", 64, 280, 50, 14});
  c.push_back({kExportChart, ControlKind::PushButton, "&Export Chart...", 120, 280, 70, 14});
  c.push_back({kHelp, ControlKind::PushButton, "&Help", 282, 280, 50, 14});
  c.push_back({kStatus, ControlKind::StaticText, "", 8, 298, 324, 10});
  return t;
}

}  // namespace

// Built on the first call and kept from then on.
const DialogTemplate& PieceTemplate() {
  static const DialogTemplate kTemplate = MakePieceTemplate();
  return kTemplate;
}

}  // namespace holvinde

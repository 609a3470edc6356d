// The piece panel in the real window, offscreen: its lists filled from a
// score, a note chosen by double click, and a screenshot of it.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include "QtControlAccess.h"
#include "core/data/BuiltInFingerings.h"
#include "core/files/ProgramDirectory.h"
#include "core/files/SuppliedSearchSets.h"
#include "core/resources/ResourceIds.h"
#include "core/score/ScoreReader.h"
#include "qt/QtServices.h"
#include "qt/QtWindow.h"
#include "ui/dialogs/CPieceDlg.h"

namespace holvinde {
namespace {

using namespace ids::piece;

TEST(QtPiece, PanelShowsThePieceAndADoubleClickChoosesANote) {
  // The score comes from the fuzz corpus in the source tree, so the test depends on that file's
  // contents.
  const ScoreReadResult read = ReadScoreFile(std::string(HOLVINDE_SOURCE_DIR) +
                                             "/fuzz/corpus/score_reader/trills_chords.musicxml");
  ASSERT_TRUE(read.outcome.ok) << read.outcome.message;
  FingeringTable table;
  FillBuiltIn(table);
  NoteNaming naming;
  // Soprano naming is used to match the kSopranoSize the dialog is given.
  naming.recorderType = kSoprano;
  SelectNoteNames(naming, 0);
  // The built-in chart leads the set list, and the supplied sets follow in load order.
  std::vector<FingeringSearchSet> sets = {BuildSearchSet("the built-in chart", table, naming)};
  for (auto& set : LoadSuppliedSearchSets(GetProgramDirectory(), naming).sets)
    sets.push_back(std::move(set));
  QtServices services;
  CPieceDlg dialog(services, read.score, kSopranoSize, std::move(sets), naming);
  QtWindow window(PieceTemplate());
  window.Open(dialog);
  window.show();
  ProcessEvents();
  EXPECT_EQ(window.windowTitle(), "Piece");
  auto* notes = Find<QListWidget>(window, kNotes);
  auto* trills = Find<QListWidget>(window, kTrills);
  auto* parts = Find<QListWidget>(window, kParts);
  ASSERT_TRUE(notes && trills && parts);
  EXPECT_EQ(Find<QLabel>(window, kTitle)->text(), "Seed - Holvinde");
  // The score has two parts, and the first one is selected on opening.
  ASSERT_EQ(parts->count(), 2);
  EXPECT_EQ(parts->currentRow(), 0);
  ASSERT_EQ(notes->count(), 4);
  // Each note row shows the written note, its fingering name, how often it occurs and its first
  // bar.
  EXPECT_EQ(notes->item(0)->text(), "G#4  G#/Ab, octave 1 - 1 time, bar 1");
  ASSERT_EQ(trills->count(), 3);
  EXPECT_TRUE(trills->item(0)->text().startsWith("A4-Bb4 (bar 1): "));
  // Without a window to write the chart, Export Chart... is greyed.
  auto* exportChart = Find<QPushButton>(window, kExportChart);
  ASSERT_TRUE(exportChart);
  EXPECT_FALSE(exportChart->isEnabled());
  EXPECT_TRUE(Find<QPushButton>(window, kHelp)->isEnabled());
  QDir().mkpath(HOLVINDE_SCREENSHOT_DIR);
  window.grab().save(QString(HOLVINDE_SCREENSHOT_DIR) + "/piece-panel.png");

  // A double click on D5 ends the panel with that note.
  const QPoint at = notes->visualItemRect(notes->item(3)).center();
  // A single click makes row 3 current before the double click chooses it. The panel then ends
  // with kResultOk.
  QTest::mouseClick(notes->viewport(), Qt::LeftButton, {}, at);
  QTest::mouseDClick(notes->viewport(), Qt::LeftButton, {}, at);
  ASSERT_TRUE(dialog.Choice().has_value());
  EXPECT_EQ(*dialog.Choice(), (PieceChartNote{2, 1}));
  EXPECT_EQ(window.result(), kResultOk);
}

}  // namespace
}  // namespace holvinde

/*
 * Checks a dialog form that reads and writes the ReportOptions it is built on. Each test sets up
 * options, wraps them in a form, then reads IsChecked and IsEnabled or calls Click and inspects
 * the options directly. The tests show three things. A click writes through to the options at
 * once. Click returns whether anything changed. Enabling of some controls follows the report kind
 * and the include-text flag, while their check marks stay as they were. The options must outlive
 * the form.
 */
#include <gtest/gtest.h>

#include "core/reports/ReportOptionsForm.h"

namespace holvinde {
namespace {

namespace rd = report_dialog;

// A default ReportOptions gives the start values. The current note is reported as text, with texts
// included and reformatting on. Cyan-red is the chosen colour but is disabled, like sharp
// pictures, because the kind is text.
TEST(ReportOptionsForm, FirstOpeningShowsTheStartValues) {
  ReportOptions options;
  const ReportOptionsForm form(options);
  for (int id :
       {rd::kCurrentNote, rd::kTextReport, rd::kIncludeText, rd::kReformatLongLines, rd::kCyanRed})
    EXPECT_TRUE(form.IsChecked(id)) << id;
  for (int id : {rd::kCurrentOctave, rd::kAllNotes, rd::kWordprocessorReport, rd::kTrillWording,
                 rd::kOpenAfterWriting, rd::kCyanMaroon, rd::kGrayRed, rd::kGrayMaroon,
                 rd::kBlackWhite, rd::kSharpPictures})
    EXPECT_FALSE(form.IsChecked(id)) << id;
  EXPECT_TRUE(form.IsEnabled(rd::kReformatLongLines));
  EXPECT_FALSE(form.IsEnabled(rd::kSharpPictures));
  // The loop walks the ids from kCyanRed to kBlackWhite, so it covers all five colour radios only
  // while those ids stay consecutive.
  for (int id = rd::kCyanRed; id <= rd::kBlackWhite; ++id) EXPECT_FALSE(form.IsEnabled(id)) << id;
}

// Four kind and includeText combinations, each checked on a freshly built form.
TEST(ReportOptionsForm, EnablingFollowsKindAndIncludeText) {
  struct Case {
    int kind, includeText;
    bool reformatEnabled, colorsEnabled;
  };
  // Reformat is enabled only for a text report with texts included. The colours follow the
  // word-processor kind whatever includeText is.
  const Case cases[] = {
      {kTextReport, 1, true, false},
      {kTextReport, 0, false, false},
      {kWordprocessorReport, 1, false, true},
      {kWordprocessorReport, 0, false, true},
  };
  for (const Case& c : cases) {
    ReportOptions options;
    options.kind = c.kind;
    options.includeText = c.includeText;
    const ReportOptionsForm form(options);
    EXPECT_EQ(form.IsEnabled(rd::kReformatLongLines), c.reformatEnabled) << c.kind << c.includeText;
    for (int id = rd::kCyanRed; id <= rd::kBlackWhite; ++id)
      EXPECT_EQ(form.IsEnabled(id), c.colorsEnabled) << id;
    // Sharp pictures are a word-processor report's, like its colours.
    EXPECT_EQ(form.IsEnabled(rd::kSharpPictures), c.colorsEnabled);
    // These controls stay enabled in all four combinations.
    for (int id : {rd::kCurrentNote, rd::kAllNotes, rd::kIncludeText, rd::kTrillWording,
                   rd::kOpenAfterWriting, rd::kTextReport, rd::kWordprocessorReport})
      EXPECT_TRUE(form.IsEnabled(id)) << id;
  }
}

// Enabling and checking are separate: a disabled reformat box keeps both its mark and its option
// value.
TEST(ReportOptionsForm, ClearingIncludeTextDisablesReformatButKeepsItsMark) {
  ReportOptions options;
  ReportOptionsForm form(options);
  // Click returns true because the checkbox flips includeText from 1 to 0.
  EXPECT_TRUE(form.Click(rd::kIncludeText));
  EXPECT_EQ(options.includeText, 0);
  EXPECT_FALSE(form.IsEnabled(rd::kReformatLongLines));
  EXPECT_TRUE(form.IsChecked(rd::kReformatLongLines));
  form.Click(rd::kIncludeText);
  EXPECT_TRUE(form.IsEnabled(rd::kReformatLongLines));

  // Texts are back on. Here the word-processor kind alone disables reformat and enables the
  // colours. Then texts go off and the kind goes back to text, so reformat stays disabled while
  // its value 1 is untouched.
  form.Click(rd::kWordprocessorReport);
  EXPECT_FALSE(form.IsEnabled(rd::kReformatLongLines));
  EXPECT_TRUE(form.IsEnabled(rd::kGrayRed));
  form.Click(rd::kIncludeText);
  form.Click(rd::kTextReport);
  EXPECT_FALSE(form.IsEnabled(rd::kReformatLongLines)) << "texts are off";
  EXPECT_FALSE(form.IsEnabled(rd::kGrayRed));
  EXPECT_EQ(options.reformatLongLines, 1);
}

// No copy is taken on opening: every click is already in options when the form is destroyed, so
// closing without OK cannot undo it.
TEST(ReportOptionsForm, ChoicesSurviveOtherClicksAndCancel) {
  ReportOptions options;  // lives as long as the dialog object
  {
    ReportOptionsForm form(options);
    form.Click(rd::kWordprocessorReport);
    form.Click(rd::kGrayRed);
    form.Click(rd::kTrillWording);
    EXPECT_TRUE(form.IsChecked(rd::kGrayRed));
    EXPECT_FALSE(form.IsChecked(rd::kCyanRed));
    form.Click(rd::kAllNotes);
    // The second click on kAllNotes finds scope already equal to kAllNotes and reports no change.
    EXPECT_FALSE(form.Click(rd::kAllNotes)) << "selecting the selected radio changes nothing";
    form.Click(rd::kOpenAfterWriting);
    form.Click(rd::kTextReport);  // colours disabled, choice kept
    EXPECT_TRUE(form.IsChecked(rd::kGrayRed));
  }  // closed with Cancel: nothing is rolled back
  // Every field not set here keeps its start value, so the equality also proves that no other
  // field was touched.
  ReportOptions expected;
  expected.scope = kAllNotes;
  expected.kind = kTextReport;
  expected.recorderColor = kGrayRed;
  expected.trillWording = 1;
  expected.openAfterWriting = 1;
  EXPECT_EQ(options, expected);
  // A new form built on the changed options shows the stored scope rather than the start value.
  const ReportOptionsForm reopened(options);
  EXPECT_TRUE(reopened.IsChecked(rd::kAllNotes));
}

TEST(ReportOptionsForm, EveryRadioButtonSelectsItsValue) {
  struct Case {
    int id;
    // A pointer to member lets one table cover the scope, kind and recorderColor fields.
    int ReportOptions::*field;
    int value;
  };
  const Case cases[] = {
      {rd::kCurrentNote, &ReportOptions::scope, kCurrentNote},
      {rd::kCurrentOctave, &ReportOptions::scope, kCurrentOctave},
      {rd::kAllNotes, &ReportOptions::scope, kAllNotes},
      {rd::kTextReport, &ReportOptions::kind, kTextReport},
      {rd::kWordprocessorReport, &ReportOptions::kind, kWordprocessorReport},
      {rd::kCyanRed, &ReportOptions::recorderColor, kCyanRed},
      {rd::kCyanMaroon, &ReportOptions::recorderColor, kCyanMaroon},
      {rd::kGrayRed, &ReportOptions::recorderColor, kGrayRed},
      {rd::kGrayMaroon, &ReportOptions::recorderColor, kGrayMaroon},
      {rd::kBlackWhite, &ReportOptions::recorderColor, kBlackWhite},
  };
  for (const Case& c : cases) {
    ReportOptions options;
    // Setting all three radio fields to -1 leaves no radio selected, so every click must change
    // something and return true.
    options.scope = options.kind = options.recorderColor = -1;
    ReportOptionsForm form(options);
    EXPECT_TRUE(form.Click(c.id));
    EXPECT_EQ(options.*(c.field), c.value) << c.id;
    EXPECT_TRUE(form.IsChecked(c.id));
  }
  ReportOptions options;
  ReportOptionsForm form(options);
  // kOk and the unknown id -1 are not option controls, so Click returns false and the options stay
  // equal to a default one.
  EXPECT_FALSE(form.Click(rd::kOk));
  EXPECT_FALSE(form.Click(-1));
  EXPECT_EQ(options, ReportOptions{});
}

// Each click on the box toggles sharpPictures. The value survives a switch to the text kind, where
// the box is disabled, and the next click turns it off.
TEST(ReportOptionsForm, SharpPicturesBoxFlipsItsOptionAndKeepsItAcrossKinds) {
  ReportOptions options;
  ReportOptionsForm form(options);
  form.Click(rd::kWordprocessorReport);
  EXPECT_TRUE(form.Click(rd::kSharpPictures));
  EXPECT_TRUE(options.sharpPictures);
  EXPECT_TRUE(form.IsChecked(rd::kSharpPictures));
  form.Click(rd::kTextReport);
  EXPECT_FALSE(form.IsEnabled(rd::kSharpPictures));
  EXPECT_TRUE(form.IsChecked(rd::kSharpPictures)) << "a disabled box keeps its mark";
  form.Click(rd::kWordprocessorReport);
  EXPECT_TRUE(form.Click(rd::kSharpPictures));
  EXPECT_FALSE(options.sharpPictures);
}

}  // namespace
}  // namespace holvinde

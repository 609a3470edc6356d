/*
 * Checks the built-in dialog templates and the colour-sample bitmaps. Templates are looked up by
 * id with FindDialogTemplate and compared control by control in tab order against expected kinds,
 * texts, positions and sizes; Find picks single controls out by id. RadioGroupOf must split radio
 * buttons into the option groups the dialogs exchange as single values. A scan of every template
 * checks that the wrap, compact and overflow caption rules appear only on the controls that honour
 * them. The samples are decoded from 4-bit BMP data, and the decoder must reject cut or foreign
 * files and turn bottom-up rows over.
 */
#include <gtest/gtest.h>

#include <set>

#include "core/resources/BitmapResources.h"
#include "core/resources/ColorSamples.h"
#include "core/resources/DialogTemplate.h"
#include "core/resources/ResourceIds.h"
#include "platform/RadioGroups.h"

namespace holvinde {
namespace {

using namespace ids;

// One control as the template must hold it, in tab order.
struct Expected {
  int id;
  ControlKind kind;
  const char* text;
  int x, y, width, height;
  // 0 for a control without a picture; icon and picture controls name their bitmap here.
  int bitmapId = 0;
};

// The check stops at once on a count mismatch, because comparing by index would then report every
// later control as wrong.
void ExpectControls(const DialogTemplate& t, const std::vector<Expected>& expected) {
  ASSERT_EQ(t.controls.size(), expected.size()) << t.caption;
  for (size_t i = 0; i < expected.size(); ++i) {
    const ControlTemplate& got = t.controls[i];
    const Expected& want = expected[i];
    // The trace names the dialog, the index and the text, so a failure points at one control.
    SCOPED_TRACE(t.caption + " control " + std::to_string(i) + " " + want.text);
    EXPECT_EQ(got.id, want.id);
    EXPECT_EQ(got.kind, want.kind);
    EXPECT_EQ(got.text, want.text);
    // The four geometry values compare as one array, so a failure prints the whole rectangle at
    // once.
    EXPECT_EQ((std::array{got.x, got.y, got.width, got.height}),
              (std::array{want.x, want.y, want.width, want.height}));
    EXPECT_EQ(got.bitmapId, want.bitmapId);
  }
}

TEST(DialogTemplates, AreFoundByIdWithCaptionSizeAndFont) {
  struct Case {
    int id;
    const DialogTemplate& t;
    const char* caption;
    int width, height;
  };
  // Each template's accessor returns the object that FindDialogTemplate must return, and the two
  // are compared by address.
  const Case cases[] = {
      {kAboutTemplate, AboutTemplate(), "About holvinde", 241, 55},
      {kReportTemplate, ReportTemplate(), "Create Report", 274, 228},
      {kPreferencesTemplate, PreferencesTemplate(), "Preferences", 265,
       316},  // with the pitch of A
  };
  for (const auto& c : cases) {
    EXPECT_EQ(FindDialogTemplate(c.id), &c.t);
    EXPECT_EQ(c.t.id, c.id);
    EXPECT_EQ(c.t.caption, c.caption);
    EXPECT_EQ(c.t.width, c.width);
    EXPECT_EQ(c.t.height, c.height);
    EXPECT_EQ(c.t.fontFace, "MS Sans Serif");
    EXPECT_EQ(c.t.fontPoints, 8);
    EXPECT_EQ(c.t.menuId, 0);
  }
  // An id that no template has yields nullptr.
  EXPECT_EQ(FindDialogTemplate(99), nullptr);
}

TEST(DialogTemplates, AboutBoxHoldsIconVersionMakerLinesAndButtons) {
  // The icon comes first in tab order, with its bitmap id in the last field.
  ExpectControls(
      AboutTemplate(),
      {
          {kStatic, ControlKind::Icon, "", 10, 17, 20, 20, kAboutIcon},
          {kStatic, ControlKind::StaticText, "Holvinde, Version 2.85", 36, 10, 119, 8},
          {kStatic, ControlKind::StaticText, "Holvinde - Fingerings For Recorder", 36, 23, 145, 8},
          {kStatic, ControlKind::StaticText, "The Holvinde developers", 36, 36, 93, 8},
          {kOk, ControlKind::DefaultPushButton, "OK", 182, 9, 50, 14},
          {about::kLicense, ControlKind::PushButton, "License", 182, 31, 50, 14},
      });
}

TEST(DialogTemplates, CreateReportHoldsItsControlsInTabOrder) {
  using namespace report;
  // Order here is tab order, not screen order: the buttons come first though they sit at the
  // right. A text written with "&&" stands for a literal "&" in a dialog caption.
  ExpectControls(
      ReportTemplate(),
      {
          {kOk, ControlKind::DefaultPushButton, "OK", 224, 9, 40, 14},
          {kCancel, ControlKind::PushButton, "Cancel", 224, 28, 40, 14},
          {kHelp, ControlKind::PushButton, "Help", 224, 47, 40, 14},
          {kCurrentNote, ControlKind::RadioButton, "Current Note", 16, 15, 56, 10},
          {kCurrentOctave, ControlKind::RadioButton, "Current Octave", 86, 15, 64, 10},
          {kAllNotes, ControlKind::RadioButton, "All Notes", 164, 15, 44, 10},
          {kStatic, ControlKind::GroupBox, "Create Report For:", 10, 5, 205, 24},
          {kIncludeText, ControlKind::CheckBox, "Include Textual Data (Info Buttons, etc)", 16, 45,
           140, 10},
          {kTrillWording, ControlKind::CheckBox,
           "Use \"note obtained with trill fingers UP/DOWN\" wording", 16, 60, 194, 10},
          {kOpenAfterWriting, ControlKind::CheckBox, "Open Report in Associated Application", 16,
           75, 137, 10},
          {kTextReport, ControlKind::RadioButton, "Text Report (.txt)", 15, 107, 69, 10},
          {kWordprocessorReport, ControlKind::RadioButton, "Wordprocessor Report (.rtf)", 119, 107,
           101, 10},
          {kReformatLongLines, ControlKind::CheckBox, "Reformat Long Lines", 23, 130, 81, 10},
          {kStatic, ControlKind::GroupBox, "Misc Settings", 10, 33, 205, 58},
          {kStatic, ControlKind::GroupBox, "Report Type", 10, 96, 255, 123},
          {kStatic, ControlKind::GroupBox, "Text Report Options", 19, 119, 87, 28},
          {kStatic, ControlKind::GroupBox, "Wordprocessor Report Options", 123, 119, 136, 94},
          {kCyanRed, ControlKind::RadioButton, "Cyan/Red", 127, 142, 49, 10},
          {kCyanMaroon, ControlKind::RadioButton, "Cyan/Maroon", 127, 156, 59, 10},
          {kGrayRed, ControlKind::RadioButton, "Gray/Red", 127, 170, 47, 10},
          {kGrayMaroon, ControlKind::RadioButton, "Gray/Maroon", 127, 184, 58, 10},
          {kBlackWhite, ControlKind::RadioButton, "Black&&White", 127, 198, 57, 10},
          {kStatic, ControlKind::StaticText, "Recorder color:", 126, 130, 50, 8},
          {kStatic, ControlKind::Picture, "", 186, 142, 66, 9, kSampleCyanRed},
          {kStatic, ControlKind::Picture, "", 186, 156, 66, 9, kSampleCyanMaroon},
          {kStatic, ControlKind::Picture, "", 186, 170, 66, 9, kSampleGrayRed},
          {kStatic, ControlKind::Picture, "", 186, 184, 66, 9, kSampleGrayMaroon},
          {kStatic, ControlKind::Picture, "", 186, 198, 66, 9, kSampleBlackWhite},
          {kSharpPictures, ControlKind::CheckBox, "Sharp Pictures && Key (.rtf)", 15, 156, 100, 10},
      });
}

TEST(DialogTemplates, PreferencesPlacesGroupsRadiosAndCheckBoxes) {
  using namespace prefs;
  // Only a sample of the controls is placed by id here, checking kind, text and position but not
  // size.
  const DialogTemplate& t = PreferencesTemplate();
  struct Place {
    int id;
    ControlKind kind;
    const char* text;
    int x, y;
  };
  const Place places[] = {
      {kOk, ControlKind::DefaultPushButton, "OK", 219, 18},
      {kCancel, ControlKind::PushButton, "Cancel", 219, 42},
      {kHelp, ControlKind::PushButton, "Help", 219, 66},
      {kTypeRadios[0], ControlKind::RadioButton, "F (Alto)", 13, 23},
      {kTypeRadios[1], ControlKind::RadioButton, "C (Soprano/Tenor)", 61, 23},
      {kTypeRadios[2], ControlKind::RadioButton, "F (Bass)", 143, 23},
      {kOctaveRadios[0], ControlKind::RadioButton, "Octave 1", 13, 60},
      {kOctaveRadios[2], ControlKind::RadioButton, "Octave 3", 123, 60},
      {kEnharmonicsRadios[0], ControlKind::RadioButton, "Full", 13, 94},
      {kEnharmonicsRadios[3], ControlKind::RadioButton, "Sharp", 145, 94},
      {kFileRadios[0], ControlKind::RadioButton,
       "HVDAUTO.TXT if present; else show Built-in Fingerings (Alternates)", 13, 130},
      {kFileRadios[4], ControlKind::RadioButton, "TAMSKET.TXT (Beginner 2)", 13, 182},
      {kFileRadios[5], ControlKind::RadioButton,
       "Do not load a file - i.e. show Built-in Fingerings (Alternates)", 13, 195},
      {prefs::kDisplayTrill, ControlKind::CheckBox, "Display Trill Fingers", 13, 227},
      {prefs::kExpand, ControlKind::CheckBox, "Show Large Text Panel", 13, 244},
      {prefs::kOneClk, ControlKind::CheckBox, "SingleClick InfoBox", 114, 244},
      {kPitchRadios[0], ControlKind::RadioButton, "440", 13, 294},
      {kPitchRadios[2], ControlKind::RadioButton, "415 (baroque)", 89, 294},
  };
  for (const auto& p : places) {
    // A missing control ends this case through ASSERT instead of dereferencing nullptr.
    const ControlTemplate* c = t.Find(p.id);
    ASSERT_NE(c, nullptr) << p.text;
    EXPECT_EQ(c->kind, p.kind) << p.text;
    EXPECT_EQ(c->text, p.text);
    EXPECT_EQ(c->x, p.x) << p.text;
    EXPECT_EQ(c->y, p.y) << p.text;
  }
  // The unnamed controls: group boxes, the title line and the hint.
  std::vector<std::string> statics;
  // The statics are collected in template order, so the expected list also fixes their order.
  for (const auto& c : t.controls)
    if (c.id == kStatic) statics.push_back(c.text);
  EXPECT_EQ(statics,
            (std::vector<std::string>{"Type", "Octave", "Enharmonic Names",
                                      "(Large Text Panel and SingleClick usually not set together)",
                                      "Initial File Display", "STARTUP OPTIONS", "Miscellaneous",
                                      "Pitch of A (Play Note, Tuner)"}));
}

// Radio groups are what the dialogs exchange as one value each: the
// template's group starts must make exactly these groups.
TEST(DialogTemplates, RadioGroupsAreTheOptionGroups) {
  using V = std::vector<int>;
  struct Case {
    const DialogTemplate& t;
    int member;
    V group;
  };
  // Each case names one member and the whole group expected for it, with the ids in template
  // order.
  const Case cases[] = {
      {ReportTemplate(), report::kAllNotes, V{1067, 1068, 1069}},
      {ReportTemplate(), report::kTextReport, V{1112, 1113}},
      {ReportTemplate(), report::kBlackWhite, V{1114, 1115, 1116, 1117, 1118}},
      {PreferencesTemplate(), 1030, V{1029, 1030, 1031}},
      {PreferencesTemplate(), 1010, V{1008, 1009, 1010}},
      {PreferencesTemplate(), 1094, V{1091, 1093, 1094, 1095}},
      {PreferencesTemplate(), 1162, V{1160, 1161, 1162, 1163, 1164}},
      // The title line between the first two file radios does not end the group.
      {PreferencesTemplate(), 1127, V{1122, 1123, 1124, 1125, 1126, 1127}},
  };
  // RadioGroupOf must return the whole group from any member, whether that member comes first, in
  // the middle or last.
  for (const auto& c : cases) EXPECT_EQ(RadioGroupOf(c.t, c.member), c.group) << c.member;
}

// The five samples: 99 x 15 pictures of a recorder in the scheme's colours.
// The window honours the caption rules only on the kinds of control they are
// made for; one anywhere else would do nothing and mislead the reader.
TEST(DialogTemplates, CaptionRulesSitOnlyOnTheControlsThatHonourThem) {
  // Every listed template is scanned, not only the three whose controls are checked above.
  const int templateIds[] = {kAboutTemplate,   kBrowserTemplate,     kReportTemplate,
                             kInfoBoxTemplate, kPreferencesTemplate, kChartTemplate,
                             kFindTemplate,    kTunerTemplate};
  // These counts are checked at the end, so the rules cannot pass by matching nothing.
  int wrapping = 0, compact = 0, overflowing = 0;
  for (int id : templateIds) {
    const DialogTemplate* t = FindDialogTemplate(id);
    ASSERT_NE(t, nullptr) << id;
    for (const ControlTemplate& c : t->controls) {
      SCOPED_TRACE(t->caption + " control " + std::to_string(c.id) + " " + c.text);
      const bool text = c.kind == ControlKind::StaticText;
      const bool radioOrCheck =
          c.kind == ControlKind::RadioButton || c.kind == ControlKind::CheckBox;
      // The wrap style belongs on static text only.
      if ((c.style & kStyleWrap) != 0) {
        EXPECT_TRUE(text);
        ++wrapping;
      }
      // The compact style, a non-zero reach and a widest caption each count as compact settings,
      // which are allowed on radio buttons and check boxes alone.
      if ((c.style & kStyleCompact) != 0 || c.reach != 0 || !c.widestCaption.empty()) {
        EXPECT_TRUE(radioOrCheck);
        ++compact;
      }
      // Room for full-size captions is made for a one-line text in its box or
      // a compact button up to its neighbour.
      if (!c.fullSizeCaptions.empty()) {
        EXPECT_TRUE((text && (c.style & kStyleWrap) == 0) ||
                    (radioOrCheck && (c.style & kStyleCompact) != 0));
      }
      // A non-zero overflow width marks a larger box for the text; its bottom must lie below its
      // top.
      if (c.overflow.width != 0) {
        // A text that wraps in its own box has no use for a larger one.
        EXPECT_TRUE(text && (c.style & kStyleWrap) == 0);
        EXPECT_GT(c.overflow.bottom, c.overflow.y);
        ++overflowing;
      }
    }
  }
  // Across all templates there must be at least one wrapping text, exactly twelve compact controls
  // and exactly one overflowing text.
  EXPECT_GT(wrapping, 0);
  EXPECT_EQ(compact, 12);  // the note buttons
  EXPECT_EQ(overflowing, 1);
}

TEST(ColorSamples, ShowEachSchemesColours) {
  // MakeRgb takes red, green and blue; these are the scheme colours the samples may show besides
  // black and white.
  constexpr Rgb kCyan = MakeRgb(0, 128, 128);
  constexpr Rgb kGray = MakeRgb(128, 128, 128);
  constexpr Rgb kRed = MakeRgb(255, 0, 0);
  constexpr Rgb kMaroon = MakeRgb(128, 0, 0);
  struct Case {
    int bitmapId;
    std::set<Rgb> colours;
  };
  const Case cases[] = {
      {kSampleCyanRed, {kBlack, kWhite, kCyan, kRed}},
      {kSampleCyanMaroon, {kBlack, kWhite, kCyan, kMaroon}},
      {kSampleGrayRed, {kBlack, kWhite, kGray, kRed}},
      {kSampleGrayMaroon, {kBlack, kWhite, kGray, kMaroon}},
      {kSampleBlackWhite, {kBlack, kWhite}},
  };
  for (const auto& c : cases) {
    const auto sample = LoadBitmapResource(c.bitmapId);
    ASSERT_TRUE(sample) << c.bitmapId;
    EXPECT_EQ(sample->width, kColorSampleWidth);
    EXPECT_EQ(sample->height, kColorSampleHeight);
    // The set of pixel colours must match the scheme exactly, with no colour missing and none
    // extra.
    const std::set<Rgb> used(sample->pixels.begin(), sample->pixels.end());
    EXPECT_EQ(used, c.colours) << c.bitmapId;
  }
  // An id without a sample yields no bitmap and an empty file.
  EXPECT_FALSE(LoadBitmapResource(174));
  EXPECT_TRUE(ColorSampleFile(174).empty());
}

TEST(ColorSamples, DecoderRefusesCutOrForeignFiles) {
  const auto file = ColorSampleFile(kSampleCyanRed);
  ASSERT_FALSE(file.empty());
  EXPECT_TRUE(DecodeBmp4(file));
  // The file with its last byte cut off must fail, and so must a file cut to 40 bytes.
  EXPECT_FALSE(DecodeBmp4(file.first(file.size() - 1)));
  EXPECT_FALSE(DecodeBmp4(file.first(40)));
  std::vector<unsigned char> eightBit(file.begin(), file.end());
  // Byte 28 is the bits-per-pixel field of a BMP (14-byte file header plus 14 into the info
  // header); 8 in place of 4 must be refused.
  eightBit[28] = 8;
  EXPECT_FALSE(DecodeBmp4(eightBit));
  std::vector<unsigned char> notBmp(file.begin(), file.end());
  // Without the "BM" signature the data is not a BMP and must be refused.
  notBmp[0] = 'X';
  EXPECT_FALSE(DecodeBmp4(notBmp));
}

// The top-left pixel lies in the last row of a bottom-up file: the decoder
// turns the rows over.
TEST(ColorSamples, DecoderReadsRowsBottomUp) {
  // A 2 x 2 bitmap, palette 0 black, 1 white, 2 red; rows from the bottom:
  // (red, black), then (white, red).
  std::vector<unsigned char> bmp = {'B', 'M', 0, 0, 0, 0, 0, 0, 0, 0, 14 + 40 + 12, 0, 0, 0};
  // The file header before this gives the pixel data offset 14 + 40 + 12, past this header and the
  // palette. This info header holds size 40, width 2, height 2 (positive, so rows run bottom-up),
  // one plane, 4 bits per pixel, no compression and 3 palette colours.
  const unsigned char info[40] = {40, 0, 0, 0, 2, 0, 0, 0, 2, 0, 0, 0, 1, 0, 4, 0, 0, 0, 0, 0,
                                  0,  0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 3, 0, 0, 0, 0, 0, 0, 0};
  bmp.insert(bmp.end(), std::begin(info), std::end(info));
  // Each palette entry is blue, green, red, reserved: entry 0 is black, 1 is white and 2 is red.
  const unsigned char palette[12] = {0, 0, 0, 0, 255, 255, 255, 0, 0, 0, 255, 0};
  bmp.insert(bmp.end(), std::begin(palette), std::end(palette));
  // Each 2-pixel row takes one byte, high nibble first, padded to 4 bytes. 0x20 is red then black
  // for the bottom row, and 0x12 is white then red for the top row.
  const unsigned char rows[8] = {0x20, 0, 0, 0, 0x12, 0, 0, 0};
  bmp.insert(bmp.end(), std::begin(rows), std::end(rows));
  const auto image = DecodeBmp4(bmp);
  ASSERT_TRUE(image);
  // The last stored row is the top row, so At(0, 0), the top-left pixel, is white.
  EXPECT_EQ(image->At(0, 0), kWhite);
  EXPECT_EQ(image->At(1, 0), MakeRgb(255, 0, 0));
  EXPECT_EQ(image->At(0, 1), MakeRgb(255, 0, 0));
  EXPECT_EQ(image->At(1, 1), kBlack);
}

}  // namespace
}  // namespace holvinde

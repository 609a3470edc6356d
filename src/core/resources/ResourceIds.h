#pragma once

#include <array>

// Every id by which the program names its windows, controls, menu commands,
// bitmaps, icons and strings. Both window implementations and the program's
// logic use these.
namespace holvinde::ids {

// Dialog templates, menu and string resources.
inline constexpr int kAboutTemplate = 100;
inline constexpr int kBrowserTemplate = 102;
inline constexpr int kReportTemplate = 170;
inline constexpr int kInfoBoxTemplate = 171;
inline constexpr int kPreferencesTemplate = 172;
inline constexpr int kChartTemplate = 174;
inline constexpr int kFindTemplate = 190;
inline constexpr int kPieceTemplate = 196;
inline constexpr int kBrowserMenu = 166;
inline constexpr int kAboutMenuString = 101;

// Icons.
inline constexpr int kMainIcon = 128;
inline constexpr int kAboutIcon = 164;

// A control without an id of its own (static texts, some group boxes).
inline constexpr int kStatic = -1;
// Standard dialog buttons.
inline constexpr int kOk = 1;
inline constexpr int kCancel = 2;

// Browser window controls.
inline constexpr int kTypeGroup = 1126;
inline constexpr int kTypeAlto = 1029;
inline constexpr int kTypeSoprano = 1030;
inline constexpr int kTypeBass = 1031;
inline constexpr int kOctave1 = 1008;
inline constexpr int kOctave2 = 1009;
inline constexpr int kOctave3 = 1010;
inline constexpr std::array<int, 12> kNoteButtons = {1012, 1013, 1014, 1016, 1017, 1018,
                                                     1019, 1020, 1021, 1022, 1023, 1024};
inline constexpr int kReadMeBanner = 1075;
inline constexpr int kStaffText = 1076;
inline constexpr int kStaffPicture = 1077;
inline constexpr int kStandardGroup = 1034;
inline constexpr int kAlternatesGroup = 1035;
inline constexpr int kNoteCaption = 1006;
inline constexpr int kDisplayTrill = 1001;
inline constexpr int kLargeTextPanelCheck = 1118;
inline constexpr int kBack = 1036;
inline constexpr int kForward = 1055;
inline constexpr int kReadMeButton = 1066;
inline constexpr int kMessageField = 1108;
inline constexpr int kTextPanel = 1117;
inline constexpr std::array<int, 5> kQuickLoadButtons = {1127, 1128, 1129, 1130, 1131};

// InfoBox controls (template 171).
inline constexpr int kInfoBoxShade = 1079;
inline constexpr int kInfoBoxMarker = 1080;
inline constexpr int kInfoBoxText = 1109;

// The six controls of each of the nine panes, indexed by pane number.
inline constexpr int kPaneCount = 9;
inline constexpr std::array<int, kPaneCount> kPaneTextBox = {1099, 1100, 1101, 1102, 1103,
                                                             1104, 1105, 1106, 1107};
inline constexpr std::array<int, kPaneCount> kPaneInfoButton = {1043, 1037, 1039, 1040, 1041,
                                                                1042, 1044, 1045, 1046};
inline constexpr std::array<int, kPaneCount> kPaneCaret = {1038, 1047, 1048, 1049, 1050,
                                                           1051, 1052, 1053, 1054};
inline constexpr std::array<int, kPaneCount> kPaneShade = {1057, 1058, 1059, 1060, 1061,
                                                           1062, 1063, 1064, 1065};
inline constexpr std::array<int, kPaneCount> kPanePicture = {1078, 1079, 1080, 1081, 1082,
                                                             1083, 1084, 1085, 1086};
inline constexpr std::array<int, kPaneCount> kPaneLabel = {1090, 1091, 1092, 1093, 1094,
                                                           1095, 1096, 1097, 1098};

// Menu commands of menu 166.
inline constexpr int kCmdSaveBuiltIn = 32771;
inline constexpr int kCmdExit = 32772;
inline constexpr int kCmdAbout = 32773;
inline constexpr int kCmdHelpContents = 32774;
inline constexpr int kCmdLoadExternal = 32775;
inline constexpr int kCmdBuiltInView = 32776;
inline constexpr int kCmdTrillFingers = 32778;
inline constexpr int kCmdReport = 32779;
inline constexpr int kCmdLoadNormtril = 32780;
inline constexpr int kCmdLoadTurntril = 32781;
inline constexpr int kCmdLoadLearn = 32782;
inline constexpr int kCmdPreferences = 32783;
inline constexpr int kCmdEnharmonicFull = 32784;
inline constexpr int kCmdEnharmonicNormal = 32785;
inline constexpr int kCmdEnharmonicFlat = 32786;
inline constexpr int kCmdEnharmonicSharp = 32787;
inline constexpr int kCmdSingleClickInfoBox = 32788;
inline constexpr int kCmdLargeTextPanel = 32789;
inline constexpr int kCmdLoadTamsket = 32790;
inline constexpr int kCmdRefresh = 32791;
inline constexpr int kCmdLoadGerman = 32792;
inline constexpr int kCmdExportChart = 32793;
inline constexpr int kCmdHelpIndex = 57666;
// View > Zoom, numbered apart from the run above: the four zoom levels, one
// step larger or smaller, and back to 100 %.
inline constexpr int kCmdZoom100 = 32850;
inline constexpr int kCmdZoom125 = 32851;
inline constexpr int kCmdZoom150 = 32852;
inline constexpr int kCmdZoom200 = 32853;
inline constexpr int kCmdZoomIn = 32854;
inline constexpr int kCmdZoomOut = 32855;
inline constexpr int kCmdZoomReset = 32856;
// View > Find Fingering...
inline constexpr int kCmdFindFingering = 32860;
inline constexpr int kCmdOpenPiece = 32870;
// File > Open Recent Piece: the scores opened last, the latest first.
inline constexpr std::array<int, 4> kCmdRecentPieces = {32871, 32872, 32873, 32874};
inline constexpr std::array<int, 4> kZoomCommands = {kCmdZoom100, kCmdZoom125, kCmdZoom150,
                                                     kCmdZoom200};
inline constexpr std::array<int, 4> kEnharmonicCommands = {kCmdEnharmonicFull, kCmdEnharmonicNormal,
                                                           kCmdEnharmonicFlat, kCmdEnharmonicSharp};

// Recorder size, playback and tuner: View > Instrument (one command per
// size, in the order of InstrumentSize: sopranino, alto, soprano, tenor,
// bass), View > Play Note and View > Tuner..., the instrument caption under
// the note caption and the speaker button beside it.
inline constexpr std::array<int, 5> kInstrumentCommands = {32900, 32901, 32902, 32903, 32904};
inline constexpr int kCmdPlayNote = 32905;
inline constexpr int kCmdTuner = 32906;
inline constexpr int kInstrumentCaption = 1140;
inline constexpr int kPlayButton = 1141;
// Staff pictures of the sizes whose staff differs from their type's by the
// "(8)" mark only, by octave 0..2: the sopranino (the alto's staff with the
// mark) and the tenor (the soprano's staff without it).
inline constexpr std::array<int, 3> kSopraninoStaffPictures = {190, 191, 192};
inline constexpr std::array<int, 3> kTenorStaffPictures = {193, 194, 195};
// The tuner window (template 200).
inline constexpr int kTunerTemplate = 200;
namespace tuner {
inline constexpr int kNote = 1150;       // detected note and octave
inline constexpr int kFrequency = 1151;  // frequency and cents
inline constexpr int kBar = 1152;        // the needle on a scale of -50..+50 cents
inline constexpr int kVerdict = 1153;    // in tune, flat or sharp against the note on view
inline constexpr int kStatus = 1154;     // listening, or no microphone
inline constexpr int kFollow = 1155;     // check box: the main window follows the note played
}  // namespace tuner

// View > Practice... and its window (template 210).
inline constexpr int kCmdPractice = 32907;
inline constexpr int kPracticeTemplate = 210;
namespace practice {
inline constexpr int kNameNote = 1160;  // the exercises, one radio group
inline constexpr int kShowFingering = 1161;
inline constexpr int kPlayIt = 1162;
inline constexpr int kOctave1 = 1163;  // the range, one radio group
inline constexpr int kOctave2 = 1164;
inline constexpr int kOctave3 = 1165;
inline constexpr int kAllNotes = 1166;
inline constexpr int kFileNotes = 1167;
inline constexpr int kNoteList = 1168;
inline constexpr int kListText = 1169;    // the notes of kNoteList
inline constexpr int kPrompt = 1170;      // the question
inline constexpr int kRecorder = 1171;    // anchor of the large recorder
inline constexpr int kExpected = 1172;    // anchor of the right fingering beside a wrong answer
inline constexpr int kAnswerNote = 1173;  // Name the note: the note names
inline constexpr int kAnswerOctave = 1174;
inline constexpr int kVerdict = 1175;
inline constexpr int kCheck = 1176;
inline constexpr int kNext = 1177;
inline constexpr int kResults = 1178;  // each note's accuracy, weakest first
inline constexpr int kStatus = 1179;
inline constexpr int kReset = 1180;
inline constexpr int kHelp = 1181;
inline constexpr int kExpectedCaption = 1182;
inline constexpr int kStaff = 1183;  // anchor of the note asked on its staff
// In the staff's place when the file's custom staff is a text: the note
// asked and that text.
inline constexpr int kStaffNoteText = 1184;
}  // namespace practice

// Piece images of the fingering pictures, 21 x 17 pixels.
inline constexpr int kPieceWidth = 21;
inline constexpr int kPieceHeight = 17;
inline constexpr int kThumbOpen = 148;
inline constexpr int kThumbClosed = 149;
inline constexpr int kThumbTrill = 150;
inline constexpr int kThumbPartial = 151;
inline constexpr int kJointHoleOpen = 153;
inline constexpr int kJointHoleClosed = 154;
inline constexpr int kJointHoleTrill = 155;
inline constexpr int kJointHolePartial = 152;
inline constexpr int kJointHolePartialTrill = 159;
inline constexpr int kHoleOpen = 158;
inline constexpr int kHoleClosed = 157;
inline constexpr int kHoleTrill = 160;
inline constexpr int kHolePartial = 156;
inline constexpr int kHolePartialTrill = 163;
inline constexpr int kDouble6Open = 138;
inline constexpr int kDouble6Closed = 136;
inline constexpr int kDouble6BothTrill = 137;
inline constexpr int kDouble6SmallTrill = 168;
inline constexpr int kDouble6Half = 134;
inline constexpr int kDouble6HalfTrill = 135;
inline constexpr int kDouble7Open = 133;
inline constexpr int kDouble7Closed = 131;
inline constexpr int kDouble7BothTrill = 132;
inline constexpr int kDouble7SmallTrill = 169;
inline constexpr int kDouble7Half = 129;
inline constexpr int kDouble7HalfTrill = 130;
inline constexpr int kSingle7Open = 182;
inline constexpr int kSingle7Closed = 181;
inline constexpr int kSingle7Trill = 184;
inline constexpr int kSingle7Partial = 183;
inline constexpr int kSingle7PartialTrill = 180;
inline constexpr int kBellOpen = 162;
inline constexpr int kBellClosed = 161;
inline constexpr int kInvalidPiece = 167;

// Staff pictures, 443 x 54 pixels, by recorder type (0 alto, 1 C, 2 bass) and
// octave 0..2.
inline constexpr int kStaffWidth = 443;
inline constexpr int kStaffHeight = 54;
inline constexpr std::array<std::array<int, 3>, 3> kStaffPictures = {{
    {145, 146, 147},
    {142, 143, 144},
    {139, 140, 141},
}};

// Colour samples of the Create Report dialog, 99 x 15 pixels, beside the
// colour radios Cyan/Red, Cyan/Maroon, Gray/Red, Gray/Maroon, Black&White.
inline constexpr int kSampleCyanRed = 177;
inline constexpr int kSampleCyanMaroon = 178;
inline constexpr int kSampleGrayRed = 176;
inline constexpr int kSampleGrayMaroon = 175;
inline constexpr int kSampleBlackWhite = 173;
inline constexpr int kColorSampleWidth = 99;
inline constexpr int kColorSampleHeight = 15;

// The About box (template 100).
namespace about {
inline constexpr int kLicense = 1000;
}  // namespace about

// The Create Report dialog (template 170).
namespace report {
inline constexpr int kHelp = 3;
inline constexpr int kCurrentNote = 1067;  // scope radios
inline constexpr int kCurrentOctave = 1068;
inline constexpr int kAllNotes = 1069;
inline constexpr int kIncludeText = 1070;
inline constexpr int kReformatLongLines = 1071;
inline constexpr int kTrillWording = 1072;
inline constexpr int kOpenAfterWriting = 1073;
inline constexpr int kTextReport = 1112;  // kind radios
inline constexpr int kWordprocessorReport = 1113;
inline constexpr int kCyanRed = 1114;  // colour radios
inline constexpr int kCyanMaroon = 1115;
inline constexpr int kGrayRed = 1116;
inline constexpr int kGrayMaroon = 1117;
inline constexpr int kBlackWhite = 1118;
// Below the colour samples' neighbour: sharp pictures for printing (RTF).
inline constexpr int kSharpPictures = 1074;
}  // namespace report

// The Export Chart dialog (template 174).
namespace chart {
inline constexpr int kHelp = 3;
inline constexpr int kOctave = 1201;  // scope radios
inline constexpr int kAllOctaves = 1202;
inline constexpr int kOverview = 1203;
inline constexpr int kAlternates = 1204;
inline constexpr int kTexts = 1205;
inline constexpr int kWindowColors = 1206;  // colour radios: the window's, then the reports'
inline constexpr int kCyanRed = 1207;
inline constexpr int kCyanMaroon = 1208;
inline constexpr int kGrayRed = 1209;
inline constexpr int kGrayMaroon = 1210;
inline constexpr int kBlackWhite = 1211;
inline constexpr int kA4 = 1212;  // paper radios
inline constexpr int kLetter = 1213;
inline constexpr int kHoleNumbers = 1214;  // check box: numbers beside every picture's holes
inline constexpr int kNotes = 1215;        // edit box: a piece's notes, or empty
}  // namespace chart

// The Preferences dialog (template 172).
namespace prefs {
inline constexpr int kHelp = 1081;
inline constexpr std::array<int, 3> kTypeRadios = {1029, 1030, 1031};
inline constexpr std::array<int, 3> kOctaveRadios = {1008, 1009, 1010};
inline constexpr std::array<int, 4> kEnharmonicsRadios = {1091, 1093, 1094, 1095};
inline constexpr std::array<int, 6> kFileRadios = {1122, 1123, 1124, 1125, 1126, 1127};
inline constexpr int kDisplayTrill = 1089;
inline constexpr int kOneClk = 1090;
inline constexpr int kExpand = 1119;
// The pitch of A for Play Note and the tuner, in the order of
// kReferencePitches: 440, 442, 415, 466, 430. Kept as "Pitch=" after the
// eight lines of the settings file, not among them.
inline constexpr std::array<int, 5> kPitchRadios = {1160, 1161, 1162, 1163, 1164};
}  // namespace prefs

// The Find Fingering dialog (template 190).
namespace find {
inline constexpr int kRecorder = 1150;  // anchor of the large recorder picture
inline constexpr int kNotation = 1151;
inline constexpr int kStatus = 1152;
inline constexpr int kAllSets = 1153;
inline constexpr int kResults = 1154;
inline constexpr int kHelp = 1155;
}  // namespace find

// The piece panel of File > Open Piece... (template 196).
namespace piece {
inline constexpr int kTitle = 1180;
inline constexpr int kPart = 1181;
inline constexpr int kParts = 1182;
inline constexpr int kUsePart = 1183;
inline constexpr int kRange = 1184;
inline constexpr int kNotes = 1185;
inline constexpr int kTrills = 1186;
inline constexpr int kExportChart = 1187;
inline constexpr int kStatus = 1188;  // what the last export did
inline constexpr int kHelp = 3;
}  // namespace piece

}  // namespace holvinde::ids

#pragma once

#include <array>
#include <string>
#include <string_view>

namespace holvinde {

// A help page name and the number of its command family.
struct HelpTopic {
  std::string_view page;
  int number;
};

// The topics that commands set; F1 in the browser opens the page of the last one.
inline constexpr HelpTopic kTopicIntroduction{"hidc_introduction", 10};
inline constexpr HelpTopic kTopicMenu{"menu", 70};  // About, SingleClick InfoBox, Refresh
inline constexpr HelpTopic kTopicReport{"hidc_report", 80};
inline constexpr HelpTopic kTopicChart{"hidc_chart", 82};
inline constexpr HelpTopic kTopicPreferences{"hidc_pref", 85};
inline constexpr HelpTopic kTopicType{"hidc_alto", 90};
inline constexpr HelpTopic kTopicOctave{"hidc_octave1", 110};
inline constexpr HelpTopic kTopicNote{"hidc_notef", 120};
inline constexpr HelpTopic kTopicFindFingering{"hidc_findfingering", 125};
inline constexpr HelpTopic kTopicPractice{"practice", 127};
inline constexpr HelpTopic kTopicPiece{"piece", 128};
inline constexpr HelpTopic kTopicDisplayTrill{"hidc_displaytrill", 130};
inline constexpr HelpTopic kTopicLargeText{"hidc_largetext", 132};
inline constexpr HelpTopic kTopicEnharmonics{"hidc_enhar", 135};
inline constexpr HelpTopic kTopicPaging{"hidc_back", 140};
inline constexpr HelpTopic kTopicReadMe{"hidc_extreadme", 150};
inline constexpr HelpTopic kTopicQuickLoad{"hidc_quickload", 155};
inline constexpr HelpTopic kTopicPaneText{"fingerings", 160};
inline constexpr HelpTopic kTopicInfoButton{"hidc_info0", 170};
inline constexpr HelpTopic kTopicLoadExternal{"extloading", 190};
inline constexpr HelpTopic kTopicBuiltInView{"extviewbuiltin", 230};
inline constexpr HelpTopic kTopicLoadNormtril{"flnormtril", 240};
inline constexpr HelpTopic kTopicLoadTurntril{"flturntril", 250};
inline constexpr HelpTopic kTopicLoadLearn{"fllearn", 260};
inline constexpr HelpTopic kTopicLoadTamsket{"fltamsket", 265};
inline constexpr HelpTopic kTopicLoadGerman{"flgerman", 266};
inline constexpr HelpTopic kTopicSaveBuiltIn{"extsavebuiltin", 270};
inline constexpr HelpTopic kTopicMessageField{"messagefield", 540};

inline constexpr std::array kCommandHelpTopics = {
    kTopicIntroduction, kTopicMenu,          kTopicReport,       kTopicChart,
    kTopicPreferences,  kTopicType,          kTopicOctave,       kTopicNote,
    kTopicDisplayTrill, kTopicLargeText,     kTopicEnharmonics,  kTopicPaging,
    kTopicReadMe,       kTopicQuickLoad,     kTopicPaneText,     kTopicInfoButton,
    kTopicLoadExternal, kTopicBuiltInView,   kTopicLoadNormtril, kTopicLoadTurntril,
    kTopicLoadLearn,    kTopicLoadTamsket,   kTopicLoadGerman,   kTopicSaveBuiltIn,
    kTopicMessageField, kTopicFindFingering, kTopicPractice,     kTopicPiece,
};

// Help > Help Contents and Help > Help Index open these pages and set this
// topic number, keeping the topic's page.
inline constexpr std::string_view kHelpContentsPage = "holvinde";
inline constexpr std::string_view kHelpIndexPage = "idx";
inline constexpr int kHelpMenuTopicNumber = 70;

// The topic that the browser holds for F1: the page and number of the last
// command. Starts as the introduction.
struct ContextHelpTopic {
  std::string page{kTopicIntroduction.page};
  int number = kTopicIntroduction.number;

  void SetTopic(HelpTopic topic) {
    page = topic.page;
    number = topic.number;
  }
  bool operator==(const ContextHelpTopic&) const = default;
};

}  // namespace holvinde

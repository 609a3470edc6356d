#pragma once

#include <string_view>

namespace holvinde {

// The About box (template 100) and its License message.
namespace about_ids {
inline constexpr int kTemplate = 100;
inline constexpr int kOk = 1;
inline constexpr int kLicense = 1000;
inline constexpr int kIconResource = 164;
}  // namespace about_ids

inline constexpr std::string_view kAboutCaption = "About holvinde";
inline constexpr std::string_view kAboutVersionLine = "Holvinde, Version 2.85";
inline constexpr std::string_view kAboutNameLine = "Holvinde - Fingerings For Recorder";
inline constexpr std::string_view kAboutMakerLine = "The Holvinde developers";
inline constexpr std::string_view kLicenseCaption = "Holvinde License";

// The program's licence terms: the repository's LICENSE file (MIT), built in.
std::string_view LicenseText();

}  // namespace holvinde

#pragma once

// The web pages the program opens in the user's browser: the Help menu's web-site items and the
// About windows' links.
namespace startup::web {

// The product's own page, and its page for the digital edition.
inline constexpr const char* kProductPage = "https://www.pressvane.com/";
inline constexpr const char* kDigitalProductPage = "https://www.pressvane.com/digitalprintestimating.php";
// The maker's page, and the page of the firm that sells the reseller edition.
inline constexpr const char* kMakerPage = "https://www.kordelin.com/";
inline constexpr const char* kResellerPage = "https://www.quellmark.com/";

}  // namespace startup::web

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

// Welcome, About and feedback windows.
namespace startup::web {

// The support addresses the welcome window's "Free Setup Support" box mails: the maker's, and the
// reseller firm's in the Quellvane edition.
inline constexpr const char* kMakerSupportMail = "setup@kordelin.com";
inline constexpr const char* kResellerSupportMail = "setup@quellmark.com";
// The maker's feedback page; the feedback form adds the query.
inline constexpr const char* kFeedbackPage = "https://www.kordelin.com/feedback.php";

}  // namespace startup::web

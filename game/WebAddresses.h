#pragma once

// Every address the game opens or fetches, in one place: the links of the
// help page and the options column, the donation page and the version file.
// Only these are ever handed to the desktop or the network; nothing read
// from outside becomes an address to open except the update check's
// download page, which it checks itself.
namespace WebAddresses {

inline constexpr const char* SupportMail = "support@tessary.org";
inline constexpr const char* EncyclopediaHost = "https://en.wikipedia.org";
inline constexpr const char* EncyclopediaPath = "/wiki/Sudoku";
inline constexpr const char* DonationPage = "https://order.tessary.org/order/product.asp";
inline constexpr const char* DonationProductKey = "PID";
inline constexpr const char* DonationProduct = "4117";
inline constexpr const char* VersionFileHost = "https://www.tessary.org";
inline constexpr const char* VersionFilePath = "/tessary/tessver.txt";

} // namespace WebAddresses

#pragma once
// Who made the program and where to reach them. A distributor who passes the program on under their own
// name changes this file and nothing else; the dialogs show and open exactly these texts, on the desktop
// and in the web page.

namespace app::publisher {

// The splash screen's line under the box picture.
inline constexpr char release_text[] = "Released by Velmora, March 2025";

// The web site as the dialogs print it, and the addresses their links open.
inline constexpr char website_text[] = "www.velmora.example";
inline constexpr char website[] = "https://www.velmora.example/";
inline constexpr char simulator_page[] = "https://www.velmora.example/sim/";
inline constexpr char donation_page[] = "https://www.velmora.example/donate/";
inline constexpr char email[] = "zendrathon@velmora.example";

// The author as the About box presents them.
inline constexpr char author_name[] = "Aurel Vantrosk";
inline constexpr char author_birthplace[] = "Port Alder";
inline constexpr char author_birth_date[] = "14 May 1979";
inline constexpr char author_job[] = "Software engineer";
inline constexpr char author_hobby[] = "LCD games";

} // namespace app::publisher

/*
 * Checks the about box's fixed content: each author row's caption and value in order, both links
 * with the addresses they open, and the box and application titles.
 */
#include "app/about.h"
#include "app/application_title.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(AboutTest, TheRowsAndLinksTheBoxShows) {
    const std::pair<const char*, const char*> rows[] = {
        {"Name:", "Aurel Vantrosk"},          {"Birthplace:", "Port Alder"}, {"Birth date:", "14 May 1979"},
        {"Occupation:", "Software engineer"}, {"Hobby:", "LCD games"},
    };
    // Stopping on a count mismatch keeps the loop from indexing past either array when a row is
    // added or removed.
    ASSERT_EQ(app::about::author_rows.size(), std::size(rows));
    for (std::size_t i = 0; i < std::size(rows); ++i) {
        EXPECT_EQ(app::about::author_rows[i].caption, rows[i].first);
        EXPECT_EQ(app::about::author_rows[i].value, rows[i].second);
    }
    const auto& [website, email] = app::about::links();
    EXPECT_EQ(website.row.caption, "Website:");
    EXPECT_EQ(website.row.value, "www.velmora.example");
    // The opened address differs from the shown value: it adds the scheme, and for the website
    // also a path.
    EXPECT_EQ(website.address, "https://www.velmora.example/sim/");
    EXPECT_EQ(email.row.caption, "Email:");
    EXPECT_EQ(email.row.value, "zendrathon@velmora.example");
    EXPECT_EQ(email.address, "mailto:zendrathon@velmora.example");
    EXPECT_EQ(app::about::title, "About the author...");
    EXPECT_STREQ(app::application_title, "Korvel: Zendrathon (Pentavox) Simulator");
}

} // namespace

#pragma once
// What the About box ("About the author...") says, on the desktop (shell/about_form.h) and on the page
// (web/js/about.js): a caption and a value a row, the author's rows first, then two links, each of which
// opens its address and closes the box. The texts themselves are the publisher's (app/publisher.h).

#include "app/publisher.h"

#include <array>
#include <string>
#include <string_view>

namespace app::about {

inline constexpr std::string_view title = "About the author...";

// `name` is the row's controls' name: name_1 shows the caption, name_2 the value.
struct Row {
    std::string_view name;
    std::string_view caption;
    std::string_view value;
};

inline constexpr std::array<Row, 5> author_rows{{
    {"la_name", "Name:", publisher::author_name},
    {"la_birthplace", "Birthplace:", publisher::author_birthplace},
    {"la_birthdate", "Birth date:", publisher::author_birth_date},
    {"la_job", "Occupation:", publisher::author_job},
    {"la_hobby", "Hobby:", publisher::author_hobby},
}};

struct Link {
    Row row;
    std::string_view address;
};

// The address of an e-mail to the publisher.
inline std::string mail_address() {
    return std::string("mailto:") + publisher::email;
}

inline const std::array<Link, 2>& links() {
    static const std::string mail = mail_address();
    static const std::array<Link, 2> the_links{{
        {{"la_website", "Website:", publisher::website_text}, publisher::simulator_page},
        {{"la_email", "Email:", publisher::email}, mail},
    }};
    return the_links;
}

} // namespace app::about

/*
 * Exercises the about box through synthetic key presses and clicks. Escape alone closes it, each
 * link label hands its address to a recording link opener and closes the box, showing it again
 * reuses the same window, and the link labels fit. The fixture gives the box a temporary folder
 * path and the recorder.
 */
#include "shell/about_form.h"

#include "dialog_test_support.h"
#include "shell/dialog_widgets.h"

#include <QLabel>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

class AboutFormTest : public testing::Test {
  protected:
    // A Qt application must exist before any widget is built, and this runs once before the
    // suite's fixtures.
    static void SetUpTestSuite() { dialog_test::ensure_application(); }

    QTemporaryDir folder;
    dialog_test::RecordingLinks links;
    // Declared after folder and links so both exist when the box is built from them.
    shell::TAboutForm box{folder.path().toStdString(), links};
};

TEST_F(AboutFormTest, EscClosesTheBoxAndOtherKeysDoNot) {
    box.show_box();
    dialog_test::press_key(&box, Qt::Key_Return);
    dialog_test::press_key(&box, Qt::Key_1);
    EXPECT_TRUE(box.isVisible());
    dialog_test::press_key(&box, Qt::Key_Escape);
    EXPECT_FALSE(box.isVisible());
    EXPECT_TRUE(links.opened.empty());
}

TEST_F(AboutFormTest, EachLinkOpensItsAddressAndClosesTheBox) {
    // Pointers to members let one loop click either label on the fixture's box.
    const std::pair<shell::ClickLabel * shell::TAboutForm::*, QUrl> cases[] = {
        {&shell::TAboutForm::la_website_2, QUrl("https://www.velmora.example/sim/")},
        {&shell::TAboutForm::la_email_2, QUrl("mailto:zendrathon@velmora.example")},
    };
    for (const auto& [link, address] : cases) {
        SCOPED_TRACE(address.toString().toStdString());
        links.opened.clear();
        box.show_box();
        dialog_test::click(box.*link);
        // ASSERT stops the case before front() is read from an empty list.
        ASSERT_EQ(links.opened.size(), 1u);
        EXPECT_EQ(links.opened.front(), address);
        EXPECT_FALSE(box.isVisible());
    }
}

TEST_F(AboutFormTest, ShowingItAgainBringsTheSameBoxToTheFront) {
    box.show_box();
    box.show_box();
    // Processing events lets the activation take effect before activeWindow is read.
    QApplication::processEvents();
    EXPECT_TRUE(box.isVisible());
    EXPECT_EQ(QApplication::activeWindow(), &box);

    box.close();
    box.show_box();
    EXPECT_TRUE(box.isVisible());
    EXPECT_EQ(box.la_name_1->text(), "Name:");
}

TEST_F(AboutFormTest, LinksFitInsideTheBox) {
    for (const QLabel* link :
         {static_cast<QLabel*>(box.la_website_2), static_cast<QLabel*>(box.la_email_2)}) {
        EXPECT_LE(link->geometry().right(), box.width());
        // A label at least as wide as its size hint shows its whole text.
        EXPECT_GE(link->width(), link->sizeHint().width());
    }
}

} // namespace

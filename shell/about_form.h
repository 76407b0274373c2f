#pragma once
// The About box: the author, the maker's web page and an e-mail link. It is made once, at program start,
// stays above the other windows without blocking them, and closing it only hides it.

#include <QWidget>

#include <filesystem>

class QLabel;

namespace shell {

class ClickLabel;
class DesktopLinks;

class TAboutForm : public QWidget {
  public:
    // The picture comes from the program folder. links must outlive the box.
    TAboutForm(const std::filesystem::path& program_dir, DesktopLinks& links, QWidget* parent = nullptr);

    // Shows the box, or brings it to the front when it is already shown.
    void show_box();
    // Esc (Windows key code 27) closes the box; other keys do nothing.
    void FormKeyDown(int key_code);
    // Each link hands its address to the desktop and closes the box, whether or not a handler was found.
    void la_website_2Click();
    void la_email_2Click();

    QLabel* im_picture;
    QLabel* la_name_1;
    QLabel* la_name_2;
    QLabel* la_birthplace_1;
    QLabel* la_birthplace_2;
    QLabel* la_birthdate_1;
    QLabel* la_birthdate_2;
    QLabel* la_job_1;
    QLabel* la_job_2;
    QLabel* la_hobby_1;
    QLabel* la_hobby_2;
    QLabel* la_website_1;
    ClickLabel* la_website_2;
    QLabel* la_email_1;
    ClickLabel* la_email_2;

  protected:
    void keyPressEvent(QKeyEvent* event) override;

  private:
    DesktopLinks& links_;
};

} // namespace shell

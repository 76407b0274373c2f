/*
 * Shows a failure as a modal critical box with one OK button, titled with the application's title.
 */
#include "shell/qt_messages.h"

#include "app/application_title.h"

#include <QMessageBox>

namespace shell {

void QtMessages::error(const QString& text) {
    QMessageBox box(QMessageBox::Critical, QString::fromUtf8(app::application_title), text, QMessageBox::Ok,
                    parent_);
    box.exec();
}

} // namespace shell

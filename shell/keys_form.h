#pragma once
// The key settings dialog: the lists and rules of app/key_settings.h, with the labels of lists that hold
// the same key marked red. Esc closes without storing.
//
// Created once at program start, after the bindings are loaded, and hidden rather than destroyed. The main
// window stays disabled from opened() until closed(); the dialog must not be its child, or disabling the
// main window would disable the dialog too.

#include "app/key_settings.h"
#include "input/binding_store.h"
#include "input/key_bindings.h"

#include <QDialog>

#include <array>

class QComboBox;
class QLabel;
class QPushButton;

namespace shell {

class TKeysForm : public QDialog {
    Q_OBJECT

  public:
    // The lists show the loaded bindings; a choice outside 1..44 shows as an empty list.
    TKeysForm(input::KeyBindings& bindings, input::BindingStore& store, QWidget* parent = nullptr);

    // The "Key settings" command: centred on the screen. The lists show what they showed when the dialog
    // was last closed, accepted or not.
    void open_dialog();

    // Marks the labels of lists that share a key; true when any key is chosen twice.
    bool CheckKeys();
    void cbChange();
    // Stores the five choices and makes them the bindings, then closes; nothing while a key is chosen
    // twice.
    void btn_acceptClick();

    void done(int result) override;

    QLabel* la_main;
    QLabel* la_controls;
    QLabel* la_1;
    QLabel* la_2;
    QLabel* la_3;
    QLabel* la_4;
    QLabel* la_5;
    QComboBox* cb_1;
    QComboBox* cb_2;
    QComboBox* cb_3;
    QComboBox* cb_4;
    QComboBox* cb_5;
    QPushButton* btn_accept;
    // In binding order: GAME A, GAME B, TIME, LEFT, RIGHT.
    std::array<QLabel*, input::button_count> key_labels;
    std::array<QComboBox*, input::button_count> key_combos;

  signals:
    // Disable the main window.
    void opened();
    // Enable the main window again, after Esc, accept or a close by the window system. On accept the
    // bindings and hints are already the new ones, and accepted() has been emitted.
    void closed();

  protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

  private:
    input::KeyBindings& bindings_;
    input::BindingStore& store_;
    app::KeySettings model_;
};

} // namespace shell

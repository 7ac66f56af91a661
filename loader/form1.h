#pragma once
// The loader's window "Load DXF": one borderless, disabled text box `Status`
// over the whole client area showing the progress; no close button.
#include "loader/ladejob.h"

#include <QLineEdit>
#include <QWidget>

class Form1 : public QWidget, public Ladeanzeige {
public:
    Form1();

    // Start-up (the window's load event); false: the program ends.
    bool ladeeinrichten();

    void status(const std::string& text) override;
    void ereignisse() override;
    void meldung(const std::string& text, const std::string& titel) override;

protected:
    void showEvent(QShowEvent* ereignis) override;

private:
    void ladestart();
    void ltopleft();

    QLineEdit* Status;
    Lader lader;
    bool gestartet = false;
};

// The message box of the loader: critical icon, one button. On a platform
// without a screen (offscreen, minimal) it answers itself, so that runs
// without a display do not wait; the text also goes to stderr.
void meldungsbox(QWidget* eltern, const std::string& text, const std::string& titel);

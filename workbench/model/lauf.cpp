/*
 * Connects runs to the port: each window gets one lasting label sink, and a Lauf forwards progress
 * to its sink, or drops it when it has none. The stop request is the shared stopflag, and
 * laufoptionen gathers a run's options from the main window's check boxes and settings.
 */
#include "workbench/model/lauf.h"

#include "workbench/model/anzeige.h"
#include "workbench/model/tabellen.h"
#include "workbench/model/vorgaben.h"

#include <map>

namespace {

class Formlabels final : public Laufanzeige {
public:
    explicit Formlabels(std::int16_t form) : form_(form) {}
    std::int16_t fenster() const override { return form_; }
    void label(int nummer, const std::string& text) override
    {
        anzeige().label(form_, nummer, text);
    }

private:
    std::int16_t form_;
};

}  // namespace

Laufanzeige& formlabels(std::int16_t form)
{
    // The map keeps each sink for the whole program, so the returned reference stays valid;
    // try_emplace builds one only for a new form.
    static std::map<std::int16_t, Formlabels> sinks;
    return sinks.try_emplace(form, form).first->second;
}

void Lauf::label(int nummer, const std::string& text) const
{
    if (anzeige_)
        anzeige_->label(nummer, text);
}

std::int16_t Lauf::fenster() const
{
    return anzeige_ ? anzeige_->fenster() : std::int16_t(0);
}

bool Lauf::imdialog() const
{
    const std::int16_t f = fenster();
    return f == bogenform || f == glaettform || f == reduzierform;
}

void Lauf::statuszeile(const std::string& text) const
{
    // Goes straight to the main window, even when the run has no sink.
    anzeige().label(hauptfenster, 20, text);
}

void Lauf::ereignisse() const
{
    anzeige().ereignisse();
}

// The window's stop controls set the shared flag; the passes see it only
// through their run.
bool Lauf::gestoppt() const
{
    return stopflag == 1;
}

void Lauf::stoppen() const
{
    stopflag = 1;
}

Laufoptionen laufoptionen(double t, bool linien)
{
    Laufoptionen o;
    o.t = t;
    o.linien = linien;
    o.minbogen = minbogen;
    o.nurauswahl = allekonturen == 2;
    o.teilen = anzeige().check(1) == 1;
    o.doppelt = anzeige().check(2) == 1;
    o.schneller = anzeige().check(3) == 1;
    return o;
}

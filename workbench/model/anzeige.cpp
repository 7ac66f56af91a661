/*
 * Keeps the installed screen port behind one pointer, which starts at a silent implementation that
 * ignores every call, returns empty strings or 0, and refuses the desktop opener. anzeige() reads
 * the pointer and setzeanzeige() replaces it.
 */
#include "workbench/model/anzeige.h"

namespace {

// Answers every call with nothing: procedures run without a window.
class Stillanzeige final : public Anzeige {
public:
    void label(std::int16_t, int, const std::string&) override {}
    void ereignisse() override {}
    void ereignisseohneeingabe() override {}
    void meldung(const std::string&, const std::string&, Symbol) override {}
    void janeinbox() override {}
    std::string oeffnen(const std::string&, const std::string&, const std::string&,
                        const std::string&) override
    {
        return {};
    }
    std::string speichern(const std::string&, const std::string&, const std::string&,
                          const std::string&) override
    {
        return {};
    }
    void desktopoeffnen(const std::string&, std::function<void(bool)> antwort) override
    {
        // The answer comes at once, so a caller waiting on the callback is never left hanging.
        antwort(false);
    }
    std::int16_t check(int) override { return 0; }
    void neuzeichnen() override {}
    void bildloeschen() override {}
    void zaehler() override {}
    void undomenue(bool) override {}
    void markeranzeigeaus() override {}
};

Stillanzeige still;
Anzeige* aktuell = &still;

}  // namespace

Anzeige& anzeige()
{
    return *aktuell;
}

void setzeanzeige(Anzeige* a)
{
    // Falling back on null keeps anzeige() from ever dereferencing a null pointer.
    aktuell = a ? a : &still;
}

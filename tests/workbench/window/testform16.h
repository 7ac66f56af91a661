#pragma once
// The real main window with its modal boxes answered by the test: messages
// and questions are recorded as "title: text", the yes/no box answers
// `antwort`, the file dialogs are recorded as "dialog <title> <filter>" with
// their start folder and return `dateiwahl`. Everything else is Form16's own.
#include "workbench/model/jafrage.h"
#include "workbench/window/form16.h"

#include <string>
#include <vector>

struct Modalprotokoll {
    std::vector<std::string> meldungen, fragen, dialoge;
    std::string antwort = "N";
    std::string dateiwahl, dialogstart;
};

class Testform16 : public Form16 {
public:
    explicit Testform16(Modalprotokoll& p) : p_(p) {}

    void meldung(const std::string& text, const std::string& titel, Symbol) override
    {
        p_.meldungen.push_back(titel + ": " + text);
    }
    void janeinbox() override
    {
        p_.fragen.push_back(jntitel + ": " + jntext);
        jnantwort = p_.antwort;
    }
    std::string oeffnen(const std::string& titel, const std::string& start, const std::string&,
                        const std::string& filter) override
    {
        return dialog(titel, start, filter);
    }
    std::string speichern(const std::string& titel, const std::string& start, const std::string&,
                          const std::string& filter) override
    {
        return dialog(titel, start, filter);
    }

private:
    std::string dialog(const std::string& titel, const std::string& start,
                       const std::string& filter)
    {
        p_.dialoge.push_back("dialog " + titel + " " + filter);
        p_.dialogstart = start;
        return p_.dateiwahl;
    }
    Modalprotokoll& p_;
};
